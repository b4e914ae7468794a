// Placement rules: candidates from scratch, narrowing, naked-single propagation with its lines,
// the entry check, and the shared helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/solver.h"
#include "tests/fixture.h"

namespace {

using testing_support::BoardFixture;

// Every test starts from a board with no digits and all nine digits in both the text and the rule
// candidate tables, and then sets only the cells it needs.
struct CandidatesTest : BoardFixture {
    // Solver context built from the fixture board f and its form surface; the calls that take x
    // are checked afterwards by reading f, so they act on this same board.
    solver::Ctx x{f, f.form.surface};

    CandidatesTest() {
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) {
                // Clearing the digit leaves the cell open, so every unit starts with no placed
                // digit.
                f.cellDigit(c, r).clear();
                // Both tables start full; candPairs, candHidden and candExcluded are not reset
                // here, so a test that needs them sets them itself or lets a recomputation fill
                // them.
                f.candText(c, r) = "123456789";
                f.candRules(c, r) = "123456789";
            }
    }
    // Writes only the digit table; the candidates stay as they were until the call under test
    // narrows or recomputes them.
    void put(int c, int r, char d) { f.cellDigit(c, r) = std::string(1, d); }
};

// With no digit on the board, recomputation from scratch finds no single, returns false and leaves
// all three tables, candPairs included, full.
TEST_F(CandidatesTest, EmptyBoardLeavesEveryDigit) {
    EXPECT_FALSE(solver::reloadsf004(x));
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r) {
            EXPECT_EQ(f.candRules(c, r), "123456789");
            EXPECT_EQ(f.candText(c, r), "123456789");
            EXPECT_EQ(f.candPairs(c, r), "123456789");
        }
    EXPECT_EQ(f.placedCount, 0);
}

// The filled centre cell loses all its tables, even a hidden-candidate entry set by hand; (4,0)
// shares its column and (3,3) its box, so both lose 5, while (0,0) shares no unit and keeps all
// nine.
TEST_F(CandidatesTest, FilledCellsLoseEveryCandidateTable) {
    put(4, 4, '5');
    f.candHidden(4, 4) = "5";
    solver::reloadsf004(x);
    EXPECT_EQ(f.candText(4, 4), "");
    EXPECT_EQ(f.candRules(4, 4), "");
    EXPECT_EQ(f.candHidden(4, 4), "");
    EXPECT_EQ(f.candText(4, 0), "12346789");
    EXPECT_EQ(f.candText(3, 3), "12346789");
    EXPECT_EQ(f.candText(0, 0), "123456789");
}

// A single found from scratch is worth the points of its fullest unit; the row holds `fill` digits
// and the column the rest, so the cell (0, 0) is left with 9 alone.
struct PointsCase {
    // Number of digits, from 1 upward, placed at the right end of row 0; for example, 5 fills
    // columns 4..8 with 1..5.
    int fill;
    // Expected explanation line for the single at (0,0), which the line names one-based as (1,1).
    std::string line;
};

class SinglePointsTest : public CandidatesTest, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(SinglePointsTest, FullestUnitDecides) {
    const PointsCase& p = GetParam();
    // Row 0 gets 1..fill in its last fill columns.
    for (int i = 0; i < p.fill; ++i) put(9 - p.fill + i, 0, static_cast<char>('1' + i));
    // Column 0 gets fill+1..8 in the rows of the same numbers; with fill 5, rows 6..8 hold 6..8,
    // so row and column together cover 1..8.
    for (int d = p.fill + 1; d <= 8; ++d) put(0, d, static_cast<char>('0' + d));
    // Explanation lines are written only with this mode set.
    f.explainMode = 1;
    // getnumb recomputes one cell and returns true when it is left with a single; the rule table
    // then matches the text table and the single counts as placed.
    EXPECT_TRUE(solver::getnumb(x, 0, 0));
    EXPECT_EQ(f.candText(0, 0), "9");
    EXPECT_EQ(f.candRules(0, 0), "9");
    EXPECT_EQ(f.placedCount, 1);
    EXPECT_EQ(f.explainText, p.line);
}

