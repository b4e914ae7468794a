// The bank position bar as a slider over the level list, and the fixed-pattern mode that
// switches every level pick to one chosen line, played through the in-memory backend.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include "tests/fixture.h"

namespace {

using testing_support::BoardFixture;

// A bank line whose level is its sort position when the levels are 0, 1, 2, ...
std::string bankLine(int level) {
    char head[16];
    std::snprintf(head, sizeof head, "%05da", level);
    return head + std::string("005884113776221669");
}

struct BankSliderTest : BoardFixture {
    void SetUp() override {
        platform.random().seed(11);
        f.Form_Load();
        fillBank(1000);
        sink.clear();
    }
    void fillBank(int n) {
        f.Listsort.clear();
        for (int i = n - 1; i >= 0; --i) f.Listsort.addItem(bankLine(i));
    }
    std::string status() const {
        for (auto it = sink.ops.rbegin(); it != sink.ops.rend(); ++it)
            if (it->kind == ui::DrawOp::Text && it->x1 == 100 && it->y1 == 9 * f.cellSize + 300) return it->text;
        return "<none>";
    }
    bool levelItemsEnabled() const {
        for (auto* item : f.ranqt)
            if (!item->enabled()) return false;
        return true;
    }
};

TEST_F(BankSliderTest, DraggingMovesTheShownPositionOnly) {
    f.Label3.resize(3000, 300);  // w = 3,050
    const struct {
        int button;
        double x, y;
        int shown;  // expected position; 0: nothing changes
    } cases[] = {
        {1, 0, 10, 1},        // Int(0) - 8 clamps to 1
        {1, 1525, 100, 500},  // Int(1,525 * 1,017 / 3,050) - 8
        {1, 1525, 200, 501},  // the lower half adds one
        {1, 3000, 100, 992},
        {1, 3049, 299, 1000},
        {1, 9000, 0, 1000},  // beyond the bar: the last line
        {1, -500, 0, 1},
        {2, 1525, 100, 0},  // the right button
        {0, 1525, 100, 0},  // no button
        {3, 1525, 100, 0},  // both buttons
    };
    const int fixedBefore = f.fixedPattern;
    const std::string board = f.Getss();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.button) + " " + std::to_string(c.x) + "," + std::to_string(c.y));
        f.bankPos = 7;
        f.Label3.setCaption("before");
        f.Label3_MouseMove(c.button, 0, c.x, c.y);
        if (c.shown == 0) {
            EXPECT_EQ(f.bankPos, 7);
            EXPECT_EQ(f.Label3.caption(), "before");
        } else {
            EXPECT_EQ(f.bankPos, c.shown);
            EXPECT_EQ(f.Label3.caption(), "1------" + std::to_string(c.shown) + "------1000");
        }
    }
    EXPECT_EQ(f.fixedPattern, fixedBefore);
    EXPECT_EQ(f.Getss(), board);  // no puzzle is loaded
}

TEST_F(BankSliderTest, TheBarStaysRightAlignedUnderTheBoard) {
    for (int width : {2400, 3000, 900}) {
        f.Label3.resize(width, 300);
        f.Label3.setCaption("1------5------1000");
        EXPECT_EQ(f.Label3.left, 9 * f.cellSize + 150 - width);
        EXPECT_EQ(f.Label3.top, 9 * f.cellSize + 250);
    }
}

