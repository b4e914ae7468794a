// The visible outputs of the solver on the public puzzle sets and the built-in bank, compared with
// the golden files under tests/golden/. Set SHUDU_WRITE_GOLDEN=1 to write the files afresh from
// the code as it stands (only when a change of output is meant).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "bench/puzzle_sets.h"
#include "board/module.h"
#include "tests/fixture.h"
#include "tests/golden_record.h"

namespace {

// Each entry is one line of the built-in bank. puzzlesOf keeps the whole line in the puzzle's name
// and hands everything after its first six characters to puzl::expandPairs.
const char* const kBankLines[] = {
#include "library/builtin_bank.inc"
};

// The name is the key of a line in the golden file, so it must be unique within a set. Two equal
// names would share one entry of the parsed file.
struct Puzzle {
    std::string name;  // set, position and grid
    std::string text;  // the board's own text
};

// Numbers the puzzles from 1 in the order read, so the third grid of top95 is named "top95 3 "
// followed by the grid. Because the name holds the grid itself, editing a puzzle shows as a puzzle
// missing from the golden file, not as changed outputs.
std::vector<Puzzle> puzzlesOf(const std::string& set) {
    std::vector<Puzzle> out;
    if (set == "builtin-bank") {
        int k = 0;
        for (const char* line : kBankLines) {
            const std::string code = std::string(line).substr(6);
            out.push_back({set + " " + std::to_string(++k) + " " + line, puzl::expandPairs(code)});
        }
        return out;
    }
    int k = 0;
    for (const auto& grid : bench_data::readSet(set + ".txt"))
        out.push_back({set + " " + std::to_string(++k) + " " + grid, bench_data::puzzleText(grid)});
    return out;
}

std::string goldenPath(const std::string& set) { return std::string(SHUDU_SOURCE_DIR) + "/tests/golden/" + set + ".txt"; }

// The records of all puzzles, made on a few threads: each thread has its own windows.
std::vector<golden::Fields> recordAll(const std::vector<Puzzle>& puzzles, const std::string& workDir) {
    // Sized up front so each thread writes only the slots whose index it drew. The results keep
    // the order of `puzzles` however the threads interleave.
    std::vector<golden::Fields> out(puzzles.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // Each fetch of `next` hands out one index exactly once, and a thread stops on its first
        // index past the end. With 95 puzzles and four threads the counter ends at 99. All windows
        // share workDir, so every thread's problem log goes to one folder.
        for (size_t i; (i = next++) < puzzles.size();) out[i] = golden::record(puzzles[i].text, workDir);
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) threads.emplace_back(work);
    for (auto& t : threads) t.join();
    return out;
}

class GoldenOutputs : public ::testing::TestWithParam<const char*> {};

TEST_P(GoldenOutputs, AreWhatTheyWere) {
    const std::string set = GetParam();
    const auto puzzles = puzzlesOf(set);
    ASSERT_FALSE(puzzles.empty()) << "no puzzles in " << set;
    testing_support::TempDir dir;
    const auto records = recordAll(puzzles, dir.path().string());

    const char* write = std::getenv("SHUDU_WRITE_GOLDEN");
    // Any non-empty value other than "0" writes the file. Unset, empty or "0" compares against it.
    if (write && *write && std::string(write) != "0") {
        std::ofstream out(goldenPath(set), std::ios::binary);
        for (size_t i = 0; i < puzzles.size(); ++i) out << golden::line(puzzles[i].name, records[i]) << '\n';
        ASSERT_TRUE(out.good()) << "cannot write " << goldenPath(set);
        // GTEST_SKIP returns from the test, so a run that writes the file never also compares
        // against it.
        GTEST_SKIP() << "golden file written: " << goldenPath(set);
    }

    std::ifstream in(goldenPath(set), std::ios::binary);
    ASSERT_TRUE(in) << "no golden file " << goldenPath(set);
    std::map<std::string, std::map<std::string, std::string>> want;  // puzzle name -> field -> value
    for (std::string l; std::getline(in, l);) {
        const size_t tab = l.find('\t');
        if (tab == std::string::npos) continue;
        auto& fields = want[l.substr(0, tab)];
        // Walks the tab-separated items. pos may reach size() so that an empty item after a
        // trailing tab is still seen. For "a\tx=1\ty=2" (size 9) the items are x=1 and y=2, and
        // then pos is 10 and the loop ends.
        for (size_t pos = tab + 1; pos <= l.size();) {
            size_t end = l.find('\t', pos);
            if (end == std::string::npos) end = l.size();
            const std::string item = l.substr(pos, end - pos);
            const size_t eq = item.find('=');
            // Splits at the first '=', so a value may itself hold '='. An item without one is
            // dropped, and a repeated field keeps its last value.
            if (eq != std::string::npos) fields[item.substr(0, eq)] = item.substr(eq + 1);
            pos = end + 1;
        }
    }
    // Catches lines for puzzles the set no longer has. Puzzles missing from the file are reported
    // one by one below.
    EXPECT_EQ(want.size(), puzzles.size()) << "the golden file lists other puzzles than " << set;

    int mismatches = 0;
    for (size_t i = 0; i < puzzles.size(); ++i) {
        const auto found = want.find(puzzles[i].name);
        if (found == want.end()) {
            ADD_FAILURE() << puzzles[i].name << ": not in the golden file";
            continue;
        }
        for (const auto& [field, value] : records[i]) {
            const auto stored = found->second.find(field);
            const std::string now = golden::storedInFull(field) ? value : golden::checksum(value);
            // A field the record makes but the file lacks counts as a mismatch. A field that only
            // the file has is never checked.
            if (stored != found->second.end() && stored->second == now) continue;
            // A few full reports are enough to see what moved.
            if (++mismatches <= 5)
                ADD_FAILURE() << puzzles[i].name << ": " << field << " differs\n  was: "
                              << (stored == found->second.end() ? "(missing)" : stored->second) << "\n  now: "
                              << (golden::storedInFull(field) ? value : now + "\n" + value.substr(0, 3000));
            else
                ADD_FAILURE() << puzzles[i].name << ": " << field << " differs";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, GoldenOutputs,
                         ::testing::Values("hardest11", "top95", "17clue-sample1000", "builtin-bank"),
                         [](const auto& info) {
                             // "17clue-sample1000" becomes "17clue_sample1000", since test names
                             // may hold only letters, digits and underscores.
                             std::string n = info.param;
                             for (auto& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

}  // namespace
