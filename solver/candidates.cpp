// The placement rules of the main board: candidates from scratch, narrowing by the rules, the
// hidden-single pass, naked-single propagation, the entry check, and the small helpers the
// drawing and the techniques share.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "solver/solver.h"
#include "solver/technique_util.h"

namespace solver {

namespace {

bool onBoard(int c, int r) { return c >= 0 && c <= 8 && r >= 0 && r <= 8; }

// A set of characters; candidate strings are short, so membership tests beat building texts.
struct CharSet {
    std::array<std::uint64_t, 4> bits{};
    void add(char ch) {
        auto u = static_cast<unsigned char>(ch);
        bits[u >> 6] |= std::uint64_t{1} << (u & 63);
    }
    void add(const std::string& s) {
        for (char ch : s) add(ch);
    }
    bool has(char ch) const {
        auto u = static_cast<unsigned char>(ch);
        return (bits[u >> 6] >> (u & 63)) & 1;
    }
    void add(const CharSet& o) {
        for (size_t i = 0; i < bits.size(); ++i) bits[i] |= o.bits[i];
    }
};

// What the placement rules forbid for one cell, and how full its three units are.
struct RuleScan {
    CharSet forbidden;
    int rowLen = 0, colLen = 0, boxLen = 0;  // filled cells of each unit, for the points
};

// Row, column, box (unless boxes are off), region, parity; the hand-struck digits only for the
// candidate computations, not for the entry check.
// The rest of the scan, which depends on the cell itself.
void scanCellRules(const MainBoardState& s, int col, int row, bool withExcluded, RuleScan& out);

RuleScan scanRules(const MainBoardState& s, int col, int row, bool withExcluded) {
    RuleScan out;
    const int bc = col / 3 * 3, br = row / 3 * 3;
    for (int k = 0; k <= 8; ++k) {
        const std::string& rd = s.cellDigit(k, row);
        const std::string& cd = s.cellDigit(col, k);
        out.forbidden.add(rd);
        out.forbidden.add(cd);
        out.rowLen += static_cast<int>(rd.size());
        out.colLen += static_cast<int>(cd.size());
        if (!s.noBoxes) {
            const std::string& bd = s.cellDigit(bc + k % 3, br + k / 3);
            out.forbidden.add(bd);
            out.boxLen += static_cast<int>(bd.size());
        }
    }
    scanCellRules(s, col, row, withExcluded, out);
    return out;
}

// The digits placed in each row, column and box, for a pass over many cells while the placed
// digits stay as they are.
struct PlacedUnits {
    struct Unit {
        CharSet digits;
        int len = 0;
    };
    std::array<Unit, 9> rows, cols, boxes;

    explicit PlacedUnits(const MainBoardState& s) {
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) {
                const std::string& d = s.cellDigit(c, r);
                if (d.empty()) continue;
                for (Unit* u : {&rows[static_cast<size_t>(r)], &cols[static_cast<size_t>(c)],
                                &boxes[static_cast<size_t>(3 * (r / 3) + c / 3)]}) {
                    u->digits.add(d);
                    u->len += static_cast<int>(d.size());
                }
            }
    }

