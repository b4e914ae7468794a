// Adding the player's puzzle to the banks: the canonical line in puzl1.txt and the level list,
// found again after a restart; duplicates, refusals, the problem log, variants, failed writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/bank_fixture.h"
#include "tests/file_size_limit.h"
#include "ui/vb.h"

namespace {

using testing_support::BankFixture;
using testing_support::groupSet;

constexpr ui::Colour kRed = 0xFF;

struct BankAddTest : BankFixture {
    // A restarted program on the same folder.
    std::vector<std::string> levelListAfterRestart() {
        ui::MemoryPlatform p;
        puzl::Module m;
        m.workDir = dir.path();
        board::Formpz g(p, m);
        puzl::Main(g);
        return g.Listsort.items();
    }
    bool listed(const std::vector<std::string>& items, const std::string& line) {
        return std::find(items.begin(), items.end(), line) != items.end();
    }
};

TEST_F(BankAddTest, ANewPuzzleIsFiledRatedAndComesBackAfterARestart) {
    const std::string puzzle = newPuzzle();
    const int before = f.Listsort.listCount();
    type(puzzle);
    f.randqust_Click();

    const auto lines = fileLines("puzl1.txt");
    ASSERT_EQ(lines.size(), 1u);
    const std::string& line = lines[0];
    EXPECT_EQ(fileText("puzl1.txt"), line + "\r\n");
    const int level = static_cast<int>(vb::ValInt(line.substr(0, 5)));
    EXPECT_GE(level, 2);
    EXPECT_LE(level, 8000);
    EXPECT_EQ(line.substr(5), "s" + board::Formpz::Fix2str(puzzle));
    EXPECT_EQ(f.puzzleLevel, level);
    EXPECT_EQ(f.Listsort.listCount(), before + 1);
    EXPECT_TRUE(listed(f.Listsort.items(), line));
    const std::string caption = "存檔: " + std::to_string(before + 1) + "       難度: " + std::to_string(level);
    EXPECT_EQ(f.form.caption(), caption);
    EXPECT_EQ(lastStatus(), std::make_pair(caption, kRed));
    // The player's own puzzle is back on the board, in play.
    EXPECT_EQ(groupSet(f.Getss()), groupSet(puzzle));
    EXPECT_EQ(f.Getss().find("///"), std::string::npos);
    EXPECT_FALSE(f.editMode);

    EXPECT_TRUE(listed(levelListAfterRestart(), line));
}

TEST_F(BankAddTest, TheSamePuzzleTurnedOrRelabelledIsADuplicate) {
    const std::string puzzle = newPuzzle();
    type(puzzle);
    f.randqust_Click();
    const std::string file = fileText("puzl1.txt");
    const std::string code = board::Formpz::Fix2str(puzzle);

    // Turned half round with two digits exchanged.
    std::string turned;
    for (size_t i = 0; i + 2 < puzzle.size(); i += 3) {
        char v = puzzle[i + 2];
        v = v == '1' ? '2' : v == '2' ? '1' : v;
        turned += std::to_string(8 - (puzzle[i] - '0')) + std::to_string(8 - (puzzle[i + 1] - '0')) + v;
    }
    type(turned);
    f.randqust_Click();
    EXPECT_EQ(fileText("puzl1.txt"), file);
    int at = -1;
    for (int i = 0; i < f.Listsort.listCount(); ++i)
        if (f.Listsort.list(i).substr(6) == code) at = i;
    ASSERT_GE(at, 0);
    EXPECT_EQ(groupSet(f.Getss()), groupSet(turned));
    // Status: " 已是 題庫中 第 " k " 題" in red, k counted from 1.
    EXPECT_EQ(lastStatus(), std::make_pair(" 已是 題庫中 第 " + std::to_string(at + 1) + " 題", kRed));
}

TEST_F(BankAddTest, BoardsThatAreNoPuzzleForTheBanksAreRefused) {
    const std::string puzzle = newPuzzle();
    std::string full;
    const exact::Grid sol = solutionOf(puzzle);
    for (int i = 0; i < 81; ++i)
        full += std::to_string(i % 9) + std::to_string(i / 9) + std::to_string(sol[static_cast<size_t>(i)]);
    struct Case {
        const char* what;
        std::string groups;
        bool message;       // refused with a message box before anything changes
        bool stillEditing;
    };
    const Case cases[] = {
        {"empty board", "", true, true},
        {"sixteen givens", full.substr(0, 48), true, true},
        {"full board, rated 1", full, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform.messages.clear();
        const int count = f.Listsort.listCount();
        type(c.groups);
        f.randqust_Click();
        EXPECT_EQ(platform.messages.size(), c.message ? 1u : 0u);
        EXPECT_EQ(f.editMode, c.stillEditing);
        EXPECT_EQ(f.Listsort.listCount(), count);
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "puzl1.txt"));
        EXPECT_EQ(groupSet(f.Getss()), groupSet(c.groups));
        if (!c.message) {
            EXPECT_NE(lastStatus().first.find("未存入題庫"), std::string::npos);
        }
    }
}

