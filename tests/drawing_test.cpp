// Board drawing, window sizes and the status line, checked on the recorded drawing calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixture.h"

namespace {

using testing_support::BoardFixture;
using ui::DrawOp;

// Tests the drawing calls behind the board: each test drives the fixture's calls such as drawnumb,
// PrtBorder, setSizeMode and prtstatus, then inspects the DrawOps that the recording sink
// collects. ops() filters those by kind and hasFill() searches for one exact filled box. Most
// expected coordinates are built from the board origin at 200,200 plus column or row times
// cellSize. A test clears the sink before the call it measures, so that only that call's ops are
// counted. OverlapTest adds a second surface with its own sink and sets the module-wide overlap
// state before each case.
constexpr ui::Colour kYellow = 0x00FFFF;
constexpr ui::Colour kGreen = 0x00FF00;
constexpr ui::Colour kMagenta = 0xFF00FF;
constexpr ui::Colour kBlue = 0xFF0000;

struct DrawingTest : BoardFixture {
    // Returns copies of the recorded ops of one kind in recording order, so index 0 is the first
    // op of that kind.
    std::vector<DrawOp> ops(DrawOp::Kind kind) const {
        std::vector<DrawOp> out;
        for (const DrawOp& op : sink.ops)
            if (op.kind == kind) out.push_back(op);
        return out;
    }
    // Takes a width and height, but matches a box by both corners: x2 must equal x + w and y2 must
    // equal y + h. For example, hasFill(175, 200, 50, 9 * s, 0) needs x2 = 225, and the colour
    // must match as well.
    bool hasFill(int x, int y, int w, int h, ui::Colour c) const {
        for (const DrawOp& op : sink.ops)
            if (op.kind == DrawOp::FilledBox && op.x1 == x && op.y1 == y && op.x2 == x + w && op.y2 == y + h &&
                op.colour == c)
                return true;
        return false;
    }
    // The background fill of cell (c, r): the first filled box of a repaint.
    ui::Colour background(int c, int r) {
        // The cell is repainted with its own digit, so its content is unchanged and only this
        // repaint's ops remain to inspect.
        sink.clear();
        f.drawnumb(c, r, f.cellDigit(c, r));
        auto fills = ops(DrawOp::FilledBox);
        EXPECT_FALSE(fills.empty());
        // Returns early after the failed expectation so that fills[0] is never read from an empty
        // vector.
        if (fills.empty()) return 0;
        const int s = f.cellSize;
        // The fill is inset 20 from the top and left and 30 from the far sides; at s = 822 and c =
        // 1 that gives x1 = 1042 and x2 = 1814.
        EXPECT_EQ(fills[0].x1, 200 + c * s + 20);
        EXPECT_EQ(fills[0].y1, 200 + r * s + 20);
        EXPECT_EQ(fills[0].x2, 200 + c * s + s - 30);
        EXPECT_EQ(fills[0].y2, 200 + r * s + s - 30);
        return fills[0].colour;
    }
};

// ---- window sizes ----

struct SizeCase {
    int mode;
    // cell is the expected cellSize; shortHeight is the form height after setSizeMode and after
    // MeHeight(0); tallHeight is the height after MeHeight(1).
    int cell, width, shortHeight, tallHeight, left, top;
};

TEST_F(DrawingTest, WindowSizesOnA768PixelScreen) {
    // In every row, width is 9 * cell + 500 and shortHeight is 9 * cell + 1350; e.g. 9 * 822 + 500
    // = 7898.
    const SizeCase cases[] = {
        {0, 822, 7898, 8748, 9748, 3731, 786},   // normal: screen height / 14
        {1, 480, 4820, 5670, 6670, 5270, 2325},  // small: screen height / 24
        {2, 480, 4820, 5670, 6670, 5270, 2325},  // any other mode is small as well
    };
    for (const SizeCase& k : cases) {
        SCOPED_TRACE(k.mode);
        // List3 is made visible first, so the check below shows that setSizeMode itself hides it.
        f.List3.setVisible(true);
        sink.clear();
        f.setSizeMode(k.mode);
        const int s = k.cell;
        EXPECT_EQ(f.cellSize, s);
        ASSERT_FALSE(sink.ops.empty());
        // The resize must start by clearing the surface, before anything is redrawn.
        EXPECT_EQ(sink.ops.front().kind, DrawOp::Cls);
        EXPECT_EQ(f.form.width, k.width);
        EXPECT_EQ(f.form.height, k.shortHeight);
        EXPECT_EQ(f.form.left, k.left);
        EXPECT_EQ(f.form.top, k.top);
        EXPECT_FALSE(f.List3.visible());
        EXPECT_EQ(f.List3.left, 120);
        // The lower controls hang below the board's bottom edge at 9 * s; with s = 822, List3.top
        // is 7948 and its width is 7548.
        EXPECT_EQ(f.List3.top, 9 * s + 550);
        EXPECT_EQ(f.List3.width, 9 * s + 150);
        EXPECT_EQ(f.List3.height, 1200);
        EXPECT_EQ(f.Label3.left, 9 * s + 150 - f.Label3.width);
        EXPECT_EQ(f.Label3.top, 9 * s + 250);
        EXPECT_EQ(f.Label2.width, s + 10);
        EXPECT_EQ(f.Label2.height, s + 30);
        EXPECT_EQ(f.List1.left, 120);
        EXPECT_EQ(f.List1.top, 120);
        EXPECT_EQ(f.List1.width, k.width - 360);
        EXPECT_EQ(f.List1.height, k.shortHeight - 800);
        EXPECT_EQ(f.Label1.left, (k.width - f.Label1.width) / 2);

        // The tall height adds exactly 1000 and shows List3; MeHeight(0) removes both again.
        f.MeHeight(1);
        EXPECT_EQ(f.form.height, k.tallHeight);
        EXPECT_TRUE(f.List3.visible());
        f.MeHeight(0);
        EXPECT_EQ(f.form.height, k.shortHeight);
        EXPECT_FALSE(f.List3.visible());
    }
}

TEST_F(DrawingTest, SizeCommandKeepsTheBoardAndSetsNoCheckMark) {
    f.setSizeMode(0);
    f.editMode = false;
    // The given flag is set before the digit is drawn, so those two digits count as givens while
    // (8, 2) stays an entry.
    f.givenFlag(0, 0) = 1;
    f.drawnumb(0, 0, "5");
    f.givenFlag(4, 4) = 1;
    f.drawnumb(4, 4, "9");
    f.drawnumb(8, 2, "3");  // an entry
    const std::string before = f.Getss();

    // Resizing to small must keep every digit and given flag; only cellSize changes.
    f.siezmd_Click(1);
    EXPECT_EQ(f.cellSize, 480);
    EXPECT_EQ(f.cellDigit(0, 0), "5");
    EXPECT_EQ(f.cellDigit(4, 4), "9");
    EXPECT_EQ(f.cellDigit(8, 2), "3");
    EXPECT_EQ(f.givenFlag(0, 0), 1);
    EXPECT_EQ(f.givenFlag(8, 2), 0);

    f.siezmd_Click(0);
    EXPECT_EQ(f.cellSize, 822);
    // The whole board string must match the snapshot taken before the two resizes.
    EXPECT_EQ(f.Getss(), before);
    EXPECT_FALSE(f.siezmd[0]->checked());
    EXPECT_FALSE(f.siezmd[1]->checked());
}

// ---- digits ----

struct DigitCase {
    int cell;
    int dx, dy;
    double points;
};

TEST_F(DrawingTest, DigitPositionAndSizeFollowTheCellSide) {
    // Cells above 700 get 26 points, 601 to 700 get 24, 501 to 600 get 20 and 500 or less get 18.
    // Each pair of cases sits on both sides of one boundary.
    const DigitCase cases[] = {
        {822, 210, 110, 26}, {701, 210, 110, 26}, {700, 190, 90, 24}, {601, 190, 90, 24},
        {600, 160, 60, 20},  {501, 160, 60, 20},  {500, 140, 40, 18}, {480, 140, 40, 18},
    };
    for (const DigitCase& k : cases) {
        SCOPED_TRACE(k.cell);
        f.cellSize = k.cell;
        sink.clear();
        f.drawnumb(2, 1, "5");
        auto texts = ops(DrawOp::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "5");
        // For example, cell 822 in column 2 puts the text at x = 200 + 1644 + 210 = 2054.
        EXPECT_EQ(texts[0].x1, 200 + 2 * k.cell + k.dx);
        EXPECT_EQ(texts[0].y1, 200 + 1 * k.cell + k.dy);
        EXPECT_EQ(texts[0].fontSize, k.points);
    }
}

struct EntryCase {
    const char* name;
    int given;
    bool rating;
    std::string before, text;
    std::string stored;
    bool drawn;
    ui::Colour colour;
};

TEST_F(DrawingTest, DigitColourAndClearing) {
    // The multi-byte cases show that the one-character rule counts characters, not bytes; any text
    // of two or more characters clears the cell.
    const EntryCase cases[] = {
        {"given is black", 1, false, "", "7", "7", true, 0},
        {"entry is blue", 0, false, "", "7", "7", true, kBlue},
        {"rating stores without drawing", 0, true, "", "7", "7", false, 0},
        {"empty text clears", 0, false, "4", "", "", false, 0},
        {"two characters clear", 0, false, "4", "77", "", false, 0},
        {"one character of several bytes is placed", 0, false, "", "五", "五", true, kBlue},
        {"two characters of several bytes clear", 0, false, "4", "五五", "", false, 0},
    };
    for (const EntryCase& k : cases) {
        SCOPED_TRACE(k.name);
        f.givenFlag(3, 5) = k.given;
        f.ratingMode = k.rating;
        f.cellDigit(3, 5) = k.before;
        sink.clear();
        f.drawnumb(3, 5, k.text);
        EXPECT_EQ(f.cellDigit(3, 5), k.stored);
        auto texts = ops(DrawOp::Text);
        // When nothing is drawn, the colour is not checked.
        EXPECT_EQ(texts.size(), k.drawn ? 1u : 0u);
        if (k.drawn && !texts.empty()) {
            EXPECT_EQ(texts[0].colour, k.colour);
        }
        // The background is repainted in every case.
        EXPECT_EQ(ops(DrawOp::FilledBox).size(), 1u);
    }
}

// ---- backgrounds ----

TEST_F(DrawingTest, BoxesAlternateLikeAChessboard) {
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r) {
            SCOPED_TRACE(testing::Message() << c << "," << r);
            // Boxes are numbered by c / 3 + r / 3; e.g. (3, 0) gives 1 + 0, which is odd, so it
            // takes the active-border colour.
            const bool odd = (c / 3 + r / 3) % 2 == 1;
            EXPECT_EQ(background(c, r), odd ? ui::kActiveBorder : ui::kButtonFace);
        }
    // With noBoxes set, every cell falls back to the button-face colour.
    f.noBoxes = true;
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r) EXPECT_EQ(background(c, r), ui::kButtonFace);
}

