// The hidden single of one cell: a candidate that no other empty cell of one of the cell's
// units can take becomes the cell's only candidate.
#include <cstdint>
#include <string>

#include "solver/solver.h"
#include "solver/technique_util.h"

namespace solver {
namespace {

constexpr const char* kRegionText = "  不可填於其他 彩色格 /  20";
constexpr const char* kBoxText = "  不可填於其他 九宮格 /  20";
constexpr const char* kColText = "  不可填於其他 直線格 /  20";
constexpr const char* kRowText = "  不可填於其他 橫線格 /  20";

class HiddenSingle {
public:
    HiddenSingle(Ctx& x, int col, int row) : x_(x), s_(x.s), col_(col), row_(row) {}

    explicit HiddenSingle(Ctx& x, int col, int row, tech::DigitCounts* counts)
        : x_(x), s_(x.s), col_(col), row_(row), counts_(counts) {}

    bool run() {
        const std::string& current = s_.candText(col_, row_);
        tech::copyIfChanged(s_.candHidden(col_, row_), current);
        if (current.size() < 2) return false;
        const bool regions = !s_.oddEvenMode && s_.regionUnits;
        // Every unit in which d is hidden gives its own line and count; the tests go on after
        // a success, as the units that follow normally confirm it once the peers are struck.
        if (counts_ && !counts_->valid) buildCounts();
        if (!regions && nothingHidden(current)) return false;
        // A find rewrites the cell's text while its digits are still being tested.
        const std::string entry = current;
        const std::string code = regions ? s_.regionCode(col_, row_) : std::string();
        for (char d : entry) {
            if (regions)
                for (char ch : code)
                    if (!regionBlocked(std::string(1, ch), d)) found(d, kRegionText);
            if (!s_.noBoxes && !otherHolds(0, d)) found(d, kBoxText);
            if (!otherHolds(1, d)) found(d, kColText);
            if (!otherHolds(2, d)) found(d, kRowText);
        }
        return result_;
    }

private:
    struct CharSet {
        std::uint64_t bits[4] = {};
        void add(const std::string& t) {
            for (const char ch : t) {
                const auto u = static_cast<unsigned char>(ch);
                bits[u >> 6] |= std::uint64_t{1} << (u & 63);
            }
        }
        bool has(char ch) const {
            const auto u = static_cast<unsigned char>(ch);
            return (bits[u >> 6] >> (u & 63)) & 1u;
        }
    };
    struct Peers {
        CharSet box, col, row;
    };

    // The common case, read straight from the counts: every digit of the cell is held by
    // another open cell of each of its units, so no test below could find anything.
    bool nothingHidden(const std::string& entry) const {
        if (!counts_ || !counts_->valid) return false;
        unsigned digits = 0;
        for (const char d : entry) {
            if (d < '0' || d > '9') return false;
            digits |= 1u << (d - '0');
        }
        const tech::DigitCounts& t = *counts_;
        unsigned held = t.atLeastTwo(9 + col_) & t.atLeastTwo(18 + row_);
        if (!s_.noBoxes) held &= t.atLeastTwo(3 * (row_ / 3) + col_ / 3);
        return (digits & ~held) == 0;
    }

    void addIfOpen(CharSet& set, int c, int r) const {
        if (!(c == col_ && r == row_) && s_.cellDigit(c, r).empty()) set.add(s_.candText(c, r));
    }

    // Some other open cell of the cell's box (0), column (1) or row (2) holds d. The table
    // counts the cell itself too, with the digits it holds now.
    bool otherHolds(int unit, char d) {
        if (counts_ && counts_->valid && d >= '0' && d <= '9') {
            const int idx = unit == 0 ? 3 * (row_ / 3) + col_ / 3 : unit == 1 ? 9 + col_ : 18 + row_;
            const int k = d - '0';
            // Before the first find the cell still holds every digit it is tested for.
            const bool self = !counts_->exact || ((counts_->cell[9 * col_ + row_] >> k) & 1u);
            return ((self ? counts_->atLeastTwo(idx) : counts_->atLeastOne(idx)) >> k) & 1u;
        }
        if (!peersValid_) {
            peers_ = gather();
            peersValid_ = true;
        }
        const CharSet& set = unit == 0 ? peers_.box : unit == 1 ? peers_.col : peers_.row;
        return set.has(d);
    }

