// The generator shared by the special-puzzle tools (make_triple, make_colors): carves uniquely
// solvable puzzles from random full grids and keeps those whose rating run used one of the
// wanted technique marks and that the ladder finishes, written as bank lines.
//
// Each candidate is carved from a random full grid by taking out point-symmetric pairs of givens
// in random order while the puzzle keeps exactly one solution. It is rated as the add command
// rates a puzzle (levelno3); it is kept when the rating run left one of the wanted marks in the
// technique trail, the ladder finishes it, and its level lies in the banks' range of 2 to 8000.
// Lines are written in the bank form: level, class letter "s", canonical code; CR LF ends.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "board/formpz.h"
#include "tools/exact_solver.h"
#include "tools/ladder_check.h"
#include "tools/random_grid.h"
#include "ui/memory_backend.h"
#include "ui/vb.h"

namespace tools {

inline exact::Grid carve(const exact::Grid& full, Rng& rng) {
    exact::Grid p = full;
    std::vector<int> order;
    for (int i = 0; i <= 40; ++i) order.push_back(i);
    for (size_t k = order.size() - 1; k > 0; --k) std::swap(order[k], order[static_cast<size_t>(rng.below(static_cast<int>(k) + 1))]);
    for (int i : order) {
        exact::Grid q = p;
        q[static_cast<size_t>(i)] = 0;
        q[static_cast<size_t>(80 - i)] = 0;
        if (exact::Solver::isUnique(q)) p = q;
    }
    return p;
}

inline std::string groupsOf(const exact::Grid& g) {
    std::string s;
    for (int i = 0; i < 81; ++i)
        if (g[static_cast<size_t>(i)])
            s += std::to_string(i % 9) + std::to_string(i / 9) + std::to_string(g[static_cast<size_t>(i)]);
    return s;
}

// The whole tool: "name [--seed N] [--count N]" writes count bank lines to standard output whose
// rating trail holds one of the letters of marks; exit status 1 when fewer were found.
inline int makeBank(int argc, char** argv, const char* name, const char* marks, std::uint64_t seed, int count) {
    for (int a = 1; a + 1 < argc; a += 2) {
        if (std::strcmp(argv[a], "--seed") == 0) seed = std::strtoull(argv[a + 1], nullptr, 10);
        else if (std::strcmp(argv[a], "--count") == 0) count = std::atoi(argv[a + 1]);
    }
    Rng rng{seed};
    ui::MemoryPlatform platform;
    puzl::Module module;
    board::Formpz f(platform, module);
    f.cellSize = 822;
    std::set<std::string> codes;
    long tries = 0;
    while (static_cast<int>(codes.size()) < count && tries < 200000) {
        ++tries;
        exact::Grid full{};
        fill(full, 0, rng);
        const std::string code = board::Formpz::Fix2str(groupsOf(carve(full, rng)));
        if (codes.count(code)) continue;
        f.dataloading(code, 0);
        const int level = f.levelno3();
        if (f.techTrail.find_first_of(marks) == std::string::npos || level < 2 || level > 8000) continue;
        if (!ladderFinishes(f)) continue;
        codes.insert(code);
        std::cout << vb::ZeroPad(level, 5) << "s" << code << "\r\n" << std::flush;
    }
    std::cerr << name << ": " << codes.size() << " puzzles from " << tries << " tries\n";
    return static_cast<int>(codes.size()) < count ? 1 : 0;
}

}  // namespace tools