struct RegionCase {
    const char* name;
    std::string code;
    bool variant, noBoxes, edit;
    ui::Colour expected;
};

TEST_F(DrawingTest, RegionColoursAndTheirFlags) {
    // Cell (3, 0) lies in box 1, an active-border box.
    const RegionCase cases[] = {
        {"variant region", "3", true, false, false, kMagenta},
        {"region ignored without variant", "3", false, false, false, ui::kActiveBorder},
        {"no boxes hides the variant colour", "3", true, true, false, ui::kButtonFace},
        {"edit mode paints in any variant", "3", true, true, true, kMagenta},
        {"edit mode paints without variant", "3", false, false, true, kMagenta},
        {"marked odd/even cell", "1", true, false, false, kYellow},
        {"non-digit code is yellow", "a", true, false, false, kYellow},
        {"region 9", "9", true, false, false, 0xFF8080},
        {"no code in edit mode", "", false, false, true, ui::kActiveBorder},
    };
    for (const RegionCase& k : cases) {
        SCOPED_TRACE(k.name);
        f.regionCode(3, 0) = k.code;
        f.variantLoaded = k.variant;
        f.noBoxes = k.noBoxes;
        f.editMode = k.edit;
        EXPECT_EQ(background(3, 0), k.expected);
    }
}

