// Puzzle texts and the board: writing the board as text, the plain loader and its redraw, the
// variant loader and the region layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/region_layout.h"
#include "tests/fixture.h"

namespace {

using testing_support::BoardFixture;

struct PuzzleTextTest : BoardFixture {
    // The board as 81 characters, row by row: the digit or ".".
    std::string board() const {
        std::string s;
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c) s += f.cellDigit(c, r).empty() ? "." : f.cellDigit(c, r);
        return s;
    }
    // The region codes as text, row by row, "." for a cell without one, cells separated by ",".
    std::string regions() const {
        std::string s;
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c) s += (f.regionCode(c, r).empty() ? "." : f.regionCode(c, r)) + ",";
        return s;
    }
    int coded() const {
        int n = 0;
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) n += !f.regionCode(c, r).empty();
        return n;
    }
    // Nothing ever lands in the storage rows and columns 9 and 10.
    void expectOffBoardUntouched() const {
        for (int a = 0; a <= 10; ++a)
            for (int b = 9; b <= 10; ++b) {
                EXPECT_TRUE(f.cellDigit(a, b).empty() && f.cellDigit(b, a).empty()) << a << "," << b;
                EXPECT_TRUE(f.regionCode(a, b).empty() && f.regionCode(b, a).empty()) << a << "," << b;
                EXPECT_EQ(f.givenFlag(a, b) | f.givenFlag(b, a), 0) << a << "," << b;
            }
    }
};

// Groups of n distinct cells in row-major order with the digits 1..9 in turn.
std::string groups(int from, int n) {
    std::string s;
    for (int k = from; k < from + n; ++k) s += std::to_string(k % 9) + std::to_string(k / 9) + std::to_string(k % 9 + 1);
    return s;
}

TEST_F(PuzzleTextTest, LoadThenGetssRoundTrips) {
    struct Case { const char* text; const char* getss; };
    const Case cases[] = {
        {"305///027", "305///027"},
        {"005885113775221667", "005113221667775885"},  // written back row by row
        {"///027", "///027"},
        {"305///", "305"},
        {"305307", "307"},                             // the later group of a cell wins
        {"<M", "005883"},                              // pair code
        {"d_<M", "005447883"},
    };
    for (const Case& k : cases) {
        f.dataloading(k.text, 2);
        EXPECT_EQ(f.Getss(), k.getss) << k.text;
    }
}

TEST_F(PuzzleTextTest, GetssOfAnEmptyBoardIsEmpty) {
    f.clrBoard();
    EXPECT_EQ(f.Getss(), "");
    f.dataloading("", 2);  // ignored
    EXPECT_EQ(f.Getss(), "");
    EXPECT_EQ(f.loadedText, "");
}

TEST_F(PuzzleTextTest, SeparatorSplitsGivensFromEntries) {
    struct Case { const char* text; const char* given; const char* tail; };
    const Case cases[] = {
        {"305///027", "305", "027"},
        {"305///", "305", ""},
        {"///027", "", "027"},
    };
    for (const Case& k : cases) {
        f.tailText = "old";
        f.dataloading(k.text, 2);
        EXPECT_EQ(f.givenText, k.given) << k.text;
        EXPECT_EQ(f.tailText, k.tail) << k.text;
        EXPECT_EQ(f.loadedText, k.text);
        EXPECT_FALSE(f.editMode);
    }
    f.dataloading("305///027", 2);
    EXPECT_EQ(f.cellDigit(3, 0), "5");
    EXPECT_EQ(f.givenFlag(3, 0), 1);
    EXPECT_EQ(f.cellDigit(0, 2), "7");
    EXPECT_EQ(f.givenFlag(0, 2), 0);

    // Without a separator the previous tail stays, and the placed count starts again.
    f.tailText = "old";
    f.placedCount = 4;
    f.dataloading("305", 2);
    EXPECT_EQ(f.tailText, "old");
    EXPECT_EQ(f.givenText, "305");
    EXPECT_EQ(f.placedCount, 0);
    f.placedCount = 4;
    f.dataloading("305///027", 2);
    EXPECT_EQ(f.placedCount, 4);
}

