// Box tests, assumption propagation and contradiction tests on one digit's map, and the text map
// printed for the digit label.
#include "solver/digit_map_ops.h"

#include <bit>
#include <cstring>
#include <vector>

#include "board/formpz.h"

namespace solver {

namespace mapmask {

namespace {

constexpr unsigned kAll = 0x1FF;

// Top-left cell of the box holding (c, r); callers pass board cells only.
int boxCol(int c) { return c / 3 * 3; }
int boxRow(int r) { return r / 3 * 3; }

std::uint16_t& row(Mask& m, int r) { return m.rows[static_cast<size_t>(r)]; }
unsigned row(const Mask& m, int r) { return m.rows[static_cast<size_t>(r)]; }

// The box's places as three 3-bit parts, one a row.
struct BoxParts {
    unsigned part[3];
    unsigned all() const { return part[0] | part[1] << 3 | part[2] << 6; }  // bit j: place j of the box
};

bool oneBit(unsigned v) { return v != 0 && (v & (v - 1)) == 0; }
bool twoOfThree(unsigned v) { return v == 3 || v == 5 || v == 6; }

BoxParts parts(const Mask& m, int bc, int br) {
    return {{(row(m, br) >> bc) & 7u, (row(m, br + 1) >> bc) & 7u, (row(m, br + 2) >> bc) & 7u}};
}

bool single(const Mask& m, int c, int r) { return oneBit(parts(m, boxCol(c), boxRow(r)).all()); }

// The row and column tests: 1 + the row (byRow) or column all the box's places share, or 0;
// mode 1 asks for two places or more, mode 0 for one or more.
// lineOf reads them from the parts of the box at (bc, br).
int lineOf(const BoxParts& bp, int bc, int br, int mode, bool byRow) {
    if (mode != 0 && mode != 1) return 0;
    const unsigned all = bp.all();
    if (all == 0) return 0;
    if (mode == 1 && oneBit(all)) return 0;
    if (byRow) {
        int at = -1;
        for (int k = 0; k < 3; ++k) {
            if (bp.part[k] == 0) continue;
            if (at >= 0) return 0;
            at = k;
        }
        return br + at + 1;
    }
    const unsigned columns = bp.part[0] | bp.part[1] | bp.part[2];
    if (!oneBit(columns)) return 0;
    return bc + std::countr_zero(columns) + 1;
}

int line(const Mask& m, int c, int r, int mode, bool byRow) {
    const int bc = boxCol(c), br = boxRow(r);
    return lineOf(parts(m, bc, br), bc, br, mode, byRow);
}

// Two lines over one stack (rows) or band (columns): the positions where line C has places when
// both lines have places at the same positions, and at least one.
std::string twoLines(const Mask& m, int b, int cLine, int across, bool rows) {
    if (b < 0 || b > 8 || cLine < 0 || cLine > 8 || across < 0 || across > 8) return {};
    const int start = across / 3 * 3;
    unsigned patB = 0, patC = 0;
    for (int k = 0; k < 3; ++k) {
        const int pos = start + k;
        if (rows ? m.at(pos, b) : m.at(b, pos)) patB |= 1u << k;
        if (rows ? m.at(pos, cLine) : m.at(cLine, pos)) patC |= 1u << k;
    }
    std::string digits;
    if (patB != patC || patB == 0) return digits;
    for (int k = 0; k < 3; ++k)
        if (patC & (1u << k)) digits += static_cast<char>('0' + start + k);
    return digits;
}

void clearRowAndColumnBut(Mask& m, int c, int r) {
    const auto bit = static_cast<std::uint16_t>(1u << c);
    const bool kept = (row(m, r) & bit) != 0;
    for (auto& rw : m.rows) rw &= static_cast<std::uint16_t>(~bit);
    row(m, r) = kept ? bit : 0;
}

// Places confined to one column (row) of the box leave that column (row) outside the box. The
// cuts lie outside the box, so its parts `bp` hold throughout.
void lineRules(Mask& m, int bc, int br, const BoxParts& bp) {
    const int c = lineOf(bp, bc, br, 0, false);
    if (c > 0)
        for (int y = 0; y <= 8; ++y)
            if (y / 3 != br / 3) m.clear(c - 1, y);
    const int r = lineOf(bp, bc, br, 0, true);
    if (r > 0) row(m, r - 1) &= static_cast<std::uint16_t>(7u << bc);
}

// Two boxes of a band whose places sit in one column each, over the same two rows: those rows
// hold the digit in those columns only.
void twoBoxColumns(Mask& m, int br, int c1, int otherBc) {
    const int c2 = line(m, otherBc, br, 1, false);
    if (c2 <= 0) return;
    unsigned patB = 0, patC = 0;
    for (int k = 0; k < 3; ++k) {
        if (m.at(c1 - 1, br + k)) patB |= 1u << k;
        if (m.at(c2 - 1, br + k)) patC |= 1u << k;
    }
    if (patB != patC || !twoOfThree(patC)) return;
    const auto keep = static_cast<std::uint16_t>((1u << (c1 - 1)) | (1u << (c2 - 1)));
    for (int k = 0; k < 3; ++k)
        if (patC & (1u << k)) row(m, br + k) &= keep;
}

void twoBoxRows(Mask& m, int bc, int r1, int otherBr) {
    const int r2 = line(m, bc, otherBr, 1, true);
    if (r2 <= 0) return;
    const unsigned patB = (row(m, r1 - 1) >> bc) & 7u, patC = (row(m, r2 - 1) >> bc) & 7u;
    if (patB != patC || !twoOfThree(patC)) return;
    for (int k = 0; k < 3; ++k) {
        if (!(patC & (1u << k))) continue;
        const auto keep = static_cast<std::uint16_t>(~(1u << (bc + k)));
        for (int y = 0; y <= 8; ++y)
            if (y != r1 - 1 && y != r2 - 1) row(m, y) &= keep;
    }
}

// One visit of box b: a single place takes its row and column, otherwise the line rules; the
// two-box rules only when asked.
void boxVisit(Mask& m, int b, bool twoBox) {
    const int bc = 3 * (b % 3), br = 3 * (b / 3);
    const BoxParts bp = parts(m, bc, br);
    const unsigned all = bp.all();
    if (oneBit(all)) {
        const int j = std::countr_zero(all);
        clearRowAndColumnBut(m, bc + j % 3, br + j / 3);
        return;
    }
    lineRules(m, bc, br, bp);
    if (!twoBox) return;

    // Every pair of boxes is met from its right-hand (lower) box.
    const int c1 = lineOf(bp, bc, br, 1, false);
    if (c1 > 0 && bc > 0) {
        twoBoxColumns(m, br, c1, bc - 3);
        if (bc == 6) twoBoxColumns(m, br, c1, 0);
    }
    const int r1 = line(m, bc, br, 1, true);
    if (r1 > 0 && br > 0) {
        twoBoxRows(m, bc, r1, br - 3);
        if (br == 6) twoBoxRows(m, bc, r1, 0);
    }
}

bool regionHasNoPlace(const MainBoardState& s, const Mask& m, int n) {
    const std::string nt(1, static_cast<char>('0' + n));
    bool member = false;
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r) {
            if (!ScIsSame(s.regionCode(c, r), nt)) continue;
            if (m.at(c, r)) return false;
            member = true;
        }
    return member;
}

}  // namespace

Mask fromMap(const DigitMap& map) {
    Mask m;
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r)
            if (!map(c, r).empty()) row(m, r) |= static_cast<std::uint16_t>(1u << c);
    return m;
}

