// The two top rungs: forcing over the two or three places of a digit in a box, and the
// single-cell hypothesis. Exact lines, points and marks on small boards, the placement-count
// guards, the one-removal-per-call contract, and runs on unsolvable and very hard puzzles.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "bench/puzzle_sets.h"
#include "solver/solver.h"
#include "tests/brute_force.h"
#include "tests/technique_fixture.h"

namespace {

using Grid = testing_support::PicturedGrid;

// A pictured row whose nine cells each keep all nine candidates, as the expected text "123456789"
// for untouched cells of such rows shows.
constexpr const char* kFull = "* * * * * * * * *";
// The grid loadHoles starts from; every cell it does not empty keeps its digit.
const std::string kSolved = "123456789456789123789123456214365897365897214897214365531642978642978531978531642";

using testing_support::CellText;

class HypothesisBoard : public testing_support::TechniqueFixture {
protected:
    // Sets every flag the two rungs read to a known value, with explainMode 1, so each case sets
    // only what it varies; clearing the record leaves only the draws of the call under test.
    void reset() {
        clearBoard();
        f.explainText.clear();
        f.placedCount = 0;
        f.explainMode = 1;
        f.diffScore = 0;
        f.ratingMode = false;
        f.drawMarks = false;
        f.noBoxes = false;
        f.regionUnits = false;
        f.oddEvenMode = false;
        sink.clear();
    }

    void load(const Grid& grid) {
        reset();
        fillPictured(grid);
    }

    // The solved grid with some cells emptied and given candidates, cells as 9 * row + column.
    void loadHoles(const std::vector<std::pair<int, const char*>>& holes) {
        reset();
        for (int i = 0; i < 81; ++i) f.cellDigit(i % 9, i / 9) = std::string(1, kSolved[static_cast<size_t>(i)]);
        for (const auto& [i, cand] : holes) {
            f.cellDigit(i % 9, i / 9).clear();
            f.candText(i % 9, i / 9) = cand;
        }
    }

