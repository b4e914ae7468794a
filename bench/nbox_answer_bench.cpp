// "全部解答" of the non-3x3 window (the solve loop, then sweeps that place each single and run the
// loop again) on generated puzzles of every box shape: median and worst time per board.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "nbox_solver/solver.h"
#include "tools/nbox_boards.h"

namespace {

double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void answerPerBoard(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), hgt = static_cast<int>(state.range(1));
    const int boards = w * hgt <= 25 ? 8 : 3;
    std::vector<nboxgen::Puzzle> puzzles;
    for (int i = 0; i < boards; ++i) puzzles.push_back(nboxgen::generate(w, hgt, 1000 + static_cast<std::uint64_t>(i)));
    std::vector<double> ms;
    int solved = 0;
    for (auto _ : state) {
        ms.clear();
        solved = 0;
        for (const auto& p : puzzles) {
            // Best of three runs in the thread's own CPU time: other work on a shared machine only
            // ever adds time.
            double best = 1e300;
            for (int run = 0; run < 3; ++run) {
                nbox::BoxBoardState st = nboxgen::stateOf(p);
                nbsolve::Headless h(st);
                const double t0 = threadMs();
                nbsolve::answerAll(h, [] { return true; });
                best = std::min(best, threadMs() - t0);
                if (run == 0) solved += nbsolve::getnn(st).sum == 0 && !nbsolve::getnn(st).dead;
            }
            ms.push_back(best);
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["N"] = w * hgt;
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
    state.counters["solved"] = solved;
    state.counters["boards"] = static_cast<double>(puzzles.size());
}

BENCHMARK(answerPerBoard)
    ->Args({3, 2})->Args({4, 2})->Args({3, 3})->Args({5, 2})->Args({4, 3})->Args({5, 3})->Args({4, 4})
    ->Args({5, 5})->Args({6, 6})->Args({7, 7})->Args({8, 8})->Args({9, 9})
    ->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
