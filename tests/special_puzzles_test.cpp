// The random filling of stored grids, the Swordfish puzzles and the repeat command.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "library/bank_line.h"
#include "tests/bank_fixture.h"
#include "tools/ladder_check.h"
#include "ui/vb.h"

namespace {

using testing_support::BankFixture;
using testing_support::gridOfGroups;

// Fixture with no members of its own: the random-fill tests use the BankFixture board, platform
// and directory as they are.
struct RandomFillTest : BankFixture {};

// Forty runs, each with a different clock second, check that every generated grid is
// point-symmetric, has 32 or 33 givens, stays within six per row and column and five per box, and
// has a solution. They also check that the click clears the bank, level and move state set just
// before it.
TEST_F(RandomFillTest, SymmetricGivensWithinTheDensityLimitsOfAValidGrid) {
    for (int run = 0; run < 40; ++run) {
        SCOPED_TRACE(run);
        platform.clockSeconds = 1000 + run;  // a new grid each "second"; no time limit reached
        // These three values are set to non-defaults before the click so the checks below can show
        // that ranqt44_Click resets them to 0, false and "".
        f.moveCount = 3;
        f.variantLoaded = true;
        f.form.tag = "c";
        f.ranqt44_Click();
        const std::string text = f.Getss();
        // The board text must hold no "///" before gridOfGroups parses it into the grid that all
        // later checks read.
        ASSERT_EQ(text.find("///"), std::string::npos);
        const exact::Grid g = gridOfGroups(text);
        int n = 0;
        std::array<int, 9> rows{}, cols{}, boxes{};
        for (int i = 0; i < 81; ++i) {
            if (!g[static_cast<size_t>(i)]) continue;
            ++n;
            ++rows[static_cast<size_t>(i / 9)];
            ++cols[static_cast<size_t>(i % 9)];
            // Box index from the flat index: i / 27 * 3 gives the band's first box (0, 3 or 6) and
            // i % 9 / 3 the stack. For example, i = 40 gives 1 * 3 + 4 / 3 = 4, the centre box.
            ++boxes[static_cast<size_t>(i / 27 * 3 + i % 9 / 3)];
            // Cells i and 80 - i mirror through the centre, so i = 0 pairs with 80 and i = 40
            // pairs with itself.
            EXPECT_NE(g[static_cast<size_t>(80 - i)], 0) << "partner of " << i;
        }
        // Mirrored pairs add givens two at a time, and only the centre cell 40 is its own partner.
        // So the count is 33 when the centre is given and 32 when it is not.
        EXPECT_EQ(n, g[40] ? 33 : 32);
        for (int k = 0; k < 9; ++k) {
            EXPECT_LE(rows[static_cast<size_t>(k)], 6);
            EXPECT_LE(cols[static_cast<size_t>(k)], 6);
            EXPECT_LE(boxes[static_cast<size_t>(k)], 5);
        }
        // Taken from a full grid: the givens have a solution.
        EXPECT_GE(exact::Solver::countSolutions(g, 1), 1);
        // The record of the puzzle is its givens: the solution is kept nowhere.
        EXPECT_EQ(f.tailText, "");
        // None of the loaded-bank-puzzle state may survive a random fill: no bank line, no level,
        // no moves and an empty level caption.
        EXPECT_EQ(f.lastBankLine, -1);
        EXPECT_EQ(f.puzzleLevel, 0);
        EXPECT_EQ(f.moveCount, 0);
        EXPECT_FALSE(f.variantLoaded);
        EXPECT_EQ(f.form.tag, "");
        EXPECT_EQ(f.form.caption(), "數獨  ");
        EXPECT_EQ(f.lvl->caption(), "");
        EXPECT_EQ(f.List2.listCount(), 0);
    }
}

// The ranqt44 item is not shown in the menu, yet its Shift+F5 shortcut must stay usable while it
// is hidden.
TEST_F(RandomFillTest, TheItemIsHiddenAndKeepsItsShortcut) {
    EXPECT_FALSE(f.ranqt44->visible());
    EXPECT_EQ(f.ranqt44->shortcut(), "Shift+F5");
    EXPECT_TRUE(f.ranqt44->shortcutWhileHidden);
}

// writeBank copies Listsort entries from index 50 on into puzltriple.txt with CRLF endings, so a
// pick of line k can be compared with Listsort.list(50 + k).
struct SwordfishTest : BankFixture {
    void writeBank(int lines) {
        std::string text;
        for (int i = 0; i < lines; ++i) text += f.Listsort.list(50 + i) + "\r\n";
        dir.write("puzltriple.txt", text);
    }
};

TEST_F(SwordfishTest, MissingOrEmptyFileShowsTheMessage) {
    // false runs with no puzltriple.txt at all; true writes a file of two empty lines, which
    // exists but yields no puzzle.
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty file" : "missing file");
        if (empty) dir.write("puzltriple.txt", "\r\n\r\n");
        // ranqt[0] is checked first so the test can see that the click moves the check mark to
        // pztriple even when no puzzle loads.
        f.ranqt[0]->setChecked(true);
        // A failed pick must leave the board text exactly as it was.
        const std::string before = f.Getss();
        platform.messages.clear();
        f.pztriple_Click();
        ASSERT_EQ(platform.messages.size(), 1u);
        // A file that is there is no missing file: it holds no puzzle.
        EXPECT_EQ(platform.messages[0].prompt, empty ? "puzltriple.txt 中 沒有可讀的題目" : "無 資料檔   puzltriple.txt");
        EXPECT_EQ(platform.messages[0].title, empty ? "無 題目 " : "無 資料檔 ");
        EXPECT_EQ(platform.messages[0].buttons, ui::MB_OK | ui::MB_ICONSTOP);
        EXPECT_EQ(f.Getss(), before);
        EXPECT_TRUE(f.pztriple->checked());
        EXPECT_FALSE(f.ranqt[0]->checked());
    }
}

