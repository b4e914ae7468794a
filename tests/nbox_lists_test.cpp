// The box shapes, their built-in puzzles, the puzzle lists read from the record files, the
// disguise of a record and the record of a saved board.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "nbox/box_record.h"
#include "board/module.h"
#include "nbox/box_lists.h"
#include "tests/nbox_exact_cover.h"
#include "tests/fixture.h"

namespace {

using testing_support::TempDir;

// A random source that hands out a fixed sequence and counts what was drawn.
struct Draws {
    std::deque<double> values;
    int drawn = 0;
    std::function<double()> fn() {
        return [this] {
            ++drawn;
            if (values.empty()) return 0.0;
            const double v = values.front();
            values.pop_front();
            return v;
        };
    }
};

TEST(NboxShapes, HeadersOfTheTwelveShapes) {
    const char* expected[] = {"32____", "42____", "52____", "43____", "53____", "44____",
                              "33____", "55____", "66____", "77____", "88____", "99____"};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(nbox::LstTP(i), expected[i]);
        EXPECT_EQ(nbox::shapeOfRecord(std::string(expected[i]) + "aa1"), i);
    }
    EXPECT_EQ(nbox::LstTP(-1), "");
    EXPECT_EQ(nbox::LstTP(12), "");
    EXPECT_EQ(nbox::shapeOfRecord("34____aa1"), -1);
    EXPECT_EQ(nbox::shapeOfRecord("32_x__aa1"), -1);
}

// Every built-in record is a puzzle of its shape with exactly one solution, checked by an exact
// cover search that shares nothing with the generator.
TEST(NboxShapes, BuiltinRecordsAreUniquelySolvablePuzzlesOfTheirShape) {
    for (int shape = 0; shape < 8; ++shape) {
        const std::string header = nbox::LstTP(shape);
        const int w = header[0] - '0', h = header[1] - '0', n = w * h;
        for (const std::string& rec : nbox::builtinItems(shape)) {
            SCOPED_TRACE(rec.substr(0, 40));
            ASSERT_EQ(rec.compare(0, 6, header), 0);
            ASSERT_EQ((rec.size() - 6) % 3, 0u);
            EXPECT_EQ(rec.find("///"), std::string::npos);
            // Every triple names a cell of the board and one of its symbols.
            const std::vector<nbox::RecordCell> read = nbox::readRecordCells(rec, nbox::readRecordHeader(rec));
            ASSERT_EQ(read.size(), (rec.size() - 6) / 3);
            std::vector<int> cells(static_cast<size_t>(n * n), 0);
            for (const nbox::RecordCell& cell : read) {
                ASSERT_EQ(cells[static_cast<size_t>(cell.x + n * cell.y)], 0) << "cell named twice";
                cells[static_cast<size_t>(cell.x + n * cell.y)] = puzl::symVal(n, cell.sym);
            }
            EXPECT_EQ(exact_cover::Dlx::solve(w, h, cells, 2), 1);
        }
    }
    for (int shape = 8; shape < 12; ++shape) EXPECT_EQ(nbox::builtinItems(shape), std::vector{nbox::LstTP(shape)});
}

TEST(NboxShapes, ExactCoverCheckerTellsNoneOneAndMany) {
    // An empty 3x2 board has many solutions; a clash has none; a full grid has one.
    std::vector<int> cells(36, 0);
    EXPECT_EQ(exact_cover::Dlx::solve(3, 2, cells, 2), 2);
    cells[0] = cells[1] = 1;
    EXPECT_EQ(exact_cover::Dlx::solve(3, 2, cells, 2), 0);
    const int grid[36] = {1, 2, 3, 4, 5, 6, 4, 5, 6, 1, 2, 3, 2, 3, 1, 5, 6, 4,
                          5, 6, 4, 2, 3, 1, 3, 1, 2, 6, 4, 5, 6, 4, 5, 3, 1, 2};
    cells.assign(grid, grid + 36);
    EXPECT_EQ(exact_cover::Dlx::solve(3, 2, cells, 2), 1);
    cells[0] = 0;
    EXPECT_EQ(exact_cover::Dlx::solve(3, 2, cells, 2), 1);
}

