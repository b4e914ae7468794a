// The hidden single of one cell: a candidate that no other empty cell of one of the cell's
// units can take becomes the cell's only candidate.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "solver/solver.h"
#include "solver/technique_util.h"

namespace solver {
namespace {

constexpr std::string_view kRegionText = "  不可填於其他 彩色格 /  20";
constexpr std::string_view kBoxText = "  不可填於其他 九宮格 /  20";
constexpr std::string_view kColText = "  不可填於其他 直線格 /  20";
constexpr std::string_view kRowText = "  不可填於其他 橫線格 /  20";

constexpr int kBox = 0, kCol = 1, kRow = 2;
constexpr unsigned kForeign = 1u << 15;  // a character that is no digit

// Bit d for the character of digit d, kForeign for any other character.
constexpr std::array<std::uint16_t, 256> kCharMask = [] {
    std::array<std::uint16_t, 256> t{};
    t.fill(static_cast<std::uint16_t>(kForeign));
    for (int d = 0; d <= 9; ++d) t[static_cast<size_t>('0' + d)] = static_cast<std::uint16_t>(1u << d);
    return t;
}();

// The box of cell (c, r) at c + 9 * r, and the cell's place in it.
constexpr std::array<std::uint8_t, 81> kBoxOf = [] {
    std::array<std::uint8_t, 81> t{};
    for (int i = 0; i < 81; ++i) t[static_cast<size_t>(i)] = static_cast<std::uint8_t>(3 * (i / 27) + i % 9 / 3);
    return t;
}();
constexpr std::array<std::uint8_t, 81> kPlaceOf = [] {
    std::array<std::uint8_t, 81> t{};
    for (int i = 0; i < 81; ++i) t[static_cast<size_t>(i)] = static_cast<std::uint8_t>(3 * (i / 9 % 3) + i % 3);
    return t;
}();

// The hidden-single tests of a pass over the board. Each open cell's candidates are kept as a
// mask, read again from the strings a find rewrote, in one line of lanes per unit (boxes 0-8 by
// place, columns 9-17 by row, rows 18-26 by column), so that what the other cells of a unit hold
// comes from one line, four lanes at a time.
class HiddenSingles {
public:
    explicit HiddenSingles(Ctx& x) : x_(x), s_(x.s), regions_(!s_.oddEvenMode && s_.regionUnits) {
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) {
                open_[c + 9 * r] = s_.cellDigit(c, r).empty();
                store(c, r, read(c, r));
            }
    }

    bool cell(int col, int row) {
        const std::string& current = s_.candText(col, row);
        tech::copyIfChanged(s_.candHidden(col, row), current);
        if (current.size() < 2) return false;
        col_ = col;
        row_ = row;
        peersValid_ = false;
        if (!regions_ && nothingHidden()) return false;
        return test();
    }

    // Every open cell in turn, column by column.
    bool pass() {
        bool any = false;
        for (int col = 0; col <= 8; ++col)
            for (int row = 0; row <= 8; ++row) {
                // Neither a find nor its cuts fill a cell.
                if (!open_[col + 9 * row] || !cell(col, row)) continue;
                const std::string& t = s_.candText(col, row);
                s_.candBoxLine(col, row) = t;
                s_.candSingles(col, row) = t;
                s_.candPairs(col, row) = t;
                any = true;
            }
        return any;
    }

private:
    using Word = std::uint64_t;       // four masks, one in each 16-bit lane
    using Line = std::uint16_t[12];  // nine lanes used, the last three stay empty
    // For each lane of a line, the three words that keep every other lane.
    static constexpr std::array<std::array<Word, 3>, 9> kKeepLanes = [] {
        std::array<std::array<Word, 3>, 9> t{};
        for (int k = 0; k < 9; ++k) {
            t[k] = {~Word{0}, ~Word{0}, ~Word{0}};
            t[k][k / 4] &= ~(Word{0xFFFFu} << (16 * (k % 4)));
        }
        return t;
    }();

    // The digits of an open cell; a filled cell counts for nothing.
    std::uint16_t read(int c, int r) const {
        if (!open_[c + 9 * r]) return 0;
        unsigned m = 0;
        for (const char ch : s_.candText(c, r)) m |= kCharMask[static_cast<unsigned char>(ch)];
        return static_cast<std::uint16_t>(m);
    }

    static int boxOf(int c, int r) { return kBoxOf[static_cast<size_t>(c + 9 * r)]; }
    static int placeOf(int c, int r) { return kPlaceOf[static_cast<size_t>(c + 9 * r)]; }

    void store(int c, int r, std::uint16_t m) {
        lines_[boxOf(c, r)][placeOf(c, r)] = lines_[9 + c][r] = lines_[18 + r][c] = m;
    }

    void reread(int c, int r) {
        const std::uint16_t now = read(c, r);
        if (now == lines_[18 + r][c]) return;
        store(c, r, now);
        peersValid_ = false;
    }

    // The lanes of a line merged, leaving out lane `skip`.
    static unsigned mergedWithout(const Line& line, int skip) {
        Word w[3];
        std::memcpy(w, line, sizeof w);
        const std::array<Word, 3>& keep = kKeepLanes[static_cast<size_t>(skip)];
        Word m = (w[0] & keep[0]) | (w[1] & keep[1]) | (w[2] & keep[2]);
        m |= m >> 32;
        m |= m >> 16;
        return static_cast<unsigned>(m) & 0xFFFFu;
    }

