// The magnified input window: its box and pick texts, its layout, the candidate under the
// pointer, and what a press or a key hands back to the board window.
#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "nbox/pz5.h"
#include "ui/memory_backend.h"

namespace {

// A 1024 x 768 screen with no panels, all of it room for windows.
const ui::Area kScreen{0, 0, 1024 * 15, 768 * 15};

TEST(NboxZoom, BoxAndPickTexts) {
    struct Case { int x0, y0, w; std::string box; };
    for (const Case& c : std::vector<Case>{{0, 0, 6, "006"}, {12, 30, 6, "256"}, {36, 63, 9, "479"}, {7, 21, 7, "137"}})
        EXPECT_EQ(nbox::ZoomBox(c.x0, c.y0, c.w, c.w), c.box);
    EXPECT_EQ(nbox::ZoomPick(0, 3, "2"), "032");
    EXPECT_EQ(nbox::ZoomPick(2, 1, "5"), "215");
    EXPECT_EQ(nbox::zoomPickCell("137", "215", 7, 7), std::make_pair(9, 22));
    EXPECT_EQ(nbox::zoomPickCell("479", "885", 9, 9), std::make_pair(44, 71));
    // A pick without a symbol erases its cell.
    EXPECT_EQ(nbox::ZoomPick(2, 1, ""), "21");
    EXPECT_EQ(nbox::zoomPickCell("137", "21", 7, 7), std::make_pair(9, 22));
    // An in-box position outside the box, or a text that is no pick, names no cell.
    EXPECT_EQ(nbox::zoomPickCell("137", "725", 7, 7), std::make_pair(-1, -1));
    EXPECT_EQ(nbox::zoomPickCell("137", "2x5", 7, 7), std::make_pair(-1, -1));
    EXPECT_EQ(nbox::zoomPickCell("137", "2", 7, 7), std::make_pair(-1, -1));
}

// A 36-board's top-left box: cell (c, r) holds candidates from a map, (0, 0) is a given 7.
struct Pz5Fixture : ::testing::Test {
    ui::RecordingSink sink;
    nbox::Pz5 w;
    std::map<std::pair<int, int>, std::string> cands{{{1, 0}, "13"}, {{2, 0}, "ABCD"}, {{0, 1}, "5"}};
    std::map<std::pair<int, int>, std::string> values{{{0, 0}, "7"}};
    std::vector<std::string> picks;

    nbox::ZoomSource source(int x0, int y0) {
        nbox::ZoomSource s;
        s.x0 = x0;
        s.y0 = y0;
        s.w = s.h = 6;
        s.cand = [this](int c, int r) {
            auto it = cands.find({c, r});
            return it == cands.end() ? std::string() : it->second;
        };
        s.value = [this](int c, int r) {
            auto it = values.find({c, r});
            return it == values.end() ? std::string() : it->second;
        };
        s.given = [](int c, int r) { return c == 0 && r == 0 ? 1 : 0; };
        return s;
    }

