// Entry arithmetic of the non-3x3 board: pointer to cell, the candidate strip under the pointer,
// the symbol of a key, the cursor's step and the captions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nbox/box_entry.h"

namespace {

// Each case's cell index is consistent with (x - 200) / S with the board's left edge at 200,
// clamped to 0..N-1: with S = 720, x = 919 is still cell 0 and x = 920 is cell 1. Points left of
// the board give 0 and points past its right edge give N - 1.
TEST(NboxEntryArithmetic, PointerToCellClampsIntoTheBoard) {
    struct Case { double x; int S, N, cell; };
    for (const Case& c : std::vector<Case>{{200, 720, 12, 0}, {919, 720, 12, 0}, {920, 720, 12, 1}, {199, 720, 12, 0},
                                           {-5000, 720, 12, 0}, {200 + 12 * 720, 720, 12, 11}, {99999, 720, 12, 11},
                                           {200 + 35 * 258 + 1, 258, 36, 35}})
        EXPECT_EQ(nbox::pointerCell(c.x, c.S, c.N), c.cell) << c.x;
}

TEST(NboxEntryArithmetic, LabelStripIndex) {
    // A cell from 920 to 1640: four candidates give four strips of 180 twips.
    struct Case { int count; double x; long long strip; };
    // Strips are counted from 1, and a point before the cell's left edge gives 0. At the right
    // edge, 1640, four candidates give 5. Two candidates split the cell at 1280, and counts 0 and
    // 1 both give strip 1.
    for (const Case& c : std::vector<Case>{{4, 920, 1}, {4, 1099, 1}, {4, 1100, 2}, {4, 1639, 4}, {4, 1640, 5},
                                           {2, 1279, 1}, {2, 1280, 2}, {1, 1500, 1}, {0, 1500, 1}, {4, 900, 0}})
        EXPECT_EQ(nbox::labelStrip(c.count, c.x, 920, 720), c.strip) << c.count << " " << c.x;
}

TEST(NboxEntryArithmetic, KeySymbols) {
    struct Case { int code, side; std::string symbol; };
    // Keypad codes 96 to 105 give the digits 0 to 9, and codes from 106 up give "". On a 16-board
    // the letter codes 75 and 83 give "B" and "G", while a 25-board keeps "K" and "S".
    for (const Case& c : std::vector<Case>{{66, 16, "B"}, {71, 16, "G"}, {75, 16, "B"}, {83, 16, "G"},
                                           {75, 12, "B"}, {75, 25, "K"}, {83, 25, "S"}, {32, 12, " "}, {48, 12, "0"},
                                           {65, 12, "A"}, {96, 12, "0"}, {97, 12, "1"}, {105, 25, "9"}, {106, 12, ""},
                                           {111, 12, ""}, {112, 25, ""}, {123, 25, ""}, {135, 12, ""}, {200, 12, ""},
                                           {0, 12, ""}})
        EXPECT_EQ(nbox::keySymbol(c.code, c.side), c.symbol) << c.code;
}

TEST(NboxEntryArithmetic, CursorStepsAndCaptions) {
    struct Case { int col, row, side, nextCol, nextRow; std::string caption; };
    for (const Case& c : std::vector<Case>{{11, 4, 12, 0, 5, "(1,6)"}, {3, 4, 12, 4, 4, "(5,5)"},
                                           {5, 5, 6, 0, 0, "(1,1)"}, {0, 0, 6, 1, 0, "(2,1)"}}) {
        // The cursor moves one column right. From the last column it goes to column 0 of the next
        // row, and from the last cell to (0,0).
        const auto [col, row] = nbox::nextCursor(c.col, c.row, c.side);
        EXPECT_EQ(std::make_pair(col, row), std::make_pair(c.nextCol, c.nextRow));
        // The caption is one-based: column 0, row 5 reads "(1,6)".
        EXPECT_EQ(nbox::keyCaption(col, row), c.caption);
    }
    // With no symbol, the candidates follow one space; a symbol is shown in brackets and followed
    // by two spaces, then the candidates.
    EXPECT_EQ(nbox::pointerCaption(2, 3, "", "12k4"), "(3,4) 12k4");
    EXPECT_EQ(nbox::pointerCaption(2, 3, "B", ""), "(3,4) [B]  ");
    EXPECT_EQ(nbox::pointerCaption(0, 0, "7", "89"), "(1,1) [7]  89");
}

}  // namespace
