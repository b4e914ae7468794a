// Playing real puzzles through the commands: explained steps until the board is full, the solve
// command, and the next-step command pressed twice per digit, all ending on the unique solution.
// Puzzles that the ladder cannot finish yet still may never receive a wrong digit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/brute_force.h"
#include "tests/fixture.h"

namespace {

using testing_support::BoardFixture;
using testing_support::BruteForce;
using testing_support::Grid;

struct DataSet {
    const char* file;
    size_t limit;  // puzzles taken from the top of the file
    const char* name;
};

// An 81-character line as the givens of a puzzle text.
std::string puzzleText(const std::string& line) {
    std::string t;
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c) {
            const char ch = line[static_cast<size_t>(c + 9 * r)];
            if (ch >= '1' && ch <= '9') t += std::to_string(c) + std::to_string(r) + ch;
        }
    return t;
}

class PlayScenarioTest : public BoardFixture, public ::testing::WithParamInterface<DataSet> {
protected:
    std::string board() const {
        std::string s;
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c) s += f.cellDigit(c, r).empty() ? "." : f.cellDigit(c, r);
        return s;
    }
    static std::string gridText(const Grid& g) {
        std::string s;
        for (int v : g) s += static_cast<char>('0' + v);
        return s;
    }
    // First cell whose digit differs from the solution, or "".
    std::string wrongDigit(const Grid& sol) const {
        const std::string b = board();
        for (size_t i = 0; i < 81; ++i)
            if (b[i] != '.' && b[i] != static_cast<char>('0' + sol[i]))
                return "(" + std::to_string(i % 9 + 1) + "," + std::to_string(i / 9 + 1) + ") holds " + b[i];
        return {};
    }
    void load(const std::string& line) {
        f.moveCount = 0;
        f.diffScore = 0;
        f.dataloading(puzzleText(line), 0);
    }
};

TEST_P(PlayScenarioTest, StepsSolveAndNextStepEndOnTheSolution) {
    const DataSet& set = GetParam();
    auto puzzles = testing_support::readPuzzles(std::string(SHUDU_DATA_DIR) + "/" + set.file);
    ASSERT_FALSE(puzzles.empty());
    if (puzzles.size() > set.limit) puzzles.resize(set.limit);
    BruteForce bf;
    for (size_t n = 0; n < puzzles.size(); ++n) {
        SCOPED_TRACE("puzzle " + std::to_string(n + 1) + " " + puzzles[n]);
        Grid sol{};
        ASSERT_EQ(bf.solve(testing_support::parseGrid(puzzles[n]), sol), 1);
        const std::string solution = gridText(sol);

        // Explained steps, one digit each, until the board is full or no step is found.
        load(puzzles[n]);
        bool finished = false;
        for (int move = 0; move < 81 && !finished; ++move) {
            const std::string before = board();
            f.solveStep(0);
            ASSERT_EQ(wrongDigit(sol), "") << "after step " << move + 1 << ", trail " << f.techTrail;
            finished = board().find('.') == std::string::npos;
            if (board() == before) break;
        }
        if (!finished) continue;  // beyond the rungs on the ladder today
        EXPECT_EQ(board(), solution);
        EXPECT_EQ(f.form.caption().rfind(f.List3.text(), 0), 0u) << "the caption opens with the applied line";

        // The solve command on the same puzzle.
        load(puzzles[n]);
        f.look2_Click(0);
        EXPECT_EQ(board(), solution);
        EXPECT_EQ(f.form.caption().rfind("數獨   解答完成  ", 0), 0u) << f.form.caption();
        ASSERT_GT(f.List3.listCount(), 0);
        EXPECT_EQ(f.List3.list(0).substr(f.List3.list(0).size() - 6), "   001");

        // The next-step command: the first press circles the cell, the second places it.
        load(puzzles[n]);
        f.ansone->setChecked(false);
        for (int press = 0; press < 2 * 81 && board().find('.') != std::string::npos; ++press) {
            const std::string before = board();
            f.ansone->click();
            ASSERT_EQ(wrongDigit(sol), "") << "after press " << press + 1;
            if (press % 2 == 0) EXPECT_EQ(board(), before) << "a first press places nothing";
            else if (board() == before) break;
        }
        EXPECT_EQ(board(), solution);
    }
}

INSTANTIATE_TEST_SUITE_P(Data, PlayScenarioTest,
                         ::testing::Values(DataSet{"top95.txt", 95, "top95"},
                                           DataSet{"17clue-sample1000.txt", 40, "clue17"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
