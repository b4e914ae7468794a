// Rung k3: hidden pair. Two digits that can stand only in the same two cells of a unit; those
// two cells keep only these two digits.
#include <array>
#include <string>

#include "solver/solver.h"
#include "solver/technique_util.h"

namespace solver {
namespace {

constexpr ui::Colour kMagenta = 0xFF00FF;

enum Unit { kRegion, kBox, kColumn, kRow };

constexpr const char* kUnitWords[] = {"  彩色格內 ", "  九宮格內 ", "  直線內 ", "  橫線內 "};

class HiddenPair {
public:
    explicit HiddenPair(Ctx& x) : x_(x), s_(x.s) {}

    bool run() {
        if (!(s_.placedCount < 1 || s_.explainMode == 2)) return false;

        if (!s_.oddEvenMode && s_.regionUnits)
            for (int g = 1; g <= 9; ++g) {
                clearPlaces();
                const std::string group(1, static_cast<char>('0' + g));
                // Region cells are taken whether empty or not: a filled cell has no candidates.
                for (int c = 0; c < 9; ++c)
                    for (int r = 0; r < 9; ++r)
                        if (ScIsSame(group, s_.regionCode(c, r))) addPlaces(s_.candText(c, r), c, r);
                findRegionPairs();
            }

        if (!s_.noBoxes)
            for (int ox = 0; ox < 9; ox += 3)
                for (int oy = 0; oy < 9; oy += 3) {
                    UnitPlaces u;
                    for (int p = 0; p < 9; ++p) u.add(s_, ox + p % 3, oy + p / 3, p);
                    findPairs(kBox, ox, oy, u);
                }

        for (int c = 0; c < 9; ++c) {
            UnitPlaces u;
            for (int r = 0; r < 9; ++r) u.add(s_, c, r, r);
            findPairs(kColumn, c, 0, u);
        }

        for (int r = 0; r < 9; ++r) {
            UnitPlaces u;
            for (int c = 0; c < 9; ++c) u.add(s_, c, r, c);
            findPairs(kRow, 0, r, u);
        }
        return result_;
    }

private:
    void clearPlaces() {
        for (auto& p : places_) p.clear();
    }

    // Each candidate digit of the cell records the place; characters other than 1..9 name no digit.
    void addPlaces(const std::string& cand, int a, int b) {
        for (char ch : cand) {
            if (ch < '1' || ch > '9') continue;
            std::string& p = places_[static_cast<size_t>(ch - '0')];
            p += static_cast<char>('0' + a);
            p += static_cast<char>('0' + b);
        }
    }

    // A box, column or row: for each digit the places of the empty cells that hold it, and how
    // often it was met (a damaged text may hold a digit twice, which names its place twice).
    struct UnitPlaces {
        unsigned at[10] = {};
        int count[10] = {};
        void add(const MainBoardState& s, int c, int r, int place) {
            if (!s.cellDigit(c, r).empty()) return;
            for (const char ch : s.candText(c, r)) {
                if (ch < '1' || ch > '9') continue;
                at[ch - '0'] |= 1u << place;
                ++count[ch - '0'];
            }
        }
    };

    // The pairs of a box, column or row, read as places from the unit's first cell; the same
    // pairs in the same order as the text form, as two digits met twice each have the same
    // places in the same order exactly when their masks agree.
    void findPairs(Unit unit, int ox, int oy, const UnitPlaces& u) {
        for (int d1 = 1; d1 <= 9; ++d1) {
            if (u.count[d1] != 2) continue;
            for (int d2 = 1; d2 <= 9; ++d2) {
                if (d2 == d1 || u.count[d2] != 2 || u.at[d2] != u.at[d1]) continue;
                const unsigned at = u.at[d2];
                const int first = __builtin_ctz(at);
                const int places[2] = {first, (at & (at - 1)) ? __builtin_ctz(at & (at - 1)) : first};
                for (const int a : places) {
                    int c, r;
                    switch (unit) {
                        case kBox: c = ox + a % 3; r = oy + a / 3; break;
                        case kColumn: c = ox; r = a; break;
                        default: c = a; r = oy; break;
                    }
                    keepPair(unit, c, r, d1, d2);
                }
            }
        }
    }

    // The pairs of a region group, whose places are (column, row) character pairs.
    void findRegionPairs() {
        for (int d1 = 1; d1 <= 9; ++d1) {
            const std::string& p1 = places_[static_cast<size_t>(d1)];
            if (p1.size() != 4) continue;
            for (int d2 = 1; d2 <= 9; ++d2) {
                if (d2 == d1) continue;
                const std::string& p2 = places_[static_cast<size_t>(d2)];
                if (sort2str(p1) != sort2str(p2) || p2.size() != 4) continue;
                for (size_t i = 0; i < 2; ++i) keepPair(kRegion, p2[i * 2] - '0', p2[i * 2 + 1] - '0', d1, d2);
            }
        }
    }

    void keepPair(Unit unit, int c, int r, int d1, int d2) {
        std::string& cand = s_.candText(c, r);
        const bool narrowed = cand.size() > 2;
        if (narrowed && s_.explainMode != 0) {
            std::string& out = s_.explainText;
            tech::appendHead(out, c, r);
            out += unit == kRow ? " " : "  ";
            out += cand;
            out += kUnitWords[unit];
            out += static_cast<char>('0' + d1);
            out += static_cast<char>('0' + d2);
            out += " 二數字獨立";
            out += tech::kLineEnd;
            if (s_.drawMarks && s_.placedCount < 2) draw(unit, c, r);
        }
        if (narrowed) result_ = true;
        const char lo = static_cast<char>('0' + (d1 < d2 ? d1 : d2));
        const char hi = static_cast<char>('0' + (d1 < d2 ? d2 : d1));
        cand.assign({lo, hi});
    }

    void draw(Unit unit, int c, int r) {
        ui::Surface& g = x_.screen;
        const int cs = s_.cellSize;
        switch (unit) {
            case kBox: g.circle(300 + c * cs, 300 + r * cs, 150, kMagenta); break;
            case kColumn: g.fillRect(500 + c * cs, 200 + r * cs, 50, 250, kMagenta); break;
            case kRow: g.fillRect(200 + c * cs, 500 + r * cs, 250, 50, kMagenta); break;
            default: break;  // region groups are not marked
        }
    }

    Ctx& x_;
    MainBoardState& s_;
    std::array<std::string, 10> places_;
    bool result_ = false;
};

}  // namespace

bool reloadsf042(Ctx& x) { return HiddenPair(x).run(); }

}  // namespace solver
