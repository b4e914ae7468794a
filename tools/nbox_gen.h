// A generator of puzzles for boards with w x h boxes (N = w h, 6 to 81): a shuffled pattern
// solution, then givens taken away. Small boards keep every removal that leaves the puzzle
// unique (by a bounded backtracking count); large boards keep removals that a singles solver can
// still finish, which makes them unique as well. Header-only, free of Qt and of the program.
#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace nboxgen {

struct Puzzle {
    int w = 0, h = 0;
    std::vector<int> givens;    // N*N, 0 for an empty cell, row by row
    std::vector<int> solution;  // N*N
    int side() const { return w * h; }
};

class Grid {
public:
    Grid(int w, int h) : w_(w), h_(h), n_(w * h) {}
    int side() const { return n_; }
    int box(int x, int y) const { return (y / h_) * h_ + x / w_; }
    int w() const { return w_; }
    int h() const { return h_; }

private:
    int w_, h_, n_;
};

using Mask = unsigned __int128;
inline Mask bitOf(int v) { return Mask{1} << (v - 1); }
inline int popcount64(std::uint64_t v) {
    v = v - ((v >> 1) & 0x5555555555555555ULL);
    v = (v & 0x3333333333333333ULL) + ((v >> 2) & 0x3333333333333333ULL);
    v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((v * 0x0101010101010101ULL) >> 56);
}
inline int popcount(Mask m) { return popcount64(static_cast<std::uint64_t>(m)) + popcount64(static_cast<std::uint64_t>(m >> 64)); }
inline int lowest(Mask m) {
    const auto lo = static_cast<std::uint64_t>(m);
    if (lo) return __builtin_ctzll(lo) + 1;
    return __builtin_ctzll(static_cast<std::uint64_t>(m >> 64)) + 65;
}

// Naked and hidden singles until none is left; true when the board is filled. cells is updated.
inline bool solveBySingles(const Grid& g, std::vector<int>& cells) {
    const int N = g.side();
    const Mask all = N >= 128 ? ~Mask{0} : (Mask{1} << N) - 1;
    std::vector<Mask> row(static_cast<size_t>(N)), col(static_cast<size_t>(N)), box(static_cast<size_t>(N));
    auto place = [&](int x, int y, int v) {
        cells[static_cast<size_t>(y * N + x)] = v;
        row[static_cast<size_t>(y)] |= bitOf(v);
        col[static_cast<size_t>(x)] |= bitOf(v);
        box[static_cast<size_t>(g.box(x, y))] |= bitOf(v);
    };
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            if (int v = cells[static_cast<size_t>(y * N + x)]) place(x, y, v);
    for (bool progress = true; progress;) {
        progress = false;
        bool full = true;
        // Hidden singles: per unit, symbols that fit in exactly one cell.
        std::vector<Mask> once(static_cast<size_t>(3 * N)), twice(static_cast<size_t>(3 * N));
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                if (cells[static_cast<size_t>(y * N + x)]) continue;
                full = false;
                const Mask c = all & ~(row[static_cast<size_t>(y)] | col[static_cast<size_t>(x)] |
                                       box[static_cast<size_t>(g.box(x, y))]);
                if (c == 0) return false;
                if (popcount(c) == 1) {
                    place(x, y, lowest(c));
                    progress = true;
                    continue;
                }
                for (size_t u : {static_cast<size_t>(y), static_cast<size_t>(N + x), static_cast<size_t>(2 * N + g.box(x, y))}) {
                    twice[u] |= once[u] & c;
                    once[u] |= c;
                }
            }
        if (full) return true;
        if (progress) continue;
        for (int y = 0; y < N && !progress; ++y)
            for (int x = 0; x < N && !progress; ++x) {
                if (cells[static_cast<size_t>(y * N + x)]) continue;
                const Mask c = all & ~(row[static_cast<size_t>(y)] | col[static_cast<size_t>(x)] |
                                       box[static_cast<size_t>(g.box(x, y))]);
                Mask lone = 0;
                for (size_t u : {static_cast<size_t>(y), static_cast<size_t>(N + x), static_cast<size_t>(2 * N + g.box(x, y))})
                    lone |= once[u] & ~twice[u];
                lone &= c;
                if (lone) {
                    place(x, y, lowest(lone));
                    progress = true;
                }
            }
    }
    return false;
}

