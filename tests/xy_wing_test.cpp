// XY-wing on hand-made boards: every cell is filled except the few a case lists, so only the
// listed cells can take part. Coordinates in the tables are (column, row) from 0; the lines count
// from 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/solver.h"
#include "tests/technique_fixture.h"

namespace {

// One candidate cell of a hand-made board. load writes it by coordinates, so a later entry for the
// same cell overwrites an earlier one.
struct Cell {
    int col, row;
    // The candidate digits as one string, such as "357". An empty string leaves the cell with no
    // candidates.
    const char* cand;
    // The empty default makes a listed cell an open one, since load fills every other board cell
    // with "5".
    const char* digit = "";  // a filled cell that still carries stale working candidates
};

using testing_support::CellText;
using testing_support::RegionCell;

// One table row, filled by position. The fields after `after` default to no placement, no score,
// explainMode 1, nothing placed before, rating off, no regions and every variant flag off. A row
// that sets a late field must therefore spell out each field before it, as the region rows do with
// "0, 30, 1, 0, false".
struct Case {
    const char* name;
    std::vector<Cell> cells;
    // The value the solver call must return: true in each row where candidates are removed, false
    // where the board stays as it was.
    bool result;
    std::vector<std::string> lines;  // without the carriage returns
    std::vector<CellText> after;     // candText afterwards
    // placedCount afterwards. Each removal that leaves a single candidate adds one, and its line
    // ends in " /  500".
    int placed = 0;
    // diffScore afterwards. Each removal with a line adds 30, and ratingMode adds 300 per removal,
    // so two removals with lines in rating mode give 2×300 + 2×30 = 660.
    int score = 0;
    int explainMode = 1;
    // placedCount before the call. With 1 here and explainMode below 2, the call finds nothing,
    // because a placed cell is waiting.
    int placedBefore = 0;
    bool ratingMode = false;
    std::vector<RegionCell> regions = {};
    bool regionUnits = false, noBoxes = false, oddEvenMode = false;
};

// The wing of the worked example: pincers (0,0) "13" and (4,1) "23", pivot (4,0) "12", z = 3.
std::vector<Cell> wing(std::vector<Cell> more) {
    // The pivot (4,0) sees pincer (0,0) along row 0 and pincer (4,1) along column 4. A cell that
    // sees both pincers loses 3, such as (5,0) through row 0 and the middle box.
    std::vector<Cell> cells = {{0, 0, "13"}, {4, 1, "23"}, {4, 0, "12"}};
    cells.insert(cells.end(), more.begin(), more.end());
    return cells;
}

// The line tail for that wing: the three digits, then pincer, pincer and pivot in (column, row)
// counted from 1, so the pivot (4,0) shows as (5,1).
const std::string kWing = "  三組數對  123(1,1)(5,2)(5,1)";

class XyWingBoard : public testing_support::TechniqueFixture {
protected:

    // Every cell of the 9×9 board gets digit "5" and loses its candidates and region code. Indices
    // 9 and 10 are cleared too, so no earlier case leaves anything there. The listed cells then
    // take their own digit, empty by default, and their candidates.
    void load(const std::vector<Cell>& cells) {
        for (int r = 0; r < 11; ++r)
            for (int c = 0; c < 11; ++c) {
                f.cellDigit(c, r) = r < 9 && c < 9 ? "5" : "";
                f.candText(c, r).clear();
                f.regionCode(c, r).clear();
            }
        for (const Cell& k : cells) {
            f.cellDigit(k.col, k.row) = k.digit;
            f.candText(k.col, k.row) = k.cand;
        }
        // Resets output and mode state to the defaults that the short table rows rely on; check
        // then sets each of them again from the row.
        f.explainText.clear();
        f.placedCount = 0;
        f.explainMode = 1;
        f.diffScore = 0;
        f.ratingMode = false;
        f.drawMarks = false;
        f.regionUnits = f.noBoxes = f.oddEvenMode = false;
    }

