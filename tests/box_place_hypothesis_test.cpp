// Box-place hypothesis on hand-made boards of one digit: the exact line, the one cell that loses
// the digit, the guards, and the places that are not tried.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "solver/solver.h"
#include "tests/brute_force.h"
#include "tests/technique_fixture.h"

namespace {

using Grid = testing_support::PicturedGrid;

// "*" all nine digits, "-1" all but 1, anything else the candidate string itself.
constexpr const char* kFull = "* * * * * * * * *";

// Digit 1 in boxes 0 and 1 sits at (0,0) (0,1) and (4,0) (3,1); row 5 holds it only in columns 0
// and 3. Assuming it at (0,0) sweeps row 0 and column 0, box 1 is left with (3,1), which sweeps
// column 3, and row 5 is empty.
const Grid kBoard = {"* -1 -1 -1 * -1 -1 -1 -1", "* -1 -1 * -1 -1 -1 -1 -1", "-1 -1 -1 -1 -1 -1 * * *",
                     kFull, kFull, "* -1 -1 * -1 -1 -1 -1 -1", kFull, kFull, kFull};

using testing_support::CellText;

// One scenario for solver::reloadsf072. The fields up to ratingMode and noBoxes set up the board
// and the run's flags. The fields from result on say what the call must return and leave behind.
// The defaults give the kBoard search in explanation mode 1 with nothing placed yet.
struct Case {
    const char* name;
    Grid grid = kBoard;
    std::vector<CellText> set = {};   // candidates changed before the call
    int explainMode = 1;
    // Copied into f.placedCount. The cases show that a count above zero stops the search in modes
    // 0 and 1, but not in mode 2.
    int placedBefore = 0;
    bool ratingMode = false, noBoxes = false;
    bool result = true;
    // Compared whole with lines(), so any extra explanation line fails the case.
    std::vector<std::string> lines = {};  // without the carriage returns
    // Only the listed cells are checked; every other cell's candidates may be anything.
    std::vector<CellText> cells = {};     // candidates afterwards
    int placed = 0;
    // load zeroes f.diffScore, so this counts only this call's points. For example, an explained
    // cut gives 20, rating mode adds 200 to make 220, and a quiet run with rating gives 200.
    int score = 0;
};

class BoxPlaceHypothesis : public testing_support::TechniqueFixture {
protected:
    // f is reused by every case in a loop, so each case rebuilds the board and resets the
    // explanation text and the score to start from the same state.
    void load(const Grid& grid) {
        clearBoard();
        fillPictured(grid);
        f.explainText.clear();
        f.diffScore = 0;
    }