TEST(NboxShapes, MenuCaptionsWithoutFiles) {
    TempDir dir;
    const std::map<int, std::string> expected = {
        {0, "3 x 2 數獨   2 題"}, {1, "4 x 2 數獨   2 題"}, {2, "5 x 2 數獨   2 題"}, {3, "4 x 3 數獨   2 題"},
        {4, "5 x 3 數獨   2 題"}, {5, "4 x 4 數獨   2 題"}, {6, "3 x 3 數獨   2 題"}, {7, "5 x 5 數獨   1 題"},
        {8, "6 x 6 數獨   0 題"}, {9, "7 x 7 數獨   0 題"}, {10, "8 x 8 數獨   0 題"}, {11, "9 x 9 數獨   0 題"}};
    for (const auto& [shape, caption] : expected)
        EXPECT_EQ(nbox::shapeMenuCaption(shape, nbox::Lst5add(dir.path(), shape, -1)), caption);
}

TEST(NboxShapes, TitlesPutTheBoxHeightFirst) {
    EXPECT_EQ(nbox::puzzleTitle("32____aa1", 0, 2), "2 x 3  數獨   1/2");
    EXPECT_EQ(nbox::puzzleTitle("66____", 0, 1), "6 x 6  數獨   1/1");
    EXPECT_EQ(nbox::puzzleTitle("53____", 11, 12), "3 x 5  數獨   12/12");
}

TEST(NboxLists, FileLinesJoinTheListOfTheirShape) {
    TempDir dir;
    // A board of 10 characters: too short; of 11, blanks at the end: listed; a header that only
    // starts like the shape's: skipped.
    dir.write("puzl16x16.txt", "32____aa1 \r\n32____aa1  \r\n32_x__aa1bb2\r\n42____aa1bb2cc3\r\n");
    dir.write("puzl12x12.txt", "32____cc3dd4ee5\r\n");
    const nbox::ShapeList list = nbox::Lst5add(dir.path(), 0, -1);
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.items[2], "32____aa1  ");
    EXPECT_EQ(list.items[3], "32____cc3dd4ee5");
    EXPECT_EQ(nbox::shapeMenuCaption(0, list), "3 x 2 數獨   4 題");
    EXPECT_EQ(nbox::Lst5add(dir.path(), 1, -1).items.back(), "42____aa1bb2cc3");
}

// A full grid of boxes w wide and h high: each row a shift of the one above.
int gridValue(int w, int h, int x, int y) { return (w * (y % h) + y / h + x) % (w * h) + 1; }

// The record of the first `count` cells of that grid in row order, as givens.
std::string gridRecord(int w, int h, int count) {
    const int n = w * h;
    std::string r = std::to_string(w) + std::to_string(h) + "____";
    for (int k = 0; k < count; ++k) r += nbox::recordTriple(n, k % n, k / n, puzl::symOf(n, gridValue(w, h, k % n, k / n)));
    return r;
}

