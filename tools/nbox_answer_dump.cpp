// nbox_answer_dump: the full "全部解答" trace (repaints, step texts, score, final board) of every
// generated board that the answer benchmark and the solver tests use, and of top95 as 3x3 boxes.
// Run before and after a change to the non-3x3 solver and compare the outputs byte for byte.
//
//   nbox_answer_dump [top95.txt] > FILE
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/nbox_answer_trace.h"
#include "tools/nbox_boards.h"

namespace {

void dump(const std::string& label, const nboxgen::Puzzle& p) {
    nbox::BoxBoardState st = nboxgen::stateOf(p);
    std::cout << "== " << label << "\n" << nboxgen::answerTrace(st, true);
}

}  // namespace

int main(int argc, char** argv) {
    const int shapes[][2] = {{3, 2}, {4, 2}, {3, 3}, {5, 2}, {4, 3}, {5, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}};
    for (const auto& s : shapes) {
        const int w = s[0], h = s[1];
        const std::string shape = std::to_string(w) + "x" + std::to_string(h);
        // The benchmark's boards.
        for (int i = 0; i < (w * h <= 25 ? 8 : 3); ++i)
            dump(shape + " bench " + std::to_string(i), nboxgen::generate(w, h, 1000 + static_cast<std::uint64_t>(i)));
        // The soundness test's boards.
        if (w * h <= 25)
            for (std::uint64_t seed = 1; seed <= (w * h <= 12 ? 6u : 2u); ++seed)
                dump(shape + " test " + std::to_string(seed),
                     nboxgen::generate(w, h, seed * 7919 + static_cast<std::uint64_t>(w * 10 + h)));
    }
    if (argc > 1) {
        std::ifstream in(argv[1]);
        std::string line;
        for (int n = 0; std::getline(in, line);) {
            if (line.size() < 81) continue;
            nboxgen::Puzzle p;
            p.w = p.h = 3;
            for (int i = 0; i < 81; ++i) {
                const char c = line[static_cast<size_t>(i)];
                p.givens.push_back(c >= '1' && c <= '9' ? c - '0' : 0);
            }
            dump("top95 " + std::to_string(++n), p);
        }
    }
    return 0;
}
