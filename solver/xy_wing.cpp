// Rung k9: XY-wing. Two bivalue pincers that do not see each other share one digit z; a pivot
// that sees both holds exactly their two other digits. Whichever digit the pivot takes, one
// pincer ends up z, so every other cell that sees both pincers loses z.
//
// Cells are scanned by index n = 9 * row + column; the order of pincers, pivots and victims
// decides which deduction is written first.
#include <cstdint>
#include <string>

#include "solver/solver.h"
#include "solver/technique_util.h"

namespace solver {
namespace {

constexpr ui::Colour kMarkColour = 64;

// The digits of s as a set; two strings with equal masks give the same sortDigits.
unsigned digitMask(const std::string& s) {
    unsigned seen = 0;
    for (char ch : s)
        if (ch >= '0' && ch <= '9') seen |= 1u << (ch - '0');
    return seen;
}

// Distinct digits of s in ascending order ("1323" gives "123").
std::string sortDigits(const std::string& s) {
    const unsigned seen = digitMask(s);
    std::string out;
    for (int d = 0; d <= 9; ++d)
        if (seen & (1u << d)) out += static_cast<char>('0' + d);
    return out;
}

// The pair test: for two ascending pairs sharing exactly one digit, the two unshared digits in
// ascending order and then the shared one ("13", "23" give "123"; "23", "34" give "243").
std::string reloadsf082(const std::string& p, const std::string& q) {
    if (p == q) return {};
    if (p[0] == q[0]) return sortDigits(std::string{p[1], q[1]}) + q[0];
    if (p[1] == q[1]) return sortDigits(std::string{p[0], q[0]}) + q[1];
    if (p[1] == q[0]) return sortDigits(std::string{p[0], q[1]}) + q[0];
    if (q[1] == p[0]) return sortDigits(std::string{q[0], p[1]}) + p[0];
    return {};
}

class XyWing {
public:
    explicit XyWing(Ctx& x) : x_(x), s_(x.s) {}

    bool run() {
        // placedCount only rises right before a return, so the guard cannot change on the way.
        if (stopped()) return result_;
        for (int n = 0; n <= 80; ++n) read(n);
        for (int i = 0; i <= 79; ++i) {
            if (size_[i] != 2) continue;
            for (int j = next(twoOf_, i + 1); j <= 80; j = next(twoOf_, j + 1)) {
                // Two texts without a common character make no pair.
                if (size_[i] != 2 || (chars_[i] & chars_[j]) == 0 || reloadsf081(i, j)) continue;
                const std::string r = reloadsf082(cand(i), cand(j));
                // A pair that is not in ascending order can give fewer than three digits.
                if (r.size() != 3) continue;
                const unsigned xy = digitMask(r.substr(0, 2));
                // A pivot of two digits is among the cells with two digits.
                const bool two = tech::bits9(xy >> 1) == 2 && (xy & 1u) == 0;
                for (int k = two ? next(twoDigits_, 0) : 0; k <= 80; k = two ? next(twoDigits_, k + 1) : k + 1)
                    if (digits_[k] == xy && reloadsf081(k, i) && reloadsf081(k, j) && removals(i, j, k, r[2]))
                        return true;
            }
        }
        return result_;
    }

private:
    // A cell brought down to one candidate waits for the step, unless explainMode 2 goes on.
    bool stopped() const { return s_.placedCount >= 1 && s_.explainMode != 2; }

    // The search reads each cell's length, digits and characters (by their low six bits), kept
    // up to date with every cut.
    void read(int n) {
        const std::string& t = cand(n);
        size_[n] = t.size();
        const std::uint64_t bit = std::uint64_t{1} << (n & 63);
        if (t.size() == 2) twoOf_[n >> 6] |= bit;
        else twoOf_[n >> 6] &= ~bit;
        digits_[n] = digitMask(t);
        const bool twoDigits = (digits_[n] & 1u) == 0 && tech::bits9(digits_[n] >> 1) == 2;
        if (twoDigits) twoDigits_[n >> 6] |= bit;
        else twoDigits_[n >> 6] &= ~bit;
        std::uint64_t bits = 0;
        for (const char ch : t) bits |= std::uint64_t{1} << (static_cast<unsigned char>(ch) & 63u);
        chars_[n] = bits;
    }