TEST_F(BankAddTest, AnAsymmetricPuzzleAsksAndIsStoredAsTextThatLoadsAgain) {
    std::string puzzle = newPuzzle();
    const exact::Grid sol = solutionOf(puzzle);
    // One more given without its partner.
    const exact::Grid g = testing_support::gridOfGroups(puzzle);
    for (int i = 0; i < 40; ++i)
        if (!g[static_cast<size_t>(i)]) {
            puzzle += std::to_string(i % 9) + std::to_string(i / 9) + std::to_string(sol[static_cast<size_t>(i)]);
            break;
        }

    platform.answers = {ui::ID_CANCEL};
    type(puzzle);
    f.randqust_Click();
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "puzl1.txt"));
    EXPECT_TRUE(f.editMode);
    EXPECT_FALSE(f.drawMarks);

    platform.answers = {ui::ID_OK};
    f.randqust_Click();
    const auto lines = fileLines("puzl1.txt");
    ASSERT_EQ(lines.size(), 1u);
    // Text form: every given kept, nothing garbled.
    const std::string code = lines[0].substr(6);
    ASSERT_GE(code[0], '0');
    ASSERT_LE(code[0], '9');
    EXPECT_EQ(code.size(), puzzle.size());
    f.dataloading(code, 0);
    EXPECT_EQ(f.Getss().size(), puzzle.size());
}

TEST_F(BankAddTest, APuzzleWithoutSolutionGoesToTheProblemLog) {
    // Row 0 holds 1..8 and column 8 a 9: cell (8, 0) has no digit left. Point-symmetric.
    const std::string groups = "001102203304405506607708" "183284385486587688781882" "045849";
    type(groups);
    f.randqust_Click();
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "puzl1.txt"));
    const auto log = fileLines("pz_Err.txt");
    ASSERT_EQ(log.size(), 2u);
    EXPECT_GT(vb::ValInt(log[0].substr(0, 5)), 8000);
    EXPECT_EQ(log[0].substr(5), "s" + board::Formpz::Fix2str(groups));
    const std::string code = board::Formpz::Fix2str(groups);
    ASSERT_GT(code[0], '9');  // point-symmetric: a pair code
    EXPECT_EQ(groupSet(log[1]), groupSet(puzl::expandPairs(code)));
    EXPECT_EQ(lastStatus(), std::make_pair(std::string("無確定解答"), kRed));
    EXPECT_EQ(groupSet(f.Getss()), groupSet(groups));
}