    // The same as scanRules(s, col, row, withExcluded).
    RuleScan scan(const MainBoardState& s, int col, int row, bool withExcluded) const {
        RuleScan out;
        const Unit& ru = rows[static_cast<size_t>(row)];
        const Unit& cu = cols[static_cast<size_t>(col)];
        out.forbidden.add(ru.digits);
        out.forbidden.add(cu.digits);
        out.rowLen = ru.len;
        out.colLen = cu.len;
        if (!s.noBoxes) {
            const Unit& bu = boxes[static_cast<size_t>(3 * (row / 3) + col / 3)];
            out.forbidden.add(bu.digits);
            out.boxLen = bu.len;
        }
        scanCellRules(s, col, row, withExcluded, out);
        return out;
    }
};

void scanCellRules(const MainBoardState& s, int col, int row, bool withExcluded, RuleScan& out) {
    if (!s.oddEvenMode && s.regionUnits && !s.regionCode(col, row).empty()) {
        const std::string& code = s.regionCode(col, row);
        for (int i = 0; i <= 8; ++i)
            for (int j = 0; j <= 8; ++j)
                if (ScIsSame(s.regionCode(i, j), code)) out.forbidden.add(s.cellDigit(i, j));
    }
    if (withExcluded) out.forbidden.add(s.candExcluded(col, row));
    if (s.oddEvenMode) out.forbidden.add(s.regionCode(col, row).empty() ? "2468" : "13579");
}

// Points of a single found by the rules: the fullest unit decides.
inline int singlePoints(int rowLen, int colLen, int boxLen) {
    auto any = [&](int fill) { return rowLen == fill || colLen == fill || boxLen == fill; };
    return any(8) ? 0 : any(7) ? 1 : any(6) ? 2 : 7;
}
int singlePoints(const RuleScan& u) { return singlePoints(u.rowLen, u.colLen, u.boxLen); }

// Callers pass board cells only, so column and row are one digit each.
void appendHead(std::string& out, int col, int row) { tech::appendHead(out, col, row); }

// The digits '1' to '9' the rules leave open, as a 9-bit mask (bit 0 for '1').
unsigned openDigits(const CharSet& forbidden) { return ~static_cast<unsigned>(forbidden.bits[0] >> '1') & 0x1FFu; }

// The digits of a 9-bit mask in ascending order; the count is returned.
size_t digitsOf(unsigned mask, char* out) {
    size_t n = 0;
    for (; mask; mask &= mask - 1) out[n++] = static_cast<char>('1' + __builtin_ctz(mask));
    return n;
}

// The digits of every 9-bit mask spelled once: the check below runs for every open cell of
// every narrowing pass.
struct Spelling {
    char text[9];
    unsigned char size;
};
constexpr std::array<Spelling, 512> kSpellings = [] {
    std::array<Spelling, 512> t{};
    for (unsigned m = 0; m < 512; ++m)
        for (unsigned d = 0; d < 9; ++d)
            if ((m >> d) & 1u) t[m].text[t[m].size++] = static_cast<char>('1' + d);
    return t;
}();

// Whether the n characters (at most 9) at a and b agree: a first and a last load of the same width
// cover them, overlapping in the middle, instead of a loop over each character.
template <class Word>
bool sameEnds(const char* a, const char* b, size_t n) {
    Word wa, wb, ea, eb;
    std::memcpy(&wa, a, sizeof(Word));
    std::memcpy(&wb, b, sizeof(Word));
    std::memcpy(&ea, a + n - sizeof(Word), sizeof(Word));
    std::memcpy(&eb, b + n - sizeof(Word), sizeof(Word));
    return wa == wb && ea == eb;
}
[[gnu::always_inline]] inline bool sameChars(const char* a, const char* b, size_t n) {
    if (n >= 8) return sameEnds<std::uint64_t>(a, b, n);
    if (n >= 4) return sameEnds<std::uint32_t>(a, b, n);
    if (n >= 2) return sameEnds<std::uint16_t>(a, b, n);
    return n == 0 || *a == *b;
}

// The text is exactly the digits of the mask in ascending order, as digitsOf spells them.
[[gnu::always_inline]] inline bool spellsDigits(const std::string& text, unsigned mask) {
    if (mask < kSpellings.size()) {
        const Spelling& sp = kSpellings[mask];
        return text.size() == sp.size && sameChars(text.data(), sp.text, sp.size);
    }
    for (const char ch : text) {
        if (mask == 0 || ch != static_cast<char>('1' + __builtin_ctz(mask))) return false;
        mask &= mask - 1;
    }
    return mask == 0;
}

struct PropagationUnit {
    const char* text;
    const char* tail;
};
constexpr PropagationUnit kRegionUnit{" 隱性彩色格 刪除:", " 剩此數 /  15"};
constexpr PropagationUnit kBoxUnit{" 隱性九宮格 刪除:", "剩此數 /  15"};
constexpr PropagationUnit kColumnUnit{" 隱性直行 刪除:", "剩此數 /  15"};
constexpr PropagationUnit kRowUnit{" 隱性橫列 刪除:", " 剩此數 /  15"};

}  // namespace