TEST_F(PuzzleTextTest, LongTextsKeepOnlyTheirGivensAsLoadedText) {
    const std::string givens = groups(0, 27);
    struct Case { std::string text; std::string loaded; };
    const Case cases[] = {
        {givens + "///" + groups(27, 48), givens},                   // 228 characters
        {givens + "///" + groups(27, 47), givens + "///" + groups(27, 47)},  // 225 characters
    };
    for (const Case& k : cases) {
        f.dataloading(k.text, 2);
        EXPECT_EQ(f.loadedText, k.loaded) << k.text.size();
        EXPECT_EQ(f.Getss(), k.text);
    }
}

TEST_F(PuzzleTextTest, MalformedGroupsArePassedOver) {
    struct Case { const char* text; const char* getss; };
    const Case cases[] = {
        {"905305", "305"},        // column 9
        {"395305", "305"},        // row 9
        {"305a05", "305"},        // column not a digit
        {"300305", "305"},        // value 0
        {"30x305", "305"},        // value not a digit
        {"30512", "305"},         // a trailing incomplete group
        {"3051", "305"},
        {"30///5027", "027"},     // a separator off the group positions is no separator
        {"99999///a9/", ""},
        {"305●●●", "305"},
    };
    for (const Case& k : cases) {
        f.dataloading(k.text, 2);
        EXPECT_EQ(f.Getss(), k.getss) << k.text;
        expectOffBoardUntouched();
    }
}

TEST_F(PuzzleTextTest, RedrawReplacesDigitsOnly) {
    f.dataloading("305///027", 2);
    f.candText(1, 1) = "9";
    f.candSavedValid = true;
    const std::string loaded = f.loadedText, given = f.givenText, tail = f.tailText;

    f.dataloading("115///886", 1);
    EXPECT_EQ(f.Getss(), "115///886");
    EXPECT_EQ(f.loadedText, loaded);
    EXPECT_EQ(f.givenText, given);
    EXPECT_EQ(f.tailText, tail);
    EXPECT_EQ(f.candText(1, 1), "9");
    EXPECT_TRUE(f.candSavedValid);

    // An empty text empties the board; malformed groups, also at the end, are passed over.
    f.dataloading("", 1);
    EXPECT_EQ(f.Getss(), "");
    f.dataloading("005///", 1);
    EXPECT_EQ(f.Getss(), "005");
    f.dataloading("005///9", 1);
    EXPECT_EQ(f.Getss(), "005");
    expectOffBoardUntouched();
}

TEST_F(PuzzleTextTest, VariantBoardOnlyRedrawsWhateverTheMode) {
    f.dataloading("305", 2);
    f.variantLoaded = true;
    f.candText(1, 1) = "9";
    f.dataloading("115///886", 0);
    EXPECT_EQ(f.Getss(), "115///886");
    EXPECT_EQ(f.loadedText, "305");
    EXPECT_EQ(f.givenText, "305");
    EXPECT_EQ(f.candText(1, 1), "9");
}

TEST_F(PuzzleTextTest, FullLoadClearsTheBoardAndSavedCandidates) {
    f.dataloading("115886", 2);
    f.candSavedValid = true;
    f.dataloading("305", 2);
    EXPECT_EQ(board(), "...5" + std::string(77, '.'));
    EXPECT_FALSE(f.candSavedValid);

    module.overlapMode = true;
    f.dataloading("305", 2);
    EXPECT_TRUE(f.candSavedValid);
    module.overlapMode = false;

    f.dataloading("305///027", 0);
    EXPECT_EQ(f.Getss(), "305///027");
}

TEST_F(PuzzleTextTest, ReloadBoardRedrawsFromItsOwnText) {
    f.dataloading("305///027", 2);
    f.candText(1, 1) = "9";
    f.reloadBoard();
    EXPECT_EQ(f.Getss(), "305///027");
    EXPECT_EQ(f.candText(1, 1), "9");
    EXPECT_FALSE(f.candSavedValid);

    f.variantLoaded = true;
    f.reloadBoard();
    EXPECT_EQ(f.Getss(), "305///027");
    EXPECT_TRUE(f.candSavedValid);
}

