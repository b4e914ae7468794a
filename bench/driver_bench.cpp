// The driver with limit 0 right after a load, as every loader runs it: time per puzzle.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "board/formpz.h"
#include "ui/memory_backend.h"

namespace {

std::vector<std::string> readPuzzles(const std::string& name) {
    std::vector<std::string> out;
    std::ifstream in(std::string(SHUDU_DATA_DIR) + "/" + name);
    std::string line;
    while (std::getline(in, line))
        if (line.size() >= 81) out.push_back(line.substr(0, 81));
    return out;
}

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

void driverAfterLoad(benchmark::State& state, const char* file) {
    const auto puzzles = readPuzzles(file);
    if (puzzles.empty()) {
        state.SkipWithError("no puzzles");
        return;
    }
    ui::MemoryPlatform platform;
    puzl::Module module;
    board::Formpz f(platform, module);
    size_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        load(f, puzzles[i]);
        i = (i + 1) % puzzles.size();
        state.ResumeTiming();
        f.reloadsf00(0);
        benchmark::DoNotOptimize(f.placedCount);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_DriverAfterLoad_top95(benchmark::State& s) { driverAfterLoad(s, "top95.txt"); }
void BM_DriverAfterLoad_17clue(benchmark::State& s) { driverAfterLoad(s, "17clue-sample1000.txt"); }
BENCHMARK(BM_DriverAfterLoad_top95);
BENCHMARK(BM_DriverAfterLoad_17clue);

}  // namespace
