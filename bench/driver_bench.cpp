// The driver with limit 0 right after a load, as every loader runs it: time per puzzle.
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

// The board as the loader leaves it just before its driver run.
void load(board::Formpz& f, const std::string& line) {
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c) {
            const char ch = line[static_cast<size_t>(c + 9 * r)];
            f.cellDigit(c, r) = (ch >= '1' && ch <= '9') ? std::string(1, ch) : std::string();
            f.candText(c, r) = "123456789";
            f.candExcluded(c, r).clear();
        }
    f.loadedText = line;
    f.candSavedValid = false;
    f.editMode = false;
}

// Each puzzle timed on its own (best of five runs), so that the median and the worst puzzle show.
void driverPerPuzzle(benchmark::State& state, const char* file) {
    const auto puzzles = bench_data::readSet(file);
    if (puzzles.empty()) {
        state.SkipWithError("no puzzles");
        return;
    }
    ui::MemoryPlatform platform;
    puzl::Module module;
    board::Formpz f(platform, module);
    std::vector<double> us;
    for (auto _ : state) {
        us.clear();
        for (const auto& p : puzzles) {
            double best = 1e300;
            for (int k = 0; k < 5; ++k) {
                load(f, p);
                const auto t0 = std::chrono::steady_clock::now();
                f.reloadsf00(0);
                const auto t1 = std::chrono::steady_clock::now();
                best = std::min(best, std::chrono::duration<double, std::micro>(t1 - t0).count());
            }
            us.push_back(best);
        }
    }
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["worst_us"] = us.back();
}

void BM_DriverPerPuzzle_top95(benchmark::State& s) { driverPerPuzzle(s, "top95.txt"); }
void BM_DriverPerPuzzle_17clue(benchmark::State& s) { driverPerPuzzle(s, "17clue-sample1000.txt"); }
BENCHMARK(BM_DriverPerPuzzle_top95)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DriverPerPuzzle_17clue)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace
