// Candidate display: the candidates of the hint level written small into the empty cells, and the
// digit filter that rings the empty cells still able to take one digit.
#include <string>

#include "board/formpz.h"
#include "ui/vb.h"

namespace board {

namespace {

constexpr ui::Colour kMagenta = 0xFF00FF;
constexpr ui::Colour kRed = 0xFF;

int twips(double v) { return static_cast<int>(vb::RoundEven(v)); }

bool ticked(const std::vector<ui::MenuItem*>& items, size_t i) { return i < items.size() && items[i]->checked(); }

// Background of an empty cell as the cell painting gives it outside edit mode.
ui::Colour emptyCellColour(const MainBoardState& s, int x, int y) {
    ui::Colour colour = ui::kButtonFace;
    if (!s.noBoxes && (x / 3 + y / 3) % 2 == 1) colour = ui::kActiveBorder;
    const std::string& code = s.regionCode(x, y);
    if (s.variantLoaded && !s.noBoxes && !code.empty()) colour = Formpz::clrkk(vb::DigitVal(code[0]) - 1);
    return colour;
}

}  // namespace

// The hint level is the checked item of hint(0..3).
void Formpz::hint_Click(int index) {
    for (size_t i = 0; i < hint.size(); ++i) hint[i]->setChecked(static_cast<int>(i) == index);
}

void Formpz::wtht_Click(int index) {
    ui::Surface& g = form.surface;
    const int cs = cellSize;
    wtht[0]->setChecked(index == 0);
    g.fontSize = 8;
    const bool level0 = ticked(hint, 0);
    for (int x = 0; x <= 8; ++x)
        for (int y = 0; y <= 8; ++y) {
            if (!cellDigit(x, y).empty()) continue;
            std::string text;
            if (ticked(hint, 1)) text = candRules(x, y);
            if (ticked(hint, 2)) text = candHidden(x, y);
            if (ticked(hint, 3)) text = candText(x, y);
            g.fillRect(220 + x * cs, 220 + y * cs, cs - 50, cs - 50, emptyCellColour(*this, x, y));
            const std::string& code = regionCode(x, y);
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

void Formpz::wrt_Click(int index) { drawHints(index); }

void Formpz::drawHints(int t) {
    if (t < 0 || t >= static_cast<int>(wrt.size())) return;
    for (size_t i = 0; i < wrt.size(); ++i) wrt[i]->setChecked(static_cast<int>(i) == t);
    ui::Surface& g = form.surface;
    const int cs = cellSize;
    const std::string digit(1, static_cast<char>('1' + t));
    for (int x = 0; x <= 8; ++x)
        for (int y = 0; y <= 8; ++y) {
            if (!cellDigit(x, y).empty()) continue;
            const std::string* text = &candRules(x, y);
            if (ticked(hint, 2)) text = &candHidden(x, y);
            if (ticked(hint, 3)) text = &candPairs(x, y);
            const double cx = 200 + x * cs, cy = 200 + y * cs;
            // Clears the lower right of the cell, where an earlier filter mark stood.
            g.fillRect(twips(cx + 0.46 * cs), twips(cy + 0.45 * cs), twips(0.49 * cs), twips(0.5 * cs),
                       emptyCellColour(*this, x, y));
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
