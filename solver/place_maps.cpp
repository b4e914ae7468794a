// Boolean place maps of one digit. The reductions run on nine 9-bit row masks, which makes the
// propagation over all digits cheap enough for a hypothesis per candidate; every clearing is
// made in the same order as on the cell table, so the results are the same.
#include "solver/place_maps.h"

#include <bit>
#include <cstring>
#include <vector>

#include "solver/technique_util.h"

namespace solver {

namespace {

using Rows = CellHypothesis::Rows;
constexpr unsigned kAll = 0x1FF;


bool has(const Rows& m, int c, int r) { return (m[static_cast<size_t>(r)] >> c) & 1u; }
void clearBit(Rows& m, int c, int r) { m[static_cast<size_t>(r)] &= static_cast<std::uint16_t>(~(1u << c)); }

// Whole-map bit operations: the nine rows as two 64-bit words and the last row.
struct Wide {
    std::uint64_t a = 0, b = 0;
    std::uint16_t c = 0;
};
Wide wide(const Rows& m) {
    Wide w;
    std::memcpy(&w.a, &m[0], sizeof w.a);
    std::memcpy(&w.b, &m[4], sizeof w.b);
    w.c = m[8];
    return w;
}
void store(const Wide& w, Rows& m) {
    std::memcpy(&m[0], &w.a, sizeof w.a);
    std::memcpy(&m[4], &w.b, sizeof w.b);
    m[8] = w.c;
}
Wide operator&(const Wide& x, const Wide& y) { return {x.a & y.a, x.b & y.b, static_cast<std::uint16_t>(x.c & y.c)}; }
Wide operator|(const Wide& x, const Wide& y) { return {x.a | y.a, x.b | y.b, static_cast<std::uint16_t>(x.c | y.c)}; }
Wide andNot(const Wide& x, const Wide& y) { return {x.a & ~y.a, x.b & ~y.b, static_cast<std::uint16_t>(x.c & ~y.c)}; }
bool any(const Wide& w) { return (w.a | w.b | w.c) != 0; }

Rows toRows(const PlaceMap& map) {
    Rows m{};
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c)
            if (map(c, r)) m[static_cast<size_t>(r)] |= static_cast<std::uint16_t>(1u << c);
    return m;
}

PlaceMap toMap(const Rows& m) {
    PlaceMap map;
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c)
            if (has(m, c, r)) map(c, r) = true;
    return map;
}

// For a 9-bit row mask: the three columns of every box stack whose part holds exactly one bit
// (kOneBitStacks), or any bit (kAnyBitStacks).
template <bool exactlyOne>
constexpr std::array<std::uint16_t, 512> stackTable() {
    std::array<std::uint16_t, 512> t{};
    for (unsigned v = 0; v < 512; ++v)
        for (unsigned c0 = 0; c0 <= 6; c0 += 3) {
            const unsigned part = (v >> c0) & 7u;
            const bool hit = exactlyOne ? (part == 1 || part == 2 || part == 4) : part != 0;
            if (hit) t[v] |= static_cast<std::uint16_t>(7u << c0);
        }
    return t;
}
constexpr std::array<std::uint16_t, 512> kOneBitStacks = stackTable<true>();
constexpr std::array<std::uint16_t, 512> kAnyBitStacks = stackTable<false>();

int columnCount(const Rows& m, int c) {
    int n = 0;
    for (int r = 0; r <= 8; ++r) n += has(m, c, r);
    return n;
}

int rowCount(const Rows& m, int r) { return tech::bits9(m[static_cast<size_t>(r)]); }

int boxCount(const Rows& m, int b) {
    const int c0 = 3 * (b % 3), r0 = 3 * (b / 3);
    const unsigned inStack = 7u << c0;
    return tech::bits9(m[static_cast<size_t>(r0)] & inStack) + tech::bits9(m[static_cast<size_t>(r0 + 1)] & inStack) +
           tech::bits9(m[static_cast<size_t>(r0 + 2)] & inStack);
}

bool lineSingle(const Rows& m, int c, int r) { return rowCount(m, r) == 1 || columnCount(m, c) == 1; }

