// The main window's board drawing: cell backgrounds and digits, the grid and its thick lines, the
// status line under the board, and the two window sizes with the layout of the controls.
#include "board/formpz.h"

#include <algorithm>
#include <array>

#include "board/region_layout.h"
#include "ui/vb.h"

namespace board {

namespace {

constexpr int kOrigin = 200;       // the board's top-left corner, in twips
constexpr int kBarWidth = 50;      // thick lines are bars centred on a cell boundary
constexpr ui::Colour kBlack = 0;
constexpr ui::Colour kBlue = 0xFF0000;
constexpr ui::Colour kRed = 0x0000FF;

// Text offset from the cell's corner and the digit size, by cell side: bigger cells, bigger digits.
struct DigitLayout {
    int minSide;  // this row applies to cells above this side
    int dx, dy;
    double points;
};
constexpr std::array<DigitLayout, 4> kDigitLayout{{
    {700, 210, 110, 26},
    {600, 190, 90, 24},
    {500, 160, 60, 20},
    {-2147483647 - 1, 140, 40, 18},
}};

const DigitLayout& digitLayout(int side) {
    for (const DigitLayout& d : kDigitLayout)
        if (side > d.minSide) return d;
    return kDigitLayout.back();
}

// Region number of a code character; a character that is not a digit counts 0.
int regionDigit(const std::string& code, size_t pos) {
    return pos < code.size() ? vb::DigitVal(code[pos]) : 0;
}

}  // namespace

// ---- cells ----

void Formpz::drawnumb(int c, int r, const std::string& t) {
    const int s = cellSize;

    if (mod.overlapMode && cellDigit(c, r).empty() && !t.empty()) {
        // Mirror a new entry into the texts of the overlapping boards and onto their window.
        const int b = mod.curSubBoard;
        if (b >= 0 && b < static_cast<int>(mod.subBoardText.size())) {
            const size_t ub = static_cast<size_t>(b);
            const int x = c + mod.subBoardX[ub];
            const int y = r + mod.subBoardY[ub];
            mod.sharedCand(x, y).clear();
            const std::string g = std::to_string(c) + std::to_string(r) + t;
            if (!instr3(mod.subBoardText[ub], g)) {
                mod.subBoardText[ub] += g;
                if (ui::Surface* p = mod.pz3Surface) {
                    const int z = mod.overlapCellSize;
                    p->fillRect(kOrigin + x * z + 20, kOrigin + y * z + 10, z - 80, z - 80, p->backColour);
                    p->currentX = kOrigin + x * z + 130;
                    p->currentY = kOrigin + y * z + 10;
                    p->fontSize = 18;
                    p->foreColour = kRed;
                    p->print(t);
                }
                // The same cell on a partner board sits at the offset between the two boards.
                for (const puzl::BoardCell& q : puzl::entryPartners(mod, b, c, r))
                    mod.subBoardText[static_cast<size_t>(q.board)] += std::to_string(q.col) + std::to_string(q.row) + t;
            }
        }
    }

    const bool oneChar = vb::Len(t) == 1;  // characters, not bytes
    cellDigit(c, r) = oneChar ? t : std::string();

    // Background: boxes alternate like a chessboard; region colours win where they apply.
    const std::string& code = regionCode(c, r);
    ui::Colour back = ui::kButtonFace;
    if ((vb::Int(r / 3.0) + vb::Int(c / 3.0)) % 2 != 0 && !noBoxes) back = ui::kActiveBorder;
    if (!code.empty() && variantLoaded && !noBoxes) back = clrkk(regionDigit(code, 0) - 1);
    if (!code.empty() && editMode) back = clrkk(regionDigit(code, 0) - 1);

    ui::Surface& sf = form.surface;
    const int x0 = kOrigin + c * s;
    const int y0 = kOrigin + r * s;
    // The margins (20 top/left, 30 bottom/right) keep the grid lines.
    sf.fillRect(x0 + 20, y0 + 20, s - 50, s - 50, back);

    // A second region (the crossing of the diagonals) shows as a square in the middle.
    const int w = regionDigit(code, 1);
    if (w > 0) {
        const int off = static_cast<int>(vb::RoundEven(0.3 * s));
        const int side = static_cast<int>(vb::RoundEven(0.4 * s));
        sf.fillRect(x0 + off, y0 + off, side, side, clrkk(w - 1));
    }

    if (oneChar && !ratingMode) {
        const DigitLayout& d = digitLayout(s);
        sf.currentX = x0 + d.dx;
        sf.currentY = y0 + d.dy;
        sf.fontSize = d.points;
        sf.foreColour = givenFlag(c, r) != 0 ? kBlack : kBlue;
        sf.print(t);
    }
}

void Formpz::draw2numb(int c, int r, int k) {
    const bool diagonal = form.tag.find('x') != std::string::npos || List1.tag.find("///xx") != std::string::npos;
    addRegion(regionCode(c, r), k, diagonal);
    if (!cellDigit(c, r).empty()) drawnumb(c, r, cellDigit(c, r));
}

ui::Colour Formpz::clrkk(int index) {
    // 0..8 the screen colours of regions 1..9, 10..18 the lighter ones of the printed sheets.
    static constexpr std::array<ui::Colour, 19> kRegion{
        0x00FFFF, 0x00FF00, 0xFF00FF, 0x008000, 0x0000FF, 0x0080FF, 0xC0E0FF, 0x80FF80, 0xFF8080,
        0x00FFFF,
        0xFFFFD0, 0xC0E0FF, 0xC0FFC0, 0xFFD0FF, 0x8080FF, 0xFFFFC0, 0xD0FFFF, 0xFFD0D0, 0xFFC0FF,
    };
    if (index < 0 || index >= static_cast<int>(kRegion.size())) return 0x00FFFF;
    return kRegion[static_cast<size_t>(index)];
}

bool Formpz::IN08(int x, int y) { return x >= 0 && x <= 8 && y >= 0 && y <= 8; }

// ---- grid ----

void Formpz::PrtBorder(int mode) {
    ui::Surface& sf = form.surface;
    const int s = cellSize;
    const int side = 9 * s;
    sf.boxRect(kOrigin, kOrigin, side, side, kBlack);
    sf.boxRect(150, 150, side + 95, side + 95, kBlack);
    for (int k = 1; k <= 8; ++k) {
        sf.line(kOrigin, kOrigin + k * s, kOrigin + side, kOrigin + k * s, kBlack);
        sf.line(kOrigin + k * s, kOrigin, kOrigin + k * s, kOrigin + side, kBlack);
    }
    if (mode != 0) return;

    const int half = kBarWidth / 2;
    auto outerBars = [&](int k) {
        sf.fillRect(kOrigin + k * s - half, kOrigin, kBarWidth, side, kBlack);
        sf.fillRect(kOrigin, kOrigin + k * s - half, side, kBarWidth, kBlack);
    };
    if (!noBoxes) {
        for (int k = 0; k <= 9; k += 3) outerBars(k);
        return;
    }
    if (variantLoaded) {
        // Region borders: a bar on every edge between cells of different regions.
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) {
                const std::string& code = regionCode(c, r);
                if (code.empty()) continue;
                auto differs = [&](int nc, int nr) { return IN08(nc, nr) && !ScIsSame(code, regionCode(nc, nr)); };
                const int x = kOrigin + c * s, y = kOrigin + r * s;
                if (differs(c - 1, r)) sf.fillRect(x - half, y, kBarWidth, s, kBlack);
                if (differs(c, r - 1)) sf.fillRect(x, y - half, s, kBarWidth, kBlack);
                if (differs(c + 1, r)) sf.fillRect(x + s - half, y, kBarWidth, s, kBlack);
                if (differs(c, r + 1)) sf.fillRect(x, y + s - half, s, kBarWidth, kBlack);
            }
    }
    outerBars(0);
    outerBars(9);
}