namespace {

// Every character as a candidate bit: "1".."9" as bits 0 to 8, any other character as kOddChar.
constexpr unsigned kOddChar = 0x200u;
constexpr std::array<std::uint16_t, 256> kCharBits = [] {
    std::array<std::uint16_t, 256> t{};
    t.fill(static_cast<std::uint16_t>(kOddChar));
    for (unsigned d = 0; d < 9; ++d) t['1' + d] = static_cast<std::uint16_t>(1u << d);
    return t;
}();
unsigned charBit(char ch) { return kCharBits[static_cast<unsigned char>(ch)]; }

// A whole-board pass reaches every table at one index, without a bounds test per access.
constexpr int cellAt(int col, int row) { return board::StrTable::index(col, row); }

// The candidate bits of a text, kOddChar among them for any character but "1".."9". Unrolled:
// the passes take this for every open cell, and candidate texts are a few characters long.
[[gnu::always_inline]] inline unsigned bitsOf(const std::string& text) {
    const char* p = text.data();
    unsigned m = 0;
    switch (text.size()) {
        case 9: m |= charBit(p[8]); [[fallthrough]];
        case 8: m |= charBit(p[7]); [[fallthrough]];
        case 7: m |= charBit(p[6]); [[fallthrough]];
        case 6: m |= charBit(p[5]); [[fallthrough]];
        case 5: m |= charBit(p[4]); [[fallthrough]];
        case 4: m |= charBit(p[3]); [[fallthrough]];
        case 3: m |= charBit(p[2]); [[fallthrough]];
        case 2: m |= charBit(p[1]); [[fallthrough]];
        case 1: m |= charBit(p[0]); [[fallthrough]];
        case 0: return m;
        default:
            for (char ch : text) m |= charBit(ch);
            return m;
    }
}

// The usual board (no regions, no parity, every placed digit one of "1".."9"): the placed digits
// of each unit as 9-bit masks, and the open cells.
struct UsualBoard {
    unsigned rows[9] = {}, cols[9] = {}, boxes[9] = {};
    unsigned openRows[9] = {};  // per column, the rows of its open cells
    unsigned openCols[9] = {};  // per row, the columns of its open cells
    bool noBoxes = false;

    static int boxOf(int col, int row) { return row / 3 * 3 + col / 3; }

    // False, with the masks unusable, for any other board. A column at a time, unrolled, as the
    // passes take the cells: this runs for every narrowing pass.
    bool read(MainBoardState& s) {
        if (s.oddEvenMode || s.regionUnits) return false;
        noBoxes = s.noBoxes;
        const std::string* digits = s.cellDigit.data();
        size_t sizes = 0;  // 1 exactly when every placed digit is one character
        unsigned all = 0;
        for (int c = 0; c <= 8; ++c) {
            unsigned* box = boxes + c / 3;
            unsigned col = 0, open = 0;
#pragma GCC unroll 9
            for (int r = 0; r <= 8; ++r) {
                const std::string& d = digits[cellAt(c, r)];
                if (d.empty()) {
                    open |= 1u << r;
                    openCols[r] |= 1u << c;
                    continue;
                }
                sizes |= d.size();
                const unsigned bit = charBit(d[0]);
                col |= bit;
                rows[r] |= bit;
                box[r / 3 * 3] |= bit;
            }
            cols[c] = col;
            all |= col;
            openRows[c] = open;
        }
        if (noBoxes)
            for (unsigned& b : boxes) b = 0;
        return sizes <= 1 && (all & kOddChar) == 0;
    }

    unsigned forbidden(int col, int row, int box) const { return rows[row] | cols[col] | boxes[box]; }