// The places the digit must take: alone in its box, or alone in its row or column without boxes.
Rows forcedCells(bool noBoxes, const Rows& m) {
    Rows f{};
    if (noBoxes) {
        unsigned ones = 0, twos = 0;
        for (const auto row : m) {
            twos |= ones & row;
            ones |= row;
        }
        const unsigned columnSingles = ones & ~twos;
        for (size_t r = 0; r <= 8; ++r) {
            const unsigned row = m[r];
            f[r] = static_cast<std::uint16_t>(row & (tech::bits9(row) == 1 ? kAll : columnSingles));
        }
        return f;
    }
    // Exactly one place in a box: its columns within the band hold one place between them, and
    // none of them holds two. All three boxes of a band at once.
    std::uint64_t keep[3];
    for (size_t r0 = 0; r0 <= 6; r0 += 3) {
        const unsigned a = m[r0], b = m[r0 + 1], c = m[r0 + 2];
        const unsigned ones = a | b | c, twos = (a & b) | (a & c) | (b & c);
        keep[r0 / 3] = kOneBitStacks[ones & kAll] & ~kAnyBitStacks[twos & kAll] & kAll;
    }
    // Each band's columns over its three rows, row by row in the words.
    const Wide bands{keep[0] | keep[0] << 16 | keep[0] << 32 | keep[1] << 48,
                     keep[1] | keep[1] << 16 | keep[2] << 32 | keep[2] << 48, static_cast<std::uint16_t>(keep[2])};
    store(wide(m) & bands, f);
    return f;
}

// Some box (with boxes), column or row has no place.
bool noPlace(bool noBoxes, const Rows& m) {
    unsigned columns = 0;
    for (const auto row : m) {
        if (row == 0) return true;
        columns |= row;
    }
    if ((columns & kAll) != kAll) return true;
    if (!noBoxes)
        for (size_t r0 = 0; r0 <= 6; r0 += 3) {
            const unsigned band = m[r0] | m[r0 + 1] | m[r0 + 2];
            if ((band & 07u) == 0 || (band & 070u) == 0 || (band & 0700u) == 0) return true;
        }
    return false;
}

// One sweep of the box/line rules over boxes 0 to 8; true when it cleared something.
bool boxSweep(Rows& m) {
    bool changed = false;
    for (int b = 0; b <= 8; ++b) {
        const int c0 = 3 * (b % 3), r0 = 3 * (b / 3);
        const unsigned inStack = 7u << c0;
        int fr = -1, fc = -1, rowsHolding = 0;
        unsigned columns = 0;
        for (int r = r0; r <= r0 + 2; ++r) {
            const unsigned part = m[static_cast<size_t>(r)] & inStack;
            if (part == 0) continue;
            if (fr < 0) {
                fr = r;
                fc = std::countr_zero(part);
            }
            columns |= part;
            ++rowsHolding;
        }
        if (fr >= 0) {
            // Pointing along column fc.
            if (columns == (1u << fc)) {
                const unsigned bit = 1u << fc;
                for (size_t r = 0; r <= 8; ++r) {
                    if (r == static_cast<size_t>(r0)) {
                        r += 2;
                        continue;
                    }
                    if (m[r] & bit) {
                        m[r] &= static_cast<std::uint16_t>(~bit);
                        changed = true;
                    }
                }
            }
            // Pointing along row fr.
            if (rowsHolding == 1) {
                auto& row = m[static_cast<size_t>(fr)];
                if (row & ~inStack & kAll) {
                    row &= static_cast<std::uint16_t>(inStack);
                    changed = true;
                }
            }
        }
        // Claiming by a column: only the box's own columns can hold its cells. The rows outside
        // the band do not change in this step.
        const size_t o1 = static_cast<size_t>((r0 + 3) % 9), o2 = static_cast<size_t>((r0 + 6) % 9);
        const unsigned outside = m[o1] | m[o1 + 1] | m[o1 + 2] | m[o2] | m[o2 + 1] | m[o2 + 2];
        for (int x = c0; x <= c0 + 2; ++x) {
            const unsigned band = m[static_cast<size_t>(r0)] | m[static_cast<size_t>(r0 + 1)] | m[static_cast<size_t>(r0 + 2)];
            if (!((band >> x) & 1u) || ((outside >> x) & 1u)) continue;
            const unsigned drop = inStack & ~(1u << x);
            for (int r = r0; r <= r0 + 2; ++r) {
                auto& row = m[static_cast<size_t>(r)];
                if (row & drop) {
                    row &= static_cast<std::uint16_t>(~drop);
                    changed = true;
                }
            }
        }
        // Claiming by a row.
        for (int y = r0; y <= r0 + 2; ++y) {
            const unsigned row = m[static_cast<size_t>(y)];
            if (!(row & inStack) || (row & ~inStack & kAll)) continue;
            for (int r = r0; r <= r0 + 2; ++r) {
                if (r == y) continue;
                auto& other = m[static_cast<size_t>(r)];
                if (other & inStack) {
                    other &= static_cast<std::uint16_t>(~inStack);
                    changed = true;
                }
            }
        }
    }
    return changed;
}