// The trailing number of the line falls as the row fills: 7, 2, 1 and 0 for 5, 6, 7 and 8 digits
// in the row.
INSTANTIATE_TEST_SUITE_P(Lines, SinglePointsTest,
                         ::testing::Values(PointsCase{5, "(1,1)-9 橫直九宮格 只剩此數字 /    7\r"},
                                           PointsCase{6, "(1,1)-9 橫直九宮格 只剩此數字 /    2\r"},
                                           PointsCase{7, "(1,1)-9 橫直九宮格 只剩此數字 /    1\r"},
                                           PointsCase{8, "(1,1)-9 橫直九宮格 只剩此數字 /    0\r"}));

TEST_F(CandidatesTest, LineHeadCountsFromOne) {
    // Column 2 gets 1..8 in every row but 6: r<6 keeps rows 0..5, and r=6 and r=7 move to rows 7
    // and 8, so (2,6) is left with 9 and is named (3,7).
    for (int r = 0; r < 8; ++r) put(2, r < 6 ? r : r + 1, static_cast<char>('1' + r));
    f.explainMode = 1;
    EXPECT_TRUE(solver::getnumb(x, 2, 6));
    EXPECT_EQ(f.explainText, "(3,7)-9 橫直九宮格 只剩此數字 /    0\r");
}

TEST_F(CandidatesTest, NoLineWithoutExplanation) {
    // Row 0 holds 1..8 in columns 0..7, leaving 9 to (8,0); the single is still found and
    // returned, but explainMode stays at its default, so no line is written.
    for (int i = 0; i < 8; ++i) put(i, 0, static_cast<char>('1' + i));
    EXPECT_TRUE(solver::reloadsf004(x));
    EXPECT_EQ(f.candText(8, 0), "9");
    EXPECT_EQ(f.explainText, "");
}

TEST_F(CandidatesTest, DeadCellGetsNoCandidateAndNoLine) {
    // A 9 in column 8 at row 5 takes the last digit of (8,0), so the cell has no candidate;
    // getnumb returns false, empties its text and writes no line.
    for (int i = 0; i < 8; ++i) put(i, 0, static_cast<char>('1' + i));
    put(8, 5, '9');
    f.explainMode = 1;
    EXPECT_FALSE(solver::getnumb(x, 8, 0));
    EXPECT_EQ(f.candText(8, 0), "");
    EXPECT_EQ(f.explainText, "");
}

struct NarrowCase {
    // Candidates of (2,3) written before narrowing; the expected string keeps their order.
    std::string before;
    std::string after;
    // Return of reloadsf001, true in these cases only when one candidate remains.
    bool result;
    // placedCount afterwards: 1 when the cell already held a single before narrowing, and 0 when
    // narrowing produced it.
    int placed;
    // Expected explanation; a single made by narrowing shows its old candidates after a >.
    std::string line;
};

class NarrowTest : public CandidatesTest, public ::testing::WithParamInterface<NarrowCase> {};

// The cell (2, 3) sees 7 in its row; five filled cells in the row give 7 points.
TEST_P(NarrowTest, KeepsOrderAndCountsOnlyOldSingles) {
    const NarrowCase& p = GetParam();
    // A 7 in row 3 is the digit narrowing must remove from (2,3).
    put(8, 3, '7');
    // Set directly, so reloadsf001 narrows this string rather than recomputing the cell.
    f.candText(2, 3) = p.before;
    f.explainMode = 1;
    EXPECT_EQ(solver::reloadsf001(x, 2, 3), p.result);
    EXPECT_EQ(f.candText(2, 3), p.after);
    EXPECT_EQ(f.placedCount, p.placed);
    EXPECT_EQ(f.explainText, p.line);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NarrowTest,
    ::testing::Values(NarrowCase{"37", "3", true, 0, "(3,4)-3>37   橫,直,九宮格 只剩此數字 /    7\r"},
                      NarrowCase{"3", "3", true, 1, "(3,4)-3   橫,直,九宮格 只剩此數字 /    7\r"},
                      NarrowCase{"9735", "935", false, 0, ""},
                      NarrowCase{"7", "", false, 0, ""}));

