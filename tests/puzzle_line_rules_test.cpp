// Puzzle lines of the temporary bank, the variant lists and the special files whose digits break
// the rules of their board: the temporary bank refuses to load them and leaves the game as it
// was, the lists leave them out; both say so on the status line. A variant line is listed under
// its own kind only.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "library/text_files.h"
#include "tests/bank_fixture.h"
#include "variants/variant_kinds.h"

namespace {

using testing_support::BankFixture;
using testing_support::groupSet;
using namespace std::string_literals;

constexpr ui::Colour kRed = 0xFF;

struct PuzzleLineRulesTest : BankFixture {
    std::string boardBefore, captionBefore, tagBefore;  // the game the line was loaded over

    // `record` saved as the only line of the temporary bank, loaded over a new game with two moves
    // made and "kept" on the clipboard, by Ctrl+R or by a click on the bank's list.
    void loadSavedLine(const std::string& record, bool lastSaved) {
        dir.write("pz.txt", puzl::tempBankLine("# saved", record) + "\r\n");
        f.ranqt_Click(0);
        f.moveCount = 2;
        platform.clipboard = "kept";
        boardBefore = f.Getss();
        captionBefore = f.form.caption();
        tagBefore = f.form.tag;
        if (lastSaved) {
            f.lastqt_Click();
        } else {
            f.read_Click();
            ASSERT_EQ(f.List1.listCount(), 1);
            f.List1.setListIndex(0);
        }
        EXPECT_FALSE(f.List1.visible());
    }

    // A refused line leaves the game as it was, and the status line says why in red.
    void expectRefused(const std::string& status) {
        EXPECT_EQ(f.Getss(), boardBefore);
        EXPECT_EQ(f.form.caption(), captionBefore);
        EXPECT_EQ(f.form.tag, tagBefore);
        EXPECT_EQ(f.moveCount, 2);
        EXPECT_EQ(platform.clipboard, "kept");
        EXPECT_EQ(lastStatus(), std::make_pair(status, kRed));
    }
};

TEST_F(PuzzleLineRulesTest, TemporaryBankLinesThatBreakTheRulesAreNotLoaded) {
    struct Case {
        const char* what;
        std::string record;
        std::string clash;  // "" when the line loads
    };
    const Case cases[] = {
        {"two 1s in the top row", "001101225///", "第 1 橫列 兩個 1"},
        {"two 5s in a column", "005015///", "第 1 直行 兩個 5"},
        {"two 5s in a box", "005115///", "第 1 九宮格 兩個 5"},
        {"an entry against a given", "005///805", "第 1 橫列 兩個 5"},
        {"a cell named twice", "005006///", "(1,1) 兩個數字"},
        {"a sound plain line", "005884///113", ""},
        {"two 5s on a diagonal", "005885///xx", "(9,9) 的 5 不合規則"},
        {"an even digit in an odd cell", "002///bb11", "(1,1) 的 2 不合規則"},
        {"two 5s in one colour", "005815///cc0081", "(9,2) 的 5 不合規則"},
        {"two 5s at one place of their boxes", "005335///zz", "(4,4) 的 5 不合規則"},
        {"two 5s in a row without boxes", "005105///qq", "第 1 橫列 兩個 5"},
        {"a box is no unit without boxes", "005115///qq", ""},
        {"an irregular board without boxes", "005115///pp", ""},
        {"a sound diagonal line with an entry", "005884///113///xx", ""},
    };
    for (const bool lastSaved : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(lastSaved ? "Ctrl+R, " : "list click, ") + c.what);
            ASSERT_NO_FATAL_FAILURE(loadSavedLine(c.record, lastSaved));
            if (c.clash.empty()) {
                EXPECT_EQ(f.form.caption(), "存檔題庫");
                EXPECT_EQ(platform.clipboard, c.record);
                continue;
            }
            expectRefused("暫存題庫題目不合規則: " + c.clash + ", 未讀取");
        }
    }
}