void narrowMap(DigitMap& map, const Mask& m) {
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r)
            if (!m.at(c, r)) map(c, r).clear();
}

namespace {

// Without a region at the assumed cell the propagation is a function of the map, the box, the
// place and the places that go; the hypothesis rungs repeat the same ones call after call.
class AssumeMemo {
public:
    struct Key {
        Mask m;
        int box, place;
        unsigned dropped;
        bool operator==(const Key& o) const {
            return m.rows == o.m.rows && box == o.box && place == o.place && dropped == o.dropped;
        }
    };
    bool find(const Key& k, Mask& out) const {
        const Entry& e = table_[slot(k)];
        if (!e.used || !(e.key == k)) return false;
        out = e.out;
        return true;
    }
    void store(const Key& k, const Mask& out) { table_[slot(k)] = {k, out, true}; }

private:
    struct Entry {
        Key key{};
        Mask out;
        bool used = false;
    };
    static constexpr size_t kSize = 1u << 13;
    // The map's rows read as words.
    static size_t slot(const Key& k) {
        std::uint64_t a, b;
        std::memcpy(&a, &k.m.rows[0], sizeof a);
        std::memcpy(&b, &k.m.rows[4], sizeof b);
        const std::uint64_t rest = k.m.rows[8] | static_cast<std::uint64_t>(k.box) << 9 |
                                   static_cast<std::uint64_t>(k.place) << 13 | static_cast<std::uint64_t>(k.dropped) << 17;
        const std::uint64_t h = a * 0x9E3779B97F4A7C15ull ^ b * 0xC2B2AE3D27D4EB4Full ^ rest * 0x165667B19E3779F9ull;
        return static_cast<size_t>(h >> 51) & (kSize - 1);
    }
    std::vector<Entry> table_ = std::vector<Entry>(kSize);
};

}  // namespace