    // Points of a single found by the rules at (col, row): the filled cells of its units, each
    // holding one character, counted from the open ones.
    int points(int col, int row, int box) const {
        const unsigned boxCols = 7u << (box % 3 * 3);
        const int boxRow = box / 3 * 3;
        const int boxOpen = tech::bits9(openCols[boxRow] & boxCols) + tech::bits9(openCols[boxRow + 1] & boxCols) +
                            tech::bits9(openCols[boxRow + 2] & boxCols);
        return singlePoints(9 - tech::bits9(openCols[row]), 9 - tech::bits9(openRows[col]), noBoxes ? 0 : 9 - boxOpen);
    }
};

// The candidates of one cell from the digits the rules leave open there (bit 0 for "1").
template <class Points>
bool candidatesFrom(Ctx& x, int col, int row, unsigned open, Points points) {
    MainBoardState& s = x.s;
    const Spelling& cand = kSpellings[open & 0x1FFu];
    s.candText(col, row).assign(cand.text, cand.size);
    s.candRules(col, row) = s.candText(col, row);
    const bool single = cand.size == 1;
    if (single && s.explainMode != 0) {
        appendHead(s.explainText, col, row);
        s.explainText += '-';
        s.explainText += cand.text[0];
        s.explainText += " 橫直九宮格 只剩此數字 /    ";
        s.explainText += static_cast<char>('0' + points());
        s.explainText += '\r';
    }
    if (single && s.cellDigit(col, row).empty()) {
        ++s.placedCount;
        return true;
    }
    return false;
}

bool candidatesFrom(Ctx& x, int col, int row, const RuleScan& u) {
    return candidatesFrom(x, col, row, openDigits(u.forbidden), [&u] { return singlePoints(u); });
}

// reloadsf004 on the usual board: the rules as masks, the tables by index.
void candidatesByMasks(Ctx& x, const UsualBoard& b, bool& any) {
    MainBoardState& s = x.s;
    const std::string* digits = s.cellDigit.data();
    const std::string* excluded = s.candExcluded.data();
    std::string* tables[] = {s.candText.data(), s.candRules.data(), s.candHidden.data(),
                             s.candBoxLine.data(), s.candSingles.data(), s.candPairs.data()};
    for (int col = 0; col <= 8; ++col)
        for (int row = 0; row <= 8; ++row) {
            const int at = cellAt(col, row);
            if (!digits[at].empty()) {
                for (std::string* t : tables) t[at].clear();
                continue;
            }
            const int box = UsualBoard::boxOf(col, row);
            const unsigned forbid = b.forbidden(col, row, box) | bitsOf(excluded[at]);
            if (candidatesFrom(x, col, row, ~forbid, [&] { return b.points(col, row, box); })) any = true;
            const std::string& t = tables[0][at];
            for (int i = 2; i < 6; ++i) tables[i][at] = t;
        }
}

}  // namespace

bool getnumb(Ctx& x, int col, int row) {
    if (!onBoard(col, row)) return false;
    return candidatesFrom(x, col, row, scanRules(x.s, col, row, true));
}

bool reloadsf004(Ctx& x) {
    MainBoardState& s = x.s;
    bool any = false;
    if (UsualBoard b; b.read(s)) {
        candidatesByMasks(x, b, any);
        return any;
    }
    // Only candidates change on the way, so the placed digits of every unit are read once.
    const PlacedUnits units(s);
    for (int col = 0; col <= 8; ++col)
        for (int row = 0; row <= 8; ++row) {
            if (s.cellDigit(col, row).empty()) {
                if (candidatesFrom(x, col, row, units.scan(s, col, row, true))) any = true;
                const std::string& t = s.candText(col, row);
                s.candHidden(col, row) = t;
                s.candBoxLine(col, row) = t;
                s.candSingles(col, row) = t;
                s.candPairs(col, row) = t;
            } else {
                s.candText(col, row).clear();
                s.candRules(col, row).clear();
                s.candHidden(col, row).clear();
                s.candBoxLine(col, row).clear();
                s.candSingles(col, row).clear();
                s.candPairs(col, row).clear();
            }
        }
    return any;
}

namespace {

bool narrowCell(Ctx& x, int col, int row, const RuleScan& u);

}  // namespace

bool reloadsf001(Ctx& x, int col, int row) {
    if (!onBoard(col, row)) return false;
    return narrowCell(x, col, row, scanRules(x.s, col, row, true));
}

