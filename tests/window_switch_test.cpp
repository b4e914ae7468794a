// Moving between region variants, overlapping boards, the temporary bank and the non-3x3 window:
// what one puzzle leaves behind must not change how the next one is saved, shown or played.
#include <gtest/gtest.h>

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
