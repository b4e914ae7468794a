// make_variants: generates the built-in region-variant puzzles and overlapping-board records
// (variants/builtin_puzzles.inc).
//
//   make_variants [-o FILE] [--seed N]
//
// Region variants: a random full grid under the kind's units (colour groups, diagonals, odd/even
// parities, same-place groups, random irregular regions, or rows and columns alone) is carved by
// point-symmetric pairs while the exact solver still finds one solution; then, while the main
// window's own solver cannot finish the puzzle from the givens, solution cells are given back.
// Overlapping records: a random full canvas for the layout, carved cell by cell while every board
// stays uniquely solvable on its own (a given on a shared cell counts for both boards and is
// listed in both), then repaired the same way board by board. So every board, and with it the
// whole canvas, has exactly one solution, and the program's step solver finishes each board.
// The output depends only on the seed.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "board/formpz.h"
#include "tools/ladder_check.h"
#include "tools/variant_maker.h"
#include "variants/pz3.h"
#include "ui/memory_backend.h"

namespace {

using namespace varmake;
using unitsolve::Problem;
using unitsolve::Solver;

// Whether the main window's solver, run to the end once, leaves one candidate in every empty cell.
bool programFinishes(const std::string& text, bool variant, int kind) {
    ui::MemoryPlatform platform;
    platform.random().seed(1);
    puzl::Module module;
    board::Formpz f(platform, module);
    f.cellSize = 822;
    if (variant) {
        f.oddEvenMode = kind == 2;
        f.noBoxes = kind == 4 || kind == 5;
        f.dataloadcolor(text);
    } else {
        f.dataloading(text, 0);
    }
    return tools::ladderFinishes(f);
}

std::string makeVariantText(int kind, std::mt19937_64& rng) {
    Carved p = carveVariant(kind, rng);
    Grid& g = p.givens;
    // Give cells back until the program's own solver finishes.
    std::vector<int> missing;
    for (int i = 0; i < 81; ++i)
        if (g[static_cast<size_t>(i)] == 0) missing.push_back(i);
    std::shuffle(missing.begin(), missing.end(), rng);
    while (!programFinishes(variantText(p.variant, g, p.solution), true, kind) && !missing.empty()) {
        g[static_cast<size_t>(missing.back())] = p.solution[static_cast<size_t>(missing.back())];
        missing.pop_back();
    }
    return variantText(p.variant, g, p.solution);
}

// ---- overlapping records ----

struct Layout {
    std::vector<std::pair<int, int>> at;  // cell offsets of the boards
};

int cidx(int x, int y) { return x + 13 * y; }

std::string boardText(const Grid& canvas, std::pair<int, int> at) {
    std::string t;
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c) {
            const int v = canvas[static_cast<size_t>(cidx(at.first + c, at.second + r))];
            if (v != 0) t += cellPair(c, r) + std::to_string(v);
        }
    return t;
}

Problem boardProblem() {
    Problem p;
    p.cells = 81;
    unitsolve::addBoardUnits(p, idx);
    return p;
}

Grid boardGrid(const Grid& canvas, std::pair<int, int> at) {
    Grid g(81, 0);
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c) g[static_cast<size_t>(idx(c, r))] = canvas[static_cast<size_t>(cidx(at.first + c, at.second + r))];
    return g;
}

bool onBoard(int x, int y, std::pair<int, int> at) {
    return x >= at.first && x <= at.first + 8 && y >= at.second && y <= at.second + 8;
}

std::string recordText(const Grid& g, const Layout& lay) {
    std::string rec = boardText(g, lay.at[0]);
    for (size_t b = 1; b < lay.at.size(); ++b)
        rec += "///" + std::to_string(lay.at[b].first / 3) + std::to_string(lay.at[b].second / 3) + "/" + boardText(g, lay.at[b]);
    return rec;
}

// Whether F12, pressed in the main window with the record open in the overlapping window, fills
// every board.
bool f12Finishes(const std::string& rec) {
    ui::MemoryPlatform platform;
    platform.random().seed(1);
    puzl::Module module;
    module.workDir = "/nonexistent-make-variants";
    board::Formpz f(platform, module);
    f.cellSize = 822;
    f.Form_Load();
    for (size_t i = 0; i < f.hint.size(); ++i) f.hint[i]->setChecked(i == 3);
    f.List5.tag = rec;
    f.pz3Window().Command1_Click();
    auto full = [&] {
        for (int b = 0; b < module.subBoardCount; ++b) {
            std::set<std::string> cells;
            const std::string& t = module.subBoardText[static_cast<size_t>(b)];
            for (size_t i = 0; i + 3 <= t.size(); i += 3)
                if (t.compare(i, 3, "///") != 0) cells.insert(t.substr(i, 2));
            if (cells.size() != 81) return false;
        }
        return true;
    };
    f.ansone->setChecked(false);
    for (int press = 0; press < 1500 && !full(); ++press) f.ansone_Click();
    return full();
}