// What a line may hold to be listed: a board of its shape. Broken lines are skipped and not counted.
TEST(NboxLists, OnlyBoardsOfTheirShapeAreListed) {
    struct Case { const char* name; std::string line; bool listed; };
    std::string zeros81 = "99____" + std::string(4000, '0');
    const Case cases[] = {
        {"digits for letter positions", "43____00000", false},
        {"positions past the board", "43____ZZ5ZZ6ZZ7ZZ8", false},
        {"one cell named again and again", "43____001001001001", false},
        {"one cell of the largest board named again and again", zeros81, false},
        {"text", "32____garbage text here", false},
        {"a symbol past the side", "43____aaD", false},
        {"a character left over", "43____aa1bb", false},
        {"a cell named twice with the same symbol", "43____aa1aa1", false},
        {"two givens alike in a row", "43____aa1ba2la1", false},
        {"two givens alike in a column", "43____aa1ab2al1", false},
        {"two givens alike in a box", "43____aa1ba2bc1", false},
        {"an entry on a given", "43____aa1bb2///aa3", false},
        {"entries and no given", "43____///aa1bb2", false},
        {"a triple after the last separator that is no cell", "43____aa1///bb2zz3", false},
        {"givens", "43____aa1bb2", true},
        {"givens and entries", "43____aa1bb2///cc3", true},
        {"an entry against a given's rule, as a key may enter it", "43____aa1bb2///ba1", true},
        {"display forms of B and G", "44____aakbbs", true},
        {"lower-case letters", "43____aaabbc", true},
        {"a separator and nothing after it", "43____aa1///", true},
        {"a second separator", "43____aa1///bb2///cc3", true},
        {"blanks at the end", "43____aa1bb2  \t", true},
        {"36 a side", "66____Z0[001", true},
        {"81 a side, with the escaped cell (12, 12)", "99____#$$//~", true},
        {"a full grid of 49 a side", gridRecord(7, 7, 49 * 49), true},
        {"no shape", "34____aa1bb2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nbox::isBoardLine(c.line), c.listed);
    }
    // In a file: the broken lines count for nothing in the menu.
    TempDir dir;
    std::string file;
    for (const Case& c : cases)
        if (c.line.compare(0, 3, "43_") == 0) file += c.line + "\r\n";
    dir.write("puzl12x12.txt", file);
    const nbox::ShapeList list = nbox::Lst5add(dir.path(), 3, -1);
    int listed = 0;
    for (const Case& c : cases) listed += c.listed && c.line.compare(0, 3, "43_") == 0;
    EXPECT_EQ(list.count(), 2 + listed);
    for (size_t i = 2; i < list.items.size(); ++i) EXPECT_TRUE(nbox::isBoardLine(list.items[i])) << list.items[i];
    EXPECT_EQ(nbox::shapeMenuCaption(3, list), "4 x 3 數獨   " + std::to_string(2 + listed) + " 題");
}

// What the program writes itself is read back: the built-in records, and saved boards of every shape.
TEST(NboxLists, BuiltinAndSavedRecordsAreBoards) {
    for (int shape = 0; shape < 8; ++shape)
        for (const std::string& rec : nbox::builtinItems(shape)) EXPECT_TRUE(nbox::isBoardLine(rec)) << rec;
    for (int shape = 0; shape < 12; ++shape) {
        const std::string header = nbox::LstTP(shape);
        const int w = header[0] - '0', h = header[1] - '0', n = w * h;
        SCOPED_TRACE(header);
        // Every other cell of the full grid a given, every third of the others an entry; and the
        // board saved with entries alone.
        for (bool withGivens : {true, false}) {
            auto given = [&](int x, int y) { return withGivens && (x + y) % 2 == 0 ? 1 : 0; };
            auto value = [&](int x, int y) {
                return given(x, y) || (x + 2 * y) % 3 == 0 ? puzl::symOf(n, gridValue(w, h, x, y)) : std::string();
            };
            EXPECT_TRUE(nbox::isBoardLine(nbox::saveRecord(w, h, value, given)));
        }
    }
}

TEST(NboxLists, FirstFileLineReplacesTheBareHeader) {
    TempDir dir;
    EXPECT_EQ(nbox::Lst5add(dir.path(), 8, -1).items, std::vector<std::string>{"66____"});
    dir.write("puzl12x12.txt", "66____001112\r\n66____A0B5C7\r\n");
    const nbox::ShapeList list = nbox::Lst5add(dir.path(), 8, -1);
    EXPECT_EQ(list.items, (std::vector<std::string>{"66____001112", "66____A0B5C7"}));
    EXPECT_EQ(nbox::shapeMenuCaption(8, list), "6 x 6 數獨   2 題");
}

TEST(NboxLists, LongLineIsListedByReferenceAndKeptWhole) {
    TempDir dir;
    const std::string longLine = gridRecord(6, 6, 400);
    ASSERT_GT(longLine.size(), 1024u);
    dir.write("puzl16x16.txt", "66____001112\r\n66____002113\r\n66____003114\r\n" + longLine + "\r\n66____A0B5C7\r\n");
    const nbox::ShapeList list = nbox::Lst5add(dir.path(), 8, -1);
    ASSERT_EQ(list.count(), 5);
    EXPECT_EQ(list.items[3], "66____3");
    EXPECT_EQ(list.lines[3], longLine);
    EXPECT_EQ(list.items[4], "66____A0B5C7");
    // A fill that stops at an item leaves that item's line in the tag and the items before it.
    const nbox::ShapeList cut = nbox::Lst5add(dir.path(), 8, 3);
    EXPECT_TRUE(cut.stopped);
    EXPECT_EQ(cut.tag, longLine);
    EXPECT_EQ(cut.count(), 3);
}

struct DisguiseCase {
    const char* name;
    std::string body;
    int side;
    std::deque<double> draws;
    std::string expected;
    int drawn;
};

TEST(NboxDisguise, MirrorsAndExchanges) {
    // Two equal draws make an exchange attempt do nothing.
    const std::deque<double> none(6, 0.0);
    auto with = [&](std::deque<double> head) {
        for (double d : none) head.push_back(d);
        return head;
    };
    const DisguiseCase cases[] = {
        {"column mirror", "aa1", 6, with({0.2, 0.7}), "fa1", 8},
        {"row mirror", "aa1", 6, with({0.7, 0.2}), "af1", 8},
        {"both mirrors", "aa1cb4", 6, with({0.4, 0.4}), "ff1de4", 8},
        {"exchange of 1 and 6", "aa1bb6cc2", 6, {0.7, 0.7, 0.0, 0.99, 0, 0, 0, 0}, "aa6bb1cc2", 8},
        {"entries stop the disguise", "aa1///bb2", 6, {0.2, 0.2}, "aa1///bb2", 0},
        {"empty body still draws", "", 12, with({0.2, 0.2}), "", 14},
        {"36 a side codes positions as symbols", "0Z1", 36, {0.2, 0.2}, "Z01", 38},
        {"a position off the board stays", "za1", 6, with({0.2, 0.7}), "za1", 8},
        // Column and row 68 mirror to 12 on the largest board: with symbol 12 the triple would
        // read as the separator, so it is written escaped; the escaped cell mirrors back.
        {"no separator made on 81 a side", "gg/", 81, {0.2, 0.2}, "//~", 82},
        {"the escaped cell takes part", "//~aa1", 81, {0.2, 0.7}, "g//5a1", 82},
    };
    for (const DisguiseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Draws d{c.draws};
        EXPECT_EQ(nbox::Exangestr(c.body, c.side, d.fn()), c.expected);
        EXPECT_EQ(d.drawn, c.drawn);
    }
}

TEST(NboxDisguise, KeepsAPuzzleAPuzzle) {
    // Random disguises of a built-in record keep it uniquely solvable.
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const std::string rec = nbox::builtinItems(5).front();
    for (int k = 0; k < 20; ++k) {
        const std::string disguised = "44____" + nbox::Exangestr(rec.substr(6), 16, [&] { return u(gen); });
        std::vector<int> cells(256, 0);
        for (const nbox::RecordCell& cell : nbox::readRecordCells(disguised, nbox::readRecordHeader(disguised)))
            cells[static_cast<size_t>(cell.x + 16 * cell.y)] = puzl::symVal(16, cell.sym);
        EXPECT_EQ(exact_cover::Dlx::solve(4, 4, cells, 2), 1);
    }
}

struct SaveCase {
    const char* name;
    int w, h;
    std::map<std::pair<int, int>, std::pair<std::string, int>> cells;  // (c, r) -> symbol, given
    std::string expected;
};

TEST(NboxSave, RecordOfTheBoard) {
    const SaveCase cases[] = {
        {"givens and entries", 3, 2, {{{0, 0}, {"1", 1}}, {{2, 1}, {"4", 1}}, {{5, 4}, {"6", 0}}}, "32____aa1cb4///fe6"},
        {"entries alone become givens", 3, 2, {{{5, 4}, {"6", 0}}, {{0, 5}, {"2", 0}}}, "32____fe6af2"},
        {"empty board", 4, 3, {}, "43____"},
        {"36 a side", 6, 6, {{{35, 0}, {"[", 1}}, {{10, 12}, {"5", 0}}}, "66____Z0[///AC5"},
        {"the cell that would read as the separator", 9, 9, {{{12, 12}, {"/", 1}}, {{0, 0}, {"$", 1}}}, "99____##$//~"},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto value = [&](int x, int y) {
            auto it = c.cells.find({x, y});
            return it == c.cells.end() ? std::string() : it->second.first;
        };
        auto given = [&](int x, int y) {
            auto it = c.cells.find({x, y});
            return it == c.cells.end() ? 0 : it->second.second;
        };
        EXPECT_EQ(nbox::saveRecord(c.w, c.h, value, given), c.expected);
    }
}

// Blank lines are passed over: 最後存檔題 loads the last save, not a blank line after it.
TEST(NboxSave, LastSavedLine) {
    TempDir dir;
    EXPECT_FALSE(nbox::lastSavedLine(dir.path()));
    const struct { const char* what; std::string text; std::optional<std::string> last; } cases[] = {
        {"ended", "32____aa1\r\n43____bb2\r\n", "43____bb2"},
        {"unended", "32____aa1\r\n43____bb2", "43____bb2"},
        {"blank lines after the last save", "32____aa1\r\n43____bb2\r\n\r\n\n", "43____bb2"},
        {"a blank line between saves", "32____aa1\r\n\r\n43____bb2\r\n", "43____bb2"},
        {"only blank lines", "\r\n\r\n", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write("puzl12x12.txt", c.text);
        EXPECT_EQ(nbox::lastSavedLine(dir.path()), c.last);
    }
}

}  // namespace
