// rate_file [--jobs N] PATH: rates every puzzle of a file (81 characters a line, "." or "0" empty)
// as the main window would, so that the ladder can be timed against other raters on the same
// file. With --jobs N (1 to 256) the puzzles are shared among N threads, each with a window of its
// own; the output is the same, in the same order, as with one thread.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "bench/rate_file/rate_lines.h"
#include "board/formpz.h"
#include "ui/memory_backend.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: rate_file [--jobs N] PATH\n");
    return 2;
}

constexpr int kMaxJobs = 256;

// The whole of `text` as a thread count from 1 to kMaxJobs; 0 for anything else ("1.5", "2x",
// "", a number out of range or too long for an int).
int parseJobs(const std::string& text) {
    int n = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, n);
    if (ec != std::errc() || stop != end || n < 1 || n > kMaxJobs) return 0;
    return n;
}

// One main window of its own per thread, logging into a folder of its own.
struct Window {
    ui::MemoryPlatform platform;
    puzl::Module module;
    std::unique_ptr<board::Formpz> f;
    explicit Window(const std::filesystem::path& dir) {
        module.workDir = dir;
        f = std::make_unique<board::Formpz>(platform, module);
        f->cellSize = 822;
    }
};

}  // namespace

int main(int argc, char** argv) {
    int jobs = 1;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--jobs" && i + 1 < argc) {
            const std::string value = argv[++i];
            jobs = parseJobs(value);
            if (jobs == 0) {
                std::fprintf(stderr, "rate_file: --jobs \"%s\": not a whole number from 1 to %d\n", value.c_str(),
                             kMaxJobs);
                return 2;
            }
        } else if (!path && arg.rfind("--", 0) != 0) {
            path = argv[i];
        } else {
            return usage();
        }
    }
    if (!path) return usage();
    std::string content, why;
    if (!rate_file::readFile(path, content, why)) {
        std::fprintf(stderr, "rate_file: cannot read %s: %s\n", path, why.c_str());
        return 1;
    }
    const std::vector<std::string> lines = rate_file::splitLines(content);

    // The solver logs contradictions into its working folder: a private one, gone at the end, so
    // that a batch run leaves no file behind.
    std::error_code ec;
    const auto work = std::filesystem::temp_directory_path(ec) / ("rate_file-" + std::to_string(::getpid()));
    std::filesystem::create_directories(work, ec);
    if (ec) {
        std::fprintf(stderr, "rate_file: cannot make a work folder: %s\n", ec.message().c_str());
        return 1;
    }

    const auto wall0 = std::chrono::steady_clock::now();
    std::vector<rate_file::LineResult> results(lines.size());
    std::atomic<size_t> next{0};
    auto rateShare = [&](int k) {
        const auto dir = work / std::to_string(k);
        std::error_code e;
        std::filesystem::create_directories(dir, e);
        Window w(dir);
        for (size_t i; (i = next++) < lines.size();) results[i] = rate_file::rateLine(*w.f, lines[i]);
    };
    jobs = std::min<int>(jobs, static_cast<int>(std::max<size_t>(lines.size(), 1)));
    if (jobs == 1) {
        rateShare(0);
    } else {
        std::vector<std::thread> threads;
        for (int t = 0; t < jobs; ++t) threads.emplace_back(rateShare, t);
        for (auto& t : threads) t.join();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();

    rate_file::Totals t;
    for (size_t i = 0; i < lines.size(); ++i) rate_file::printResult(stdout, results[i], lines[i], i, t);
    std::printf("total\t%d puzzles\t%d finished\t%d invalid\t%.3f s rating\n", t.count, t.finished, t.invalid,
                t.seconds);
    // The rating rate is the loading and the rating (with the rest of the solve behind the
    // finished column) alone, summed over the threads.
    std::fprintf(stderr, "rate_file: %d puzzles on %d thread%s in %.3f s: %.0f puzzles/s (rating alone: %.0f puzzles/s per thread)\n",
                 t.count, jobs, jobs == 1 ? "" : "s", wall, wall > 0 ? t.count / wall : 0.0,
                 t.seconds > 0 ? t.count / t.seconds : 0.0);
    int status = std::fflush(stdout) != 0 ? 1 : 0;
    std::filesystem::remove_all(work, ec);
    return status;
}