TEST(PuzzleTextGet2ss, WritesPositiveCellsRowByRow) {
    board::Table9 a;
    a(3, 0) = 5;
    a(0, 2) = 7;
    a(8, 8) = -1;
    a(4, 4) = 0;
    a(9, 0) = 3;  // off the board
    EXPECT_EQ(board::Formpz::Get2ss(a), "305027");
    EXPECT_EQ(board::Formpz::Get2ss(board::Table9{}), "");
}

// The region layout from its tokens, read from a given anchor.
TEST_F(PuzzleTextTest, RegionLayoutTokens) {
    struct Cell { int c, r; };
    struct Case { const char* tags; int c, r; std::vector<Cell> cells; };
    const Case cases[] = {
        {"00x3", 5, 5, {{0, 0}, {1, 0}, {2, 0}}},
        {"x3", 6, 2, {{7, 2}, {8, 2}}},  // before any pair the anchor is the last group read
        {"33z9", 0, 0, {{3, 3}, {4, 3}, {5, 3}, {3, 4}, {4, 4}, {5, 4}, {3, 5}, {4, 5}, {5, 5}}},
        {"00z4", 0, 0, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {"08/3", 0, 0, {{0, 8}, {1, 7}, {2, 6}}},
        {"11\\3y2", 0, 0, {{1, 1}, {2, 2}, {3, 3}, {1, 2}}},  // runs start from the last pair
        {"bb0011zz", 0, 0, {{0, 0}, {1, 1}}},                   // nothing after the marked cells is read
        {"x1x0", 4, 4, {}},                                     // runs of fewer than two cells
        {"000900", 0, 0, {{0, 0}}},                             // a coded cell keeps its code
    };
    for (const Case& k : cases) {
        f.clrBoard();
        f.form.tag.clear();
        board::readRegionLayout(f, k.tags, k.c, k.r);
        for (const Cell& cell : k.cells) EXPECT_EQ(f.regionCode(cell.c, cell.r), "1") << k.tags << " at " << cell.c << "," << cell.r;
        EXPECT_EQ(coded(), static_cast<int>(k.cells.size())) << k.tags;
    }
}

TEST_F(PuzzleTextTest, RegionLayoutNumbersNineCellsPerRegion) {
    // Eighteen cell pairs: the first nine form region 1, the next nine region 2.
    std::string tags;
    for (int k = 0; k < 18; ++k) tags += std::to_string(k % 9) + std::to_string(k / 9);
    f.clrBoard();
    board::readRegionLayout(f, tags, 0, 0);
    for (int c = 0; c <= 8; ++c) {
        EXPECT_EQ(f.regionCode(c, 0), "1");
        EXPECT_EQ(f.regionCode(c, 1), "2");
    }
    // The block's anchor keeps its number (6) and the eight others follow it: 7 and 8 in region 1,
    // 9 to 14 in region 2.
    f.clrBoard();
    board::readRegionLayout(f, "00010203040506z9", 0, 0);
    const char* want[3][3] = {{"1", "1", "1"}, {"2", "2", "2"}, {"2", "2", "2"}};  // [column][row - 6]
    for (int a = 0; a <= 2; ++a)
        for (int b = 0; b <= 2; ++b) EXPECT_EQ(f.regionCode(a, 6 + b), want[a][b]) << a << "," << 6 + b;
    EXPECT_EQ(coded(), 15);
}

TEST_F(PuzzleTextTest, RegionLayoutKindTags) {
    struct Case { const char* tags; const char* tag; bool noBoxes; bool oddEven; };
    const Case cases[] = {
        {"cc00", "c", false, false}, {"pp00", "p", true, false}, {"qq", "q", true, false},
        {"zz", "z", false, false},   {"xx", "x", false, false},  {"bb00", "b", false, true},
    };
    for (const Case& k : cases) {
        f.clrBoard();
        f.noBoxes = !k.noBoxes;
        f.oddEvenMode = !k.oddEven;
        board::readRegionLayout(f, k.tags, 0, 0);
        EXPECT_EQ(f.form.tag, k.tag) << k.tags;
        EXPECT_EQ(f.noBoxes, k.noBoxes) << k.tags;
        EXPECT_EQ(f.oddEvenMode, k.oddEven) << k.tags;
    }
}

TEST_F(PuzzleTextTest, RegionLayoutDisjointAndDiagonal) {
    f.clrBoard();
    board::readRegionLayout(f, "zz", 0, 0);
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r) EXPECT_EQ(f.regionCode(c, r), std::to_string(3 * (c % 3) + r % 3 + 1));
    f.clrBoard();
    board::readRegionLayout(f, "xx", 0, 0);
    EXPECT_EQ(coded(), 17);
    EXPECT_EQ(f.regionCode(4, 4), "12");
    for (int k = 0; k <= 8; ++k)
        if (k != 4) {
            EXPECT_EQ(f.regionCode(k, k), "1");
            EXPECT_EQ(f.regionCode(k, 8 - k), "2");
        }
}

