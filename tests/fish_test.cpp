// Per-digit box/line reductions with X-Wing rectangles, and both Swordfish forms, on hand-made
// boards: the exact explanation lines, the candidates afterwards, the score, the drawn pattern
// and the boards on which they must not fire.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/solver.h"
#include "tests/technique_fixture.h"

namespace {

using Grid = testing_support::PicturedGrid;

using testing_support::CellText;

// One table row for check. Brace lists fill the fields in declaration order, so a row such as
// {name, grid, run, true, lines, cells, 0, 0, 1, 0, true} sets placed 0, score 0, explainMode 1,
// placedBefore 0 and transpose true, and leaves the rest at their defaults. In cells and set the
// first two numbers are 0-based column and row; the lines print them 1-based, so {2, 6, ...}
// appears as "(3,7)".
struct Case {
    const char* name;
    Grid grid;
    bool (*run)(solver::Ctx&);
    bool result;
    std::vector<std::string> lines;  // without the carriage returns
    std::vector<CellText> cells;     // candText afterwards
    int placed = 0;                  // placedCount afterwards
    int score = 0;                   // diffScore afterwards, from 0
    // Copied into f.explainMode by load. The cases expect 0 to write no lines, and 2 to keep
    // searching after an earlier single where 1 stops.
    int explainMode = 1;
    // Copied into f.placedCount before the call. With explainMode 1, the cases expect a value of 1
    // to make the rung return false without cutting.
    int placedBefore = 0;
    bool transpose = false;          // the grid read with rows and columns swapped
    std::vector<CellText> set = {};  // cells rewritten last; "=d" places digit d
    std::vector<CellText> bare = {}; // every peer of the cell loses the digits of the text
    // Both are copied straight into the board's flags of the same names.
    bool noBoxes = false, ratingMode = false;
};

// Puts a pictured grid and its edits on the fixture's board, runs a rung and compares every
// recorded effect with a Case.
class FishBoard : public testing_support::TechniqueFixture {
protected:
    // Works in a fixed order. The picture comes first, then the bare strips, then the set
    // rewrites. Because set runs last, a cell in both lists ends with exactly its set text. The
    // flags come last so no earlier case leaks into this one.
    void load(const Case& k) {
        clearBoard();
        fillPictured(k.grid, k.transpose);
        for (const auto& b : k.bare)
            for (int c = 0; c < 9; ++c)
                for (int r = 0; r < 9; ++r) {
                    // Peer means same column, same row, or same 3x3 box by integer division. For b
                    // at (7,8), the cell (6,6) is a peer because 6/3 == 7/3 and 6/3 == 8/3, both
                    // 2.
                    const bool peer = c == b.col || r == b.row || (c / 3 == b.col / 3 && r / 3 == b.row / 3);
                    // The named cell itself keeps its digits. Only its peers lose them, which
                    // leaves it the one place of those digits in its units.
                    if (!peer || (c == b.col && r == b.row)) continue;
                    for (const char* d = b.text; *d; ++d) {
                        // Only the first occurrence of each listed digit is erased. A digit the
                        // cell no longer holds is passed over.
                        std::string& cand = f.candText(c, r);
                        if (auto p = cand.find(*d); p != std::string::npos) cand.erase(p, 1);
                    }
                }
        for (const auto& s : k.set) {
            // "=d" turns the cell into a placed digit with no candidates. For example, "=4" at
            // (4,7) puts "4" in cellDigit and empties candText.
            if (s.text[0] == '=') {
                f.cellDigit(s.col, s.row) = s.text + 1;
                f.candText(s.col, s.row).clear();
            } else {
                // Any other text replaces the cell's whole candidate string.
                f.candText(s.col, s.row) = s.text;
            }
        }
        // Explanation text, counters and score are reset, so each case's expected lines, placed
        // count and score start from nothing. The score is counted from 0.
        f.explainText.clear();
        f.explainMode = k.explainMode;
        f.placedCount = k.placedBefore;
        f.noBoxes = k.noBoxes;
        f.ratingMode = k.ratingMode;
        f.regionUnits = false;
        f.oddEvenMode = false;
        f.diffScore = 0;
        // The expected drawing coordinates in the draw tests assume this cell size.
        f.cellSize = 822;
    }

