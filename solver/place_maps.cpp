// Boolean place maps of one digit. The reductions run on nine 9-bit row masks, which makes the
// propagation over all digits cheap enough for a hypothesis per candidate; every clearing is
// made in the same order as on the cell table, so the results are the same.
#include "solver/place_maps.h"

#include <array>
#include <bit>
#include <cstdint>

namespace solver {

namespace {

using Rows = std::array<std::uint16_t, 9>;  // bit c of row r: a place at (c, r)
constexpr unsigned kAll = 0x1FF;

bool has(const Rows& m, int c, int r) { return (m[static_cast<size_t>(r)] >> c) & 1u; }
void clearBit(Rows& m, int c, int r) { m[static_cast<size_t>(r)] &= static_cast<std::uint16_t>(~(1u << c)); }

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

int columnCount(const Rows& m, int c) {
    int n = 0;
    for (int r = 0; r <= 8; ++r) n += has(m, c, r);
    return n;
}

int rowCount(const Rows& m, int r) { return std::popcount(static_cast<unsigned>(m[static_cast<size_t>(r)])); }

int boxCount(const Rows& m, int b) {
    const int c0 = 3 * (b % 3), r0 = 3 * (b / 3);
    int n = 0;
    for (int r = r0; r <= r0 + 2; ++r) n += std::popcount((static_cast<unsigned>(m[static_cast<size_t>(r)]) >> c0) & 7u);
    return n;
}

bool lineSingle(const Rows& m, int c, int r) { return rowCount(m, r) == 1 || columnCount(m, c) == 1; }

// A place the digit must take: alone in its box, or alone in its row or column without boxes.
bool forcedAt(bool noBoxes, const Rows& m, int c, int r) {
    return noBoxes ? lineSingle(m, c, r) : boxCount(m, 3 * (r / 3) + c / 3) == 1;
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
            if (columns == (1u << fc))
                for (int r = 0; r <= 8; ++r)
                    if (r / 3 != fr / 3 && has(m, fc, r)) {
                        clearBit(m, fc, r);
                        changed = true;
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
        // Claiming by a column: only the box's own columns can hold its cells.
        for (int x = c0; x <= c0 + 2; ++x) {
            bool inside = false, outside = false;
            for (int r = 0; r <= 8; ++r)
                if (has(m, x, r)) (r / 3 == r0 / 3 ? inside : outside) = true;
            if (!inside || outside) continue;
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

Rows reduce(bool noBoxes, Rows m) {
    if (noBoxes) {
        linePass(m);
    } else {
        while (boxSweep(m)) {
        }
    }
    return m;
}

Rows boardRows(const board::MainBoardState& s, char d) {
    Rows m{};
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c) {
            const std::string& placed = s.cellDigit(c, r);
            const bool on = placed.empty() ? s.candText(c, r).find(d) != std::string::npos
                                           : placed.size() == 1 && placed[0] == d;
            if (on) m[static_cast<size_t>(r)] |= static_cast<std::uint16_t>(1u << c);
        }
    return m;
}

bool noPlaceInSomeUnit(const board::MainBoardState& s, const Rows& m) { return st2ErrVar(s, toMap(m)); }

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
    const bool noBoxes = s.noBoxes;
    // The board does not change during the test, so each digit's fresh map is built once.
    std::array<Rows, 10> fresh{};
    for (int k = 1; k <= 9; ++k) fresh[static_cast<size_t>(k)] = boardRows(s, static_cast<char>('0' + k));
    // Index of the hypothesis digit among 1..9; 0 stands for a character that is no digit, which
    // still blocks the other digits where it is forced but is never a digit of a pass.
    const int kd = (d >= '1' && d <= '9') ? d - '0' : 0;

    Rows hyp = reduce(noBoxes, toRows(map));

    // forcedAs[k]: cells forced to digit k; anyForced: cells forced to any digit.
    std::array<Rows, 10> forcedAs{};
    Rows anyForced{};
    auto force = [&](int c, int r, int k) {
        for (auto& f : forcedAs) clearBit(f, c, r);
        forcedAs[static_cast<size_t>(k)][static_cast<size_t>(r)] |= static_cast<std::uint16_t>(1u << c);
        anyForced[static_cast<size_t>(r)] |= static_cast<std::uint16_t>(1u << c);
    };
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c)
            if (has(hyp, c, r) && forcedAt(noBoxes, hyp, c, r)) force(c, r, kd);

    if (noPlaceInSomeUnit(s, hyp)) return true;

    bool changed;
    do {
        changed = false;
        for (int k = 1; k <= 9; ++k) {
            const Rows& mine = forcedAs[static_cast<size_t>(k)];
            Rows m = (k == kd) ? reduce(noBoxes, hyp) : fresh[static_cast<size_t>(k)];
            // A cell forced to another digit is no place of this one.
            for (size_t r = 0; r <= 8; ++r) {
                const auto hit = static_cast<std::uint16_t>(m[r] & anyForced[r] & ~mine[r]);
                if (!hit) continue;
                m[r] &= static_cast<std::uint16_t>(~hit);
                if (k == kd) {
                    hyp[r] &= static_cast<std::uint16_t>(~hit);
                    changed = true;
                }
            }
            m = reduce(noBoxes, m);
            if (noPlaceInSomeUnit(s, m)) return true;
            for (int r = 0; r <= 8; ++r)
                for (int c = 0; c <= 8; ++c)
                    if (has(m, c, r) && !has(mine, c, r) && forcedAt(noBoxes, m, c, r)) {
                        force(c, r, k);
                        changed = true;
                    }
        }
    } while (changed);
    return false;
}

}  // namespace solver
