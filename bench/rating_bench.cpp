// The silent rating of a loaded puzzle, as the bank and notes commands run it: time per puzzle,
// with the median and the worst puzzle of each set, and the puzzles rated per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "board/formpz.h"
#include "bench/puzzle_sets.h"
#include "ui/memory_backend.h"

namespace {

// One main window reused for every puzzle and every run, with its cell size set once before any
// load, as the rate_file windows set it.
struct Window {
    ui::MemoryPlatform platform;
    puzl::Module module;
    board::Formpz f{platform, module};
    Window() { f.cellSize = 822; }
};

// Each puzzle is rated `runs` times and only its fastest run is kept, so the median and worst
// figures show the rating's own work.
void ratingPerPuzzle(benchmark::State& state, const char* file, int runs) {
    const auto puzzles = bench_data::readPuzzleTexts(file);
    if (puzzles.empty()) {
        state.SkipWithError("no puzzles");
        return;
    }
    Window w;
    std::vector<double> ms;
    long long scoreSum = 0;
    for (auto _ : state) {
        ms.clear();
        for (const auto& p : puzzles) {
            double best = 1e300;
            for (int k = 0; k < runs; ++k) {
                // The load stays outside the timed span and is repeated before every run, so each
                // rating starts from the same freshly loaded board.
                w.f.dataloading(p, 0);
                const auto t0 = std::chrono::steady_clock::now();
                const int score = w.f.levelno3();
                const auto t1 = std::chrono::steady_clock::now();
                best = std::min(best, std::chrono::duration<double, std::milli>(t1 - t0).count());
                benchmark::DoNotOptimize(score);
                // Scores are summed from the first run only and kept alive after the loop, so the
                // rating calls cannot be dropped as unused.
                if (k == 0) scoreSum += score;
            }
            ms.push_back(best);
        }
    }
    double totalMs = 0;
    for (double t : ms) totalMs += t;
    std::sort(ms.begin(), ms.end());
    state.counters["puzzles"] = static_cast<double>(ms.size());
    // Best times summed over the set: 95 puzzles totalling 190 ms give 500 puzzles per second,
    // load time excluded.
    state.counters["puzzles_per_s"] = totalMs > 0 ? 1000.0 * static_cast<double>(ms.size()) / totalMs : 0.0;
    // Index size / 2 takes the upper of the two middle values when the count is even.
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
    benchmark::DoNotOptimize(scoreSum);
}

void BM_RatingPerPuzzle_top95(benchmark::State& s) { ratingPerPuzzle(s, "top95.txt", 3); }
void BM_RatingPerPuzzle_17clue(benchmark::State& s) { ratingPerPuzzle(s, "17clue-sample1000.txt", 3); }
void BM_RatingPerPuzzle_hardest11(benchmark::State& s) { ratingPerPuzzle(s, "hardest11.txt", 3); }
BENCHMARK(BM_RatingPerPuzzle_hardest11)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RatingPerPuzzle_top95)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RatingPerPuzzle_17clue)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