TEST_F(BankSliderTest, AClickTakesTheShownPositionOnlyWhileTheModeIsOn) {
    const struct {
        bool modeOn;
        std::string caption;
        int pattern;       // fixedPattern afterwards
        std::string said;  // status line afterwards
    } cases[] = {
        {false, "1------12------1000", 3, "<none>"},
        {true, "1------12------1000", 12, "使用題型: 12"},
        {true, "1------12345------20000", 12345, "使用題型: 12345"},  // more than 9,999 lines
        {true, "Level 3", 0, "使用題型: 0"},                            // no position in the caption
        {true, "1------99999999999------1", 2147483647, "使用題型: 2147483647"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        sink.clear();
        f.prtsame->setChecked(c.modeOn);
        f.fixedPattern = 3;
        f.Label3.setCaption(c.caption);
        f.Label3_Click();
        EXPECT_EQ(f.fixedPattern, c.pattern);
        EXPECT_EQ(status(), c.said);
    }
}

TEST_F(BankSliderTest, SwitchingTheModeOnFixesTheLineOnTheBoard) {
    f.ranqt[3]->click();
    const int line = f.lastBankLine;
    f.prtsame->click();
    EXPECT_TRUE(f.prtsame->checked());
    EXPECT_FALSE(levelItemsEnabled());
    EXPECT_EQ(f.fixedPattern, line + 1);
    EXPECT_EQ(status(), "固定題型: " + std::to_string(line + 1));
    // Every pick now loads that line, whatever band it names.
    for (int band : {0, 6}) {
        f.pickLvlQust(band);
        EXPECT_EQ(f.lastBankLine, line);
    }
    // A disabled level item does nothing.
    f.ranqt[0]->click();
    EXPECT_TRUE(f.ranqt[3]->checked());

    f.prtsame->click();
    EXPECT_FALSE(f.prtsame->checked());
    EXPECT_TRUE(levelItemsEnabled());
    EXPECT_EQ(f.fixedPattern, 0);
    EXPECT_EQ(status(), "取消固定題型 ");
}

TEST_F(BankSliderTest, SwitchingOnWithoutABankPuzzleOnTheBoard) {
    const struct {
        int checkedItem;  // -1: none
        int firstLine, lastLine;  // where the pick may land
    } cases[] = {
        {2, 285, 428},  // a random line of level 3 is picked and fixed
        {-1, -1, -1},   // nothing is picked: the pattern is 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.checkedItem);
        f.prtsame->setChecked(false);
        f.fixedPattern = 0;
        for (size_t i = 0; i < f.ranqt.size(); ++i) f.ranqt[i]->setChecked(static_cast<int>(i) == c.checkedItem);
        f.lastBankLine = -1;
        f.prtsame_Click();
        EXPECT_TRUE(f.prtsame->checked());
        if (c.checkedItem < 0) {
            EXPECT_EQ(f.lastBankLine, -1);
            EXPECT_EQ(f.fixedPattern, 0);
        } else {
            EXPECT_GE(f.lastBankLine, c.firstLine);
            EXPECT_LE(f.lastBankLine, c.lastLine);
            EXPECT_EQ(f.fixedPattern, f.lastBankLine + 1);
        }
        EXPECT_EQ(status(), "固定題型: " + std::to_string(f.fixedPattern));
    }
}

TEST_F(BankSliderTest, APatternAlreadySetIsOnlyShown) {
    f.prtsame->setChecked(false);
    f.fixedPattern = 17;
    f.lastBankLine = 400;
    f.prtsame_Click();
    EXPECT_EQ(f.fixedPattern, 17);
    EXPECT_EQ(status(), "固定題型: 17");
}

TEST_F(BankSliderTest, TheModeIsRefusedForAVariantPuzzle) {
    f.variantLoaded = true;
    f.prtsame->setChecked(false);
    f.fixedPattern = 0;
    f.prtsame_Click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, "不支援 非標準數獨");
    EXPECT_EQ(platform.messages[0].buttons, ui::MB_OK);
    EXPECT_FALSE(f.prtsame->checked());
    EXPECT_TRUE(levelItemsEnabled());
    EXPECT_EQ(f.fixedPattern, 0);
}

// The player's way out of the previous/next stepping: the mode shows on its menu item, which
// switches it off, after which the level items draw at random again.
TEST_F(BankSliderTest, AfterNextPuzzleTheModeShowsAndCanBeSwitchedOff) {
    f.ranqt[0]->click();
    f.nexttop[1]->click();
    ASSERT_TRUE(f.prtsame->visible());
    EXPECT_TRUE(f.prtsame->checked());
    const int fixedLine = f.lastBankLine;
    f.ranqt[0]->click();
    EXPECT_EQ(f.lastBankLine, fixedLine);  // the fixed line again

    f.prtsame->click();
    EXPECT_FALSE(f.prtsame->checked());
    std::set<int> lines;
    for (int i = 0; i < 20; ++i) {
        f.ranqt[0]->click();
        lines.insert(f.lastBankLine);
    }
    EXPECT_GT(lines.size(), 1u);
}

// Drag to a line, click to take it over, and the next pick loads it.
TEST_F(BankSliderTest, DragThenClickFixesTheLineThePlayerChose) {
    f.prtsame->click();
    f.Label3.resize(3000, 300);
    f.Label3_MouseMove(1, 0, 1525, 100);
    f.Label3_Click();
    EXPECT_EQ(f.fixedPattern, 500);
    f.pickLvlQust(0);
    EXPECT_EQ(f.lastBankLine, 499);
    EXPECT_EQ(f.puzzleLevel, 499);
    EXPECT_EQ(f.Label3.caption(), "1------500------1000");
}

}  // namespace
