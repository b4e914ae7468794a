// Rung k4: naked pair. Two empty cells of a unit holding the same two candidates; every other
// empty cell of that unit loses both digits. Keeps the snapshot candPairs.
#include <cstdint>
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
        readAll();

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
    // The search reads, for each cell, its two characters when it is an empty cell with two,
    // and the characters it holds (by their low six bits) when it is an empty cell with more
    // than one; both are read again after every cut.
    void readAll() {
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 9; ++r) {
                const std::string& t = s_.candText(c, r);
                const bool open = s_.cellDigit(c, r).empty();
                pairKey_[c][r] = open && t.size() == 2
                                     ? 1u + static_cast<unsigned char>(t[0]) * 256u + static_cast<unsigned char>(t[1])
                                     : 0u;
                std::uint64_t bits = 0;
                if (open && t.size() > 1)
                    for (const char ch : t) bits |= std::uint64_t{1} << (static_cast<unsigned char>(ch) & 63u);
                cuttable_[c][r] = bits;
            }
    }

    bool partner(int pc, int pr, int bc, int br) const {
        if (pc == bc && pr == br) return false;
        return pairKey_[pc][pr] != 0 && pairKey_[pc][pr] == pairKey_[bc][br];
    }

    // Whether some cell of the unit other than the pair may lose one of the pair's characters.
    bool mayCut(Unit unit, int bc, int br, int pc, int pr) const {
        const unsigned key = pairKey_[bc][br] - 1;
        const std::uint64_t pair = (std::uint64_t{1} << ((key >> 8) & 63u)) | (std::uint64_t{1} << (key & 63u));
        auto hits = [&](int c, int r) {
            return !(c == pc && r == pr) && !(c == bc && r == br) && (cuttable_[c][r] & pair) != 0;
        };
        for (int k = 0; k < 9; ++k) {
            const bool hit = unit == kBox      ? hits(3 * (pc / 3) + k % 3, 3 * (pr / 3) + k / 3)
                             : unit == kColumn ? hits(pc, k)
                                               : hits(k, pr);
            if (hit) return true;
        }
        return false;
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
        if (unit != kRegion && !mayCut(unit, bc, br, pc, pr)) return false;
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
        const bool ends = single && getnumb2(x_, tc, tr);
        readAll();
        return ends;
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
    unsigned pairKey_[9][9];          // 0, or 1 + the two characters
    std::uint64_t cuttable_[9][9];
    bool result_ = false;
};

}  // namespace

bool reloadsf04(Ctx& x) { return NakedPair(x).run(); }

}  // namespace solver
