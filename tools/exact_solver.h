// A small exact solver for 9x9 puzzles: bitmask backtracking on the cell with the fewest
// candidates. It counts solutions up to a limit (2 is enough to tell a unique puzzle) and
// reports how many search nodes it visited, which the bank generator uses as a hardness measure.
// Header-only and free of Qt so that tools, tests and benchmarks can share it.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>

namespace exact {

// Cell i = 9 * row + column; 0 is an empty cell, 1..9 a digit.
using Grid = std::array<std::uint8_t, 81>;

constexpr int rowOf(int i) { return i / 9; }
constexpr int colOf(int i) { return i % 9; }
constexpr int boxOf(int i) { return (i / 27) * 3 + (i % 9) / 3; }

struct Outcome {
    int solutions = 0;       // how many were found, at most the limit
    long long nodes = 0;     // search calls made
    Grid solution{};         // the first solution found (valid when solutions > 0)
};

class Solver {
public:
    // Counts the solutions of g up to limit. Givens that break a rule (or a value above 9)
    // give no solution.
    static Outcome solve(const Grid& g, int limit = 2) {
        Solver s;
        Outcome out;
        if (!s.load(g)) return out;
        s.limit_ = limit < 1 ? 1 : limit;
        s.search(out);
        return out;
    }

    static int countSolutions(const Grid& g, int limit = 2) { return solve(g, limit).solutions; }
    static bool isUnique(const Grid& g) { return solve(g, 2).solutions == 1; }

    // True when no two givens of one row, column or box are equal and every value is 0..9.
    static bool consistent(const Grid& g) {
        Solver s;
        return s.load(g);
    }

    // 81 characters, "." or "0" for an empty cell; anything else that is not 1..9 fails.
    static bool parse(const std::string& text, Grid& g) {
        if (text.size() < 81) return false;
        for (int i = 0; i < 81; ++i) {
            char ch = text[static_cast<size_t>(i)];
            if (ch == '.' || ch == '0') g[static_cast<size_t>(i)] = 0;
            else if (ch >= '1' && ch <= '9') g[static_cast<size_t>(i)] = static_cast<std::uint8_t>(ch - '0');
            else return false;
        }
        return true;
    }

private:
    static constexpr std::uint16_t kAll = 0x1FF;

    std::array<std::uint16_t, 9> row_{}, col_{}, box_{};
    Grid cell_{};
    std::array<std::uint8_t, 81> empty_{};
    int nEmpty_ = 0;
    int limit_ = 2;

    bool load(const Grid& g) {
        for (int i = 0; i < 81; ++i) {
            int v = g[static_cast<size_t>(i)];
            if (v == 0) {
                empty_[static_cast<size_t>(nEmpty_++)] = static_cast<std::uint8_t>(i);
                continue;
            }
            if (v > 9) return false;
            std::uint16_t bit = static_cast<std::uint16_t>(1u << (v - 1));
            if ((row_[rowOf(i)] | col_[colOf(i)] | box_[boxOf(i)]) & bit) return false;
            set(i, v);
        }
        return true;
    }

    void set(int i, int v) {
        std::uint16_t bit = static_cast<std::uint16_t>(1u << (v - 1));
        row_[rowOf(i)] |= bit;
        col_[colOf(i)] |= bit;
        box_[boxOf(i)] |= bit;
        cell_[static_cast<size_t>(i)] = static_cast<std::uint8_t>(v);
    }

    void unset(int i, int v) {
        std::uint16_t bit = static_cast<std::uint16_t>(~(1u << (v - 1)));
        row_[rowOf(i)] &= bit;
        col_[colOf(i)] &= bit;
        box_[boxOf(i)] &= bit;
        cell_[static_cast<size_t>(i)] = 0;
    }

    std::uint16_t free(int i) const {
        return static_cast<std::uint16_t>(kAll & ~(row_[rowOf(i)] | col_[colOf(i)] | box_[boxOf(i)]));
    }

    // Returns true when the limit is reached and the search should stop.
    bool search(Outcome& out) {
        ++out.nodes;
        if (nEmpty_ == 0) {
            if (out.solutions++ == 0) out.solution = cell_;
            return out.solutions >= limit_;
        }
        // Fewest candidates first; an empty cell with none ends this branch.
        int best = -1, bestCount = 10;
        std::uint16_t bestMask = 0;
        for (int k = 0; k < nEmpty_; ++k) {
            int i = empty_[static_cast<size_t>(k)];
            std::uint16_t m = free(i);
            int n = std::popcount(static_cast<unsigned>(m));
            if (n < bestCount) {
                best = k;
                bestCount = n;
                bestMask = m;
                if (n <= 1) break;
            }
        }
        if (bestCount == 0) return false;
        int i = empty_[static_cast<size_t>(best)];
        std::swap(empty_[static_cast<size_t>(best)], empty_[static_cast<size_t>(nEmpty_ - 1)]);
        --nEmpty_;
        bool stop = false;
        for (std::uint16_t m = bestMask; m && !stop; m &= static_cast<std::uint16_t>(m - 1)) {
            int v = std::countr_zero(static_cast<unsigned>(m)) + 1;
            set(i, v);
            stop = search(out);
            unset(i, v);
        }
        ++nEmpty_;
        std::swap(empty_[static_cast<size_t>(best)], empty_[static_cast<size_t>(nEmpty_ - 1)]);
        return stop;
    }
};

}  // namespace exact