    void check(const Case& k) {
        SCOPED_TRACE(k.name);
        // load clears every region code, so setRegions must come after it or the row's regions
        // would be wiped.
        load(k.cells);
        setRegions(k.regions);
        f.regionUnits = k.regionUnits;
        f.noBoxes = k.noBoxes;
        f.oddEvenMode = k.oddEvenMode;
        f.explainMode = k.explainMode;
        f.placedCount = k.placedBefore;
        f.ratingMode = k.ratingMode;
        // One call, then its result, the explanation lines, the listed cells' candidates and both
        // counters are checked against the row.
        EXPECT_EQ(solver::reloadsf08(x), k.result);
        EXPECT_EQ(lines(), k.lines);
        expectCandidates(k.after);
        EXPECT_EQ(f.placedCount, k.placed);
        EXPECT_EQ(f.diffScore, k.score);
    }
};

TEST_F(XyWingBoard, LinesAndRemovals) {
    // Victims come in cell index order, row by row: (3,0), then (5,0), then (0,1). So in the third
    // row (0,1) keeps "39", because the single at (5,0) ends the call. With pincers "13" and "15",
    // z is their shared 1, and the line names the three digits in order, "135".
    const std::vector<Case> cases = {
        {"worked example, two candidates left",
         wing({{5, 0, "357"}}),
         true,
         {"(6,1)  357 刪除: 3" + kWing},
         {{5, 0, "57"}, {4, 0, "12"}, {0, 0, "13"}, {4, 1, "23"}},
         0, 30},
        {"worked example, one candidate left",
         wing({{5, 0, "35"}}),
         true,
         {"(6,1)-5  35 刪除: 3" + kWing + " /  500"},
         {{5, 0, "5"}},
         1, 30},
        {"victims by cell index; a single ends the call",
         wing({{3, 0, "345"}, {5, 0, "35"}, {0, 1, "39"}}),
         true,
         {"(4,1)  345 刪除: 3" + kWing, "(6,1)-5  35 刪除: 3" + kWing + " /  500"},
         {{3, 0, "45"}, {5, 0, "5"}, {0, 1, "39"}},
         1, 60},
        {"several victims left with two or more, search goes on",
         wing({{3, 0, "345"}, {5, 0, "357"}, {2, 1, "379"}}),
         true,
         {"(4,1)  345 刪除: 3" + kWing, "(6,1)  357 刪除: 3" + kWing, "(3,2)  379 刪除: 3" + kWing},
         {{3, 0, "45"}, {5, 0, "57"}, {2, 1, "79"}},
         0, 90},
        {"a victim need not see the pivot",
         wing({{0, 1, "39"}}),
         true,
         {"(1,2)-9  39 刪除: 3" + kWing + " /  500"},
         {{0, 1, "9"}},
         1, 30},
        {"a victim holding z alone is emptied and the search goes on",
         wing({{5, 0, "3"}, {0, 1, "39"}}),
         true,
         {"(6,1)  3 刪除: 3" + kWing, "(1,2)-9  39 刪除: 3" + kWing + " /  500"},
         {{5, 0, ""}, {0, 1, "9"}},
         1, 60},
        {"pincers sharing their first digit",
         {{0, 0, "13"}, {4, 1, "15"}, {4, 0, "35"}, {5, 0, "167"}},
         true,
         {"(6,1)  167 刪除: 1  三組數對  135(1,1)(5,2)(5,1)"},
         {{5, 0, "67"}},
         0, 30},
        {"first pincer's second digit is the other's first",
         {{0, 0, "23"}, {4, 1, "34"}, {4, 0, "24"}, {5, 0, "357"}},
         true,
         {"(6,1)  357 刪除: 3  三組數對  234(1,1)(5,2)(5,1)"},
         {{5, 0, "57"}},
         0, 30},
        {"first pincer's first digit is the other's second",
         {{0, 0, "34"}, {4, 1, "23"}, {4, 0, "24"}, {5, 0, "357"}},
         true,
         {"(6,1)  357 刪除: 3  三組數對  234(1,1)(5,2)(5,1)"},
         {{5, 0, "57"}},
         0, 30},
        {"the first pivot by index is named, the second finds nothing left",
         wing({{1, 1, "12"}, {5, 0, "357"}}),
         true,
         {"(6,1)  357 刪除: 3" + kWing},
         {{5, 0, "57"}},
         0, 30},
        {"pivot found through a region",
         {{0, 0, "13"}, {4, 1, "23"}, {8, 1, "12"}, {5, 0, "357"}},
         true,
         {"(6,1)  357 刪除: 3  三組數對  123(1,1)(5,2)(9,2)"},
         {{5, 0, "57"}},
         0, 30, 1, 0, false,
         {{0, 0, "1"}, {8, 1, "1"}},
         true},
    };
    for (const auto& k : cases) check(k);
}

// The pincers' cells and victims stay as they were: nothing fires.
TEST_F(XyWingBoard, NoPattern) {
    // Each row breaks one condition of the wing. The short rows expect placed and score to stay 0.
    const std::vector<Case> cases = {
        {"pincers in one box", {{0, 0, "13"}, {1, 1, "23"}, {1, 0, "12"}, {2, 0, "357"}}, false, {},
         {{2, 0, "357"}}},
        {"pincers in one column", {{0, 0, "13"}, {0, 4, "23"}, {0, 2, "12"}, {0, 6, "357"}}, false, {},
         {{0, 6, "357"}}},
        {"pincers with the same pair", {{0, 0, "13"}, {4, 1, "13"}, {4, 0, "12"}, {5, 0, "357"}}, false, {},
         {{5, 0, "357"}}},
        {"pincers without a common digit", {{0, 0, "14"}, {4, 1, "23"}, {4, 0, "12"}, {5, 0, "357"}}, false, {},
         {{5, 0, "357"}}},
        {"pivot with three candidates", {{0, 0, "13"}, {4, 1, "23"}, {4, 0, "123"}, {5, 0, "357"}}, false, {},
         {{5, 0, "357"}}},
        {"pivot with one candidate", {{0, 0, "13"}, {4, 1, "23"}, {4, 0, "1"}, {5, 0, "357"}}, false, {},
         {{5, 0, "357"}}},
        {"pivot with another pair", {{0, 0, "13"}, {4, 1, "23"}, {4, 0, "14"}, {5, 0, "357"}}, false, {},
         {{5, 0, "357"}}},
        {"pivot seeing one pincer only", {{0, 0, "13"}, {4, 1, "23"}, {8, 0, "12"}, {5, 0, "357"}}, false, {},
         {{5, 0, "357"}}},
        {"filled pivot with stale candidates", {{0, 0, "13"}, {4, 1, "23"}, {4, 0, "12", "1"}, {5, 0, "357"}}, false,
         {}, {{5, 0, "357"}}},
        {"filled victim with stale candidates", wing({{5, 0, "357", "5"}}), false, {}, {{5, 0, "357"}}},
        {"filled pincer with stale candidates", {{0, 0, "13", "1"}, {4, 1, "23"}, {4, 0, "12"}, {5, 0, "357"}}, false,
         {}, {{5, 0, "357"}}},
        {"placed cell waiting, explanations on", wing({{5, 0, "35"}}), false, {}, {{5, 0, "35"}}, 1, 0, 1, 1},
        {"placed cell waiting, explanations off", wing({{5, 0, "35"}}), false, {}, {{5, 0, "35"}}, 1, 0, 0, 1},
    };
    for (const auto& k : cases) check(k);
}

TEST_F(XyWingBoard, ModesAndScore) {
    // explainMode 2 gets past the waiting placed cell, so the count goes from 1 to 2. explainMode
    // 0 writes no line and adds no score, yet still removes and places.
    const std::vector<Case> cases = {
        {"explainMode 2 goes on past a placed cell", wing({{5, 0, "35"}}), true,
         {"(6,1)-5  35 刪除: 3" + kWing + " /  500"}, {{5, 0, "5"}}, 2, 30, 2, 1},
        {"explainMode 0 still removes and counts", wing({{5, 0, "35"}}), true, {}, {{5, 0, "5"}}, 1, 0, 0},
        {"rating points without lines", wing({{5, 0, "35"}}), true, {}, {{5, 0, "5"}}, 1, 300, 0, 0, true},
        {"rating points and line points", wing({{3, 0, "345"}, {5, 0, "35"}}), true,
         {"(4,1)  345 刪除: 3" + kWing, "(6,1)-5  35 刪除: 3" + kWing + " /  500"}, {{3, 0, "45"}, {5, 0, "5"}},
         1, 660, 1, 0, true},
    };
    for (const auto& k : cases) check(k);
}

// Two cells in one box but in different rows and columns see each other only while boxes count;
// a region joins cells only with equal codes while region units count and odd/even is off.
TEST_F(XyWingBoard, SeeTestInVariants) {
    // With noBoxes, pivot (1,0) sees (0,0) on row 0 and (1,1) on column 1, and victim (0,1) sees
    // them on column 0 and row 1. So only the box kept the pincers seeing each other.
    const std::vector<Cell> inBox = {{0, 0, "13"}, {1, 1, "23"}, {1, 0, "12"}, {0, 1, "36"}};
    const std::string boxLine = "(1,2)-6  36 刪除: 3  三組數對  123(1,1)(2,2)(2,1) /  500";
    // The region rows give codes to pincers (0,0) and (4,1). Codes are compared whole, so "1" and
    // "12" count as two regions.
    const std::vector<Case> cases = {
        {"no boxes: pincers in one box do not see each other", inBox, true, {boxLine}, {{0, 1, "6"}}, 1, 30,
         1, 0, false, {}, false, true},
        {"boxes: the same cells see each other", inBox, false, {}, {{0, 1, "36"}}},
        {"pincers in one region see each other", wing({{5, 0, "357"}}), false, {}, {{5, 0, "357"}}, 0, 0, 1, 0,
         false, {{0, 0, "1"}, {4, 1, "1"}}, true},
        {"odd/even mode: regions do not count", wing({{5, 0, "357"}}), true, {"(6,1)  357 刪除: 3" + kWing},
         {{5, 0, "57"}}, 0, 30, 1, 0, false, {{0, 0, "1"}, {4, 1, "1"}}, true, false, true},
        {"region units off: codes do not count", wing({{5, 0, "357"}}), true, {"(6,1)  357 刪除: 3" + kWing},
         {{5, 0, "57"}}, 0, 30, 1, 0, false, {{0, 0, "1"}, {4, 1, "1"}}, false},
        {"a code containing the other is another region", wing({{5, 0, "357"}}), true,
         {"(6,1)  357 刪除: 3" + kWing}, {{5, 0, "57"}}, 0, 30, 1, 0, false, {{0, 0, "1"}, {4, 1, "12"}}, true},
    };
    for (const auto& k : cases) check(k);
}

// Two wings that each bring a cell down to one candidate: a call stops at the first by pincer
// index, and only explainMode 2 lets the next call go on to the second.
TEST_F(XyWingBoard, OneSingleACall) {
    // A second wing: pincers (0,6) "46" and (4,7) "56", pivot (4,6) "45", z = 6, and victim (5,6)
    // "68", which would become the single 8.
    load(wing({{5, 0, "35"}, {0, 6, "46"}, {4, 7, "56"}, {4, 6, "45"}, {5, 6, "68"}}));
    EXPECT_TRUE(solver::reloadsf08(x));
    EXPECT_EQ(lines(), std::vector<std::string>{"(6,1)-5  35 刪除: 3" + kWing + " /  500"});
    EXPECT_EQ(f.candText(5, 6), "68");

    // Cleared so that lines() shows only what the next call writes.
    f.explainText.clear();
    // placedCount is 1 from the first call and explainMode is 1, so this call returns false and
    // the second wing is left untouched.
    EXPECT_FALSE(solver::reloadsf08(x));
    EXPECT_EQ(f.candText(5, 6), "68");

    // explainMode 2 goes past the waiting placed cell. The first wing's victim now holds only "5",
    // so the second wing fires and placedCount reaches 2.
    f.explainMode = 2;
    EXPECT_TRUE(solver::reloadsf08(x));
    EXPECT_EQ(lines(), std::vector<std::string>{"(6,7)-8  68 刪除: 6  三組數對  456(1,7)(5,8)(5,7) /  500"});
    EXPECT_EQ(f.placedCount, 2);
}

// Each removal with a line draws a half-cell square in colour 64 for pincer, pincer and pivot.
TEST_F(XyWingBoard, DrawsThreeSquaresPerRemoval) {
    load(wing({{3, 0, "345"}, {5, 0, "357"}}));
    f.drawMarks = true;
    EXPECT_TRUE(solver::reloadsf08(x));
    // Half-cell squares. Cells start at 400 and lie 822 apart, so pincer (4,1) begins at 400 +
    // 4×822 = 3688 across and 400 + 822 = 1222 down, and each side spans 411.
    expectOps({{ui::DrawOp::Box, 400, 400, 811, 811, 64, 0, {}},
               {ui::DrawOp::Box, 3688, 1222, 4099, 1633, 64, 0, {}},
               {ui::DrawOp::Box, 3688, 400, 4099, 811, 64, 0, {}}},
              2);
}

TEST_F(XyWingBoard, DrawsOnlyWithLinesAndBeforeTheSecondPlacedCell) {
    struct Row {
        const char* name;
        bool drawMarks;
        int explainMode, placedBefore;
        size_t ops;
    };
    const Row rows[] = {
        {"marks off", false, 1, 0, 0},
        {"explanations off", true, 0, 0, 0},
        {"first placed cell", true, 1, 0, 3},
        {"second placed cell", true, 2, 1, 0},
    };
    for (const Row& k : rows) {
        SCOPED_TRACE(k.name);
        load(wing({{5, 0, "35"}}));
        // Cleared so that each row counts only the ops of its own call.
        sink.clear();
        f.drawMarks = k.drawMarks;
        f.explainMode = k.explainMode;
        f.placedCount = k.placedBefore;
        // The wing fires in every row. Only the "first placed cell" row draws its three squares:
        // the others have marks off, lines off, or a cell already placed.
        EXPECT_TRUE(solver::reloadsf08(x));
        EXPECT_EQ(sink.ops.size(), k.ops);
    }
}

}  // namespace
