// Start-up of the main window on the in-memory backend: the load handler to the first puzzle on
// the board, with no bank file and with bank files of 16,000 lines.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/puzzle_sets.h"
#include "board/formpz.h"
#include "board/startup.h"
#include "ui/memory_backend.h"

namespace {

namespace fs = std::filesystem;

// An 81-character puzzle ("." or "0" for an empty cell) as a bank line: five-digit level, class
// letter, then a group of column, row and digit per given.
std::string bankLine(const std::string& puzzle, int level) {
    char head[8];
    std::snprintf(head, sizeof head, "%05d%c", level, 'a');
    std::string line = head;
    for (int i = 0; i < 81; ++i) {
        const char v = puzzle[static_cast<size_t>(i)];
        if (v < '1' || v > '9') continue;
        line += static_cast<char>('0' + i % 9);
        line += static_cast<char>('0' + i / 9);
        line += v;
    }
    return line;
}

class Folder {
public:
    explicit Folder(const std::string& tag) {
        path_ = fs::temp_directory_path() / ("shudu-bench-" + tag + "-" + std::to_string(::getpid()));
        fs::create_directories(path_);
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Two bank files of 8,000 lines each, levels spread over the bank command's range.
void writeBankFiles(const fs::path& dir) {
    const std::vector<std::string> puzzles = bench_data::publicPuzzles();
    if (puzzles.empty()) return;
    size_t k = 0;
    for (const char* name : {"puzl.txt", "puzl1.txt"}) {
        std::ofstream out(dir / name, std::ios::binary);
        for (int i = 0; i < 8000; ++i, ++k) {
            const std::string line = bankLine(puzzles[k % puzzles.size()], 2 + static_cast<int>((k * 7919) % 7999));
            if (line.size() > 20) out << line << "\r\n";
        }
    }
}

void runStartUps(benchmark::State& state, const fs::path& dir) {
    for (auto _ : state) {
        ui::MemoryPlatform platform;
        puzl::Module module;
        module.workDir = dir;
        board::Formpz f(platform, module);
        ui::RecordingSink sink;
        f.form.surface.setSink(&sink);
        puzl::Main(f);
        int filled = 0;
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 9; ++r) filled += !f.cellDigit(c, r).empty();
        if (filled < 17) {
            state.SkipWithError("start-up showed no puzzle");
            break;
        }
        state.counters["bank"] = f.Listsort.listCount();
    }
}

void BM_StartUpEmptyFolder(benchmark::State& state) {
    Folder dir("empty");
    runStartUps(state, dir.path());
}
BENCHMARK(BM_StartUpEmptyFolder)->Unit(benchmark::kMillisecond);

void BM_StartUpSixteenThousandBankLines(benchmark::State& state) {
    Folder dir("banks");
    writeBankFiles(dir.path());
    runStartUps(state, dir.path());
}
BENCHMARK(BM_StartUpSixteenThousandBankLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
