// The whole batch of rate_file on one thread, as one run of the command does it: reading the file,
// a main window of its own, the rating of every line with its "finished" column, and the report.
// Whole-process figures against other raters are taken on the command itself.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/rate_file/rate_lines.h"
#include "board/formpz.h"
#include "ui/memory_backend.h"

namespace {

void rateFileBatch(benchmark::State& state, const char* name) {
    const std::string path = std::string(SHUDU_DATA_DIR) + "/" + name;
    std::string dir = (std::filesystem::temp_directory_path() / "rate_file_bench-XXXXXX").string();
    std::FILE* out = std::fopen("/dev/null", "w");
    if (::mkdtemp(dir.data()) == nullptr || out == nullptr) {
        state.SkipWithError("no work folder or no /dev/null");
        if (out) std::fclose(out);
        return;
    }
    int puzzles = 0;
    for (auto _ : state) {
        std::string content, why;
        if (!rate_file::readFile(path.c_str(), content, why)) {
            state.SkipWithError(why.c_str());
            break;
        }
        const std::vector<std::string> lines = rate_file::splitLines(content);
        ui::MemoryPlatform platform;
        puzl::Module module;
        module.workDir = dir;
        auto f = std::make_unique<board::Formpz>(platform, module);
        f->cellSize = 822;
        const rate_file::Totals t = rate_file::rateLines(*f, lines, out);
        puzzles = t.count;
        benchmark::DoNotOptimize(t.finished);
    }
    std::fclose(out);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    state.counters["puzzles"] = puzzles;
    state.counters["puzzles_per_s"] =
        benchmark::Counter(static_cast<double>(puzzles) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

void BM_RateFileBatch_17clue(benchmark::State& s) { rateFileBatch(s, "17clue-sample1000.txt"); }
void BM_RateFileBatch_top95(benchmark::State& s) { rateFileBatch(s, "top95.txt"); }
void BM_RateFileBatch_hardest11(benchmark::State& s) { rateFileBatch(s, "hardest11.txt"); }
BENCHMARK(BM_RateFileBatch_17clue)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RateFileBatch_top95)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RateFileBatch_hardest11)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
