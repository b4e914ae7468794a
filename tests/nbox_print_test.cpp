// The printed sheets of the non-3x3 board on the recording printer: cell sizes, box bars, titles,
// the page cuts of the large boards and the sides of their frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "board/module.h"
#include "nbox/box_display.h"
#include "nbox/box_print.h"
#include "ui/memory_backend.h"

namespace {

using ui::DrawOp;

// Each test prints through a surface wired to a recording sink, then reads the ops back; the two
// maps feed the board's callbacks, so whatever a test puts in them before printBoard is what gets
// printed.
struct BoxPrintFixture : ::testing::Test {
    ui::RecordingSink sink;
    ui::Surface printer;
    // Keyed by (column, row); the pair is the stored symbol and the given flag. A cell not in the
    // map reads as an empty symbol and flag 0.
    std::map<std::pair<int, int>, std::pair<std::string, int>> cells;
    std::map<std::pair<int, int>, std::string> cands;

    // Without this the printer's ops would not reach sink.ops, and every test below would see an
    // empty record.
    BoxPrintFixture() { printer.setSink(&sink); }

    // The lambdas capture this and look up the maps only when printBoard calls them. The board
    // side is w * h, for example 4 * 3 = 12.
    nbox::PrintBoard board(int w, int h, bool hint = false) {
        nbox::PrintBoard b;
        b.w = w;
        b.h = h;
        b.side = w * h;
        b.title = "title";
        b.hint = hint;
        b.value = [this](int c, int r) {
            auto it = cells.find({c, r});
            return it == cells.end() ? std::string() : it->second.first;
        };
        b.given = [this](int c, int r) {
            auto it = cells.find({c, r});
            return it == cells.end() ? 0 : it->second.second;
        };
        b.cand = [this](int c, int r) {
            auto it = cands.find({c, r});
            return it == cands.end() ? std::string() : it->second;
        };
        return b;
    }
    // Splits the recorded ops at each NewPage and EndDoc and drops those markers. A trailing
    // EndDoc leaves an empty last entry, so a one-sheet print gives two entries and nine sheets
    // give ten.
    std::vector<std::vector<DrawOp>> pages() const {
        std::vector<std::vector<DrawOp>> out(1);
        for (const DrawOp& op : sink.ops) {
            if (op.kind == DrawOp::NewPage || op.kind == DrawOp::EndDoc) {
                out.emplace_back();
                continue;
            }
            out.back().push_back(op);
        }
        return out;
    }
    // Returns the first Text op whose text matches exactly, as a pointer into ops, so the vector
    // passed in must outlive the result.
    static const DrawOp* textOp(const std::vector<DrawOp>& ops, const std::string& text) {
        auto it = std::find_if(ops.begin(), ops.end(), [&](const DrawOp& o) { return o.kind == DrawOp::Text && o.text == text; });
        return it == ops.end() ? nullptr : &*it;
    }
};

// Up to 25 the prompt names no sheets; 36 needs two sheets, 49 and 64 need four, and 81 needs
// nine. Cell sizes in the table run 760 - 10n for n from 6 to 16 (12 gives 640), and 25 drops to
// 420 with symbol size 14.
TEST(NboxPrintLayout, PromptsAndSheetSizes) {
    EXPECT_EQ(nbox::printPrompt(12), "列印  ");
    EXPECT_EQ(nbox::printPrompt(25), "列印  ");
    EXPECT_EQ(nbox::printPrompt(36), "列印  A4  兩張 ");
    EXPECT_EQ(nbox::printPrompt(49), "列印  A4  四張 ");
    EXPECT_EQ(nbox::printPrompt(64), "列印  A4  四張 ");
    EXPECT_EQ(nbox::printPrompt(81), "列印  A4  九張 ");
    const std::map<int, std::pair<int, int>> sizes = {{6, {700, 20}}, {8, {680, 20}}, {9, {670, 20}}, {10, {660, 20}},
                                                      {12, {640, 20}}, {15, {610, 20}}, {16, {600, 20}}, {25, {420, 14}}};
    for (const auto& [n, s] : sizes) {
        EXPECT_EQ(nbox::sheetCellSize(n), s.first) << n;
        EXPECT_EQ(nbox::sheetSymbolSize(n), s.second) << n;
    }
}

// A 25-board fits on one sheet, so it has no page calls. In the expected values the last field
// counts pages from 0, and the two offsets plus the first two fields add up to the side, for
// example 25 + 24 = 49.
TEST(NboxPrintLayout, PageCuts) {
    using P = nbox::PageCall;
    EXPECT_TRUE(nbox::pageCalls(25).empty());
    EXPECT_EQ(nbox::pageCalls(36), (std::vector<P>{{18, 36, 6, 430, 0, 0, 0}, {18, 36, 6, 430, 18, 0, 1}}));
    EXPECT_EQ(nbox::pageCalls(49), (std::vector<P>{{25, 25, 7, 420, 0, 0, 0}, {24, 25, 7, 420, 25, 0, 1},
                                                   {25, 24, 7, 420, 0, 25, 2}, {24, 24, 7, 420, 25, 25, 3}}));
    EXPECT_EQ(nbox::pageCalls(64).size(), 4u);
    EXPECT_EQ(nbox::pageCalls(64)[3], (P{32, 32, 8, 330, 32, 32, 3}));
    const std::vector<P> p81 = nbox::pageCalls(81);
    ASSERT_EQ(p81.size(), 9u);
    EXPECT_EQ(p81[5], (P{27, 27, 9, 400, 54, 27, 5}));
    EXPECT_EQ(p81[7], (P{27, 27, 9, 400, 27, 54, 7}));
}

// A 4 x 3 board of side 12, with the hint on so candidates print. Cell (0, 0) is a given, (11, 11)
// is an entry, and (1, 0) holds all twelve candidates.
TEST_F(BoxPrintFixture, TwelveBoardOnOneSheet) {
    cells[{0, 0}] = {"A", 1};
    cells[{11, 11}] = {"B", 0};
    cands[{1, 0}] = "123456789ABC";
    nbox::printBoard(printer, board(4, 3, true));
    const auto pg = pages();
    ASSERT_EQ(pg.size(), 2u);  // one page, then the end of the document
    EXPECT_EQ(sink.ops.back().kind, DrawOp::EndDoc);
    std::vector<int> hBars, vBars;
    int hairlines = 0;
    for (const DrawOp& op : pg[0]) {
        // Box bars are 20-wide filled boxes; subtracting the 500 margin and dividing by the 640
        // cell size turns their position into a grid index.
        if (op.kind == DrawOp::FilledBox && op.y2 - op.y1 == 20) hBars.push_back((op.y1 - 500) / 640);
        if (op.kind == DrawOp::FilledBox && op.x2 - op.x1 == 20) vBars.push_back((op.x1 - 500) / 640);
        if (op.kind == DrawOp::Line) ++hairlines;
    }
    EXPECT_EQ(hBars, (std::vector<int>{0, 3, 6, 9, 12}));
    EXPECT_EQ(vBars, (std::vector<int>{0, 4, 8, 12}));
    // There are 13 grid lines each way, 26 in all; the 5 + 4 bar positions are drawn as bars, not
    // lines, which leaves 17 hairlines.
    EXPECT_EQ(hairlines, 26 - 9);
    const DrawOp* title = textOp(pg[0], "title");
    ASSERT_TRUE(title);
    // The title sits one cell-size step below the grid plus 100: 500 + 12 * 640 + 100 = 8280.
    EXPECT_EQ(std::make_tuple(title->x1, title->y1, title->fontSize), std::make_tuple(500, 8280, 8.0));
    // Symbols in display form, givens black and entries blue.
    const DrawOp* a = textOp(pg[0], "a");
    const DrawOp* b = textOp(pg[0], "k");
    ASSERT_TRUE(a && b);
    // Symbols are placed 150 right of and 50 below their cell's corner: 500 + 150 = 650 and 500 +
    // 50 = 550. Givens use colour 0.
    EXPECT_EQ(std::make_tuple(a->x1, a->y1, a->colour, a->fontSize), std::make_tuple(650, 550, 0u, 20.0));
    EXPECT_EQ(std::make_tuple(b->x1, b->y1, b->colour), std::make_tuple(650 + 11 * 640, 550 + 11 * 640, 16711680u));
    // Candidates of an empty cell in three lines.
    const DrawOp* c1 = textOp(pg[0], "12345");
    const DrawOp* c2 = textOp(pg[0], "6789a");
    const DrawOp* c3 = textOp(pg[0], "kc");
    ASSERT_TRUE(c1 && c2 && c3);
    // The candidate cell is column 1, so its lines start at 500 + 640 + 20 = 1160. The twelve
    // candidates are split into lines of at most five.
    EXPECT_EQ(std::make_tuple(c1->x1, c1->y1, c2->y1, c3->y1), std::make_tuple(1160, 520, 690, 780));
}

// With the hint off, an empty cell prints nothing, so only the given and the title produce text.
TEST_F(BoxPrintFixture, TwentyFiveBoardWithoutCandidates) {
    cells[{3, 4}] = {"P", 1};
    nbox::printBoard(printer, board(5, 5, false));
    const auto pg = pages();
    const DrawOp* title = textOp(pg[0], "title");
    ASSERT_TRUE(title);
    // The title is at 500 + 25 * 420 + 100 = 11100, which follows the same rule as the 12-board.
    EXPECT_EQ(std::make_pair(title->x1, title->y1), std::make_pair(500, 11100));
    const DrawOp* p = textOp(pg[0], "P");
    ASSERT_TRUE(p);
    EXPECT_EQ(std::make_tuple(p->x1, p->y1, p->fontSize), std::make_tuple(650 + 3 * 420, 550 + 4 * 420, 14.0));
    // Only the title and the one symbol: empty cells print nothing without the hint mark.
    EXPECT_EQ(sink.texts().size(), 2u);
}

// The frame's sides of each page: which of left, top, right, bottom are drawn in black.
struct FrameCase {
    // Box width of a square board; the board's side is c.w * c.w.
    int w;
    int page;
    // The expected black sides, always listed in the order L, T, R, B.
    std::string sides;
};

TEST_F(BoxPrintFixture, LargeBoardFramesOnTheOuterBorderOnly) {
    const FrameCase cases[] = {
        {6, 0, "LTB"}, {6, 1, "TRB"}, {7, 0, "LT"}, {7, 1, "TR"}, {7, 3, "RB"}, {8, 2, "LB"},
        {9, 0, "LT"},  {9, 2, "TR"},  {9, 3, "L"},  {9, 4, ""},   {9, 5, "R"},  {9, 7, "B"},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " page " + std::to_string(c.page));
        // All cases share one fixture, so the previous case's ops are cleared before each print.
        sink.clear();
        nbox::printBoard(printer, board(c.w, c.w));
        const auto pg = pages();
        const nbox::PageCall call = nbox::pageCalls(c.w * c.w)[static_cast<size_t>(c.page)];
        // The frame's right and bottom edges are computed from this page's call: 560 plus its
        // count of cells times its cell size.
        const int right = 560 + call.C * call.S, bottom = 560 + call.R * call.S;
        std::map<char, bool> black{{'L', false}, {'T', false}, {'R', false}, {'B', false}};
        for (const DrawOp& op : pg[static_cast<size_t>(c.page)]) {
            if (op.kind == DrawOp::Box) {
                EXPECT_EQ(std::make_tuple(op.x1, op.y1, op.x2, op.y2), std::make_tuple(450, 450, right, bottom));
                // The Box marks all four sides black. A later Line drawn along a side resets that
                // side to black or not according to its colour, so inner cut edges drawn in
                // another colour drop out.
                black['L'] = black['T'] = black['R'] = black['B'] = true;
            }
            if (op.kind != DrawOp::Line) continue;
            const bool on = op.colour == 0;
            if (op.x1 == 450 && op.x2 == 450) black['L'] = on;
            else if (op.y1 == 450 && op.y2 == 450) black['T'] = on;
            else if (op.x1 == right && op.x2 == right) black['R'] = on;
            else if (op.y1 == bottom && op.y2 == bottom) black['B'] = on;
        }
        std::string sides;
        for (char s : std::string("LTRB"))
            if (black[s]) sides += s;
        EXPECT_EQ(sides, c.sides);
    }
}

TEST_F(BoxPrintFixture, ThirtySixBoardOnTwoPages) {
    // Column 20 lies on the second page, whose columns start at 18, so it lands at page column 2.
    cells[{20, 3}] = {"[", 1};
    cells[{1, 1}] = {"A", 0};
    cands[{0, 0}] = "123";
    nbox::printBoard(printer, board(6, 6, true));
    const auto pg = pages();
    ASSERT_EQ(pg.size(), 3u);
    EXPECT_EQ(sink.ops.back().kind, DrawOp::EndDoc);
    EXPECT_EQ(std::count_if(sink.ops.begin(), sink.ops.end(), [](const DrawOp& o) { return o.kind == DrawOp::NewPage; }), 1);
    // Numbers, not symbols; the second page starts at board column 18.
    const DrawOp* big = textOp(pg[1], "36");
    ASSERT_TRUE(big);
    EXPECT_EQ(std::make_tuple(big->x1, big->y1, big->colour, big->fontSize), std::make_tuple(550 + 2 * 430, 510 + 3 * 430, 0u, 12.0));
    const DrawOp* ten = textOp(pg[0], "10");
    ASSERT_TRUE(ten);
    EXPECT_EQ(ten->colour, 16711680u);
    // The hint is on here, yet a 36-board prints no candidates.
    EXPECT_FALSE(textOp(pg[0], "123"));  // no candidates on large boards
    EXPECT_FALSE(textOp(pg[0], "title"));
    const DrawOp* title = textOp(pg[1], "title");
    ASSERT_TRUE(title);
    // The title is only on the last page, at 500 + 36 * 430 + 100 = 16080.
    EXPECT_EQ(std::make_pair(title->x1, title->y1), std::make_pair(500, 16080));
    // Box bars on each page at its columns 0, 6, 12, 18 and on every sixth row.
    std::vector<int> vBars;
    for (const DrawOp& op : pg[1])
        if (op.kind == DrawOp::FilledBox && op.x2 - op.x1 == 20) vBars.push_back((op.x1 - 500) / 430);
    EXPECT_EQ(vBars, (std::vector<int>{0, 6, 12, 18}));
}

