// Single-cell hypothesis: each candidate of a cell with two to four candidates is assumed in turn
// and followed through the place maps of all digits; the first one that ends in a unit without a
// place for some digit is removed.
#include <string>

#include "solver/place_maps.h"
#include "solver/solver.h"
#include "solver/technique_util.h"

namespace solver {

namespace {

void removeCandidate(MainBoardState& s, int c, int r, char d) {
    std::string& cand = s.candText(c, r);
    tech::cutDigit(cand, d);
    const bool single = cand.size() == 1;
    if (s.cellDigit(c, r).empty() && single) ++s.placedCount;
    if (s.explainMode == 0) return;
    std::string line;
    tech::appendHead(line, c, r);
    line += single ? "-" : "   ";
    line += cand;
    line += "   刪除: ";
    line += d;
    line += "   單格假設數字產生錯誤 ";
    if (single) line += " /  900";
    s.explainText += line + tech::kLineEnd;
}

}  // namespace

bool reloadsf067(Ctx& x) {
    MainBoardState& s = x.s;
    // Nothing changes the board before the first removal, which ends the call.
    CellHypothesis test(s);
    for (size_t n = 2; n <= 4; ++n)
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c) {
                // A filled cell may still carry the candidates it had before it was filled.
                if (s.candText(c, r).size() != n || !s.cellDigit(c, r).empty()) continue;
                const std::string cand = s.candText(c, r);
                const int b = 3 * (r / 3) + c / 3, p = 3 * (r % 3) + c % 3;
                for (const char d : cand) {
                    if (!test.fails(b, p, d)) continue;
                    removeCandidate(s, c, r, d);
                    return true;
                }
            }
    return false;
}

}  // namespace solver