// With useListPos set, listPos 2 forces the third written line, Listsort.list(52). The first five
// characters of that line are the level and the sixth is the class.
TEST_F(SwordfishTest, APickIsDisguisedLoadedAndCaptioned) {
    writeBank(3);
    f.moveCount = 5;
    module.overlapMode = true;
    f.form.tag = "z";
    f.useListPos = true;
    f.listPos = 2;
    f.pztriple_Click();
    const std::string& line = f.Listsort.list(52);
    EXPECT_EQ(f.listPos, 2);
    EXPECT_EQ(f.puzzleLevel, vb::ValInt(line.substr(0, 5)));
    EXPECT_EQ(f.bankClass, line.substr(5, 1));
    // Only the length of the loaded text is compared with the expanded pair code, so the digits
    // themselves may differ from the stored line.
    EXPECT_EQ(f.Getss().size(), puzl::expandPairs(line.substr(6)).size());
    EXPECT_EQ(f.form.caption(), " 數獨 三鏈式數字組 " + f.bw07(f.puzzleLevel));
    EXPECT_EQ(f.lvl->caption(), f.bw07(f.puzzleLevel));
    EXPECT_EQ(f.moveCount, 0);
    // A pick also clears overlapMode, the move count and the form tag.
    EXPECT_FALSE(module.overlapMode);
    EXPECT_EQ(f.form.tag, "");

    // Without useListPos the pick is random, so listPos must only fall inside the three written
    // lines, 0 to 2.
    f.useListPos = false;
    f.pztriple_Click();
    EXPECT_GE(f.listPos, 0);
    EXPECT_LT(f.listPos, 3);
}

