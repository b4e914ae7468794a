// Rungs k6 and k7: hidden triple and hidden quad. k digits of a unit whose places together are
// k cells; those cells lose every other candidate. Only a subset that leaves a single ends the
// call; other subsets keep their removals and the search goes on.
#include <cstdint>
#include <array>
#include <bit>
#include <string>

#include "solver/solver.h"
#include "solver/technique_util.h"

namespace solver {
namespace {

constexpr ui::Colour kRed = 255;

using tech::Pass;
using tech::cellAt;
using enum tech::Pass;

struct Settings {
    int k;
    const char* words[3];  // column, row, box pass
    bool gapAfterDigits[3];
    int lineScore;
    int cellScore[3];  // per changed cell while rating
};

constexpr Settings kTriple{3,
                           {"  直行三數唯三格 ", "  橫列三數唯三格 ", "  九宮三數唯三格 "},
                           {true, false, true},
                           50,
                           {300, 300, 300}};
constexpr Settings kQuad{4,
                         {"  直行四數唯四格 ", "  橫列四數唯四格 ", "  九宮四數唯四格 "},
                         {false, false, false},
                         100,
                         {300, 300, 100}};

class HiddenSubset {
public:
    HiddenSubset(Ctx& x, const Settings& set) : x_(x), s_(x.s), set_(set) {}

    bool run() {
        for (Pass pass : {kColumn, kRow, kBox}) {
            if (pass == kBox && s_.noBoxes) continue;
            for (int u = 0; u < 9; ++u) {
                if (s_.placedCount >= 1 && s_.explainMode != 2) return false;
                if (unit(pass, u)) return true;
            }
        }
        return false;
    }

private:
    bool unit(Pass pass, int u) {
        pass_ = pass;
        // Unit digits at their first occurrence; any character of a damaged string counts as one.
        for (int i = 0; i < n_; ++i) index_[static_cast<unsigned char>(digits_[i])] = -1;
        // The places and the held digits of placesOf, read on the same pass.
        n_ = 0;
        for (int p = 0; p < 9; ++p) {
            cellAt(pass, u, p, cc_[p], rr_[p]);
            empty_[p] = s_.cellDigit(cc_[p], rr_[p]).empty();
            held_[p] = 0;
            if (!empty_[p]) continue;
            const std::string& cand = s_.candText(cc_[p], rr_[p]);
            cuttable_[p] = cand.size() > 1;
            for (char ch : cand) {
                const auto b = static_cast<unsigned char>(ch);
                if (index_[b] < 0) {
                    index_[b] = static_cast<std::int16_t>(n_);
                    places_[n_] = 0;
                    digits_[n_++] = ch;
                }
                const int d = index_[b];
                places_[d] |= 1u << p;
                if (d < 32) held_[p] |= 1u << d;
            }
        }
        if (n_ <= set_.k) return false;
        // Only a cell with more than one candidate can lose one.
        bool any = false;
        for (int p = 0; p < 9; ++p) any = any || (empty_[p] && cuttable_[p]);
        if (!any) return false;

        int idx[4];
        return choose(idx, 0, 0);
    }

    // The choices of k digit indexes in lexicographic order from idx[level] = from on; true when
    // a subset ended the call. A choice whose first digits already span more than k places
    // cannot become a subset, so its continuations are passed over; the places are read afresh
    // at every step because a subset's cuts narrow them.
    bool choose(int (&idx)[4], int level, int from) {
        const int k = set_.k;
        for (int i = from; i <= n_ - k + level; ++i) {
            idx[level] = i;
            unsigned places = 0;
            for (int t = 0; t <= level; ++t) places |= places_[idx[t]];
            if (tech::bits9(places) > k) continue;
            if (level < k - 1) {
                if (choose(idx, level + 1, i + 1)) return true;
                continue;
            }
            if (tech::bits9(places) == k && mayCut(places, idx)) {
                for (int t = 0; t < k; ++t) subset_[t] = digits_[idx[t]];
                if (keepSubset(places)) return true;
            }
        }
        return false;
    }