TEST_F(BankAddTest, AtEveryHintLevelAPuzzleTheStepsCannotFinishGoesToTheProblemLog) {
    // Nine point-symmetric pairs of a solution's digits: 18 givens, many solutions.
    const exact::Grid sol = solutionOf(newPuzzle());
    exact::Grid sparse{};
    for (const int i : {0, 4, 11, 15, 20, 24, 29, 31, 37}) {
        sparse[static_cast<size_t>(i)] = sol[static_cast<size_t>(i)];
        sparse[static_cast<size_t>(80 - i)] = sol[static_cast<size_t>(80 - i)];
    }
    ASSERT_EQ(exact::Solver::countSolutions(sparse), 2);
    const std::string many = testing_support::groupsOfGrid(sparse);
    std::string almostFull;  // every cell but the centre
    for (int i = 0; i < 81; ++i)
        if (i != 40)
            almostFull += std::to_string(i % 9) + std::to_string(i / 9) + std::to_string(sol[static_cast<size_t>(i)]);

    enum Outcome { Logged, NearlyComplete, Banked };
    struct Case {
        const char* what;
        std::string groups;  // "" for a new unique puzzle
        Outcome outcome;
    };
    const Case cases[] = {
        {"many solutions", many, Logged},
        {"one empty cell", almostFull, NearlyComplete},
        {"one solution", "", Banked},
    };
    // Taken before the level list grows with the banked ones.
    std::vector<std::string> unique;
    for (int level = 0; level <= 3; ++level) unique.push_back(newPuzzle(100 + 10 * level));
    for (int level = 0; level <= 3; ++level) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at hint level " + std::to_string(level));
            f.hint_Click(level);
            const std::string puzzle = c.groups.empty() ? unique[static_cast<size_t>(level)] : c.groups;
            const size_t logged = fileLines("pz_Err.txt").size(), banked = fileLines("puzl1.txt").size();
            type(puzzle);
            f.randqust_Click();
            EXPECT_EQ(groupSet(f.Getss()), groupSet(puzzle));
            const auto log = fileLines("pz_Err.txt");
            EXPECT_EQ(log.size(), logged + (c.outcome == Logged ? 2 : 0));
            EXPECT_EQ(fileLines("puzl1.txt").size(), banked + (c.outcome == Banked ? 1 : 0));
            if (c.outcome == Logged) {
                EXPECT_EQ(lastStatus(), std::make_pair(std::string("無確定解答"), kRed));
                ASSERT_EQ(log.size(), logged + 2);
                EXPECT_GT(vb::ValInt(log[logged].substr(0, 5)), 8000);
                EXPECT_EQ(log[logged].substr(5), "s" + board::Formpz::Fix2str(puzzle));
                EXPECT_EQ(groupSet(log[logged + 1]), groupSet(puzl::expandPairs(board::Formpz::Fix2str(puzzle))));
            } else if (c.outcome == NearlyComplete) {
                EXPECT_EQ(lastStatus(), std::make_pair(std::string("難度: 1  題目已近完成, 未存入題庫"), kRed));
            } else {
                EXPECT_EQ(lastStatus().first.rfind("存檔: ", 0), 0u) << lastStatus().first;
            }
        }
    }
}