void assume(const MainBoardState& s, Mask& m, int box, int place, const std::string& places) {
    if (s.noBoxes) return;
    if (box < 0 || box > 8 || place < 0 || place > 8) return;
    const int ox = 3 * (box % 3), oy = 3 * (box / 3);
    unsigned dropped = 0;
    for (char ch : places) {
        const int v = ch - '0';
        if (v < 0 || v > 8 || v == place) continue;
        dropped |= 1u << v;
    }

    const int x0 = ox + place % 3, y0 = oy + place / 3;
    const std::string& code = s.regionCode(x0, y0);
    const bool region = !code.empty() && !s.oddEvenMode && s.regionUnits;
    thread_local AssumeMemo memo;
    const AssumeMemo::Key key{m, box, place, dropped};
    if (!region && memo.find(key, m)) return;

    for (int v = 0; v <= 8; ++v)
        if (dropped & (1u << v)) m.clear(ox + v % 3, oy + v / 3);
    if (region)
        for (int i = 0; i <= 8; ++i)
            for (int j = 0; j <= 8; ++j)
                if ((i != x0 || j != y0) && ScIsSame(code, s.regionCode(i, j))) m.clear(i, j);

    // A fixed schedule: four passes over the boxes from the assumed one, and one visit more. A
    // visit depends on the map alone, so once nine visits in a row (one to every box) leave the
    // map as it was, the rest of their phase would too.
    auto phase = [&m](int from, int to, bool twoBox) {
        int quiet = 0;
        for (int k = from; k <= to && quiet < 9; ++k) {
            const auto before = m.rows;
            boxVisit(m, k % 9, twoBox);
            quiet = m.rows == before ? quiet + 1 : 0;
        }
    };
    phase(box, box + 24, false);
    phase(box + 25, box + 36, true);
    if (!region) memo.store(key, m);
}

bool hasEmptyUnit(const MainBoardState& s, const Mask& m) {
    unsigned columns = 0;
    for (int r = 0; r <= 8; ++r) {
        if (row(m, r) == 0) return true;
        columns |= row(m, r);
    }
    if ((columns & kAll) != kAll) return true;
    if (!s.noBoxes)
        for (int r0 = 0; r0 <= 6; r0 += 3) {
            const unsigned band = row(m, r0) | row(m, r0 + 1) | row(m, r0 + 2);
            if ((band & 07u) == 0 || (band & 070u) == 0 || (band & 0700u) == 0) return true;
        }
    if (!s.oddEvenMode && s.regionUnits)
        for (int i = 0; i <= 8; ++i)
            if (regionHasNoPlace(s, m, i + 1)) return true;
    return false;
}

namespace {

int candLength(const MainBoardState& s) {
    int n = 0;
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r) n += static_cast<int>(s.candText(c, r).size());
    return n;
}

}  // namespace

