// Moving between region variants, overlapping boards, the temporary bank and the non-3x3 window:
// what one puzzle leaves behind must not change how the next one is saved, shown or played.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "library/text_files.h"
#include "tests/bank_fixture.h"
#include "variants/pz3.h"
#include "variants/variant_kinds.h"

namespace {

using testing_support::BankFixture;

struct WindowSwitchTest : BankFixture {
    // The record part of the last line of the temporary bank.
    int count(const std::function<bool(int, int)>& pred) const {
        int n = 0;
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) n += pred(c, r) ? 1 : 0;
        return n;
    }
    int entered() const {
        return count([this](int c, int r) { return !f.cellDigit(c, r).empty() && f.givenFlag(c, r) == 0; });
    }
    int inRegions() const {
        return count([this](int c, int r) { return !f.regionCode(c, r).empty(); });
    }
    // The background colours the board's cells show now (the last fill of each cell since the
    // picture was last cleared).
    std::set<ui::Colour> cellBackgrounds() const {
        std::map<std::pair<int, int>, ui::Colour> back;
        const int z = f.cellSize;
        for (const auto& op : sink.ops) {
            if (op.kind == ui::DrawOp::Cls) back.clear();
            if (op.kind != ui::DrawOp::FilledBox || op.x1 < 220 || op.y1 < 220) continue;
            if ((op.x1 - 220) % z == 0 && (op.y1 - 220) % z == 0 && op.x2 - op.x1 == z - 50)
                back[{(op.x1 - 220) / z, (op.y1 - 220) / z}] = op.colour;
        }
        std::set<ui::Colour> out;
        for (const auto& [cell, colour] : back) out.insert(colour);
        return out;
    }
    // A plain puzzle of the level bank, and the two ways a plain board reaches the main window
    // from elsewhere: a line of the temporary bank chosen, a 9x9 board sent back from pz4.
    std::string plain() const { return puzl::expandPairs(f.Listsort.list(100).substr(6)); }
    void chooseTempBankLine(const std::string& record) {
        f.List1.clear();
        f.List1.addItem(puzl::tempBankLine("# 2026-01-01 10:00:00  30    0 (X)", record));
        f.List1.setListIndex(0);
    }
    void takeBoardBackFromPz4(const std::string& text) {
        f.Command2Tag = text;
        f.Command2_Click();
    }
    // The Colors and Swordfish files, three bank lines each.
    void writeSpecialFiles() const {
        std::string lines;
        for (int i : {20, 100, 150}) lines += f.Listsort.list(i) + "\r\n";
        dir.write("puzlcolors.txt", lines);
        dir.write("puzltriple.txt", lines);
    }
    // A puzzle text as the web text the clipboard reader takes: a digit or "-" per cell.
    static std::string webText(const std::string& groups) {
        std::string cells(81, '-');
        for (size_t i = 0; i + 2 < groups.size(); i += 3)
            if (groups.compare(i, 3, "///") != 0)
                cells[static_cast<size_t>((groups[i] - '0') + 9 * (groups[i + 1] - '0'))] = groups[i + 2];
        std::string text;
        for (int r = 0; r < 9; ++r) text += cells.substr(static_cast<size_t>(9 * r), 9) + "\r";
        return text;
    }
    // The marks of the list commands that "上一題" and "下一題" follow: the six variants, then
    // Colors, Swordfish and the overlapping boards.
    std::string listMarks() const {
        std::string s;
        for (const ui::MenuItem* item : f.colorpuzlku) s += item->checked() ? "1" : "0";
        for (const ui::MenuItem* item : {f.colors, f.pztriple, f.puzldouble}) s += item->checked() ? "1" : "0";
        return s;
    }
    std::string lastSavedRecord() {
        const auto lines = fileLines("pz.txt");
        if (lines.empty()) return {};
        const std::string& line = lines.back();
        const size_t p = line.find("///");
        return p == std::string::npos ? line : line.substr(line.rfind(' ', p) + 1);
    }
};

