// rate_file PATH: rates every puzzle of a file (81 characters a line, "." or "0" empty) as the main
// window would, so that the ladder can be timed against other raters on the same file.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "bench/puzzle_sets.h"
#include "board/formpz.h"
#include "ui/memory_backend.h"

namespace {

bool wellFormed(const std::string& line) {
    if (line.size() < 81) return false;
    for (int i = 0; i < 81; ++i) {
        const char ch = line[static_cast<size_t>(i)];
        if (ch != '.' && (ch < '0' || ch > '9')) return false;
    }
    return true;
}

// A complete run of the driver, then: is every empty cell down to one candidate?
bool ladderFinishes(board::Formpz& f) {
    f.explainMode = 2;
    f.candSavedValid = false;
    f.reloadsf00(0);
    f.explainMode = 0;
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c)
            if (f.cellDigit(c, r).empty() && f.candText(c, r).size() != 1) return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: rate_file PATH\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "rate_file: cannot read %s\n", argv[1]);
        return 1;
    }
    ui::MemoryPlatform platform;
    puzl::Module module;
    board::Formpz f(platform, module);
    f.cellSize = 822;

    int count = 0, finished = 0, lineNo = 0;
    double seconds = 0;
    std::string line;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!wellFormed(line)) {
            if (!line.empty()) std::fprintf(stderr, "line %d: not an 81-character puzzle, skipped\n", lineNo);
            continue;
        }
        const std::string text = bench_data::puzzleText(line);
        const auto t0 = std::chrono::steady_clock::now();
        f.dataloading(text, 0);
        const int level = f.levelno3();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const bool done = ladderFinishes(f);
        ++count;
        finished += done;
        std::printf("%d\t%s\t%s\n", level, done ? "finished" : "stuck", line.substr(0, 81).c_str());
    }
    std::printf("total\t%d puzzles\t%d finished\t%.3f s rating\n", count, finished, seconds);
    return 0;
}