    // Returns the corners of every Box drawn, and fails the test for any box whose colour is not
    // 255.
    std::vector<std::array<int, 4>> boxes() const {
        std::vector<std::array<int, 4>> out;
        for (const auto& op : sink.ops)
            if (op.kind == ui::DrawOp::Box) {
                EXPECT_EQ(op.colour, 255u);
                out.push_back({op.x1, op.y1, op.x2, op.y2});
            }
        return out;
    }
};

// ---- forcing over the places of a digit in a box ----

// The only places of 8 in the top left box are (1,2) and (3,2), counted from 1; either way the
// rest of row 2 loses 8, and (5,2) is the first such cell that holds it.
const Grid kTwoPlaces = {"-8 -8 -8 * * * * * *", "* -8 * -8 58 * * * *", "-8 -8 -8 * * * * * *",
                         kFull, kFull, kFull, kFull, kFull, kFull};

// Replaces only the second row of kTwoPlaces, so the top left box and its two places of 8 stay as
// they are.
Grid withRow1(const char* row1) {
    Grid g = kTwoPlaces;
    g[1] = row1;
    return g;
}

// As kTwoPlaces, but column 9 holds 1 only in its last cell: fetching the map of 1 settles that
// hidden single.
constexpr const char* kNoOne = "* * * * * * * * -1";
// The last cell of row 9 is the only cell in column 9 that holds 1.
const Grid kWithHiddenSingle = {"-8 -8 -8 * * * * * -1", "* -8 * -8 58 * * * -1", "-8 -8 -8 * * * * * -1",
                                kNoOne, kNoOne, kNoOne, kNoOne, kNoOne, kFull};

// cells lists the expected candidate texts by column and row, and placed and score are placedCount
// and diffScore after the call; explainMode, placedBefore, ratingMode and noBoxes are applied
// after the load.
struct ForcingCase {
    const char* name;
    Grid grid;
    bool result;
    std::vector<std::string> lines;
    std::vector<CellText> cells;
    int placed;
    int score;
    int explainMode = 1;
    int placedBefore = 0;
    bool ratingMode = false;
    bool noBoxes = false;
};

// Lets gtest print a case by its name.
void PrintTo(const ForcingCase& k, std::ostream* os) { *os << k.name; }

const std::string kTwoLine = "(5,2)-5  58   假設 兩組數字 8 起點測試  (1,2)(3,2)  此位置都不可  /  800";

// A removal that leaves one candidate adds one to placedCount and ends the line with a score tail.
// A placedCount of 1 before the call stops the search at explainMode 0 or 1 but not at 2.
// ratingMode raises the two-place score from 30 to 230. Four places of the digit in a box give no
// forcing.
const ForcingCase kForcingCases[] = {
    {"two places leave one candidate", kTwoPlaces, true, {kTwoLine}, {{4, 1, "5"}, {5, 1, "123456789"}}, 1, 30},
    {"three places", withRow1("* * * -8 58 * * * *"), true,
     {"(5,2)-5  58  假設 三組數字 8 起點測試   (1,2)(2,2)(3,2)  此位置都不可  /  800"}, {{4, 1, "5"}}, 1, 30},
    {"two candidates left: no tail", withRow1("* -8 * -8 578 * * * *"), true,
     {"(5,2)  578   假設 兩組數字 8 起點測試  (1,2)(3,2)  此位置都不可 "}, {{4, 1, "57"}}, 0, 30},
    {"a cell with the digit alone keeps it", withRow1("* -8 * -8 8 * * * *"), true,
     {"(6,2)  123456789   假設 兩組數字 8 起點測試  (1,2)(3,2)  此位置都不可 "},
     {{4, 1, "8"}, {5, 1, "12345679"}}, 0, 30},
    {"quiet run removes without line or points", kTwoPlaces, true, {}, {{4, 1, "5"}}, 1, 0, 0},
    {"rating points for two places", kTwoPlaces, true, {kTwoLine}, {{4, 1, "5"}}, 1, 230, 1, 0, true},
    {"rating points for three places", withRow1("* * * -8 58 * * * *"), true, {}, {{4, 1, "5"}}, 1, 500, 0, 0,
     true},
    {"placed cell stops the search", kTwoPlaces, false, {}, {{4, 1, "58"}}, 1, 0, 1, 1},
    {"placed cell stops a quiet search", kTwoPlaces, false, {}, {{4, 1, "58"}}, 1, 0, 0, 1},
    {"full explanation goes on", kTwoPlaces, true, {kTwoLine}, {{4, 1, "5"}}, 2, 30, 2, 1},
    {"no boxes: nothing, not even the hidden single", kWithHiddenSingle, false, {},
     {{4, 1, "58"}, {8, 8, "123456789"}}, 0, 0, 1, 0, false, true},
    {"hidden single settled, then the guard stops before digit 2", kWithHiddenSingle, false,
     {"(9,9)-1  123456789  直行 唯一值 1  /  70"}, {{4, 1, "58"}, {8, 8, "1"}}, 1, 0},
    {"hidden single settled, full explanation goes on", kWithHiddenSingle, true,
     {"(9,9)-1  123456789  直行 唯一值 1  /  70", kTwoLine}, {{4, 1, "5"}, {8, 8, "1"}}, 2, 30, 2},
    {"four places: nothing", {"* -8 -8 * * * * * *", "* * * -8 58 * * * *", "-8 -8 -8 * * * * * *", kFull, kFull,
                              kFull, kFull, kFull, kFull},
     false, {}, {{4, 1, "58"}}, 0, 0},
    {"every box full: nothing", {kFull, kFull, kFull, kFull, kFull, kFull, kFull, kFull, kFull}, false, {}, {}, 0, 0},
};

class ForcingTest : public HypothesisBoard, public ::testing::WithParamInterface<ForcingCase> {};

// drawMarks stays false from reset, so the rung must draw nothing.
TEST_P(ForcingTest, LineCellsAndPoints) {
    const ForcingCase& k = GetParam();
    load(k.grid);
    // Stops the case when the pictured grid could not be filled.
    ASSERT_FALSE(HasFatalFailure());
    f.explainMode = k.explainMode;
    f.placedCount = k.placedBefore;
    f.ratingMode = k.ratingMode;
    f.noBoxes = k.noBoxes;
    EXPECT_EQ(solver::reloadsf07(x), k.result);
    EXPECT_EQ(lines(), k.lines);
    expectCandidates(k.cells);
    EXPECT_EQ(f.placedCount, k.placed);
    EXPECT_EQ(f.diffScore, k.score);
    EXPECT_TRUE(sink.ops.empty()) << "drew without drawMarks";
}

// gtest names allow only letters, digits and '_', so "two candidates left: no tail" becomes
// "two_candidates_left__no_tail".
INSTANTIATE_TEST_SUITE_P(Cases, ForcingTest, ::testing::ValuesIn(kForcingCases), [](const auto& info) {
    std::string n;
    for (const char* p = info.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
});

// The four placements of 8 in row 1 of the example that qualify are removed one call at a time.
TEST_F(HypothesisBoard, ForcingRemovesOneCandidatePerCall) {
    // Row 2 keeps 578 at (5,2) and all nine digits from (6,2) on.
    load(withRow1("* -8 * -8 578 * * * *"));
    std::vector<std::string> heads;
    // Each call that reports progress must add a line; the bound ends the loop if calls keep
    // reporting progress.
    while (solver::reloadsf07(x)) {
        // The first five characters hold the cell, as in "(5,2)".
        heads.push_back(lines().back().substr(0, 5));
        ASSERT_LT(heads.size(), 10u);
    }
    EXPECT_EQ(heads, (std::vector<std::string>{"(5,2)", "(6,2)", "(7,2)", "(8,2)", "(9,2)"}));
}

TEST_F(HypothesisBoard, ForcingMarksTheAssumedPlaces) {
    load(kTwoPlaces);
    f.drawMarks = true;
    // The corners fit a board origin of 200: place (1,2) gives x from 200 + 0.3 × 822 ≈ 447 to 447
    // + 246 = 693 and y from 200 + 822 + 246.6 ≈ 1269 to 1515; place (3,2) is two cells, 1644,
    // further right.
    ASSERT_TRUE(solver::reloadsf07(x));
    // cellSize 822: each square starts 0.3 of a cell into its cell and is 0.3 of a cell wide.
    EXPECT_EQ(boxes(), (std::vector<std::array<int, 4>>{{447, 1269, 693, 1515}, {2091, 1269, 2337, 1515}}));
}

TEST_F(HypothesisBoard, ForcingDrawsNothingFromTheSecondPlacementOn) {
    // No boxes are drawn in a quiet run, nor at explainMode 2 once a cell is already placed.
    for (const int mode : {0, 2}) {
        load(kTwoPlaces);
        f.drawMarks = true;
        f.explainMode = mode;
        f.placedCount = mode == 2 ? 1 : 0;
        ASSERT_TRUE(solver::reloadsf07(x));
        EXPECT_TRUE(boxes().empty()) << "explainMode " << mode;
    }
}

// ---- single-cell hypothesis ----

struct CellCase {
    const char* name;
    // The cells to empty, each with its candidate text.
    std::vector<std::pair<int, const char*>> holes;
    bool result;
    std::vector<std::string> lines;
    std::vector<CellText> cells;
    int placed;
    int explainMode = 1;
    int placedBefore = 0;
    bool noBoxes = false;
};

void PrintTo(const CellCase& k, std::ostream* os) { *os << k.name; }

const std::string kPairLine = "(1,1)-1   刪除: 2   單格假設數字產生錯誤  /  900";

// Holes 0 and 1 sit in row 1 of kSolved, whose solution there is 1 then 2. A pair is tried before
// a triple anywhere on the board, three candidates lose one without placing, five candidates are
// left alone, and a rectangle of 12 pairs, where both fillings fit, removes nothing. A cell placed
// before the call does not stop this rung.
const CellCase kCellCases[] = {
    {"two candidates: the wrong one goes", {{0, "12"}, {1, "12"}}, true, {kPairLine}, {{0, 0, "1"}, {1, 0, "12"}}, 1},
    {"three candidates keep two", {{0, "123"}, {1, "123"}, {2, "123"}}, true,
     {"(1,1)   13   刪除: 2   單格假設數字產生錯誤 "}, {{0, 0, "13"}, {1, 0, "123"}}, 0},
    {"four candidates", {{0, "1234"}, {1, "123"}, {2, "123"}}, true,
     {"(2,1)   23   刪除: 1   單格假設數字產生錯誤 "}, {{0, 0, "1234"}, {1, 0, "23"}}, 0},
    {"quiet run", {{0, "12"}, {1, "12"}}, true, {}, {{0, 0, "1"}}, 1, 0},
    {"no guard on placed cells", {{0, "12"}, {1, "12"}}, true, {kPairLine}, {{0, 0, "1"}}, 2, 1, 1},
    {"two candidates before three, wherever they stand", {{0, "123"}, {1, "123"}, {2, "123"}, {80, "24"}}, true,
     {"(9,9)-2   刪除: 4   單格假設數字產生錯誤  /  900"}, {{0, 0, "123"}, {8, 8, "2"}}, 1},
    {"five candidates are never tried", {{40, "56789"}}, false, {}, {{4, 4, "56789"}}, 0},
    {"a rectangle of two solutions: nothing", {{0, "12"}, {1, "12"}, {27, "12"}, {28, "12"}}, false, {},
     {{0, 0, "12"}, {1, 0, "12"}, {0, 3, "12"}, {1, 3, "12"}}, 0},
    {"without boxes the lines still decide", {{0, "12"}, {1, "12"}}, true, {kPairLine}, {{0, 0, "1"}}, 1, 1, 0, true},
};

class CellHypothesisTest : public HypothesisBoard, public ::testing::WithParamInterface<CellCase> {};

TEST_P(CellHypothesisTest, LineAndCells) {
    const CellCase& k = GetParam();
    loadHoles(k.holes);
    f.explainMode = k.explainMode;
    f.placedCount = k.placedBefore;
    f.noBoxes = k.noBoxes;
    // Rating and marks are both switched on, so the checks below show that the rung neither scores
    // nor draws.
    f.ratingMode = true;
    f.drawMarks = true;
    EXPECT_EQ(solver::reloadsf067(x), k.result);
    EXPECT_EQ(lines(), k.lines);
    expectCandidates(k.cells);
    EXPECT_EQ(f.placedCount, k.placed);
    EXPECT_EQ(f.diffScore, 0) << "the single-cell hypothesis scores nothing itself";
    EXPECT_TRUE(sink.ops.empty()) << "the single-cell hypothesis draws nothing";
}

INSTANTIATE_TEST_SUITE_P(Cases, CellHypothesisTest, ::testing::ValuesIn(kCellCases), [](const auto& info) {
    std::string n;
    for (const char* p = info.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
});

TEST_F(HypothesisBoard, CellHypothesisRemovesOneCandidatePerCall) {
    // Three cells share 123 in row 1, whose solution there is 1, 2, 3.
    loadHoles({{0, "123"}, {1, "123"}, {2, "123"}});
    std::vector<std::string> got;
    // Each call removes one candidate; the three lines ending in "/  900" are the ones that leave
    // a cell with one candidate, which gives placedCount 3.
    while (solver::reloadsf067(x)) {
        got.push_back(lines().back());
        ASSERT_LT(got.size(), 10u);
    }
    EXPECT_EQ(got, (std::vector<std::string>{
                       "(1,1)   13   刪除: 2   單格假設數字產生錯誤 ",
                       "(1,1)-1   刪除: 3   單格假設數字產生錯誤  /  900",
                       "(2,1)   23   刪除: 1   單格假設數字產生錯誤 ",
                       "(2,1)-2   刪除: 3   單格假設數字產生錯誤  /  900",
                       "(3,1)   23   刪除: 1   單格假設數字產生錯誤 ",
                       "(3,1)-3   刪除: 2   單格假設數字產生錯誤  /  900",
                   }));
    EXPECT_EQ(f.placedCount, 3);
}

// ---- whole puzzles ----

std::vector<std::string> unsolvable() {
    std::vector<std::string> out;
    std::ifstream in(std::string(SHUDU_DATA_DIR) + "/solution-counts.txt");
    std::string line;
    // Keeps the 81-character puzzle of each line that ends in ":0", with or without a '\r': "…:0"
    // and "…:0\r" count, "…:01" does not.
    while (std::getline(in, line))
        if (line.size() >= 83 && line.compare(81, 2, ":0") == 0 && (line.size() == 83 || line[83] == '\r'))
            out.push_back(line.substr(0, 81));
    return out;
}

using PuzzleBoard = HypothesisBoard;

// Both rungs on a board without solution: every call that reports progress removed a candidate,
// so repeated calls end, and the solve command ends with its "no answer" caption.
TEST_F(PuzzleBoard, UnsolvablePuzzlesEndWithoutAnAnswer) {
    const auto puzzles = unsolvable();
    // An empty list would let the test pass without checking anything.
    ASSERT_FALSE(puzzles.empty());
    for (const auto& p : puzzles) {
        SCOPED_TRACE(p);
        testing_support::loadGrid(f, p);
        f.explainMode = 2;
        f.reloadsf00(0);
        for (const auto rung : {&solver::reloadsf07, &solver::reloadsf067}) {
            int calls = 0;
            while (rung(x)) ASSERT_LT(++calls, 729);
        }
        f.explainMode = 0;

        // Reloading gives the solve command the puzzle afresh, without the candidates the rungs
        // removed.
        f.dataloading(bench_data::puzzleText(p), 0);
        f.look2_Click(0);
        EXPECT_EQ(f.form.caption(), "電腦檢查技巧  無確定解答");
        f.dataloading(bench_data::puzzleText(p), 0);
        EXPECT_GT(f.levelno3(), 0);
    }
}

// The top rungs called directly, again and again, on the hardest puzzles with candidates by
// the rules alone: no digit of the solution is ever removed.
TEST_F(PuzzleBoard, TopRungsKeepTheSolutionOnHardPuzzles) {
    const auto puzzles = testing_support::readPuzzles(std::string(SHUDU_DATA_DIR) + "/hardest11.txt");
    ASSERT_FALSE(puzzles.empty());
    testing_support::BruteForce bf;
    int removals = 0;
    for (const auto& p : puzzles) {
        SCOPED_TRACE(p);
        testing_support::Grid sol{};
        // The brute force must find exactly one solution to compare against.
        ASSERT_EQ(bf.solve(testing_support::parseGrid(p), sol), 1);
        testing_support::loadGrid(f, p);
        f.explainMode = 2;
        solver::reloadsf004(x);  // candidates by the rules only, so that the top rungs find work
        int calls = 0;
        // reloadsf067 runs only when reloadsf07 reports nothing, and each puzzle gets at most 200
        // calls.
        while ((solver::reloadsf07(x) || solver::reloadsf067(x)) && calls < 200) {
            ++calls;
            ++removals;
            // After every call, each open cell must still hold its solution digit among its
            // candidates.
            for (int i = 0; i < 81; ++i) {
                const int c = i % 9, r = i / 9;
                if (!f.cellDigit(c, r).empty()) continue;
                ASSERT_NE(f.candText(c, r).find(static_cast<char>('0' + sol[static_cast<size_t>(i)])), std::string::npos)
                    << "(" << c + 1 << "," << r + 1 << ") after call " << calls << ": " << lines().back();
            }
        }
    }
    EXPECT_GT(removals, 0) << "the rungs never fired, so nothing was checked";
}

}  // namespace