// Counts solutions up to limit by backtracking on the cell with fewest candidates; gives up
// (returns limit) after budget search nodes, so a doubtful removal is never kept.
inline int countSolutions(const Grid& g, std::vector<int> cells, int limit, long budget) {
    const int N = g.side();
    const Mask all = N >= 128 ? ~Mask{0} : (Mask{1} << N) - 1;
    std::vector<Mask> row(static_cast<size_t>(N)), col(static_cast<size_t>(N)), box(static_cast<size_t>(N));
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            if (int v = cells[static_cast<size_t>(y * N + x)]) {
                row[static_cast<size_t>(y)] |= bitOf(v);
                col[static_cast<size_t>(x)] |= bitOf(v);
                box[static_cast<size_t>(g.box(x, y))] |= bitOf(v);
            }
    int found = 0;
    long nodes = 0;
    auto rec = [&](auto&& self) -> void {
        if (found >= limit) return;
        if (++nodes > budget) { found = limit; return; }
        int best = -1, bestCount = N + 1;
        Mask bestMask = 0;
        for (int i = 0; i < N * N; ++i) {
            if (cells[static_cast<size_t>(i)]) continue;
            const int x = i % N, y = i / N;
            const Mask c = all & ~(row[static_cast<size_t>(y)] | col[static_cast<size_t>(x)] |
                                   box[static_cast<size_t>(g.box(x, y))]);
            const int k = popcount(c);
            if (k < bestCount) { best = i; bestCount = k; bestMask = c; }
            if (k == 0) return;
        }
        if (best < 0) { ++found; return; }
        const int x = best % N, y = best / N, b = g.box(x, y);
        for (Mask m = bestMask; m && found < limit; m &= m - 1) {
            const int v = lowest(m);
            cells[static_cast<size_t>(best)] = v;
            row[static_cast<size_t>(y)] |= bitOf(v);
            col[static_cast<size_t>(x)] |= bitOf(v);
            box[static_cast<size_t>(b)] |= bitOf(v);
            self(self);
            row[static_cast<size_t>(y)] &= ~bitOf(v);
            col[static_cast<size_t>(x)] &= ~bitOf(v);
            box[static_cast<size_t>(b)] &= ~bitOf(v);
            cells[static_cast<size_t>(best)] = 0;
        }
    };
    rec(rec);
    return found;
}

inline Puzzle generate(int w, int h, std::uint64_t seed) {
    const Grid g(w, h);
    const int N = w * h;
    std::mt19937_64 rng(seed);
    auto shuffled = [&](int n) {
        std::vector<int> p(static_cast<size_t>(n));
        std::iota(p.begin(), p.end(), 0);
        std::shuffle(p.begin(), p.end(), rng);
        return p;
    };
    // Rows: h rows in each of w bands; columns: w columns in each of h stacks.
    const std::vector<int> bandOrder = shuffled(w), stackOrder = shuffled(h), symbols = shuffled(N);
    std::vector<int> rowMap, colMap;
    for (int b : bandOrder)
        for (int r : shuffled(h)) rowMap.push_back(b * h + r);
    for (int s : stackOrder)
        for (int c : shuffled(w)) colMap.push_back(s * w + c);
    Puzzle p;
    p.w = w;
    p.h = h;
    p.solution.resize(static_cast<size_t>(N * N));
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const int r = rowMap[static_cast<size_t>(y)], c = colMap[static_cast<size_t>(x)];
            const int v = (w * (r % h) + r / h + c) % N;
            p.solution[static_cast<size_t>(y * N + x)] = symbols[static_cast<size_t>(v)] + 1;
        }
    p.givens = p.solution;
    const std::vector<int> order = shuffled(N * N);
    if (N <= 16) {
        for (int i : order) {
            const int keep = p.givens[static_cast<size_t>(i)];
            p.givens[static_cast<size_t>(i)] = 0;
            if (countSolutions(g, p.givens, 2, 20000) != 1) p.givens[static_cast<size_t>(i)] = keep;
        }
    } else {
        // Take away about two cells in three, then solve by singles and give back each cell
        // where the solver stops.
        for (size_t k = 0; k < order.size() * 2 / 3; ++k) p.givens[static_cast<size_t>(order[k])] = 0;
        std::vector<int> work = p.givens;
        while (!solveBySingles(g, work)) {
            for (int i = 0; i < N * N; ++i)
                if (work[static_cast<size_t>(i)] == 0) {
                    p.givens[static_cast<size_t>(i)] = work[static_cast<size_t>(i)] = p.solution[static_cast<size_t>(i)];
                    break;
                }
        }
    }
    return p;
}

}  // namespace nboxgen
