// Random full grids for the data tools: a splitmix64 sequence (the same on every platform) and a
// cell-by-cell filler that tries the digits in a random order and backs up on a dead end.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace tools {

struct Rng {
    std::uint64_t s;
    std::uint64_t next() {
        std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    template <class T> void shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[static_cast<size_t>(below(static_cast<int>(i)))]);
    }
};

// Cell i = 9 * row + column; 0 is empty.
template <class Grid>
bool fits(const Grid& g, int i, int v) {
    const int r = i / 9, c = i % 9, br = r / 3 * 3, bc = c / 3 * 3;
    for (int k = 0; k < 9; ++k) {
        if (g[static_cast<size_t>(9 * r + k)] == v || g[static_cast<size_t>(9 * k + c)] == v) return false;
        if (g[static_cast<size_t>(9 * (br + k / 3) + bc + k % 3)] == v) return false;
    }
    return true;
}

// Fills the cells from i on; false when the cells before i leave no way to finish.
template <class Grid>
bool fill(Grid& g, int i, Rng& rng) {
    if (i == 81) return true;
    std::array<int, 9> order{1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int k = 8; k > 0; --k) std::swap(order[static_cast<size_t>(k)], order[static_cast<size_t>(rng.below(k + 1))]);
    for (int v : order) {
        if (!fits(g, i, v)) continue;
        g[static_cast<size_t>(i)] = static_cast<typename Grid::value_type>(v);
        if (fill(g, i + 1, rng)) return true;
        g[static_cast<size_t>(i)] = 0;
    }
    return false;
}

}  // namespace tools
