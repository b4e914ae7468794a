// The hidden-single pass over the whole board: a find and its cuts change what the cells
// tested after it see, within the same pass and within the same cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/solver.h"
#include "tests/technique_fixture.h"

namespace {

using testing_support::CellText;
using testing_support::PicturedGrid;
using testing_support::RegionCell;

// A row picture with a '#' in each of its nine columns. The cases below use it for every row
// except those holding the candidates under test.
constexpr const char* kFilled = "# # # # # # # # #";

// One run of the pass: the expected return of solver::reloadsf003, the explanation lines in order,
// each listed cell's text checked in both candText and candHidden, and f.placedCount counted from
// zero. Only the region case sets the last two fields.
struct PassCase {
    const char* name;
    PicturedGrid grid;
    bool result;
    std::vector<std::string> lines;
    std::vector<CellText> cells;  // candText and candHidden afterwards
    // In every case below this equals the number of expected lines that end in a score after '/'.
    // In the second case that is 7 of its 9 lines, because its two lines that only report a cut do
    // not count.
    int placed;
    std::vector<RegionCell> regions = {};
    bool regionUnits = false;
};

class HiddenSinglePass : public testing_support::TechniqueFixture {};

TEST_F(HiddenSinglePass, FindsSeeEarlierFindsOfThePass) {
    const std::vector<PassCase> cases = {
        {"the second digit of a cell hidden in its row after the first",
         {"12 13 # # # # # # #", "23 # # # # # # # #", kFilled, kFilled, kFilled, kFilled, kFilled, kFilled, kFilled},
         true,
         {"(1,1)-1  不可填於其他 直線格 /  20", "(2,1)-3 隱性九宮格 刪除:1  剩此數 /  15",
          "(1,1)-1  不可填於其他 橫線格 /  20", "(1,1)-2  不可填於其他 橫線格 /  20",
          "(1,2)-3 隱性直行 刪除:2  剩此數 /  15"},
         {{0, 0, "2"}, {1, 0, "3"}, {0, 1, "3"}},
         5},
        {"a repeated digit is cut once per visit of its cell",
         {"12 1223 # # # # # # #", "13 # # # # # # # #", kFilled, kFilled, kFilled, kFilled, kFilled, kFilled,
          kFilled},
         true,
         {"(1,1)-2  不可填於其他 直線格 /  20", "(2,1) 123 隱性九宮格 刪除:2  ", "(2,1) 13 隱性橫列 刪除:2  ",
          "(1,1)-2  不可填於其他 橫線格 /  20", "(1,2)-1  不可填於其他 直線格 /  20",
          "(2,1)-3 隱性九宮格 刪除:1  剩此數 /  15", "(1,2)-1  不可填於其他 橫線格 /  20",
          "(1,2)-3  不可填於其他 直線格 /  20", "(1,2)-3  不可填於其他 橫線格 /  20"},
         {{0, 0, "2"}, {1, 0, "3"}, {0, 1, "3"}},
         7},
        {"a character that is no digit is hidden like one",
         {"1a 12 # # # # # # #", "12 # # # # # # # #", kFilled, kFilled, kFilled, kFilled, kFilled, kFilled, kFilled},
         true,
         {"(1,1)-a  不可填於其他 九宮格 /  20", "(1,1)-a  不可填於其他 直線格 /  20",
          "(1,1)-a  不可填於其他 橫線格 /  20", "(1,2)-1  不可填於其他 直線格 /  20",
          "(2,1)-2 隱性九宮格 刪除:1  剩此數 /  15", "(1,2)-1  不可填於其他 橫線格 /  20",
          "(1,2)-2  不可填於其他 直線格 /  20", "(1,2)-2  不可填於其他 橫線格 /  20"},
         {{0, 0, "a"}, {1, 0, "2"}, {0, 1, "2"}},
         8},
        {"a find in a region cuts the region outside the box, column and row",
         {"12 2 # # # # # # #", "2 # # # # # # # #", kFilled, kFilled, kFilled, kFilled, kFilled, kFilled,
          "# # # # # # # # 12"},
         true,
         {"(1,1)-1  不可填於其他 九宮格 /  20", "(9,9)-2 隱性彩色格 刪除:1   剩此數 /  15",
          "(1,1)-1  不可填於其他 直線格 /  20", "(1,1)-1  不可填於其他 橫線格 /  20"},
         {{0, 0, "1"}, {8, 8, "2"}},
         4,
         {{0, 0, "4"}, {8, 8, "4"}},
         true},
    };
    for (const PassCase& k : cases) {
        SCOPED_TRACE(k.name);
        // Every case resets the board and each flag the pass reads, so no case inherits from the
        // one before. setRegions runs even with an empty list, so a plain case never sees regions
        // left by an earlier case.
        clearBoard();
        fillPictured(k.grid);
        setRegions(k.regions);
        f.regionUnits = k.regionUnits;
        f.noBoxes = false;
        f.oddEvenMode = false;
        f.explainMode = 1;
        // The explanation is compared below line by line, so it must start empty for each case.
        f.explainText.clear();
        f.placedCount = 0;
        EXPECT_EQ(solver::reloadsf003(x), k.result);
        EXPECT_EQ(lines(), k.lines);
        expectCandidates(k.cells);
        // The same expected text must also be in candHidden, so the hidden pass's own table agrees
        // with the shown candidates after each case.
        for (const CellText& ct : k.cells) EXPECT_EQ(f.candHidden(ct.col, ct.row), ct.text);
        EXPECT_EQ(f.placedCount, k.placed);
    }
}

}  // namespace