// reloadsf001 also drops hand-struck digits: 1234 less 24 gives 13, and with two left it returns
// false; reloadsf002 narrows the whole board and returns true once the new strike leaves (0,0)
// with 1 alone.
TEST_F(CandidatesTest, NarrowingUsesStruckDigitsAndNotice) {
    f.candText(0, 0) = "1234";
    f.candExcluded(0, 0) = "24";
    EXPECT_FALSE(solver::reloadsf001(x, 0, 0));
    EXPECT_EQ(f.candText(0, 0), "13");
    f.candExcluded(0, 0) = "3";
    EXPECT_TRUE(solver::reloadsf002(x));
    EXPECT_EQ(f.candText(0, 0), "1");
}

// The basic hint level shows the rule candidates: after an entry on a resumed board they must
// follow the new digit, not the board of the last full recomputation.
TEST_F(CandidatesTest, NarrowingRefreshesTheRuleCandidates) {
    // A recomputation from scratch first, so the rule table reflects a board with only 5 placed.
    put(4, 4, '5');
    EXPECT_FALSE(solver::reloadsf004(x));
    ASSERT_EQ(f.candRules(4, 0), "12346789");
    put(0, 0, '7');  // an entry: no recomputation from scratch follows, only narrowing
    f.candExcluded(8, 0) = "2";
    // Board-wide narrowing after the entry must remove 7 from the rule tables of row 0, column 0
    // and box 0, and must apply the strike at (8,0).
    solver::reloadsf002(x);
    EXPECT_EQ(f.candRules(4, 0), "1234689");   // column 4 and row 0
    EXPECT_EQ(f.candRules(1, 1), "12345689");  // the box of (0,0)
    EXPECT_EQ(f.candRules(8, 0), "1345689");   // a struck digit stays out, as from scratch
    EXPECT_EQ(f.candRules(8, 8), "123456789");  // no peer of either digit
    // After narrowing, the rule and text tables of the struck cell agree.
    EXPECT_EQ(f.candRules(8, 0), f.candText(8, 0));
}

TEST_F(CandidatesTest, PropagationLinesInUnitOrder) {
    // Colour regions count as units here; (0,0) with code 1 and (8,8) with code 12 share region 1,
    // so (8,8) is a peer.
    f.regionUnits = true;
    f.regionCode(0, 0) = "1";
    f.regionCode(8, 8) = "12";
    f.candText(8, 8) = "45";
    // (0,0) is open with the single 5, which getnumb2 spreads to its peers.
    f.candText(0, 0) = "5";
    f.candText(1, 1) = "59";    // box peer left with one
    f.candText(0, 4) = "25";    // column peer left with one
    f.candText(4, 0) = "589";   // row peer left with two
    f.candText(6, 0) = "15";    // row peer left with one
    f.candText(2, 2) = "5";     // a peer holding only the digit keeps it
    f.explainMode = 1;
    // Every peer still holding 5 gets one line, 20 in all: the region peer first, then the box,
    // column and row peers, each named once in the order listed. Each line shows the candidates
    // left or, for a new single, -digit and the trailing 15. (2,2), which keeps its 5, gets no
    // line.
    EXPECT_TRUE(solver::getnumb2(x, 0, 0));
    EXPECT_EQ(f.explainText,
              "(9,9)-4 隱性彩色格 刪除:5   剩此數 /  15\r"
              "(2,1) 12346789 隱性九宮格 刪除:5  \r"
              "(1,2) 12346789 隱性直行 刪除:5  \r"
              "(3,1) 12346789 隱性九宮格 刪除:5  \r"
              "(1,3) 12346789 隱性直行 刪除:5  \r"
              "(1,4) 12346789 隱性直行 刪除:5  \r"
              "(4,1) 12346789 隱性橫列 刪除:5  \r"
              "(2,2)-9 隱性九宮格 刪除:5  剩此數 /  15\r"
              "(1,5)-2 隱性直行 刪除:5  剩此數 /  15\r"
              "(5,1) 89 隱性橫列 刪除:5  \r"
              "(3,2) 12346789 隱性九宮格 刪除:5  \r"
              "(1,6) 12346789 隱性直行 刪除:5  \r"
              "(6,1) 12346789 隱性橫列 刪除:5  \r"
              "(1,7) 12346789 隱性直行 刪除:5  \r"
              "(7,1)-1 隱性橫列 刪除:5   剩此數 /  15\r"
              "(2,3) 12346789 隱性九宮格 刪除:5  \r"
              "(1,8) 12346789 隱性直行 刪除:5  \r"
              "(8,1) 12346789 隱性橫列 刪除:5  \r"
              "(1,9) 12346789 隱性直行 刪除:5  \r"
              "(9,1) 12346789 隱性橫列 刪除:5  \r");
    // Four new singles: (8,8), (1,1), (0,4) and (6,0).
    EXPECT_EQ(f.placedCount, 4);
    EXPECT_EQ(f.candText(2, 2), "5");
    // The source cell keeps its single; only its peers lose it.
    EXPECT_EQ(f.candText(0, 0), "5");
}