// Page 1 of a 49-board starts at board column 25. The board's box lines at 28, 35, 42 and 49
// become page columns 3, 10, 17 and 24, not multiples of 7.
TEST_F(BoxPrintFixture, PageBarsFollowTheBoardsBoxLines) {
    nbox::printBoard(printer, board(7, 7));
    const auto pg = pages();
    std::vector<int> vBars;
    for (const DrawOp& op : pg[1])
        if (op.kind == DrawOp::FilledBox && op.x2 - op.x1 == 20) vBars.push_back((op.x1 - 500) / 420);
    EXPECT_EQ(vBars, (std::vector<int>{3, 10, 17, 24}));
}

TEST_F(BoxPrintFixture, SymbolSizesAndNumbersOfTheLargestBoards) {
    cells[{0, 0}] = {"?", 1};
    nbox::printBoard(printer, board(9, 9));
    const auto nine = pages();  // the ops are read in place: keep the pages alive
    const DrawOp* q = textOp(nine[0], "28");
    ASSERT_TRUE(q);
    EXPECT_EQ(q->fontSize, 12.0);
    // Nine sheets plus the empty entry after EndDoc make ten.
    EXPECT_EQ(nine.size(), 10u);
    sink.clear();
    cells.clear();
    // The last cell of a 64-board prints on page 3, whose offset is 32, so it lands at 63 - 32 =
    // 31 on both axes with cell size 330 and font size 10.
    cells[{63, 63}] = {puzl::symOf(64, 64), 0};
    nbox::printBoard(printer, board(8, 8));
    const auto eight = pages();
    const DrawOp* last = textOp(eight[3], "64");
    ASSERT_TRUE(last);
    EXPECT_EQ(std::make_tuple(last->x1, last->y1, last->fontSize), std::make_tuple(550 + 31 * 330, 510 + 31 * 330, 10.0));
}

}  // namespace
