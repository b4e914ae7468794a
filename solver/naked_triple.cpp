// Rung k5: naked triple. Three empty cells of a unit whose candidates together are three digits;
// those digits leave every other empty cell of the unit. The first combination that removes
// anything ends the call.
#include <array>
#include <bitset>
#include <cstdint>
#include <string>

#include "solver/solver.h"
#include "solver/technique_util.h"

namespace solver {
namespace {

constexpr ui::Colour kRed = 255;

using tech::Pass;
using tech::cellAt;
using enum tech::Pass;

constexpr const char* kCutWords[] = {" 刪除: ", "  刪除: ", "  刪除: "};
constexpr const char* kTechWords[] = {"  直線三格唯三數 ", "  橫線三格唯三數 ", "  九宮三格唯三數 "};

// Candidate strings are sets of characters; any byte may stand in a damaged one.
using CharSet = std::bitset<256>;

// A text with a byte other than 1..9.
constexpr unsigned kNotPlain = 1u << 9;

CharSet charsOf(const std::string& s) {
    CharSet set;
    for (char ch : s) set.set(static_cast<unsigned char>(ch));
    return set;
}

class NakedTriple {
public:
    explicit NakedTriple(Ctx& x) : x_(x), s_(x.s) {}

    bool run() {
        if (s_.placedCount >= 1 && s_.explainMode != 2) return false;
        // Candidates change only in the combination that ends the call, so one snapshot serves.
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 9; ++r) {
                const std::string& t = s_.candText(c, r);
                sets_[c][r] = charsOf(t);
                unsigned m = 0;
                bool plain = true;
                for (const char ch : t) {
                    if (ch >= '1' && ch <= '9') m |= 1u << (ch - '1');
                    else plain = false;
                }
                digits_[c][r] = static_cast<std::uint16_t>(plain ? m : kNotPlain);
            }
        for (Pass pass : {kColumn, kRow, kBox}) {
            if (pass == kBox && s_.noBoxes) continue;
            for (int u = 0; u < 9; ++u)
                if (unit(pass, u)) return true;
        }
        return false;
    }

private:
    bool unit(Pass pass, int u) {
        int pos[9];
        int n = 0;
        for (int p = 0; p < 9; ++p) {
            int c, r;
            cellAt(pass, u, p, c, r);
            if (s_.cellDigit(c, r).empty()) pos[n++] = p;
        }
        if (n <= 3) return false;  // no other empty cell to act on
        // Only a cell with more than one candidate can lose one.
        bool open = false;
        for (int i = 0; i < n && !open; ++i) {
            int c, r;
            cellAt(pass, u, pos[i], c, r);
            open = s_.candText(c, r).size() > 1;
        }
        if (!open) return false;

        // The digit masks of the unit's empty cells; a cell or pair already spanning more than
        // three digits is no part of a triple, and nothing changes before the find that ends
        // the call, so those choices are passed over.
        unsigned mask[9];
        for (int i = 0; i < n; ++i) {
            int c, r;
            cellAt(pass, u, pos[i], c, r);
            mask[i] = digits_[c][r];
        }
        auto tooMany = [](unsigned m) { return !(m & kNotPlain) && tech::bits9(m) > 3; };
        for (int i = 0; i < n - 2; ++i) {
            if (tooMany(mask[i])) continue;
            for (int j = i + 1; j < n - 1; ++j) {
                if (tooMany(mask[i] | mask[j])) continue;
                for (int k = j + 1; k < n; ++k) {
                    const int three[3] = {pos[i], pos[j], pos[k]};
                    int cc[3], rr[3];
                    for (int t = 0; t < 3; ++t) cellAt(pass, u, three[t], cc[t], rr[t]);
                    // Digit-only texts are counted by mask; any other byte falls back to the full set.
                    const unsigned joined = digits_[cc[0]][rr[0]] | digits_[cc[1]][rr[1]] | digits_[cc[2]][rr[2]];
                    if (joined & kNotPlain) {
                        const CharSet all = sets_[cc[0]][rr[0]] | sets_[cc[1]][rr[1]] | sets_[cc[2]][rr[2]];
                        if (all.count() != 3) continue;
                    } else if (tech::bits9(joined) != 3) {
                        continue;
                    }
                    if (!joinedMayCut(pass, u, three, joined)) continue;
                    if (cutOthers(pass, u, three, cc, rr)) return true;
                }
            }
        }
        return false;
    }

    // Whether some other cell of the unit could lose a digit of the triple: on a late board most
    // triples are three settled cells with nothing left to cut.
    bool joinedMayCut(Pass pass, int u, const int three[3], unsigned joined) const {
        if (joined & kNotPlain) return true;
        for (int p = 0; p < 9; ++p) {
            if (p == three[0] || p == three[1] || p == three[2]) continue;
            int c, r;
            cellAt(pass, u, p, c, r);
            if (!s_.cellDigit(c, r).empty() || s_.candText(c, r).size() < 2) continue;
            if ((digits_[c][r] & kNotPlain) || (digits_[c][r] & joined)) return true;
        }
        return false;
    }

    // The triple digits in the order they first appear in the three cells' strings.
    void tripleDigits(const int cc[3], const int rr[3], char out[3]) const {
        int n = 0;
        for (int t = 0; t < 3 && n < 3; ++t)
            for (char ch : s_.candText(cc[t], rr[t])) {
                bool seen = false;
                for (int m = 0; m < n; ++m) seen = seen || out[m] == ch;
                if (!seen && n < 3) out[n++] = ch;
            }
    }

    bool cutOthers(Pass pass, int u, const int three[3], const int cc[3], const int rr[3]) {
        char digits[3];
        tripleDigits(cc, rr, digits);
        bool found = false;
        for (int p = 0; p < 9; ++p) {
            if (p == three[0] || p == three[1] || p == three[2]) continue;
            int c, r;
            cellAt(pass, u, p, c, r);
            if (!s_.cellDigit(c, r).empty()) continue;
            std::string& cand = s_.candText(c, r);
            for (char t : digits) {
                const auto q = cand.find(t);
                if (q == std::string::npos || cand.size() == 1) continue;
                const std::string old = cand;
                cand.erase(q, 1);
                found = true;
                const bool single = cand.size() == 1;
                if (single) ++s_.placedCount;
                if (s_.explainMode != 0) explain(pass, c, r, old, t, digits, cc, rr, single);
            }
        }
        return found;
    }

    void explain(Pass pass, int c, int r, const std::string& old, char removed, const char digits[3],
                 const int cc[3], const int rr[3], bool single) {
        std::string& out = s_.explainText;
        tech::appendHead(out, c, r);
        if (single) {
            out += '-';
            out += s_.candText(c, r);
        } else {
            out += ' ';
        }
        out += "  ";
        out += old;
        out += kCutWords[pass];
        out += removed;
        out += kTechWords[pass];
        out.append(digits, 3);
        if (pass == kBox) out += "  ";
        const bool mark = s_.drawMarks && s_.placedCount < 2;
        for (int t = 0; t < 3; ++t) {
            tech::appendHead(out, cc[t], rr[t]);
            if (mark) x_.screen.boxRect(s_.cellSize * cc[t] + 220, s_.cellSize * rr[t] + 220, 350, 250, kRed);
        }
        if (single) out += " /  300";
        out += tech::kLineEnd;
    }

    Ctx& x_;
    MainBoardState& s_;
    CharSet sets_[9][9];
    std::uint16_t digits_[9][9] = {};  // digit masks of the same texts, or kNotPlain
};

}  // namespace

bool reloadsf06(Ctx& x) { return NakedTriple(x).run(); }

}  // namespace solver
