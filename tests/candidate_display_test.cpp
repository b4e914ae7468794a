// Candidate display: writing and clearing the small candidates of the hint level, and the digit
// filter that rings the empty cells able to take a digit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixture.h"

namespace {

using testing_support::BoardFixture;
using ui::DrawOp;

constexpr int cs = 822;  // the fixture's cell size

// One empty cell with its four candidate tables. Only the rules table must be given; the others
// default to empty.
struct Empty {
    int c, r;
    const char* rules;
    const char* hidden = "";
    const char* text = "";
    const char* pairs = "";
};

struct CandidateDisplayTest : BoardFixture {
    // Every cell holds a digit except the listed ones.
    void board(std::initializer_list<Empty> empties) {
        // Every cell first gets 5, so that only the listed cells end up empty.
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) f.cellDigit(c, r) = "5";
        for (const auto& e : empties) {
            f.cellDigit(e.c, e.r).clear();
            f.candRules(e.c, e.r) = e.rules;
            f.candHidden(e.c, e.r) = e.hidden;
            f.candText(e.c, e.r) = e.text;
            f.candPairs(e.c, e.r) = e.pairs;
        }
        // Unchecks every filter digit so that no filter from an earlier case is drawn again.
        for (auto* item : f.wrt) item->setChecked(false);
        sink.clear();
    }
    // Checks only hint item i. An i outside the menu leaves every level unchecked.
    void level(int i) {
        for (size_t k = 0; k < f.hint.size(); ++k) f.hint[k]->setChecked(static_cast<int>(k) == i);
    }
    std::vector<DrawOp> ops(DrawOp::Kind kind) const {
        std::vector<DrawOp> out;
        for (const auto& op : sink.ops)
            if (op.kind == kind) out.push_back(op);
        return out;
    }
    // Returns the first op of the kind whose top-left corner is at x, y, or null if there is none.
    const DrawOp* find(DrawOp::Kind kind, int x, int y) const {
        for (const auto& op : sink.ops)
            if (op.kind == kind && op.x1 == x && op.y1 == y) return &op;
        return nullptr;
    }
    // The repaint of a cell's inside by the writing and clearing.
    const DrawOp* cellFill(int c, int r) const { return find(DrawOp::FilledBox, 220 + c * cs, 220 + r * cs); }
    // Returns the index of the checked filter digit, or -1 if none is checked. More than one
    // checked item fails the test.
    int checkedFilter() const {
        int n = -1;
        for (size_t i = 0; i < f.wrt.size(); ++i)
            if (f.wrt[i]->checked()) { EXPECT_EQ(n, -1) << "more than one filter digit"; n = static_cast<int>(i); }
        return n;
    }
};

TEST_F(CandidateDisplayTest, WritingShowsTheLevelCandidatesInSmallType) {
    board({{0, 0, "123456789"}, {4, 1, "37"}, {8, 8, ""}});
    level(1);
    // Index 0 writes the candidates and index 1 clears them.
    f.wtht_Click(0);

    EXPECT_TRUE(f.wtht[0]->checked());
    struct Want { int x, y; const char* text; ui::Colour colour; };
    // Nine candidates split over two lines, "1234" at y 220 and "56789" at 220 + 170. A cell with
    // an empty list gets "X" in colour 0xFF.
    const std::vector<Want> want = {{220, 220, "1234", 0},
                                    {220, 390, "56789", 0},
                                    {220 + 4 * cs, 220 + cs, "37", 0},
                                    {220 + 8 * cs, 220 + 8 * cs, "X", 0xFF}};
    auto texts = ops(DrawOp::Text);
    ASSERT_EQ(texts.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(texts[i].text, want[i].text);
        EXPECT_EQ(texts[i].x1, want[i].x);
        EXPECT_EQ(texts[i].y1, want[i].y);
        EXPECT_EQ(texts[i].colour, want[i].colour);
        EXPECT_EQ(texts[i].fontSize, 8);
    }
    ASSERT_NE(cellFill(0, 0), nullptr);
    // The repaint stops 50 short of the next cell: 220 + 822 - 50 = 992.
    EXPECT_EQ(cellFill(0, 0)->x2, 220 + cs - 50);
    EXPECT_EQ(cellFill(0, 0)->colour, ui::kButtonFace);
    ASSERT_NE(cellFill(4, 1), nullptr);
    EXPECT_EQ(cellFill(4, 1)->colour, ui::kActiveBorder);  // an edge-middle box
    EXPECT_EQ(cellFill(1, 0), nullptr);                      // filled cells are left alone
    // Writing at a hint level leaves the surface font back at 18. At level 0 it stays at 8.
    EXPECT_EQ(f.form.surface.fontSize, 18);
}

TEST_F(CandidateDisplayTest, EachLevelWritesAndFiltersItsOwnTable) {
    // filterFinds is the one-based digit that must draw a ring; filterMisses is one that must not.
    struct Case { int level; const char* written; int filterFinds; int filterMisses; };
    // rules "1", hidden "2", working "3", pair snapshot "4"
    const std::vector<Case> cases = {
        {0, nullptr, 1, 2}, {1, "1", 1, 2}, {2, "2", 2, 1}, {3, "3", 4, 3},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.level);
        board({{3, 3, "1", "2", "3", "4"}});
        level(tc.level);
        f.wtht_Click(0);
        auto texts = ops(DrawOp::Text);
        if (tc.written) {
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0].text, tc.written);
        } else {
            EXPECT_TRUE(texts.empty());
        }
        sink.clear();
        // drawHints takes the zero-based menu index, so digit d is d - 1.
        f.drawHints(tc.filterFinds - 1);
        EXPECT_EQ(ops(DrawOp::Circle).size(), 1u);
        sink.clear();
        f.drawHints(tc.filterMisses - 1);
        EXPECT_TRUE(ops(DrawOp::Circle).empty());
    }
}

TEST_F(CandidateDisplayTest, WritingAtLevelZeroOnlyRepaintsEmptyCells) {
    board({{0, 0, "12"}, {2, 7, "9"}});
    level(0);
    // This filter was checked before writing. It stays checked but is not drawn again.
    f.wrt[3]->setChecked(true);
    f.wtht_Click(0);
    EXPECT_TRUE(f.wtht[0]->checked());
    EXPECT_TRUE(ops(DrawOp::Text).empty());
    EXPECT_NE(cellFill(0, 0), nullptr);
    EXPECT_NE(cellFill(2, 7), nullptr);
    EXPECT_TRUE(ops(DrawOp::Circle).empty());  // the filter is not drawn again
    EXPECT_EQ(checkedFilter(), 3);
    EXPECT_EQ(f.form.surface.fontSize, 8);
}

TEST_F(CandidateDisplayTest, ClearingRepaintsEmptyCellsAndDropsTheFilter) {
    for (int lvl : {1, 0}) {
        SCOPED_TRACE(lvl);
        board({{0, 0, "12"}, {6, 4, "9"}});
        level(lvl);
        // Both the write item and a filter start checked, so clearing must drop each of them.
        f.wtht[0]->setChecked(true);
        f.wrt[2]->setChecked(true);
        f.wtht_Click(1);
        EXPECT_FALSE(f.wtht[0]->checked());
        EXPECT_TRUE(ops(DrawOp::Text).empty());
        EXPECT_NE(cellFill(0, 0), nullptr);
        EXPECT_NE(cellFill(6, 4), nullptr);
        // Filled cells get no repaint and keep their digit.
        EXPECT_EQ(cellFill(1, 1), nullptr);
        EXPECT_EQ(f.cellDigit(1, 1), "5");
        // At level 0 the filter item and the small font stay as they were.
        EXPECT_EQ(checkedFilter(), lvl == 0 ? 2 : -1);
        EXPECT_EQ(f.form.surface.fontSize, lvl == 0 ? 8 : 18);
    }
}