TEST_F(BankAddTest, VariantBoardsGoToTheVariantListWithTheirTag) {
    struct Case {
        int item;            // the ticked variant item
        const char* letter;  // the variant loader's letter in the Tag
        const char* tag;
    };
    // Digits that keep every kind's rules: distinct on the diagonals, in the colour region, at
    // the places of their boxes, even in the marked cells and odd elsewhere.
    const std::string givens = "002884113775";
    const std::string entered = "221667";
    // Regions 1 and 2 of a variant board, or odd/even marks.
    const char* const cells = "008821";
    const Case cases[] = {
        {5, "q", "qq"},
        {1, "x", "xx"},
        {3, "z", "zz"},
        {2, "b", "bb008821"},  // the marks after the tag, as the loader reads them
        {0, "c", "cc008821"},
        {4, "p", "qq"},        // too few cells for nine regions
        {1, "", "xx"},         // no letter in the Tag: the ticked item tells
        {4, "x", "xx"},        // a diagonal line of the irregular list
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " from " + c.letter);
        type(givens + entered);
        for (size_t i = 0; i < 6; i += 3) f.givenFlag(givens[i] - '0', givens[i + 1] - '0') = 1;
        for (size_t i = 0; i < 6; i += 2) f.regionCode(cells[i] - '0', cells[i + 1] - '0') = i < 4 ? "1" : "2";
        for (auto* item : f.colorpuzlku) item->setChecked(false);
        f.colorpuzlku[static_cast<size_t>(c.item)]->setChecked(true);
        f.form.tag = c.letter;
        f.variantLoaded = true;
        f.editMode = true;
        f.randqust_Click();
        const auto lines = fileLines("puzlother2.txt");
        ASSERT_EQ(lines.size(), static_cast<size_t>(++n));
        // Every digit a given, row by row, then the tag: no second "///".
        EXPECT_EQ(lines.back(), "002113221667775884///" + std::string(c.tag));
        EXPECT_TRUE(f.variantLoaded);
    }

    // An empty variant board is refused.
    platform.messages.clear();
    type("");
    f.variantLoaded = true;
    f.editMode = true;
    f.randqust_Click();
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(fileLines("puzlother2.txt").size(), std::size(cases));

    // Outside edit mode and with overlapping boards: messages, nothing written.
    f.editMode = false;
    f.randqust_Click();
    module.overlapMode = true;
    f.randqust_Click();
    module.overlapMode = false;
    ASSERT_EQ(platform.messages.size(), 3u);
    EXPECT_EQ(platform.messages[1].prompt, "請先改為 修改模式");
    EXPECT_EQ(platform.messages[2].prompt, "不支援 重疊 數獨");
    EXPECT_EQ(fileLines("puzlother2.txt").size(), std::size(cases));
}

TEST_F(BankAddTest, AVariantThatBreaksItsRulesIsRefusedWithTheClash) {
    struct Typed {
        int c, r;
        char digit;
    };
    struct Case {
        const char* what;
        int item;                  // the variant menu item
        std::vector<Typed> digits; // typed in edit mode on an emptied board
        std::string clash;         // "" when the puzzle keeps its rules and is banked
    };
    const Case cases[] = {
        {"two 6s in the top row of a colour puzzle", 0, {{0, 0, '6'}, {5, 0, '6'}, {3, 4, '2'}}, "第 1 橫列 兩個 6"},
        {"two 5s in a column of a no-box puzzle", 5, {{0, 0, '5'}, {0, 3, '5'}}, "第 1 直行 兩個 5"},
        {"two 5s in a box of a no-box puzzle", 5, {{0, 0, '5'}, {1, 1, '5'}}, ""},
        {"two 5s on a diagonal", 1, {{0, 0, '5'}, {4, 4, '5'}}, "(5,5) 的 5 不合規則"},
        {"a sound diagonal puzzle", 1, {{0, 0, '5'}, {4, 4, '6'}}, ""},
        {"an odd digit in a marked cell", 2, {}, "odd"},
    };
    size_t banked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.colorpuzlku_Click(c.item);
        f.edittp_Click();
        for (int r = 0; r <= 8; ++r)
            for (int col = 0; col <= 8; ++col) {
                f.curCol = col;
                f.curRow = r;
                f.Form_KeyUp('0', 0);
            }
        std::vector<Typed> digits = c.digits;
        std::string clash = c.clash;
        if (clash == "odd") {  // the first marked cell takes an even digit
            for (int r = 8; r >= 0; --r)
                for (int col = 8; col >= 0; --col)
                    if (!f.regionCode(col, r).empty()) digits = {{col, r, '3'}};
            ASSERT_EQ(digits.size(), 1u);
            clash = "(" + std::to_string(digits[0].c + 1) + "," + std::to_string(digits[0].r + 1) + ") 的 3 不合規則";
        }
        for (const Typed& t : digits) {
            f.curCol = t.c;
            f.curRow = t.r;
            f.Form_KeyUp(t.digit, 0);
        }
        const std::string board = f.Getss();
        platform.messages.clear();
        f.randqust_Click();
        if (clash.empty()) {
            EXPECT_TRUE(platform.messages.empty());
            EXPECT_EQ(fileLines("puzlother2.txt").size(), ++banked);
            EXPECT_FALSE(f.editMode);
            continue;
        }
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].prompt, "題目不合規則: " + clash + ", 無法存檔");
        EXPECT_EQ(fileLines("puzlother2.txt").size(), banked);
        // Still in edit mode with the digits as typed, for the player to mend.
        EXPECT_TRUE(f.editMode);
        EXPECT_EQ(f.Getss(), board);
    }
}

