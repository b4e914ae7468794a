// The work of rate_file, apart from its command line: the lines of a puzzle file, which of them
// are puzzles, and the rating of each as the main window does it, with whether its solve command
// fills the board.
#pragma once

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/puzzle_sets.h"
#include "board/formpz.h"

namespace rate_file {

// The whole of a file, or false with the reason when the path cannot be read as one: a folder
// opens like a file on some systems and fails only when read.
inline bool readFile(const char* path, std::string& content, std::string& why) {
    content.clear();
    std::FILE* in = std::fopen(path, "rb");
    if (!in) {
        why = std::strerror(errno);
        return false;
    }
    char buf[1 << 16];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, in)) > 0) content.append(buf, n);
    const bool failed = std::ferror(in) != 0;
    const int err = errno;
    std::fclose(in);
    if (failed) {
        why = std::strerror(err);
        content.clear();
        return false;
    }
    return true;
}

// The lines of a file's text: LF, CRLF and a lone CR each end a line, and a byte-order mark at
// the start is no part of the first line. A last line without a line end still counts.
inline std::vector<std::string> splitLines(const std::string& content) {
    std::vector<std::string> lines;
    size_t i = content.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    std::string line;
    bool open = false;  // characters read since the last line end
    for (; i < content.size(); ++i) {
        const char ch = content[i];
        if (ch == '\r' || ch == '\n') {
            lines.push_back(line);
            line.clear();
            open = false;
            if (ch == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
        } else {
            line += ch;
            open = true;
        }
    }
    if (open) lines.push_back(line);
    return lines;
}

// Why a line is no puzzle to rate, or "" when it is one: exactly 81 characters of "1".."9", "0"
// and "." (blanks after them allowed), at least one given, no digit twice in a row, column or box.
inline std::string invalidReason(std::string line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
    if (line.size() != 81) return "not 81 characters";
    bool any = false;
    unsigned rows[9] = {}, cols[9] = {}, boxes[9] = {};
    for (int i = 0; i < 81; ++i) {
        const char ch = line[static_cast<size_t>(i)];
        if (ch == '.' || ch == '0') continue;
        if (ch < '1' || ch > '9') return "not a cell character";
        any = true;
        const unsigned bit = 1u << (ch - '0');
        const int r = i / 9, c = i % 9, b = r / 3 * 3 + c / 3;
        if ((rows[r] | cols[c] | boxes[b]) & bit) return "givens break the rules";
        rows[r] |= bit;
        cols[c] |= bit;
        boxes[b] |= bit;
    }
    return any ? std::string() : "no givens";
}

struct Totals {
    int count = 0, finished = 0, invalid = 0;
    double seconds = 0;  // spent in the rating
};

// What rate_file says of one line.
struct LineResult {
    std::string invalid;  // why the line is no puzzle; empty for a puzzle
    int level = 0;
    bool done = false;    // "直接解答" fills the board
    double seconds = 0;   // spent in the rating
};

inline LineResult rateLine(board::Formpz& f, const std::string& line) {
    LineResult r;
    r.invalid = invalidReason(line);
    if (!r.invalid.empty()) return r;
    const std::string text = bench_data::puzzleText(line);
    const auto t0 = std::chrono::steady_clock::now();
    // The rating starts its driver afresh: the load's own driver run would be thrown away.
    f.dataloading(text, 2);
    r.level = f.levelno3AndSolve(r.done);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return r;
}

// One output line per input line: "level<TAB>finished|stuck<TAB>puzzle", or
// "invalid<TAB>reason<TAB>line N" for a line that is no puzzle.
inline void printResult(std::FILE* out, const LineResult& r, const std::string& line, size_t n, Totals& t) {
    if (!r.invalid.empty()) {
        ++t.invalid;
        std::fprintf(out, "invalid\t%s\tline %zu\n", r.invalid.c_str(), n + 1);
        return;
    }
    ++t.count;
    t.finished += r.done;
    t.seconds += r.seconds;
    std::fprintf(out, "%d\t%s\t%s\n", r.level, r.done ? "finished" : "stuck", line.substr(0, 81).c_str());
}

inline Totals rateLines(board::Formpz& f, const std::vector<std::string>& lines, std::FILE* out) {
    Totals t;
    for (size_t n = 0; n < lines.size(); ++n) printResult(out, rateLine(f, lines[n]), lines[n], n, t);
    return t;
}

}  // namespace rate_file
