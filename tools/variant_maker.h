// Random region-variant puzzles: a layout of the kind (colour groups, diagonals, odd/even parity,
// same-place groups, irregular regions, or no boxes), a random full grid under its units, and
// givens carved by point-symmetric pairs while exactly one solution remains. Shared by the
// built-in puzzle generator and the tests. Header-only, free of Qt.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tools/unit_solver.h"

namespace varmake {

using unitsolve::Problem;
using unitsolve::Solver;
using Grid = std::vector<std::uint8_t>;

inline int idx(int c, int r) { return c + 9 * r; }
inline std::string cellPair(int c, int r) { return std::to_string(c) + std::to_string(r); }

struct Variant {
    int kind = 0;          // the menu index 0..5
    Problem problem;
    std::string layout;    // the tag part, without the odd/even cells (those come from the grid)
    Grid planted;          // a full grid the layout was made to fit, when there is one
};

// Nine connected regions of nine cells, grown from the boxes by swapping border cells.
// A random full grid of the problem; a search that runs out of its budget starts again.
inline Grid randomFull(const Problem& p, std::mt19937_64& rng) {
    for (;;) {
        const auto out = Solver::solve(p, Grid(static_cast<size_t>(p.cells), 0), 1, &rng, 20000);
        if (out.solutions == 1) return out.first;
    }
}

inline std::array<int, 81> irregularRegions(std::mt19937_64& rng) {
    std::array<int, 81> reg{};
    for (int i = 0; i < 81; ++i) reg[static_cast<size_t>(i)] = 3 * ((i / 9) / 3) + (i % 9) / 3;
    auto connected = [&reg](int region) {
        std::vector<int> cells, stack;
        for (int i = 0; i < 81; ++i)
            if (reg[static_cast<size_t>(i)] == region) cells.push_back(i);
        if (cells.empty()) return false;
        std::array<bool, 81> seen{};
        stack.push_back(cells[0]);
        seen[static_cast<size_t>(cells[0])] = true;
        int n = 0;
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            ++n;
            const int c = i % 9, r = i / 9;
            const int nb[4][2] = {{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}};
            for (const auto& q : nb) {
                if (q[0] < 0 || q[0] > 8 || q[1] < 0 || q[1] > 8) continue;
                const int j = idx(q[0], q[1]);
                if (!seen[static_cast<size_t>(j)] && reg[static_cast<size_t>(j)] == region) {
                    seen[static_cast<size_t>(j)] = true;
                    stack.push_back(j);
                }
            }
        }
        return n == static_cast<int>(cells.size());
    };
    auto touches = [&reg](int i, int region) {
        const int c = i % 9, r = i / 9;
        const int nb[4][2] = {{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}};
        for (const auto& q : nb)
            if (q[0] >= 0 && q[0] <= 8 && q[1] >= 0 && q[1] <= 8 && reg[static_cast<size_t>(idx(q[0], q[1]))] == region)
                return true;
        return false;
    };
    std::uniform_int_distribution<int> cell(0, 80);
    for (int attempt = 0; attempt < 4000; ++attempt) {
        const int a = cell(rng), b = cell(rng);
        const int ra = reg[static_cast<size_t>(a)], rb = reg[static_cast<size_t>(b)];
        if (ra == rb || !touches(a, rb) || !touches(b, ra)) continue;
        std::swap(reg[static_cast<size_t>(a)], reg[static_cast<size_t>(b)]);
        if (!connected(ra) || !connected(rb)) std::swap(reg[static_cast<size_t>(a)], reg[static_cast<size_t>(b)]);
    }
    return reg;
}