TEST_F(WindowSwitchTest, APlainBoardThatFollowsAVariantIsSavedPlain) {
    struct Case {
        const char* what;
        std::function<void()> load;  // puts a plain board on the main window
    };
    const Case cases[] = {
        {"a board of an overlapping puzzle, its window closed",
         [this] {
             f.puzldouble_Click();
             f.pz3win->Form_Unload();
         }},
        {"a plain line of the temporary bank", [this] { chooseTempBankLine(plain() + "///"); }},
        {"a 9x9 board back from the non-3x3 window", [this] { takeBoardBackFromPz4(plain()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.colorpuzlku_Click(1);  // the diagonal variant
        ASSERT_EQ(f.form.tag[0], 'x');
        c.load();
        ASSERT_FALSE(f.variantLoaded);
        ASSERT_FALSE(module.overlapMode);

        platform.answers = {ui::ID_OK};
        f.save_Click();
        const std::string record = lastSavedRecord();
        EXPECT_EQ(record.find("///xx"), std::string::npos) << record;
        // Read back, it is the plain puzzle it was, not a diagonal one.
        EXPECT_FALSE(f.variantLoaded);
        EXPECT_EQ(f.form.tag.find('x'), std::string::npos) << f.form.tag;
    }
}

TEST_F(WindowSwitchTest, EachVariantSavedWithOrWithoutPlayersDigitsComesBackAsItWas) {
    for (int k = 0; k < 6; ++k) {
        const variants::VariantKind& kind = variants::variantKinds()[static_cast<size_t>(k)];
        for (int steps : {0, 1}) {
            SCOPED_TRACE(std::string(kind.letter) + (steps ? " with a digit placed" : " as loaded"));
            f.colorpuzlku_Click(k);
            f.ansone->setChecked(false);
            for (int press = 0; press < 2 * steps; ++press) f.ansone_Click();
            ASSERT_EQ(entered(), steps);
            const int regionCells = inRegions();
            const std::set<ui::Colour> backgrounds = cellBackgrounds();

            platform.answers = {ui::ID_OK};
            f.save_Click();
            f.lastqt_Click();  // the saved line read back
            EXPECT_EQ(f.form.caption(), "存檔題庫");
            EXPECT_EQ(f.form.tag.substr(0, 1), kind.letter);
            EXPECT_EQ(f.noBoxes, kind.noBoxes);
            EXPECT_EQ(f.oddEvenMode, kind.oddEven);
            EXPECT_EQ(entered(), steps);
            EXPECT_EQ(inRegions(), regionCells);
            EXPECT_EQ(cellBackgrounds(), backgrounds) << "regions and boxes drawn as from the menu";
            // Still the one puzzle under its rules: the solve command fills the board.
            f.look2_Click(0);
            EXPECT_EQ(count([this](int c, int r) { return f.cellDigit(c, r).empty(); }), 0)
                << f.form.caption();
        }
    }
}

TEST_F(WindowSwitchTest, NextBlockIsOfferedOnlyWhileAnOverlappingPuzzleIsInPlay) {
    struct Case {
        const char* what;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"its window closed", [this] { f.pz3win->Form_Unload(); }},
        {"a region variant chosen", [this] { f.colorpuzlku_Click(3); }},
        {"a plain line of the temporary bank", [this] { chooseTempBankLine(plain()); }},
        {"a 9x9 board back from the non-3x3 window", [this] { takeBoardBackFromPz4(plain()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.puzldouble_Click();
        ASSERT_EQ(f.lvl->caption(), "下一區塊");
        c.leave();
        ASSERT_FALSE(module.overlapMode);
        EXPECT_NE(f.lvl->caption(), "下一區塊");
    }
}

// Every load that puts another puzzle on the main board leaves the overlapping boards as Shift+F1
// does: their window closes, so that no click on it can hand an old board over. A load that is
// refused leaves the boards in play, window and all.
TEST_F(WindowSwitchTest, EveryLoadThatLeavesTheOverlappingBoardsClosesTheirWindow) {
    writeSpecialFiles();
    // A plain puzzle saved to the temporary bank (Ctrl+S).
    f.ranqt_Click(0);
    platform.answers = {ui::ID_OK};
    f.save_Click();
    struct Case {
        const char* what;
        std::function<void()> load;
        bool leaves;
    };
    const Case cases[] = {
        {"Ctrl+R", [this] { f.lastqt_Click(); }, true},
        {"a line of the temporary bank clicked",
         [this] {
             f.read_Click();
             f.List1.setListIndex(f.List1.listCount() - 1);
         },
         true},
        {"the clipboard",
         [this] {
             platform.clipboard = webText(plain());
             f.readweb_Click();
         },
         true},
        {"Level 1", [this] { f.ranqt_Click(0); }, true},
        {"a region variant", [this] { f.colorpuzlku_Click(0); }, true},
        {"a Colors puzzle", [this] { f.colors_Click(); }, true},
        {"a Swordfish puzzle", [this] { f.pztriple_Click(); }, true},
        {"Shift+F5", [this] { f.ranqt44_Click(); }, true},
        {"a 9x9 board back from the non-3x3 window", [this] { takeBoardBackFromPz4(plain()); }, true},
        {"a temporary-bank line that breaks the rules", [this] { chooseTempBankLine("001101///"); }, false},
        {"a clipboard text without a puzzle",
         [this] {
             platform.clipboard = std::string(80, 'x');
             f.readweb_Click();
         },
         false},
        {"a Swordfish file that is gone",
         [this] {
             std::filesystem::remove(dir.path() / "puzltriple.txt");
             f.pztriple_Click();
             writeSpecialFiles();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.puzldouble_Click();
        // Three digits typed on the board in play.
        for (int typed = 0, i = 0; typed < 3 && i < 81; ++i) {
            f.curCol = i % 9;
            f.curRow = i / 9;
            if (!f.cellDigit(f.curCol, f.curRow).empty()) continue;
            f.Form_KeyUp(f.candText(f.curCol, f.curRow)[0], 0);
            ++typed;
        }
        const std::string boards = module.subBoardText[0] + module.subBoardText[1];
        const std::string before = f.Getss();
        platform.messages.clear();
        c.load();
        if (c.leaves) {
            EXPECT_FALSE(module.overlapMode);
            EXPECT_FALSE(f.pz3win->form.visible()) << "the overlapping window closes";
            EXPECT_EQ(module.pz3Surface, nullptr);
            EXPECT_NE(f.lvl->caption(), "下一區塊");
            EXPECT_NE(f.Getss(), before);
        } else {
            EXPECT_TRUE(module.overlapMode);
            EXPECT_TRUE(f.pz3win->form.visible());
            EXPECT_EQ(f.lvl->caption(), "下一區塊");
            EXPECT_EQ(f.Getss(), before);
            EXPECT_EQ(module.subBoardText[0] + module.subBoardText[1], boards);
        }
    }
}

// A puzzle of another kind than the last list command's drops that command's mark, so that
// "下一題" goes on with the kind on the board, never back into the list of the puzzle before.
TEST_F(WindowSwitchTest, APuzzleOfAnotherKindDropsTheMarkOfTheKindBefore) {
    writeSpecialFiles();
    struct Source {
        const char* what;
        std::function<void()> load;
    };
    const Source before[] = {
        {"overlapping boards, their window closed",
         [this] {
             f.puzldouble_Click();
             f.pz3win->Form_Unload();
         }},
        {"a Colors puzzle", [this] { f.colors_Click(); }},
        {"a Swordfish puzzle", [this] { f.pztriple_Click(); }},
        {"a diagonal puzzle", [this] { f.colorpuzlku_Click(1); }},
    };
    const Source plainLoads[] = {
        {"the clipboard",
         [this] {
             platform.clipboard = webText(plain());
             f.readweb_Click();
         }},
        {"a plain line of the temporary bank", [this] { chooseTempBankLine(plain() + "///"); }},
        {"the random filling", [this] { f.ranqt44_Click(); }},
        {"a 9x9 board back from the non-3x3 window", [this] { takeBoardBackFromPz4(plain()); }},
    };
    for (const Source& b : before)
        for (const Source& a : plainLoads) {
            SCOPED_TRACE(std::string(b.what) + ", then " + a.what);
            b.load();
            a.load();
            EXPECT_EQ(listMarks(), "000000000");
            f.nexttop[1]->click();  // a plain puzzle: the next one comes from the level bank
            EXPECT_TRUE(f.prtsame->checked());
            EXPECT_GE(f.lastBankLine, 0);
            EXPECT_FALSE(f.variantLoaded);
            EXPECT_FALSE(module.overlapMode);
            EXPECT_FALSE(f.pz3win && f.pz3win->form.visible()) << "the overlapping window stays closed";
            f.prtsame->setChecked(false);
            f.fixedPattern = 0;
        }

    // A variant line of the temporary bank ticks its own kind: "下一題" brings the next of it.
    for (const Source& b : before) {
        SCOPED_TRACE(std::string(b.what) + ", then a disjoint line of the temporary bank");
        b.load();
        chooseTempBankLine(variants::builtinVariantText(3));
        EXPECT_EQ(listMarks(), "000100000");
        f.nexttop[1]->click();
        EXPECT_TRUE(f.variantLoaded);
        EXPECT_EQ(f.form.tag.substr(0, 1), "z");
        EXPECT_FALSE(module.overlapMode);
    }
}

// Every load starts the score of the new puzzle from 0: the next step on it shows "0/" before
// its own points, whatever the puzzle before had scored.
TEST_F(WindowSwitchTest, EveryPuzzleLoadStartsTheScoreAfresh) {
    // A level-3 puzzle stepped on, its F12 mark left at the solving press, then odd/even.
    f.ranqt_Click(2);
    f.ansone->setChecked(false);
    // A first single may score nothing once shared among its list: a few steps then.
    for (int press = 0; press < 41 && !(f.diffScore > 0 && f.ansone->checked()); ++press) f.ansone_Click();
    ASSERT_GT(f.diffScore, 0);
    ASSERT_TRUE(f.ansone->checked());
    f.colorpuzlku_Click(2);
    f.ansone_Click();
    const std::string caption = f.form.caption();
    EXPECT_NE(caption.find("           0/"), std::string::npos) << caption;

    writeSpecialFiles();
    struct Load {
        const char* what;
        std::function<void()> load;
    };
    const Load loads[] = {
        {"a level command", [this] { f.ranqt_Click(1); }},
        {"the next level-bank line", [this] { f.nexttop_Click(1); }},
        {"the repeat command", [this] { f.upsame_Click(); }},
        {"a colour puzzle", [this] { f.colorpuzlku_Click(0); }},
        {"a diagonal puzzle", [this] { f.colorpuzlku_Click(1); }},
        {"an odd/even puzzle", [this] { f.colorpuzlku_Click(2); }},
        {"a disjoint puzzle", [this] { f.colorpuzlku_Click(3); }},
        {"an irregular puzzle", [this] { f.colorpuzlku_Click(4); }},
        {"a no-box puzzle", [this] { f.colorpuzlku_Click(5); }},
        {"the next variant", [this] { f.nexttop_Click(1); }},
        {"overlapping boards", [this] { f.puzldouble_Click(); }},
        {"a Colors puzzle", [this] { f.colors_Click(); }},
        {"a Swordfish puzzle", [this] { f.pztriple_Click(); }},
        {"a plain line of the temporary bank", [this] { chooseTempBankLine(plain() + "///"); }},
        {"a variant line of the temporary bank", [this] { chooseTempBankLine(variants::builtinVariantText(1)); }},
        {"the clipboard",
         [this] {
             platform.clipboard = webText(plain());
             f.readweb_Click();
         }},
        {"the random filling", [this] { f.ranqt44_Click(); }},
        {"a 9x9 board back from the non-3x3 window", [this] { takeBoardBackFromPz4(plain()); }},
    };
    for (const Load& l : loads) {
        SCOPED_TRACE(l.what);
        f.diffScore = 77;
        l.load();
        EXPECT_EQ(f.diffScore, 0);
    }
}

// The candidates the overlapping window shows now, by canvas cell: the candidate text drawn in
// each cell's candidate area since the background box last wiped it.
std::map<std::pair<int, int>, std::string> candidatesShown(const ui::RecordingSink& pz3Sink) {
    std::map<std::pair<int, int>, std::string> shown;
    for (const auto& op : pz3Sink.ops) {
        if (op.kind == ui::DrawOp::Cls) shown.clear();
        const int x = op.x1 - 200, y = op.y1 - 200;
        if (op.kind == ui::DrawOp::Text && op.fontSize == 8 && x % 450 == 30 && (y % 450 == 30 || y % 450 == 180))
            shown[{x / 450, y / 450}] += op.text;
        if (op.kind == ui::DrawOp::FilledBox && x % 450 == 25 && y % 450 == 25) shown.erase({x / 450, y / 450});
    }
    return shown;
}

TEST_F(WindowSwitchTest, NoHintsLeavesNoCandidatesInTheOverlappingWindow) {
    ui::RecordingSink pz3Sink;
    f.pz3Created = [&pz3Sink](variants::Pz3& p) { p.form.surface.setSink(&pz3Sink); };
    auto cellsShowingCandidates = [&pz3Sink] { return candidatesShown(pz3Sink).size(); };
    f.puzldouble_Click();
    EXPECT_GT(cellsShowingCandidates(), 0u);
    f.hint_Click(0);  // "不提示"
    EXPECT_EQ(cellsShowingCandidates(), 0u);
    f.hint_Click(3);
    EXPECT_GT(cellsShowingCandidates(), 0u);
}

TEST_F(WindowSwitchTest, TheMainWindowNamesTheOverlappingPuzzleItPlays) {
    f.colorpuzlku_Click(1);
    f.listPos = 4;
    f.useListPos = true;
    f.puzldouble_Click();
    f.useListPos = false;
    const std::string n = std::to_string(f.List5.listCount());
    EXPECT_EQ(f.pz3win->form.caption(), "重疊 數獨  5/" + n);
    EXPECT_EQ(f.form.caption(), "重疊 數獨  5/" + n);
}

}  // namespace