// upsame_Click runs the first checked generator in this order: a level item ranqt, then
// puzldouble, pztriple, colors, and colorpuzlku by lowest index. For example, pztriple with
// ranqt[1] runs ranqt1, and colorpuzlku 4 with 2 runs colorpuzlku2.
TEST_F(SwordfishTest, TheRepeatCommandRunsTheFirstCheckedGenerator) {
    std::string ran;
    // Both generators are replaced by lambdas that only record which one was called.
    f.puzldoubleCommand = [&] { ran = "puzldouble"; };
    f.colorpuzlkuCommand = [&](int i) { ran = "colorpuzlku" + std::to_string(i); };
    struct Case {
        std::vector<ui::MenuItem*> checked;
        std::string expected;
    };
    const Case cases[] = {
        {{f.ranqt[2]}, "ranqt2"},
        {{f.pztriple, f.ranqt[1]}, "ranqt1"},
        {{f.puzldouble, f.pztriple}, "puzldouble"},
        {{f.pztriple, f.colors}, "pztriple"},
        {{f.colors, f.colorpuzlku[3]}, "colors"},
        {{f.colorpuzlku[4], f.colorpuzlku[2]}, "colorpuzlku2"},
        {{}, "nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Every item is unchecked before each case so that checks left over from the previous case
        // cannot change which generator wins.
        for (auto* items : {&f.ranqt, &f.colorpuzlku})
            for (auto* item : *items) item->setChecked(false);
        for (auto* item : {f.puzldouble, f.pztriple, f.colors}) item->setChecked(false);
        for (auto* item : c.checked) item->setChecked(true);
        ran = "nothing";
        platform.messages.clear();
        f.List1.setVisible(true);
        f.moveCount = 4;
        f.upsame_Click();
        // The files of the special puzzles are missing: their message tells which one ran.
        if (!platform.messages.empty()) {
            const std::string& prompt = platform.messages[0].prompt;
            ran = prompt.find("puzltriple") != std::string::npos ? "pztriple"
                  : prompt.find("puzlcolors") != std::string::npos ? "colors"
                                                                    : prompt;
        }
        // A level item records nothing itself, so it is credited to the first checked ranqt, but
        // only when nothing else ran.
        for (size_t i = 0; i < f.ranqt.size(); ++i)
            if (f.ranqt[i]->checked() && ran == "nothing") ran = "ranqt" + std::to_string(i);
        EXPECT_EQ(ran, c.expected);
        // Whatever ran, the repeat command zeroes the move count and hides List1.
        EXPECT_EQ(f.moveCount, 0);
        EXPECT_FALSE(f.List1.visible());
    }
}

}  // namespace

namespace {

// The special puzzles that come with the program: bank lines of unique, point-symmetric puzzles
// whose rating needs the file's technique (a technique-trail mark) and which the ladder finishes.
TEST(ShippedSpecialBanks, EveryLineIsAUniquePuzzleThatNeedsItsTechnique) {
    struct Bank {
        const char* file;
        const char* marks;  // one of them must be in the rating's trail
    };
    const Bank banks[] = {
        {"puzltriple.txt", "m"},    // Swordfish
        {"puzlcolors.txt", "pqx"},  // box-place hypothesis, forcing in a box, single-cell hypothesis
    };
    // A board of its own, built apart from any fixture, rates the shipped lines.
    ui::MemoryPlatform p;
    puzl::Module m;
    board::Formpz f(p, m);
    f.cellSize = 822;
    for (const Bank& bank : banks) {
        SCOPED_TRACE(bank.file);
        // Binary mode keeps the CR of each CRLF, because getline splits at LF only; the check
        // below requires the CR and strips it.
        std::ifstream in(std::string(SHUDU_SOURCE_DIR) + "/data/" + bank.file, std::ios::binary);
        ASSERT_TRUE(in);
        std::string line;
        int n = 0;
        while (std::getline(in, line)) {
            SCOPED_TRACE(line);
            ASSERT_EQ(line.back(), '\r');
            line.pop_back();
            ++n;
            EXPECT_TRUE(puzl::isBankLine(line));
            const std::string code = line.substr(6);
            // Every shipped line must carry class 's' at index 5.
            EXPECT_EQ(line[5], 's');
            // The stored code must already be in the form Fix2str yields, so passing it through
            // Fix2str changes nothing.
            EXPECT_EQ(board::Formpz::Fix2str(code), code);
            const exact::Grid g = gridOfGroups(puzl::expandPairs(code));
            EXPECT_TRUE(exact::Solver::isUnique(g));
            // Point symmetry: cell i and cell 80 - i are both given or both empty.
            for (size_t i = 0; i < 81; ++i) EXPECT_EQ(g[i] != 0, g[80 - i] != 0) << "cell " << i;
            f.dataloading(code, 0);
            // The rating computed after dataloading must equal the level stored in the line's
            // first five characters.
            EXPECT_EQ(f.levelno3(), vb::ValInt(line.substr(0, 5)));
            EXPECT_NE(f.techTrail.find_first_of(bank.marks), std::string::npos) << f.techTrail;
            EXPECT_TRUE(tools::ladderFinishes(f));
        }
        // A shipped bank with no lines at all fails here.
        EXPECT_GT(n, 0);
    }
}

}  // namespace
