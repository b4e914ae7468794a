// The numbers of the printed sheets: print modes, sheet layouts, colours, the printed date.
#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/platform.h"

namespace print {

constexpr ui::Colour kBlue = 0xFF0000;          // entered digits, candidates
constexpr ui::Colour kBoxShade = 0xF0F0F0;      // the four edge-middle boxes
constexpr ui::Colour kOrderGrey = 0xC0C0C0;     // solving-order numbers

// An answer text this long holds (almost) every cell: it prints as bare digits in this pitch.
constexpr int kCompactAnswerLength = 238;
constexpr int kAnswerPitch = 150;

// How a print mode draws a puzzle. A candidate size of 0 prints no candidates.
struct ModeStyle {
    int digitSize;
    int dx, dy;  // digit offset from the cell's corner
    int candidateSize;
    bool date;
};

// Modes 0 and 10 the half page (10 with the solving order), 6 the third of a page, 5 the large
// sheets, 1 to 3 the six, twelve and twenty puzzles, 4 the answers; any other mode prints as 1.
const ModeStyle& styleOf(int mode);

// The mode's digit size, or the largest whole size below it at which every digit, placed at the
// mode's offset, keeps its ink inside a cell of side `cell` and off the thick bars at its edges.
int digitSizeIn(const ui::Surface& printer, const ModeStyle& style, int cell);

// Where the puzzles of a multi-puzzle sheet go: rows × columns, cell side, grid origins.
struct SheetLayout {
    int rows, columns;
    int cell;
    int x0, dx;  // origin of column n: x0 + dx·n
    int y0, dy;  // origin of row m: y0 + dy·m
    int originX(int n) const { return x0 + dx * n; }
    int originY(int m) const { return y0 + dy * m; }
};
constexpr SheetLayout kSixSheet{3, 2, 500, 400, 5800, 300, 5000};
constexpr SheetLayout kTwelveSheet{4, 3, 390, 100, 3850, 600, 3900};
constexpr SheetLayout kTwentySheet{5, 4, 290, 100, 2900, 100, 3000};
constexpr SheetLayout kAnswersSheet{5, 4, 200, 100, 2900, 100, 3000};
constexpr SheetLayout kBookletSheet{2, 1, 700, 1000, 0, 800, 8000};

// The printed date: the year of the Republic (year − 1911), month and day, "93/05/06".
std::string rocDate(const ui::Platform::Date& d);

// What the status line says once a document has printed: "已列印", and the file it went to when
// the printer names one (a PDF where there is no print queue).
std::string printedMessage(const std::string& documentName);

}  // namespace print