namespace {

// The words of a single left by the rules, between the candidates and the points.
constexpr std::string_view kWords = "   橫,直,九宮格 只剩此數字 /    ";

// The line of a cell that was single before the rules and still is: fixed in length, so it is
// put together in a buffer and appended in one go.
void appendStillSingle(std::string& out, int col, int row, char digit, int points) {
    char line[7 + kWords.size() + 2] = {'(', static_cast<char>('1' + col), ',', static_cast<char>('1' + row), ')', '-', digit};
    kWords.copy(line + 7, kWords.size());
    line[sizeof line - 2] = static_cast<char>('0' + points);
    line[sizeof line - 1] = '\r';
    out.append(line, sizeof line);
}

// Narrows one cell: `forbidden(ch)` tells a character the rules rule out, `open` holds the digits
// they leave (bit 0 for "1"), `points()` the points of a single.
template <class Forbidden, class Points>
bool narrowCellWith(Ctx& x, int col, int row, Forbidden forbidden, unsigned open, Points points) {
    MainBoardState& s = x.s;
    std::string& cand = s.candText(col, row);
    const size_t oldLen = cand.size();
    const bool wasSingle = oldLen == 1;
    // Narrow in place: the common case removes nothing, and the old text is only needed for a
    // line that shows it. A sound cell's text fits the string's own buffer: no allocation.
    size_t keptLen = 0;
    for (char ch : cand)
        if (!forbidden(ch)) ++keptLen;
    const bool changed = keptLen != oldLen;
    std::string kept;
    if (changed) {
        kept.reserve(keptLen);
        for (char ch : cand)
            if (!forbidden(ch)) kept += ch;
    }
    const std::string& now = changed ? kept : cand;
    const bool empty = s.cellDigit(col, row).empty();
    // The rule candidates shown at the basic hint level follow the board too, not only the
    // working ones: after an entry the peers must stop offering the digit just placed.
    if (empty) {
        std::string& shown = s.candRules(col, row);
        if (!spellsDigits(shown, open)) {
            char rulesBuf[9];
            shown.assign(rulesBuf, digitsOf(open, rulesBuf));
        }
    }
    bool result = false;
    if (empty && keptLen == 1) {
        // Only a cell that was single already is counted; one narrowed to one here is not.
        if (wasSingle) ++s.placedCount;
        if (s.explainMode != 0) {
            // Written in place in one go: the text grows once per line, not once per piece.
            std::string& out = s.explainText;
            const size_t at = out.size();
            out.resize(at + 6 + now.size() + (oldLen > 1 ? 1 + cand.size() : 0) + kWords.size() + 2);
            char* p = out.data() + at;
            auto put = [&p](std::string_view t) { p += t.copy(p, t.size()); };
            const char head[] = {'(', static_cast<char>('1' + col), ',', static_cast<char>('1' + row), ')', '-'};
            put(std::string_view(head, sizeof head));
            put(now);
            if (oldLen > 1) {
                *p++ = '>';
                put(cand);
            }
            put(kWords);
            *p++ = static_cast<char>('0' + points());
            *p++ = '\r';
        }
        result = true;
    }
    if (changed) cand = std::move(kept);
    return result;
}

bool narrowCell(Ctx& x, int col, int row, const RuleScan& u) {
    return narrowCellWith(
        x, col, row, [&u](char ch) { return u.forbidden.has(ch); }, openDigits(u.forbidden),
        [&u] { return singlePoints(u); });
}

// The digit of a one-character text "1".."9" as a bit (bit 0 for "1"), 0 for anything else.
unsigned digitBit(char ch) { return tech::digitBits(ch) >> 1; }

// A cell of narrowByMasks the rules may narrow: kept out of the pass so that the pass itself stays
// small.
[[gnu::noinline]] bool narrowUsualCell(Ctx& x, const UsualBoard& b, int col, int row, int box, unsigned forbid,
                                       unsigned held) {
    MainBoardState& s = x.s;
    const unsigned open = ~forbid & 0x1FFu;
    auto points = [&b, col, row, box] { return b.points(col, row, box); };
    std::string& cand = s.candText(col, row);
    const Spelling& was = kSpellings[held & 0x1FFu];
    if (((held | forbid) & kOddChar) == 0 && cand.size() == was.size && sameChars(cand.data(), was.text, was.size)) {
        // Digits in ascending order, as the rules write them: what is kept is a spelling too.
        const Spelling& now = kSpellings[held & open];
        std::string& shown = s.candRules(col, row);
        if (!spellsDigits(shown, open)) shown.assign(kSpellings[open].text, kSpellings[open].size);
        const bool single = now.size == 1;
        if (single && s.explainMode != 0) {
            // The text narrowed to one, shown after the digit: "(c,r)-d>old".
            char line[7 + 1 + 9 + kWords.size() + 2] = {'(', static_cast<char>('1' + col), ',',
                                                          static_cast<char>('1' + row), ')', '-', now.text[0], '>'};
            char* p = line + 8;
            p += cand.copy(p, cand.size());
            p += kWords.copy(p, kWords.size());
            *p++ = static_cast<char>('0' + points());
            *p++ = '\r';
            s.explainText.append(line, static_cast<size_t>(p - line));
        }
        cand.assign(now.text, now.size);
        return single;
    }
    if ((forbid & kOddChar) == 0)
        return narrowCellWith(x, col, row, [forbid](char ch) { return (forbid & charBit(ch)) != 0; }, open, points);
    RuleScan u;  // as on any board
    u.forbidden.bits[0] = static_cast<std::uint64_t>(forbid & 0x1FFu) << '1';
    u.forbidden.add(x.s.candExcluded(col, row));
    return narrowCellWith(x, col, row, [&u](char ch) { return u.forbidden.has(ch); }, open, points);
}

// reloadsf002 on the usual board: false, with nothing done, for any other board. The usual cell
// (the rules take nothing, not a single, its rule candidates already right) costs two short
// reads and no write.
bool narrowByMasks(Ctx& x, bool& any) {
    static constexpr std::uint8_t kBand[9] = {0, 0, 0, 3, 3, 3, 6, 6, 6};
    MainBoardState& s = x.s;
    UsualBoard b;
    if (!b.read(s)) return false;
    for (int col = 0; col <= 8; ++col) {
        const unsigned colForbids = b.cols[col];
        for (unsigned m = b.openRows[col]; m != 0; m &= m - 1) {
            const int row = __builtin_ctz(m), box = kBand[row] + col / 3;
            // The tables are reached from the state itself, one register for all of them.
            const size_t at = static_cast<size_t>(cellAt(col, row));
            const std::string& ex = s.candExcluded.data()[at];
            const unsigned forbid = b.rows[row] | colForbids | b.boxes[box] | (ex.empty() ? 0 : bitsOf(ex));
            const std::string& cand = s.candText.data()[at];
            const unsigned open = ~forbid & 0x1FFu;
            const Spelling& rules = kSpellings[open];
            // A cell the techniques have not narrowed holds just what the rules allow: then the
            // rules take nothing from it, and its text need not be read digit by digit.
            if (cand.size() != rules.size || !sameChars(cand.data(), rules.text, rules.size)) {
                const unsigned held = bitsOf(cand);
                // Odd characters on both sides meet at kOddChar: such a cell goes the careful way.
                if ((held & forbid) != 0) {
                    if (narrowUsualCell(x, b, col, row, box, forbid, held)) any = true;
                    continue;
                }
            }
            // The rules take nothing: only the rule candidates may be behind, and a single has its line.
            std::string& shown = s.candRules.data()[at];
            if (!spellsDigits(shown, open)) shown.assign(rules.text, rules.size);
            if (cand.size() == 1) {
                ++s.placedCount;
                if (s.explainMode != 0) appendStillSingle(s.explainText, col, row, cand[0], b.points(col, row, box));
                any = true;
            }
        }
    }
    return true;
}

}  // namespace