    unsigned countedDigits(int c, int r) const {
        if (!s_.cellDigit(c, r).empty()) return 0;
        unsigned seen = 0;
        for (const char ch : s_.candText(c, r)) seen |= tech::digitBits(ch);
        return seen;
    }

    // Moves cell (c, r) from the digits it was counted with to `now`.
    void recount(int c, int r, unsigned now) {
        tech::DigitCounts& t = *counts_;
        std::uint16_t& was = t.cell[9 * c + r];
        const unsigned gone = was & ~now, added = now & ~was;
        if ((gone | added) == 0) return;
        was = static_cast<std::uint16_t>(now);
        for (const int u : {3 * (r / 3) + c / 3, 9 + c, 18 + r}) {
            std::uint16_t* p = t.plane[u];
            // All ten counters at once: add with carry, take away with borrow.
            for (unsigned carry = added, i = 0; carry && i < 4; ++i) {
                const unsigned next = p[i] & carry;
                p[i] = static_cast<std::uint16_t>(p[i] ^ carry);
                carry = next;
            }
            for (unsigned borrow = gone, i = 0; borrow && i < 4; ++i) {
                const unsigned next = ~p[i] & borrow;
                p[i] = static_cast<std::uint16_t>(p[i] ^ borrow);
                borrow = next;
            }
            t.one[u] = static_cast<std::uint16_t>(p[0] | p[1] | p[2] | p[3]);
            t.two[u] = static_cast<std::uint16_t>(p[1] | p[2] | p[3]);
        }
    }

    // Most passes find nothing: "held once or more" and "twice or more" are all they read, so the
    // counts are only made exact at the first find.
    void buildCounts() {
        tech::DigitCounts& t = *counts_;
        unsigned once[27] = {}, twice[27] = {};
        auto add = [&](int u, unsigned seen) {
            twice[u] |= once[u] & seen;
            once[u] |= seen;
        };
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) {
                const unsigned seen = countedDigits(c, r);
                if (seen == 0) continue;
                add(3 * (r / 3) + c / 3, seen);
                add(9 + c, seen);
                add(18 + r, seen);
            }
        for (int u = 0; u < 27; ++u) {
            t.one[u] = static_cast<std::uint16_t>(once[u]);
            t.two[u] = static_cast<std::uint16_t>(twice[u]);
        }
        t.valid = true;
        t.exact = false;
    }

    // Exact counts of the cells as they are now.
    void buildExactCounts() {
        tech::DigitCounts& t = *counts_;
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) t.cell[9 * c + r] = static_cast<std::uint16_t>(countedDigits(c, r));
        auto unitCount = [&t](int u, auto cellOf) {
            unsigned p0 = 0, p1 = 0, p2 = 0, p3 = 0;
            for (int k = 0; k < 9; ++k) {
                const unsigned m = t.cell[cellOf(k)];
                const unsigned c0 = p0 & m;
                p0 ^= m;
                const unsigned c1 = p1 & c0;
                p1 ^= c0;
                const unsigned c2 = p2 & c1;
                p2 ^= c1;
                p3 ^= c2;
            }
            std::uint16_t* p = t.plane[u];
            p[0] = static_cast<std::uint16_t>(p0);
            p[1] = static_cast<std::uint16_t>(p1);
            p[2] = static_cast<std::uint16_t>(p2);
            p[3] = static_cast<std::uint16_t>(p3);
            t.one[u] = static_cast<std::uint16_t>(p0 | p1 | p2 | p3);
            t.two[u] = static_cast<std::uint16_t>(p1 | p2 | p3);
        };
        for (int i = 0; i < 9; ++i) {
            const int bc = 3 * (i % 3), br = 3 * (i / 3);
            unitCount(i, [&](int k) { return 9 * (bc + k % 3) + br + k / 3; });
            unitCount(9 + i, [&](int k) { return 9 * i + k; });
            unitCount(18 + i, [&](int k) { return 9 * k + i; });
        }
        t.exact = true;
    }