TEST_F(PuzzleLineRulesTest, TemporaryBankLinesWithoutACellAreNotLoaded) {
    // The pair code of the built-in bank names its cells two characters a pair.
    const std::string pairCode = f.Listsort.list(60).substr(6);
    struct Case {
        const char* what;
        std::string record;
        std::string board;  // the board after the load; "" when the line is refused
    };
    const Case cases[] = {
        {"zeros only", "000000000///", ""},
        {"a column past the board", "9a1///", ""},
        {"an empty board saved", "///", ""},
        {"a note without a separator", "12 notes", ""},
        {"a colour layout without digits", "///cc0081", ""},
        {"a diagonal without digits", "///xx", ""},
        {"one readable cell among junk", "9a1005///", "005"},
        {"an entered digit only", "///005", "///005"},
        {"the pair code of the built-in bank", pairCode, "pair"},
    };
    const std::string refusal = "暫存題庫這一行沒有題目 (每格: 直行 橫列 數字), 未讀取";
    for (const bool lastSaved : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(lastSaved ? "Ctrl+R, " : "list click, ") + c.what);
            ASSERT_NO_FATAL_FAILURE(loadSavedLine(c.record, lastSaved));
            if (!c.board.empty()) {
                if (c.board == "pair") EXPECT_EQ(groupSet(f.Getss()), groupSet(puzl::expandPairs(pairCode)));
                else EXPECT_EQ(f.Getss(), c.board);
                EXPECT_EQ(platform.clipboard, c.record);
                continue;
            }
            expectRefused(refusal);
        }
    }
}

TEST_F(PuzzleLineRulesTest, VariantListsHoldTheSoundLinesOfTheirOwnKindOnly) {
    const std::vector<std::string> lines = {
        "005885///xx",          // two 5s on a diagonal
        "005884///xx",
        "005884///113///xx",    // a diagonal puzzle in progress: no irregular one
        "002///bb11",           // an even digit in an odd cell
        "003///bb11",
        "005815///cc0081",      // two 5s in one colour
        "005816///cc0081",
        "005///113///cc0081",   // a colour puzzle in progress
        "005335///zz",          // two 5s at one place of their boxes
        "005336///zz",
        "005015///pp",          // two 5s in a column
        "005115///pp",          // the same box, which is no unit here
        "005816///0081",
        "005815///0081",        // two 5s in one irregular region
        "005105///qq",          // two 5s in a row
        "005115///qq",
    };
    struct Case {
        int index;                      // the variant item
        std::vector<std::string> listed;
        std::string note;
    };
    const std::string both = "puzlother.txt, puzlother2.txt", note = " 行不是合規則的題目, 未列入";
    const Case cases[] = {
        {0, {"005816///cc0081", "005///113///cc0081"}, "puzlother2.txt 中 1" + note},
        {1, {"005884///xx", "005884///113///xx"}, "puzlother.txt 中 1" + note},
        {2, {"003///bb11"}, "puzlother2.txt 中 1" + note},
        {3, {"005336///zz"}, "puzlother.txt 中 1" + note},
        {4, {"005115///pp", "005816///0081"}, both + " 中 2" + note},
        {5, {"005115///qq"}, "puzlother.txt 中 1" + note},
    };
    // Lines alternate between the two files.
    std::string first, second;
    for (size_t i = 0; i < lines.size(); ++i) (i % 2 ? second : first) += lines[i] + "\r\n";
    dir.write("puzlother.txt", first);
    dir.write("puzlother2.txt", second);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        f.colorpuzlku_Click(c.index);
        std::vector<std::string> want{variants::builtinVariantText(c.index)};
        want.insert(want.end(), c.listed.begin(), c.listed.end());
        // Whatever the file order, the same lines.
        std::vector<std::string> got = f.List5.items();
        std::sort(got.begin() + 1, got.end());
        std::sort(want.begin() + 1, want.end());
        EXPECT_EQ(got, want);
        EXPECT_EQ(lastStatus(), std::make_pair(f.form.caption() + "   " + c.note, kRed));
    }
}

