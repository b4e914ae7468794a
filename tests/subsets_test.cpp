// Naked triples, hidden triples and hidden quads on small hand-made boards: the exact lines, the
// cells they narrow, the points they add, the cases where they must not fire, and the marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/solver.h"
#include "tests/technique_fixture.h"

namespace {

using Grid = testing_support::PicturedGrid;

// A picture row of nine "*" tokens, used for every row that a board leaves untouched.
constexpr const char* kFull = "* * * * * * * * *";

using testing_support::CellText;

// One table row per scenario. Its fields are filled by position, and the trailing ones have
// defaults so a row can stop early. For example, {..., {{2, 6, "7"}}, 1, 0, 1, 0, false, true}
// sets placed 1, score 0, explainMode 1, placedBefore 0, rating off and transpose on.
struct Case {
    const char* name;
    Grid grid;
    // The rung under test, with the boolean it must return in result.
    bool (*run)(solver::Ctx&);
    bool result;
    std::vector<std::string> lines;  // without the carriage returns
    std::vector<CellText> cells;     // candText afterwards
    int placed = 0;                  // placedCount afterwards
    int score = 0;                   // diffScore afterwards (it starts at 0)
    int explainMode = 1;
    int placedBefore = 0;
    bool rating = false;
    bool transpose = false;
    bool noBoxes = false;
    // Each stale entry gets digit "0" as its cell text while its candidate string stays, so the
    // cell counts as filled yet still shows old candidates.
    std::vector<CellText> stale = {};  // filled cells that still carry old working candidates
};

class SubsetBoard : public testing_support::TechniqueFixture {
protected:
    // Every flag a case can change is reset here, so a case never inherits explainMode,
    // placedCount, rating or noBoxes from the one before.
    void load(const Grid& grid, bool transpose = false) {
        clearBoard();
        fillPictured(grid, transpose);
        f.explainText.clear();
        f.placedCount = 0;
        f.explainMode = 1;
        f.diffScore = 0;
        f.ratingMode = false;
        f.noBoxes = false;
        f.drawMarks = false;
        // mark() computes its outlines from this cell size of 822, so both must change together.
        f.cellSize = 822;
    }

    // The case's overrides are applied after load because load forces explainMode 1 and
    // placedCount 0. The rung then runs once, and its return value, lines, candidates, placed
    // count and score are compared.
    void check(const Case& k) {
        SCOPED_TRACE(k.name);
        load(k.grid, k.transpose);
        // A fatal failure while the picture was filled would leave a partial board, so the case
        // stops here.
        ASSERT_FALSE(HasFatalFailure());
        f.explainMode = k.explainMode;
        f.placedCount = k.placedBefore;
        f.ratingMode = k.rating;
        f.noBoxes = k.noBoxes;
        for (const auto& ct : k.stale) {
            f.cellDigit(ct.col, ct.row) = "0";
            f.candText(ct.col, ct.row) = ct.text;
        }
        EXPECT_EQ(k.run(x), k.result);
        EXPECT_EQ(lines(), k.lines);
        expectCandidates(k.cells);
        EXPECT_EQ(f.placedCount, k.placed);
        EXPECT_EQ(f.diffScore, k.score);
    }