    // Candidates are set after load so the picture and the clearing do not replace them. The flags
    // are written last.
    void prepare(const Case& k) {
        load(k.grid);
        setCandidates(k.set);
        f.explainMode = k.explainMode;
        f.placedCount = k.placedBefore;
        f.ratingMode = k.ratingMode;
        f.noBoxes = k.noBoxes;
    }
};

// The expected line when (0,0) is the cut place. It is written one-based as (1,1), with all nine
// candidates shown as they were before the cut.
const std::string kFirst = "(1,1)  123456789  此位置假設數字 1 產生無解,故排除 ";
// The same cut when (0,0) held only 1 and 2. The line gains the -2 placement tail and the trailing
// score field.
const std::string kFirstLast = "(1,1)-2  12  此位置假設數字 1 產生無解,故排除  / 999";

TEST_F(BoxPlaceHypothesis, LinesAndCuts) {
    // Between them the cases pin the guards. A box with five places for the digit is still tried,
    // but six make the call return false and leave (0,0) whole. A hidden single met first is
    // placed and logged ahead of the cut. An earlier placement stops the search in modes 0 and 1,
    // and mode 2 searches on.
    const Case cases[] = {
        {.name = "first contradicted place loses the digit",
         .lines = {kFirst},
         .cells = {{0, 0, "23456789"}, {0, 1, "123456789"}, {4, 0, "123456789"}, {3, 1, "123456789"}},
         .score = 20},
        {.name = "one candidate left: score tail and placement",
         .set = {{0, 0, "12"}},
         .lines = {kFirstLast},
         .cells = {{0, 0, "2"}},
         .placed = 1,
         .score = 20},
        {.name = "rating points come on top of the explanation points",
         .set = {{0, 0, "12"}},
         .ratingMode = true,
         .lines = {kFirstLast},
         .cells = {{0, 0, "2"}},
         .placed = 1,
         .score = 220},
        {.name = "quiet: the cut, the placement and the rating points only",
         .set = {{0, 0, "12"}},
         .explainMode = 0,
         .ratingMode = true,
         .cells = {{0, 0, "2"}},
         .placed = 1,
         .score = 200},
        {.name = "quiet without rating: no points at all",
         .set = {{0, 0, "12"}},
         .explainMode = 0,
         .cells = {{0, 0, "2"}},
         .placed = 1},
        {.name = "a cell holding only the digit is passed over; the search goes on to box 1",
         .set = {{0, 0, "1"}},
         .lines = {"(4,2)  123456789  此位置假設數字 1 產生無解,故排除 "},
         .cells = {{0, 0, "1"}, {3, 1, "23456789"}, {0, 1, "123456789"}, {4, 0, "123456789"}},
         .score = 20},
        {.name = "a hidden single met on the way is kept and the digit's boxes are still tried",
         .grid = {"* -1 -1 -1 * -1 -1 -1 -1", "* -1 -1 * -1 -1 -1 -1 -1", "-1 -1 -1 -1 -1 -1 * * *", kFull, kFull,
                  "* -1 -1 * -1 -1 -1 -1 -1", kFull, kFull, "-1 -1 -1 -1 -1 -1 -1 -1 *"},
         .lines = {"(9,9)-1  123456789  橫列  唯一值 1  /  70", kFirst},
         .cells = {{8, 8, "1"}, {0, 0, "23456789"}},
         .placed = 1,
         .score = 20},
        {.name = "only the first of several contradicted places",
         .grid = {"* -1 -1 * -1 -1 -1 -1 -1", "* -1 -1 * -1 -1 -1 -1 -1", "-1 -1 -1 -1 -1 -1 * * *", kFull, kFull,
                  "* -1 -1 * -1 -1 -1 -1 -1", kFull, kFull, kFull},
         .lines = {kFirst},
         .cells = {{0, 0, "23456789"}, {0, 1, "123456789"}, {3, 0, "123456789"}, {3, 1, "123456789"}},
         .score = 20},
        {.name = "five places in the box are tried",
         .grid = {"* * * -1 * -1 -1 -1 -1", "* * -1 * -1 -1 -1 -1 -1", "-1 -1 -1 -1 -1 -1 * * *", kFull, kFull,
                  "* -1 -1 * -1 -1 -1 -1 -1", kFull, kFull, kFull},
         .ratingMode = true,
         .lines = {kFirst},
         .cells = {{0, 0, "23456789"}},
         .score = 550},
        {.name = "six places in the box are not",
         .grid = {"* * * -1 * -1 -1 -1 -1", "* * * * -1 -1 -1 -1 -1", "-1 -1 -1 -1 -1 -1 * * *", kFull, kFull,
                  "* -1 -1 * -1 -1 -1 -1 -1", kFull, kFull, kFull},
         .result = false,
         .cells = {{0, 0, "123456789"}}},
        {.name = "a placement earlier in the run stops the search before the first map",
         .grid = {"* -1 -1 -1 * -1 -1 -1 -1", "* -1 -1 * -1 -1 -1 -1 -1", "-1 -1 -1 -1 -1 -1 * * *", kFull, kFull,
                  "* -1 -1 * -1 -1 -1 -1 -1", kFull, kFull, "-1 -1 -1 -1 -1 -1 -1 -1 *"},
         .placedBefore = 1,
         .result = false,
         .cells = {{8, 8, "123456789"}, {0, 0, "123456789"}},
         .placed = 1},
        {.name = "the same in the quiet run",
         .explainMode = 0,
         .placedBefore = 3,
         .result = false,
         .cells = {{0, 0, "123456789"}},
         .placed = 3},
        {.name = "explanation mode 2 searches whatever was placed",
         .explainMode = 2,
         .placedBefore = 1,
         .lines = {kFirst},
         .cells = {{0, 0, "23456789"}},
         .placed = 1,
         .score = 20},
        {.name = "no boxes: nothing",
         .noBoxes = true,
         .result = false,
         .cells = {{0, 0, "123456789"}}},
        {.name = "a board of full cells: every box has nine places",
         .grid = {kFull, kFull, kFull, kFull, kFull, kFull, kFull, kFull, kFull},
         .result = false},
    };
    for (const Case& k : cases) {
        // Tags any failure with the case name, because every case runs inside one test.
        SCOPED_TRACE(k.name);
        prepare(k);
        // ASSERT_FALSE returns from the test, so no case runs the technique on a board whose setup
        // already failed.
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(solver::reloadsf072(x), k.result);
        EXPECT_EQ(lines(), k.lines);
        expectCandidates(k.cells);
        EXPECT_EQ(f.placedCount, k.placed);
        EXPECT_EQ(f.diffScore, k.score);
    }
}

TEST_F(BoxPlaceHypothesis, FilledCellsAreNeitherTriedNorCounted) {
    // 1 placed in box 8 (its only place there): the box is skipped, and the search still finds
    // the contradiction of box 0.
    load(kBoard);
    // Puts 1 in (7,7) as a filled cell with no candidates.
    f.cellDigit(7, 7) = "1";
    f.candText(7, 7).clear();
    // Every other cell of box 8 loses 1 and keeps the other eight digits, so the filled cell is
    // box 8's only place for 1.
    for (int c = 6; c <= 8; ++c)
        for (int r = 6; r <= 8; ++r)
            if (c != 7 || r != 7) f.candText(c, r) = "23456789";
    f.explainMode = 1;
    f.placedCount = 0;
    EXPECT_TRUE(solver::reloadsf072(x));
    EXPECT_EQ(f.candText(0, 0), "23456789");
    EXPECT_EQ(f.candText(7, 7), "");
    // The filled cell does not count as a placement made by this call.
    EXPECT_EQ(f.placedCount, 0);
}

TEST_F(BoxPlaceHypothesis, MarksTheCellWhileFewerThanTwoArePlaced) {
    struct Row {
        const char* name;
        int explainMode, placedBefore;
        const char* cand;
        bool drawn;
    };
    // (0,0) is marked in mode 1 with nothing placed, both when candidates remain after the cut and
    // when "12" leaves one candidate and a placement. A second placement in mode 2 draws nothing,
    // and neither does a quiet run.
    const Row rows[] = {
        {"candidates left", 1, 0, "123456789", true},
        {"first placement of the run", 1, 0, "12", true},
        {"second placement of the run", 2, 1, "12", false},
        {"quiet run", 0, 0, "12", false},
    };
    for (const Row& k : rows) {
        SCOPED_TRACE(k.name);
        load(kBoard);
        f.candText(0, 0) = k.cand;
        f.explainMode = k.explainMode;
        f.placedCount = k.placedBefore;
        f.drawMarks = true;
        // Empties the recorder so that only this call's drawing is inspected.
        sink.clear();
        ASSERT_TRUE(solver::reloadsf072(x));
        std::vector<ui::DrawOp> boxes;
        for (const auto& op : sink.ops)
            if (op.kind == ui::DrawOp::Box) boxes.push_back(op);
        if (!k.drawn) {
            // Not even a non-box op may appear when no mark is drawn.
            EXPECT_TRUE(sink.ops.empty());
            continue;
        }
        ASSERT_EQ(boxes.size(), 2u);
        // The two box marks are the only ops of the call.
        ASSERT_EQ(sink.ops.size(), 2u);
        // Cell (0,0) with cells of 822 twips: 0.3 and 0.6, then 0.35 and 0.55 of a cell in.
        const std::array<int, 4> outer{447, 447, 693, 693}, inner{488, 488, 652, 652};
        EXPECT_EQ((std::array<int, 4>{boxes[0].x1, boxes[0].y1, boxes[0].x2, boxes[0].y2}), outer);
        EXPECT_EQ((std::array<int, 4>{boxes[1].x1, boxes[1].y1, boxes[1].x2, boxes[1].y2}), inner);
        // Both boxes use the same colour value.
        EXPECT_EQ(boxes[0].colour, 255);
        EXPECT_EQ(boxes[1].colour, 255);
    }
}

TEST_F(BoxPlaceHypothesis, ColourRegionCanBeTheEmptyUnit) {
    // Every box, row and column keeps the digit under either assumption in box 0, but region 2
    // ((0,5) and (5,8)) loses both of its places when 1 stands at (0,0).
    const Grid grid = {"* -1 -1 -1 * -1 -1 -1 -1", "* -1 -1 * -1 -1 -1 -1 -1", "-1 -1 -1 -1 -1 -1 * * *",
                       kFull, kFull, "* * * * * * * * *", kFull, kFull, kFull};
    // Runs the same board with regions off and on, so the region is shown to be the only unit that
    // empties.
    for (bool regions : {false, true}) {
        SCOPED_TRACE(regions ? "regions are units" : "no regions");
        load(grid);
        // Only these two cells carry code 2. With 1 at (0,0), column 0 sweeps (0,5) and row 0
        // sweeps (4,0), so region 2 has no place left. Row 5 is full, so it keeps the digit.
        f.regionCode(0, 5) = "2";
        f.regionCode(4, 0) = "2";
        f.regionUnits = regions;
        f.explainMode = 1;
        f.placedCount = 0;
        const bool found = solver::reloadsf072(x);
        // The cut is found only when regions count as units.
        EXPECT_EQ(found, regions);
        if (regions) {
            EXPECT_EQ(lines(), std::vector<std::string>{kFirst});
        }
    }
}

// On real puzzles, after the singles: the rung called until it finds nothing never strikes a
// solution digit, and each call ends with the rung's own line.
class BoxPlaceHypothesisData : public BoxPlaceHypothesis, public ::testing::WithParamInterface<const char*> {};

TEST_P(BoxPlaceHypothesisData, NeverStrikesASolutionDigit) {
    const auto puzzles = testing_support::readPuzzles(std::string(SHUDU_DATA_DIR) + "/" + GetParam());
    // readPuzzles yields nothing for a missing file, so this catches a bad data path.
    ASSERT_FALSE(puzzles.empty());
    testing_support::BruteForce bf;
    for (const std::string& puzzle : puzzles) {
        testing_support::Grid sol{};
        // The brute-force solver must find exactly one solution, which sol then holds for
        // comparison.
        ASSERT_EQ(bf.solve(testing_support::parseGrid(puzzle), sol), 1);
        testing_support::loadGrid(f, puzzle);
        f.explainMode = 2;
        solver::reloadsf004(x);
        // Repeats the two calls until a pass leaves getnn() unchanged, or until 100 passes. The
        // explanation text is cleared each pass so it does not grow.
        for (int pass = 0, prev = -2; pass < 100 && f.getnn() != prev; ++pass) {
            prev = f.getnn();
            solver::reloadsf002(x);
            solver::reloadsf003(x);
            f.explainText.clear();
        }
        // The rung is called at most 300 times and stops at its first false return.
        for (int call = 0; call < 300; ++call) {
            f.explainText.clear();
            if (!solver::reloadsf072(x)) break;
            for (int c = 0; c <= 8; ++c)
                for (int r = 0; r <= 8; ++r) {
                    // Filled cells have no candidate list to check.
                    if (!f.cellDigit(c, r).empty()) continue;
                    // sol is indexed column + 9 * row, as in brute_force.h, and holds digits 1 to
                    // 9, so adding '0' gives the candidate character.
                    const char want = static_cast<char>('0' + sol[static_cast<size_t>(c + 9 * r)]);
                    ASSERT_NE(f.candText(c, r).find(want), std::string::npos)
                        << puzzle << " (" << c + 1 << "," << r + 1 << ") " << f.explainText;
                }
            const std::vector<std::string> got = lines();
            ASSERT_FALSE(got.empty());
            // The last line must be the rung's own cut line, not a line from some other step.
            EXPECT_NE(got.back().find("此位置假設數字"), std::string::npos) << got.back();
        }
    }
}

// Names each instance by the file name up to the first dot; for example, "top95.txt" becomes
// "top95".
INSTANTIATE_TEST_SUITE_P(Data, BoxPlaceHypothesisData, ::testing::Values("top95.txt", "hardest11.txt"),
                         [](const auto& info) { const std::string n = info.param; return n.substr(0, n.find('.')); });

}  // namespace
