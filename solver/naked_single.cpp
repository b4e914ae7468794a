// Rung k2: naked-single propagation. Each empty cell down to one candidate strikes that digit
// from the empty cells of its box, column and row.
#include <string>

#include "solver/solver.h"
#include "solver/technique_util.h"

namespace solver {
namespace {

constexpr const char* kBoxWords = "  九宮格單格定值刪除";
constexpr const char* kColWords = "  直行單格定值刪除";
constexpr const char* kRowWords = "  橫列單格定值刪除";

// Cuts d from peer (c, r) when it is an empty cell other than the source that holds d. The cut
// is made whatever the peer's length: a peer holding only d is left dead, which the driver's
// count then reports.
bool strike(MainBoardState& s, int c, int r, int si, int sj, char d, const char* words) {
    if (c == si && r == sj) return false;
    if (!s.cellDigit(c, r).empty()) return false;
    std::string& cand = s.candText(c, r);
    if (!tech::cutDigit(cand, d)) return false;
    s.candSingles(c, r) = cand;
    const bool single = cand.size() == 1;
    if (single) ++s.placedCount;
    if (s.explainMode != 0) {
        std::string& out = s.explainText;
        tech::appendHead(out, c, r);
        out += single ? '-' : ' ';
        out += cand;
        out += words;
        if (single) out += " 剩 此數  /  60";
        out += tech::kLineEnd;
    }
    return true;
}

}  // namespace

bool reloadsf03(Ctx& x) {
    MainBoardState& s = x.s;
    bool result = false;
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) {
            // Sources are read as the scan reaches them, so a peer brought down to one
            // candidate further on becomes a source in this same call.
            if (!s.cellDigit(i, j).empty() || s.candText(i, j).size() != 1) continue;
            const char d = s.candText(i, j)[0];
            if (!s.noBoxes)
                for (int k = 0; k < 9; ++k)
                    result |= strike(s, 3 * (i / 3) + k % 3, 3 * (j / 3) + k / 3, i, j, d, kBoxWords);
            for (int k = 0; k < 9; ++k) result |= strike(s, i, k, i, j, d, kColWords);
            for (int k = 0; k < 9; ++k) result |= strike(s, k, j, i, j, d, kRowWords);
        }
    return result;
}

}  // namespace solver
