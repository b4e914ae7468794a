// "全部解答" of the non-3x3 window (the solve loop, then sweeps that place each single and run the
// loop again) on generated puzzles of every box shape: median and worst time per board.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "board/module.h"
#include "nbox_solver/solver.h"
#include "tools/nbox_gen.h"

namespace {

nbox::BoxBoardState stateOf(const nboxgen::Puzzle& p) {
    nbox::BoxBoardState st;
    st.nbBoxW = p.w;
    st.nbBoxH = p.h;
    st.resetCells();
    const int N = p.side();
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            if (int v = p.givens[static_cast<size_t>(y * N + x)]) {
                st.nbGiven(x, y) = 1;
                nbsolve::drawState(st, x, y, puzl::symOf(N, v));
            }
    return st;
}

void answerAll(nbox::BoxBoardState& st) {
    nbsolve::Headless h(st);
    const int N = st.side();
    bool single = false;
    for (int i = 0; i < N * N && !single; ++i) single = st.isEmpty(i % N, i / N) && st.candCount(i % N, i / N) == 1;
    if (!single) nbsolve::solveRun(h);
    for (bool placed = true; placed;) {
        placed = false;
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x)
                if (st.isEmpty(x, y) && st.candCount(x, y) == 1) {
                    h.drawnumb(x, y, st.nbCand(x, y));
                    nbsolve::solveRun(h);
                    placed = true;
                }
    }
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
            nbox::BoxBoardState st = stateOf(p);
            const auto t0 = std::chrono::steady_clock::now();
            answerAll(st);
            const auto t1 = std::chrono::steady_clock::now();
            ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            solved += nbsolve::getnn(st).sum == 0 && !nbsolve::getnn(st).dead;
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