TEST_F(PuzzleTextTest, RegionLayoutSkipsTokensOffTheBoard) {
    struct Case { const char* tags; int c, r; int coded; };
    const Case cases[] = {
        {"50x9", 0, 0, 1},      // run past the right edge: only the anchor
        {"02/5", 0, 0, 1},      // run past the top edge
        {"80y9", 0, 0, 9},      // a whole column is fine
        {"77z9", 0, 0, 1},      // block past the corner
        {"88z4", 0, 0, 1},
        {"z9", 0, 0, 9},        // block from the anchor of the last group, numbered from 0
        {"99a0-1", 0, 0, 0},    // pairs that name no cell
        {"00x", 0, 0, 1},       // a trailing odd character
        {"bb009901a", 0, 0, 2},
        {"00\\9", 1, 1, 9},
    };
    for (const Case& k : cases) {
        f.clrBoard();
        board::readRegionLayout(f, k.tags, k.c, k.r);
        EXPECT_EQ(coded(), k.coded) << k.tags;
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r)
                if (!f.regionCode(c, r).empty()) {
                    EXPECT_EQ(f.regionCode(c, r), "1") << k.tags << " " << c << r;
                }
        expectOffBoardUntouched();
    }
}

// The variant loader disguises its text, so its results are checked by what the disguise keeps.
TEST_F(PuzzleTextTest, VariantLoaderSetsFlagsAndLayout) {
    f.dataloadcolor("005885///xx");
    EXPECT_TRUE(f.variantLoaded);
    EXPECT_TRUE(f.regionUnits);
    EXPECT_FALSE(f.editMode);
    EXPECT_EQ(f.form.tag, "x");
    EXPECT_EQ(f.List1.tag, "005885///xx");
    EXPECT_EQ(f.loadedText, "005885///xx");
    EXPECT_EQ(coded(), 17);
    EXPECT_EQ(f.regionCode(4, 4), "12");
    int given = 0;
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r) given += f.givenFlag(c, r);
    EXPECT_EQ(given, 2);

    f.dataloadcolor("005///zz");
    EXPECT_EQ(f.form.tag, "z");
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r) EXPECT_EQ(f.regionCode(c, r), std::to_string(3 * (c % 3) + r % 3 + 1));

    f.dataloadcolor("005///bb001188");
    EXPECT_EQ(f.form.tag, "b");
    EXPECT_TRUE(f.oddEvenMode);
    EXPECT_EQ(coded(), 3);
}

TEST_F(PuzzleTextTest, VariantLoaderWithoutTagPart) {
    f.noBoxes = true;
    f.dataloadcolor("005885///");
    EXPECT_EQ(f.form.tag, "q");
    EXPECT_FALSE(f.regionUnits);
    EXPECT_TRUE(f.noBoxes);  // kept as the caller set it
    EXPECT_EQ(coded(), 0);

    f.dataloadcolor("005885");
    EXPECT_EQ(f.form.tag, "q");
    EXPECT_EQ(f.tailText, "");
}

TEST_F(PuzzleTextTest, VariantLoaderMalformedTextStaysOnTheBoard) {
    const char* texts[] = {"905a05///50x9", "005///77z9", "005///x9", "005///99", "005///bb9a", "0///0///"};
    for (const char* t : texts) {
        f.dataloadcolor(t);
        expectOffBoardUntouched();
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) EXPECT_LE(f.regionCode(c, r).size(), 2u) << t;
    }
}

}  // namespace