TEST_F(CandidateDisplayTest, WritingDrawsTheFirstCheckedFilterAgain) {
    board({{0, 0, "57"}, {1, 0, "7"}, {8, 8, "5"}});
    level(1);
    // Two filter digits are checked, 5 and 7.
    f.wrt[4]->setChecked(true);
    f.wrt[6]->setChecked(true);
    f.wtht_Click(0);
    auto circles = ops(DrawOp::Circle);
    ASSERT_EQ(circles.size(), 2u);  // digit 5 only: (0,0) and (8,8)
    // Writing keeps only the first checked digit, so item 6 ends up unchecked.
    EXPECT_EQ(checkedFilter(), 4);
    // The filter is drawn after the candidates it overlays.
    size_t lastSmall = 0, firstRing = sink.ops.size();
    for (size_t i = 0; i < sink.ops.size(); ++i) {
        if (sink.ops[i].kind == DrawOp::Text && sink.ops[i].fontSize == 8) lastSmall = i;
        if (sink.ops[i].kind == DrawOp::Circle && firstRing == sink.ops.size()) firstRing = i;
    }
    EXPECT_LT(lastSmall, firstRing);
}

TEST_F(CandidateDisplayTest, FunctionKeyFilterRingsCellsThatCanTakeTheDigit) {
    board({{0, 0, "13"}, {4, 1, "237"}, {7, 7, "12"}});
    level(1);
    // Item 2 is digit 3, reached with F3.
    EXPECT_EQ(f.wrt[2]->caption(), "3");
    EXPECT_EQ(f.wrt[2]->shortcut(), "F3");
    f.wrt[2]->click();
    EXPECT_EQ(checkedFilter(), 2);

    // Every empty cell has its lower right cleared: from 0.46 and 0.45 of the cell, 0.49 x 0.5 of it.
    for (auto [c, r] : {std::pair{0, 0}, {4, 1}, {7, 7}}) {
        // 0.46 and 0.45 of 822 are 378.1 and 369.9, rounded to 378 and 370. The size is 0.49 * 822
        // = 402.8, giving 403, by 0.5 * 822 = 411.
        const DrawOp* erase = find(DrawOp::FilledBox, 200 + c * cs + 378, 200 + r * cs + 370);
        ASSERT_NE(erase, nullptr) << c << "," << r;
        EXPECT_EQ(erase->x2 - erase->x1, 403);
        EXPECT_EQ(erase->y2 - erase->y1, 411);
    }
    // (1,0) holds a digit, so nothing is erased there.
    EXPECT_EQ(find(DrawOp::FilledBox, 200 + cs + 378, 200 + 370), nullptr);  // a filled cell

    struct Ring { int x, y; };
    // The ring centres are 0.68 * 822 = 558.96, giving 559, and 0.72 * 822 = 591.84, giving 592.
    // Only (0,0) and (4,1) hold 3; (7,7) with "12" gets no ring.
    const std::vector<Ring> rings = {{200 + 559, 200 + 592}, {200 + 4 * cs + 559, 200 + cs + 592}};
    auto circles = ops(DrawOp::Circle);
    ASSERT_EQ(circles.size(), rings.size());
    auto texts = ops(DrawOp::Text);
    ASSERT_EQ(texts.size(), rings.size());
    for (size_t i = 0; i < rings.size(); ++i) {
        EXPECT_EQ(circles[i].x1, rings[i].x);
        EXPECT_EQ(circles[i].y1, rings[i].y);
        // x2 carries the radius: 0.22 * 822 = 180.84, giving 181.
        EXPECT_EQ(circles[i].x2, 181);  // radius 0.22 of the cell
        EXPECT_EQ(circles[i].colour, 0xFF00FFu);
        EXPECT_EQ(texts[i].text, "3");
        EXPECT_EQ(texts[i].colour, 0xFF00FFu);
        EXPECT_EQ(texts[i].fontSize, 12);
        // The digit sits at 0.56 * 822 = 460 across and 0.5 * 822 = 411 down from the cell's
        // corner.
        EXPECT_EQ(texts[i].x1, rings[i].x - 559 + 460);
        EXPECT_EQ(texts[i].y1, rings[i].y - 592 + 411);
    }
    EXPECT_EQ(f.form.surface.fontSize, 18);
}

