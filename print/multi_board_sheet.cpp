// The printed sheet of an overlapping puzzle: every board's grid on one canvas, the givens and
// entered digits of all boards, and the shared candidates of the empty cells.
#include <algorithm>
#include <array>
#include <string>

#include "board/formpz.h"
#include "board/module.h"
#include "ui/vb.h"

namespace board {

namespace {

// The canvas is 13 columns by 22 rows of cells, and each board is a 9×9 block placed on it at its
// offset in subBoardX and subBoardY. digitMap and the printing loop index a canvas cell as x +
// 13·y.
constexpr int kCanvasColumns = 13, kCanvasRows = 22;
constexpr ui::Colour kBlack = 0;

}  // namespace

void Formpz::MultiBoardSheet() {
    ui::Surface& pr = platform.printer();
    // The board count is held at most to the number of board texts, so the offset and text lookups
    // below stay in range.
    const int boards = std::clamp(mod.subBoardCount, 1, static_cast<int>(mod.subBoardText.size()));

    // Digits of all boards on the canvas; a later triple for a cell overwrites an earlier one.
    std::array<std::string, kCanvasColumns * kCanvasRows> digitMap{};
    // Each board text is read as triples of column, row and symbol; a '/' symbol is skipped. The
    // board's offset shifts the cell onto the canvas, so column 3 on a board at offset 4 lands in
    // canvas column 7. Triples that fall outside the canvas are dropped.
    for (int b = 0; b < boards; ++b) {
        const std::string& text = mod.subBoardText[static_cast<size_t>(b)];
        for (size_t i = 0; i + 3 <= text.size(); i += 3) {
            if (text[i + 2] == '/') continue;
            const int x = vb::DigitVal(text[i]) + mod.subBoardX[static_cast<size_t>(b)];
            const int y = vb::DigitVal(text[i + 1]) + mod.subBoardY[static_cast<size_t>(b)];
            if (x < 0 || x >= kCanvasColumns || y < 0 || y >= kCanvasRows) continue;
            digitMap[static_cast<size_t>(x + kCanvasColumns * y)] = text.substr(i + 2, 1);
        }
    }

    // The cell pitch in twips is 500 for exactly three boards and 550 otherwise, and every grid
    // starts 200 twips in. For example, a board at canvas column 4 with pitch 550 has its first
    // vertical line at 4·550 + 200 = 2400.
    const int s = mod.subBoardCount == 3 ? 500 : 550;
    for (int b = 0; b < boards; ++b) {
        const int bx = mod.subBoardX[static_cast<size_t>(b)], by = mod.subBoardY[static_cast<size_t>(b)];
        for (int m = 0; m <= 9; ++m) {
            const int vx = (bx + m) * s + 200, vy = by * s + 200;
            const int hx = bx * s + 200, hy = (by + m) * s + 200;
            if (m % 3 == 0) {
                pr.fillRect(vx, vy, 20, 9 * s, kBlack);
                pr.fillRect(hx, hy, 9 * s, 20, kBlack);
            } else {
                pr.line(vx, vy, vx, vy + 9 * s, kBlack);
                pr.line(hx, hy, hx + 9 * s, hy, kBlack);
            }
        }
    }

    puzl::prnAt(pr, 200, 9 * s + 300, 8, "0", "重疊數獨  " + vb::Str(List5.listIndex()));

    // Candidates are left off when the first hint item is checked.
    const bool showCands = !(hint.size() > 0 && hint[0]->checked());
    const std::string blue = vb::Str(0xFF0000);
    for (int y = 0; y < kCanvasRows; ++y)
        for (int x = 0; x < kCanvasColumns; ++x) {
            const std::string& digit = digitMap[static_cast<size_t>(x + kCanvasColumns * y)];
            // A canvas cell with a digit never shows candidates, even when several boards overlap
            // there.
            if (!digit.empty()) {
                puzl::prnAt(pr, x * s + 350, y * s + 250, 20, "0", digit);
                continue;
            }
            if (!showCands) continue;
            const std::string& cand = mod.sharedCand(x, y);
            if (cand.empty()) continue;
            // The shared candidate text is split in two lines: the first four characters at the
            // top of the cell, and the rest from the fifth character 170 twips lower.
            puzl::prnAt(pr, x * s + 220, y * s + 220, 8, blue, vb::Left(cand, 4));
            if (cand.size() > 4) puzl::prnAt(pr, x * s + 220, y * s + 390, 8, blue, vb::Mid(cand, 5));
        }
    endPrintJob();
}

}  // namespace board