TEST_F(DrawingTest, SecondRegionShowsAsACentreSquare) {
    const int s = f.cellSize;  // 822: offset 0.3 s = 246.6, side 0.4 s = 328.8
    f.variantLoaded = true;
    f.regionCode(4, 4) = "12";
    sink.clear();
    f.drawnumb(4, 4, "");
    auto fills = ops(DrawOp::FilledBox);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].colour, kYellow);
    // The fractional offset and side are rounded: 246.6 becomes 247 and 328.8 becomes 329.
    EXPECT_TRUE(hasFill(200 + 4 * s + 247, 200 + 4 * s + 247, 329, 329, kGreen));

    // The square does not depend on the variant flags; a second character "0" draws none.
    f.variantLoaded = false;
    sink.clear();
    f.drawnumb(4, 4, "");
    // The centre square is still drawn after the variant flag is cleared, so two fills remain.
    EXPECT_EQ(ops(DrawOp::FilledBox).size(), 2u);
    f.regionCode(4, 4) = "10";
    sink.clear();
    f.drawnumb(4, 4, "");
    EXPECT_EQ(ops(DrawOp::FilledBox).size(), 1u);
}

TEST_F(DrawingTest, RegionColourTable) {
    const struct { int index; ui::Colour colour; } cases[] = {
        {-1, 0x00FFFF}, {0, 0x00FFFF},  {1, 0x00FF00},  {2, 0xFF00FF},  {3, 0x008000},  {4, 0x0000FF},
        {5, 0x0080FF},  {6, 0xC0E0FF},  {7, 0x80FF80},  {8, 0xFF8080},  {9, 0x00FFFF},  {10, 0xFFFFD0},
        {11, 0xC0E0FF}, {12, 0xC0FFC0}, {13, 0xFFD0FF}, {14, 0x8080FF}, {15, 0xFFFFC0}, {16, 0xD0FFFF},
        {17, 0xFFD0D0}, {18, 0xFFC0FF}, {19, 0x00FFFF}, {1000, 0x00FFFF}, {-1000, 0x00FFFF},
    };
    for (const auto& k : cases) EXPECT_EQ(board::Formpz::clrkk(k.index), k.colour) << k.index;
}

