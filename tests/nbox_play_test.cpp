// Playing the non-3x3 window on the in-memory backend: keys, presses, pointer movement and the
// label; choosing shapes, stepping through a list, saving and reloading in a temporary working
// directory; the magnified window of the large boards; printing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "nbox/box_lists.h"
#include "nbox/box_record.h"
#include "nbox/pz4.h"
#include "tests/file_size_limit.h"
#include "tests/fixture.h"
#include "tests/nbox_exact_cover.h"

namespace {

using testing_support::TempDir;

struct Pz4Play : ::testing::Test {
    ui::MemoryPlatform platform;
    puzl::Module module;
    TempDir dir;
    std::unique_ptr<board::Formpz> f;
    nbox::pz4* w = nullptr;
    ui::RecordingSink sink;

    Pz4Play() { open(); }
    void open() {
        module.workDir = dir.path();
        f = std::make_unique<board::Formpz>(platform, module);
        w = &f->pz4Window();
        w->form.surface.setSink(&sink);
    }
    // Loads a record as the loader takes it, candidates hidden unless asked.
    void load(const std::string& record, bool hint = false) {
        w->hint->setChecked(hint);
        w->List5.tag = record;
        w->Command1_Click();
    }
    int S() const { return w->nbCellSize; }
    // The pointer at a fraction of the width of cell (c, r), mid-height.
    double px(int c, double fraction = 0.5) const { return 200 + (c + fraction) * S(); }
    double py(int r) const { return 200 + (r + 0.5) * S(); }
    void move(int c, int r, double fraction = 0.5, int button = 0) { w->Form_MouseMove(button, 0, px(c, fraction), py(r)); }
    void press(int c, int r, int button = 1) { w->Form_MouseDown(button, 0, px(c), py(r)); }
    void cursor(int c, int r) { w->nbCurCol = c; w->nbCurRow = r; }
    int givens() const {
        int n = 0;
        for (int r = 0; r < w->side(); ++r)
            for (int c = 0; c < w->side(); ++c) n += w->nbGiven(c, r) == 1 && !w->nbValue(c, r).empty();
        return n;
    }
};

// 4 x 3 boxes: a given 5 at (0, 0) and an entered 7 at (2, 0).
constexpr const char* kTwelve = "43____aa5///ca7";

TEST_F(Pz4Play, KeysEnterEraseAndAdvance) {
    load(kTwelve);
    struct Case {
        const char* name;
        int col, row, key;
        std::string cell;       // the cell's symbol after the key
        int nextCol, nextRow;
    };
    const Case cases[] = {
        {"a symbol key replaces an entry", 2, 0, '9', "9", 3, 0},
        {"a letter of the board", 3, 0, 'B', "B", 4, 0},
        {"space empties an entry", 2, 0, ' ', "", 3, 0},
        {"so does 0", 3, 0, '0', "", 4, 0},
        {"a letter beyond the board enters nothing", 5, 0, 'D', "", 6, 0},
        {"any key that types at a row's end moves to the next row", 11, 4, 'Z', "", 0, 5},
        {"and at the board's end to its first cell", 11, 11, 'X', "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cursor(c.col, c.row);
        w->Form_KeyUp(c.key, 0);
        EXPECT_EQ(w->nbValue(c.col, c.row), c.cell);
        EXPECT_EQ(w->nbGiven(c.col, c.row), 0);
        EXPECT_EQ(std::make_pair(w->nbCurCol, w->nbCurRow), std::make_pair(c.nextCol, c.nextRow));
        EXPECT_EQ(w->form.caption(), "(" + std::to_string(c.nextCol + 1) + "," + std::to_string(c.nextRow + 1) + ")");
    }
    // A key on a given changes nothing, not even the cursor or the caption.
    cursor(0, 0);
    w->form.setCaption("before");
    w->Form_KeyUp('1', 0);
    EXPECT_EQ(w->nbValue(0, 0), "5");
    EXPECT_EQ(std::make_pair(w->nbCurCol, w->nbCurRow), std::make_pair(0, 0));
    EXPECT_EQ(w->form.caption(), "before");
}

// The key of what a cell shows enters it: K and S where B and G show as k and s, keypad digits
// as the top row; function keys, the keypad's signs and keys held with Ctrl enter nothing and
// leave the cursor where it is.
TEST_F(Pz4Play, KeysEnterWhatTheBoardShows) {
    struct Case { const char* record; int key; std::string symbol; int shift = 0; };
    const Case cases[] = {
        {"44____", 'B', "B"}, {"44____", 'G', "G"}, {"44____", 'K', "B"}, {"44____", 'S', "G"},
        {"43____", 'K', "B"}, {"43____", 'S', ""},  {"55____", 'K', "K"}, {"55____", 'S', ""},
        {"43____", 97, "1"},  {"43____", 98, "2"},  {"55____", 105, "9"}, {"53____", 97, "1"},
        {"55____", 112, ""},  {"55____", 123, ""},  {"43____", 106, ""},  {"43____", 107, ""},
        {"43____", 'A', "A", 1}, {"43____", 'A', "", 2}, {"43____", 'N', "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.record) + " key " + std::to_string(c.key));
        load(c.record);
        cursor(1, 1);
        w->Form_KeyUp(c.key, c.shift);
        EXPECT_EQ(w->nbValue(1, 1), c.symbol);
        const bool types = c.shift < 2 && c.key != 106 && c.key != 107 && c.key < 112;
        EXPECT_EQ(std::make_pair(w->nbCurCol, w->nbCurRow), std::make_pair(types ? 2 : 1, 1));
    }
    // Keypad 0 empties a cell as 0 does.
    load("43____///bb5");
    cursor(1, 1);
    w->Form_KeyUp(96, 0);
    EXPECT_EQ(w->nbValue(1, 1), "");
    // B and G show as k and s, whichever key entered them.
    load("44____");
    cursor(1, 1);
    w->Form_KeyUp('S', 0);
    EXPECT_EQ(sink.texts().back(), "s");
}

TEST_F(Pz4Play, PressesEnterTheLabelOrACandidate) {
    load(kTwelve, true);
    // Cell (1, 1) of the 12-board: its candidates, in order.
    const std::string cand = w->nbCand(1, 1);
    ASSERT_GE(cand.size(), 3u);
    // The pointer over the last strip makes the label offer the last candidate; a press enters it.
    move(1, 1, 0.99);
    EXPECT_EQ(w->Label2.caption(), w->LUcase(cand.substr(cand.size() - 1)));
    press(1, 1);
    EXPECT_EQ(w->nbValue(1, 1), cand.substr(cand.size() - 1));
    EXPECT_FALSE(w->Label2.visible());
    // Label hidden: a left press enters the first candidate.
    const std::string next = w->nbCand(3, 3);
    press(3, 3);
    EXPECT_EQ(w->nbValue(3, 3), next.substr(0, 1));
    // The right button enters the second of exactly two candidates, and nothing with more.
    load("32____");
    w->setCand(4, 4, "25");
    w->setCand(5, 5, "136");
    press(4, 4, 2);
    press(5, 5, 2);
    EXPECT_EQ(w->nbValue(4, 4), "5");
    EXPECT_EQ(w->nbValue(5, 5), "");
}

TEST_F(Pz4Play, APressNeverWritesOverAGiven) {
    load(kTwelve);
    move(1, 0, 0.1);                 // the label shows a candidate of (1, 0)
    ASSERT_TRUE(w->Label2.visible());
    ASSERT_FALSE(w->Label2.caption().empty());
    cursor(0, 0);                    // the cursor on the given
    press(0, 0);
    press(0, 0, 2);
    EXPECT_EQ(w->nbValue(0, 0), "5");
    EXPECT_EQ(w->nbGiven(0, 0), 1);
    // While the cursor sits on a given a press elsewhere does not move it.
    press(6, 6);
    EXPECT_EQ(std::make_pair(w->nbCurCol, w->nbCurRow), std::make_pair(0, 0));
    EXPECT_EQ(w->nbValue(6, 6), "");
}

TEST_F(Pz4Play, PointerCaptionLabelAndRightDrag) {
    load(kTwelve);
    // Over an entered cell: its symbol in brackets, then the rule candidates of the cell.
    move(2, 0);
    EXPECT_EQ(w->form.caption(), "(3,1) [7]  " + w->LUcase(w->getLb(2, 0)));
    EXPECT_EQ(std::make_pair(w->nbCurCol, w->nbCurRow), std::make_pair(2, 0));
    // Over the given with no button: the label and the frame hide, and keys fall on the given,
    // which takes none.
    move(0, 0);
    EXPECT_FALSE(w->Label2.visible());
    EXPECT_FALSE(w->Shape1.visible());
    EXPECT_EQ(std::make_pair(w->nbCurCol, w->nbCurRow), std::make_pair(0, 0));
    // Four strips for four candidates: the first in the left quarter, the fourth in the right.
    w->hint->setChecked(true);
    w->setCand(5, 5, "13AB");
    move(5, 5, 0.1);
    EXPECT_EQ(w->Label2.caption(), "1");
    move(5, 5, 0.9);
    EXPECT_EQ(w->Label2.caption(), "k");
    EXPECT_TRUE(w->Label2.visible());
    EXPECT_EQ(w->Label2.left, 200 + 6 * S() - 200);
    EXPECT_EQ(w->Label2.top, 200 + 5 * S() + 50);
    // A right drag across the row empties the entry and leaves the given.
    move(0, 0, 0.5, 2);
    move(2, 0, 0.5, 2);
    EXPECT_EQ(w->nbValue(0, 0), "5");
    EXPECT_EQ(w->nbValue(2, 0), "");
}

TEST_F(Pz4Play, LabelClickEntersItsSymbol) {
    load(kTwelve);
    move(4, 4, 0.01);
    const std::string shown = w->Label2.caption();
    ASSERT_FALSE(shown.empty());
    w->Label2_Click();
    EXPECT_EQ(w->LUcase(w->nbValue(4, 4)), shown);
}

TEST_F(Pz4Play, LargeBoardsEnterThroughTheMagnifiedWindow) {
    load("66____");
    EXPECT_TRUE(w->pz5.form.visible());
    EXPECT_EQ(w->pz5.form.tag, "006");
    // A press with either button opens the pressed cell's box; keys and pointer do nothing.
    press(14, 31, 2);
    EXPECT_EQ(w->pz5.form.tag, "256");
    EXPECT_EQ(std::make_tuple(w->Shape1.left, w->Shape1.top, w->Shape1.width), std::make_tuple(200 + 12 * S(), 200 + 30 * S(), 6 * S()));
    cursor(0, 0);
    w->Form_KeyUp('1', 0);
    EXPECT_EQ(w->nbValue(0, 0), "");
    // A pick in the magnified window lands on the board.
    w->pz5.Form_MouseMove(0, 0, 200 + 500 * 2 + 10, 200 + 500 * 1 + 10);
    w->pz5.Form_KeyUp('Z', 0, "Z");
    EXPECT_EQ(w->nbValue(14, 31), "Z");
    // A 49-board: "215" in the box of "137" is column 9, row 22.
    load("77____");
    w->pz5DrawBox(7, 21);
    EXPECT_EQ(w->pz5.form.tag, "137");
    w->pz5.Form_MouseMove(0, 0, 200 + 500 * 2 + 10, 200 + 500 * 1 + 10);
    w->pz5.Form_KeyUp('5', 0, "5");
    EXPECT_EQ(w->nbValue(9, 22), "5");
    // While a solve of the board window lets events run, a pick changes nothing.
    w->busy = true;
    w->pz5.Form_KeyUp('6', 0, "6");
    w->busy = false;
    EXPECT_EQ(w->nbValue(9, 22), "5");
    // A small board closes it; so does closing the board window.
    load(kTwelve);
    EXPECT_FALSE(w->pz5.form.visible());
    load("66____");
    ASSERT_TRUE(w->pz5.form.visible());
    nbox::Pz5& zoom = w->pz5;
    auto keep = w->shared_from_this();
    w->Form_Unload();
    EXPECT_FALSE(zoom.form.visible());
    EXPECT_FALSE(zoom.loaded);
}

TEST_F(Pz4Play, ShapeItemsLoadDisguisedPuzzlesOfTheirShape) {
    for (int shape = 0; shape < 12; ++shape) {
        SCOPED_TRACE(shape);
        w->newtopic_Click(shape);
        const std::string header = nbox::LstTP(shape);
        const int n = (header[0] - '0') * (header[1] - '0');
        EXPECT_EQ(w->side(), n);
        EXPECT_EQ(w->List5.tag.substr(0, 6), header);
        const std::string expectedTitle = nbox::puzzleTitle(header, w->nbListIdx, w->shapeList.count());
        EXPECT_EQ(w->nbTitle, expectedTitle);
        EXPECT_EQ(w->form.caption(), expectedTitle);
        EXPECT_EQ(w->hint->checked(), shape < 7);
        // Every cell of the record reached the board.
        EXPECT_EQ(givens(), static_cast<int>((w->List5.tag.size() - 6) / 3));
        EXPECT_EQ(w->pz5.form.visible(), n > 30);
    }
    EXPECT_EQ(w->nbTitle, "9 x 9  數獨   1/1");
}

TEST_F(Pz4Play, BuiltinPuzzlesAreAnsweredToTheirSolution) {
    for (int shape = 0; shape < 8; ++shape)
        for (const std::string& rec : nbox::builtinItems(shape)) {
            SCOPED_TRACE(rec.substr(0, 30));
            load(rec, true);
            w->answer_Click();
            const int n = w->side();
            std::vector<int> cells;
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c) cells.push_back(puzl::symVal(n, w->nbValue(c, r)));
            // Every cell filled, and the filled board is a solution of the rules.
            EXPECT_EQ(std::count(cells.begin(), cells.end(), 0), 0);
            EXPECT_EQ(exact_cover::Dlx::solve(w->nbBoxW, w->nbBoxH, cells, 2), 1);
        }
}

TEST_F(Pz4Play, PreviousAndNextStayInTheListAndDisguiseByTheItemsShape) {
    w->newtopic_Click(0);
    w->nbListIdx = 0;
    const std::string before = w->List5.tag;
    w->nexttop_Click(0);
    EXPECT_EQ(w->List5.tag, before) << "previous on the first item does nothing";
    w->nexttop_Click(1);
    EXPECT_EQ(w->nbListIdx, 1);
    EXPECT_EQ(w->nbTitle, "2 x 3  數獨   2/2");
    w->nexttop_Click(1);
    EXPECT_EQ(w->nbListIdx, 1) << "next on the last item does nothing";
    // With a 36-board on display, stepping back still disguises the 6-board item as a 6-board:
    // every given keeps a symbol of its board.
    const int expected = static_cast<int>((nbox::builtinItems(0)[0].size() - 6) / 3);
    for (int k = 0; k < 10; ++k) {
        load("66____");
        w->nbListIdx = 1;
        w->nexttop_Click(0);
        ASSERT_EQ(w->side(), 6);
        EXPECT_EQ(givens(), expected);
    }
}

TEST_F(Pz4Play, LongLinesLoadInFullFromAListOfMoreThanAThousand) {
    // 1,001 short lines, then one of more than 1,024 characters: its reference is "66____1001",
    // ten characters long, which must never be taken for a record.
    std::string file;
    for (int i = 0; i < 1001; ++i) file += "66____001112\r\n";
    // 400 cells of a full 36-grid whose rows are shifts of each other.
    std::string longLine = "66____";
    for (int k = 0; k < 400; ++k) {
        const int x = k % 36, y = k / 36;
        longLine += nbox::recordTriple(36, x, y, puzl::symOf(36, (6 * (y % 6) + y / 6 + x) % 36 + 1));
    }
    file += longLine + "\r\n";
    dir.write("puzl16x16.txt", file);
    w->newtopic_Click(8);
    ASSERT_EQ(w->shapeList.count(), 1002);
    EXPECT_EQ(w->shapeList.items.back(), "66____1001");
    w->nbListIdx = 1000;
    w->nexttop_Click(1);
    EXPECT_EQ(w->List5.tag.size(), longLine.size());
    EXPECT_EQ(givens(), 400);
    EXPECT_EQ(w->nbTitle, "6 x 6  數獨   1002/1002");
}

TEST_F(Pz4Play, SaveReloadAndFindTheBoardAfterARestart) {
    load("32____aa1cb4///fe6");
    w->nbTitle = "kept";
    w->save_Click();
    EXPECT_EQ(w->List5.tag, "32____aa1cb4///fe6");
    EXPECT_EQ(w->nbValue(5, 4), "6");
    EXPECT_EQ(w->nbGiven(5, 4), 0);
    EXPECT_EQ(w->nbTitle, "kept");
    // A board of entries alone saves them as givens.
    load("43____///bb3cc4");
    w->save_Click();
    EXPECT_EQ(w->List5.tag, "43____bb3cc4");
    EXPECT_EQ(w->nbGiven(1, 1), 1);
    load("32____");
    w->lastsave_Click();
    EXPECT_EQ(w->side(), 12);
    EXPECT_EQ(w->nbValue(1, 1), "3");
    // A new program finds the saved boards in the lists of their shapes.
    f.reset();
    open();
    const nbox::ShapeList list = nbox::Lst5add(dir.path(), 0, -1);
    EXPECT_EQ(list.items.back(), "32____aa1cb4///fe6");
    EXPECT_EQ(w->newtopic[0]->caption(), "3 x 2 數獨   3 題");
    w->newtopic_Click(3);
    EXPECT_EQ(w->shapeList.items.back(), "43____bb3cc4");
    w->nbListIdx = w->shapeList.count() - 2;
    w->nexttop_Click(1);
    EXPECT_EQ(w->nbTitle, "3 x 4  數獨   3/3");
    EXPECT_EQ(givens(), 2);
    // The last saved board comes back as it was written, not disguised.
    w->lastsave_Click();
    EXPECT_EQ(w->List5.tag, "43____bb3cc4");
}

// A save writes what the window reads back, listed under its shape and loading as saved, or
// refuses with a message and writes nothing.
TEST_F(Pz4Play, ASaveComesBackOrIsRefused) {
    struct Cell { int x, y; const char* sym; int given; };
    struct Case {
        const char* name;
        const char* record;          // the board before the player's cells
        std::vector<Cell> typed;     // the player's entries
        const char* refusal;         // a part of the message, or "" for a save
        std::vector<Cell> back;      // the board as it comes back
    };
    const Case cases[] = {
        {"no givens, entries that share a symbol", "66____", {{0, 0, "J", 0}, {1, 0, "J", 0}, {2, 0, "K", 0}},
         "(1,1) 與 (2,1) 同一橫列 都是 J", {}},
        {"no givens, entries in one box", "32____", {{0, 0, "1", 0}, {1, 1, "1", 0}}, "(1,1) 與 (2,2) 同一區塊 都是 1", {}},
        {"an empty board", "66____", {}, "沒有符號", {}},
        {"a single symbol", "43____", {{3, 3, "5", 0}}, "只有一個符號", {}},
        {"no givens, entries that keep the rules", "66____", {{0, 0, "J", 0}, {1, 0, "K", 0}, {35, 35, "[", 0}}, "",
         {{0, 0, "J", 1}, {1, 0, "K", 1}, {35, 35, "[", 1}}},
        {"givens, and entries that break the rules", "43____aa5", {{1, 0, "5", 0}, {2, 0, "5", 0}}, "",
         {{0, 0, "5", 1}, {1, 0, "5", 0}, {2, 0, "5", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir.path() / "puzl12x12.txt");
        load(c.record);
        for (const Cell& e : c.typed) w->drawnumb(e.x, e.y, e.sym);
        const int shape = nbox::shapeOfRecord(c.record);
        const std::string countBefore = w->newtopic[static_cast<size_t>(shape)]->caption();
        platform.messages.clear();
        w->save_Click();
        if (*c.refusal) {
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_NE(platform.messages[0].prompt.find(c.refusal), std::string::npos) << platform.messages[0].prompt;
            EXPECT_FALSE(std::filesystem::exists(dir.path() / "puzl12x12.txt"));
            EXPECT_EQ(w->List5.tag, c.record);
            for (const Cell& e : c.typed) EXPECT_EQ(w->nbValue(e.x, e.y), e.sym) << "the board stays as it was";
            EXPECT_EQ(w->newtopic[static_cast<size_t>(shape)]->caption(), countBefore);
            continue;
        }
        EXPECT_TRUE(platform.messages.empty());
        // Listed under its shape, and the shape's count follows the file.
        const nbox::ShapeList list = nbox::Lst5add(dir.path(), shape, -1);
        EXPECT_EQ(list.lines.back(), w->List5.tag);
        EXPECT_EQ(w->newtopic[static_cast<size_t>(shape)]->caption(), nbox::shapeMenuCaption(shape, list));
        EXPECT_NE(w->newtopic[static_cast<size_t>(shape)]->caption(), countBefore);
        // The last saved board loads as it was saved.
        load("32____");
        w->lastsave_Click();
        ASSERT_EQ(w->side(), (c.record[0] - '0') * (c.record[1] - '0'));
        int filled = 0;
        for (int r = 0; r < w->side(); ++r)
            for (int x = 0; x < w->side(); ++x) filled += !w->nbValue(x, r).empty();
        EXPECT_EQ(filled, static_cast<int>(c.back.size()));
        for (const Cell& e : c.back) {
            EXPECT_EQ(w->nbValue(e.x, e.y), e.sym) << e.x << "," << e.y;
            EXPECT_EQ(w->nbGiven(e.x, e.y), e.given) << e.x << "," << e.y;
        }
    }
}

// After "最後存檔題", "上一題" and "下一題" the caption, the status line and the print name the board shown.
TEST_F(Pz4Play, TheCaptionNamesThePuzzleShown) {
    auto expectNamed = [&](const std::string& title) {
        EXPECT_EQ(w->nbTitle, title);
        EXPECT_EQ(w->form.caption(), title);
        EXPECT_EQ(sink.texts().back(), title);
        platform.printed.clear();
        platform.answers = {ui::ID_OK};
        w->prtdat_Click();
        const std::vector<std::string> printed = platform.printed.texts();
        EXPECT_NE(std::find(printed.begin(), printed.end(), title), printed.end()) << "the print's title";
    };
    w->newtopic_Click(3);
    w->nbListIdx = 0;
    w->nexttop_Click(1);
    expectNamed("3 x 4  數獨   2/2");
    w->nexttop_Click(0);
    expectNamed("3 x 4  數獨   1/2");
    load("43____///bb3cc4");
    w->save_Click();
    w->newtopic_Click(0);
    w->lastsave_Click();
    expectNamed("3 x 4  數獨   最後存檔題");
}

TEST_F(Pz4Play, FailedSaveAndForeignLastLine) {
    load(kTwelve);
    // A folder where the file should be: the line cannot be appended.
    std::filesystem::create_directory(dir.path() / "puzl12x12.txt");
    w->save_Click();
    EXPECT_EQ(sink.texts().back(), "存檔失敗  puzl12x12.txt");
    EXPECT_EQ(w->List5.tag, kTwelve);
    std::filesystem::remove(dir.path() / "puzl12x12.txt");
    // A last line of no known shape, or of a shape but no board of it, never reaches the board.
    for (const char* last : {"19____aa1", "43____00000", "99____aa1aa1", "43____aa1ba1"}) {
        dir.write("puzl12x12.txt", std::string("43____aa1\r\n") + last + "\r\n");
        w->lastsave_Click();
        EXPECT_EQ(w->List5.tag, kTwelve) << last;
        EXPECT_EQ(w->side(), 12);
        EXPECT_EQ(sink.texts().back(), "最後存檔題 不是 可讀取的題目");
    }
}

// A full disk: the failed save leaves no new puzl12x12.txt behind, and one that was there keeps
// its bytes.
TEST_F(Pz4Play, ASaveOnAFullDiskLeavesTheFolderAsItWas) {
    const auto file = dir.path() / "puzl12x12.txt";
    for (const std::string before : {"", "43____aa1\r\n"}) {
        SCOPED_TRACE(before.empty() ? "new" : "there before");
        std::filesystem::remove(file);
        if (!before.empty()) dir.write("puzl12x12.txt", before);
        load(kTwelve);
        w->List5.tag = "before";
        {
            testing_support::FileSizeLimit full(before.size() + 5);
            w->save_Click();
        }
        EXPECT_EQ(sink.texts().back(), "存檔失敗  puzl12x12.txt");
        EXPECT_EQ(w->List5.tag, "before");
        ASSERT_EQ(std::filesystem::exists(file), !before.empty());
        std::ifstream in(file, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
    }
}

TEST_F(Pz4Play, PrintAsksAndCancelPrintsNothing) {
    load(kTwelve);
    w->nbTitle = "t";
    platform.answers = {ui::ID_CANCEL};
    w->prtdat_Click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, "列印  ");
    EXPECT_EQ(platform.messages[0].title, "列印");
    EXPECT_EQ(platform.messages[0].buttons, ui::MB_OKCANCEL | ui::MB_DEFBUTTON2);
    EXPECT_TRUE(platform.printed.ops.empty());
    platform.answers = {ui::ID_OK};
    w->prtdat_Click();
    ASSERT_FALSE(platform.printed.ops.empty());
    EXPECT_EQ(platform.printed.ops.back().kind, ui::DrawOp::EndDoc);
    load("88____");
    platform.printed.clear();
    platform.answers = {ui::ID_OK};
    w->prtdat_Click();
    EXPECT_EQ(platform.messages.back().prompt, "列印  A4  四張 ");
    int pageEnds = 0;
    for (const ui::DrawOp& op : platform.printed.ops) pageEnds += op.kind == ui::DrawOp::NewPage || op.kind == ui::DrawOp::EndDoc;
    EXPECT_EQ(pageEnds, 4);
}

// Random lines in both record files: every shape, previous, next and the last saved line still
// leave a board whose cells hold only its own symbols, and the entry handlers stay on the board.
TEST_F(Pz4Play, HostileRecordFilesKeepTheBoardSound) {
    std::mt19937 gen(99);
    auto pick = [&](int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); };
    const std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ[]abcdefghijklmnopqrstuvwxyz_/~#?\"\x7f";
    for (int round = 0; round < 6; ++round) {
        std::string files[2];
        for (std::string& text : files)
            for (int k = 0; k < 40; ++k) {
                std::string line = pick(3) ? nbox::LstTP(pick(12)) : std::string();
                if (pick(4) == 0) line = line.substr(0, static_cast<size_t>(pick(6)));
                const int len = pick(5) == 0 ? 1100 + pick(200) : pick(60);
                for (int i = 0; i < len; ++i) line += alphabet[static_cast<size_t>(pick(static_cast<int>(alphabet.size())))];
                if (pick(10) == 0) line += "\xe6\x95\xb8";
                text += line + (pick(2) ? "\r\n" : "\n");
            }
        dir.write("puzl16x16.txt", files[0]);
        dir.write("puzl12x12.txt", files[1]);
        for (int step = 0; step < 30; ++step) {
            switch (pick(5)) {
                case 0: w->newtopic_Click(pick(12)); break;
                case 1: w->nexttop_Click(pick(2)); break;
                case 2: w->lastsave_Click(); break;
                case 3: w->Form_MouseDown(1 + pick(2), 0, pick(30000) - 5000, pick(30000) - 5000); break;
                default: w->Form_MouseMove(pick(3), 0, pick(30000) - 5000, pick(30000) - 5000); w->Form_KeyUp(32 + pick(90), 0);
            }
            const int n = w->side();
            ASSERT_TRUE(nbox::shapeOfRecord(w->List5.tag) >= 0 || w->List5.tag.empty()) << w->List5.tag.substr(0, 20);
            ASSERT_TRUE(w->nbCurCol >= 0 && w->nbCurCol < n && w->nbCurRow >= 0 && w->nbCurRow < n);
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c) {
                    const std::string& v = w->nbValue(c, r);
                    ASSERT_TRUE(v.empty() || w->nbDigits.find(v) != std::string::npos) << c << "," << r << " " << v;
                }
        }
    }
}

// A printer that loses every document; where printers report on their documents it says so.
struct LosingPrinter : ui::RecordingSink {
    bool documentOk() const override { return false; }
};

TEST_F(Pz4Play, AFailedPrintJobIsShown) {
    LosingPrinter lost;
    platform.printer().setSink(&lost);
    load(kTwelve);
    platform.answers = {ui::ID_OK};
    w->prtdat_Click();
    EXPECT_FALSE(lost.ops.empty());
    EXPECT_EQ(sink.texts().back(), "列印失敗");
}

// A print that reached its output says so in the main window's words: "已列印", and the file
// where the document went to one.
TEST_F(Pz4Play, APrintSaysThatItPrinted) {
    struct Case {
        const char* name;
        bool fails;
        std::string document, status;
    };
    const Case cases[] = {
        {"to a print queue", false, "", "已列印"},
        {"to a file", false, "shudu-print-1.pdf", "已列印  shudu-print-1.pdf"},
        {"lost", true, "", "列印失敗"},
    };
    load(kTwelve);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform.printed.failDocuments = c.fails;
        platform.printed.documentFile = c.document;
        platform.answers = {ui::ID_OK};
        w->prtdat_Click();
        EXPECT_EQ(sink.texts().back(), c.status);
    }
}

}  // namespace