    // The masks of the other cells of the cell's box, column and row, merged unit by unit.
    const unsigned* peers() {
        if (!peersValid_) {
            peers_[kBox] = mergedWithout(lines_[boxOf(col_, row_)], placeOf(col_, row_));
            peers_[kCol] = mergedWithout(lines_[9 + col_], row_);
            peers_[kRow] = mergedWithout(lines_[18 + row_], col_);
            peersValid_ = true;
        }
        return peers_;
    }

    // The common case: every digit of the open cell is held by another open cell of each of its
    // units, so no test could find anything. A filled cell's own mask is empty: it is tested in
    // full.
    bool nothingHidden() {
        const unsigned own = lines_[18 + row_][col_];
        if (own == 0 || (own & kForeign)) return false;
        const unsigned* p = peers();
        return (own & ~(p[kCol] & p[kRow] & (s_.noBoxes ? ~0u : p[kBox]))) == 0;
    }

    bool test() {
        result_ = false;
        // Every unit in which d is hidden gives its own line and count; the tests go on after
        // a success, as the units that follow normally confirm it once the peers are struck.
        // A find rewrites the cell's text while its digits are still being tested.
        const std::string entry = s_.candText(col_, row_);
        const std::string code = regions_ ? s_.regionCode(col_, row_) : std::string();
        for (char d : entry) {
            if (regions_)
                for (char ch : code)
                    if (!regionBlocked(std::string(1, ch), d)) found(d, kRegionText);
            if (!s_.noBoxes && !otherHolds(kBox, d)) found(d, kBoxText);
            if (!otherHolds(kCol, d)) found(d, kColText);
            if (!otherHolds(kRow, d)) found(d, kRowText);
        }
        return result_;
    }

    // Some other open cell of the cell's box, column or row holds d.
    bool otherHolds(int kind, char d) {
        const unsigned bit = tech::digitBits(d);
        if (bit != 0) return (peers()[kind] & bit) != 0;
        if ((peers()[kind] & kForeign) == 0) return false;
        for (int k = 0; k < 9; ++k) {
            const int c = kind == kRow ? k : kind == kCol ? col_ : col_ / 3 * 3 + k % 3;
            const int r = kind == kRow ? row_ : kind == kCol ? k : row_ / 3 * 3 + k / 3;
            if ((c != col_ || r != row_) && s_.cellDigit(c, r).empty() && tech::holds(s_.candText(c, r), d))
                return true;
        }
        return false;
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

    bool inRegion() const { return regions_ && !s_.regionCode(col_, row_).empty(); }

    // The cell holds just d already and no other open cell of its box, column or row holds d:
    // striking d from the peers would change nothing.
    bool aloneInUnits(const std::string& cand, char d) {
        if (cand.size() != 1 || cand[0] != d || tech::digitBits(d) == 0 || inRegion()) return false;
        const unsigned* p = peers();
        return (((s_.noBoxes ? 0 : p[kBox]) | p[kCol] | p[kRow]) & tech::digitBits(d)) == 0;
    }

    void found(char d, std::string_view text) {
        if (s_.cellDigit(col_, row_).empty()) ++s_.placedCount;
        if (s_.explainMode != 0) {
            const char head[] = {'(', static_cast<char>('1' + col_), ',', static_cast<char>('1' + row_), ')', '-', d};
            s_.explainText.append(head, sizeof head).append(text) += tech::kLineEnd;
        }
        result_ = true;
        std::string& cand = s_.candText(col_, row_);
        if (aloneInUnits(cand, d)) return;  // the same find again from another unit
        // The units where the cut can reach a peer: one holding d, or a character no digit.
        const unsigned reached = tech::digitBits(d) | kForeign;
        const unsigned* p = peers();
        const bool box = (p[kBox] & reached) != 0, col = (p[kCol] & reached) != 0, row = (p[kRow] & reached) != 0;
        cand.assign(1, d);
        getnumb2(x_, col_, row_);
        s_.candHidden(col_, row_) = s_.candText(col_, row_);
        reread(col_, row_);
        if (inRegion()) {  // the cut went through the region too
            for (int r = 0; r < 9; ++r)
                for (int c = 0; c < 9; ++c) reread(c, r);
            return;
        }
        const int b = boxOf(col_, row_);
        for (int k = 0; k < 9; ++k) {
            if (row && (lines_[18 + row_][k] & reached)) reread(k, row_);
            if (col && (lines_[9 + col_][k] & reached)) reread(col_, k);
            if (box && (lines_[b][k] & reached)) reread(b % 3 * 3 + k % 3, b / 3 * 3 + k / 3);
        }
    }

    Ctx& x_;
    MainBoardState& s_;
    const bool regions_;
    bool open_[81];
    Line lines_[27] = {};
    int col_ = 0, row_ = 0;
    unsigned peers_[3] = {};
    bool peersValid_ = false;
    bool result_ = false;
};

}  // namespace

bool reloadsf01(Ctx& x, int col, int row) {
    if (col < 0 || col > 8 || row < 0 || row > 8) return false;
    return HiddenSingles(x).cell(col, row);
}

bool reloadsf003(Ctx& x) { return HiddenSingles(x).pass(); }

}  // namespace solver