Mask FreshMaps::fetch() {
    if (settled_) return kept_;
    const MainBoardState& s = x_.s;
    if (!s.oddEvenMode && s.regionUnits) {
        const int before = candLength(s);
        kept_ = digitPlaces(x_, d_);
        settled_ = !s.noBoxes && candLength(s) == before;
    } else {
        // Without colour regions the fetch tells whether it wrote, and each write shortens a text.
        bool wrote = true;
        kept_ = board_ ? board_->fetch(d_, &wrote) : digitPlaces(x_, d_, &wrote);
        settled_ = !s.noBoxes && !wrote;
    }
    return kept_;
}

}  // namespace mapmask

using mapmask::Mask;

namespace {

bool onBoardCell(int c, int r) { return c >= 0 && c <= 8 && r >= 0 && r <= 8; }

}  // namespace

// The map forms read the map's places through the mask forms, so both agree.
bool IsSingle(const DigitMap& map, int col, int row) {
    return onBoardCell(col, row) && mapmask::single(mapmask::fromMap(map), col, row);
}

int IsHline(const DigitMap& map, int col, int row, int mode) {
    return onBoardCell(col, row) ? mapmask::line(mapmask::fromMap(map), col, row, mode, true) : 0;
}

int IsVline(const DigitMap& map, int col, int row, int mode) {
    return onBoardCell(col, row) ? mapmask::line(mapmask::fromMap(map), col, row, mode, false) : 0;
}

std::string Is2Hline(const DigitMap& map, int rowB, int rowC, int col) {
    return mapmask::twoLines(mapmask::fromMap(map), rowB, rowC, col, true);
}

std::string Is2Vline(const DigitMap& map, int colB, int colC, int row) {
    return mapmask::twoLines(mapmask::fromMap(map), colB, colC, row, false);
}

DigitMap stVar(const MainBoardState& s, DigitMap map, int box, int place, const std::string& places) {
    if (s.noBoxes) return map;
    Mask m = mapmask::fromMap(map);
    mapmask::assume(s, m, box, place, places);
    mapmask::narrowMap(map, m);
    return map;
}

bool stErrVar(const MainBoardState& s, const DigitMap& map) { return mapmask::hasEmptyUnit(s, mapmask::fromMap(map)); }

bool st2ErrVar(const MainBoardState& s, const PlaceMap& map) {
    for (int i = 0; i <= 8; ++i) {
        if (!s.noBoxes) {
            const int bc = 3 * (i % 3), br = 3 * (i / 3);
            bool any = false;
            for (int j = 0; j <= 8 && !any; ++j) any = map(bc + j % 3, br + j / 3);
            if (!any) return true;
        }
        bool col = false, row = false;
        for (int k = 0; k <= 8; ++k) {
            col = col || map(i, k);
            row = row || map(k, i);
        }
        if (!col || !row) return true;
    }
    return false;
}

namespace {

// Whether text holds digit; the empty digit is found in any non-empty text.
bool contains(const std::string& text, const std::string& digit) {
    if (text.empty()) return false;
    return text.find(digit) != std::string::npos;
}

}  // namespace

DigitMap st2Var(const MainBoardState& s, board::StrTable cand, const std::string& digit) {
    DigitMap map;
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r) {
            std::string entry = cand(c, r);
            if (s.cellDigit(c, r) == digit) entry = digit;
            if (!contains(entry, digit)) entry.clear();
            map(c, r) = entry;
        }
    Mask m = mapmask::fromMap(map);
    for (int k = 0; k <= 17; ++k) mapmask::boxVisit(m, k % 9, false);
    mapmask::narrowMap(map, m);
    return map;
}

std::string show3tab(const MainBoardState& s, const std::string& digit) {
    const DigitMap m = st2Var(s, s.candText, digit);
    std::string text;
    for (int r = 0; r <= 8; ++r) {
        for (int c = 0; c <= 8; ++c) {
            if (contains(m(c, r), digit) || s.cellDigit(c, r) == digit) text += " " + digit + " ";
            else text += " + ";
            if (c % 3 == 2) text += "   ";
        }
        text += '\r';
        if (r % 3 == 2) text += '\r';
    }
    return text;
}

}  // namespace solver

namespace board {

void Formpz::Pic1Print(const std::string& digit) {
    Picture1.cls();
    Picture1.print(solver::show3tab(*this, digit));
}

}  // namespace board