TEST_F(DrawingTest, OnTheBoardTest) {
    // A point is on the board only when both coordinates lie in 0 to 8; the cases step one past
    // each edge.
    const struct { int x, y; bool in; } cases[] = {
        {-1, 4, false}, {4, 9, false}, {0, 8, true}, {8, 0, true}, {9, 0, false}, {0, -1, false}, {4, 4, true},
    };
    for (const auto& k : cases) EXPECT_EQ(board::Formpz::IN08(k.x, k.y), k.in) << k.x << "," << k.y;
}

// ---- region codes ----

struct CodeCase {
    const char* name;
    std::string formTag, listTag, before;
    // k is the region index passed to draw2numb; an empty cell stores k + 1, so 0 becomes "1".
    int k;
    std::string after;
};

TEST_F(DrawingTest, RegionCodeOfACell) {
    const CodeCase cases[] = {
        {"empty cell takes the region", "", "", "", 0, "1"},
        {"other variants keep the first region", "", "", "3", 4, "3"},
        {"diagonal by window tag", "x", "", "1", 1, "12"},
        {"diagonal by list tag", "", "123///xx 1 2", "1", 1, "12"},
        {"crossing cell again, region 1", "x", "", "12", 0, "12"},
        {"crossing cell again, region 2", "x", "", "12", 1, "12"},
    };
    for (const CodeCase& k : cases) {
        SCOPED_TRACE(k.name);
        f.form.tag = k.formTag;
        f.List1.tag = k.listTag;
        f.regionCode(4, 4) = k.before;
        f.draw2numb(4, 4, k.k);
        EXPECT_EQ(f.regionCode(4, 4), k.after);
    }
}

