// Box tests, assumption propagation, contradiction tests and the text map of one digit.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "solver/digit_map_ops.h"
#include "tests/fixture.h"

namespace {

using Rows = std::array<const char*, 9>;

// "x" marks a place, anything else none; rows top to bottom, rows left out hold none.
solver::DigitMap mapOf(const Rows& rows) {
    // Builds a map marking 1 at each x; a row left out of the initializer is null and marks
    // nothing.
    solver::DigitMap m;
    for (int r = 0; r <= 8; ++r) {
        const char* row = rows[static_cast<size_t>(r)];
        for (int c = 0; row && c <= 8; ++c)
            if (row[c] == 'x') m(c, r) = "1";
    }
    return m;
}

// Renders any map back as rows of . and x, so maps holding whole candidate strings compare by
// place only.
std::vector<std::string> rowsOf(const solver::DigitMap& m) {
    std::vector<std::string> out;
    for (int r = 0; r <= 8; ++r) {
        std::string row;
        for (int c = 0; c <= 8; ++c) row += m(c, r).empty() ? '.' : 'x';
        out.push_back(row);
    }
    return out;
}

// Turns literal rows into strings for comparison with rowsOf of a map.
std::vector<std::string> rowsOf(const Rows& rows) { return {rows.begin(), rows.end()}; }

// A row with the digit possible in every column.
constexpr const char* kAll = "xxxxxxxxx";

struct DigitMapOps : testing_support::BoardFixture {};

// ---- box tests ----

TEST_F(DigitMapOps, LineTestsOnOneBox) {
    // h0 and h1 are the expected IsHline results for indices 0 and 1, and v0 and v1 the same for
    // IsVline; results are one-based lines, so a lone place at row 2, column 1 gives 3 and 2 at
    // index 0 and 0 at index 1.
    struct Row {
        const char* name;
        Rows map;
        int col, row;  // a cell of the box
        int h0, h1, v0, v1;
        bool single;
    };
    const Row rows[] = {
        {"one place", {".........", ".........", ".x......."}, 0, 0, 3, 0, 2, 0, true},
        {"one place, asked through another cell", {".........", ".........", ".x......."}, 2, 1, 3, 0, 2, 0, true},
        {"two in a row", {".........", "x.x......", "........."}, 1, 1, 2, 2, 0, 0, false},
        {"two in a row and one below", {".........", "x.x......", ".x......."}, 0, 0, 0, 0, 0, 0, false},
        {"two in a column", {"..x......", ".........", "..x......"}, 0, 0, 0, 0, 3, 3, false},
        {"three in a column of the centre box", {".........", ".........", ".........", ".....x...", ".....x...",
                                                  ".....x..."}, 4, 4, 0, 0, 6, 6, false},
        {"places outside the box do not count", {"...xxxxxx", "x..xxxxxx", "...xxxxxx", "xxxxxxxxx"}, 0, 0, 2, 0, 1, 0,
         true},
        {"empty box", {"...xxxxxx", "...xxxxxx", "...xxxxxx"}, 0, 0, 0, 0, 0, 0, false},
    };
    for (const Row& k : rows) {
        SCOPED_TRACE(k.name);
        // Each case asks through one cell; any cell of the box gives the same answers, and indices
        // 2 and -1 always give 0.
        const solver::DigitMap m = mapOf(k.map);
        EXPECT_EQ(solver::IsHline(m, k.col, k.row, 0), k.h0);
        EXPECT_EQ(solver::IsHline(m, k.col, k.row, 1), k.h1);
        EXPECT_EQ(solver::IsVline(m, k.col, k.row, 0), k.v0);
        EXPECT_EQ(solver::IsVline(m, k.col, k.row, 1), k.v1);
        EXPECT_EQ(solver::IsHline(m, k.col, k.row, 2), 0);
        EXPECT_EQ(solver::IsVline(m, k.col, k.row, -1), 0);
        // In these cases IsSingle holds only when the box has exactly one place.
        EXPECT_EQ(solver::IsSingle(m, k.col, k.row), k.single);
    }
}

TEST_F(DigitMapOps, TwoLinesOverAStackOrBand) {
    // Columns 3 and 5 over the middle band; rows 6 and 8 over the right stack.
    const Rows rows = {".........", ".........", ".........", "...x.x...", "....x....", "...x.xx..",
                       "......x.x", ".........", "......x.x"};
    const solver::DigitMap m = mapOf(rows);
    // On a match, the result names the two lines as zero-based digits.
    EXPECT_EQ(solver::Is2Vline(m, 3, 5, 4), "35");   // the same two rows in both columns
    EXPECT_EQ(solver::Is2Vline(m, 3, 4, 3), "");     // different patterns
    EXPECT_EQ(solver::Is2Vline(m, 0, 1, 4), "");     // both empty: "==="
    EXPECT_EQ(solver::Is2Vline(m, 3, 5, 0), "");     // the top band holds none
    EXPECT_EQ(solver::Is2Hline(m, 6, 8, 7), "68");   // columns where the second row has places
    EXPECT_EQ(solver::Is2Hline(m, 3, 5, 4), "35");   // rows 3 and 5 in columns 3..5 share "+=+"
    EXPECT_EQ(solver::Is2Hline(m, 6, 7, 8), "");
    EXPECT_EQ(solver::Is2Hline(m, 9, 6, 8), "");     // off the board
    EXPECT_EQ(solver::Is2Vline(m, 3, 5, 10), "");
}

// ---- assumption and propagation ----

TEST_F(DigitMapOps, AssumptionPropagates) {
    struct Row {
        const char* name;
        Rows before;
        // The assumed place, given as a box and a place within it counted row by row, so place 3
        // of box 0 is (0,1).
        int box, place;
        // Places of that box the assumption may clear, as digit characters; only listed places
        // other than the assumed one are removed.
        const char* places;
        Rows after;
        // Expected result of stErrVar on the new map.
        bool contradiction;
    };
    // In the first case, place 0 keeps (0,0) and clears (0,1); box 0, left single, sweeps row 0
    // and column 0, so box 1 keeps only (3,1), which sweeps row 1 and column 3 and empties row 5.
    // With 04, (1,1) goes and box 0 sweeps; with 0 alone, the box keeps two places and nothing
    // moves.
    const Row rows[] = {
        {"a place alone in its box takes its row and column; the next box follows",
         {"x...x....", "x..x.....", "......xxx", kAll, kAll, "x..x.....", kAll, kAll, kAll},
         0, 0, "03",
         {"x........", "...x.....", "......xxx", ".xx.xxxxx", ".xx.xxxxx", ".........", ".xx.xxxxx", ".xx.xxxxx",
          ".xx.xxxxx"},
         true},
        {"the other assumption leaves a place in every unit",
         {"x...x....", "x..x.....", "......xxx", kAll, kAll, "x..x.....", kAll, kAll, kAll},
         0, 3, "03",
         {"....x....", "x........", "......xxx", ".xxx.xxxx", ".xxx.xxxx", "...x.....", ".xxx.xxxx", ".xxx.xxxx",
          ".xxx.xxxx"},
         false},
        {"a place list of the assumed place alone clears no other place",
         {"x..xxxxxx", ".x.xxxxxx", "...xxxxxx", kAll, kAll, kAll, kAll, kAll, kAll},
         0, 0, "0",
         {"x..xxxxxx", ".x.xxxxxx", "...xxxxxx", kAll, kAll, kAll, kAll, kAll, kAll},
         false},
        {"the same map with both places listed",
         {"x..xxxxxx", ".x.xxxxxx", "...xxxxxx", kAll, kAll, kAll, kAll, kAll, kAll},
         0, 0, "04",
         {"x........", "...xxxxxx", "...xxxxxx", ".xxxxxxxx", ".xxxxxxxx", ".xxxxxxxx", ".xxxxxxxx", ".xxxxxxxx",
          ".xxxxxxxx"},
         false},
        // Boxes 0 and 1 keep the digit in one column each over rows 0 and 1: those rows lose it
        // in box 2 (and the two columns below the band).
        {"two boxes of a band over the same two rows",
         {"x..x..xxx", "x..x..xxx", "......xxx", kAll, kAll, kAll, kAll, kAll, kAll},
         8, 8, "8",
         {"x..x.....", "x..x.....", "......xxx", ".xx.xxxxx", ".xx.xxxxx", ".xx.xxxxx", ".xx.xxxxx", ".xx.xxxxx",
          ".xx.xxxxx"},
         false},
        {"the same on columns: two boxes of a stack over the same two columns",
         {"xx.xxxxxx", "...xxxxxx", "...xxxxxx", "xx.xxxxxx", "...xxxxxx", "...xxxxxx", kAll, kAll, kAll},
         8, 8, "8",
         {"xx.......", "...xxxxxx", "...xxxxxx", "xx.......", "...xxxxxx", "...xxxxxx", "..xxxxxxx", "..xxxxxxx",
          "..xxxxxxx"},
         false},
    };
    for (const Row& k : rows) {
        SCOPED_TRACE(k.name);
        // stVar returns a new map, and the contradiction test runs on that result.
        const solver::DigitMap after = solver::stVar(f, mapOf(k.before), k.box, k.place, k.places);
        EXPECT_EQ(rowsOf(after), rowsOf(k.after));
        EXPECT_EQ(solver::stErrVar(f, after), k.contradiction);
    }
}

TEST_F(DigitMapOps, AssumptionKeepsTheEntriesItDoesNotClear) {
    solver::DigitMap m = mapOf({"x...x....", "x..x.....", "......xxx", kAll, kAll, "x..x.....", kAll, kAll, kAll});
    m(8, 8) = "1589";  // a map built from candidates keeps whole strings
    const solver::DigitMap after = solver::stVar(f, m, 0, 3, "03");
    // Entries that are not swept keep their whole string.
    EXPECT_EQ(after(8, 8), "1589");
    EXPECT_EQ(after(0, 1), "1");
    EXPECT_EQ(after(0, 0), "");
    EXPECT_EQ(m(0, 0), "1");  // the caller's map is its own
}

TEST_F(DigitMapOps, WithoutBoxesTheAssumptionChangesNothing) {
    f.noBoxes = true;
    const solver::DigitMap m = mapOf({"x..x.....", "x..x.....", "...xxxxxx", kAll, kAll, "x..x.....", kAll, kAll, kAll});
    // Without boxes, stVar returns this map unchanged, although the same assumption clears places
    // when boxes are on.
    EXPECT_EQ(solver::stVar(f, m, 0, 0, "03"), m);
}

TEST_F(DigitMapOps, BadBoxOrPlaceOrListCharactersStayOnTheBoard) {
    const solver::DigitMap m = mapOf({kAll, kAll, kAll, kAll, kAll, kAll, kAll, kAll, kAll});
    // A box or place outside 0..8 leaves the map as it was.
    for (auto [box, place] : {std::pair{9, 0}, {-1, 0}, {0, 9}, {0, -1}}) EXPECT_EQ(solver::stVar(f, m, box, place, "0"), m);
    // List characters that name no cell change nothing; (9,0), off the board, reads empty, and the
    // assumed place keeps its mark.
    const solver::DigitMap after = solver::stVar(f, m, 0, 0, "9/a0");
    EXPECT_EQ(after(9, 0), "");
    EXPECT_EQ(after(0, 0), "1");
}

TEST_F(DigitMapOps, AssumedCellClearsItsColourRegion) {
    // Assuming (0,0) clears the other cells of its region 3 but leaves (4,4) in region 4.
    f.regionUnits = true;
    f.regionCode(0, 0) = "3";
    f.regionCode(5, 7) = "3";
    f.regionCode(8, 8) = "13";  // shares region 3
    f.regionCode(4, 4) = "4";
    const solver::DigitMap m = mapOf({kAll, kAll, kAll, kAll, kAll, kAll, kAll, kAll, kAll});
    solver::DigitMap after = solver::stVar(f, m, 0, 0, "0");
    EXPECT_EQ(after(0, 0), "1");
    EXPECT_EQ(after(5, 7), "");
    EXPECT_EQ(after(8, 8), "");
    EXPECT_EQ(after(4, 4), "1");
    // Odd/even mode turns regions off, so (5,7) keeps its mark.
    f.oddEvenMode = true;
    after = solver::stVar(f, m, 0, 0, "0");
    EXPECT_EQ(after(5, 7), "1");
}

// The same map and assumption on boards that differ only in their regions: an answer for one
// board must never be handed to the other.
TEST_F(DigitMapOps, SameAssumptionFollowsTheRegionsOfEachBoard) {
    const solver::DigitMap m = mapOf({kAll, kAll, kAll, kAll, kAll, kAll, kAll, kAll, kAll});
    // Place 4 of box 4 is the centre cell (4,4); (2,6) shares no row, column or box with it, so it
    // keeps its mark.
    const solver::DigitMap plain = solver::stVar(f, m, 4, 4, "4");
    EXPECT_EQ(plain(2, 6), "1");
    f.regionUnits = true;
    // A shared region code now makes (2,6) a peer.
    f.regionCode(4, 4) = "5";
    f.regionCode(2, 6) = "5";
    EXPECT_EQ(solver::stVar(f, m, 4, 4, "4")(2, 6), "");
    f.regionCode(2, 6) = "";
    // Removing the code from (2,6) restores the plain answer, and so does odd/even mode with the
    // code back.
    EXPECT_EQ(solver::stVar(f, m, 4, 4, "4"), plain);
    f.regionCode(2, 6) = "5";
    f.oddEvenMode = true;
    EXPECT_EQ(solver::stVar(f, m, 4, 4, "4"), plain);
    f.oddEvenMode = false;
    // Without boxes, nothing changes, regions included.
    f.noBoxes = true;
    EXPECT_EQ(solver::stVar(f, m, 4, 4, "4"), m);
}

// ---- contradiction tests ----

TEST_F(DigitMapOps, UnitWithoutAPlace) {
    struct Region {
        // A cell and the region code set on it.
        int c, r;
        const char* code;
    };
    struct Row {
        const char* name;
        Rows map;
        bool noBoxes, regionUnits, oddEvenMode;
        std::vector<Region> regions;
        // Expected results of stErrVar on the digit map and of st2ErrVar on a place map with the
        // same places.
        bool digitMap, placeMap;
    };
    const Rows full = {kAll, kAll, kAll, kAll, kAll, kAll, kAll, kAll, kAll};
    const Rows emptyBox = {"...xxxxxx", "...xxxxxx", "...xxxxxx", kAll, kAll, kAll, kAll, kAll, kAll};
    const Rows emptyRow = {kAll, kAll, kAll, kAll, ".........", kAll, kAll, kAll, kAll};
    const Rows emptyCol = {"xxxxxxx.x", "xxxxxxx.x", "xxxxxxx.x", "xxxxxxx.x", "xxxxxxx.x", "xxxxxxx.x", "xxxxxxx.x",
                           "xxxxxxx.x", "xxxxxxx.x"};
    // Region 3 is (0,0) and (5,7), and neither holds a place here.
    const Rows noRegion3 = {".xxxxxxxx", kAll, kAll, kAll, kAll, kAll, kAll, "xxxxx.xxx", kAll};
    const std::vector<Region> region3 = {{0, 0, "3"}, {5, 7, "3"}};
    // An empty unit fails both tests, but without boxes an empty box no longer does. A colour
    // region with no place fails only the digit-map test, and only while regions are units and
    // odd/even mode is off. In the last case, (4,4) with code 34 holds a place for region 3.
    const Row rows[] = {
        {"every unit has a place", full, false, false, false, {}, false, false},
        {"an empty box", emptyBox, false, false, false, {}, true, true},
        {"an empty box without boxes", emptyBox, true, false, false, {}, false, false},
        {"an empty row", emptyRow, false, false, false, {}, true, true},
        {"an empty column", emptyCol, true, false, false, {}, true, true},
        {"a colour region without a place", noRegion3, false, true, false, region3, true, false},
        {"regions ignored in odd/even mode", noRegion3, false, true, true, region3, false, false},
        {"regions ignored unless they are units", noRegion3, false, false, false, region3, false, false},
        {"a double code keeps both regions", noRegion3, false, true, false,
         {{0, 0, "3"}, {5, 7, "3"}, {4, 4, "34"}, {1, 1, "4"}}, false, false},
    };
    for (const Row& k : rows) {
        SCOPED_TRACE(k.name);
        // Codes are cleared for each case because f persists across the loop.
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) f.regionCode(c, r).clear();
        for (const Region& g : k.regions) f.regionCode(g.c, g.r) = g.code;
        f.noBoxes = k.noBoxes;
        f.regionUnits = k.regionUnits;
        f.oddEvenMode = k.oddEvenMode;
        const solver::DigitMap m = mapOf(k.map);
        solver::PlaceMap p;
        // The place map marks exactly the non-empty entries of m.
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) p(c, r) = !m(c, r).empty();
        EXPECT_EQ(solver::stErrVar(f, m), k.digitMap);
        EXPECT_EQ(solver::st2ErrVar(f, p), k.placeMap);
    }
}