    // For each unit digit, the positions of the empty cells whose candidates hold it; and for
    // each cell, its digits by index and whether it has more than one to lose.
    void placesOf() {
        for (int d = 0; d < n_; ++d) places_[d] = 0;
        for (int p = 0; p < 9; ++p) {
            held_[p] = 0;
            if (!empty_[p]) continue;
            const std::string& cand = s_.candText(cc_[p], rr_[p]);
            cuttable_[p] = cand.size() > 1;
            // Every character of an empty cell is a unit digit with its index.
            for (const char ch : cand) {
                const int d = index_[static_cast<unsigned char>(ch)];
                places_[d] |= 1u << p;
                if (d < 32) held_[p] |= 1u << d;
            }
        }
    }

    // Whether stripping the cells of `places` down to the chosen digits would cut anything: on a
    // settled unit nearly every choice of digits has its k places, with nothing to remove.
    bool mayCut(unsigned places, const int idx[4]) const {
        if (n_ > 32) return true;
        unsigned chosen = 0;
        for (int i = 0; i < set_.k; ++i) chosen |= 1u << idx[i];
        for (int p = 0; p < 9; ++p)
            if ((places & (1u << p)) && cuttable_[p] && (held_[p] & ~chosen)) return true;
        return false;
    }

    bool inSubset(char ch) const {
        for (int i = 0; i < set_.k; ++i)
            if (subset_[i] == ch) return true;
        return false;
    }

    // Strips the subset cells down to the subset digits; true when a cell was left with one.
    bool keepSubset(unsigned places) {
        bool found = false, anyCut = false;
        for (int p = 0; p < 9; ++p) {
            if (!(places & (1u << p))) continue;
            const int c = cc_[p], r = rr_[p];
            std::string& cand = s_.candText(c, r);
            bool changed = false;
            for (size_t m = 0; m < cand.size();) {
                const char ch = cand[m];
                if (inSubset(ch) || cand.size() <= 1) {
                    ++m;
                    continue;
                }
                const std::string old = cand;
                cand.erase(m, 1);
                const bool single = cand.size() == 1;
                if (single) {
                    ++s_.placedCount;
                    found = true;
                }
                if (s_.explainMode != 0) {
                    explain(c, r, old, ch, places, single);
                    s_.diffScore += set_.lineScore;
                }
                changed = true;  // the next character has moved into place m
            }
            if (changed) anyCut = true;
            if (s_.ratingMode && changed) s_.diffScore += set_.cellScore[pass_];
        }
        // Later subsets of this unit see the narrowed cells.
        if (anyCut) placesOf();
        return found;
    }

    void explain(int c, int r, const std::string& old, char removed, unsigned places, bool single) {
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
        out += "  刪除: ";
        out += removed;
        out += set_.words[pass_];
        out.append(subset_, static_cast<size_t>(set_.k));
        if (set_.gapAfterDigits[pass_]) out += "  ";
        const bool mark = s_.drawMarks && s_.placedCount < 2;
        for (int p = 0; p < 9; ++p) {
            if (!(places & (1u << p))) continue;
            if (pass_ != kBox) out += ' ';
            tech::appendHead(out, cc_[p], rr_[p]);
            if (mark) x_.screen.boxRect(s_.cellSize * cc_[p] + 220, s_.cellSize * rr_[p] + 220, 350, 250, kRed);
        }
        if (single) out += " /  300";
        out += tech::kLineEnd;
    }

    Ctx& x_;
    MainBoardState& s_;
    const Settings& set_;
    Pass pass_ = kColumn;
    int cc_[9] = {}, rr_[9] = {};
    bool empty_[9] = {};
    char digits_[256] = {};
    // The index of each unit digit by its character, -1 for the others.
    std::array<std::int16_t, 256> index_ = [] {
        std::array<std::int16_t, 256> t{};
        t.fill(-1);
        return t;
    }();
    unsigned places_[256] = {};
    unsigned held_[9] = {};      // digit indexes below 32 held by each cell
    bool cuttable_[9] = {};
    int n_ = 0;
    char subset_[4] = {};
};

}  // namespace

bool reloadsf063(Ctx& x) { return HiddenSubset(x, kTriple).run(); }
bool reloadsf064(Ctx& x) { return HiddenSubset(x, kQuad).run(); }

}  // namespace solver
