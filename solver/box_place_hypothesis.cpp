// Box-place hypothesis: a digit assumed at one of its places in a box is propagated through the
// digit's map; a place whose assumption leaves some unit without the digit loses it.
#include <string>

#include "solver/digit_map_ops.h"
#include "solver/solver.h"
#include "solver/technique_util.h"

namespace solver {

namespace {

constexpr ui::Colour kRed = 255;

void drawMark(Ctx& x, int col, int row) {
    const double cs = x.s.cellSize;
    const double left = 200 + col * cs, top = 200 + row * cs;
    x.screen.box(tech::twips(left + 0.3 * cs), tech::twips(top + 0.3 * cs), tech::twips(left + 0.6 * cs),
                 tech::twips(top + 0.6 * cs), kRed);
    x.screen.box(tech::twips(left + 0.35 * cs), tech::twips(top + 0.35 * cs), tech::twips(left + 0.55 * cs),
                 tech::twips(top + 0.55 * cs), kRed);
}

void removeAt(Ctx& x, int col, int row, char dch, int placeCount) {
    MainBoardState& s = x.s;
    std::string& cand = s.candText(col, row);
    const std::string old = cand;
    tech::cutDigit(cand, dch);
    const bool oneLeft = cand.size() == 1;
    if (s.cellDigit(col, row).empty() && oneLeft) ++s.placedCount;

    if (s.explainMode != 0) {
        std::string& out = s.explainText;
        tech::appendHead(out, col, row);
        if (oneLeft) out += "-" + cand;
        out += "  " + old + "  此位置假設數字 ";
        out += dch;
        out += " 產生無解,故排除 ";
        if (oneLeft) out += " / 999";
        if (s.drawMarks && s.placedCount < 2) drawMark(x, col, row);
        out += tech::kLineEnd;
        s.diffScore += 10 * placeCount;
    }
    if (s.ratingMode) s.diffScore += 100 * placeCount;
}

}  // namespace

bool reloadsf072(Ctx& x) {
    MainBoardState& s = x.s;
    if (s.noBoxes) return false;

    // The board is written only by the removal that ends the call.
    mapmask::BoardPlaces board(x);
    for (int d = 1; d <= 9; ++d) {
        if (s.placedCount > 0 && s.explainMode != 2) return false;
        const char dch = static_cast<char>('0' + d);
        mapmask::FreshMaps source(x, d, &board);
        const mapmask::Mask first = source.fetch();

        for (int b = 0; b <= 8; ++b) {
            const int ox = 3 * (b % 3), oy = 3 * (b / 3);
            std::string places;
            for (int p = 0; p <= 8; ++p)
                if (first.at(ox + p % 3, oy + p / 3)) places += static_cast<char>('0' + p);
            if (places.size() < 2 || places.size() > 5) continue;

            for (char qch : places) {
                const int q = qch - '0';
                mapmask::Mask trial = source.fetch();
                mapmask::assume(s, trial, b, q, places);
                if (!mapmask::hasEmptyUnit(s, trial)) continue;

                const int col = ox + q % 3, row = oy + q / 3;
                const std::string& cand = s.candText(col, row);
                // A filled cell may still carry the candidates it had before it was filled.
                if (!s.cellDigit(col, row).empty() || !tech::holds(cand, dch) || cand.size() < 2) continue;
                removeAt(x, col, row, dch, static_cast<int>(places.size()));
                return true;
            }
        }
    }
    return false;
}

}  // namespace solver