struct NoPropagationCase {
    // Label printed with a failing check.
    const char* name;
    // Digit put in (0,0).
    std::string digit;
    // Candidates given to (0,0).
    std::string cand;
};

TEST_F(CandidatesTest, PropagationNeedsAnEmptySingle) {
    // A filled cell, two candidates and no candidate each block propagation.
    const NoPropagationCase cases[] = {{"filled", "5", "5"}, {"two candidates", "", "56"}, {"none", "", ""}};
    for (const auto& k : cases) {
        f.cellDigit(0, 0) = k.digit;
        f.candText(0, 0) = k.cand;
        // Reset on each pass, so each case is checked against the same neighbour.
        f.candText(1, 0) = "56";
        EXPECT_FALSE(solver::getnumb2(x, 0, 0)) << k.name;
        EXPECT_EQ(f.candText(1, 0), "56") << k.name;
    }
    // Coordinates off the board return false.
    EXPECT_FALSE(solver::getnumb2(x, 9, 0));
    EXPECT_FALSE(solver::getnumb2(x, -1, 4));
}

struct RuleCase {
    const char* name;
    // noBoxes drops the box unit, regionUnits adds colour regions and oddEven turns on odd/even
    // mode.
    bool noBoxes, regionUnits, oddEven;
    // Region code given to (4,4); (8,0) always has code 3.
    std::string regionOfCell;
    std::string expected;  // candidates of the cell (4, 4)
};

// Around the cell (4, 4): 1 in its box, 2 in its row, 3 in its column, 4 in a cell of region "3".
TEST_F(CandidatesTest, RuleVariants) {
    // In these cases, odd/even mode keeps the odd digits for an empty code and the even digits for
    // code 3, and with it region 3 no longer removes 4; codes 23 and 3 share a region, while 2 and
    // 3 do not.
    const RuleCase cases[] = {
        {"plain", false, false, false, "3", "456789"},
        {"no boxes", true, false, false, "3", "1456789"},
        {"regions", false, true, false, "3", "56789"},
        {"region inside a two-region code", false, true, false, "23", "56789"},
        {"another region", false, true, false, "2", "456789"},
        {"odd cell", false, false, true, "", "579"},
        {"even cell, regions off", false, true, true, "3", "468"},
    };
    for (const auto& k : cases) {
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) f.regionCode(c, r).clear();
        put(3, 3, '1');
        put(0, 4, '2');
        put(4, 8, '3');
        put(8, 0, '4');
        f.regionCode(8, 0) = "3";
        f.regionCode(4, 4) = k.regionOfCell;
        f.noBoxes = k.noBoxes;
        f.regionUnits = k.regionUnits;
        f.oddEvenMode = k.oddEven;
        // getnumb recomputes (4,4) under the case's rules; its return value is not checked here.
        solver::getnumb(x, 4, 4);
        EXPECT_EQ(f.candText(4, 4), k.expected) << k.name;
        // Errnumb must reject exactly the digits missing from the candidates, so the entry check
        // and getnumb follow the same rules.
        for (char d = '1'; d <= '9'; ++d)
            EXPECT_EQ(solver::Errnumb(f, 4, 4, std::string(1, d)), k.expected.find(d) == std::string::npos)
                << k.name << " " << d;
    }
}

TEST_F(CandidatesTest, StruckDigitsLeaveTheEntryCheckAlone) {
    // Struck by hand, 7 leaves the candidates of (2,2), yet Errnumb still accepts it.
    f.candExcluded(2, 2) = "7";
    solver::getnumb(x, 2, 2);
    EXPECT_EQ(f.candText(2, 2), "12345689");
    EXPECT_FALSE(solver::Errnumb(f, 2, 2, "7"));
    put(2, 2, '7');
    EXPECT_TRUE(solver::Errnumb(f, 2, 2, "7"));  // the cell is part of its own row
}