// ---- status line ----

void Formpz::prtstatus(const std::string& msg, ui::Colour colour) {
    ui::Surface& sf = form.surface;
    const int y = 9 * cellSize + 300;
    sf.fillRect(100, y, form.width, 300, sf.backColour);
    sf.currentX = 100;
    sf.currentY = y;
    sf.fontSize = 10;
    sf.foreColour = colour;
    sf.print(msg);
    sf.fontSize = 18;
    statusText = msg;
    statusColour = colour;
}

namespace {
bool claimsFinished(const std::string& t) { return t == "完成" || t == "   完成" || t.rfind("數獨   解答完成", 0) == 0; }
}  // namespace

void Formpz::rememberPuzzleCaption() {
    // A board handed over keeps the caption that stood: a finished board's is no puzzle's own.
    puzzleCaption = claimsFinished(form.caption()) ? "數獨" : form.caption();
    puzzleStatus = claimsFinished(statusText) ? "" : statusText;
    puzzleStatusColour = statusColour;
}

void Formpz::dropFinishedClaims() {
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r)
            if (cellDigit(c, r).empty()) {
                if (claimsFinished(form.caption())) form.setCaption(puzzleCaption);
                if (claimsFinished(statusText)) prtstatus(puzzleStatus, puzzleStatusColour);
                return;
            }
}

// ---- window size ----

void Formpz::setSizeMode(int mode) {
    // Normal: fourteen cells fit the screen height; small: twenty-four. Smaller where the window
    // with its explanation list would not fit the screen's room for windows.
    const ui::Area area = platform.windowArea();
    const double fit = std::min((area.height - 2350) / 9.0, (area.width - 500) / 9.0);
    cellSize = static_cast<int>(vb::Int(std::min(platform.screenHeight() / (mode == 0 ? 14.0 : 24.0), fit)));
    const int s = cellSize;
    form.surface.cls();
    statusText.clear();
    form.resize(9 * s + 500, form.height);
    MeHeight(0);
    form.move(area.left + static_cast<int>(vb::RoundEven((area.width - form.width) / 2.0)),
              area.top + static_cast<int>(vb::RoundEven((area.height - form.height) / 2.0)) - 600);
    form.keepInside(area);
    Label1.move(static_cast<int>(vb::RoundEven((form.width - Label1.width) / 2.0)), Label1.top);
    List3.move(120, 9 * s + 550, 9 * s + 150, 1200);
    Label3.move(9 * s + 150 - Label3.width, 9 * s + 250);
    Label2.resize(s + 10, s + 30);
    List1.move(120, 120, form.width - 360, form.height - 800);
}

void Formpz::MeHeight(int mode) {
    const int s = cellSize;
    form.resize(form.width, mode != 0 ? 9 * s + 2350 : 9 * s + 1350);
    // The list below the board may take the window past the bottom of the screen.
    form.keepInside(platform.windowArea());
    List3.setVisible(mode != 0);
}

void Formpz::siezmd_Click(int index) {
    const std::string t = Getss();
    setSizeMode(index);
    dataloading(t, 0);
    if (wtht[0]->checked()) wtht_Click(0);
}

}  // namespace board
