// rate_file PATH: rates every puzzle of a file (81 characters a line, "." or "0" empty) as the main
// window would, so that the ladder can be timed against other raters on the same file.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "bench/rate_file/rate_lines.h"
#include "board/formpz.h"
#include "ui/memory_backend.h"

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
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    // The solver logs contradictions into its working folder: a private one, gone at the end, so
    // that a batch run leaves no file behind.
    std::error_code ec;
    const auto work = std::filesystem::temp_directory_path(ec) / ("rate_file-" + std::to_string(::getpid()));
    std::filesystem::create_directories(work, ec);
    if (ec) {
        std::fprintf(stderr, "rate_file: cannot make a work folder: %s\n", ec.message().c_str());
        return 1;
    }
    ui::MemoryPlatform platform;
    puzl::Module module;
    module.workDir = work;
    int status = 0;
    {
        board::Formpz f(platform, module);
        f.cellSize = 822;
        const rate_file::Totals t = rate_file::rateLines(f, rate_file::splitLines(content), stdout);
        std::printf("total\t%d puzzles\t%d finished\t%d invalid\t%.3f s rating\n", t.count, t.finished, t.invalid,
                    t.seconds);
        if (std::fflush(stdout) != 0) status = 1;
    }
    std::filesystem::remove_all(work, ec);
    return status;
}