    // The first cell of the set from n on, 81 when none is left.
    static int next(const std::uint64_t (&set)[2], int n) {
        for (int w = n >> 6; w <= 1 && n <= 80; ++w, n = w << 6) {
            const std::uint64_t rest = set[w] & (~std::uint64_t{0} << (n & 63));
            if (rest) return (w << 6) + __builtin_ctzll(rest);
        }
        return 81;
    }

    static int col(int n) { return n % 9; }
    static int row(int n) { return n / 9; }

    // A filled cell holds no candidates, whatever stale working text a resumed run left in it.
    const std::string& cand(int n) const {
        static const std::string kNone;
        return s_.cellDigit(col(n), row(n)).empty() ? s_.candText(col(n), row(n)) : kNone;
    }

    // The see test: same column or row, same box unless boxes are off, or the same region code
    // (compared whole) while region units count. A cell sees itself.
    bool reloadsf081(int a, int b) const {
        const int ca = col(a), ra = row(a), cb = col(b), rb = row(b);
        if (ca == cb || ra == rb) return true;
        if (!s_.noBoxes && ca / 3 == cb / 3 && ra / 3 == rb / 3) return true;
        if (s_.regionUnits && !s_.oddEvenMode) {
            const std::string& code = s_.regionCode(ca, ra);
            if (!code.empty() && code == s_.regionCode(cb, rb)) return true;
        }
        return false;
    }

    // Strikes z from every other cell that sees both pincers; true when a cell came down to one
    // candidate, which ends the call.
    bool removals(int i, int j, int k, char z) {
        for (int m = 0; m <= 80; ++m) {
            if (m == k || !reloadsf081(m, i) || !reloadsf081(m, j)) continue;
            if (!s_.cellDigit(col(m), row(m)).empty()) continue;
            std::string& cm = s_.candText(col(m), row(m));
            if (!tech::holds(cm, z)) continue;
            const std::string old = cm;
            tech::cutDigit(cm, z);
            read(m);
            result_ = true;
            const bool single = cm.size() == 1;
            if (single) ++s_.placedCount;
            if (s_.explainMode != 0) {
                explain(m, old, z, i, j, k);
                s_.diffScore += 30;
                if (s_.drawMarks && s_.placedCount < 2) {
                    mark(i);
                    mark(j);
                    mark(k);
                }
            }
            if (s_.ratingMode) s_.diffScore += 300;
            if (single) return true;
        }
        return false;
    }

    void explain(int m, const std::string& old, char z, int i, int j, int k) {
        std::string& out = s_.explainText;
        const std::string& now = s_.candText(col(m), row(m));
        const bool single = now.size() == 1;
        tech::appendHead(out, col(m), row(m));
        if (single) {
            out += '-';
            out += now;
        }
        out += "  ";
        out += old;
        out += " 刪除: ";
        out += z;
        out += "  三組數對  ";
        out += sortDigits(cand(i) + cand(j));
        tech::appendHead(out, col(i), row(i));
        tech::appendHead(out, col(j), row(j));
        tech::appendHead(out, col(k), row(k));
        if (single) out += " /  500";
        out += tech::kLineEnd;
    }

    // A half-cell square 200 twips inside the cell's top left corner.
    void mark(int n) {
        const int cs = s_.cellSize;
        const int x1 = 400 + cs * col(n), y1 = 400 + cs * row(n);
        x_.screen.box(x1, y1, tech::twips(x1 + 0.5 * cs), tech::twips(y1 + 0.5 * cs), kMarkColour);
    }

    Ctx& x_;
    MainBoardState& s_;
    size_t size_[81];
    unsigned digits_[81];
    std::uint64_t chars_[81];
    // Bit n % 64 of word n / 64: cell n has two characters; two digits among 1..9.
    std::uint64_t twoOf_[2] = {}, twoDigits_[2] = {};
    bool result_ = false;
};

}  // namespace

bool reloadsf08(Ctx& x) { return XyWing(x).run(); }

}  // namespace solver