TEST_F(DrawingTest, RegionCodeRepaintsOnlyAFilledCell) {
    f.variantLoaded = true;
    sink.clear();
    // An empty cell gets its code but no drawing at all. Index 2 stores "3", which is why the
    // filled cell below repaints in magenta.
    f.draw2numb(1, 1, 2);
    EXPECT_TRUE(sink.ops.empty());
    f.cellDigit(2, 2) = "6";
    f.draw2numb(2, 2, 2);
    EXPECT_EQ(ops(DrawOp::FilledBox).size(), 1u);
    EXPECT_EQ(ops(DrawOp::FilledBox)[0].colour, kMagenta);
    ASSERT_EQ(ops(DrawOp::Text).size(), 1u);
    EXPECT_EQ(ops(DrawOp::Text)[0].text, "6");
}

// ---- grid ----

TEST_F(DrawingTest, GridAndBoxLines) {
    const int s = f.cellSize;
    // Mode 0 draws 16 thin lines and two outlines, plus 50-wide black bars centred on every third
    // grid line: four vertical and four horizontal, eight fills in total.
    f.PrtBorder(0);
    EXPECT_EQ(ops(DrawOp::Line).size(), 16u);
    auto outlines = ops(DrawOp::Box);
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_EQ(outlines[0].x2, 200 + 9 * s);
    EXPECT_EQ(outlines[1].x1, 150);
    EXPECT_EQ(outlines[1].x2, 150 + 9 * s + 95);
    EXPECT_EQ(ops(DrawOp::FilledBox).size(), 8u);
    for (int k = 0; k <= 9; k += 3) {
        EXPECT_TRUE(hasFill(200 + k * s - 25, 200, 50, 9 * s, 0)) << k;
        EXPECT_TRUE(hasFill(200, 200 + k * s - 25, 9 * s, 50, 0)) << k;
    }
    // Every op the grid drew, lines and outlines included, is black.
    for (const DrawOp& op : sink.ops) EXPECT_EQ(op.colour, 0u);

    sink.clear();
    // Mode 1 keeps the thin lines but draws no bars.
    f.PrtBorder(1);
    EXPECT_EQ(ops(DrawOp::FilledBox).size(), 0u);
    EXPECT_EQ(ops(DrawOp::Line).size(), 16u);
}

TEST_F(DrawingTest, RegionBordersWithoutBoxes) {
    const int s = f.cellSize;
    f.noBoxes = true;
    f.PrtBorder(0);
    // Without region codes, only the four outer bars are drawn.
    EXPECT_EQ(ops(DrawOp::FilledBox).size(), 4u);  // without a layout only the outer bars

    f.variantLoaded = true;
    f.regionCode(0, 0) = "3";
    f.regionCode(1, 0) = "3";
    f.regionCode(2, 0) = "4";
    f.regionCode(0, 1) = "1";
    f.regionCode(1, 1) = "12";
    sink.clear();
    f.PrtBorder(0);
    // vertical(c, r) is the one-cell bar on the left edge of cell (c, r); horizontal(c, r) is the
    // bar on its top edge.
    auto vertical = [&](int c, int r) { return hasFill(200 + c * s - 25, 200 + r * s, 50, s, 0); };
    auto horizontal = [&](int c, int r) { return hasFill(200 + c * s, 200 + r * s - 25, s, 50, 0); };
    EXPECT_FALSE(vertical(1, 0));   // "3" | "3"
    EXPECT_TRUE(vertical(2, 0));    // "3" | "4"
    EXPECT_TRUE(vertical(3, 0));    // "4" | no code
    // Bars follow the first character of each code: "1" beside "12" gets none, and a cell with no
    // code differs from any code.
    EXPECT_FALSE(vertical(1, 1));   // "1" | "12"
    EXPECT_TRUE(horizontal(1, 1));  // "3" over "12"
    EXPECT_TRUE(horizontal(2, 1));  // "4" over no code
    EXPECT_FALSE(vertical(0, 0));   // off the board: left to the outer bar
    EXPECT_TRUE(hasFill(175, 200, 50, 9 * s, 0));
    EXPECT_TRUE(hasFill(200 + 9 * s - 25, 200, 50, 9 * s, 0));
    EXPECT_FALSE(hasFill(200 + 3 * s - 25, 200, 50, 9 * s, 0));  // no box lines
}