// Without boxes: one pass of line singles, each acting on the map as it stands at its turn.
void linePass(Rows& m) {
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c) {
            if (!has(m, c, r) || !lineSingle(m, c, r)) continue;
            m[static_cast<size_t>(r)] &= static_cast<std::uint16_t>(1u << c);
            for (int y = 0; y <= 8; ++y)
                if (y != r) clearBit(m, c, y);
        }
}

// The narrowing is a function of the map alone and the hypothesis tests meet the same maps over
// and over (the other digits' maps stay as they are between the tests, and between driver calls),
// so results are kept in a small direct-mapped table.
class ReduceMemo {
public:
    bool find(const Rows& in, Rows& out) const {
        const Entry& e = table_[slot(in)];
        if (!e.used || e.in != in) return false;
        out = e.out;
        return true;
    }
    void store(const Rows& in, const Rows& out) { table_[slot(in)] = {in, out, true}; }

private:
    struct Entry {
        Rows in{}, out{};
        bool used = false;
    };
    static constexpr size_t kSize = 1u << 14;
    static size_t slot(const Rows& m) {
        const Wide w = wide(m);
        const std::uint64_t h = w.a * 0x9E3779B97F4A7C15ull ^ w.b * 0xC2B2AE3D27D4EB4Full ^ w.c * 0x165667B19E3779F9ull;
        return static_cast<size_t>(h >> 50) & (kSize - 1);
    }
    std::vector<Entry> table_ = std::vector<Entry>(kSize);
};

Rows reduce(bool noBoxes, Rows m) {
    if (noBoxes) {
        linePass(m);
        return m;
    }
    thread_local ReduceMemo memo;
    Rows out;
    if (memo.find(m, out)) return out;
    out = m;
    while (boxSweep(out)) {
    }
    memo.store(m, out);
    return out;
}

Rows boardRows(const board::MainBoardState& s, char d) {
    Rows m{};
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c) {
            const std::string& placed = s.cellDigit(c, r);
            const bool on = placed.empty() ? tech::holds(s.candText(c, r), d) : placed.size() == 1 && placed[0] == d;
            if (on) m[static_cast<size_t>(r)] |= static_cast<std::uint16_t>(1u << c);
        }
    return m;
}

// The assumption at place p of box b on a map (b and p on the board).
Rows assumeAt(bool noBoxes, Rows m, int b, int p) {
    const int x = 3 * (b % 3) + p % 3, y = 3 * (b / 3) + p / 3;
    if (noBoxes) {
        m[static_cast<size_t>(y)] &= static_cast<std::uint16_t>(1u << x);
        for (int i = 0; i <= 8; ++i)
            if (i != y) clearBit(m, x, i);
        return m;
    }
    const int c0 = 3 * (b % 3), r0 = 3 * (b / 3);
    for (int r = r0; r <= r0 + 2; ++r)
        if (r != y) m[static_cast<size_t>(r)] &= static_cast<std::uint16_t>(~(7u << c0));
    m[static_cast<size_t>(y)] &= static_cast<std::uint16_t>(~((7u << c0) & ~(1u << x)));
    return reduce(false, m);
}

// The propagation of a hypothesis map of digit d over all digits. `fresh` holds the board's maps
// of the digits 1..9; `cached(k, ...)` may supply the narrowed fresh map of digit k when no cell
// forced elsewhere touches it.
template <class Cached>
bool propagate(bool noBoxes, Rows hypIn, char d, const std::array<Rows, 10>& fresh, Cached&& cached) {
    // Index of the hypothesis digit among 1..9; 0 stands for a character that is no digit, which
    // still blocks the other digits where it is forced but is never a digit of a pass.
    const int kd = (d >= '1' && d <= '9') ? d - '0' : 0;

    Rows hyp = reduce(noBoxes, hypIn);

    // forcedAs[k]: cells forced to digit k; anyForced: cells forced to any digit. Forcing a cell
    // touches that cell alone, so a whole set of cells is forced at once.
    std::array<Rows, 10> forcedAs{};
    Rows anyForced{};
    auto force = [&](const Rows& cells, int k) {
        const Wide add = wide(cells);
        if (!any(add)) return false;
        auto& own = forcedAs[static_cast<size_t>(k)];
        // The sets stay disjoint with anyForced their union: only cells another digit holds
        // have to leave it.
        const Wide taken = andNot(wide(anyForced) & add, wide(own));
        if (any(taken))
            for (auto& f : forcedAs) store(andNot(wide(f), taken), f);
        store(wide(own) | add, own);
        store(wide(anyForced) | add, anyForced);
        return true;
    };
    force(forcedCells(noBoxes, hyp), kd);

    if (noPlace(noBoxes, hyp)) return true;

    // Every change to hyp, anyForced or forcedAs moves the version on. A digit whose last visit
    // changed nothing, with the version unchanged since, would meet the same maps again and
    // change nothing again, so its visit is passed over.
    int version = 0;
    std::array<int, 10> quietAt;
    quietAt.fill(-1);
    bool changed;
    do {
        changed = false;
        for (int k = 1; k <= 9; ++k) {
            if (quietAt[static_cast<size_t>(k)] == version) continue;
            const int startVersion = version;
            const Rows& mine = forcedAs[static_cast<size_t>(k)];
            Rows m = (k == kd) ? reduce(noBoxes, hyp) : fresh[static_cast<size_t>(k)];
            // A cell forced to another digit is no place of this one.
            const Wide hit = andNot(wide(m) & wide(anyForced), wide(mine));
            const bool hitAny = any(hit);
            if (hitAny) {
                store(andNot(wide(m), hit), m);
                if (k == kd) {
                    store(andNot(wide(hyp), hit), hyp);
                    changed = true;
                    version = startVersion + 1;
                }
            }
            Rows forced;
            bool none;
            if (k != kd && !hitAny && cached(k, m, forced, none)) {
                if (none) return true;
            } else {
                m = reduce(noBoxes, m);
                if (noPlace(noBoxes, m)) return true;
                forced = forcedCells(noBoxes, m);
            }
            store(andNot(wide(forced), wide(mine)), forced);
            if (force(forced, k)) {
                changed = true;
                version = startVersion + 1;
            }
            quietAt[static_cast<size_t>(k)] = version == startVersion ? version : -1;
        }
    } while (changed);
    return false;
}

