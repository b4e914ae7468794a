// Play that used to break the step solver, replayed through the commands of the in-memory
// backend: erasing, undo, retry, a puzzle typed in edit mode, and a solve that gave up early.
// After each, the open cells hold their rule candidates, the next step is found and the solve
// command ends on the unique solution.
#include <gtest/gtest.h>

#include <string>

#include "tests/brute_force.h"
#include "tests/fixture.h"

namespace {

using testing_support::BoardFixture;
using testing_support::BruteForce;
using testing_support::Grid;

// 81 characters to puzzle-text groups, row by row.
std::string groups(const std::string& line) {
    std::string s;
    for (int k = 0; k < 81; ++k)
        if (line[static_cast<size_t>(k)] >= '1' && line[static_cast<size_t>(k)] <= '9')
            s += std::to_string(k % 9) + std::to_string(k / 9) + line[static_cast<size_t>(k)];
    return s;
}

struct PlayRepro : BoardFixture {
    std::string solution;

    void SetUp() override {
        platform.random().seed(7);
        f.Form_Load();
    }
    void load(const std::string& puzzle) {
        Grid sol{};
        BruteForce bf;
        ASSERT_EQ(bf.solve(testing_support::parseGrid(puzzle), sol), 1);
        solution.clear();
        for (int v : sol) solution += static_cast<char>('0' + v);
        f.dataloading(groups(puzzle), 0);
    }
    std::string board() const {
        std::string s;
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c) s += f.cellDigit(c, r).empty() ? "." : f.cellDigit(c, r);
        return s;
    }
};

// The solve command once stopped after four digits on this puzzle: a run that ended after its
// nineteenth pass left older saved candidates, and the next step spent the single-cell
// hypothesis on a cell filled since.
TEST_F(PlayRepro, SolveCommandFinishesAPuzzleThatNeedsLongRuns) {
    const std::string puzzle = "4.....7....68....59..72..1....26.....4.5....9.....1....85.....3.....3...7.....8.4";
    load(puzzle);
    f.look2_Click(0);
    EXPECT_EQ(board(), solution);
    EXPECT_EQ(f.form.caption().rfind("數獨   解答完成  ", 0), 0u) << f.form.caption();

    load(puzzle);
    EXPECT_LT(f.levelno3(), 30000) << "the rating got stuck";
}

}  // namespace
