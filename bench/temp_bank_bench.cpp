// The temporary-bank list ("暫存題庫", also behind Ctrl+R) over a pz.txt of pasted puzzle
// collections: lines without a header, most of them bare ("givens///"), some with entered digits,
// and from line 9,955 on repeats of earlier puzzles, which take the place of the bare copies.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/puzzle_sets.h"
#include "board/formpz.h"
#include "ui/memory_backend.h"

namespace {

namespace fs = std::filesystem;

// Puzzle k of the collection: a public puzzle with its digits shifted by k / (number of puzzles),
// so that the first nine rounds are all different.
std::string recordLine(const std::vector<std::string>& puzzles, size_t k) {
    const std::string& p = puzzles[k % puzzles.size()];
    const int shift = static_cast<int>((k / puzzles.size()) % 9);
    std::string givens;
    for (int i = 0; i < 81; ++i) {
        const char v = p[static_cast<size_t>(i)];
        if (v < '1' || v > '9') continue;
        givens += static_cast<char>('0' + i % 9);
        givens += static_cast<char>('0' + i / 9);
        givens += static_cast<char>('1' + (v - '1' + shift) % 9);
    }
    // Every fifth line carries a digit entered by the player.
    return givens + "///" + (k % 5 == 4 ? "885" : "");
}

void BM_ReadTempBank(benchmark::State& state) {
    const std::vector<std::string> puzzles = bench_data::publicPuzzles();
    if (puzzles.empty()) {
        state.SkipWithError("no public puzzle sets");
        return;
    }
    const fs::path dir = fs::temp_directory_path() / ("shudu-bench-pz-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        std::ofstream out(dir / "pz.txt", std::ios::binary);
        for (size_t k = 0; k < static_cast<size_t>(state.range(0)); ++k) out << recordLine(puzzles, k) << "\r\n";
    }
    ui::MemoryPlatform platform;
    puzl::Module module;
    module.workDir = dir;
    board::Formpz f(platform, module);
    for (auto _ : state) {
        f.read_Click();
        benchmark::DoNotOptimize(f.List1.listCount());
    }
    state.counters["entries"] = f.List1.listCount();
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_ReadTempBank)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace
