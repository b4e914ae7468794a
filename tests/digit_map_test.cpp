// Digit maps: the map itself, the region-line reductions and hidden singles made on the way, and
// the box/line test and elimination on a map.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "solver/solver.h"
#include "tests/brute_force.h"
#include "tests/fixture.h"

namespace {

using testing_support::BoardFixture;

// Builds the expected explanation text by ending every line with a carriage return, so an empty
// vector gives "" and {"a", "b"} gives "a\rb\rb"-style pairs, here "a\rb\r".
std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r";
    return s;
}

// A cell by column c and row r, each 0 to 8, with the candidate text to give it and an optional
// region code; the region defaults to empty so cells outside any group need not name one.
struct Cell {
    int c, r;
    const char* cand;
    const char* region = "";
};

struct DigitMapTest : BoardFixture {
    solver::Ctx x{f, f.form.surface};

    // Every cell empty with the same candidates, then the listed cells set.
    void board(const std::string& background, std::initializer_list<Cell> cells = {}) {
        // Both loops run 0 to 8 inclusive over all 81 cells. Clearing digits and regions as well
        // as candidates lets each table case start from the same board whatever the previous case
        // left behind.
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) {
                f.cellDigit(c, r).clear();
                f.candText(c, r) = background;
                f.regionCode(c, r).clear();
            }
        set(cells);
    }
    // Overwrites candidates and region only; a placed digit is left as it is, so cells cleared by
    // board stay empty.
    void set(std::initializer_list<Cell> cells) {
        for (const auto& cell : cells) {
            f.candText(cell.c, cell.r) = cell.cand;
            f.regionCode(cell.c, cell.r) = cell.region;
        }
    }
    void column(int c, const std::string& cand) { for (int r = 0; r <= 8; ++r) f.candText(c, r) = cand; }
    void row(int r, const std::string& cand) { for (int c = 0; c <= 8; ++c) f.candText(c, r) = cand; }
};

// ---- the map ----

TEST_F(DigitMapTest, MapShowsPlacedAndPossiblePlacesOnly) {
    // With background "12", digit 5 is a candidate only in the cells set below, so the map for 5
    // can show nothing else.
    board("12");
    f.cellDigit(0, 0) = "5";
    f.candText(0, 0) = "";
    f.cellDigit(1, 0) = "3";
    f.candText(1, 0) = "";
    f.candText(2, 0) = "456";
    f.candText(3, 0) = "46";
    f.candText(4, 0) = "57";
    // The expectations show the rule: a cell holding 5 maps to "5", a cell holding another digit
    // maps to "", and an empty cell maps to "5" only if 5 is among its candidates, so "456" and
    // "57" map to "5" while "46" maps to "".
    solver::DigitMap m = solver::reloadsf051(x, 5);
    EXPECT_EQ(m(0, 0), "5");  // placed
    EXPECT_EQ(m(1, 0), "");   // another digit placed
    EXPECT_EQ(m(2, 0), "5");
    EXPECT_EQ(m(3, 0), "");
    EXPECT_EQ(m(4, 0), "5");
    // Column 9 and row 10 lie off the board and still read as an empty place rather than failing.
    EXPECT_EQ(m(9, 0), "");
    EXPECT_EQ(m(0, 10), "");
}

TEST_F(DigitMapTest, DigitOutsideOneToNineGivesAnEmptyMapAndChangesNothing) {
    board("12");
    // Each digit outside 1 to 9 gives an all-empty map, and the background candidates stay "12".
    for (int d : {0, 10, -1}) {
        solver::DigitMap m = solver::reloadsf051(x, d);
        EXPECT_EQ(m(0, 0), "");
        EXPECT_EQ(f.candText(0, 0), "12");
    }
}

// ---- hidden singles ----

struct SingleCase {
    const char* name;
    std::function<void(DigitMapTest&)> setup;
    // With 1 an explanation line is written. The case with 0 shows that the placement and count
    // still happen with no text.
    int explainMode;
    std::vector<std::string> lines;
    // The expected value of placedCount after one call.
    int placed;
    Cell after;  // a cell and its candidates afterwards
};

TEST_F(DigitMapTest, HiddenSinglesInBoxesThenColumnsThenRows) {
    const std::vector<SingleCase> cases = {
        {"box", [](DigitMapTest& t) { t.board("16"); for (int k = 0; k < 9; ++k) t.f.candText(k % 3, 3 + k / 3) = "12";
                                      t.f.candText(2, 3) = "2689"; },
         1, {"(3,4)-6  2689  九宮格  唯一值 6  /  70"}, 1, {2, 3, "6"}},
        {"box without explanation",
         [](DigitMapTest& t) { t.board("16"); for (int k = 0; k < 9; ++k) t.f.candText(k % 3, 3 + k / 3) = "12";
                               t.f.candText(2, 3) = "2689"; },
         0, {}, 1, {2, 3, "6"}},
        {"column", [](DigitMapTest& t) { t.board("16"); t.column(4, "12"); t.f.candText(4, 1) = "367"; },
         1, {"(5,2)-6  367  直行 唯一值 6  /  70"}, 1, {4, 1, "6"}},
        {"row", [](DigitMapTest& t) { t.board("16"); t.row(7, "12"); t.f.candText(8, 7) = "56"; },
         1, {"(9,8)-6  56  橫列  唯一值 6  /  70"}, 1, {8, 7, "6"}},
        {"box single also alone in its column and row: found once",
         [](DigitMapTest& t) { t.board("16"); t.column(4, "12"); t.row(4, "12");
                               // Cell (4,4) is the lone place of 6 in its box, column and row. The
                               // single expected line and a count of 1 show it is reported once,
                               // from the box search.
                               for (int k = 0; k < 9; ++k) t.f.candText(3 + k % 3, 3 + k / 3) = "12";
                               t.f.candText(4, 4) = "369"; },
         1, {"(5,5)-6  369  九宮格  唯一值 6  /  70"}, 1, {4, 4, "6"}},
        {"single place already settled",
         [](DigitMapTest& t) { t.board("16"); t.column(4, "12"); t.f.candText(4, 1) = "6"; },
         1, {}, 0, {4, 1, "6"}},
        {"digit placed in the box, no empty place",
         [](DigitMapTest& t) { t.board("16"); for (int k = 0; k < 9; ++k) t.f.candText(k % 3, k / 3) = "12";
                               // Box 0 already holds a placed 6, so it has no empty place left,
                               // and nothing is written or counted.
                               t.f.cellDigit(0, 0) = "6"; t.f.candText(0, 0) = ""; },
         1, {}, 0, {0, 0, ""}},
    };
    // All cases share one fixture. Each setup calls board, and the explanation text and count are
    // cleared here so results do not build up across cases.
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        tc.setup(*this);
        f.explainMode = tc.explainMode;
        f.explainText.clear();
        f.placedCount = 0;
        solver::reloadsf051(x, 6);
        EXPECT_EQ(f.explainText, joined(tc.lines));
        EXPECT_EQ(f.placedCount, tc.placed);
        EXPECT_EQ(f.candText(tc.after.c, tc.after.r), tc.after.cand);
    }
}

// After the single at (4,1) is made, its row peer (3,1) still holds 6, while the returned map
// marks (4,1) as a place.
TEST_F(DigitMapTest, HiddenSingleLeavesItsPeersAndTheMapAlone) {
    board("16");
    column(4, "12");
    f.candText(4, 1) = "367";
    f.explainMode = 1;
    solver::DigitMap m = solver::reloadsf051(x, 6);
    EXPECT_EQ(f.candText(3, 1), "16");  // a peer keeps the digit until the next singles pass
    EXPECT_EQ(m(4, 1), "6");
}

// ---- region groups ----

struct RegionCase {
    const char* name;
    int digit;
    std::function<void(DigitMapTest&)> setup;
    std::vector<std::string> lines;
    int placed;
    std::vector<Cell> after;
};

TEST_F(DigitMapTest, RegionGroupReductionsAndClaims) {
    const std::vector<RegionCase> cases = {
        {"places in one column clear the rest of the column", 4,
         [](DigitMapTest& t) {
             // Group 3 holds 4 only at (4,6) and (4,7), both in column 4. So 4 is cut from the
             // rest of that column, and (4,1) "247" becomes "27". The line names the group by
             // number and by its first place, 1-based "(5,7)".
             t.board("14");
             t.column(4, "12");
             t.set({{4, 1, "247"}, {4, 6, "34", "3"}, {4, 7, "45", "3"}, {5, 6, "12", "3"}});
         },
         {"(5,2)  27    彩色格 3(5,7) 延伸直行刪除 4  "}, 0, {{4, 1, "27"}, {4, 6, "34"}, {4, 7, "45"}}},
        {"a reduction may leave a dead cell", 4,
         [](DigitMapTest& t) {
             t.board("14");
             t.column(4, "12");
             // The same cut applied to a cell whose only candidate is 4 leaves it empty. It is
             // explained but not counted.
             t.set({{4, 1, "4"}, {4, 6, "34", "3"}, {4, 7, "45", "3"}, {5, 6, "12", "3"}});
         },
         {"(5,2)      彩色格 3(5,7) 延伸直行刪除 4  "}, 0, {{4, 1, ""}}},
        {"a single place reduces its column and its row, then is a hidden single", 4,
         [](DigitMapTest& t) {
             t.board("14");
             t.column(1, "12");
             t.row(1, "12");
             // Group 2 holds 4 only at (1,1), so 4 is cut from column 1 and row 1. That leaves
             // (1,5) as "1" and (6,1) as "3", and (1,1) becomes the lone place of 4 in column 1, a
             // hidden single. The count is 1, so the single-candidate cells left by the cuts add
             // nothing to it.
             t.set({{1, 1, "45", "2"}, {0, 0, "12", "2"}, {1, 5, "14"}, {6, 1, "34"}});
         },
         {"(2,6)-1    彩色格 2(2,2) 延伸直行刪除 4  ", "(7,2)-3    彩色格 2(2,2) 延伸橫列刪除 4  ",
          "(2,2)-4  45  直行 唯一值 4  /  70"},
         1, {{1, 5, "1"}, {6, 1, "3"}, {1, 1, "4"}}},
        {"an anchor clears its lines and claims nothing", 7,
         [](DigitMapTest& t) {
             t.board("17");
             t.column(3, "12");
             t.row(3, "12");
             t.row(5, "12");
             // The anchor (3,3) holds only 7, so 7 is cut from its column and row. Row 5's places
             // of 7 all lie in group 5, yet (4,5) and (5,5) keep "78", and the anchor is not cut
             // either.
             t.set({{3, 3, "7", "5"}, {4, 5, "78", "5"}, {5, 5, "78", "5"}, {3, 8, "17"}, {8, 3, "27"}});
         },
         {"(4,9)-1    彩色格 5(4,4) 延伸直行刪除 7  ", "(9,4)-2    彩色格 5(4,4) 延伸橫列刪除 7  "}, 0,
         {{3, 3, "7"}, {3, 8, "1"}, {8, 3, "2"}, {4, 5, "78"}}},
        {"a row whose places all lie in the group claims the digit", 7,
         [](DigitMapTest& t) {
             t.board("17");
             t.row(5, "12");
             // Row 5 holds 7 only at (4,5) and (5,5), both in group 5, so 7 is cut from the
             // group's other cell, and (3,3) "37" becomes "3".
             t.set({{3, 3, "37", "5"}, {4, 5, "78", "5"}, {5, 5, "78", "5"}});
         },
         {"(4,4)-3     橫列延伸 彩色格 刪除 7  "}, 0, {{3, 3, "3"}, {4, 5, "78"}, {5, 5, "78"}}},
        {"a column whose places all lie in the group claims the digit", 7,
         [](DigitMapTest& t) {
             t.board("17");
             t.column(2, "12");
             // Column 2 holds 7 only at (2,3) and (2,4) in group 5, so the group's cells outside
             // that column lose 7. The column's own places keep it.
             t.set({{2, 3, "78", "5"}, {2, 4, "78", "5"}, {6, 6, "357", "5"}, {7, 6, "579", "5"}});
         },
         {"(7,7)  35     直行延伸 彩色格 刪除 7  ", "(8,7)  59     直行延伸 彩色格 刪除 7  "}, 0,
         {{6, 6, "35"}, {7, 6, "59"}, {2, 3, "78"}}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        tc.setup(*this);
        f.regionUnits = true;
        f.explainMode = 1;
        f.explainText.clear();
        f.placedCount = 0;
        solver::reloadsf051(x, tc.digit);
        EXPECT_EQ(f.explainText, joined(tc.lines));
        EXPECT_EQ(f.placedCount, tc.placed);
        for (const auto& a : tc.after) EXPECT_EQ(f.candText(a.c, a.r), a.cand) << a.c << "," << a.r;
    }
}

TEST_F(DigitMapTest, ReducedPlacesLeaveTheMap) {
    board("14");
    column(4, "12");
    set({{4, 1, "247"}, {4, 6, "34", "3"}, {4, 7, "45", "3"}});
    f.regionUnits = true;
    // The returned map reflects the cut, so (4,1) is no longer a place of 4 while (4,6) still is.
    solver::DigitMap m = solver::reloadsf051(x, 4);
    EXPECT_EQ(m(4, 1), "");
    EXPECT_EQ(m(4, 6), "4");
}

TEST_F(DigitMapTest, NoRegionReductionInOddEvenModeOrWithoutRegionUnits) {
    for (bool oddEven : {true, false}) {
        board("14");
        column(4, "12");
        set({{4, 1, "247"}, {4, 6, "34", "3"}, {4, 7, "45", "3"}});
        // The loop covers two setups: odd/even mode with region units on, and plain mode with them
        // off. Neither makes a cut or writes a line.
        f.regionUnits = oddEven;  // odd/even with region units, or plain without them
        f.oddEvenMode = oddEven;
        f.explainMode = 1;
        f.explainText.clear();
        solver::reloadsf051(x, 4);
        EXPECT_EQ(f.candText(4, 1), "247");
        EXPECT_EQ(f.explainText, "");
    }
}

TEST_F(DigitMapTest, WithoutBoxesHiddenSinglesAreSoughtInRegionGroups) {
    board("16");
    set({{0, 0, "356", "1"}, {5, 5, "12", "1"}, {8, 8, "6", "2"}, {7, 8, "12", "2"}});
    f.noBoxes = true;
    f.explainMode = 1;
    solver::reloadsf051(x, 6);
    EXPECT_EQ(f.explainText, joined({"(1,1)-6    彩色格  唯一值 6  /  70"}));
    EXPECT_EQ(f.candText(0, 0), "6");
    // The settled cell of group 2 writes nothing but is counted again on every call.
    EXPECT_EQ(f.placedCount, 2);
    f.explainText.clear();
    // Both groups are settled now, so this call writes nothing, and each group adds one to the
    // count.
    solver::reloadsf051(x, 6);
    EXPECT_EQ(f.explainText, "");
    EXPECT_EQ(f.placedCount, 4);
}

// ---- box/line on a map ----

struct BoxLineMapTest : DigitMapTest {
    solver::DigitMap map;
    // Resets map and board, then marks each listed cell as a place of 7 and gives it the listed
    // candidates.
    void places(std::initializer_list<Cell> cells) {
        map = solver::DigitMap();
        board("12");
        for (const auto& cell : cells) {
            map(cell.c, cell.r) = "7";
            f.candText(cell.c, cell.r) = cell.cand;
        }
    }
};

struct TestCase {
    int kind;
    std::vector<Cell> places;
    bool result;
};

// The cases show the kinds for cell (1,2). Kind 1 holds when row 2's places lie inside box 0, and
// kind 2 when column 1's places do. Kind 3 holds when box 0's places lie in row 2, and kind 4 when
// they lie in column 1. Places outside the line or box under test do not matter. No places gives
// true, and kinds 0 and 9 give false.
TEST_F(BoxLineMapTest, TestsAroundCellTwoThree) {
    // Cell (1, 2): row 2, column 1, box 0.
    const std::vector<TestCase> cases = {
        {1, {}, true},
        {1, {{0, 2, "7"}, {2, 2, "7"}, {1, 0, "7"}}, true},
        {1, {{6, 2, "7"}}, false},
        {1, {{3, 2, "7"}}, false},
        {2, {{1, 0, "7"}, {1, 1, "7"}}, true},
        {2, {{1, 5, "7"}}, false},
        {3, {}, true},
        {3, {{0, 2, "7"}, {2, 2, "7"}, {6, 0, "7"}}, true},
        {3, {{0, 0, "7"}}, false},
        {4, {{1, 0, "7"}, {1, 1, "7"}, {1, 8, "7"}}, true},
        {4, {{2, 2, "7"}}, false},
        {0, {}, false},
        {9, {}, false},
    };
    for (const auto& tc : cases) {
        // Cleared for each case so places from earlier cases cannot affect the result.
        map = solver::DigitMap();
        for (const auto& p : tc.places) map(p.c, p.r) = p.cand;
        SCOPED_TRACE(::testing::Message() << "kind " << tc.kind << " with " << tc.places.size() << " places");
        EXPECT_EQ(solver::reloadsf052(x, map, 1, 2, tc.kind), tc.result);
    }
}

struct CutCase {
    const char* name;
    int kind;
    std::vector<Cell> places;
    std::vector<std::string> lines;
    int placed;
    std::vector<Cell> after;
};

TEST_F(BoxLineMapTest, EliminationsCutTheDigitAndExplain) {
    const std::vector<CutCase> cases = {
        {"row, several left", 5, {{6, 2, "457"}}, {"(7,3)   457>45 (2,3) 其他九宮格無 7 ,橫列延伸刪除"}, 0, {{6, 2, "45"}}},
        {"row, one left", 5, {{6, 2, "57"}}, {"(7,3)-5  57>5 (2,3) 其他九宮格無 7 ,橫列延伸刪除  /  60"}, 1,
         {{6, 2, "5"}}},
        {"row spares the box band", 5, {{0, 2, "57"}, {2, 2, "57"}, {8, 2, "78"}},
         {"(9,3)-8  78>8 (2,3) 其他九宮格無 7 ,橫列延伸刪除  /  60"}, 1, {{0, 2, "57"}, {8, 2, "8"}}},
        {"column", 6, {{1, 7, "79"}, {1, 1, "17"}}, {"(2,8)-9  79>9 (2,3) 其他九宮格無 7 ,直行延伸刪除  /  60"}, 1,
         {{1, 1, "17"}, {1, 7, "9"}}},
        {"box outside the row, rows first", 7, {{2, 0, "1247"}, {0, 1, "37"}, {0, 2, "78"}},
         {"(3,1)   1247>124 (2,3) 橫列延伸無 7 ,其他九宮格刪除", "(1,2)-3  37>3 (2,3) 橫列延伸無 7 ,其他九宮格刪除  /  60"},
         1, {{0, 2, "78"}}},
        {"box outside the column, columns first", 8, {{2, 0, "1247"}, {0, 1, "37"}, {1, 0, "78"}},
         {"(1,2)-3  37>3 (2,3) 直行延伸無 7 ,其他九宮格刪除  /  60", "(3,1)   1247>124 (2,3) 直行延伸無 7 ,其他九宮格刪除"},
         1, {{1, 0, "78"}}},
        {"stale place without the digit", 5, {{6, 2, "45"}}, {}, 0, {{6, 2, "45"}}},
        {"place whose only candidate is the digit", 5, {{6, 2, "7"}}, {}, 0, {{6, 2, "7"}}},
        {"placed digit", 5, {{6, 2, ""}}, {}, 0, {{6, 2, ""}}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        map = solver::DigitMap();
        board("12");
        for (const auto& p : tc.places) {
            map(p.c, p.r) = "7";
            f.candText(p.c, p.r) = p.cand;
        }
        f.explainMode = 1;
        f.explainText.clear();
        f.placedCount = 0;
        // Kinds 5 to 8 return true here even when nothing is cut.
        EXPECT_TRUE(solver::reloadsf052(x, map, 1, 2, tc.kind));
        EXPECT_EQ(f.explainText, joined(tc.lines));
        EXPECT_EQ(f.placedCount, tc.placed);
        for (const auto& a : tc.after) EXPECT_EQ(f.candText(a.c, a.r), a.cand) << a.c << "," << a.r;
        EXPECT_EQ(map(tc.places.front().c, tc.places.front().r), "7");  // the map is read only
    }
}

TEST_F(BoxLineMapTest, CutOfAFilledCellIsNotCounted) {
    places({{6, 2, "57"}});
    // The cell has a placed digit but candidates "57". The cut still makes it "5", but it is not
    // counted.
    f.cellDigit(6, 2) = "5";
    f.explainMode = 0;
    EXPECT_TRUE(solver::reloadsf052(x, map, 1, 2, 5));
    EXPECT_EQ(f.candText(6, 2), "5");
    EXPECT_EQ(f.placedCount, 0);
    EXPECT_EQ(f.explainText, "");
}

TEST_F(BoxLineMapTest, WithoutExplanationTheCutsAndCountsStillHappen) {
    places({{6, 2, "57"}});
    f.explainMode = 0;
    EXPECT_TRUE(solver::reloadsf052(x, map, 1, 2, 5));
    EXPECT_EQ(f.candText(6, 2), "5");
    EXPECT_EQ(f.placedCount, 1);
    EXPECT_EQ(f.explainText, "");
}

TEST_F(BoxLineMapTest, NoBoxesOrAnOffBoardCellDoNothing) {
    places({{6, 2, "57"}, {0, 0, "57"}, {1, 8, "57"}});
    f.noBoxes = true;
    // With noBoxes set, every kind from 1 to 8 returns false and cuts nothing.
    for (int kind = 1; kind <= 8; ++kind) EXPECT_FALSE(solver::reloadsf052(x, map, 1, 2, kind)) << kind;
    f.noBoxes = false;
    // Cells off the board on either axis return false for every kind, and the candidates and count
    // stay as set.
    for (auto [a, b] : {std::pair{-1, 2}, {9, 2}, {1, 9}, {1, -3}})
        for (int kind = 1; kind <= 8; ++kind) EXPECT_FALSE(solver::reloadsf052(x, map, a, b, kind)) << kind;
    EXPECT_EQ(f.candText(6, 2), "57");
    EXPECT_EQ(f.candText(0, 0), "57");
    EXPECT_EQ(f.candText(1, 8), "57");
    EXPECT_EQ(f.placedCount, 0);
}

// The pairing the per-digit rung uses: the map from the digit's scan, then test and cut.
TEST_F(BoxLineMapTest, MapFromTheScanDrivesTheElimination) {
    board("12");
    // Digit 7 in box 0 only in row 2; row 2 holds it outside the box too.
    set({{0, 2, "37"}, {2, 2, "78"}, {5, 2, "57"}, {7, 2, "479"}, {5, 1, "17"}, {7, 1, "17"}, {0, 5, "27"}, {2, 5, "27"}});
    f.explainMode = 1;
    solver::DigitMap m = solver::reloadsf051(x, 7);
    ASSERT_EQ(f.explainText, "");
    // Kind 1 fails because row 2 has places outside box 0. Kind 3 holds, so the kind 5 cut is
    // justified and trims (5,2) to "5" and (7,2) to "49".
    EXPECT_FALSE(solver::reloadsf052(x, m, 0, 2, 1));
    EXPECT_TRUE(solver::reloadsf052(x, m, 0, 2, 3));
    EXPECT_TRUE(solver::reloadsf052(x, m, 0, 2, 5));
    EXPECT_EQ(f.explainText, joined({"(6,3)-5  57>5 (1,3) 其他九宮格無 7 ,橫列延伸刪除  /  60",
                                     "(8,3)   479>49 (1,3) 其他九宮格無 7 ,橫列延伸刪除"}));
}

// Real puzzles: maps, hidden singles and box/line cuts, repeated until nothing changes, never
// remove a digit of the solution.
TEST_F(DigitMapTest, RemovalsOnRealPuzzlesKeepTheSolution) {
    testing_support::BruteForce bf;
    for (const char* file : {"top95.txt", "hardest11.txt"}) {
        const auto puzzles = testing_support::readPuzzles(std::string(SHUDU_DATA_DIR) + "/" + file);
        ASSERT_FALSE(puzzles.empty()) << file;
        for (size_t n = 0; n < puzzles.size(); ++n) {
            testing_support::Grid sol{};
            // The puzzle must have exactly one solution, so every kept candidate can be checked
            // against it.
            ASSERT_EQ(bf.solve(testing_support::parseGrid(puzzles[n]), sol), 1);
            testing_support::loadGrid(f, puzzles[n]);
            f.explainMode = 1;
            solver::reloadsf004(x);
            auto total = [&] {
                size_t t = 0;
                for (int c = 0; c <= 8; ++c)
                    for (int r = 0; r <= 8; ++r) t += f.candText(c, r).size();
                return t;
            };
            // Repeats whole rounds until a round leaves the total candidate length unchanged; a
            // board with no candidates skips the loop.
            for (size_t before = 0; before != total();) {
                before = total();
                for (int d = 1; d <= 9; ++d) {
                    const solver::DigitMap m = solver::reloadsf051(x, d);
                    for (int a = 0; a <= 8; ++a)
                        for (int b = 0; b <= 8; ++b) {
                            if (m(a, b).empty()) continue;
                            // Box true and row false means the box's 7s lie in the row while the
                            // row holds more outside, so kind 5 cuts the row. Row true and box
                            // false triggers the kind 7 box cut. When both are true there is
                            // nothing to cut.
                            const bool row = solver::reloadsf052(x, m, a, b, 1), box = solver::reloadsf052(x, m, a, b, 3);
                            if (row && !box) solver::reloadsf052(x, m, a, b, 7);
                            if (box && !row) solver::reloadsf052(x, m, a, b, 5);
                            const bool col = solver::reloadsf052(x, m, a, b, 2), boxc = solver::reloadsf052(x, m, a, b, 4);
                            if (col && !boxc) solver::reloadsf052(x, m, a, b, 8);
                            if (boxc && !col) solver::reloadsf052(x, m, a, b, 6);
                        }
                }
                solver::reloadsf002(x);
                for (int c = 0; c <= 8; ++c)
                    for (int r = 0; r <= 8; ++r) {
                        if (!f.cellDigit(c, r).empty()) continue;
                        // The solution grid is indexed c + 9 * r, and the digit is turned into its
                        // character for the search.
                        const char want = static_cast<char>('0' + sol[static_cast<size_t>(c + 9 * r)]);
                        ASSERT_NE(f.candText(c, r).find(want), std::string::npos)
                            << file << " puzzle " << n + 1 << " cell " << c + 1 << "," << r + 1 << "\n" << f.explainText;
                    }
            }
        }
    }
}

}  // namespace
