// rate_file [--jobs N] PATH: rates every puzzle of a file (81 characters a line, "." or "0" empty)
// as the main window would, so that the ladder can be timed against other raters on the same
// file. With --jobs N the puzzles are shared among N threads, each with a window of its own; the
// output is the same, in the same order, as with one thread.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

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

struct Window {
    ui::MemoryPlatform platform;
    puzl::Module module;
    board::Formpz f{platform, module};
    Window() { f.cellSize = 822; }
};

struct Result {
    int level = 0;
    bool done = false;
    double seconds = 0;  // loading and rating
};

Result rate(Window& w, const std::string& grid) {
    Result res;
    const std::string text = bench_data::puzzleText(grid);
    const auto t0 = std::chrono::steady_clock::now();
    w.f.dataloading(text, 0);
    res.level = w.f.levelno3();
    res.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    res.done = ladderFinishes(w.f);
    return res;
}

int usage() {
    std::fprintf(stderr, "usage: rate_file [--jobs N] PATH\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int jobs = 1;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--jobs" && i + 1 < argc) {
            jobs = std::atoi(argv[++i]);
            if (jobs < 1 || jobs > 256) return usage();
        } else if (!path && arg.rfind("--", 0) != 0) {
            path = argv[i];
        } else {
            return usage();
        }
    }
    if (!path) return usage();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "rate_file: cannot read %s\n", path);
        return 1;
    }

    std::vector<std::string> grids;
    int lineNo = 0;
    std::string line;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!wellFormed(line)) {
            if (!line.empty()) std::fprintf(stderr, "line %d: not an 81-character puzzle, skipped\n", lineNo);
            continue;
        }
        grids.push_back(line.substr(0, 81));
    }

    const auto wall0 = std::chrono::steady_clock::now();
    std::vector<Result> results(grids.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        Window w;
        for (size_t i; (i = next++) < grids.size();) results[i] = rate(w, grids[i]);
    };
    jobs = std::min<int>(jobs, static_cast<int>(std::max<size_t>(grids.size(), 1)));
    if (jobs == 1) {
        work();
    } else {
        std::vector<std::thread> threads;
        for (int t = 0; t < jobs; ++t) threads.emplace_back(work);
        for (auto& t : threads) t.join();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();

    int finished = 0;
    double seconds = 0;
    for (size_t i = 0; i < grids.size(); ++i) {
        finished += results[i].done;
        seconds += results[i].seconds;
        std::printf("%d\t%s\t%s\n", results[i].level, results[i].done ? "finished" : "stuck", grids[i].c_str());
    }
    std::printf("total\t%zu puzzles\t%d finished\t%.3f s rating\n", grids.size(), finished, seconds);
    std::fprintf(stderr, "rate_file: %zu puzzles on %d thread%s in %.3f s: %.0f puzzles/s\n", grids.size(), jobs,
                 jobs == 1 ? "" : "s", wall, wall > 0 ? static_cast<double>(grids.size()) / wall : 0.0);
    return 0;
}
