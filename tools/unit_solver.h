// An exact solver over any set of nine-cell units and per-cell digit masks: the region variants
// (extra diagonals, colour groups, irregular regions, odd/even cells, no boxes) and the canvas of
// overlapping boards are all "cells, units of nine, allowed digits". It counts solutions up to a
// limit, and with a random source it fills a grid in random digit order. Header-only, free of Qt.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <vector>

namespace unitsolve {

using Mask = std::uint16_t;  // bit d-1 for digit d
constexpr Mask kAllDigits = 0x1FF;

struct Problem {
    int cells = 0;
    std::vector<std::array<int, 9>> units;
    std::vector<Mask> allowed;  // per cell; empty means every digit

    void addUnit(const std::array<int, 9>& u) { units.push_back(u); }
};

struct Outcome {
    int solutions = 0;
    bool gaveUp = false;               // the node budget ran out: the count is unknown
    std::vector<std::uint8_t> first;   // the first solution found
};

class Solver {
public:
    // grid: 0 for an empty cell, else 1..9; sized p.cells.
    static Outcome solve(const Problem& p, const std::vector<std::uint8_t>& grid, int limit,
                         std::mt19937_64* rng = nullptr, long long nodeBudget = 200000) {
        Solver s(p);
        Outcome out;
        s.limit_ = std::max(1, limit);
        s.rng_ = rng;
        s.budget_ = nodeBudget;
        if (!s.load(grid)) return out;
        s.search(out);
        return out;
    }

    // One solution, exactly, and the search finished within the budget.
    static bool unique(const Problem& p, const std::vector<std::uint8_t>& grid, long long nodeBudget = 20000) {
        const Outcome o = solve(p, grid, 2, nullptr, nodeBudget);
        return !o.gaveUp && o.solutions == 1;
    }

private:
    explicit Solver(const Problem& p) : p_(p), unitUsed_(p.units.size(), 0), cellUnits_(static_cast<size_t>(p.cells)) {
        for (size_t u = 0; u < p.units.size(); ++u)
            for (int c : p.units[u])
                if (c >= 0 && c < p.cells) cellUnits_[static_cast<size_t>(c)].push_back(static_cast<int>(u));
        cell_.assign(static_cast<size_t>(p.cells), 0);
    }

    static int bits(Mask m) {
        static const auto table = [] {
            std::array<std::uint8_t, 512> t{};
            for (unsigned i = 0; i < 512; ++i) t[i] = static_cast<std::uint8_t>(std::popcount(i));
            return t;
        }();
        return table[m & kAllDigits];
    }

    Mask allowedAt(int c) const {
        return p_.allowed.empty() ? kAllDigits : p_.allowed[static_cast<size_t>(c)];
    }

    Mask freeAt(int c) const {
        Mask used = 0;
        for (int u : cellUnits_[static_cast<size_t>(c)]) used |= unitUsed_[static_cast<size_t>(u)];
        return static_cast<Mask>(allowedAt(c) & ~used);
    }

    void place(int c, int v, bool on) {
        const Mask bit = static_cast<Mask>(1u << (v - 1));
        for (int u : cellUnits_[static_cast<size_t>(c)]) {
            Mask& m = unitUsed_[static_cast<size_t>(u)];
            m = on ? static_cast<Mask>(m | bit) : static_cast<Mask>(m & ~bit);
        }
        cell_[static_cast<size_t>(c)] = on ? static_cast<std::uint8_t>(v) : 0;
    }

    bool load(const std::vector<std::uint8_t>& g) {
        if (static_cast<int>(g.size()) != p_.cells) return false;
        for (int c = 0; c < p_.cells; ++c) {
            const int v = g[static_cast<size_t>(c)];
            if (v == 0) {
                empty_.push_back(c);
                continue;
            }
            if (v > 9 || !(freeAt(c) & (1u << (v - 1)))) return false;
            place(c, v, true);
        }
        return true;
    }

    // True when the search must stop (limit reached or budget spent).
    bool search(Outcome& out) {
        if (--budget_ < 0) {
            out.gaveUp = true;
            return true;
        }
        int best = -1, bestCount = 10;
        Mask bestMask = 0;
        size_t bestK = 0;
        for (size_t k = 0; k < empty_.size(); ++k) {
            const int c = empty_[k];
            if (cell_[static_cast<size_t>(c)] != 0) continue;
            const Mask m = freeAt(c);
            const int n = bits(m);
            if (n < bestCount) {
                best = c;
                bestCount = n;
                bestMask = m;
                bestK = k;
                if (n <= 1) break;
            }
        }
        if (best < 0) {
            if (out.solutions++ == 0) out.first = cell_;
            return out.solutions >= limit_;
        }
        if (bestCount == 0) return false;
        std::array<int, 9> order{};
        int n = 0;
        for (int d = 1; d <= 9; ++d)
            if (bestMask & (1u << (d - 1))) order[static_cast<size_t>(n++)] = d;
        if (rng_) std::shuffle(order.begin(), order.begin() + n, *rng_);
        std::swap(empty_[bestK], empty_.back());
        empty_.pop_back();
        bool stop = false;
        for (int i = 0; i < n && !stop; ++i) {
            place(best, order[static_cast<size_t>(i)], true);
            stop = search(out);
            place(best, order[static_cast<size_t>(i)], false);
        }
        empty_.push_back(best);
        std::swap(empty_[bestK], empty_.back());
        return stop;
    }

    const Problem& p_;
    std::vector<Mask> unitUsed_;
    std::vector<std::vector<int>> cellUnits_;
    std::vector<std::uint8_t> cell_;
    std::vector<int> empty_;
    int limit_ = 2;
    long long budget_ = 0;
    std::mt19937_64* rng_ = nullptr;
};

// The 27 units of a 9x9 board whose cell (c, r) is index(c, r); boxes only when withBoxes.
template <class Index>
void addBoardUnits(Problem& p, Index index, bool withBoxes = true) {
    for (int a = 0; a < 9; ++a) {
        std::array<int, 9> row{}, col{}, box{};
        for (int k = 0; k < 9; ++k) {
            row[static_cast<size_t>(k)] = index(k, a);
            col[static_cast<size_t>(k)] = index(a, k);
            box[static_cast<size_t>(k)] = index(3 * (a % 3) + k % 3, 3 * (a / 3) + k / 3);
        }
        p.addUnit(row);
        p.addUnit(col);
        if (withBoxes) p.addUnit(box);
    }
}

}  // namespace unitsolve