    void check(const Case& k) {
        SCOPED_TRACE(k.name);
        load(k);
        // An ASSERT inside load only leaves load. Checking for a fatal failure here keeps the rung
        // from running on a half-loaded board.
        ASSERT_FALSE(HasFatalFailure());
        // Each comparison is an EXPECT, so one wrong field still reports the others for the same
        // case.
        EXPECT_EQ(k.run(x), k.result);
        EXPECT_EQ(lines(), k.lines);
        expectCandidates(k.cells);
        EXPECT_EQ(f.placedCount, k.placed);
        EXPECT_EQ(f.diffScore, k.score);
    }
};

// Named wrappers matching Case::run's pointer type, so the tables read by technique and not by
// rung name.
bool boxLineDigit(solver::Ctx& x) { return solver::reloadsf05(x); }
bool swordfishBase(solver::Ctx& x) { return solver::reloadsf055(x); }
bool swordfishTwo(solver::Ctx& x) { return solver::reloadsf056(x); }

// A row of nine "*" cells. Untouched "*" cells are expected back as "123456789", so the row leaves
// every cell with all nine candidates.
constexpr const char* kFull = "* * * * * * * * *";

// ---------------------------------------------------------------------------------------------
// Box/line reductions per digit and X-Wing rectangles

// Rows 1 and 4 allow 5 only in columns 2 and 7; those columns hold 5 elsewhere only at (2,6)
// and (7,8).
const Grid kXWing = {"* * -5 * * * * -5 *",   "-5 -5 * -5 -5 -5 -5 * -5", "* * -5 * * * * -5 *",
                     "* * -5 * * * * -5 *",   "-5 -5 * -5 -5 -5 -5 * -5", "* * -5 * * * * -5 *",
                     "* * * * * * * -5 *",    "* * -5 * * * * -5 *",      "* * -5 * * * * * *"};
// The same pair of columns in a third row, 7 (a contradiction).
const Grid kThreeRows = {"* * -5 * * * * -5 *",      "-5 -5 * -5 -5 -5 -5 * -5", "* * -5 * * * * -5 *",
                         "* * -5 * * * * -5 *",      "-5 -5 * -5 -5 -5 -5 * -5", "* * -5 * * * * -5 *",
                         "* * -5 * * * * -5 *",      "-5 -5 * -5 -5 -5 -5 * -5", "* * -5 * * * * -5 *"};
// The rectangle of rows 1 and 4 with no other place in its columns.
const Grid kBareRectangle = {"* * -5 * * * * -5 *",   "-5 -5 * -5 -5 -5 -5 * -5", "* * -5 * * * * -5 *",
                             "* * -5 * * * * -5 *",   "-5 -5 * -5 -5 -5 -5 * -5", "* * -5 * * * * -5 *",
                             "* * -5 * * * * -5 *",   "* * -5 * * * * -5 *",      "* * -5 * * * * -5 *"};
// Row 1 allows 5 only in box 0, which also allows it at (2,2): a box/line reduction.
const Grid kRowInBox = {"-5 -5 -5 * * * * * *", "* * -5 -5 -5 -5 -5 -5 -5", "-5 -5 * * * * * * *",
                        kFull, kFull, kFull, kFull, kFull, kFull};

// Cases for the per-digit box/line and rectangle rung.
class FishXWing : public FishBoard {};

TEST_F(FishXWing, LinesAndCuts) {
    // In the first case, 5 is cut from (2,6) and (7,8), the columns' only other places, and the
    // corners (2,1) and (7,4) keep it. The transposed case expects the same cells with their
    // coordinates swapped. No case here adds to the score; the "/  150" and "/  70" tails appear
    // only on lines that end in a single.
    const std::vector<Case> cases = {
        {"row form clears both columns", kXWing, boxLineDigit, true,
         {"(3,7)   123456789>12346789 橫式矩型頂點(3,2)-(8,5)   刪除: 5",
          "(8,9)   123456789>12346789 橫式矩型頂點(8,2)-(3,5)   刪除: 5"},
         {{2, 6, "12346789"}, {7, 8, "12346789"}, {2, 1, "123456789"}, {7, 4, "123456789"}}},
        {"column form (the board transposed)", kXWing, boxLineDigit, true,
         {"(7,3)   123456789>12346789  直式矩型頂點(2,3)-(5,8)    刪除: 5",
          "(9,8)   123456789>12346789  直式矩型頂點(2,8)-(5,3)    刪除: 5"},
         {{6, 2, "12346789"}, {8, 7, "12346789"}},
         0, 0, 1, 0, true},
        {"a single ends its line with the tail and goes to the peers", kXWing, boxLineDigit, true,
         {"(3,7)   123456789>12346789 橫式矩型頂點(3,2)-(8,5)   刪除: 5",
          "(8,9)-9  59>9 橫式矩型頂點(8,2)-(3,5)   刪除: 5  /  150"},
         {{7, 8, "9"}},
         1, 0, 1, 0, false, {{7, 8, "59"}}, {{7, 8, "9"}}},
        {"a further single from the propagation ends the call at once", kXWing, boxLineDigit, true,
         {"(3,7)-9  59>9 橫式矩型頂點(3,2)-(8,5)   刪除: 5  /  150", "(4,7)-2 隱性橫列 刪除:9   剩此數 /  15"},
         {{2, 6, "9"}, {3, 6, "2"}, {7, 8, "123456789"}},
         2, 0, 1, 0, false, {{2, 6, "59"}, {3, 6, "29"}}, {{2, 6, "9"}}},
        {"with no explanation the cuts and counts still happen", kXWing, boxLineDigit, true, {},
         {{2, 6, "12346789"}, {7, 8, "9"}},
         1, 0, 0, 0, false, {{7, 8, "59"}}, {{7, 8, "9"}}},
        {"no boxes: no box/line pass, the rectangle is still cleared", kXWing, boxLineDigit, true,
         {"(3,7)   123456789>12346789 橫式矩型頂點(3,2)-(8,5)   刪除: 5",
          "(8,9)   123456789>12346789 橫式矩型頂點(8,2)-(3,5)   刪除: 5"},
         {{2, 6, "12346789"}},
         0, 0, 1, 0, false, {}, {}, true},
        {"a third row with the same pair meets the first, not the second", kThreeRows, boxLineDigit, true,
         {"(3,8)   123456789>12346789 橫式矩型頂點(3,2)-(8,5)   刪除: 5",
          "(8,8)   123456789>12346789 橫式矩型頂點(8,2)-(3,5)   刪除: 5",
          "(3,5)   123456789>12346789 橫式矩型頂點(3,2)-(8,8)   刪除: 5",
          "(8,5)   123456789>12346789 橫式矩型頂點(8,2)-(3,8)   刪除: 5",
          "(3,2)-5  123456789  直行 唯一值 5  /  70", "(8,2)-5  123456789  直行 唯一值 5  /  70"},
         {{2, 4, "12346789"}, {7, 7, "12346789"}, {2, 1, "5"}, {7, 1, "5"}},
         2},
        {"a rectangle with nothing to clear", kBareRectangle, boxLineDigit, false, {}, {{2, 1, "123456789"}}},
        {"the box/line pass cuts through the digit's map", kRowInBox, boxLineDigit, true,
         {"(3,3)   123456789>12346789 (1,2) 橫列延伸無 5 ,其他九宮格刪除"},
         {{2, 2, "12346789"}}},
        {"a box/line kind with nothing left to cut still counts as applied", kRowInBox, boxLineDigit, true, {},
         {{2, 2, "5"}},
         0, 0, 1, 0, false, {{2, 2, "5"}}},
        {"no boxes: no box/line reduction", kRowInBox, boxLineDigit, false, {}, {{2, 2, "123456789"}}, 0, 0, 1, 0,
         false, {}, {}, true},
        {"a cell already brought down stops the call before the first digit", kRowInBox, boxLineDigit, false, {},
         {{2, 2, "123456789"}},
         1, 0, 1, 1},
        {"explainMode 2 goes on after an earlier single", kRowInBox, boxLineDigit, true,
         {"(3,3)   123456789>12346789 (1,2) 橫列延伸無 5 ,其他九宮格刪除"}, {{2, 2, "12346789"}}, 1, 0, 2, 1},
    };
    // SCOPED_TRACE in check names the failing case, and later cases still run.
    for (const auto& k : cases) check(k);
}

// One rectangle single draws a bar in each corner, then the digit in each corner in red.
TEST_F(FishXWing, DrawsTheRectangleOfASingle) {
    // The set and bare entries make (7,8) hold only 5 and 9, with no 9 among its peers. Cutting 5
    // there leaves a single 9, which the "single ends its line" case shows the rung does.
    Case k{"row form", kXWing, boxLineDigit, true, {}, {}, 1, 0, 1, 0, false, {{7, 8, "59"}}, {{7, 8, "9"}}};
    load(k);
    // Drawing happens only with this flag set, as the next test shows.
    f.drawMarks = true;
    EXPECT_TRUE(solver::reloadsf05(x));
    // Four bars come first, one per corner, then the digit in each corner, so 8 operations.
    ASSERT_EQ(sink.ops.size(), 8u);
    // Corners (2,1), (2,4), (7,1), (7,4); cell size 822.
    expectOp(0, {ui::DrawOp::Box, 1926, 1680, 2543, 1730, 0x404040, 0, {}});
    // Corners three rows apart differ in y by 3 × 822 = 2466 (4146 - 1680). Corners five columns
    // apart differ in x by 5 × 822 = 4110 (6036 - 1926). Each bar is 617 wide and 50 tall.
    expectOp(1, {ui::DrawOp::Box, 1926, 4146, 2543, 4196, 0x404040, 0, {}});
    expectOp(2, {ui::DrawOp::Box, 6036, 1680, 6653, 1730, 0x404040, 0, {}});
    expectOp(3, {ui::DrawOp::Box, 6036, 4146, 6653, 4196, 0x404040, 0, {}});
    expectOp(4, {ui::DrawOp::Text, 2255, 1565, 0, 0, 255, 0, "5"});
    expectOp(7, {ui::DrawOp::Text, 6365, 4031, 0, 0, 255, 0, "5"});
    EXPECT_EQ(sink.ops[4].fontSize, 10);
    // The surface keeps the font size and colour of the last text drawn.
    EXPECT_EQ(f.form.surface.fontSize, 10);
    EXPECT_EQ(f.form.surface.foreColour, 255u);

    k.transpose = true;
    // The transposed board needs its set and bare cells transposed too: (7,8) becomes (8,7).
    k.set = {{8, 7, "59"}};
    k.bare = {{8, 7, "9"}};
    load(k);
    // The sink still holds the first run's operations, which would break the counts below.
    sink.clear();
    EXPECT_TRUE(solver::reloadsf05(x));
    ASSERT_EQ(sink.ops.size(), 8u);
    // Column form: corners (1,2), (4,2), (1,7), (4,7), a bar on the right of each cell.
    expectOp(0, {ui::DrawOp::Box, 1680, 1926, 1730, 2543, 0x404040, 0, {}});
    expectOp(3, {ui::DrawOp::Box, 4146, 6036, 4196, 6653, 0x404040, 0, {}});
    expectOp(4, {ui::DrawOp::Text, 1615, 2091, 0, 0, 255, 0, "5"});
}

// The rectangle's cut must still happen while drawing is suppressed. The row's tail flag tells
// whether the single's line keeps its "/  150" ending.
TEST_F(FishXWing, NothingDrawnWithoutMarksLinesOrOnceTwoCellsAreDown) {
    struct Row {
        const char* name;
        bool drawMarks;
        int explainMode, placedBefore;
        bool tail;  // the line still carries its tail
    };
    // With explainMode 0 no lines are written, so no tail. With explainMode 2 after one earlier
    // single, the new single is the second cell down, and the line keeps its tail but nothing is
    // drawn.
    for (const Row& r : {Row{"drawMarks clear", false, 1, 0, true}, Row{"explainMode 0", true, 0, 0, false},
                         Row{"a single earlier in the run", true, 2, 1, true}}) {
        SCOPED_TRACE(r.name);
        // Only load is used here, so the placed and score fields go unchecked.
        Case k{r.name, kXWing, boxLineDigit, true, {}, {}, 0, 0, r.explainMode, r.placedBefore, false,
               {{7, 8, "59"}}, {{7, 8, "9"}}};
        load(k);
        sink.clear();
        f.drawMarks = r.drawMarks;
        EXPECT_TRUE(solver::reloadsf05(x));
        EXPECT_TRUE(sink.ops.empty());
        // Raw explainText ends each line with a carriage return, which lines() strips.
        EXPECT_EQ(f.explainText.find("  /  150\r") != std::string::npos, r.tail);
        EXPECT_EQ(f.candText(7, 8), "9");
    }
}

// ---------------------------------------------------------------------------------------------
// Swordfish, both forms

// Digit 4: row 1 allows it only in columns 2, 4 and 8, row 5 in 2 and 8, row 7 in 4 and 8;
// elsewhere in those columns only (4,3) and (8,6) hold it.
const Grid kBaseRows = {"* * -4 * -4 * * * -4",    "-4 -4 * -4 * -4 -4 -4 *",  "* * -4 * -4 * * * -4",
                        "* * -4 * 349 * * * -4",   "* * -4 * -4 * * * -4",     "-4 -4 * -4 -4 -4 -4 -4 *",
                        "* * -4 * -4 * * * 48",    "-4 -4 -4 -4 * -4 -4 -4 *", "* * -4 * -4 * * * -4"};
// Rows 1, 5 and 7 allow 4 in two places each, (2,4), (4,8) and (2,8).
const Grid kTwoPlaceRows = {"* * -4 * -4 * * * -4",    "-4 -4 * -4 * -4 -4 -4 -4", "* * -4 * -4 * * * -4",
                            "* * -4 * 349 * * * -4",   "* * -4 * -4 * * * -4",     "-4 -4 -4 -4 * -4 -4 -4 *",
                            "* * -4 * -4 * * * 48",    "-4 -4 * -4 -4 -4 -4 -4 *", "* * -4 * -4 * * * -4"};
// Row 7 allows 4 in 2 and 6 instead: four positions in all.
const Grid kFourPositions = {"* * -4 * -4 * * * -4",    "-4 -4 * -4 * -4 -4 -4 -4", "* * -4 * -4 * * * -4",
                             "* * -4 * 349 * * * -4",   "* * -4 * -4 * * * -4",     "-4 -4 -4 -4 * -4 -4 -4 *",
                             "* * -4 * -4 * * * 48",    "-4 -4 * -4 -4 -4 * -4 -4", "* * -4 * -4 * * * -4"};
// kBaseRows with a hidden single of 1 at (0,0): no other cell of box 0 holds 1.
const Grid kHiddenOneFirst = {"* -1 -14 * -4 * * * -4",  "-14 -14 -1 -4 * -4 -4 -4 *", "-1 -1 -14 * -4 * * * -4",
                              "* * -4 * 349 * * * -4",   "* * -4 * -4 * * * -4",        "-4 -4 * -4 -4 -4 -4 -4 *",
                              "* * -4 * -4 * * * 48",    "-4 -4 -4 -4 * -4 -4 -4 *",    "* * -4 * -4 * * * -4"};

// The lines of the base row form, shared by several cases. Only the line whose cut leaves a
// single, (9,7)-8, carries the "/  500" tail.
const char* const kRowLine1 = "(5,4)   349  刪除 4 三鏈式橫列  位置 X: 3,5,9   Y: 8,6,2  ";
const char* const kRowLine2 = "(9,7)-8   48  刪除 4 三鏈式橫列  位置 X: 3,5,9   Y: 8,6,2   /  500";

// Cases for both Swordfish rungs, in row form and, with transpose set, column form.
class FishSwordfish : public FishBoard {};

TEST_F(FishSwordfish, LinesAndCuts) {
    // Scores trace as follows. The plain row form gives 60. Rating mode adds 300 per cleared line,
    // so with two lines it gives 60 + 2 × 300 = 660. Rating with explainMode 0 gives 600, the line
    // points alone. explainMode 0 without rating leaves 0. The "placed at one of the positions"
    // case places 4 at (4,7) and drops 4 from (8,7) before the call. The case expects the rung to
    // fire anyway and then report (4,1) as the last 4 of its column.
    const std::vector<Case> cases = {
        {"base line form, rows", kBaseRows, swordfishBase, true, {kRowLine1, kRowLine2},
         {{4, 3, "39"}, {8, 6, "8"}, {2, 1, "123456789"}},
         0, 60},
        {"base line form, columns (the board transposed)", kBaseRows, swordfishBase, true,
         {"(4,5)   349  刪除 4 三鏈式直行  位置X: 8,6,2    Y: 3,5,9  ",
          "(7,9)-8   48  刪除 4 三鏈式直行  位置X: 8,6,2    Y: 3,5,9   /  500"},
         {{3, 4, "39"}, {6, 8, "8"}},
         0, 60, 1, 0, true},
        // The second pass's map then finds (4,1) the last place of column 4.
        {"a line with the digit placed at one of the positions passes", kBaseRows, swordfishBase, true,
         {kRowLine1, kRowLine2, "(5,2)-4  123456789  直行 唯一值 4  /  70"}, {{4, 3, "39"}, {4, 1, "4"}}, 1, 60, 1,
         0, false, {{4, 7, "=4"}, {8, 7, "12356789"}}},
        {"rating: 300 more for each cleared line", kBaseRows, swordfishBase, true, {kRowLine1, kRowLine2}, {}, 0,
         660, 1, 0, false, {}, {}, false, true},
        {"rating without explanation: line points only", kBaseRows, swordfishBase, true, {}, {{4, 3, "39"}}, 0,
         600, 0, 0, false, {}, {}, false, true},
        {"no explanation: cuts without lines or points", kBaseRows, swordfishBase, true, {}, {{8, 6, "8"}}, 0, 0,
         0},
        {"a cell already brought down stops the call", kBaseRows, swordfishBase, false, {}, {{4, 3, "349"}}, 1, 0,
         1, 1},
        {"explainMode 2 runs on", kBaseRows, swordfishBase, true, {kRowLine1, kRowLine2}, {{4, 3, "39"}}, 1, 60, 2,
         1},
        {"a hidden single settled for digit 1 stops the call before digit 2", kHiddenOneFirst, swordfishBase, false,
         {"(1,1)-1  123456789  九宮格  唯一值 1  /  70"}, {{0, 0, "1"}, {4, 3, "349"}}, 1},
        {"explainMode 2 goes past the hidden single", kHiddenOneFirst, swordfishBase, true,
         {"(1,1)-1  123456789  九宮格  唯一值 1  /  70", kRowLine1, kRowLine2}, {{0, 0, "1"}, {4, 3, "39"}}, 1, 60,
         2},
        {"two places per row is not the base line form", kTwoPlaceRows, swordfishBase, false, {},
         {{4, 3, "349"}}},
        {"two-place form, rows", kTwoPlaceRows, swordfishTwo, true,
         {"(5,4)   349  刪除 4 三鏈2式橫列  位置Y: 8,6,2    X: 3,5,9  ",
          "(9,7)-8   48  刪除 4 三鏈2式橫列  位置Y: 8,6,2    X: 3,5,9   /  500"},
         {{4, 3, "39"}, {8, 6, "8"}},
         0, 60},
        {"two-place form, columns (the board transposed)", kTwoPlaceRows, swordfishTwo, true,
         {"(4,5)   349  刪除 4 三鏈2式直行  位置X: 8,6,2    Y: 3,5,9  ",
          "(7,9)-8   48  刪除 4 三鏈2式直行  位置X: 8,6,2    Y: 3,5,9   /  500"},
         {{3, 4, "39"}, {6, 8, "8"}},
         0, 60, 1, 0, true},
        {"two-place form: pairs over four positions are passed over", kFourPositions, swordfishTwo, false, {},
         {{4, 3, "349"}, {8, 6, "48"}}},
        {"two-place form: a line of three places is not used", kBaseRows, swordfishTwo, false, {},
         {{4, 3, "349"}}},
    };
    // The same check as the rectangle table, one traced case at a time.
    for (const auto& k : cases) check(k);
}

// With a fish in rows 1, 5, 7 and another in columns 0, 1, 3 for the same digit, the first line
// tells which pass ran first: rows for the base line form, columns for the two-place form.
TEST_F(FishSwordfish, PassOrderOfEachForm) {
    // These cells lose 4, so columns 0, 1 and 3 form a second fish for 4 alongside the row fish.
    // Which one the first line reports shows which pass ran first.
    const std::vector<CellText> columnFish = {{0, 2, "12356789"}, {0, 4, "12356789"}, {0, 8, "12356789"},
                                              {1, 0, "12356789"}, {1, 2, "12356789"}, {1, 4, "12356789"},
                                              {1, 8, "12356789"}, {3, 2, "12356789"}, {3, 3, "12356789"},
                                              {3, 4, "12356789"}, {3, 8, "12356789"}};
    std::vector<CellText> twoPlaceColumns = columnFish;
    // Also dropping 4 from (0,6) leaves those columns with two places each, which the two-place
    // form needs.
    twoPlaceColumns.push_back({0, 6, "12356789"});
    struct Row {
        const char* name;
        Grid grid;
        bool (*run)(solver::Ctx&);
        std::vector<CellText> set;
        const char* firstWords;
    };
    for (const Row& r : {Row{"base line form", kBaseRows, swordfishBase, columnFish, " 三鏈式橫列 "},
                         Row{"two-place form", kTwoPlaceRows, swordfishTwo, twoPlaceColumns, " 三鏈2式直行 "}}) {
        SCOPED_TRACE(r.name);
        // placed and score are left at 0 but never compared, since only the first line is checked.
        Case k{r.name, r.grid, r.run, true, {}, {}};
        k.set = r.set;
        load(k);
        EXPECT_TRUE(r.run(x));
        const std::vector<std::string> got = lines();
        ASSERT_FALSE(got.empty());
        // The first line must name the expected pass: rows for the base form, columns for the
        // two-place form.
        EXPECT_NE(got.front().find(r.firstWords), std::string::npos) << got.front();
    }
}

// After every line, a bar in each cell of the three lines (c, b, a) that still holds the digit.
TEST_F(FishSwordfish, DrawsTheThreeLinesAfterEachRemoval) {
    // With drawMarks set, each of the two removals redraws the three lines.
    Case k{"rows", kBaseRows, swordfishBase, true, {}, {}};
    load(k);
    f.drawMarks = true;
    EXPECT_TRUE(solver::reloadsf055(x));
    // Row 7 holds 4 at 4 and 8, row 5 at 2 and 8, row 1 at 2, 4 and 8: seven bars a removal.
    ASSERT_EQ(sink.ops.size(), 14u);
    // The first two bars are row 7 at columns 4 and 8. Those x values differ by 4 × 822 = 3288
    // (6976 - 3688). Each bar is 411 wide and 50 tall.
    expectOp(0, {ui::DrawOp::Box, 3688, 6154, 4099, 6204, 64, 0, {}});
    expectOp(1, {ui::DrawOp::Box, 6976, 6154, 7387, 6204, 64, 0, {}});
    // Row 5 sits two rows above row 7, so its bar's y is 1644 less (4510 against 6154). Row 1's
    // bar, at operation 6, is 3288 above row 5's, at 1222.
    expectOp(2, {ui::DrawOp::Box, 2044, 4510, 2455, 4560, 64, 0, {}});
    expectOp(6, {ui::DrawOp::Box, 6976, 1222, 7387, 1272, 64, 0, {}});

    k.transpose = true;
    load(k);
    sink.clear();
    EXPECT_TRUE(solver::reloadsf055(x));
    ASSERT_EQ(sink.ops.size(), 14u);
    // Transposed, the first bar has its x and y extents swapped.
    expectOp(0, {ui::DrawOp::Box, 6154, 3688, 6204, 4099, 64, 0, {}});

    // Once two cells are down in the run, or without lines, nothing is drawn.
    struct Row {
        int explainMode, placedBefore;
    };
    // {2, 2} is explainMode 2 with two cells already placed, and {0, 0} writes no lines. Each row
    // expects the rung to succeed yet draw nothing.
    for (const Row& r : {Row{2, 2}, Row{0, 0}}) {
        // Resets the transpose left over from the run above, so these rows use the row form.
        k.transpose = false;
        k.explainMode = r.explainMode;
        k.placedBefore = r.placedBefore;
        load(k);
        sink.clear();
        EXPECT_TRUE(solver::reloadsf055(x));
        EXPECT_TRUE(sink.ops.empty()) << r.explainMode;
    }
}

}  // namespace
