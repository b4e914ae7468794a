// The placement rules of the main board: candidates from scratch, narrowing by the rules, the
// hidden-single pass, naked-single propagation, the entry check, and the small helpers the
// drawing and the techniques share.
#include <array>
#include <cstdint>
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
int singlePoints(int rowLen, int colLen, int boxLen) {
    int pts = 7;
    static constexpr std::array<std::array<int, 2>, 3> kByFill{{{6, 2}, {7, 1}, {8, 0}}};
    for (const auto& [fill, p] : kByFill)
        if (rowLen == fill || colLen == fill || boxLen == fill) pts = p;
    return pts;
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

// The text is exactly the digits of the mask in ascending order, as digitsOf spells them.
bool spellsDigits(const std::string& text, unsigned mask) {
    if (mask < kSpellings.size()) {
        const Spelling& sp = kSpellings[mask];
        if (text.size() != sp.size) return false;
        for (size_t i = 0; i < sp.size; ++i)
            if (text[i] != sp.text[i]) return false;
        return true;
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

// The candidates of one cell from what the rules forbid there.
bool candidatesFrom(Ctx& x, int col, int row, const RuleScan& u) {
    MainBoardState& s = x.s;
    char buf[9];
    const std::string cand(buf, digitsOf(openDigits(u.forbidden), buf));
    s.candRules(col, row) = cand;
    s.candText(col, row) = cand;
    const bool single = cand.size() == 1;
    if (single && s.explainMode != 0) {
        appendHead(s.explainText, col, row);
        s.explainText += '-';
        s.explainText += cand;
        s.explainText += " 橫直九宮格 只剩此數字 /    ";
        s.explainText += static_cast<char>('0' + singlePoints(u));
        s.explainText += '\r';
    }
    if (single && s.cellDigit(col, row).empty()) {
        ++s.placedCount;
        return true;
    }
    return false;
}

}  // namespace

bool getnumb(Ctx& x, int col, int row) {
    if (!onBoard(col, row)) return false;
    return candidatesFrom(x, col, row, scanRules(x.s, col, row, true));
}

bool reloadsf004(Ctx& x) {
    MainBoardState& s = x.s;
    bool any = false;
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
            static constexpr std::string_view kWords = "   橫,直,九宮格 只剩此數字 /    ";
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

// The usual board (no regions, no parity, every placed digit one of "1".."9"): the rules are
// 9-bit masks per unit. False, with nothing done, for any other board.
bool narrowByMasks(Ctx& x, bool& any) {
    MainBoardState& s = x.s;
    if (s.oddEvenMode || s.regionUnits) return false;
    unsigned rows[9] = {}, cols[9] = {}, boxes[9] = {};
    int rowLen[9] = {}, colLen[9] = {}, boxLen[9] = {};
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r) {
            const std::string& d = s.cellDigit(c, r);
            if (d.empty()) continue;
            const unsigned bit = d.size() == 1 ? digitBit(d[0]) : 0u;
            if (bit == 0) return false;
            const int b = 3 * (r / 3) + c / 3;
            rows[r] |= bit;
            cols[c] |= bit;
            boxes[b] |= bit;
            ++rowLen[r];
            ++colLen[c];
            ++boxLen[b];
        }
    for (int col = 0; col <= 8; ++col)
        for (int row = 0; row <= 8; ++row) {
            if (!s.cellDigit(col, row).empty()) continue;
            const int b = 3 * (row / 3) + col / 3;
            unsigned forbid = rows[row] | cols[col];
            int unitBoxLen = 0;
            if (!s.noBoxes) {
                forbid |= boxes[b];
                unitBoxLen = boxLen[b];
            }
            bool plain = true;
            for (char ch : s.candExcluded(col, row)) {
                const unsigned bit = digitBit(ch);
                forbid |= bit;
                plain = plain && bit != 0;
            }
            unsigned held = 0;
            for (char ch : s.candText(col, row)) {
                const unsigned bit = digitBit(ch);
                held |= bit;
                plain = plain && bit != 0;
            }
            bool single;
            auto points = [&] { return singlePoints(rowLen[row], colLen[col], unitBoxLen); };
            if (plain && (held & forbid) == 0) {  // the usual cell: the rules take nothing away
                single = narrowCellWith(x, col, row, [](char) { return false; }, ~forbid & 0x1FFu, points);
            } else if (plain) {
                single = narrowCellWith(
                    x, col, row, [forbid](char ch) { return (forbid & digitBit(ch)) != 0; }, ~forbid & 0x1FFu, points);
            } else {
                RuleScan u;
                u.rowLen = rowLen[row];
                u.colLen = colLen[col];
                u.boxLen = unitBoxLen;
                u.forbidden.bits[0] = static_cast<std::uint64_t>(forbid) << '1';
                u.forbidden.add(s.candExcluded(col, row));
                single = narrowCell(x, col, row, u);
            }
            if (single) any = true;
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

bool getnumb2(Ctx& x, int col, int row) {
    MainBoardState& s = x.s;
    if (!onBoard(col, row)) return false;
    if (!s.cellDigit(col, row).empty() || s.candText(col, row).size() != 1) return false;
    const char digit = s.candText(col, row)[0];
    bool result = false;

    auto visit = [&](int i, int j, const PropagationUnit& unit) {
        std::string& cand = s.candText(i, j);
        // A filled cell may still carry the candidates it had before it was filled.
        if (!s.cellDigit(i, j).empty() || cand.size() < 2 || !tech::cutDigit(cand, digit)) return;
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
        if (single && s.cellDigit(i, j).empty()) {
            ++s.placedCount;
            result = true;
        }
    };

    if (s.regionUnits && !s.oddEvenMode && !s.regionCode(col, row).empty()) {
        const std::string code = s.regionCode(col, row);
        for (int i = 0; i <= 8; ++i)
            for (int j = 0; j <= 8; ++j)
                if ((i != col || j != row) && s.cellDigit(i, j).empty() && ScIsSame(s.regionCode(i, j), code))
                    visit(i, j, kRegionUnit);
    }
    const int bc = col / 3 * 3, br = row / 3 * 3;
    for (int k = 0; k <= 8; ++k) {
        if (!s.noBoxes) visit(bc + k % 3, br + k / 3, kBoxUnit);
        visit(col, k, kColumnUnit);
        visit(k, row, kRowUnit);
    }
    return result;
}

bool Errnumb(const MainBoardState& s, int col, int row, const std::string& digit) {
    if (!onBoard(col, row)) return true;
    if (digit.size() == 1 && !s.oddEvenMode && !(s.regionUnits && !s.regionCode(col, row).empty())) {
        // One character cannot straddle two of the joined texts: look in each unit cell directly.
        const char d = digit[0];
        const int bc = col / 3 * 3, br = row / 3 * 3;
        for (int k = 0; k <= 8; ++k) {
            if (tech::holds(s.cellDigit(k, row), d) || tech::holds(s.cellDigit(col, k), d)) return true;
            if (!s.noBoxes && tech::holds(s.cellDigit(bc + k % 3, br + k / 3), d)) return true;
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