// Indices 0..26 lie in the table; an assignment outside it does not stick and reads back false.
TEST_F(DigitMapOps, PlaceMapOutsideItsTableReadsFalse) {
    solver::PlaceMap p;
    p(26, 26) = true;
    p(27, 0) = true;
    p(-1, 3) = true;
    EXPECT_TRUE(p(26, 26));
    EXPECT_FALSE(p(27, 0));
    EXPECT_FALSE(p(-1, 3));
}

// ---- the text map ----

struct DigitTextMap : DigitMapOps {
    // All 81 cells start open with candidates 23, so no 1 exists until the lines below add one.
    void board() {
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) {
                f.cellDigit(c, r).clear();
                f.candText(c, r) = "23";
            }
        // 1 placed at (4,0); box 0's only place (0,0) sweeps row 0 first, so the map loses (4,0).
        f.cellDigit(4, 0) = "1";
        f.candText(4, 0) = "";
        f.candText(0, 0) = "14";
        // Box 3: two places in column 1 point the digit out of column 1 below the band.
        f.candText(1, 3) = "12";
        f.candText(1, 5) = "1";
        f.candText(1, 7) = "15";
        // A 1 anywhere in the string counts, not only in first position.
        f.candText(7, 7) = "81";
    }
};

TEST_F(DigitTextMap, NineLinesWithBandGaps) {
    board();
    // Rows use three characters per cell, with wider gaps between stacks, and a blank line follows
    // rows 2, 5 and 8.
    const std::string plus = " +  +  +     +  +  +     +  +  +    \r";
    // The placed 1 at (4,0) still prints, while (1,7), swept from the map, prints +.
    const std::string expected = std::string(" 1  +  +     +  1  +     +  +  +    \r") + plus + plus + "\r" +
                                 " +  1  +     +  +  +     +  +  +    \r" + plus +
                                 " +  1  +     +  +  +     +  +  +    \r" + "\r" + plus +
                                 " +  +  +     +  +  +     +  1  +    \r" + plus + "\r";
    EXPECT_EQ(solver::show3tab(f, "1"), expected);
}

