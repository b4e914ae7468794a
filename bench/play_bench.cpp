// The next-step key (F12) on the in-memory backend: both presses, the circle and then the placed
// and explained cell, over every step of every top95 puzzle the ladder solves. The handler never
// waits on the clock, so the figures are its work alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "board/formpz.h"
#include "bench/puzzle_sets.h"
#include "ui/memory_backend.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

bool boardFull(const board::Formpz& f) {
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r)
            if (f.cellDigit(c, r).empty()) return false;
    return true;
}

// The window as the player finds it after start-up, in an empty work folder of its own.
struct Window {
    fs::path dir = fs::temp_directory_path() / "shudu_play_bench";
    ui::MemoryPlatform platform;
    puzl::Module module;
    board::Formpz f{platform, module};
    Window() {
        fs::remove_all(dir);
        fs::create_directories(dir);
        module.workDir = dir.string();
        platform.random().seed(7);
        f.Form_Load();
    }
    ~Window() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

double ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1))];
}

double worst(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

void BM_NextStepKey_top95(benchmark::State& state) {
    const auto puzzles = bench_data::readPuzzleTexts("top95.txt");
    if (puzzles.empty()) {
        state.SkipWithError("no puzzles");
        return;
    }
    Window w;
    board::Formpz& f = w.f;
    std::vector<double> pair, first, second, opening;
    int solved = 0;
    for (auto _ : state) {
        pair.clear(), first.clear(), second.clear(), opening.clear();
        solved = 0;
        for (const auto& p : puzzles) {
            f.dataloading(p, 0);
            if (f.levelno3() >= 30000) continue;  // the ladder gets stuck on it: F12 would too
            f.dataloading(p, 0);
            ++solved;
            f.ansone->setChecked(false);
            for (int step = 0; step < 81 && !boardFull(f); ++step) {
                const size_t before = f.Getss().size();
                const auto t0 = Clock::now();
                f.ansone->click();  // circles the next cell
                const auto t1 = Clock::now();
                f.ansone->click();  // places and explains it
                const auto t2 = Clock::now();
                first.push_back(ms(t0, t1));
                second.push_back(ms(t1, t2));
                pair.push_back(ms(t0, t2));
                if (step == 0) opening.push_back(ms(t0, t2));
                if (f.Getss().size() == before) break;
            }
        }
    }
    state.counters["puzzles"] = solved;
    state.counters["pairs"] = static_cast<double>(pair.size());
    state.counters["pair_median_ms"] = median(pair);
    state.counters["pair_p99_ms"] = quantile(pair, 0.99);
    state.counters["pair_worst_ms"] = worst(pair);
    state.counters["pairs_over_5ms"] = static_cast<double>(std::count_if(pair.begin(), pair.end(), [](double t) { return t > 5; }));
    state.counters["first_press_worst_ms"] = worst(first);
    state.counters["second_press_worst_ms"] = worst(second);
    state.counters["opening_pair_median_ms"] = median(opening);
    state.counters["opening_pair_worst_ms"] = worst(opening);
}
BENCHMARK(BM_NextStepKey_top95)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
