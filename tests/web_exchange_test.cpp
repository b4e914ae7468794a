// Web text through the clipboard both ways, and the addresses of the web pages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "tests/bank_fixture.h"

namespace {

using testing_support::BankFixture;
using testing_support::groupSet;

struct WebTextTest : BankFixture {};

std::string dashes(size_t n) { return std::string(n, '-'); }

// An empty board saves as nine rows of nine dashes, each ended by a lone CR with no LF: 9 × 10 =
// 90 characters.
TEST_F(WebTextTest, SavingWritesNineRowsEndedByACarriageReturn) {
    f.fullClear();
    f.saveweb_Click();
    std::string empty;
    for (int r = 0; r < 9; ++r) empty += dashes(9) + "\r";
    EXPECT_EQ(platform.clipboard, empty);
    EXPECT_EQ(platform.clipboard.size(), 90u);

    // Groups are column, row, digit, so "005" puts 5 at the top left and "883" puts 3 at the
    // bottom right. The entry after "///" is written just like a given.
    f.dataloading("005///883", 0);
    f.saveweb_Click();
    std::string expected = "5--------\r";
    for (int r = 1; r < 8; ++r) expected += dashes(9) + "\r";
    expected += "--------3\r";
    EXPECT_EQ(platform.clipboard, expected);
}

TEST_F(WebTextTest, ReadingTakesDigitsAndDashesAndSkipsTheRest) {
    std::string full;  // a valid full grid's rows
    // Row r is 1 to 9 shifted by 3·(r%3)+r/3, so row 0 is "123456789" and row 1 is "456789123",
    // giving a valid grid.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) full += static_cast<char>('1' + (c + 3 * (r % 3) + r / 3) % 9);
    // Cell i is column i%9 and row i/9, so a "5" at index 10 becomes the group "115". Dashes give
    // no group.
    auto groupsOf81 = [](const std::string& cells) {
        std::string g;
        for (int i = 0; i < 81 && i < static_cast<int>(cells.size()); ++i)
            if (cells[static_cast<size_t>(i)] != '-')
                g += std::to_string(i % 9) + std::to_string(i / 9) + cells[static_cast<size_t>(i)];
        return g;
    };
    std::string rowsCrLf, blanks;
    for (int r = 0; r < 9; ++r) rowsCrLf += full.substr(static_cast<size_t>(9 * r), 9) + "\r\n";
    for (char ch : full) blanks += std::string(1, ch) + " ";
    // Seventy characters but only sixty cells: the length check counts the blanks, and the missing
    // 21 cells are read as empty.
    const std::string sixty = full.substr(0, 60) + std::string(10, ' ');

    struct Case {
        const char* what;
        std::string clip;
        std::string cells;  // expected board, 81 characters of digits and "-"; "" = unchanged
    };
    // The 70-character minimum counts every clipboard character, not cells. "0" and "." are
    // dropped, not read as empty cells.
    const Case cases[] = {
        {"81 characters without line ends", full, full},
        {"rows with CR LF", rowsCrLf, full},
        {"blanks between the cells", blanks, full},
        {"exactly 70 characters", full.substr(0, 70), full.substr(0, 70) + dashes(11)},
        {"69 characters are not read", full.substr(0, 69), ""},
        {"0 and . are skipped, not empty cells", "0." + full.substr(0, 20) + dashes(61), full.substr(0, 20) + dashes(61)},
        {"only 60 cells", sixty, full.substr(0, 60) + dashes(21)},
        {"cells past the 81st are ignored", full + "123456789", full},
        {"no cell at all is not read", std::string(75, 'x'), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.dataloading("005885///113", 0);
        const std::string before = f.Getss();
        platform.clipboard = c.clip;
        f.readweb_Click();
        if (c.cells.empty()) {
            EXPECT_EQ(f.Getss(), before);
            continue;
        }
        EXPECT_EQ(f.Getss(), groupsOf81(c.cells));  // every digit a given, row by row
        EXPECT_FALSE(f.editMode);
        EXPECT_EQ(f.curCol + f.curRow, 0);
        EXPECT_EQ(f.lastBankLine, -1);
    }
}

// A text that is no board the rules allow leaves the game as it was and says why in red.
TEST_F(WebTextTest, TextsThatAreNoValidBoardAreRefusedWithTheirReason) {
    // Builds nine CR-ended rows: the first two are given and the rest are blank, and the second
    // defaults to a blank row.
    auto rows = [](const std::string& first, const std::string& second = dashes(9)) {
        std::string s = first + "\r" + second + "\r";
        for (int r = 2; r < 9; ++r) s += dashes(9) + "\r";
        return s;
    };
    std::string noise;  // printable characters drawn at random
    // A fixed seed repeats the same noise on each run. ' ' + rng() % 95 covers the printable ASCII
    // characters from space to '~'.
    std::mt19937 rng(7);
    for (int i = 0; i < 3000; ++i) noise += static_cast<char>(' ' + rng() % 95);
    const std::string clash = "剪貼簿題目不合規則: ";

    struct Case {
        const char* what;
        std::string clip;
        std::string status;
    };
    // Messages count rows, columns and boxes from 1. A 4 at index 7 is column 8, and 9s at index 6
    // of row 0 and index 8 of row 1 share box 3. With its 0s dropped, the one-line text starts
    // 5,3,7,6,1,9,5, a second 5 in row 1. The two texts using 0 or . get the extra hint.
    const Case cases[] = {
        {"empty clipboard", "", "剪貼簿上沒有文字, 未讀取"},
        {"69 characters", "7" + dashes(68), "剪貼簿文字不足 70 字, 未讀取"},
        {"text without a cell", std::string(75, 'x'), "剪貼簿上沒有題目 (每格 1-9 或 -), 未讀取"},
        {"two digits in a row", rows("11-------"), clash + "第 1 橫列 兩個 1, 未讀取"},
        {"two digits in a column", rows("-------4-", "-------4-"), clash + "第 8 直行 兩個 4, 未讀取"},
        {"two digits in a box", rows("------9--", "--------9"), clash + "第 3 九宮格 兩個 9, 未讀取"},
        {"random text", noise, ""},
        {"one line with 0 for the empty cells",
         "530070000600195000098000060800060003400803001700020006060000280000419005000080079",
         clash + "第 1 橫列 兩個 5, 未讀取  (空格請用 -)"},
        {"dots for the empty cells", rows("5.3......", "5--------"), clash + "第 1 橫列 兩個 5, 未讀取  (空格請用 -)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A diagonal puzzle with a move, in its list.
        f.dataloading("005885///113", 0);
        // Tag, caption, variant flags and move count are all set, so each can be checked as
        // unchanged after a refused read.
        f.form.tag = "x  1/2";
        f.form.setCaption("中央數獨  x  1/2");
        f.variantLoaded = f.regionUnits = true;
        f.moveCount = 1;
        const std::string board = f.Getss(), loaded = f.loadedText;
        platform.clipboard = c.clip;
        f.readweb_Click();
        EXPECT_EQ(f.Getss(), board);
        EXPECT_EQ(f.loadedText, loaded);
        EXPECT_EQ(f.form.tag, "x  1/2");
        EXPECT_EQ(f.form.caption(), "中央數獨  x  1/2");
        EXPECT_TRUE(f.variantLoaded && f.regionUnits);
        EXPECT_EQ(f.moveCount, 1);
        EXPECT_FALSE(f.editMode);
        const auto [status, colour] = lastStatus();
        if (!c.status.empty()) EXPECT_EQ(status, c.status);
        else EXPECT_EQ(status.rfind(clash, 0), 0u) << status;
        EXPECT_EQ(colour, ui::Colour{0xFF});
        f.variantLoaded = f.regionUnits = false;
    }
}

// No 9x9 puzzle with one solution has fewer than 17 givens: a text that gives fewer is a note or
// a list, not a puzzle, and the game in play stays.
TEST_F(WebTextTest, TextsWithFewerThan17DigitsAreNotRead) {
    std::string full;  // a valid full grid's rows
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) full += static_cast<char>('1' + (c + 3 * (r % 3) + r / 3) % 9);
    std::string nineRows;
    for (int r = 0; r < 9; ++r) nineRows += dashes(9) + "\r\n";
    std::string noDigit;  // printable characters other than digits, dashes among them
    std::mt19937 rng(11);
    // Digits are rejected, so the text has none at all, although dashes can occur.
    while (noDigit.size() < 3000)
        if (const char ch = static_cast<char>(' ' + rng() % 95); ch < '0' || ch > '9') noDigit += ch;
    const std::string few = " 個數字 (至少 17 個), 未讀取";

    struct Case {
        const char* what;
        std::string clip;
        std::string status;  // "" when the text is read
    };
    // The note's only digit is the 5 of "5 pm", hence a count of 1. 16 digits are refused and 17
    // are read, so the bar is at least 17.
    const Case cases[] = {
        {"a note", "Meeting notes: call back at 5 pm - bring the laptop, and the slides for the review.",
         "剪貼簿題目只有 1" + few},
        {"nine rows of dashes", nineRows, "剪貼簿題目只有 0" + few},
        {"3,000 characters without a digit", noDigit, "剪貼簿題目只有 0" + few},
        {"16 digits", full.substr(0, 16) + dashes(65), "剪貼簿題目只有 16" + few},
        {"17 digits", full.substr(0, 17) + dashes(64), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.dataloading("005885///113", 0);
        f.moveCount = 1;
        const std::string board = f.Getss();
        platform.clipboard = c.clip;
        f.readweb_Click();
        if (c.status.empty()) {
            std::string read;  // the 17 digits as givens, row by row
            // The 17 read digits as groups: cell i gives column i%9 and row i/9, so the last group
            // is column 7 of row 1.
            for (int i = 0; i < 17; ++i) read += std::to_string(i % 9) + std::to_string(i / 9) + full[static_cast<size_t>(i)];
            EXPECT_EQ(f.Getss(), read);
            continue;
        }
        EXPECT_EQ(f.Getss(), board);
        EXPECT_EQ(f.moveCount, 1);
        EXPECT_EQ(lastStatus(), std::make_pair(c.status, ui::Colour{0xFF}));
    }
}

TEST_F(WebTextTest, AReadPuzzleIsThePuzzleInPlay) {
    // A variant with moves is on the board, under overlapping mode.
    f.dataloading("005885///113", 0);
    // Each of these is set away from its default, so the read can be seen to reset every one.
    f.form.tag = "x";
    f.variantLoaded = f.noBoxes = f.oddEvenMode = f.regionUnits = true;
    module.overlapMode = true;
    f.moveCount = 4;
    f.puzzleLevel = 300;

    const std::string puzzle = newPuzzle();
    std::string cells(81, '-');
    // Each puzzle group is column, row, digit, and the cell index is row × 9 + column, so "115"
    // sets index 10. i + 2 < size stops before a partial group.
    for (size_t i = 0; i + 2 < puzzle.size(); i += 3)
        cells[static_cast<size_t>((puzzle[i + 1] - '0') * 9 + puzzle[i] - '0')] = puzzle[i + 2];
    platform.clipboard = cells;
    f.readweb_Click();

    EXPECT_FALSE(module.overlapMode);
    EXPECT_FALSE(f.variantLoaded || f.noBoxes || f.oddEvenMode || f.regionUnits);
    EXPECT_EQ(f.form.tag, "");
    EXPECT_EQ(f.moveCount, 0);
    EXPECT_EQ(f.puzzleLevel, 0);
    EXPECT_EQ(f.loadedText, f.Getss());
    EXPECT_EQ(f.givenText, f.Getss());
    EXPECT_EQ(f.tailText, "");
    // Candidates are those of the read puzzle.
    int empties = 0;
    // The number of empty cells with candidates must equal 81 minus the number of three-character
    // groups, so every empty cell holds candidates.
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r)
            if (f.cellDigit(c, r).empty()) empties += !f.candText(c, r).empty();
    EXPECT_EQ(empties, 81 - static_cast<int>(puzzle.size() / 3));

    // Retry takes the player's digits away and leaves the read puzzle.
    const exact::Grid sol = solutionOf(puzzle);
    // The first empty cell of the top row gets the solution's digit as a player's move.
    int c = 0, r = 0;
    while (!f.cellDigit(c, r).empty()) ++c;
    f.drawnumb(c, r, std::to_string(sol[static_cast<size_t>(9 * r + c)]));
    f.again_Click();
    EXPECT_EQ(groupSet(f.Getss()), groupSet(puzzle));
    EXPECT_EQ(f.Getss().find("///"), std::string::npos);

    // The rating rates it and puts it back.
    EXPECT_GT(f.levelno3(), 1);
    EXPECT_EQ(groupSet(f.Getss()), groupSet(puzzle));
}

// Web text has no mark for entries, so a saved entry comes back as a given. The groups equal
// puzzle plus entry, and no "///" appears.
TEST_F(WebTextTest, SaveAndReadRoundTripMakesEveryDigitAGiven) {
    const std::string puzzle = newPuzzle();
    const exact::Grid sol = solutionOf(puzzle);
    const exact::Grid given = testing_support::gridOfGroups(puzzle);
    int c = 0;
    while (given[static_cast<size_t>(c)]) ++c;  // an empty cell of the top row
    // The group for column c of row 0 with the solution's digit.
    const std::string entry = std::to_string(c) + "0" + std::to_string(sol[static_cast<size_t>(c)]);
    f.dataloading(puzzle + "///" + entry, 0);
    f.saveweb_Click();
    f.fullClear();
    f.readweb_Click();
    EXPECT_EQ(groupSet(f.Getss()), groupSet(puzzle + entry));
    EXPECT_EQ(f.Getss().find("///"), std::string::npos);
}

// An empty board gives 81 dashes, and "005///883" gives 5, 79 dashes and 3, still 81 cells. The
// site command opens the page itself.
TEST_F(WebTextTest, WebAddresses) {
    f.fullClear();
    f.link2web_Click();
    f.dataloading("005///883", 0);
    f.link2web_Click();
    f.siteweb_Click();
    ASSERT_EQ(platform.openedAddresses.size(), 3u);
    EXPECT_EQ(platform.openedAddresses[0], "https://example.org/puzl/puzl.php?txterea=" + dashes(81));
    EXPECT_EQ(platform.openedAddresses[1], "https://example.org/puzl/puzl.php?txterea=5" + dashes(79) + "3");
    EXPECT_EQ(platform.openedAddresses[2], "https://example.org/puzl/puzl.htm");
    EXPECT_EQ(f.siteweb->caption(), "網站連結example.org");
}

// A desktop without a browser: each web command says so in red rather than doing nothing.
TEST_F(WebTextTest, WebAddressesThatCannotBeOpenedAreReported) {
    platform.canOpen = false;
    const struct {
        const char* name;
        void (board::Formpz::*command)();
    } commands[] = {{"siteweb", &board::Formpz::siteweb_Click}, {"link2web", &board::Formpz::link2web_Click}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        // The status is cleared first, so the checked status can only come from the command.
        f.prtstatus("", 0);
        (f.*c.command)();
        EXPECT_EQ(lastStatus(), std::make_pair(std::string("無法開啟網頁 https://example.org"), ui::Colour{0xFF}));
    }
    // Both addresses are still recorded on the platform even though opening failed.
    ASSERT_EQ(platform.openedAddresses.size(), 2u);
}

// The variable is set before the form is built and cleared only after the click and caption, so
// either moment sees it. It is cleared before the ASSERTs, which would otherwise return early and
// leave it set.
TEST(WebSite, TheEnvironmentSetsTheSite) {
    ::setenv("SHUDU_SITE", "http://puzzles.test:8080/", 1);
    ui::MemoryPlatform p;
    puzl::Module m;
    board::Formpz f(p, m);
    f.siteweb_Click();
    const std::string caption = f.siteweb->caption();
    ::unsetenv("SHUDU_SITE");
    ASSERT_EQ(p.openedAddresses.size(), 1u);
    EXPECT_EQ(p.openedAddresses[0], "http://puzzles.test:8080/puzl/puzl.htm");
    // The caption keeps only the host, dropping the scheme, port and slash.
    EXPECT_EQ(caption, "網站連結puzzles.test");
}

}  // namespace