TEST_F(BankAddTest, AFolderThatTakesNoWritesLosesNothingAndSaysSo) {
    makeUnwritable({"puzl1.txt"});
    const int count = f.Listsort.listCount();
    const std::string puzzle = newPuzzle();
    type(puzzle);
    sink.clear();
    f.randqust_Click();
    makeWritable();
    EXPECT_EQ(f.Listsort.listCount(), count);
    EXPECT_NE(lastStatus().first.find("無法寫入 puzl1.txt"), std::string::npos);
    EXPECT_EQ(lastStatus().second, kRed);
    EXPECT_EQ(groupSet(f.Getss()), groupSet(puzzle));
}

// A disk that fills up while a line is written: the save says it failed, a file it would have
// made is not left behind, and a file that was there keeps its bytes; once there is room again
// the line follows the last whole one. Both lines of the problem log go, or neither.
TEST_F(BankAddTest, ASaveOnAFullDiskLeavesTheFolderAsItWas) {
    const std::string unsolvable = "001102203304405506607708" "183284385486587688781882" "045849";
    // A puzzle the banks do not hold yet for each save that goes through.
    int fresh = 100;
    std::string puzzle = newPuzzle(fresh);
    const auto addPuzzle = [&] {
        const int count = f.Listsort.listCount();
        type(puzzle);
        f.randqust_Click();
        if (f.Listsort.listCount() > count) puzzle = newPuzzle(fresh += 10);
    };
    const auto addVariant = [&] {
        addDiagonalVariant();
        f.variantLoaded = false;
    };
    const auto logUnsolvable = [&] { type(unsolvable); f.randqust_Click(); };
    const auto saveToTempBank = [&] {
        type("005885113775");
        platform.answers = {ui::ID_OK};
        f.save_Click();
    };
    // Room for the first line of the problem log but not for the second.
    const size_t oneLogLine = std::string("30001s\r\n").size() + board::Formpz::Fix2str(unsolvable).size() + 4;
    struct Case {
        const char* file;
        std::function<void()> save;
        size_t room;  // bytes the disk still takes
    };
    const Case cases[] = {
        {"puzl1.txt", addPuzzle, 0},       {"puzl1.txt", addPuzzle, 10},
        {"puzlother2.txt", addVariant, 0}, {"puzlother2.txt", addVariant, 10},
        {"pz_Err.txt", logUnsolvable, 0},  {"pz_Err.txt", logUnsolvable, oneLogLine},
        {"pz.txt", saveToTempBank, 0},     {"pz.txt", saveToTempBank, 10},
    };
    for (const Case& c : cases) {
        for (const bool existing : {false, true}) {
            SCOPED_TRACE(std::string(c.file) + (existing ? " there before" : " new") + ", room " +
                         std::to_string(c.room));
            const auto path = dir.path() / c.file;
            std::filesystem::remove(path);
            const std::string before = existing ? "an earlier line\r\n" : "";
            if (existing) dir.write(c.file, before);
            const int count = f.Listsort.listCount();
            sink.clear();
            {
                testing_support::FileSizeLimit full(before.size() + c.room);
                c.save();
            }
            EXPECT_EQ(std::filesystem::exists(path), existing);
            EXPECT_EQ(fileText(c.file), before);
            EXPECT_NE(lastStatus().first.find(std::string("無法寫入 ") + c.file), std::string::npos)
                << lastStatus().first;
            EXPECT_EQ(lastStatus().second, kRed);
            EXPECT_EQ(f.Listsort.listCount(), count);

            c.save();
            const std::string after = fileText(c.file);
            EXPECT_EQ(after.substr(0, before.size()), before);
            EXPECT_GT(after.size(), before.size());
            std::filesystem::remove(path);
        }
    }
}

}  // namespace
