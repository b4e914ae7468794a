// Rung k4: naked pair. Two empty cells of a unit holding the same two candidates; every other
// empty cell of that unit loses both digits. Keeps the snapshot candPairs.
#include <string>

#include "solver/digit_map_ops.h"
#include "solver/solver.h"
#include "solver/technique_util.h"

namespace solver {
namespace {

constexpr ui::Colour kCyan = 0xFFFF00;

enum Unit { kRegion, kBox, kColumn, kRow };

constexpr const char* kUnitWords[] = {" 彩色格", " 九宮格", " 直行", " 橫列"};

class NakedPair {
public:
    explicit NakedPair(Ctx& x) : x_(x), s_(x.s) {}

    bool run() {
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 9; ++r) tech::copyIfChanged(s_.candPairs(c, r), s_.candText(c, r));

        for (int bc = 0; bc < 9; ++bc)
            for (int br = 0; br < 9; ++br) {
                if (!s_.cellDigit(bc, br).empty() || s_.candText(bc, br).size() != 2) continue;
                if (basePasses(bc, br)) return true;
            }

        mapmask::BoardPlaces places(x_);
        for (int d = 1; d <= 9; ++d) places.fetch(d);  // for the hidden singles only
        return result_;
    }

private:
    bool partner(int pc, int pr, int bc, int br) const {
        if (pc == bc && pr == br) return false;
        const std::string& cand = s_.candText(pc, pr);
        return s_.cellDigit(pc, pr).empty() && cand.size() == 2 && cand == s_.candText(bc, br);
    }

    // The four passes of one base cell; true when the call has to end at once.
    bool basePasses(int bc, int br) {
        const std::string& code = s_.regionCode(bc, br);
        if (!code.empty() && !s_.oddEvenMode && s_.regionUnits) {
            bool done = false;  // only the first partner of a region group is used
            for (int c = 0; c < 9 && !done; ++c)
                for (int r = 0; r < 9 && !done; ++r)
                    if (ScIsSame(code, s_.regionCode(c, r)) && partner(c, r, bc, br)) {
                        done = true;
                        if (clearUnit(kRegion, bc, br, c, r)) return true;
                    }
        }
        if (!s_.noBoxes)
            for (int k = 0; k < 9; ++k) {
                const int c = 3 * (bc / 3) + k % 3, r = 3 * (br / 3) + k / 3;
                if (partner(c, r, bc, br) && clearUnit(kBox, bc, br, c, r)) return true;
            }
        for (int k = 0; k < 9; ++k)
            if (partner(bc, k, bc, br) && clearUnit(kColumn, bc, br, bc, k)) return true;
        for (int k = 0; k < 9; ++k)
            if (partner(k, br, bc, br) && clearUnit(kRow, bc, br, k, br)) return true;
        return false;
    }

    // Strikes the pair of base B and partner P from the other empty cells of their unit.
    bool clearUnit(Unit unit, int bc, int br, int pc, int pr) {
        const std::string pair = s_.candText(bc, br);
        auto target = [&](int c, int r) {
            if ((c == pc && r == pr) || (c == bc && r == br) || !s_.cellDigit(c, r).empty()) return false;
            for (char d : pair)
                if (cut(unit, c, r, d, bc, br, pc, pr, pair)) return true;
            return false;
        };
        switch (unit) {
            case kRegion: {
                // The diagonals' centre belongs to both: a target must share a region with each
                // cell of the pair, not merely with one of them.
                const std::string& code = s_.regionCode(pc, pr);
                const std::string& base = s_.regionCode(bc, br);
                for (int c = 0; c < 9; ++c)
                    for (int r = 0; r < 9; ++r)
                        if (ScIsSame(code, s_.regionCode(c, r)) && ScIsSame(base, s_.regionCode(c, r)) && target(c, r))
                            return true;
                break;
            }
            case kBox:
                for (int k = 0; k < 9; ++k)
                    if (target(3 * (pc / 3) + k % 3, 3 * (pr / 3) + k / 3)) return true;
                break;
            case kColumn:
                for (int k = 0; k < 9; ++k)
                    if (target(pc, k)) return true;
                break;
            case kRow:
                for (int k = 0; k < 9; ++k)
                    if (target(k, pr)) return true;
                break;
        }
        return false;
    }

    // Cuts d from target T when T keeps at least one other digit. True when the new single's
    // propagation produced a further single, which ends the call.
    bool cut(Unit unit, int tc, int tr, char d, int bc, int br, int pc, int pr, const std::string& pair) {
        std::string& cand = s_.candText(tc, tr);
        if (cand.size() <= 1 || !tech::holds(cand, d)) return false;
        const std::string old = cand;
        tech::cutDigit(cand, d);
        s_.candPairs(tc, tr) = cand;
        const bool single = cand.size() == 1;
        if (single) ++s_.placedCount;
        if (s_.explainMode != 0) {
            std::string& out = s_.explainText;
            tech::appendCutHead(out, tc, tr, cand, old);
            out += unit == kRow ? " 刪除" : " 刪除 ";
            out += d;
            out += kUnitWords[unit];
            tech::appendHead(out, bc, br);
            tech::appendHead(out, pc, pr);
            out += "雙格定值";
            out += pair;
            if (single) {
                out += " 剩 此數 ";
                out += cand;
                out += "  /   80";
            }
            out += tech::kLineEnd;
            if (s_.drawMarks && s_.placedCount < 2) {
                mark(unit, pc, pr);
                mark(unit, bc, br);
            }
        }
        result_ = true;
        return single && getnumb2(x_, tc, tr);
    }

    void mark(Unit unit, int c, int r) {
        ui::Surface& g = x_.screen;
        const int cs = s_.cellSize;
        switch (unit) {
            case kBox: g.circle(300 + c * cs, 300 + r * cs, 150, kCyan); break;
            case kColumn: g.fillRect(500 + c * cs, 200 + r * cs, 50, 250, kCyan); break;
            case kRow: g.fillRect(200 + c * cs, 500 + r * cs, 250, 50, kCyan); break;
            default: break;  // region groups are not marked
        }
    }

    Ctx& x_;
    MainBoardState& s_;
    bool result_ = false;
};

}  // namespace

bool reloadsf04(Ctx& x) { return NakedPair(x).run(); }

}  // namespace solver
