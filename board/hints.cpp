// Candidate display and hints: the hint levels, the candidates of the level written small into the
// empty cells, the digit filter that rings the empty cells still able to take one digit, the
// next-position hint, the notes and the refresh of the hint data.
#include <cstdio>
#include <string>

#include "board/formpz.h"
#include "ui/vb.h"

namespace board {

namespace {

constexpr ui::Colour kMagenta = 0xFF00FF;
constexpr ui::Colour kRed = 0xFF;
constexpr ui::Colour kBlue = 0xFF0000;

// Coordinates worked out in doubles are rounded to whole twips with vb::RoundEven before they
// reach the surface.
int twips(double v) { return static_cast<int>(vb::RoundEven(v)); }

// An index past the end of a menu array counts as unchecked, so callers may test items that were
// never made.
bool ticked(const std::vector<ui::MenuItem*>& items, size_t i) { return i < items.size() && items[i]->checked(); }

// Background of an empty cell as the cell painting gives it outside edit mode.
ui::Colour emptyCellColour(const MainBoardState& s, int x, int y) {
    // Outside variants, boxes alternate in shade by the parity of their box column plus box row:
    // the box at columns 3..5, rows 0..2 gives 1+0=1 and takes the border shade, while the corner
    // boxes keep the button face.
    ui::Colour colour = ui::kButtonFace;
    if (!s.noBoxes && (x / 3 + y / 3) % 2 == 1) colour = ui::kActiveBorder;
    const std::string& code = s.regionCode(x, y);
    // A loaded variant with boxes colours the cell by the first character of its region code: a
    // code starting "3" paints with clrkk(2).
    if (s.variantLoaded && !s.noBoxes && !code.empty()) colour = Formpz::clrkk(vb::DigitVal(code[0]) - 1);
    return colour;
}

}  // namespace

// The hint level is the checked item of hint(0..3).
void Formpz::hint_Click(int index) {
    // An index outside the hint items is ignored.
    if (index < 0 || index >= static_cast<int>(hint.size())) return;
    // Level 0 first repaints the empty cells bare through wtht_Click(1), while the old level is
    // still checked, since no candidates are to be shown.
    if (index == 0) {
        wtht[0]->setChecked(false);
        wtht_Click(1);
    } else {
        wtht[0]->setChecked(true);
    }
    // Exactly one hint item stays checked.
    for (size_t i = 0; i < hint.size(); ++i) hint[i]->setChecked(static_cast<int>(i) == index);
    // Only levels 1 to 3 leave wtht[0] checked, so only they redraw the small candidates, now at
    // the new level.
    if (wtht[0]->checked()) wtht_Click(0);
    // Levels 2 and 3 read tables that checkAll fills, so the technique trail is cleared and the
    // deductions run first.
    if (index >= 2) {
        techTrail.clear();
        explainMode = 1;
        checkAll();
    } else {
        MeHeight(0);
    }
    PrtBorder(0);
    // The overlapping window shows the candidates of the level chosen, or none, at once.
    if (mod.overlapMode && pz3Command2) pz3Command2();
}

// ---- next-position hint ----

void Formpz::hintnext_Click() {
    // A cancelled confirmation must not leave the techniques drawing.
    if (editMode && !edittopic_Click()) drawMarks = false;
    // Level 0 shows no candidates, so the next-position hint raises it to level 1.
    if (ticked(hint, 0)) {
        hint[0]->setChecked(false);
        hint[1]->setChecked(true);
    }
    showNextCell();
}

void Formpz::showNextCell() {
    techTrail.clear();
    solveStep(1);
    const double cs = cellSize;
    // solveStep(1) only moves the cursor; the blue ring is centred on that cell: with cellSize 500
    // and column 2 the centre X is 200+500*2.5=1450, and the radius is 200.
    form.surface.circle(twips(200 + cs * (curCol + 0.5)), twips(200 + cs * (curRow + 0.5)), twips(0.4 * cs), kBlue);
}

// ---- notes ----

std::string Formpz::helpwdClick() const {
    static const char* const kRules[] = {
        "基本規則:  直,橫,九宮格 1-9 數字, 不可重複 ",
        "         不吻合基本規則,  禁止填入",
        "         (可按滑鼠右鍵或鍵盤0 ,去除已填數字)",
        "       在完整提示模式下,按滑鼠右鍵,去除候選數字",
        "移動滑鼠,按滑鼠左鍵或鍵盤1-9,即可輸入",
        "基本提示:  直,橫,九宮格中, 剩餘數字",
        "進階提示:  增加: ",
        "    考慮直,橫,九宮格,此數字不可置於其他空格中",
        "完整提示:  增加: ",
        "    1. 依同行列數, 刪去其他數字",
        "    2. 依已確定數字, 刪去其他數字",
        "    3. 以個別數字進行檢查刪除",
        "       如個別數字形成矩型頂點,刪去沿線數字",
        "    4. 於直,橫,九宮格中,尋找二或三格定值",
        "       依多格定值, 刪去其他數字",
        "輸入題目: 先按清除,由左而右,由上而下",
        "     開始連續輸入0-9數字 (0是空格)",
    };
    // The lines are joined by '\r' with no separator after the last one.
    std::string out;
    for (const char* line : kRules) {
        if (!out.empty()) out += '\r';
        out += line;
    }
    return out;
}

void Formpz::helpwd_Click() {
    // The rating lets pending events run; no other command may start meanwhile.
    if (busy) return;
    BusyScope guard(*this);

    techTrail.clear();
    const double t0 = platform.monotonicSeconds();
    // Puzzles of colorpuzlku items 2 and 5 are not rated: points stay 0 and the difficulty line
    // below is left out.
    const bool unrated = ticked(colorpuzlku, 2) || ticked(colorpuzlku, 5);
    const long long points = unrated ? 0 : static_cast<long long>(levelno3());
    const std::string bar = bw07(static_cast<double>(points));
    explainText = helpwdClick();

    std::string out, status;
    if (points > 0) {
        std::string s = "此題難度:" + bar + " " + std::to_string(points) + "  ";
        if (puzzleLevel > 1) s += "<" + std::to_string(puzzleLevel) + ">  ";
        char secs[32];
        // Elapsed time covers the rating only, printed with one decimal, e.g. 2.34 seconds gives
        // "2.3秒".
        std::snprintf(secs, sizeof secs, "%.1f", platform.monotonicSeconds() - t0);
        s += std::string(secs) + "秒 ";
        status = s;
        out = "\r" + s + "\r";
    }
    out += techTrail;
    // The status line takes "/" and the trail even when no rating was shown.
    status += "/" + techTrail;

    struct Legend {
        char letter;
        const char* line;
    };
    static const Legend kLegend[] = {
        {'a', " a  依同行列數字 刪除延伸數字"},
        {'b', " b  單格定值"},
        {'c', " c  二數字獨立 雙格定值"},
        {'e', " e  三格固定數"},
        {'f', " f  三數固定格"},
        {'g', " g  四數固定格"},
        {'h', " h  個別數字,形成矩型,對角頂點會有此數"},
        {'k', " k  三組數對  刪除 "},
        {'m', " m  三鏈式橫列,直行"},
        {'p', " p  假設數字組 排除錯誤 (Colors)"},
        {'q', " q  假設數字組  兩,三起點測試 (Colors)"},
    };
    // Legend lines follow the table's order, not the order of the trail, and a letter that appears
    // several times in the trail still adds its line once.
    for (const Legend& l : kLegend)
        if (techTrail.find(l.letter) != std::string::npos) out += "\r" + std::string(l.line);
    explainText += out + "\r";
    // Group 0 lists explainText in List3 without grouping the lines by cell.
    Lst3fsh(0);
    prtstatus(status, kRed);
}

// ---- refresh of the hint data ----

void Formpz::wtrfresh_Click() {
    // A refresh drops the digit filter, whose rings would otherwise refer to the old hint data.
    for (auto* item : wrt) item->setChecked(false);
    reloadBoard();
    // explainMode and drawMarks are raised only for this run of the driver and put back to 0 and
    // false after it.
    explainMode = 1;
    drawMarks = true;
    if (mod.overlapMode) candSavedValid = true;
    reloadsf00(0);
    drawMarks = false;
    explainMode = 0;
    if (!ticked(hint, 0)) MeHeight(1);
}

void Formpz::wtht_Click(int index) {
    ui::Surface& g = form.surface;
    const int cs = cellSize;
    wtht[0]->setChecked(index == 0);
    // Candidates print in size 8; the board's digits go back to size 18 at the end.
    g.fontSize = 8;
    const bool level0 = ticked(hint, 0);
    for (int x = 0; x <= 8; ++x)
        for (int y = 0; y <= 8; ++y) {
            if (!cellDigit(x, y).empty()) continue;
            std::string text;
            // A later test overrides an earlier one, so the highest checked level picks the
            // candidate table; hint_Click leaves only one checked.
            if (ticked(hint, 1)) text = candRules(x, y);
            if (ticked(hint, 2)) text = candHidden(x, y);
            if (ticked(hint, 3)) text = candText(x, y);
            g.fillRect(220 + x * cs, 220 + y * cs, cs - 50, cs - 50, emptyCellColour(*this, x, y));
            const std::string& code = regionCode(x, y);
            // A second region-code character draws a small square of its colour in the middle of
            // the cell: code "25" gives clrkk(4), 0.4 of a cell wide.
            const int second = code.size() >= 2 ? vb::DigitVal(code[1]) : 0;
            if (second > 0)
                g.fillRect(twips(200 + x * cs + 0.3 * cs), twips(200 + y * cs + 0.3 * cs), twips(0.4 * cs),
                           twips(0.4 * cs), clrkk(second - 1));
            if (index == 0 && !level0) {
                // A cell without candidates at this level shows a red X.
                g.foreColour = text.empty() ? kRed : 0;
                const std::string shown = text.empty() ? std::string("X") : text;
                g.currentX = 220 + x * cs;
                g.currentY = 220 + y * cs;
                g.print(shown.substr(0, 4));
                if (shown.size() > 4) {
                    g.currentX = 220 + x * cs;
                    g.currentY = 390 + y * cs;
                    g.print(shown.substr(4));
                }
            }
        }
    if (level0) return;
    // Index 0 draws the digit filter again for the first checked digit; any other index drops the
    // filter.
    if (index == 0) {
        for (size_t i = 0; i < wrt.size(); ++i)
            if (wrt[i]->checked()) {
                drawHints(static_cast<int>(i));
                break;
            }
    } else {
        for (auto* item : wrt) item->setChecked(false);
    }
    g.fontSize = 18;
    PrtBorder(0);
}

void Formpz::hintTablesFromCandidates() {
    for (int x = 0; x <= 8; ++x)
        for (int y = 0; y <= 8; ++y) {
            if (!cellDigit(x, y).empty()) continue;
            const std::string& t = candText(x, y);
            // Every hint level's table of an empty cell restarts from the same working candidates.
            candHidden(x, y) = t;
            candBoxLine(x, y) = t;
            candSingles(x, y) = t;
            candPairs(x, y) = t;
        }
}

void Formpz::wrt_Click(int index) { drawHints(index); }

void Formpz::drawHints(int t) {
    if (t < 0 || t >= static_cast<int>(wrt.size())) return;
    for (size_t i = 0; i < wrt.size(); ++i) wrt[i]->setChecked(static_cast<int>(i) == t);
    ui::Surface& g = form.surface;
    const int cs = cellSize;
    // Index t stands for digit t+1: t=4 rings the cells that can still take "5".
    const std::string digit(1, static_cast<char>('1' + t));
    for (int x = 0; x <= 8; ++x)
        for (int y = 0; y <= 8; ++y) {
            if (!cellDigit(x, y).empty()) continue;
            // The filter reads candRules at level 1, candHidden at 2 and candPairs at 3, which
            // wtht_Click fills from candText.
            const std::string* text = &candRules(x, y);
            if (ticked(hint, 2)) text = &candHidden(x, y);
            if (ticked(hint, 3)) text = &candPairs(x, y);
            const double cx = 200 + x * cs, cy = 200 + y * cs;
            // Clears the lower right of the cell, where an earlier filter mark stood.
            g.fillRect(twips(cx + 0.46 * cs), twips(cy + 0.45 * cs), twips(0.49 * cs), twips(0.5 * cs),
                       emptyCellColour(*this, x, y));
            // A cell without the digit keeps only the cleared corner, so marks left from an
            // earlier filter digit vanish.
            if (text->find(digit) == std::string::npos) continue;
            g.circle(twips(cx + 0.68 * cs), twips(cy + 0.72 * cs), twips(0.22 * cs), kMagenta);
            g.foreColour = kMagenta;
            g.currentX = twips(cx + 0.56 * cs);
            g.currentY = twips(cy + 0.5 * cs);
            g.fontSize = 12;
            g.print(digit);
        }
    g.fontSize = 18;
}

}  // namespace board
