// A tiny exact solver for tests: bitmask backtracking on the most constrained cell.
#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

using Grid = std::array<int, 81>;  // index column + 9 * row, 0 for an empty cell

// 81 characters, "." or "0" for an empty cell; anything shorter yields an empty grid.
inline Grid parseGrid(const std::string& line) {
    Grid g{};
    for (size_t i = 0; i < 81 && i < line.size(); ++i)
        g[i] = (line[i] >= '1' && line[i] <= '9') ? line[i] - '0' : 0;
    return g;
}

// Puzzle lines of a data file (81 characters or more; the rest of a line is ignored).
inline std::vector<std::string> readPuzzles(const std::string& path) {
    std::vector<std::string> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (line.size() >= 81) out.push_back(line.substr(0, 81));
    return out;
}

class BruteForce {
public:
    // Counts solutions up to `limit`; the first one found goes to `solution`.
    int solve(const Grid& puzzle, Grid& solution, int limit = 2) {
        rows_.fill(0);
        cols_.fill(0);
        boxes_.fill(0);
        grid_ = puzzle;
        for (int i = 0; i < 81; ++i) {
            if (grid_[i] == 0) continue;
            const std::uint16_t bit = static_cast<std::uint16_t>(1u << grid_[i]);
            if ((rows_[i / 9] | cols_[i % 9] | boxes_[box(i)]) & bit) return 0;
            rows_[i / 9] |= bit;
            cols_[i % 9] |= bit;
            boxes_[box(i)] |= bit;
        }
        found_ = 0;
        limit_ = limit;
        solution_ = &solution;
        search();
        return found_;
    }

private:
    static int box(int i) { return (i / 27) * 3 + (i % 9) / 3; }
    // Bit counts of the ten-bit masks, without relying on a hardware instruction.
    static int bits(std::uint16_t m) {
        static const auto table = [] {
            std::array<std::uint8_t, 1024> t{};
            for (int i = 1; i < 1024; ++i) t[static_cast<size_t>(i)] = static_cast<std::uint8_t>(t[static_cast<size_t>(i >> 1)] + (i & 1));
            return t;
        }();
        return table[m & 0x3FF];
    }

    std::uint16_t freeAt(int i) const {
        return static_cast<std::uint16_t>(~(rows_[i / 9] | cols_[i % 9] | boxes_[box(i)]) & 0x3FE);
    }
    // Cell i of unit u: rows, then columns, then boxes.
    static int unitCell(int u, int k) {
        if (u < 9) return u * 9 + k;
        if (u < 18) return k * 9 + (u - 9);
        const int b = u - 18;
        return (b / 3 * 3 + k / 3) * 9 + b % 3 * 3 + k % 3;
    }
    void place(int i, int d, bool on) {
        const std::uint16_t bit = static_cast<std::uint16_t>(1u << d);
        grid_[i] = on ? d : 0;
        if (on) {
            rows_[i / 9] |= bit;
            cols_[i % 9] |= bit;
            boxes_[box(i)] |= bit;
        } else {
            rows_[i / 9] &= static_cast<std::uint16_t>(~bit);
            cols_[i % 9] &= static_cast<std::uint16_t>(~bit);
            boxes_[box(i)] &= static_cast<std::uint16_t>(~bit);
        }
    }

    // Branches on the cell with the fewest digits, or on the places of a digit in a unit when
    // that choice is narrower (a hidden single branches once).
    void search() {
        int best = -1, bestCount = 10;
        std::uint16_t bestFree = 0;
        for (int i = 0; i < 81; ++i) {
            if (grid_[i] != 0) continue;
            const std::uint16_t free = freeAt(i);
            const int n = bits(free);
            if (n < bestCount) {
                best = i;
                bestCount = n;
                bestFree = free;
                if (n == 0) return;
            }
        }
        if (best < 0) {
            if (found_++ == 0) *solution_ = grid_;
            return;
        }
        if (bestCount > 1) {
            int unitBest = -1, digitBest = 0, placesBest = bestCount;
            for (int u = 0; u < 27 && placesBest > 1; ++u)
                for (int d = 1; d <= 9; ++d) {
                    int places = 0;
                    bool placed = false;
                    for (int k = 0; k < 9; ++k) {
                        const int i = unitCell(u, k);
                        if (grid_[i] == d) { placed = true; break; }
                        if (grid_[i] == 0 && (freeAt(i) >> d & 1)) ++places;
                    }
                    if (placed) continue;
                    if (places == 0) return;
                    if (places < placesBest) {
                        placesBest = places;
                        unitBest = u;
                        digitBest = d;
                    }
                }
            if (unitBest >= 0) {
                for (int k = 0; k < 9 && found_ < limit_; ++k) {
                    const int i = unitCell(unitBest, k);
                    if (grid_[i] != 0 || !(freeAt(i) >> digitBest & 1)) continue;
                    place(i, digitBest, true);
                    search();
                    place(i, digitBest, false);
                }
                return;
            }
        }
        for (int d = 1; d <= 9 && found_ < limit_; ++d) {
            if (!(bestFree >> d & 1)) continue;
            place(best, d, true);
            search();
            place(best, d, false);
        }
    }

    Grid grid_{};
    std::array<std::uint16_t, 9> rows_{}, cols_{}, boxes_{};
    int found_ = 0, limit_ = 2;
    Grid* solution_ = nullptr;
};

}  // namespace testing_support

#include "board/formpz.h"

namespace testing_support {

// Puts an 81-character puzzle on the board as a loader leaves it before the driver runs:
// givens placed, candidates full, nothing saved.
inline void loadGrid(board::Formpz& f, const std::string& line) {
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c) {
            const char ch = static_cast<size_t>(c + 9 * r) < line.size() ? line[static_cast<size_t>(c + 9 * r)] : '.';
            const bool given = ch >= '1' && ch <= '9';
            f.cellDigit(c, r) = given ? std::string(1, ch) : std::string();
            f.givenFlag(c, r) = given ? 1 : 0;
            f.candText(c, r) = "123456789";
            f.candRules(c, r) = "123456789";
            f.candExcluded(c, r).clear();
        }
    f.loadedText = line;
    f.editMode = false;
    f.candSavedValid = false;
    f.explainText.clear();
    f.techTrail.clear();
    f.placedCount = 0;
}

}  // namespace testing_support