// No empty cell holds 9, so only the two erase boxes, one per empty cell, are drawn.
TEST_F(CandidateDisplayTest, FilterDigitNoCellHoldsOnlyErases) {
    board({{0, 0, "13"}, {4, 1, "237"}});
    level(1);
    f.wrt[8]->click();
    EXPECT_EQ(checkedFilter(), 8);
    EXPECT_TRUE(ops(DrawOp::Circle).empty());
    EXPECT_TRUE(ops(DrawOp::Text).empty());
    EXPECT_EQ(ops(DrawOp::FilledBox).size(), 2u);
}

// Indexes 9 and -1 lie outside 0 to 8. They draw nothing and leave the checked item alone.
TEST_F(CandidateDisplayTest, FilterIndexOffTheMenuDoesNothing) {
    board({{0, 0, "13"}});
    f.wrt[1]->setChecked(true);
    f.drawHints(9);
    f.drawHints(-1);
    EXPECT_TRUE(sink.ops.empty());
    EXPECT_EQ(checkedFilter(), 1);
}

TEST_F(CandidateDisplayTest, CellColoursFollowBoxesRegionsAndTheSecondRegionMark) {
    struct Case { bool variant, noBoxes; const char* code; int c, r; ui::Colour want; };
    // Region code "3" colours the cell with clrkk(2) only on a loaded variant with boxes on. With
    // noBoxes the cell falls back to the plain face even on a variant. Without a variant, the box
    // colouring applies.
    const std::vector<Case> cases = {
        {false, false, "", 0, 0, ui::kButtonFace},
        {false, false, "", 4, 1, ui::kActiveBorder},
        {false, true, "", 4, 1, ui::kButtonFace},
        {true, false, "3", 0, 0, board::Formpz::clrkk(2)},
        {true, true, "3", 0, 0, ui::kButtonFace},
        {false, false, "3", 4, 1, ui::kActiveBorder},  // region colours only on a loaded variant
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(::testing::Message() << tc.variant << tc.noBoxes << tc.code << tc.c << tc.r);
        board({{tc.c, tc.r, "12"}});
        f.regionCode(tc.c, tc.r) = tc.code;
        f.variantLoaded = tc.variant;
        f.noBoxes = tc.noBoxes;
        level(1);
        f.wtht_Click(0);
        ASSERT_NE(cellFill(tc.c, tc.r), nullptr);
        EXPECT_EQ(cellFill(tc.c, tc.r)->colour, tc.want);
        // board() does not reset region codes, so each case removes its own before the next case.
        f.regionCode(tc.c, tc.r).clear();
    }

    // A second region number puts a square of 0.4 of the cell in its colour in the middle.
    board({{0, 0, "12"}});
    // The second number of the code draws the middle square in the colour clrkk(1).
    f.regionCode(0, 0) = "12";
    f.variantLoaded = false;
    f.noBoxes = false;
    f.wtht_Click(1);
    // 0.3 * 822 = 246.6 gives the offset 247, and 0.4 * 822 = 328.8 gives the side 329.
    const DrawOp* mark = find(DrawOp::FilledBox, 200 + 247, 200 + 247);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->x2 - mark->x1, 329);
    EXPECT_EQ(mark->colour, board::Formpz::clrkk(1));
}

TEST_F(CandidateDisplayTest, HintMenuShowsLevelsAndFilterButNotTheWriteItems) {
    ASSERT_NE(f.wrt[0]->parent(), nullptr);
    EXPECT_TRUE(f.wrt[0]->parent()->visible());
    EXPECT_EQ(f.wrt[0]->parent()->caption(), "提示....");
    for (auto* item : f.wrt) EXPECT_TRUE(item->visible());
    for (auto* item : f.hint) EXPECT_TRUE(item->visible());
    // The write and clear items exist but are hidden from the menu.
    EXPECT_FALSE(f.wtht[0]->visible());
    EXPECT_FALSE(f.wtht[1]->visible());
    EXPECT_EQ(f.wtht[0]->caption(), "寫上提示");
    EXPECT_EQ(f.wtht[1]->caption(), "清除提示");
}

}  // namespace
