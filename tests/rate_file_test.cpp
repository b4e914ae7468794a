// The batch rater's reading of a puzzle file and its report: line ends of every kind, a
// byte-order mark, lines that are no puzzle reported in their place, and "finished" meaning
// that the solve command fills the board.
#include <gtest/gtest.h>

#include <stdio.h>
#include <sys/wait.h>

#include <fstream>
#include <string>
#include <vector>

#include "bench/puzzle_sets.h"
#include "bench/rate_file/rate_lines.h"
#include "tests/fixture.h"

namespace {

using Lines = std::vector<std::string>;

TEST(RateFileLines, EveryKindOfLineEnd) {
    struct Case {
        const char* name;
        std::string content;
        Lines lines;
    };
    const Case cases[] = {
        {"LF", "a\nb\n", {"a", "b"}},
        {"CRLF", "a\r\nb\r\n", {"a", "b"}},
        {"CR only", "a\rb\r", {"a", "b"}},
        {"mixed, last line without an end", "a\r\rb\nc", {"a", "", "b", "c"}},
        {"byte-order mark", "\xEF\xBB\xBF" "a\rb", {"a", "b"}},
        {"a mark only at the start is dropped", "a\n\xEF\xBB\xBF" "b", {"a", "\xEF\xBB\xBF" "b"}},
        {"empty", "", {}},
    };
    for (const auto& k : cases) EXPECT_EQ(rate_file::splitLines(k.content), k.lines) << k.name;
}

const std::string kPuzzle = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

TEST(RateFileLines, WhatIsNoPuzzle) {
    std::string twiceInRow = kPuzzle, twiceInBox = kPuzzle, zeros = kPuzzle, letter = kPuzzle;
    twiceInRow[1] = '4';
    twiceInBox[10] = '4';
    for (char& ch : zeros)
        if (ch == '.') ch = '0';
    letter[3] = 'x';
    struct Case {
        std::string line;
        std::string why;
    };
    const Case cases[] = {
        {kPuzzle, ""},
        {zeros, ""},
        {kPuzzle + "  \t", ""},
        {kPuzzle.substr(0, 80), "not 81 characters"},
        {kPuzzle + "5", "not 81 characters"},
        {"", "not 81 characters"},
        {letter, "not a cell character"},
        {twiceInRow, "givens break the rules"},
        {twiceInBox, "givens break the rules"},
        {std::string(81, '.'), "no givens"},
    };
    for (const auto& k : cases) EXPECT_EQ(rate_file::invalidReason(k.line), k.why) << k.line;
}

struct RateFileRun : testing_support::BoardFixture {
    // The report of rateLines as text.
    std::string run(const Lines& lines, rate_file::Totals& totals) {
        char* buf = nullptr;
        size_t size = 0;
        FILE* out = open_memstream(&buf, &size);
        totals = rate_file::rateLines(f, lines, out);
        std::fclose(out);
        std::string text(buf, size);
        free(buf);
        return text;
    }
};

TEST_F(RateFileRun, InvalidLinesInTheirPlaceAndFinishedAsTheSolveCommandSays) {
    // Needs long driver runs: one run capped at nineteen passes does not finish it.
    const std::string longRuns = "4.....7....68....59..72..1....26.....4.5....9.....1....85.....3.....3...7.....8.4";
    // Beyond every rung of the ladder.
    const std::string beyond = "..53.....8......2..7..1.5..4....53...1..7...6..32...8..6.5....9..4....3......97..";
    rate_file::Totals t;
    const std::string report = run({kPuzzle, std::string(81, '.'), longRuns, "", beyond}, t);
    const Lines got = rate_file::splitLines(report);
    ASSERT_EQ(got.size(), 5u) << report;
    EXPECT_NE(got[0].find("\tfinished\t" + kPuzzle), std::string::npos) << got[0];
    EXPECT_EQ(got[1], "invalid\tno givens\tline 2") << "never rated with the board before it";
    EXPECT_NE(got[2].find("\tfinished\t" + longRuns), std::string::npos) << got[2];
    EXPECT_EQ(got[3], "invalid\tnot 81 characters\tline 4");
    EXPECT_NE(got[4].find("\tstuck\t" + beyond), std::string::npos) << got[4];
    EXPECT_EQ(t.count, 3);
    EXPECT_EQ(t.finished, 2);
    EXPECT_EQ(t.invalid, 2);

    // The same puzzle rates the same whatever came before it.
    const std::string first = got[2].substr(0, got[2].find('\t'));
    EXPECT_EQ(rate_file::splitLines(run({longRuns}, t))[0].substr(0, first.size() + 1), first + "\t");
}

// A solution grid: all 81 cells given.
const std::string kSolved = "652483917978162435314975628825736149791824563436519872269348751547291386183657294";

TEST_F(RateFileRun, FinishedMeansTheSolveCommandFillsTheBoard) {
    // The rating stops one cell short of the end, or at once when the board is full: only the
    // rest of the solve tells.
    std::string oneEmpty = kSolved;
    oneEmpty[40] = '.';
    struct Case {
        const char* name;
        std::string line;
        const char* word;
    };
    const Case cases[] = {
        {"the rating leaves one cell", kPuzzle, "finished"},
        {"the rating takes no step: one empty cell", oneEmpty, "finished"},
        {"the rating takes no step: a full board", kSolved, "finished"},
        {"a contradiction ends the rating", ".................1.5...2.3......3.2...1.4......5....6..3......4.7..8...962...7...",
         "stuck"},
        {"a contradiction and no step", "...7.............1....23.4.....35.2...6.7.....18.........1....6.3.....9.42.......",
         "stuck"},
        {"no step", "..53.....8......2..7..1.5..4....53...1..7...6..32...8..6.5....9..4....3......97..", "stuck"},
    };
    for (const auto& k : cases) {
        rate_file::Totals t;
        const Lines got = rate_file::splitLines(run({k.line}, t));
        ASSERT_EQ(got.size(), 1u) << k.name;
        EXPECT_NE(got[0].find(std::string("\t") + k.word + "\t" + k.line), std::string::npos) << k.name << ": " << got[0];
    }
}

// Each way of taking "finished", checked against the commands themselves on windows of their own:
// the score must be levelno3's, "finished" whether "直接解答" fills the board, and the board the
// one that "直接解答" leaves.
// With "完整提示" ticked the rating is not quiet: a puzzle the ladder cannot finish keeps a low
// score, so the score tells nothing of the end.
TEST(RateFileFinished, AgreesWithTheRatingAndTheSolveCommand) {
    std::vector<std::string> grids = {kPuzzle, kSolved,
                                      ".................1.5...2.3......3.2...1.4......5....6..3......4.7..8...962...7...",
                                      "...7.............1....23.4.....35.2...6.7.....18.........1....6.3.....9.42......."};
    for (const char* set : {"hardest11.txt", "top95.txt", "solution-counts.txt"})
        for (const auto& g : bench_data::readSet(set)) grids.push_back(g);
    ASSERT_GT(grids.size(), 100u);

    struct Window {
        ui::MemoryPlatform platform;
        puzl::Module module;
        board::Formpz f{platform, module};
        explicit Window(const std::filesystem::path& dir) {
            module.workDir = dir;
            f.cellSize = 822;
        }
        bool full() const {
            for (int c = 0; c <= 8; ++c)
                for (int r = 0; r <= 8; ++r)
                    if (f.cellDigit(c, r).empty()) return false;
            return true;
        }
        void setHintLevel(int level) {
            for (size_t i = 0; i < f.hint.size(); ++i) f.hint[i]->setChecked(static_cast<int>(i) == level);
        }
    };
    testing_support::TempDir dir;
    for (const int level : {1, 3}) {
        Window both(dir.path()), rating(dir.path()), solve(dir.path());
        int stuck = 0;
        for (const auto& g : grids) {
            const std::string text = bench_data::puzzleText(g);
            both.f.dataloading(text, 0);
            both.setHintLevel(level);
            bool solved = false;
            const int score = both.f.levelno3AndSolve(solved);
            rating.f.dataloading(text, 0);
            rating.setHintLevel(level);
            EXPECT_EQ(score, rating.f.levelno3()) << g << " at hint level " << level;
            EXPECT_EQ(both.f.diffScore, 0) << g;
            solve.f.dataloading(text, 0);
            solve.f.look2_Click(0);
            EXPECT_EQ(solved, solve.full()) << g << " at hint level " << level;
            EXPECT_EQ(both.f.Getss(), solve.f.Getss()) << g << ": the board where the solve stopped";
            stuck += !solved;
        }
        EXPECT_GT(stuck, 10) << "the sets hold puzzles that the ladder cannot finish";
    }
}

TEST_F(RateFileRun, TheSolveIsNotRunTwice) {
    // Each contradiction that a step meets goes to the problem log: rating a puzzle and telling
    // whether it finishes logs what "直接解答" alone logs on it, no more.
    const std::string contradicts = ".................1.5...2.3......3.2...1.4......5....6..3......4.7..8...962...7...";
    auto logLines = [](const std::filesystem::path& file) {
        std::ifstream in(file);
        int n = 0;
        for (std::string l; std::getline(in, l);) ++n;
        return n;
    };
    const std::filesystem::path log = dir.path() / "pz_Err.txt";
    f.dataloading(bench_data::puzzleText(contradicts), 0);
    f.look2_Click(0);
    const int bySolve = logLines(log);
    ASSERT_GT(bySolve, 0);
    std::filesystem::remove(log);

    rate_file::Totals t;
    run({contradicts}, t);
    EXPECT_EQ(logLines(log), bySolve);
}

#ifdef SHUDU_RATE_FILE_BIN
// The command itself on paths that cannot be read as a file: one line naming the path on the
// error stream and a failing exit status, never a crash.
TEST(RateFileCommand, PathsThatAreNoReadableFile) {
    testing_support::TempDir dir;
    dir.write("puzzles.txt", kPuzzle + "\n");
    std::filesystem::create_directory(dir.path() / "folder");
    struct Case {
        std::string path;
        bool readable;
    };
    const Case cases[] = {
        {(dir.path() / "puzzles.txt").string(), true},
        {(dir.path() / "folder").string(), false},
        {(dir.path() / "missing.txt").string(), false},
        {"/proc/self/mem", false},  // opens, and every read fails
    };
    const std::string err = (dir.path() / "stderr.txt").string();
    for (const auto& k : cases) {
        const std::string cmd = std::string("'") + SHUDU_RATE_FILE_BIN + "' '" + k.path + "' >/dev/null 2>'" + err + "'";
        const int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << k.path << ": ended by a signal";
        std::ifstream in(err);
        Lines lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        if (k.readable) {
            EXPECT_EQ(WEXITSTATUS(status), 0) << k.path;
            continue;
        }
        EXPECT_NE(WEXITSTATUS(status), 0) << k.path;
        ASSERT_EQ(lines.size(), 1u) << k.path;
        EXPECT_NE(lines[0].find(k.path), std::string::npos) << lines[0];
    }
}

// --jobs takes a whole number from 1 to 256 and nothing else: any other value is refused with one
// line naming it and the range, exit status 2, before any puzzle is rated. A missing value gets
// the usage line.
TEST(RateFileCommand, JobsTakesAWholeNumberInRangeOnly) {
    testing_support::TempDir dir;
    dir.write("puzzles.txt", kPuzzle + "\n");
    const std::string puzzles = (dir.path() / "puzzles.txt").string();
    const std::string out = (dir.path() / "stdout.txt").string(), err = (dir.path() / "stderr.txt").string();
    auto lines = [](const std::string& file) {
        std::ifstream in(file);
        Lines got;
        for (std::string l; std::getline(in, l);) got.push_back(l);
        return got;
    };
    struct Case {
        std::string args;
        bool runs;
        std::string value;  // the value named on refusal
    };
    const Case cases[] = {
        {"--jobs 1 '" + puzzles + "'", true, ""},
        {"--jobs 4 '" + puzzles + "'", true, ""},
        {"--jobs 256 '" + puzzles + "'", true, ""},
        {"'" + puzzles + "' --jobs 2", true, ""},
        {"--jobs 1.5 '" + puzzles + "'", false, "1.5"},
        {"--jobs 2x '" + puzzles + "'", false, "2x"},
        {"--jobs abc '" + puzzles + "'", false, "abc"},
        {"--jobs 0 '" + puzzles + "'", false, "0"},
        {"--jobs -1 '" + puzzles + "'", false, "-1"},
        {"--jobs 257 '" + puzzles + "'", false, "257"},
        {"--jobs 1000 '" + puzzles + "'", false, "1000"},
        {"--jobs 99999999999 '" + puzzles + "'", false, "99999999999"},
        {"--jobs '' '" + puzzles + "'", false, ""},
        {"--jobs ' 2' '" + puzzles + "'", false, " 2"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.args);
        const std::string cmd = std::string("'") + SHUDU_RATE_FILE_BIN + "' " + k.args + " >'" + out + "' 2>'" + err + "'";
        const int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal";
        const Lines said = lines(err);
        if (k.runs) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
            const Lines report = lines(out);
            ASSERT_EQ(report.size(), 2u);
            EXPECT_NE(report[0].find("\tfinished\t" + kPuzzle), std::string::npos) << report[0];
            continue;
        }
        EXPECT_EQ(WEXITSTATUS(status), 2);
        EXPECT_TRUE(lines(out).empty());
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find("\"" + k.value + "\""), std::string::npos) << said[0];
        EXPECT_NE(said[0].find("1 to 256"), std::string::npos) << said[0];
    }

    // No value at all: the usage line.
    const std::string cmd = std::string("'") + SHUDU_RATE_FILE_BIN + "' '" + puzzles + "' --jobs >/dev/null 2>'" + err + "'";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(lines(err), Lines{"usage: rate_file [--jobs N] PATH"});
}
#endif

}  // namespace