// ---- status line ----

TEST_F(DrawingTest, StatusLine) {
    f.setSizeMode(0);
    const struct { std::string msg; ui::Colour colour; } cases[] = {
        {"Level 1  入門", 0}, {"無解", 255}, {"", 0xFF0000},
    };
    // The status line sits 300 below the board: 9 * 822 + 300 = 7698.
    const int y = 9 * 822 + 300;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.msg);
        sink.clear();
        f.prtstatus(k.msg, k.colour);
        // Exactly two ops are drawn: a fill in the back colour that blanks the line across the
        // form width, then the text.
        ASSERT_EQ(sink.ops.size(), 2u);
        EXPECT_TRUE(hasFill(100, y, 7898, 300, f.form.surface.backColour));
        const DrawOp& t = sink.ops[1];
        EXPECT_EQ(t.kind, DrawOp::Text);
        EXPECT_EQ(t.text, k.msg);
        EXPECT_EQ(t.x1, 100);
        EXPECT_EQ(t.y1, y);
        // The text op records 10 points, while the surface's font size is left at 18.
        EXPECT_EQ(t.fontSize, 10);
        EXPECT_EQ(t.colour, k.colour);
        EXPECT_EQ(f.form.surface.fontSize, 18);
        EXPECT_EQ(f.form.surface.foreColour, k.colour);
    }
}

// ---- overlapping boards ----

struct OverlapCase {
    const char* name;
    int count, cur;
    int x1, y1, x2, y2;  // offsets of boards 1 and 2 (board 0 at 0, 0)
    int c, r;
    std::string text0, text1, text2;
};

struct OverlapTest : DrawingTest {
    // Separate surface and sink, so ops on the overlapping window are counted apart from the main
    // board.
    ui::Surface pz3;
    ui::RecordingSink pz3Sink;
    OverlapTest() {
        pz3.setSink(&pz3Sink);
        module.pz3Surface = &pz3;
        module.overlapMode = true;
    }
    void setBoards(const OverlapCase& k) {
        module.subBoardCount = k.count;
        module.curSubBoard = k.cur;
        // Board 0 always sits at 0, 0; the texts are cleared so that entries from one case cannot
        // leak into the next.
        module.subBoardX = {0, k.x1, k.x2};
        module.subBoardY = {0, k.y1, k.y2};
        for (auto& t : module.subBoardText) t.clear();
    }
};