bool reloadsf002(Ctx& x) {
    bool any = false;
    if (narrowByMasks(x, any)) return any;
    // Narrowing changes candidates only, so the placed digits of every unit are read once.
    const PlacedUnits units(x.s);
    for (int col = 0; col <= 8; ++col)
        for (int row = 0; row <= 8; ++row)
            if (x.s.cellDigit(col, row).empty() && narrowCell(x, col, row, units.scan(x.s, col, row, true))) any = true;
    return any;
}

void narrowHintTables(MainBoardState& s) {
    // Only display reads these tables, so cutting them changes no deduction; the working
    // candidates are narrowed by the singles phase itself.
    board::StrTable* const tables[] = {&s.candHidden, &s.candBoxLine, &s.candSingles, &s.candPairs};
    auto narrow = [&](int col, int row, auto forbidden) {
        for (board::StrTable* t : tables) {
            std::string& text = (*t)(col, row);
            if (s.cellDigit(col, row).empty()) std::erase_if(text, forbidden);
            else text.clear();
        }
    };
    if (UsualBoard b; b.read(s)) {
        for (int col = 0; col <= 8; ++col)
            for (int row = 0; row <= 8; ++row) {
                const unsigned forbid = b.forbidden(col, row, UsualBoard::boxOf(col, row));
                narrow(col, row, [forbid](char ch) { return (forbid & charBit(ch)) != 0; });
            }
        return;
    }
    const PlacedUnits units(s);
    for (int col = 0; col <= 8; ++col)
        for (int row = 0; row <= 8; ++row) {
            const RuleScan u = units.scan(s, col, row, false);
            narrow(col, row, [&u](char ch) { return u.forbidden.has(ch); });
        }
}