TEST_F(PuzzleLineRulesTest, SpecialFilesLeaveOutLinesThatBreakTheRules) {
    const std::string sound = f.Listsort.list(60);
    const std::string rowClash = "00040s001101225883776";  // two 1s in the top row
    for (const char* file : {"puzltriple.txt", "puzlcolors.txt"}) {
        SCOPED_TRACE(file);
        dir.write(file, rowClash + "\r\n" + sound + "\r\n\r\n");
        if (std::string(file) == "puzltriple.txt") f.pztriple_Click();
        else f.colors_Click();
        EXPECT_EQ(f.List1.items(), std::vector<std::string>{sound});
        EXPECT_EQ(lastStatus(), std::make_pair(f.bw07(f.puzzleLevel) + "   " + file + " 中 1 行不是合規則的題目, 未列入", kRed));
    }
}

TEST_F(PuzzleLineRulesTest, SpecialFilesSayWhetherTheyAreMissingUnreadableOrHoldNoPuzzle) {
    enum Kind { Missing, File, Folder, Unreadable };
    struct Case {
        const char* what;
        Kind kind;
        std::string content;
        std::string prompt;  // after the file name, or before it for the first two titles
        const char* title;
    };
    const std::string rowClash = "00040s001101225883776";  // two 1s in the top row
    std::vector<char> invalidUtf8;  // 0x80 to 0x95: continuation bytes only
    for (int b = 0x80; b <= 0x95; ++b) invalidUtf8.push_back(static_cast<char>(b));
    const Case cases[] = {
        {"missing", Missing, "", "無 資料檔   ", "無 資料檔 "},
        {"a folder", Folder, "", "無法讀取 資料檔   ", "無法讀取 "},
        {"without read permission", Unreadable, rowClash, "無法讀取 資料檔   ", "無法讀取 "},
        {"empty", File, "", " 中 沒有可讀的題目", "無 題目 "},
        {"short lines only", File, "abc\r\n\r\n", " 中 沒有可讀的題目", "無 題目 "},
        {"garbage", File, "this line is no puzzle at all\n" + "\0\x01\xff\xfe binary \xc3\x28 bytes and more\n"s,
         " 中 沒有可讀的題目 (2 行不是合規則的題目)", "無 題目 "},
        {"a line of 22 bytes that are no UTF-8", File,
         "this line is no puzzle at all\n" + std::string(invalidUtf8.begin(), invalidUtf8.end()) + "\n",
         " 中 沒有可讀的題目 (2 行不是合規則的題目)", "無 題目 "},
        {"a line that breaks the rules", File, rowClash + "\r\n", " 中 沒有可讀的題目 (1 行不是合規則的題目)", "無 題目 "},
    };
    for (const std::string file : {"puzltriple.txt", "puzlcolors.txt"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(file + ", " + c.what);
            const auto path = dir.path() / file;
            std::filesystem::remove_all(path);
            if (c.kind == Folder) std::filesystem::create_directory(path);
            if (c.kind == File || c.kind == Unreadable) dir.write(file, c.content);
            if (c.kind == Unreadable) {
                // Whoever may read everything reads this file too.
                std::filesystem::permissions(path, std::filesystem::perms::none);
                if (std::ifstream(path).good()) continue;
            }
            f.ranqt_Click(0);
            const std::string board = f.Getss(), caption = f.form.caption();
            platform.messages.clear();
            if (file == "puzltriple.txt") f.pztriple_Click();
            else f.colors_Click();
            ASSERT_EQ(platform.messages.size(), 1u);
            const bool nameLast = c.kind != File;
            EXPECT_EQ(platform.messages[0].prompt, nameLast ? c.prompt + file : file + c.prompt);
            EXPECT_EQ(platform.messages[0].title, c.title);
            EXPECT_EQ(platform.messages[0].buttons, ui::MB_OK | ui::MB_ICONSTOP);
            EXPECT_EQ(f.Getss(), board);
            EXPECT_EQ(f.form.caption(), caption);
        }
    }
}

}  // namespace