TEST_F(OverlapTest, EntryIsRecordedOnTheCurrentAndPartnerBoards) {
    const OverlapCase cases[] = {
        {"two boards, second, shared cell", 2, 1, 6, 6, 0, 0, 1, 2, "785", "125", ""},
        {"two boards, second, own cell", 2, 1, 6, 6, 0, 0, 8, 8, "", "885", ""},
        {"two boards, first, shared cell", 2, 0, 6, 6, 0, 0, 7, 8, "785", "125", ""},
        {"three boards, first", 3, 0, 6, 6, 12, 12, 7, 7, "775", "115", ""},
        {"three boards, middle, top left", 3, 1, 6, 6, 12, 12, 1, 1, "775", "115", ""},
        {"three boards, middle, bottom right", 3, 1, 6, 6, 12, 12, 7, 7, "", "775", "115"},
        {"three boards, last", 3, 2, 6, 6, 12, 12, 1, 1, "", "775", "115"},
        {"four boards have no partner update", 4, 0, 6, 6, 12, 12, 7, 7, "775", "", ""},
    };
    for (const OverlapCase& k : cases) {
        SCOPED_TRACE(k.name);
        setBoards(k);
        f.cellDigit(k.c, k.r).clear();
        // cx, cy are the cell's position on the shared grid, found by adding the current board's
        // offset.
        const int cx = k.c + (k.cur == 1 ? k.x1 : k.cur == 2 ? k.x2 : 0);
        const int cy = k.r + (k.cur == 1 ? k.y1 : k.cur == 2 ? k.y2 : 0);
        // The shared candidates are seeded so that the entry can be seen to empty them.
        module.sharedCand(cx, cy) = "159";
        pz3Sink.clear();
        f.drawnumb(k.c, k.r, "5");
        EXPECT_EQ(f.cellDigit(k.c, k.r), "5");
        EXPECT_EQ(module.subBoardText[0], k.text0);
        EXPECT_EQ(module.subBoardText[1], k.text1);
        EXPECT_EQ(module.subBoardText[2], k.text2);
        EXPECT_EQ(module.sharedCand(cx, cy), "");
        // Shown on the overlapping window in red at that window's cell size.
        ASSERT_EQ(pz3Sink.ops.size(), 2u);
        const int z = module.overlapCellSize;
        // The blanking fill is inset 20 and 10 and is z - 80 wide; the text starts 130 into the
        // cell.
        EXPECT_EQ(pz3Sink.ops[0].x1, 200 + cx * z + 20);
        EXPECT_EQ(pz3Sink.ops[0].y1, 200 + cy * z + 10);
        EXPECT_EQ(pz3Sink.ops[0].x2 - pz3Sink.ops[0].x1, z - 80);
        EXPECT_EQ(pz3Sink.ops[0].colour, pz3.backColour);
        EXPECT_EQ(pz3Sink.ops[1].text, "5");
        EXPECT_EQ(pz3Sink.ops[1].x1, 200 + cx * z + 130);
        EXPECT_EQ(pz3Sink.ops[1].colour, 255u);
        EXPECT_EQ(pz3Sink.ops[1].fontSize, 18);
    }
}

TEST_F(OverlapTest, OnlyANewEntryIntoAnEmptyCellIsRecorded) {
    setBoards({"", 2, 1, 6, 6, 0, 0, 0, 0, "", "", ""});
    f.drawnumb(1, 2, "5");
    // A digit entered into a cell that is already filled is not recorded, and neither is erasing
    // it.
    f.drawnumb(1, 2, "6");   // the cell is filled: no record
    f.drawnumb(1, 2, "");    // erasing: no record
    EXPECT_EQ(module.subBoardText[1], "125");

    // A group already in the current board's text: nothing appended, nothing on the other window,
    // but the main window still shows the digit.
    pz3Sink.clear();
    sink.clear();
    // The cell is empty again, but "125" already sits in board 1's text, so nothing is appended
    // and nothing is drawn on the other window.
    f.drawnumb(1, 2, "5");
    EXPECT_EQ(module.subBoardText[1], "125");
    EXPECT_EQ(module.subBoardText[0], "785");
    EXPECT_TRUE(pz3Sink.ops.empty());
    EXPECT_EQ(f.cellDigit(1, 2), "5");
    EXPECT_EQ(ops(DrawOp::Text).size(), 1u);

    // With overlap mode off, no entry is recorded at all.
    module.overlapMode = false;
    f.drawnumb(0, 0, "4");
    EXPECT_EQ(module.subBoardText[1], "125");
}

}  // namespace