std::string makeRecord(const Layout& lay, std::mt19937_64& rng) {
    Problem canvas;
    canvas.cells = 13 * 22;
    for (const auto& at : lay.at)
        unitsolve::addBoardUnits(canvas, [&at](int c, int r) { return cidx(at.first + c, at.second + r); });
    const Problem board = boardProblem();
    for (;;) {
        const Grid solution = randomFull(canvas, rng);
        Grid g = solution;
        std::vector<int> order;
        for (int i = 0; i < 13 * 22; ++i)
            if (g[static_cast<size_t>(i)] != 0) order.push_back(i);
        std::shuffle(order.begin(), order.end(), rng);
        for (int i : order) {
            const int v = g[static_cast<size_t>(i)];
            g[static_cast<size_t>(i)] = 0;
            bool ok = true;
            for (const auto& at : lay.at)
                if (onBoard(i % 13, i / 13, at) && !Solver::unique(board, boardGrid(g, at))) ok = false;
            if (!ok) g[static_cast<size_t>(i)] = static_cast<std::uint8_t>(v);
        }
        for (const auto& at : lay.at) {
            std::vector<int> missing;
            for (int r = 0; r <= 8; ++r)
                for (int c = 0; c <= 8; ++c)
                    if (g[static_cast<size_t>(cidx(at.first + c, at.second + r))] == 0) missing.push_back(cidx(at.first + c, at.second + r));
            std::shuffle(missing.begin(), missing.end(), rng);
            while (!programFinishes(boardText(g, at), false, 0) && !missing.empty()) {
                g[static_cast<size_t>(missing.back())] = solution[static_cast<size_t>(missing.back())];
                missing.pop_back();
            }
        }
        // Repairs of a later board may give cells that an earlier board shares: check them all again.
        bool allFinish = true;
        for (const auto& at : lay.at) allFinish = allFinish && programFinishes(boardText(g, at), false, 0);
        if (!allFinish) continue;
        // In the overlapping window the driver climbs fewer rungs: give cells back until F12,
        // board after board, finishes the whole canvas there as well.
        std::vector<int> missing;
        for (int i = 0; i < 13 * 22; ++i)
            if (g[static_cast<size_t>(i)] == 0 && solution[static_cast<size_t>(i)] != 0) {
                bool used = false;
                for (const auto& at : lay.at) used = used || onBoard(i % 13, i / 13, at);
                if (used) missing.push_back(i);
            }
        std::shuffle(missing.begin(), missing.end(), rng);
        std::string rec = recordText(g, lay);
        while (!f12Finishes(rec) && !missing.empty()) {
            g[static_cast<size_t>(missing.back())] = solution[static_cast<size_t>(missing.back())];
            missing.pop_back();
            rec = recordText(g, lay);
        }
        return rec;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string outPath;
    std::uint64_t seed = 20261212;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-o" && i + 1 < argc) outPath = argv[++i];
        else if (a == "--seed" && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
        else {
            std::cerr << "usage: make_variants [-o FILE] [--seed N]\n";
            return 2;
        }
    }
    std::mt19937_64 rng(seed);
    std::ostringstream out;
    out << "// Generated by tools/make_variants --seed " << seed << ": do not edit.\n";
    out << "// One region-variant puzzle per kind (menu index order), then the overlapping records.\n";
    out << "static const char* const kBuiltinVariantTexts[6] = {\n";
    for (int kind = 0; kind < 6; ++kind) {
        const std::string t = makeVariantText(kind, rng);
        std::cerr << "variant " << kind << ": " << t.size() << " characters\n";
        out << "    \"" << t << "\",\n";
    }
    out << "};\n";
    const Layout layouts[3] = {{{{0, 0}, {3, 3}}}, {{{0, 0}, {3, 6}}}, {{{0, 0}, {3, 6}, {0, 12}}}};
    out << "static const char* const kBuiltinOverlapRecords[33] = {\n";
    for (int k = 0; k < 33; ++k) {
        const std::string rec = makeRecord(layouts[k % 3], rng);
        std::cerr << "record " << k << ": " << rec.size() << " characters\n";
        out << "    \"" << rec << "\",\n";
    }
    out << "};\n";
    if (outPath.empty()) {
        std::cout << out.str();
    } else {
        std::ofstream f(outPath, std::ios::binary);
        f << out.str();
    }
    return 0;
}
