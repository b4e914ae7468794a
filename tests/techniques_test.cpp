// The elementary techniques on small hand-made boards: the exact explanation lines, the cells
// they change, the cases where they must not fire, and the patterns they draw.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "solver/solver.h"
#include "tests/brute_force.h"
#include "tests/technique_fixture.h"

namespace {

using Grid = testing_support::PicturedGrid;

// Every cell of a row of "*" (all nine digits), a shorthand for the rows a case leaves alone.
constexpr const char* kFull = "* * * * * * * * *";
// Every cell of a row filled.
constexpr const char* kFilled = "# # # # # # # # #";

using testing_support::CellText;
using testing_support::RegionCell;

// One table row per scenario, filled by aggregate initialisation in field order, so the trailing
// numbers are positional. In {"...", kRowClaiming, boxLine, true, lines, cells, 3, 1, 2} the 3 is
// placed, the 1 is explainMode and the 2 is placedBefore. The optional tail then runs transpose,
// regions, regionUnits, noBoxes, oddEvenMode.
struct Case {
    const char* name;
    Grid grid;
    // A plain function pointer, so only captureless callables fit: the wrappers below, or a lambda
    // without captures as in the soundness test.
    bool (*run)(solver::Ctx&);
    bool result;
    std::vector<std::string> lines;  // without the carriage returns
    std::vector<CellText> cells;     // candText afterwards
    int placed = 0;                  // placedCount afterwards
    // 1 matches what load sets. Cases use 0 to check that cuts still happen with no lines, and 2
    // to show that the hidden pair is not held back by placedCount.
    int explainMode = 1;
    // Written into placedCount before the run; `placed` is the value expected afterwards, so the
    // difference is what the technique counted.
    int placedBefore = 0;
    bool transpose = false;          // the grid read with rows and columns swapped
    std::vector<RegionCell> regions = {};
    bool regionUnits = false, noBoxes = false, oddEvenMode = false;
};

class TechniqueBoard : public testing_support::TechniqueFixture {
protected:
    // Resets the whole 11×11 table, draws the pictured grid, and puts the explanation, count and
    // mode back to a known start, so cases cannot leak into one another.
    void load(const Grid& grid, bool transpose = false) {
        clearBoard();
        fillPictured(grid, transpose);
        f.explainText.clear();
        f.placedCount = 0;
        f.explainMode = 1;
        // Every expected drawing coordinate is scaled by this value: a box-pair circle at column
        // 0, row 3 sits at x 300 and y 3·822 + 300 = 2766.
        f.cellSize = 822;
    }

    // The order matters: load runs clearBoard, which wipes region codes, so setRegions and the
    // flags must come after it.
    void prepare(const Case& k) {
        load(k.grid, k.transpose);
        setRegions(k.regions);
        f.regionUnits = k.regionUnits;
        f.noBoxes = k.noBoxes;
        f.oddEvenMode = k.oddEvenMode;
        f.explainMode = k.explainMode;
        // placedCount is set last because load zeroes it.
        f.placedCount = k.placedBefore;
    }

    void check(const Case& k) {
        SCOPED_TRACE(k.name);
        prepare(k);
        // The ASSERT_TRUE in fillPictured for a short row only returns from fillPictured itself.
        // Without this line the technique would run on a half-drawn board.
        ASSERT_FALSE(HasFatalFailure());
        // Checks the return value, the exact lines (lines() also fails on text after the final
        // carriage return), only the listed cells, and the count.
        EXPECT_EQ(k.run(x), k.result);
        EXPECT_EQ(lines(), k.lines);
        expectCandidates(k.cells);
        EXPECT_EQ(f.placedCount, k.placed);
    }
};

// Binds each solver entry to the signature Case::run takes. The hidden-single wrapper fixes column
// 3, row 5, which its lines print 1-based as (4,6).
bool boxLine(solver::Ctx& x) { return solver::reloadsf02(x); }
bool nakedSingle(solver::Ctx& x) { return solver::reloadsf03(x); }
bool hiddenSingleAt3_5(solver::Ctx& x) { return solver::reloadsf01(x, 3, 5); }
bool hiddenPair(solver::Ctx& x) { return solver::reloadsf042(x); }
bool nakedPair(solver::Ctx& x) { return solver::reloadsf04(x); }

// ---------------------------------------------------------------------------------------------
// Box/line intersections

const Grid kRowPointing = {"-5 -5 -5 * * * * * *", "* * * -5 -5 -5 -5 2578 -5", "-5 -5 -5 * * * * * *",
                           kFull, kFull, kFull, kFull, kFull, kFull};
// Row 0 of box 1 claims 1; the first cut leaves (4,2) with 7, whose peers hold no 7.
const Grid kRowClaiming = {"-1 -1 -1 -7 -7 -7 -1 -1 -1",
                           "* * * -17 -17 139 * * *",
                           "-7 -7 -7 -17 17 -17 -7 -7 -7",
                           "* * * * -7 * * * *",
                           "* * * * -7 * * * *",
                           "* * * * -7 * * * *",
                           "* * * * -7 * * * *",
                           "* * * * -7 * * * *",
                           "* * * * -7 * * * *"};
// Column 1 of box 6 points 4 out of the box; (1,3) is left with 8, whose peers hold no 8.
const Grid kColPointing = {"* -48 * * * * * * *",
                           "* -48 * * * * * * *",
                           "* -48 * * * * * * *",
                           "-8 48 -8 -8 -8 -8 -8 -8 -8",
                           "-8 -48 -8 * * * * * *",
                           "-8 -48 -8 * * * * * *",
                           "-4 -8 -4 * * * * * *",
                           "-4 -8 -4 * * * * * *",
                           "-4 -8 -4 * * * * * *"};

class TechniqueBoxLine : public TechniqueBoard {};

// Explanation lines name cells 1-based as (column+1,row+1). "(5,3)-7" is the cell (4,2) left
// holding only 7, and "(8,2)" is (7,1).
TEST_F(TechniqueBoxLine, LinesAndCuts) {
    // The transposed case reuses kRowClaiming with transpose set, so its expected cells are the
    // row-claiming ones mirrored: (4,2) becomes (2,4) and (5,1) becomes (1,5).
    const std::vector<Case> cases = {
        {"row pointing", kRowPointing, boxLine, true,
         {"(8,2)   2578 依據九宮格 (1,2)(2,2)(3,2) 橫向延伸刪除 5"},
         {{7, 1, "278"}, {0, 1, "123456789"}}},
        {"row claiming, first cut leaves one candidate", kRowClaiming, boxLine, true,
         {"(5,3)-7  17 依據橫向(4,1)(5,1)(6,1) 九宮格內刪除 1  剩此數  /  50",
          "(6,2)   139 依據橫向(4,1)(5,1)(6,1) 九宮格內刪除 1"},
         {{4, 2, "7"}, {5, 1, "39"}},
         1},
        {"column pointing", kColPointing, boxLine, true,
         {"(2,4)-8  48 依據九宮格 (2,7)(2,8)(2,9) 直向延伸刪除 4  剩此數  /  50"},
         {{1, 3, "8"}},
         1},
        {"column claiming (the row-claiming board transposed)", kRowClaiming, boxLine, true,
         {"(3,5)-7  17 依據直向(1,4)(1,5)(1,6) 九宮格內刪除 1  剩此數  /  50",
          "(2,6)   139 依據直向(1,4)(1,5)(1,6) 九宮格內刪除 1"},
         {{2, 4, "7"}, {1, 5, "39"}},
         1, 1, 0, true},
        {"segment of one empty cell and two filled ones uses all its candidates",
         {"-3 -3 -3 * * * * * *", "# # 35 -3 -3 134 -3 -3 -3", "-3 -3 -3 * * * * * *", kFull, kFull, kFull, kFull,
          kFull, kFull},
         boxLine, true,
         {"(6,2)   134 依據九宮格 (1,2)(2,2)(3,2) 橫向延伸刪除 3"},
         {{5, 1, "14"}}},
        {"placedCount is counted on and a later single still ends the line with its tail", kRowClaiming, boxLine,
         true,
         {"(5,3)-7  17 依據橫向(4,1)(5,1)(6,1) 九宮格內刪除 1  剩此數  /  50",
          "(6,2)   139 依據橫向(4,1)(5,1)(6,1) 九宮格內刪除 1"},
         {{4, 2, "7"}},
         3, 1, 2},
        {"explainMode 0 cuts and counts without lines", kRowClaiming, boxLine, true, {}, {{4, 2, "7"}, {5, 1, "39"}},
         1, 0},
        {"full board: nothing to do", {kFull, kFull, kFull, kFull, kFull, kFull, kFull, kFull, kFull}, boxLine, false,
         {}, {{4, 4, "123456789"}}},
        {"a digit only some of the segment's cells hold is not used",
         {"-5 -5 -5 * * * * * *", "* -5 * * * * * * *", "-5 -5 -5 * * * * * *", kFull, kFull, kFull, kFull, kFull,
          kFull},
         boxLine, false, {}, {{3, 1, "123456789"}}},
        {"no boxes: nothing", kRowPointing, boxLine, false, {}, {{7, 1, "2578"}}, 0, 1, 0, false, {}, false, true},
    };
    // Each case loads a fresh board through check; SCOPED_TRACE in check labels any failure with
    // the case name.
    for (const auto& k : cases) check(k);
}

// After one call, every candBoxLine entry must equal candText, with boxes on and off. Any leftover
// "stale" would mean the snapshot skipped a cell.
TEST_F(TechniqueBoxLine, SnapshotFollowsCutsAndIsTakenEvenWithoutBoxes) {
    for (bool noBoxes : {false, true}) {
        SCOPED_TRACE(noBoxes);
        load(kRowClaiming);
        f.noBoxes = noBoxes;
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 9; ++r) f.candBoxLine(c, r) = "stale";
        solver::reloadsf02(x);
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 9; ++r) EXPECT_EQ(f.candBoxLine(c, r), f.candText(c, r)) << c << "," << r;
    }
}

// Cutting 5 from (7,1) leaves 2; its propagation leaves (8,1) with 3, which ends the call before
// the later pointing in box 8 (9 out of row 7) is reached. With a third digit in (8,1) it goes on.
TEST_F(TechniqueBoxLine, PropagatedSingleEndsTheCall) {
    // Two variants of one board, differing only in the ninth cell of row 1 and in whether the
    // later 9 cut in row 7 should happen.
    struct Row {
        const char* peer;
        bool laterCutMade;
    };
    for (const Row& k : {Row{"23", false}, Row{"234", true}}) {
        SCOPED_TRACE(k.peer);
        // row1 is a named local because load keeps only its c_str pointer, which must stay valid
        // for the whole call.
        const std::string row1 = std::string("* * * -5 -5 -5 -5 25 ") + k.peer;
        load({"-5 -5 -5 * * * * * *", row1.c_str(), "-5 -5 -5 * * * * * *", kFull, kFull, kFull,
              "* * * * * * -9 -9 -9", "-9 19 -9 -9 -9 -9 * * *", "* * * * * * -9 -9 -9"});
        // Lines are switched off; only the resulting candidates are checked.
        f.explainMode = 0;
        EXPECT_TRUE(solver::reloadsf02(x));
        EXPECT_EQ(f.candText(7, 1), "2");
        // "19" means the call returned before the box-8 pointing; "1" means the 9 was cut from
        // (1,7).
        EXPECT_EQ(f.candText(1, 7), k.laterCutMade ? "1" : "19");
    }
}

// Both explanation lines of the row-claiming board come from the same segment (columns 3 to 5 of
// row 0) and digit 1, so each draws the same bar, circle and digit text.
TEST_F(TechniqueBoxLine, DrawsBarCircleAndDigitPerLine) {
    load(kRowClaiming);
    f.drawMarks = true;
    solver::reloadsf02(x);
    // Segment (3..5, 0), digit 1, cell size 822: each of the two lines draws the same pattern.
    const std::vector<ui::DrawOp> one = {
        {ui::DrawOp::FilledBox, 2766, 858, 5026, 908, 0x808080, 0, {}},
        {ui::DrawOp::Circle, 3045, 775, 100, 0, 0x0000FF, 0, {}},
        {ui::DrawOp::Text, 2995, 675, 0, 0, 0x0000FF, 10, "1"},
    };
    // Six ops in all: the three-op pattern twice, in the same order.
    expectOps(one, 2);
    // The surface keeps the font size and colour of the last text it drew.
    EXPECT_EQ(f.form.surface.fontSize, 10);
    EXPECT_EQ(f.form.surface.foreColour, 0x0000FFu);
}

// A column segment gets a vertical bar (x 1680 to 1730, y 5232 to 7492) and the digit 4 as text,
// with no circle between them.
TEST_F(TechniqueBoxLine, ColumnPointingDrawsNoCircle) {
    load(kColPointing);
    f.drawMarks = true;
    solver::reloadsf02(x);
    ASSERT_EQ(sink.ops.size(), 2u);
    EXPECT_EQ(sink.ops[0].kind, ui::DrawOp::FilledBox);
    EXPECT_EQ(sink.ops[0].x1, 1680);
    EXPECT_EQ(sink.ops[0].y1, 5232);
    EXPECT_EQ(sink.ops[0].x2, 1730);
    EXPECT_EQ(sink.ops[0].y2, 7492);
    EXPECT_EQ(sink.ops[1].kind, ui::DrawOp::Text);
    EXPECT_EQ(sink.ops[1].x1, 1597);
    EXPECT_EQ(sink.ops[1].y1, 5954);
    EXPECT_EQ(sink.ops[1].text, "4");
}

// Drawing is skipped when lines are off, or when placedCount starts at 2, yet the cuts still
// report success.
TEST_F(TechniqueBoxLine, NoPatternWithoutLinesOrOnceTwoCellsArePlaced) {
    struct Row {
        const char* name;
        int explainMode, placedBefore;
    };
    for (const Row& k : {Row{"explainMode 0", 0, 0}, Row{"placedCount at 2", 1, 2}}) {
        SCOPED_TRACE(k.name);
        load(kRowClaiming);
        // Earlier ops are dropped so that an empty sink proves this run drew nothing.
        sink.clear();
        f.drawMarks = true;
        f.explainMode = k.explainMode;
        f.placedCount = k.placedBefore;
        EXPECT_TRUE(solver::reloadsf02(x));
        EXPECT_TRUE(sink.ops.empty());
    }
}

// ---------------------------------------------------------------------------------------------
// Naked-single propagation

class TechniqueNakedSingle : public TechniqueBoard {};

// In "two equal singles", (0,4) and (5,4) both hold only 4. The scan empties the later one and
// does not count it, so placed stays 0.
TEST_F(TechniqueNakedSingle, LinesAndCuts) {
    const std::vector<Case> cases = {
        // (0,0)=4 strikes its box, column and row; (1,1), left with 7, is a source later in the
        // same scan; (0,1), left with 9 behind the scan, waits for the next call.
        {"scan order and new sources",
         {"4 # # # # # 4 # #", "79 47 # # # # # # #", "# # 27 # # # # # #", kFilled, kFilled, "346 # # # # # # # #",
          kFilled, kFilled, kFilled},
         nakedSingle, true,
         {"(2,2)-7  九宮格單格定值刪除 剩 此數  /  60", "(1,6) 36  直行單格定值刪除", "(7,1)   橫列單格定值刪除",
          "(1,2)-9  九宮格單格定值刪除 剩 此數  /  60", "(3,3)-2  九宮格單格定值刪除 剩 此數  /  60"},
         {{1, 1, "7"}, {0, 5, "36"}, {6, 0, ""}, {0, 1, "9"}, {2, 2, "2"}, {0, 0, "4"}},
         3},
        {"column peer, twice",
         {"# 5 # # # # # # #", kFilled, "# 4 # # # # # # #", kFilled, kFilled, kFilled, "# 456 # # # # # # #", kFilled,
          kFilled},
         nakedSingle, true,
         {"(2,7) 46  直行單格定值刪除", "(2,7)-6  直行單格定值刪除 剩 此數  /  60"},
         {{1, 6, "6"}},
         1},
        {"two equal singles in a row: the later one is emptied and not counted",
         {kFilled, kFilled, kFilled, kFilled, "4 # # # # 4 # # #", kFilled, kFilled, kFilled, kFilled}, nakedSingle,
         true, {"(6,5)   橫列單格定值刪除"}, {{5, 4, ""}, {0, 4, "4"}}, 0},
        {"no peer holds the digit",
         {"4 # # # # # # # #", kFilled, kFilled, kFilled, "# # # # 45 # # # #", kFilled, kFilled, kFilled, kFilled},
         nakedSingle, false, {}, {{4, 4, "45"}}},
        {"no boxes: a box peer keeps the digit",
         {"4 # # # # # # # #", "# 47 # # # # # # #", kFilled, kFilled, kFilled, kFilled, kFilled, kFilled, kFilled},
         nakedSingle, false, {}, {{1, 1, "47"}}, 0, 1, 0, false, {}, false, true},
        {"explainMode 0", {"4 # # # # # # # #", "# 47 # # # # # # #", kFilled, kFilled, kFilled, kFilled, kFilled,
                           kFilled, kFilled},
         nakedSingle, true, {}, {{1, 1, "7"}}, 1, 0},
    };
    for (const auto& k : cases) check(k);
}

// The grid places 4 at (0,0) and its box peer (1,1) holds 47, while (4,4) holds 45 with no
// 4-single among its peers.
TEST_F(TechniqueNakedSingle, SnapshotOnlyAtChangedPeers) {
    load({"4 # # # # # # # #", "# 47 # # # # # # #", kFilled, kFilled, "# # # # 45 # # # #", kFilled, kFilled, kFilled,
          kFilled});
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r) f.candSingles(c, r) = "old";
    solver::reloadsf03(x);
    // Only the peer the cut changed gets its candSingles entry rewritten. The source (0,0) and the
    // untouched (4,4) keep "old".
    EXPECT_EQ(f.candSingles(1, 1), "7");
    EXPECT_EQ(f.candSingles(0, 0), "old");
    EXPECT_EQ(f.candSingles(4, 4), "old");
}

// ---------------------------------------------------------------------------------------------
// Hidden single of one cell, (3,5)

// 9 is hidden in the box of (3,5); its column and row are blocked by cells holding only 9,
// and 2 is blocked in every unit.
const Grid kHiddenNine = {"# # # 9 # # # # #", kFilled, kFilled, kFilled, "# # # # 28 # # # #",
                          "24 # # 29 # # # # 9", kFilled, kFilled, "# # # 26 # # # # #"};
// 5 is hidden in the box; propagation then clears it from the column and row; 9 is blocked.
const Grid kHiddenFive = {"# # # 578 # # # # #", kFilled, kFilled, kFilled, "# # # # 19 # # # #",
                          "29 # # 59 # # # # 356", kFilled, kFilled, "# # # 19 # # # # #"};

class TechniqueHiddenSingle : public TechniqueBoard {};

// In kHiddenNine, 9 at (3,5) is blocked in its column and row by the single 9s at (3,0) and (8,5),
// but no other cell of its box holds 9.
TEST_F(TechniqueHiddenSingle, LinesAndCuts) {
    // (3,5) carries region code "12", and the two other cells each carry one of its codes. The
    // region case therefore finds the hidden 9 through both groups before the box.
    const std::vector<RegionCell> regions = {{3, 5, "12"}, {6, 6, "1"}, {7, 7, "2"}};
    Grid regionBoard = kHiddenNine;
    // The region-1 peer holds 25 and the region-2 peer holds 23, so neither group offers another
    // place for 9.
    regionBoard[6] = "# # # # # # 25 # #";
    regionBoard[7] = "# # # # # # # 23 #";
    Grid singleBlocker = kHiddenFive;
    // A lone 5 at (3,0) blocks column 3. The case then expects no column cut and no column line,
    // and (3,0) stays "5".
    singleBlocker[0] = "# # # 5 # # # # #";
    const std::vector<Case> cases = {
        {"hidden in the box", kHiddenNine, hiddenSingleAt3_5, true, {"(4,6)-9  不可填於其他 九宮格 /  20"},
         {{3, 5, "9"}}, 1},
        {"box first, then column and row after the propagation", kHiddenFive, hiddenSingleAt3_5, true,
         {"(4,6)-5  不可填於其他 九宮格 /  20", "(4,1) 78 隱性直行 刪除:5  ", "(9,6) 36 隱性橫列 刪除:5  ",
          "(4,6)-5  不可填於其他 直線格 /  20", "(4,6)-5  不可填於其他 橫線格 /  20"},
         {{3, 5, "5"}, {3, 0, "78"}, {8, 5, "36"}},
         3},
        {"a peer holding only the digit blocks its unit", singleBlocker, hiddenSingleAt3_5, true,
         {"(4,6)-5  不可填於其他 九宮格 /  20", "(9,6) 36 隱性橫列 刪除:5  ", "(4,6)-5  不可填於其他 橫線格 /  20"},
         {{3, 5, "5"}, {3, 0, "5"}},
         2},
        {"both region groups of a two-region cell, then the box", regionBoard, hiddenSingleAt3_5, true,
         {"(4,6)-9  不可填於其他 彩色格 /  20", "(4,6)-9  不可填於其他 彩色格 /  20",
          "(4,6)-9  不可填於其他 九宮格 /  20"},
         {{3, 5, "9"}},
         3, 1, 0, false, regions, true},
        {"odd/even mode: no region groups", regionBoard, hiddenSingleAt3_5, true,
         {"(4,6)-9  不可填於其他 九宮格 /  20"}, {{3, 5, "9"}}, 1, 1, 0, false, regions, true, false, true},
        {"no boxes: column and row blocked", kHiddenNine, hiddenSingleAt3_5, false, {}, {{3, 5, "29"}}, 0, 1, 0,
         false, {}, false, true},
        {"explainMode 0", kHiddenNine, hiddenSingleAt3_5, true, {}, {{3, 5, "9"}}, 1, 0},
        {"one candidate: nothing",
         {kFilled, kFilled, kFilled, kFilled, kFilled, "# # # 7 # # # # #", kFilled, kFilled, kFilled},
         hiddenSingleAt3_5, false, {}, {{3, 5, "7"}}},
    };
    // check runs each case. The extra expectation requires candHidden at (3,5) to match the final
    // candidates in every case, including the ones that do not fire.
    for (const auto& k : cases) {
        check(k);
        EXPECT_EQ(f.candHidden(3, 5), f.candText(3, 5)) << k.name;
    }
}

// Columns 9 and -1 are off the 9×9 board: the call returns false and writes no explanation.
TEST_F(TechniqueHiddenSingle, OffBoardCellIsRefused) {
    load(kHiddenNine);
    EXPECT_FALSE(solver::reloadsf01(x, 9, 5));
    EXPECT_FALSE(solver::reloadsf01(x, -1, 0));
    EXPECT_TRUE(f.explainText.empty());
}

// ---------------------------------------------------------------------------------------------
// Hidden pair

const Grid kBoxPair = {kFull, kFull, kFull, "127 -27 -27 * * * * * *", "-27 -27 2479 * * * * * *",
                       "-27 -27 -27 * * * * * *", kFull, kFull, kFull};
// Column 4 holds 1 and 6 only at rows 0 and 8 (every other cell shows "-16"), so those two cells
// form the hidden pair 16.
const Grid kColumnPair = {"* * * * 1569 * * * *", "* * * * -16 * * * *", "* * * * -16 * * * *",
                          "* * * * -16 * * * *",  "* * * * -16 * * * *", "* * * * -16 * * * *",
                          "* * * * -16 * * * *",  "* * * * -16 * * * *", "* * * * 136 * * * *"};
// Row 7 holds 3 and 8 only at columns 1 and 6.
const Grid kRowPair = {kFull, kFull, kFull, kFull, kFull, kFull, kFull, "-38 1348 -38 -38 -38 -38 3568 -38 -38", kFull};
// With region code 3 on (0,0), (4,4) and (8,8), the digits 4 and 5 appear in that group only at
// (0,0) and (8,8), because (4,4) is "-45".
const Grid kRegionPair = {"145 * * * * * * * *", kFull, kFull, kFull, "* * * * -45 * * * *", kFull, kFull, kFull,
                          "* * * * * * * * 45"};

class TechniqueHiddenPair : public TechniqueBoard {};

// In kBoxPair, 2 and 7 appear in the middle-left box only at (0,3) and (2,4). Both are cut down to
// 27 and the rest of the box is left alone: (1,3) keeps 1345689.
TEST_F(TechniqueHiddenPair, LinesAndCuts) {
    // Cells sharing region code 3; the case needs regionUnits set as well.
    const std::vector<RegionCell> region3 = {{0, 0, "3"}, {4, 4, "3"}, {8, 8, "3"}};
    const std::vector<std::string> boxLines = {"(1,4)  127  九宮格內 27 二數字獨立", "(3,5)  2479  九宮格內 27 二數字獨立"};
    const std::vector<Case> cases = {
        {"box", kBoxPair, hiddenPair, true, boxLines, {{0, 3, "27"}, {2, 4, "27"}, {1, 3, "1345689"}}},
        {"column", kColumnPair, hiddenPair, true,
         {"(5,1)  1569  直線內 16 二數字獨立", "(5,9)  136  直線內 16 二數字獨立"},
         {{4, 0, "16"}, {4, 8, "16"}}},
        {"row, one blank after the head", kRowPair, hiddenPair, true,
         {"(2,8) 1348  橫線內 38 二數字獨立", "(7,8) 3568  橫線內 38 二數字獨立"},
         {{1, 7, "38"}, {6, 7, "38"}}},
        {"region group", kRegionPair, hiddenPair, true, {"(1,1)  145  彩色格內 45 二數字獨立"},
         {{0, 0, "45"}, {8, 8, "45"}}, 0, 1, 0, false, region3, true},
        {"region group ignored in odd/even mode", kRegionPair, hiddenPair, false, {}, {{0, 0, "145"}}, 0, 1, 0, false,
         region3, true, false, true},
        {"pair cells already hold only the pair",
         {kFull, kFull, kFull, "27 -27 -27 * * * * * *", "-27 -27 27 * * * * * *", "-27 -27 -27 * * * * * *", kFull,
          kFull, kFull},
         hiddenPair, false, {}, {{0, 3, "27"}, {2, 4, "27"}}},
        {"gated while a cell is placed", kBoxPair, hiddenPair, false, {}, {{0, 3, "127"}}, 1, 1, 1},
        {"explainMode 2 runs regardless", kBoxPair, hiddenPair, true, boxLines, {{0, 3, "27"}}, 1, 2, 1},
        {"no boxes", kBoxPair, hiddenPair, false, {}, {{0, 3, "127"}}, 0, 1, 0, false, {}, false, true},
        {"explainMode 0", kBoxPair, hiddenPair, true, {}, {{0, 3, "27"}, {2, 4, "27"}}, 0, 0},
    };
    for (const auto& k : cases) check(k);
}

// Marks scale with cellSize 822. The box pair circles (0,3) at 300, 3·822+300 = 2766, and (2,4) at
// 2·822+300 = 1944, 4·822+300 = 3588. Line pairs get short bars instead, such as column 4's bar at
// x 4·822+500 = 3788.
TEST_F(TechniqueHiddenPair, DrawsAtEachLineCell) {
    struct Row {
        const char* name;
        Grid grid;
        std::vector<ui::DrawOp> ops;
        std::vector<RegionCell> regions;
    };
    const std::vector<Row> rows = {
        {"box", kBoxPair,
         {{ui::DrawOp::Circle, 300, 2766, 150, 0, 0xFF00FF, 0, {}},
          {ui::DrawOp::Circle, 1944, 3588, 150, 0, 0xFF00FF, 0, {}}},
         {}},
        {"column", kColumnPair,
         {{ui::DrawOp::FilledBox, 3788, 200, 3838, 450, 0xFF00FF, 0, {}},
          {ui::DrawOp::FilledBox, 3788, 6776, 3838, 7026, 0xFF00FF, 0, {}}},
         {}},
        {"row", kRowPair,
         {{ui::DrawOp::FilledBox, 1022, 6254, 1272, 6304, 0xFF00FF, 0, {}},
          {ui::DrawOp::FilledBox, 5132, 6254, 5382, 6304, 0xFF00FF, 0, {}}},
         {}},
        {"region: nothing drawn", kRegionPair, {}, {{0, 0, "3"}, {4, 4, "3"}, {8, 8, "3"}}},
    };
    for (const auto& k : rows) {
        SCOPED_TRACE(k.name);
        load(k.grid);
        setRegions(k.regions);
        // Region groups are turned on only for the region row, whose pair is found but draws no
        // ops.
        f.regionUnits = !k.regions.empty();
        f.drawMarks = true;
        sink.clear();
        EXPECT_TRUE(solver::reloadsf042(x));
        // expectOps with times 1 requires exactly one op for each explanation line.
        expectOps(k.ops);
    }
}

// Candidate strings may hold anything on a damaged board; only the digits 1 to 9 name places.
TEST_F(TechniqueHiddenPair, ForeignCharactersAreNoDigits) {
    // (4,4) gets a zero, a colon, a letter and a DEL byte, and (5,5) gets nothing. The box pair 27
    // must still be found, and the garbled cell must come through unchanged.
    load(kBoxPair);
    f.candText(4, 4) = "0:a\x7f";
    f.candText(5, 5) = "";
    EXPECT_TRUE(solver::reloadsf042(x));
    EXPECT_EQ(f.candText(4, 4), "0:a\x7f");
}

// ---------------------------------------------------------------------------------------------
// Naked pair

// Base (0,1) and partner (0,6) hold 36; (0,4) holds 367 and its peers hold no 7.
const Grid kColumnNakedPair = {"-367 * * * * * * * *",    "36 * * * * * * * *",   "-367 * * * * * * * *",
                               "-367 -7 -7 * * * * * *",  "367 -7 -7 -7 -7 -7 -7 -7 -7",
                               "-367 -7 -7 * * * * * *",  "36 * * * * * * * *",   "-367 * * * * * * * *",
                               "-367 * * * * * * * *"};
// Row 7 has the pair 15 at (2,7) and (6,7); (4,7) holds 1589, and no other cell in the row holds 1
// or 5.
const Grid kRowNakedPair = {kFull, kFull, kFull, kFull, kFull, kFull, kFull, "-15 -15 15 -15 1589 -15 15 -15 -15",
                            kFull};
// In the centre box, (3,3) and (5,5) hold 29. Cutting 2 and 9 from (4,4) leaves 4, and its column
// 4 and row 4 peers hold no 4.
const Grid kBoxNakedPair = {"* * * * -4 * * * *",           "* * * * -4 * * * *",      "* * * * -4 * * * *",
                            "* * * 29 -249 -249 * * *",     "-4 -4 -4 -249 249 -249 -4 -4 -4",
                            "* * * -249 -249 29 * * *",     "* * * * -4 * * * *",      "* * * * -4 * * * *",
                            "* * * * -4 * * * *"};
// Region code 2 joins (0,0) and (8,8), both 47, with (4,4) 478. Column 4 and row 4 hold no 8, so
// (4,4) ends with 8 and nothing to propagate.
const Grid kRegionNakedPair = {"47 * * * -8 * * * *", "* * * * -8 * * * *", "* * * * -8 * * * *",
                               "* * * -8 -8 -8 * * *", "-8 -8 -8 -8 478 -8 -8 -8 -8", "* * * -8 -8 -8 * * *",
                               "* * * * -8 * * * *", "* * * * -8 * * * *", "* * * * -8 * * * 47"};

class TechniqueNakedPair : public TechniqueBoard {};

TEST_F(TechniqueNakedPair, LinesAndCuts) {
    // Region codes for kRegionNakedPair; the two region cases differ only in regionUnits.
    const std::vector<RegionCell> region2 = {{0, 0, "2"}, {4, 4, "2"}, {8, 8, "2"}};
    Grid singleInPair = kColumnNakedPair;
    // (0,4) becomes the single 3, while the other cells of column 0 except (0,1) and (0,6) lack
    // both 3 and 6. The technique must not cut that 3 as if it were outside the pair.
    singleInPair[4] = "3 -7 -7 -7 -7 -7 -7 -7 -7";
    singleInPair[0] = singleInPair[2] = singleInPair[7] = singleInPair[8] = "-36 * * * * * * * *";
    singleInPair[3] = singleInPair[5] = "-36 -7 -7 * * * * * *";
    // The column case shows the cut order: 3 first, then 6. The second line ends with the
    // remaining digit 7, and placed counts that one single.
    const std::vector<Case> cases = {
        {"column", kColumnNakedPair, nakedPair, true,
         {"(1,5)   367 刪除 3 直行(1,2)(1,7)雙格定值36", "(1,5)-7  67 刪除 6 直行(1,2)(1,7)雙格定值36 剩 此數 7  /   80"},
         {{0, 4, "7"}, {0, 1, "36"}, {0, 6, "36"}},
         1},
        {"row, no blank after 刪除", kRowNakedPair, nakedPair, true,
         {"(5,8)   1589 刪除1 橫列(3,8)(7,8)雙格定值15", "(5,8)   589 刪除5 橫列(3,8)(7,8)雙格定值15"},
         {{4, 7, "89"}}},
        {"box", kBoxNakedPair, nakedPair, true,
         {"(5,5)   249 刪除 2 九宮格(4,4)(6,6)雙格定值29",
          "(5,5)-4  49 刪除 9 九宮格(4,4)(6,6)雙格定值29 剩 此數 4  /   80"},
         {{4, 4, "4"}},
         1},
        {"region group", kRegionNakedPair, nakedPair, true,
         {"(5,5)   478 刪除 4 彩色格(1,1)(9,9)雙格定值47",
          "(5,5)-8  78 刪除 7 彩色格(1,1)(9,9)雙格定值47 剩 此數 8  /   80"},
         {{4, 4, "8"}},
         1, 1, 0, false, region2, true},
        {"region group ignored while regionUnits is clear",
         {"47 * * * * * * * *", kFull, kFull, kFull, "* * * * 478 * * * *", kFull, kFull, kFull, "* * * * * * * * 47"},
         nakedPair, false, {}, {{4, 4, "478"}}, 0, 1, 0, false, region2, false},
        {"a single that belongs to the pair is kept", singleInPair, nakedPair, false, {}, {{0, 4, "3"}}},
        {"no other cell holds the pair's digits",
         {"-36 * * * * * * * *", "36 * * * * * * * *", "-36 * * * * * * * *", "-36 * * * * * * * *",
          "-36 * * * * * * * *", "-36 * * * * * * * *", "36 * * * * * * * *", "-36 * * * * * * * *",
          "-36 * * * * * * * *"},
         nakedPair, false, {}, {{0, 1, "36"}}},
        {"no boxes",
         {kFull, kFull, kFull, "* * * 29 -29 -29 * * *", "* * * -29 249 -29 * * *", "* * * -29 -29 29 * * *", kFull,
          kFull, kFull},
         nakedPair, false, {}, {{4, 4, "249"}}, 0, 1, 0, false, {}, false, true},
        {"not gated by placedCount", kColumnNakedPair, nakedPair, true,
         {"(1,5)   367 刪除 3 直行(1,2)(1,7)雙格定值36", "(1,5)-7  67 刪除 6 直行(1,2)(1,7)雙格定值36 剩 此數 7  /   80"},
         {{0, 4, "7"}},
         5, 1, 4},
        {"explainMode 0", kColumnNakedPair, nakedPair, true, {}, {{0, 4, "7"}}, 1, 0},
    };
    for (const auto& k : cases) check(k);
}

// Every candPairs entry starts as "old". Untouched cells such as (5,5) come back with their
// current candidates, so the table is rewritten on entry, and the cut cell (0,4) ends at "7".
TEST_F(TechniqueNakedPair, SnapshotRefreshedOnEntryAndAtCuts) {
    load(kColumnNakedPair);
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r) f.candPairs(c, r) = "old";
    solver::reloadsf04(x);
    EXPECT_EQ(f.candPairs(0, 4), "7");
    EXPECT_EQ(f.candPairs(0, 1), "36");
    EXPECT_EQ(f.candPairs(5, 5), "123456789");
    // (0,3) was pictured as "-367", so its entry is the digits other than 3, 6 and 7.
    EXPECT_EQ(f.candPairs(0, 3), "124589");
}

// The column pair leaves (0,4) with 7; its propagation leaves (5,4) with 5, which ends the call
// before the row pair of (3,8) and (7,8) is reached. With a third digit in (5,4) it goes on.
TEST_F(TechniqueNakedPair, PropagatedSingleEndsTheCall) {
    struct Row {
        const char* peer;
        const char* laterTarget;
    };
    // With peer "57", (5,4) is left with 5 once 7 goes, and the call ends with (5,8) still 123.
    // With "567" it continues, and the row-8 pair 12 cuts (5,8) down to 3.
    for (const Row& k : {Row{"57", "123"}, Row{"567", "3"}}) {
        SCOPED_TRACE(k.peer);
        Grid g = kColumnNakedPair;
        // Row 4 keeps 367 at (0,4) and places the varying peer at (5,4), whose column holds no
        // other 5.
        const std::string row4 = std::string("367 -7 -7 -7 -7 ") + k.peer + " -7 -7 -7";
        g[4] = row4.c_str();
        // Row 8 gets the pair 12 at (3,8) and (7,8) with 123 at (5,8). (0,8) also drops 1 and 2 so
        // the pair stays unique in the row.
        g[8] = "-12367 -12 -12 12 -12 123 -12 12 -12";
        load(g);
        f.explainMode = 0;
        EXPECT_TRUE(solver::reloadsf04(x));
        EXPECT_EQ(f.candText(0, 4), "7");
        EXPECT_EQ(f.candText(5, 8), k.laterTarget);
    }
}

// Each explanation line draws the partner cell's mark and then the base cell's. For the box pair
// this is the circle at (5,5), 5·822+300 = 4410, followed by (3,3) at 2766.
TEST_F(TechniqueNakedPair, DrawsPartnerThenBase) {
    struct Row {
        const char* name;
        Grid grid;
        std::vector<ui::DrawOp> perLine;
        size_t lineCount;
    };
    const std::vector<Row> rows = {
        {"box", kBoxNakedPair,
         {{ui::DrawOp::Circle, 4410, 4410, 150, 0, 0xFFFF00, 0, {}},
          {ui::DrawOp::Circle, 2766, 2766, 150, 0, 0xFFFF00, 0, {}}},
         2},
        {"column", kColumnNakedPair,
         {{ui::DrawOp::FilledBox, 500, 5132, 550, 5382, 0xFFFF00, 0, {}},
          {ui::DrawOp::FilledBox, 500, 1022, 550, 1272, 0xFFFF00, 0, {}}},
         2},
        {"row", kRowNakedPair,
         {{ui::DrawOp::FilledBox, 5132, 6254, 5382, 6304, 0xFFFF00, 0, {}},
          {ui::DrawOp::FilledBox, 1844, 6254, 2094, 6304, 0xFFFF00, 0, {}}},
         2},
    };
    for (const auto& k : rows) {
        SCOPED_TRACE(k.name);
        load(k.grid);
        f.drawMarks = true;
        sink.clear();
        EXPECT_TRUE(solver::reloadsf04(x));
        // The two-op pattern repeats once per explanation line, in order, for two lines.
        expectOps(k.perLine, k.lineCount);
    }
}

// A naked pair found through a region group produces lines and cuts but draws nothing.
TEST_F(TechniqueNakedPair, RegionGroupDrawsNothing) {
    load(kRegionNakedPair);
    setRegions({{0, 0, "2"}, {4, 4, "2"}, {8, 8, "2"}});
    f.regionUnits = true;
    f.drawMarks = true;
    EXPECT_TRUE(solver::reloadsf04(x));
    EXPECT_TRUE(sink.ops.empty());
}

// ---------------------------------------------------------------------------------------------
// Soundness on real puzzles: the five techniques applied in turn until nothing changes never
// strike a solution digit, and every line that leaves one candidate names the solution digit.

class TechniqueSoundness : public TechniqueBoard, public ::testing::WithParamInterface<const char*> {};

// Every listed puzzle runs through all five steps until a full pass changes nothing. After each
// step, every empty cell must still hold its solution digit.
TEST_P(TechniqueSoundness, NoSolutionDigitIsStruck) {
    const auto puzzles = testing_support::readPuzzles(std::string(SHUDU_DATA_DIR) + "/" + GetParam());
    ASSERT_FALSE(puzzles.empty());
    struct Step {
        const char* name;
        bool (*run)(solver::Ctx&);
    };
    const Step steps[] = {
        {"box/line", boxLine},
        {"naked single", nakedSingle},
        {"hidden single",
         [](solver::Ctx& x) {
             // Tries every empty cell, and reports a change if any single call reported one.
             bool any = false;
             for (int c = 0; c < 9; ++c)
                 for (int r = 0; r < 9; ++r)
                     if (x.s.cellDigit(c, r).empty()) any |= solver::reloadsf01(x, c, r);
             return any;
         }},
        {"hidden pair", hiddenPair},
        {"naked pair", nakedPair},
    };
    // A puzzle whose solve result is not 1 is skipped, so each checked board has one known
    // solution.
    testing_support::BruteForce bf;
    // At most 200 puzzles per file.
    for (size_t i = 0; i < puzzles.size() && i < 200; ++i) {
        const auto puzzle = testing_support::parseGrid(puzzles[i]);
        testing_support::Grid solution{};
        if (bf.solve(puzzle, solution) != 1) continue;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) {
                // The parsed puzzle is row-major, index c + 9·r, with 0 for an empty cell; the
                // solution uses the same layout.
                const int v = puzzle[static_cast<size_t>(c + 9 * r)];
                f.cellDigit(c, r) = v ? std::string(1, static_cast<char>('0' + v)) : std::string();
                f.candText(c, r) = "123456789";
                // Each board starts from a cleared candExcluded entry and region code.
                f.candExcluded(c, r).clear();
                f.regionCode(c, r).clear();
            }
        f.noBoxes = f.regionUnits = f.oddEvenMode = false;
        // Mode 2 is used because, in the hidden pair cases, it lets that step run even when
        // placedCount is not zero.
        f.explainMode = 2;
        f.placedCount = 0;
        // Runs once per puzzle, before the first pass.
        solver::reloadsf004(x);
        for (bool changed = true; changed;) {
            changed = false;
            for (const Step& st : steps) {
                // Cleared before each step so that lines() afterwards holds only that step's text
                // and can be checked line by line.
                f.explainText.clear();
                changed |= st.run(x);
                for (int c = 0; c < 9; ++c)
                    for (int r = 0; r < 9; ++r) {
                        const char want = static_cast<char>('0' + solution[static_cast<size_t>(c + 9 * r)]);
                        if (f.cellDigit(c, r).empty()) {
                            ASSERT_NE(f.candText(c, r).find(want), std::string::npos)
                                << st.name << " struck " << want << " at (" << c + 1 << "," << r + 1 << ") in "
                                << puzzles[i];
                        }
                    }
                // A line whose sixth character is '-' names its cell in characters 1 and 3 and the
                // left digit in character 6. "(5,3)-7" gives column 4, row 2, digit 7, which must
                // be the solution digit there.
                for (const std::string& line : lines()) {
                    ASSERT_GE(line.size(), 6u) << line;
                    ASSERT_EQ(line[0], '(') << line;
                    // Lines without the '-' mark record a cut that left more than one candidate,
                    // so there is no digit to compare.
                    if (line[5] != '-') continue;
                    const int c = line[1] - '1', r = line[3] - '1';
                    ASSERT_TRUE(c >= 0 && c <= 8 && r >= 0 && r <= 8) << line;
                    EXPECT_EQ(line[6], '0' + solution[static_cast<size_t>(c + 9 * r)]) << st.name << ": " << line;
                }
            }
        }
    }
}

// Each puzzle file in SHUDU_DATA_DIR gives one instance of the soundness test.
INSTANTIATE_TEST_SUITE_P(TechniqueData, TechniqueSoundness, ::testing::Values("top95.txt", "17clue-sample1000.txt"));

}  // namespace

// Damaged and contradictory boards: random candidate strings (repeated digits, foreign
// characters, empty cells without candidates, filled cells with candidates) and region codes.
// The techniques finish and leave the table entries outside the board untouched.
TEST_F(TechniqueBoard, ArbitraryTablesStayOnTheBoard) {
    // A fixed seed, so every run produces the same 300 boards and any failure can be reproduced.
    std::mt19937 rng(20240611);
    // Digits appear twice so that repeats are likely. The '0', ':' and 'a' add characters that are
    // not candidate digits.
    const std::string alphabet = "1234567891234567890:a";
    bool (*const techniques[])(solver::Ctx&) = {boxLine, nakedSingle, hiddenPair, nakedPair};
    for (int round = 0; round < 300; ++round) {
        load({kFull, kFull, kFull, kFull, kFull, kFull, kFull, kFull, kFull});
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 9; ++r) {
                std::string cand;
                // Zero to four characters per cell, so some empty cells end up with no candidates
                // at all.
                for (int n = static_cast<int>(rng() % 5); n > 0; --n) cand += alphabet[rng() % alphabet.size()];
                f.candText(c, r) = cand;
                // About one cell in six is also filled, while keeping whatever candidate string it
                // was given.
                if (rng() % 6 == 0) f.cellDigit(c, r) = std::string(1, static_cast<char>('1' + rng() % 9));
                if (rng() % 3 == 0) f.regionCode(c, r) = std::string(1, static_cast<char>('1' + rng() % 9));
            }
        // The flags cycle with different periods (2, 5, 3 and 4 rounds), so their combinations
        // vary across rounds.
        f.regionUnits = round % 2 == 0;
        f.noBoxes = round % 5 == 0;
        f.explainMode = static_cast<int>(round % 3);
        f.drawMarks = round % 4 == 0;
        // Each technique runs once per round; the hidden single is then tried on every empty cell.
        for (auto* t : techniques) t(x);
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 9; ++r)
                if (f.cellDigit(c, r).empty()) solver::reloadsf01(x, c, r);
        // Rows and columns 9 and 10 of the 11×11 table lie outside the board. Their candidate text
        // must stay empty in both orientations, and the four snapshot tables are checked at (j,
        // i).
        for (int i = 0; i < 11; ++i)
            for (int j = 9; j < 11; ++j) {
                ASSERT_EQ(f.candText(i, j), "");
                ASSERT_EQ(f.candText(j, i), "");
                ASSERT_EQ(f.candBoxLine(j, i) + f.candSingles(j, i) + f.candHidden(j, i) + f.candPairs(j, i), "");
            }
    }
}