    // The red outline that marks cell (c, r) of a pattern.
    static ui::DrawOp mark(int c, int r) {
        // Outline of a cell from its top-left corner plus 220. For example, cell (3,3) gives x0 =
        // y0 = 822 * 3 + 220 = 2686 and a box reaching to (3036, 2936).
        const int x0 = 822 * c + 220, y0 = 822 * r + 220;
        return {ui::DrawOp::Box, x0, y0, x0 + 350, y0 + 250, 255, 0, {}};
    }
};

// Named wrappers so the case tables read as techniques rather than rung numbers.
bool nakedTriple(solver::Ctx& x) { return solver::reloadsf06(x); }
bool hiddenTriple(solver::Ctx& x) { return solver::reloadsf063(x); }
bool hiddenQuad(solver::Ctx& x) { return solver::reloadsf064(x); }

// ---------------------------------------------------------------------------------------------
// Naked triples

// Row 2: (1,2) 58, (3,2) 18, (8,2) 15 hold the triple 581; (6,2) 57 loses 5.
const Grid kRowTriple = {kFull, kFull, "# 58 # 18 # # 57 # 15", kFull, kFull, kFull, kFull, kFull, kFull};
// Box 4: (3,3) 12, (4,4) 23, (5,5) 13; (4,3) 1234 loses 1, 2 and 3 in turn.
const Grid kBoxTriple = {kFull, kFull, kFull, "* * * 12 1234 # * * *", "* * * # 23 # * * *", "* * * # # 13 * * *",
                         kFull, kFull, kFull};
// Row 0 holds 123 (which cuts nothing) before 456, which cuts 4567 down to 7.
const Grid kSecondTriple = {"12 23 13 45 56 46 4567 # #", kFull, kFull, kFull, kFull, kFull, kFull, kFull, kFull};
// Rows 0 and 1 both hold a triple; the call ends in row 0.
const Grid kTwoRows = {"12 23 13 1234 # # # # #", "12 23 13 1234 # # # # #", kFull, kFull, kFull, kFull, kFull, kFull,
                       kFull};

// Cell (6,2) is shown 1-based as (7,3). "-7" gives the digit left as its single, and a line that
// leaves a single ends with " /  300".
const std::vector<std::string> kRowTripleLines = {"(7,3)-7  57  刪除: 5  橫線三格唯三數 581(2,3)(4,3)(9,3) /  300"};
// One line per removed digit, each showing the candidates before that cut (1234, then 234, then
// 34). Only the last cut leaves the single 4.
const std::vector<std::string> kBoxTripleLines = {
    "(5,4)   1234  刪除: 1  九宮三格唯三數 123  (4,4)(5,5)(6,6)",
    "(5,4)   234  刪除: 2  九宮三格唯三數 123  (4,4)(5,5)(6,6)",
    "(5,4)-4  34  刪除: 3  九宮三格唯三數 123  (4,4)(5,5)(6,6) /  300",
};

// An empty subclass that only gives these tests their own suite name.
class SubsetsNakedTriple : public SubsetBoard {};

// The gating cases show that placedBefore 1 stops the rung under explainMode 1 but not under
// explainMode 2, where placed then rises to 2. With noBoxes set, a box-only triple finds nothing.
TEST_F(SubsetsNakedTriple, LinesAndCuts) {
    const std::vector<Case> cases = {
        {"row: worked line", kRowTriple, nakedTriple, true, kRowTripleLines, {{6, 2, "7"}, {1, 2, "58"}}, 1},
        {"column: one blank before the removal word", kRowTriple, nakedTriple, true,
         {"(3,7)-7  57 刪除: 5  直線三格唯三數 581(3,2)(3,4)(3,9) /  300"}, {{2, 6, "7"}}, 1, 0, 1, 0, false, true},
        {"box: blanks after the digits, old string follows each cut", kBoxTriple, nakedTriple, true, kBoxTripleLines,
         {{4, 3, "4"}, {3, 3, "12"}}, 1},
        {"a triple that cuts nothing lets the next combination try", kSecondTriple, nakedTriple, true,
         {"(7,1)   4567  刪除: 4  橫線三格唯三數 456(4,1)(5,1)(6,1)",
          "(7,1)   567  刪除: 5  橫線三格唯三數 456(4,1)(5,1)(6,1)",
          "(7,1)-7  67  刪除: 6  橫線三格唯三數 456(4,1)(5,1)(6,1) /  300"},
         {{6, 0, "7"}}, 1},
        {"a single outside the triple keeps its candidate", {"12 23 13 1 1245 # # # #", kFull, kFull, kFull, kFull,
                                                             kFull, kFull, kFull, kFull},
         nakedTriple, true,
         {"(5,1)   1245  刪除: 1  橫線三格唯三數 123(1,1)(2,1)(3,1)", "(5,1)   245  刪除: 2  橫線三格唯三數 123(1,1)(2,1)(3,1)"},
         {{3, 0, "1"}, {4, 0, "45"}}},
        {"the call ends after the first unit that cut", kTwoRows, nakedTriple, true,
         {"(4,1)   1234  刪除: 1  橫線三格唯三數 123(1,1)(2,1)(3,1)",
          "(4,1)   234  刪除: 2  橫線三格唯三數 123(1,1)(2,1)(3,1)",
          "(4,1)-4  34  刪除: 3  橫線三格唯三數 123(1,1)(2,1)(3,1) /  300"},
         {{3, 0, "4"}, {3, 1, "1234"}}, 1},
        {"three empty cells only: nothing to act on", {kFull, kFull, "# 58 # 18 # # # # 15", kFull, kFull, kFull, kFull,
                                                       kFull, kFull},
         nakedTriple, false, {}, {{1, 2, "58"}, {3, 2, "18"}, {8, 2, "15"}}},
        {"gated while a cell is placed", kRowTriple, nakedTriple, false, {}, {{6, 2, "57"}}, 1, 0, 1, 1},
        {"explainMode 2 runs regardless", kRowTriple, nakedTriple, true, kRowTripleLines, {{6, 2, "7"}}, 2, 0, 2, 1},
        {"no boxes", kBoxTriple, nakedTriple, false, {}, {{4, 3, "1234"}}, 0, 0, 1, 0, false, false, true},
        {"explainMode 0 cuts and counts silently", kBoxTriple, nakedTriple, true, {}, {{4, 3, "4"}}, 1, 0, 0},
        {"no points, even while rating", kBoxTriple, nakedTriple, true, kBoxTripleLines, {{4, 3, "4"}}, 1, 0, 1, 0,
         true},
    };
    for (const auto& k : cases) check(k);
}

// In each row the three outlines are expected for the first `lines` lines only. With one cell
// placed before, the third line places a second cell and goes unmarked.
TEST_F(SubsetsNakedTriple, MarksTheThreeCellsPerLine) {
    const std::vector<ui::DrawOp> three = {mark(3, 3), mark(4, 4), mark(5, 5)};
    struct Row {
        const char* name;
        int explainMode, placedBefore;
        bool drawMarks;
        size_t lines;  // lines whose marks are drawn
    };
    const Row rows[] = {
        {"every line", 1, 0, true, 3},
        {"not once a second cell is placed", 2, 1, true, 2},
        {"not while drawMarks is clear", 1, 0, false, 0},
        {"not without lines", 0, 0, true, 0},
    };
    for (const auto& k : rows) {
        SCOPED_TRACE(k.name);
        load(kBoxTriple);
        f.explainMode = k.explainMode;
        f.placedCount = k.placedBefore;
        f.drawMarks = k.drawMarks;
        sink.clear();
        // The rung returns true in every row, whether or not any marks are drawn.
        EXPECT_TRUE(solver::reloadsf06(x));
        expectOps(three, k.lines);
    }
}

// ---------------------------------------------------------------------------------------------
// Hidden triples and quads

// Row 4: 2, 5 and 8 stand only in columns 0, 3 and 7; (3,4) loses 6 and keeps 25.
const Grid kRowHidden = {kFull, kFull, kFull, kFull, "258 -258 -258 256 -258 -258 -258 258 -258",
                         kFull, kFull, kFull, kFull};
// Column 0 holds 29, 17 and 2: unit digits 2917, first subset 291.
const Grid kColumnHidden = {"29 * * * * * * * *", "17 * * * * * * * *", "2 * * * * * * * *",
                            "# * * * * * * * *",  "# * * * * * * * *",  "# * * * * * * * *",
                            "# * * * * * * * *",  "# * * * * * * * *",  "# * * * * * * * *"};
// Box 0: 1, 2 and 3 stand only in (0,0), (1,1) and (2,2).
const Grid kBoxHidden = {"1245 -123 -123 * * * * * *", "-123 13 -123 * * * * * *", "-123 -123 39 * * * * * *",
                         kFull, kFull, kFull, kFull, kFull, kFull};
// Row 8: 1, 2, 3 and 4 stand only in columns 0, 2, 4 and 6; no cell comes down to one.
const Grid kRowQuad = {kFull, kFull, kFull, kFull, kFull, kFull, kFull, kFull,
                       "125 -1234 236 -1234 347 -1234 14 -1234 -1234"};
// Box 8: 1 to 4 stand only in its corners, and every corner comes down to one.
const Grid kBoxQuad = {kFull, kFull, kFull, kFull, kFull, kFull, "* * * * * * 159 -1234 26",
                       "* * * * * * -1234 -1234 -1234", "* * * * * * 37 -1234 48"};

// Only (4,5), cell (3,4), loses a digit, so there is one line and no single.
const std::vector<std::string> kRowHiddenLines = {"(4,5)   256  刪除: 6  橫列三數唯三格 258 (1,5) (4,5) (8,5)"};
const std::vector<std::string> kBoxHiddenLines = {
    "(1,1)   1245  刪除: 4  九宮三數唯三格 123  (1,1)(2,2)(3,3)",
    "(1,1)   125  刪除: 5  九宮三數唯三格 123  (1,1)(2,2)(3,3)",
    "(3,3)-3  39  刪除: 9  九宮三數唯三格 123  (1,1)(2,2)(3,3) /  300",
};
// Cells (0,8), (2,8) and (4,8) each lose one digit. (6,8) holds only 14, so it loses nothing and
// gets no line.
const std::vector<std::string> kRowQuadLines = {
    "(1,9)   125  刪除: 5  橫列四數唯四格 1234 (1,9) (3,9) (5,9) (7,9)",
    "(3,9)   236  刪除: 6  橫列四數唯四格 1234 (1,9) (3,9) (5,9) (7,9)",
    "(5,9)   347  刪除: 7  橫列四數唯四格 1234 (1,9) (3,9) (5,9) (7,9)",
};
// (7,7) is cut twice: 159 loses 5, then 9, leaving the single 1. Each corner's last cut leaves a
// single and ends with " /  300".
const std::vector<std::string> kBoxQuadLines = {
    "(7,7)   159  刪除: 5  九宮四數唯四格 1234(7,7)(9,7)(7,9)(9,9)",
    "(7,7)-1  19  刪除: 9  九宮四數唯四格 1234(7,7)(9,7)(7,9)(9,9) /  300",
    "(9,7)-2  26  刪除: 6  九宮四數唯四格 1234(7,7)(9,7)(7,9)(9,9) /  300",
    "(7,9)-3  37  刪除: 7  九宮四數唯四格 1234(7,7)(9,7)(7,9)(9,9) /  300",
    "(9,9)-4  48  刪除: 8  九宮四數唯四格 1234(7,7)(9,7)(7,9)(9,9) /  300",
};

class SubsetsHidden : public SubsetBoard {};

// Worked points for the box triple: 150 with lines. Rating adds 300 per changed cell, giving 150 +
// 2 * 300 = 750; (0,0) is cut twice but counted once. Under explainMode 0 the 150 is not added,
// leaving 600. The column subset 291 follows the order in which digits first appear: 29, 17, 2.
TEST_F(SubsetsHidden, TriplesLinesCutsAndPoints) {
    const std::vector<Case> cases = {
        {"row: worked line, cuts kept though no single follows", kRowHidden, hiddenTriple, false, kRowHiddenLines,
         {{3, 4, "25"}, {0, 4, "258"}}, 0, 50},
        {"row while rating: points per changed cell as well", kRowHidden, hiddenTriple, false, kRowHiddenLines,
         {{3, 4, "25"}}, 0, 350, 1, 0, true},
        {"column: subsets follow the first occurrence of the digits", kColumnHidden, hiddenTriple, true,
         {"(1,2)-1  17  刪除: 7  直行三數唯三格 291   (1,1) (1,2) (1,3) /  300"}, {{0, 1, "1"}, {0, 0, "29"}}, 1, 50},
        {"column: old candidates left in a filled cell are no place", kColumnHidden, hiddenTriple, true,
         {"(1,2)-1  17  刪除: 7  直行三數唯三格 291   (1,1) (1,2) (1,3) /  300"}, {{0, 1, "1"}, {0, 3, "29"}}, 1, 50,
         1, 0, false, false, false, {{0, 3, "29"}}},
        {"box: a cell cut twice gets two lines", kBoxHidden, hiddenTriple, true, kBoxHiddenLines,
         {{0, 0, "12"}, {1, 1, "13"}, {2, 2, "3"}}, 1, 150},
        {"box while rating: the twice-cut cell scores once", kBoxHidden, hiddenTriple, true, kBoxHiddenLines,
         {{0, 0, "12"}}, 1, 150 + 2 * 300, 1, 0, true},
        {"explainMode 0: cuts and rating points, no lines", kBoxHidden, hiddenTriple, true, {}, {{0, 0, "12"}, {2, 2, "3"}},
         1, 600, 0, 0, true},
        {"gated while a cell is placed", kBoxHidden, hiddenTriple, false, {}, {{0, 0, "1245"}}, 1, 0, 1, 1},
        {"explainMode 2 runs regardless", kBoxHidden, hiddenTriple, true, kBoxHiddenLines, {{0, 0, "12"}}, 2, 150, 2, 1},
        {"no boxes", kBoxHidden, hiddenTriple, false, {}, {{0, 0, "1245"}}, 0, 0, 1, 0, false, false, true},
    };
    for (const auto& k : cases) check(k);
}

// The row quad gives 300, and rating adds 300 for each of its three changed cells, giving 1200.
// The box quad gives 500 plus 100 per corner, giving 900. The transposed row serves as the column
// case, and the triple rung finds nothing on a board whose subset needs four cells.
TEST_F(SubsetsHidden, QuadsLinesCutsAndPoints) {
    const std::vector<Case> cases = {
        {"row: no blanks after the digits", kRowQuad, hiddenQuad, false, kRowQuadLines,
         {{0, 8, "12"}, {2, 8, "23"}, {4, 8, "34"}, {6, 8, "14"}}, 0, 300},
        {"row while rating", kRowQuad, hiddenQuad, false, kRowQuadLines, {{0, 8, "12"}}, 0, 300 + 3 * 300, 1, 0, true},
        {"column", kRowQuad, hiddenQuad, false,
         {"(9,1)   125  刪除: 5  直行四數唯四格 1234 (9,1) (9,3) (9,5) (9,7)",
          "(9,3)   236  刪除: 6  直行四數唯四格 1234 (9,1) (9,3) (9,5) (9,7)",
          "(9,5)   347  刪除: 7  直行四數唯四格 1234 (9,1) (9,3) (9,5) (9,7)"},
         {{8, 0, "12"}}, 0, 300, 1, 0, false, true},
        {"box: every corner placed", kBoxQuad, hiddenQuad, true, kBoxQuadLines,
         {{6, 6, "1"}, {8, 6, "2"}, {6, 8, "3"}, {8, 8, "4"}, {7, 7, "56789"}}, 4, 500},
        {"box while rating: fewer points per cell", kBoxQuad, hiddenQuad, true, kBoxQuadLines, {{6, 6, "1"}}, 4,
         500 + 4 * 100, 1, 0, true},
        {"the triple rung leaves a quad alone", kRowQuad, hiddenTriple, false, {}, {{0, 8, "125"}}},
        {"gated while a cell is placed", kBoxQuad, hiddenQuad, false, {}, {{6, 6, "159"}}, 1, 0, 1, 1},
        {"no boxes", kBoxQuad, hiddenQuad, false, {}, {{6, 6, "159"}}, 0, 0, 1, 0, false, false, true},
    };
    for (const auto& k : cases) check(k);
}

TEST_F(SubsetsHidden, MarksTheSubsetCellsPerLine) {
    const std::vector<ui::DrawOp> corners = {mark(6, 6), mark(8, 6), mark(6, 8), mark(8, 8)};
    struct Row {
        const char* name;
        int placedBefore, explainMode;
        size_t lines;  // lines whose marks are drawn
    };
    // Each line of the box quad raises placedCount; lines drawn after the second single are not marked.
    const Row rows[] = {
        {"until the second single", 0, 1, 2},
        {"one placed before: only the first line", 1, 2, 1},
        {"not without lines", 0, 0, 0},
    };
    for (const auto& k : rows) {
        SCOPED_TRACE(k.name);
        load(kBoxQuad);
        f.placedCount = k.placedBefore;
        f.explainMode = k.explainMode;
        f.drawMarks = true;
        sink.clear();
        EXPECT_TRUE(solver::reloadsf064(x));
        expectOps(corners, k.lines);
    }
}

// A damaged candidate string with characters other than digits is searched like any other, and
// no cell is ever emptied.
TEST_F(SubsetsHidden, ForeignCharactersNeverEmptyACell) {
    load(kBoxHidden);
    // A candidate string of non-digits is searched like any other, and the rung must still cut and
    // return true.
    f.candText(1, 0) = "x:";
    EXPECT_TRUE(solver::reloadsf063(x));
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r) EXPECT_FALSE(f.candText(c, r).empty()) << c << "," << r;
}

}  // namespace