TEST_F(DigitTextMap, MapFromCandidatesUsesTheBoxRulesOnly) {
    board();
    // st2Var builds the map of digit 1 from the candidates, keeping each string, and applies the
    // box sweeps.
    const solver::DigitMap m = solver::st2Var(f, f.candText, "1");
    EXPECT_EQ(m(0, 0), "14");   // the candidate string is kept
    EXPECT_EQ(m(4, 0), "");     // swept by box 0's single place
    EXPECT_EQ(m(1, 3), "12");
    EXPECT_EQ(m(1, 7), "");     // column 1 pointed out of box 3
    EXPECT_EQ(m(7, 7), "81");
    EXPECT_EQ(m(2, 2), "");
    f.noBoxes = true;           // no effect here
    EXPECT_EQ(solver::st2Var(f, f.candText, "1"), m);
}

TEST_F(DigitTextMap, PrintGoesToThePictureBox) {
    board();
    // Route drawing into the recording sink, then print once and clear, so only Pic1Print's
    // operations are counted.
    f.Picture1.setSink(&sink);
    f.Picture1.print("old");
    sink.clear();
    f.Pic1Print("1");
    // Exactly one clear followed by one text operation that holds the whole map.
    ASSERT_EQ(sink.ops.size(), 2u);
    EXPECT_EQ(sink.ops[0].kind, ui::DrawOp::Cls);
    EXPECT_EQ(sink.ops[1].kind, ui::DrawOp::Text);
    EXPECT_EQ(sink.ops[1].text, solver::show3tab(f, "1"));
    EXPECT_GT(f.Picture1.currentY, 0);  // the line end after the text
    sink.clear();
    f.Pic1Print("?");  // the label may show a mark instead of a digit
    ASSERT_EQ(sink.ops.size(), 2u);
    // The printed map never carries the mark.
    EXPECT_EQ(sink.ops[1].text.find('?'), std::string::npos);
}

}  // namespace