    Pz5Fixture() {
        w.form.surface.setSink(&sink);
        w.handBack = [this](const std::string& p) { picks.push_back(p); };
        w.open(source(0, 0), kScreen);
    }
    // The pointer at a fraction of the width of in-box cell (a, b).
    void hover(int a, int b, double fraction) { w.Form_MouseMove(0, 0, 200 + 500 * a + 500 * fraction, 450 + 500 * b); }
};

TEST_F(Pz5Fixture, OpeningLaysOutTheBox) {
    EXPECT_EQ(w.form.tag, "006");
    EXPECT_EQ(w.form.caption(), "放大輸入視窗");
    EXPECT_EQ(w.form.width, 3500);
    EXPECT_EQ(w.form.height, 3900);
    EXPECT_EQ(w.form.left, 1024 * 15 - 3500);
    EXPECT_EQ(w.form.top, 100);
    int lines = 0;
    for (const ui::DrawOp& op : sink.ops)
        if (op.kind == ui::DrawOp::Line) {
            ++lines;
            EXPECT_EQ(op.colour, 4210752u);
            EXPECT_EQ(std::max(op.x2 - op.x1, op.y2 - op.y1), 3000);
        }
    EXPECT_EQ(lines, 14);
    // The given prints black at its magnified place; candidates are not drawn.
    EXPECT_EQ(sink.texts(), std::vector<std::string>{"7"});
    for (const ui::DrawOp& op : sink.ops)
        if (op.kind == ui::DrawOp::Text) {
            EXPECT_EQ(std::make_tuple(op.x1, op.y1, op.colour), std::make_tuple(350, 250, 0u));
        }
}

TEST_F(Pz5Fixture, PointerSlicesTheCellByCandidates) {
    struct Case { int a, b; double fraction; std::string label; };
    for (const Case& c : std::vector<Case>{{1, 0, 0.25, "1"}, {1, 0, 0.75, "3"}, {2, 0, 0.1, "A"}, {2, 0, 0.9, "D"},
                                           {2, 0, 0.6, "C"}, {0, 1, 0.5, "5"}}) {
        hover(c.a, c.b, c.fraction);
        EXPECT_EQ(w.Label2.caption(), c.label);
        EXPECT_TRUE(w.Shape1.visible());
        EXPECT_EQ(std::make_pair(w.Shape1.left, w.Shape1.top), std::make_pair(200 + 500 * c.a, 200 + 500 * c.b));
        EXPECT_EQ(std::make_pair(w.Label2.left, w.Label2.top), std::make_pair(500 + 500 * c.a, 200 + 500 * c.b));
        EXPECT_EQ(std::make_pair(w.zoomCol, w.zoomRow), std::make_pair(c.a, c.b));
    }
}

// Over a given, beside the box or far beyond it there is no cell to type into: the frame and the
// label hide, and presses and keys then do nothing, not even to the cell framed before.
TEST_F(Pz5Fixture, PointerOffAnOpenCellLeavesNothingToTypeInto) {
    hover(1, 0, 0.75);
    for (double x : {450.0, 3300.0, 9000.0}) {
        w.Form_MouseMove(0, 0, x, 450);
        EXPECT_FALSE(w.Shape1.visible());
        EXPECT_FALSE(w.Label2.visible());
        w.Form_MouseDown(1, 0, x, 450);
        w.Form_KeyUp(51, 0, "3");
        w.Form_KeyUp(32, 0, " ");
    }
    // Before any pointer movement nothing is framed either.
    nbox::Pz5 fresh;
    fresh.handBack = [this](const std::string& p) { picks.push_back(p); };
    fresh.open(source(0, 0), kScreen);
    fresh.Form_MouseDown(1, 0, 0, 0);
    fresh.Form_KeyUp(51, 0, "3");
    EXPECT_TRUE(picks.empty());
}

// In the framed cell the left button enters the candidate the label shows, the right one the
// second of exactly two; a key types any symbol of the board, and Space, Delete, Backspace and 0
// erase, as on the smaller boards.
TEST_F(Pz5Fixture, PressesAndKeysActOnTheFramedCell) {
    hover(2, 0, 0.4);
    w.Form_MouseDown(1, 0, 0, 0);
    w.Form_MouseDown(2, 0, 0, 0);  // four candidates: nothing
    w.Form_KeyUp(68, 0, "d");      // the D key alone: this board's letters are capitals
    w.Form_KeyUp(69, 0, "E");      // not a candidate, but a symbol of the board
    w.Form_KeyUp(65, 1, "A");
    EXPECT_EQ(picks, (std::vector<std::string>{"20B", "20D", "20E", "20A"}));
    picks.clear();
    hover(1, 0, 0.1);
    w.Form_MouseDown(2, 0, 0, 0);  // "13": the second
    w.Form_KeyUp(32, 0, " ");
    w.Form_KeyUp(nbox::Pz5::kDeleteKey, 0, "\x7f");
    w.Form_KeyUp(nbox::Pz5::kBackspaceKey, 0, "\b");
    w.Form_KeyUp(48, 0, "0");
    w.Form_KeyUp(96, 0, "0");      // keypad 0
    EXPECT_EQ(picks, (std::vector<std::string>{"103", "10", "10", "10", "10", "10"}));
    // A right drag erases each cell it passes.
    picks.clear();
    w.Form_MouseMove(2, 0, 200 + 500 * 2 + 100, 450);
    w.Form_MouseMove(2, 0, 200 + 500 * 1 + 100, 450);
    w.Form_MouseMove(2, 0, 450, 450);  // the given stays
    EXPECT_EQ(picks, (std::vector<std::string>{"20", "10"}));
}

// The magnified cell shows what the board cell holds whenever the board window says it changed:
// a pick once the board took it, nothing once it was erased, all of it wiped with the square.
TEST_F(Pz5Fixture, ACellShowsWhatTheBoardHolds) {
    sink.clear();
    values[{2, 0}] = "A";
    w.showCell(2, 0);
    ASSERT_FALSE(sink.ops.empty());
    const ui::DrawOp& text = sink.ops.back();
    EXPECT_EQ(std::make_tuple(text.kind, text.x1, text.y1, text.colour, text.fontSize, text.text),
              std::make_tuple(ui::DrawOp::Text, 1350, 250, 16711680u, 18.0, std::string("A")));
    values.erase({2, 0});
    sink.clear();
    w.showCell(2, 0);
    EXPECT_TRUE(sink.texts().empty());
    ASSERT_FALSE(sink.ops.empty());
    const ui::DrawOp& wipe = sink.ops.front();
    EXPECT_EQ(std::make_tuple(wipe.kind, wipe.x1, wipe.y1, wipe.x2, wipe.y2), std::make_tuple(ui::DrawOp::FilledBox, 1200, 200, 1700, 700));
    for (const ui::DrawOp& op : sink.ops) {
        EXPECT_TRUE(op.clipped);
        EXPECT_EQ(std::make_tuple(op.cx1, op.cy1, op.cx2, op.cy2), std::make_tuple(1200, 200, 1700, 700));
    }
    // A cell of another box, or of a closed window, draws nothing.
    sink.clear();
    w.showCell(8, 0);
    w.unload();
    w.showCell(2, 0);
    EXPECT_TRUE(sink.ops.empty());
}

// A key types the text it shows, never the character of its code: keypad 1 is "1", not "a"; F1
// types nothing, not "p"; "[" has no code of its own.
TEST_F(Pz5Fixture, KeysTypeTheirTextNotTheirCode) {
    cands[{1, 1}] = "1AP[";
    w.open(source(0, 0), kScreen);
    hover(1, 1, 0.1);
    w.Form_KeyUp(97, 0, "1");    // keypad 1
    w.Form_KeyUp(112, 0, "");    // F1
    w.Form_KeyUp(16, 0, "");     // Shift let go
    w.Form_KeyUp(80, 0, "p");    // P alone
    w.Form_KeyUp(0, 1, "[");
    w.Form_KeyUp(65, 3, "\x01"); // Ctrl+A types a control character
    EXPECT_EQ(picks, (std::vector<std::string>{"111", "11P", "11["}));
}

TEST_F(Pz5Fixture, EveryOpeningPutsTheWindowBackInFront) {
    for (ui::Window::State left : {ui::Window::State::Minimised, ui::Window::State::Maximised}) {
        w.form.reportState(left);
        const unsigned before = w.form.frontRequests();
        w.open(source(6, 0), kScreen);
        EXPECT_EQ(w.form.state(), ui::Window::State::Normal);
        EXPECT_EQ(w.form.frontRequests(), before + 1);
        EXPECT_TRUE(w.form.visible());
    }
}

TEST_F(Pz5Fixture, EveryOpeningShowsNoFrameOrLabelOfTheLastUse) {
    hover(1, 0, 0.75);
    ASSERT_TRUE(w.Shape1.visible());
    ASSERT_TRUE(w.Label2.visible());
    w.open(source(0, 0), kScreen);
    EXPECT_FALSE(w.Shape1.visible());
    EXPECT_FALSE(w.Label2.visible());
    // The pointer brings them back.
    hover(2, 0, 0.1);
    EXPECT_TRUE(w.Shape1.visible());
    EXPECT_TRUE(w.Label2.visible());
}

TEST_F(Pz5Fixture, ReopeningStartsAfreshOnlyAfterClosing) {
    hover(1, 0, 0.75);
    w.open(source(6, 0), kScreen);
    EXPECT_EQ(w.form.tag, "106");
    EXPECT_EQ(w.Label2.caption(), "3");
    w.unload();
    EXPECT_FALSE(w.form.visible());
    w.open(source(0, 0), kScreen);
    EXPECT_EQ(w.Label2.caption(), "?");
    EXPECT_EQ(std::make_pair(w.zoomCol, w.zoomRow), std::make_pair(0, 0));
}

}  // namespace
