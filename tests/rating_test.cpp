// The silent rating: points of the quiet steps, the stop at 30000, the loud run at the full hint
// level, the step limit, and the board, list and frames put back afterwards.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "solver/solver.h"
#include "tests/brute_force.h"
#include "tests/fixture.h"

namespace {

using testing_support::BoardFixture;

const std::string kSolution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// Stand-in first rung: each call settles the first empty cell of the top row to its column
// number, one line of 50 points, and stops the driver there; it leaves the last four cells
// open, so nothing else is ever determined.
bool rowFiller(solver::Ctx& x) {
    for (int c = 0; c <= 4; ++c) {
        if (!x.s.cellDigit(c, 0).empty()) continue;
        const std::string d(1, static_cast<char>('1' + c));
        x.s.candText(c, 0) = d;
        x.s.explainText += "(" + std::to_string(c + 1) + ",1)-" + d + "  x  /  50\r";
        ++x.s.placedCount;
        return true;
    }
    return false;
}
bool idleRung(solver::Ctx&) { return false; }

struct RatingTest : BoardFixture {
    std::array<solver::Rung, 14> saved = solver::ladderRungs();
    ~RatingTest() override { solver::ladderRungs() = saved; }
    void useRowFiller() {
        auto& rungs = solver::ladderRungs();
        rungs.fill(idleRung);
        rungs[0] = rowFiller;
    }
    std::string board() const {
        std::string s;
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c) s += f.cellDigit(c, r).empty() ? "." : f.cellDigit(c, r);
        return s;
    }
};

// One given at (5,5), away from the top row.
constexpr const char* kOneGiven = "441";

TEST_F(RatingTest, QuietStepsAddTheirPointsAndStopAtTheFirstDeadEnd) {
    const struct {
        const char* name;
        bool fullHints;
        int score;
        int moves;          // moves recorded by the steps
        const char* caption;
    } cases[] = {
        // Five steps of 50 points, then no step: 30000 more, and the loop ends.
        {"quiet", false, 1 + 5 * 50 + 30000, 0, "before"},
        // Loud: the steps show and record themselves, a dead end adds nothing, the loop runs on.
        {"full hint level", true, 1 + 5 * 50, 5, "電腦 無法提供 確定的數字  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        useRowFiller();
        f.dataloading(kOneGiven, 0);
        for (size_t i = 0; i < 4; ++i) f.hint[i]->setChecked(c.fullHints && i == 3);
        f.moveCount = 0;
        f.diffScore = 77;
        f.form.setCaption("before");
        const std::string before = board();

        EXPECT_EQ(f.levelno3(), c.score);
        EXPECT_EQ(f.diffScore, 0);
        EXPECT_FALSE(f.ratingMode);
        EXPECT_EQ(board(), before) << "the board is rebuilt from its own text";
        EXPECT_EQ(f.moveCount, c.moves);
        EXPECT_EQ(f.form.caption(), c.caption);
        EXPECT_GE(f.List1.listCount(), 5) << "the step lines stay in the log";
    }
}

TEST_F(RatingTest, StepLimitCountsTheTextGroups) {
    // With g givens the run takes at most 80 - g steps, one less than the empty cells; with
    // entered digits the "///" makes it two less. At the full hint level every applied step is
    // recorded as a move, which counts them.
    const struct {
        const char* name;
        int open;     // cells left empty at the end of row order
        int entered;  // filled cells at the start that the player entered
        int steps;
    } cases[] = {
        {"full board", 0, 0, 0},
        {"one open cell", 1, 0, 0},
        {"three open cells", 3, 0, 2},
        {"three open cells and entries", 3, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text, entered;
        for (int i = 0; i < 81 - c.open; ++i) {
            const std::string g = std::to_string(i % 9) + std::to_string(i / 9) + kSolution[static_cast<size_t>(i)];
            (i < c.entered ? entered : text) += g;
        }
        for (size_t i = 0; i < 4; ++i) f.hint[i]->setChecked(i == 3);
        f.dataloading(entered.empty() ? text : text + "///" + entered, 0);
        const std::string before = f.Getss();
        f.moveCount = 0;
        const int score = f.levelno3();
        EXPECT_EQ(f.moveCount, c.steps);
        if (c.steps == 0) {
            EXPECT_EQ(score, 1);
        }
        EXPECT_EQ(f.Getss(), before);
    }
}

TEST_F(RatingTest, UnsolvableBoardEndsAtOnce) {
    useRowFiller();
    solver::ladderRungs()[0] = idleRung;
    f.dataloading(kOneGiven, 0);
    // A second step would have added another 30000.
    EXPECT_EQ(f.levelno3(), 1 + 30000);
}

TEST_F(RatingTest, FramesListAndEventsAroundTheRun) {
    useRowFiller();
    f.dataloading(kOneGiven, 0);
    f.List3.move(120, 4321, 900, 1200);
    sink.clear();
    const int pumps = platform.eventPumps;
    f.levelno3();
    EXPECT_EQ(platform.eventPumps, pumps + 1) << "events run once, before the run";
    EXPECT_EQ(f.List3.top, 4321);
    EXPECT_EQ(f.List3.left, 120);

    const int side = 9 * f.cellSize;
    auto frameAt = [&](ui::Colour colour, int x1, int x2) {
        for (size_t i = 0; i < sink.ops.size(); ++i) {
            const auto& op = sink.ops[i];
            if (op.kind == ui::DrawOp::Box && op.colour == colour && op.x1 == x1 && op.y1 == x1 && op.x2 == x2 &&
                op.y2 == x2)
                return static_cast<long>(i);
        }
        return -1L;
    };
    const long redOuter = frameAt(0xFF, 150, 245 + side), redInner = frameAt(0xFF, 200, 200 + side);
    const long blackOuter = frameAt(0, 150, 245 + side), blackInner = frameAt(0, 200, 200 + side);
    ASSERT_GE(redOuter, 0);
    ASSERT_GE(redInner, 0);
    EXPECT_GT(blackOuter, redOuter);
    EXPECT_GT(blackInner, redInner);
}

TEST_F(RatingTest, RatingOfRealPuzzlesIsRepeatable) {
    // Rating twice gives the same figure, and the board is the puzzle again each time.
    const auto puzzles = testing_support::readPuzzles(std::string(SHUDU_DATA_DIR) + "/top95.txt");
    ASSERT_GE(puzzles.size(), 5u);
    for (size_t n = 0; n < 5; ++n) {
        std::string text;
        for (int i = 0; i < 81; ++i)
            if (puzzles[n][static_cast<size_t>(i)] >= '1' && puzzles[n][static_cast<size_t>(i)] <= '9')
                text += std::to_string(i % 9) + std::to_string(i / 9) + puzzles[n][static_cast<size_t>(i)];
        f.dataloading(text, 0);
        const int first = f.levelno3();
        EXPECT_EQ(f.Getss(), text);
        EXPECT_EQ(f.levelno3(), first) << "puzzle " << n + 1;
        EXPECT_GE(first, 1);
    }
}

}  // namespace