    // A find rewrote this cell and struck its digit from the peers of its row, column and box
    // (and of its region, which the table does not follow).
    void countAfterFind() {
        if (!counts_ || !counts_->valid) return;
        if (s_.regionUnits && !s_.oddEvenMode && !s_.regionCode(col_, row_).empty()) {
            counts_->valid = false;
            return;
        }
        if (!counts_->exact) {
            buildExactCounts();
            return;
        }
        const int bc = col_ / 3 * 3, br = row_ / 3 * 3;
        for (int k = 0; k <= 8; ++k) {
            recount(k, row_, countedDigits(k, row_));
            recount(col_, k, countedDigits(col_, k));
            recount(bc + k % 3, br + k / 3, countedDigits(bc + k % 3, br + k / 3));
        }
    }

    // A digit is blocked in a unit exactly when it is in that unit's set.
    Peers gather() const {
        Peers p;
        for (int k = 0; k < 9; ++k) {
            if (!s_.noBoxes) addIfOpen(p.box, 3 * (col_ / 3) + k % 3, 3 * (row_ / 3) + k / 3);
            addIfOpen(p.col, col_, k);
            addIfOpen(p.row, k, row_);
        }
        return p;
    }

    bool blocks(int c, int r, char d) const {
        return !(c == col_ && r == row_) && s_.cellDigit(c, r).empty() && tech::holds(s_.candText(c, r), d);
    }

    bool regionBlocked(const std::string& group, char d) const {
        for (int i = 0; i < 9; ++i)
            for (int j = 0; j < 9; ++j)
                if (ScIsSame(group, s_.regionCode(i, j)) && blocks(i, j, d)) return true;
        return false;
    }

    // The cell holds just d already and the exact counts show no other open cell of its box, column
    // or row holding d: striking d from the peers would change nothing, nor would the recount.
    bool aloneInUnits(const std::string& cand, char d) const {
        if (!counts_ || !counts_->valid || !counts_->exact) return false;
        if (cand.size() != 1 || cand[0] != d || d < '1' || d > '9' || !s_.cellDigit(col_, row_).empty()) return false;
        if (s_.regionUnits && !s_.oddEvenMode && !s_.regionCode(col_, row_).empty()) return false;
        const tech::DigitCounts& t = *counts_;
        const unsigned bit = 1u << (d - '0');
        if (t.cell[9 * col_ + row_] != bit) return false;
        for (const int u : {3 * (row_ / 3) + col_ / 3, 9 + col_, 18 + row_})
            if ((t.atLeastTwo(u) & bit) != 0) return false;
        return true;
    }

    void found(char d, const char* text) {
        if (s_.cellDigit(col_, row_).empty()) ++s_.placedCount;
        if (s_.explainMode != 0) {
            std::string& out = s_.explainText;
            tech::appendHead(out, col_, row_);
            out += '-';
            out += d;
            out += text;
            out += tech::kLineEnd;
        }
        std::string& cand = s_.candText(col_, row_);
        if (aloneInUnits(cand, d)) {  // the same find again from another unit
            result_ = true;
            return;
        }
        cand.assign(1, d);
        getnumb2(x_, col_, row_);
        s_.candHidden(col_, row_) = s_.candText(col_, row_);
        result_ = true;
        countAfterFind();
        peersValid_ = false;
    }

    Ctx& x_;
    MainBoardState& s_;
    const int col_, row_;
    bool result_ = false;
    tech::DigitCounts* counts_ = nullptr;
    Peers peers_;
    bool peersValid_ = false;
};

}  // namespace

bool reloadsf01(Ctx& x, int col, int row) {
    if (col < 0 || col > 8 || row < 0 || row > 8) return false;
    return HiddenSingle(x, col, row).run();
}

bool reloadsf01(Ctx& x, int col, int row, tech::DigitCounts& counts) {
    if (col < 0 || col > 8 || row < 0 || row > 8) return false;
    return HiddenSingle(x, col, row, &counts).run();
}

}  // namespace solver