// Units and tag part by kind: a sequence of nine-cell groups written as cell pairs.
inline Variant makeVariant(int kind, std::mt19937_64& rng) {
    Variant v;
    v.kind = kind;
    v.problem.cells = 81;
    unitsolve::addBoardUnits(v.problem, idx, kind != 4 && kind != 5);
    auto groupsTag = [&v](const std::array<int, 81>& group) {
        std::string t;
        for (int g = 0; g < 9; ++g) {
            std::array<int, 9> unit{};
            int n = 0;
            for (int i = 0; i < 81; ++i)
                if (group[static_cast<size_t>(i)] == g) {
                    unit[static_cast<size_t>(n++)] = i;
                    t += cellPair(i % 9, i / 9);
                }
            v.problem.addUnit(unit);
        }
        return t;
    };
    switch (kind) {
        case 0: {
            // Colour groups with one cell per box, laid over a plain full grid: box b gives colour g
            // to its cell of digit m[b][g], where m is the rows of another full grid, so each
            // colour group meets every digit once and the grid fits the groups.
            Problem plain;
            plain.cells = 81;
            unitsolve::addBoardUnits(plain, idx);
            const Grid grid = randomFull(plain, rng);
            const Grid m = randomFull(plain, rng);
            std::array<int, 81> colour{};
            for (int i = 0; i < 81; ++i) {
                const int b = 3 * ((i / 9) / 3) + (i % 9) / 3;
                for (int g = 0; g < 9; ++g)
                    if (m[static_cast<size_t>(idx(g, b))] == grid[static_cast<size_t>(i)]) colour[static_cast<size_t>(i)] = g;
            }
            v.layout = "cc" + groupsTag(colour);
            v.planted = grid;
            break;
        }
        case 1: {
            std::array<int, 9> d1{}, d2{};
            for (int k = 0; k < 9; ++k) {
                d1[static_cast<size_t>(k)] = idx(k, k);
                d2[static_cast<size_t>(k)] = idx(k, 8 - k);
            }
            v.problem.addUnit(d1);
            v.problem.addUnit(d2);
            v.layout = "xx";
            break;
        }
        case 2:
            v.layout = "bb";
            break;
        case 3: {
            std::array<int, 81> place{};
            for (int i = 0; i < 81; ++i) place[static_cast<size_t>(i)] = 3 * ((i / 9) % 3) + (i % 9) % 3;
            groupsTag(place);
            v.layout = "zz";
            break;
        }
        case 4:
            v.layout = "pp" + groupsTag(irregularRegions(rng));
            break;
        default:
            v.layout = "qq";
            break;
    }
    return v;
}

inline std::string givensText(const Grid& g) {
    std::string t;
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c)
            if (g[static_cast<size_t>(idx(c, r))] != 0) t += cellPair(c, r) + std::to_string(g[static_cast<size_t>(idx(c, r))]);
    return t;
}

inline std::string variantText(const Variant& v, const Grid& givens, const Grid& solution) {
    std::string tag = v.layout;
    if (v.kind == 2)
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c)
                if (solution[static_cast<size_t>(idx(c, r))] % 2 == 0) tag += cellPair(c, r);
    return givensText(givens) + "///" + tag;
}

struct Carved {
    Variant variant;
    Grid solution;
    Grid givens;
};

// A uniquely solvable puzzle of the kind (menu index 0..5) with at least minGivens givens: the
// floor keeps the puzzles within what a player (and the exact solver) takes in reasonable time.
inline Carved carveVariant(int kind, std::mt19937_64& rng, int minGivens = 24) {
    Variant v = makeVariant(kind, rng);
    const Grid solution = v.planted.empty() ? randomFull(v.problem, rng) : v.planted;
    if (kind == 2) {  // the parities become part of the rules
        v.problem.allowed.resize(81);
        for (int i = 0; i < 81; ++i)
            v.problem.allowed[static_cast<size_t>(i)] = solution[static_cast<size_t>(i)] % 2 == 0 ? 0x0AA : 0x155;
    }
    Grid g = solution;
    std::vector<int> order;
    for (int i = 0; i <= 40; ++i) order.push_back(i);
    std::shuffle(order.begin(), order.end(), rng);
    int givens = 81;
    for (int i : order) {
        const int cut = i == 40 ? 1 : 2;
        if (givens - cut < minGivens) continue;
        const Grid keep = g;
        g[static_cast<size_t>(i)] = 0;
        g[static_cast<size_t>(80 - i)] = 0;
        if (Solver::unique(v.problem, g)) givens -= cut;
        else g = keep;
    }
    return {v, solution, g};
}

}  // namespace varmake