namespace {

// A peer of getnumb2 that still holds the digit loses it, with its line: out of line, as most
// peers hold nothing to cut.
[[gnu::noinline]] bool cutPeer(Ctx& x, int i, int j, char digit, const PropagationUnit& unit) {
    MainBoardState& s = x.s;
    std::string& cand = s.candText(i, j);
    tech::cutDigit(cand, digit);
    const bool single = cand.size() == 1;
    if (s.explainMode != 0) {
        // Written in place in one go, as the lines of the rule narrowing.
        const std::string_view text = unit.text, tail = single ? unit.tail : "";
        std::string& out = s.explainText;
        const size_t at = out.size();
        out.resize(at + 6 + cand.size() + text.size() + 3 + tail.size() + 1);
        char* p = out.data() + at;
        const char head[] = {'(', static_cast<char>('1' + i), ',', static_cast<char>('1' + j), ')', single ? '-' : ' '};
        p += std::string_view(head, sizeof head).copy(p, sizeof head);
        p += std::string_view(cand).copy(p, cand.size());
        p += text.copy(p, text.size());
        *p++ = digit;
        *p++ = ' ';
        *p++ = ' ';
        p += tail.copy(p, tail.size());
        *p = '\r';
    }
    if (!single) return false;
    ++s.placedCount;
    return true;
}

}  // namespace

bool getnumb2(Ctx& x, int col, int row) {
    MainBoardState& s = x.s;
    if (!onBoard(col, row)) return false;
    if (!s.cellDigit(col, row).empty() || s.candText(col, row).size() != 1) return false;
    const char digit = s.candText(col, row)[0];
    bool result = false;

    const std::string* digits = s.cellDigit.data();
    const std::string* texts = s.candText.data();
    // Every place `at` is a board cell's; its column and row are worked out only for a cut.
    auto visit = [&](int at, const PropagationUnit& unit) {
        const std::string& cand = texts[at];
        // A filled cell may still carry the candidates it had before it was filled.
        if (cand.size() >= 2 && tech::holds(cand, digit) && digits[at].empty() &&
            cutPeer(x, at % 11, at / 11, digit, unit))
            result = true;
    };

    if (s.regionUnits && !s.oddEvenMode && !s.regionCode(col, row).empty()) {
        const std::string code = s.regionCode(col, row);
        for (int i = 0; i <= 8; ++i)
            for (int j = 0; j <= 8; ++j)
                if ((i != col || j != row) && s.cellDigit(i, j).empty() && ScIsSame(s.regionCode(i, j), code))
                    visit(cellAt(i, j), kRegionUnit);
    }
    // The k-th cell of the box, counted from its corner.
    static constexpr int kInBox[9] = {cellAt(0, 0), cellAt(1, 0), cellAt(2, 0), cellAt(0, 1), cellAt(1, 1),
                                      cellAt(2, 1), cellAt(0, 2), cellAt(1, 2), cellAt(2, 2)};
    const int corner = cellAt(col / 3 * 3, row / 3 * 3);
    for (int k = 0; k <= 8; ++k) {
        if (!s.noBoxes) visit(corner + kInBox[k], kBoxUnit);
        visit(cellAt(col, k), kColumnUnit);
        visit(cellAt(k, row), kRowUnit);
    }
    return result;
}