TEST_F(CandidatesTest, RegionDigits) {
    f.regionUnits = true;
    f.regionCode(0, 0) = "1";
    f.regionCode(4, 4) = "12";
    f.regionCode(8, 8) = "2";
    f.regionCode(5, 5) = "21";
    put(4, 4, '6');
    put(8, 8, '7');
    put(5, 5, '8');
    // ScYs2Get lists the digits placed in cells that share a region with the given cell, the
    // cell's own digit included, in the order (4,4), (5,5), (8,8).
    EXPECT_EQ(solver::ScYs2Get(f, 0, 0), "68");   // "12" and "21" both hold "1"
    EXPECT_EQ(solver::ScYs2Get(f, 8, 8), "687");
    EXPECT_EQ(solver::ScYs2Get(f, 4, 4), "67");   // "12" and "21" stay apart
    EXPECT_EQ(solver::ScYs2Get(f, 5, 5), "87");
    EXPECT_EQ(solver::ScYs2Get(f, 1, 1), "");
    f.oddEvenMode = true;
    // Odd/even mode switches regions off even though the codes are still in place.
    EXPECT_EQ(solver::ScYs2Get(f, 0, 0), "");
}

// In these cases, two codes match when they are equal or when a one-character code is the first or
// last character of a two-character one; two different two-character codes, or an empty code,
// never match.
TEST(RuleHelpers, ScIsSame) {
    struct {
        const char *s, *t;
        bool same;
    } cases[] = {{"1", "1", true}, {"1", "12", true}, {"12", "2", true}, {"12", "21", false},
                 {"1", "2", false}, {"", "", false}, {"", "1", false}};
    for (const auto& k : cases) EXPECT_EQ(solver::ScIsSame(k.s, k.t), k.same) << k.s << "/" << k.t;
}

// get3same returns, sorted, the digits common to its non-empty arguments, so 123 and 35 give 3;
// instr3 counts the hit at offset 3 but not the one at offset 2, and empty text never matches.
TEST(RuleHelpers, Get3SameSort2StrInstr3) {
    EXPECT_EQ(solver::get3same("123", "", "35"), "3");
    EXPECT_EQ(solver::get3same("", "", ""), "");
    EXPECT_EQ(solver::get3same("987", "", ""), "789");
    EXPECT_EQ(solver::sort2str("3512"), "1235");
    EXPECT_EQ(solver::sort2str("4512453"), "1234545");  // "3" sorts before "45"
    EXPECT_EQ(solver::sort2str(""), "");
    EXPECT_TRUE(solver::instr3("012345", "345"));
    EXPECT_FALSE(solver::instr3("012345", "234"));
    EXPECT_TRUE(solver::instr3("01234", "34"));
    EXPECT_FALSE(solver::instr3("", ""));
}

// Arguments past the board on either side read as an empty string instead of another cell.
TEST_F(CandidatesTest, BoxCellReader) {
    put(5, 7, '4');
    EXPECT_EQ(solver::nb2pz(f, 4, 7, 5), "4");
    EXPECT_EQ(solver::nb2pz(f, 4, 7, 9), "");    // below the board
    EXPECT_EQ(solver::nb2pz(f, -1, 0, 0), "");   // left of the board
    EXPECT_EQ(solver::nb2pz(f, 9, 0, 0), "");
}

// Chksf1 decides at the first deciding cell: (1,2), emptied, is met before the single at (5,2) and
// gives false, and a digit in (1,2) makes its empty table no longer count.
TEST_F(CandidatesTest, Chksf1StopsAtTheFirstDecidingCell) {
    EXPECT_FALSE(solver::Chksf1(f));
    f.candText(5, 2) = "4";
    EXPECT_TRUE(solver::Chksf1(f));
    f.candText(1, 2) = "";
    EXPECT_FALSE(solver::Chksf1(f));
    put(1, 2, '3');
    EXPECT_TRUE(solver::Chksf1(f));
}

}  // namespace
