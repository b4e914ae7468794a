// Which lines of a bank file are bank lines, and what the readers do with the others: a line
// that is not one never reaches the level list or the "Colors" draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/startup.h"
#include "library/bank_line.h"
#include "tests/fixture.h"

namespace {

using testing_support::BoardFixture;

// Every built-in bank line, one string each; the array's size is the number of entries the level
// list holds before any bank file adds to it, which the start-up test counts on.
const char* const kBuiltin[] = {
#include "library/builtin_bank.inc"
};

// One line for the bank-line check: a name for failure messages, the line itself, and whether
// isBankLine must accept it.
struct LineCase {
    const char* what;
    std::string line;
    bool valid;
};

// A full grid of 81 digits with no level or class in front; no bank line, and the "Colors" test
// reuses it as a line the draw must pass over.
const std::string kEasy81 = "003020600900305001001806400008102900700000008006708200002609500800203009005010300";

// The cases mark the form: five level digits up to 32767, a class that is neither digit nor blank,
// then groups of column, row and value (columns and rows 0..8, values 1..9) with at most one "///"
// before entered groups, or a pair code; clashing or repeated cells fail.
const LineCase kLines[] = {
    {"pair code", "00002a<%?.@>DdE2LjN:OBPfQnT-VwWEZ\\\\=]da<bicE", true},
    {"pair code of twenty characters", "00001a<)=2>;?D@MAVB_", true},
    {"groups", "00001a005884113776221669", true},
    {"groups, then entered groups", "00001a005884113776///221669", true},
    {"class '#'", "00001#005884113776221669", true},
    {"highest level", "32767s005884113776221669", true},
    {"level beyond 32767", "32768s005884113776221669", false},
    {"level with a blank", "0001 s005884113776221669", false},
    {"level of four digits", "0001s005884113776221669x", false},
    {"class is a digit", "000017005884113776221669", false},
    {"class is a blank", "00001 005884113776221669", false},
    {"81-character line with dots", "4.....7....68....59..72..1....26.....4.5....9.....1....85.....3.....3...7.....8.4", false},
    {"81-digit line", kEasy81, false},
    {"nothing after the class", "00001a", false},
    {"no givens before the separator", "00001a///005884113776", false},
    {"group cut short", "00001a00588411377622166", false},
    {"value 0", "00001a005884113776221660", false},
    {"column 9", "00001a905884113776221669", false},
    {"row 9", "00001a095884113776221669", false},
    {"a cell named twice", "00001a005884113776221669005", false},
    {"two 5s in one row", "00001a005884113776221669705", false},
    {"two 3s in one box", "00001a005884113776221669023", false},
    {"entered digit against a given", "00001a005884113776///221669405", false},
    {"a second separator", "00001a005884///113776///221669", false},
    {"variant tag part", "00001a005884113776221669///cc1020", false},
    {"pair code of odd length", "00002a<%?.@>DdE2LjN:OBPfQnT-VwWEZ\\\\=]da<bicEx", false},
    {"pair cell beyond column 4", "00001a<)=2>;?D@MAVi_", false},
    {"pair value 10", "00001a<)=2>;?D@MAVB,", false},
    {"pair partners clash", "00001a<#D#", false},
    {"pair code with a separator", "00001a<)=2>;///?D@MAVB_", false},
};

TEST(BankLine, EachLineIsJudgedByItsFormAndTheRules) {
    for (const LineCase& c : kLines) EXPECT_EQ(puzl::isBankLine(c.line), c.valid) << c.what << ": " << c.line;
}

// Built-in lines go through isReadableBankLine instead of isBankLine.
TEST(BankLine, EveryBuiltInLineIsABankLine) {
    for (const char* line : kBuiltin) EXPECT_TRUE(puzl::isReadableBankLine(line)) << line;
}

// Only the end is trimmed: a trailing "\r", blanks and tabs go, a leading blank stays.
TEST(BankLine, ReadingDropsTheLineEndAndTrailingBlanks) {
    const struct {
        std::string raw, trimmed;
    } cases[] = {
        {"00001a005884113776221669\r", "00001a005884113776221669"},
        {"00001a005884113776221669 \t \r", "00001a005884113776221669"},
        {" 00001a005884113776221669", " 00001a005884113776221669"},  // a blank in front stays: no bank line
        {"", ""},
    };
    for (const auto& c : cases) {
        std::string line = c.raw;
        puzl::trimBankLine(line);
        EXPECT_EQ(line, c.trimmed);
    }
}

// Start-up with a bank file of mixed lines: only the bank lines join the level list, and a pick
// of each of them shows a board with exactly that line's digits.
struct BankFileTest : BoardFixture {};

TEST_F(BankFileTest, OnlyBankLinesJoinTheLevelListAndEachLoadsItsOwnBoard) {
    // The file opens with a UTF-8 byte-order mark; the first case is a valid pair code, so
    // start-up must read past the mark for the count below to match.
    std::string file = "\xEF\xBB\xBF";
    std::vector<std::string> good;
    for (const LineCase& c : kLines) {
        file += c.line + "\r\n";
        // Valid lines of twenty characters or fewer are left out, so the count below expects them
        // not to join the level list.
        if (c.valid && c.line.size() > 20) good.push_back(c.line);
    }
    dir.write("puzl.txt", file);
    puzl::Main(f);
    const int builtin = static_cast<int>(std::size(kBuiltin));
    ASSERT_EQ(f.Listsort.listCount(), builtin + static_cast<int>(good.size()));
    for (const std::string& line : good) {
        const auto& items = f.Listsort.items();
        const auto at = std::find(items.begin(), items.end(), line);
        ASSERT_NE(at, items.end()) << line;
        // The undisguised text of the line, as the board should hold it.
        f.fixedPattern = static_cast<int>(at - items.begin()) + 1;
        f.pickLvlQust(0);
        std::string code = line.substr(6);
        // A character above '9' after the level and class marks a pair code, which is expanded
        // into groups before counting.
        if (code[0] > '9') code = puzl::expandPairs(code);
        // Only givens count: in "005884113776///221669" the twelve characters before "///" give
        // four filled cells, and the group after it is not expected on the board.
        const std::string givens = code.substr(0, code.find("///"));
        int filled = 0;
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) filled += !f.cellDigit(c, r).empty();
        EXPECT_EQ(filled, static_cast<int>(givens.size() / 3)) << line;
        EXPECT_EQ(f.puzzleLevel, std::stoi(line.substr(0, 5))) << line;
    }
}

TEST_F(BankFileTest, TheColorsDrawNeverLandsOnALineThatIsNoBankLine) {
    // Only the third line is a bank line (the first has two 5s in a row, the second is bare
    // digits), so every draw must land on it: one list entry and level 40.
    dir.write("puzlcolors.txt", "00001a005884113776221669705\n" + kEasy81 + "\n00040s005884113776221669\n");
    f.Form_Load();
    for (int i = 0; i < 20; ++i) {
        f.colors_Click();
        ASSERT_EQ(f.List1.listCount(), 1);
        EXPECT_EQ(f.puzzleLevel, 40);
    }
}

}  // namespace