bool Errnumb(const MainBoardState& s, int col, int row, const std::string& digit) {
    if (!onBoard(col, row)) return true;
    if (digit.size() == 1 && !s.oddEvenMode && !(s.regionUnits && !s.regionCode(col, row).empty())) {
        // One character cannot straddle two of the joined texts: look in each unit cell directly.
        // Placed digits are one character: that case is a single compare.
        const char d = digit[0];
        auto has = [d](const std::string& t) { return t.size() == 1 ? t[0] == d : tech::holds(t, d); };
        const std::string* rowCells = s.cellDigit.row(row);
        for (int k = 0; k <= 8; ++k)
            if (has(rowCells[k]) || has(s.cellDigit(col, k))) return true;
        if (!s.noBoxes) {
            const int bc = col / 3 * 3, br = row / 3 * 3;
            for (int r = br; r < br + 3; ++r) {
                const std::string* cells = s.cellDigit.row(r);
                if (has(cells[bc]) || has(cells[bc + 1]) || has(cells[bc + 2])) return true;
            }
        }
        return false;
    }
    std::string seen;
    for (int k = 0; k <= 8; ++k) {
        seen += s.cellDigit(k, row);
        seen += s.cellDigit(col, k);
        if (!s.noBoxes) seen += nb2pz(s, col, row, k);
    }
    seen += ScYs2Get(s, col, row);
    if (s.oddEvenMode) seen += s.regionCode(col, row).empty() ? "2468" : "13579";
    return seen.find(digit) != std::string::npos;
}

std::string ScYs2Get(const MainBoardState& s, int col, int row) {
    if (s.oddEvenMode || !s.regionUnits || !onBoard(col, row) || s.regionCode(col, row).empty()) return {};
    const std::string& code = s.regionCode(col, row);
    std::string out;
    for (int i = 0; i <= 8; ++i)
        for (int j = 0; j <= 8; ++j)
            if (ScIsSame(s.regionCode(i, j), code)) out += s.cellDigit(i, j);
    return out;
}

std::string nb2pz(const MainBoardState& s, int bx, int by, int k) {
    auto floorDiv = [](int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); };
    const int c = floorDiv(bx, 3) * 3 + k % 3;
    const int r = floorDiv(by, 3) * 3 + floorDiv(k, 3);
    if (!onBoard(c, r)) return {};
    return s.cellDigit(c, r);
}

bool Chksf1(const MainBoardState& s) {
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c) {
            if (!s.cellDigit(c, r).empty()) continue;
            const size_t n = s.candText(c, r).size();
            if (n == 0) return false;
            if (n == 1) return true;
        }
    return false;
}

std::string get3same(const std::string& a, const std::string& b, const std::string& c) {
    if (a.empty() && b.empty() && c.empty()) return {};
    // The digits "1" to "9" each text holds, as bits; an empty text holds back none.
    auto digits = [](const std::string& t) {
        if (t.empty()) return 0x1FFu;
        unsigned m = 0;
        for (char ch : t) m |= digitBit(ch);
        return m;
    };
    char buf[9];
    return std::string(buf, digitsOf(digits(a) & digits(b) & digits(c), buf));
}

std::string sort2str(const std::string& s) {
    std::vector<std::string> items;
    items.reserve(s.size() / 2 + 1);
    for (size_t i = 0; i < s.size(); i += 2) {
        std::string item = s.substr(i, 2);
        auto pos = items.begin();
        while (pos != items.end() && !(*pos > item)) ++pos;
        items.insert(pos, std::move(item));
    }
    std::string out;
    out.reserve(s.size());
    for (const auto& it : items) out += it;
    return out;
}

bool ScIsSame(const std::string& s, const std::string& t) {
    if (s.empty() || t.empty()) return false;
    if (s == t) return true;
    return s.find(t) != std::string::npos || t.find(s) != std::string::npos;
}

bool instr3(const std::string& s, const std::string& t) {
    for (size_t i = 0; i < s.size(); i += 3)
        if (s.compare(i, 3, t) == 0) return true;
    return false;
}

}  // namespace solver