std::array<Rows, 10> freshMaps(const board::MainBoardState& s) {
    // boardRows of the digits 1..9, in one reading of the board.
    std::array<Rows, 10> fresh{}, open;
    mapmask::readPlaces(s, fresh, open);
    return fresh;
}

}  // namespace

PlaceMap reloadsf05ry(const board::MainBoardState& s, char d) { return toMap(boardRows(s, d)); }

PlaceMap reloadsf050(const board::MainBoardState& s, PlaceMap map) { return toMap(reduce(s.noBoxes, toRows(map))); }

bool stXYVar(const PlaceMap& map, int c) {
    if (c < 0 || c > 80) return false;
    const Rows m = toRows(map);
    return lineSingle(m, c % 9, c / 9);
}

bool stZVar(const PlaceMap& map, int b) {
    if (b < 0 || b > 8) return false;
    return boxCount(toRows(map), b) == 1;
}

PlaceMap st3Var(const board::MainBoardState& s, PlaceMap map, int b, int p) {
    if (b < 0 || b > 8 || p < 0 || p > 8) return map;
    const int x = 3 * (b % 3) + p % 3, y = 3 * (b / 3) + p / 3;
    if (s.noBoxes) {
        for (int i = 0; i <= 8; ++i) {
            if (i != x) map(i, y) = false;
            if (i != y) map(x, i) = false;
        }
        return map;
    }
    for (int q = 0; q <= 8; ++q)
        if (q != p) map(3 * (b % 3) + q % 3, 3 * (b / 3) + q / 3) = false;
    return reloadsf050(s, map);
}

bool stErr1Var(const board::MainBoardState& s, PlaceMap map, char d) {
    // The board does not change during the test, so each digit's fresh map is built once.
    const std::array<Rows, 10> fresh = freshMaps(s);
    return propagate(s.noBoxes, toRows(map), d, fresh, [](int, const Rows&, Rows&, bool&) { return false; });
}

CellHypothesis::CellHypothesis(const board::MainBoardState& s) : s_(s), fresh_(freshMaps(s)) {}

bool CellHypothesis::fails(int b, int p, char d) {
    const bool noBoxes = s_.noBoxes;
    const Rows base = (d >= '1' && d <= '9') ? fresh_[static_cast<size_t>(d - '0')] : boardRows(s_, d);
    const Rows hyp = (b < 0 || b > 8 || p < 0 || p > 8) ? base : assumeAt(noBoxes, base, b, p);
    return propagate(noBoxes, hyp, d, fresh_, [this, noBoxes](int k, Rows& m, Rows& forced, bool& none) {
        Narrowed& n = narrowed_[static_cast<size_t>(k)];
        if (!narrowedKnown_[static_cast<size_t>(k)]) {
            n.map = reduce(noBoxes, fresh_[static_cast<size_t>(k)]);
            n.noPlace = noPlace(noBoxes, n.map);
            n.forced = forcedCells(noBoxes, n.map);
            narrowedKnown_[static_cast<size_t>(k)] = true;
        }
        m = n.map;
        forced = n.forced;
        none = n.noPlace;
        return true;
    });
}

}  // namespace solver
