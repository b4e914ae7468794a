// Keys, pointer and digit label on the main board, and the move record, played through the
// in-memory backend: inputs in, board text, caption, status line and drawing calls out.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "bench/puzzle_sets.h"
#include "tests/fixture.h"

namespace {

using testing_support::BoardFixture;
using ui::DrawOp;

// Row 0 reads 4 . . . . . 8 . 5; cell (1, 0) allows 1679, cell (8, 8) allows 23689.
constexpr const char* kPuzzle =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

// Key codes as Form_KeyUp receives them; digit keys are passed as their characters '0'..'9', while
// kKeypad1 is the keypad's own code.
constexpr int kEsc = 27, kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kKeypad1 = 97;
constexpr ui::Colour kBlue = 0xFF0000;

// Play on a loaded board: helpers that act as the player does and read what the player sees.
template <class Base>
struct Player : Base {
    // The sink is cleared after loading, so later checks see only the drawing done by the action
    // under test.
    void load() {
        this->f.dataloading(bench_data::puzzleText(kPuzzle), 0);
        this->sink.clear();
    }
    // Sets the cursor fields directly, without the drawing a real move would do.
    void cursor(int c, int r) {
        this->f.curCol = c;
        this->f.curRow = r;
    }
    void key(int code) { this->f.Form_KeyUp(code, 0); }
    // The middle of a cell's hit area, which lies 100 twips up and left of the drawn cell.
    double at(int k) const { return 100 + k * this->f.cellSize + this->f.cellSize / 2.0; }
    // Button 0 is a plain move; 2 makes it a right-button drag.
    void moveTo(int c, int r, int button = 0) { this->f.Form_MouseMove(button, 0, at(c), at(r)); }
    void releaseAt(int c, int r, int button) { this->f.Form_MouseUp(button, 0, at(c), at(r)); }
    // The last text written on the status strip under the board.
    std::string status() const {
        // Stays "" when nothing was written on the strip.
        std::string last;
        for (const DrawOp& op : this->sink.ops)
            if (op.kind == DrawOp::Text && op.y1 == 9 * this->f.cellSize + 300 && op.fontSize == 10) last = op.text;
        return last;
    }
    std::vector<DrawOp> circles() const {
        // Circles in drawing order, so a repainted old circle comes before the new one.
        std::vector<DrawOp> out;
        for (const DrawOp& op : this->sink.ops)
            if (op.kind == DrawOp::Circle) out.push_back(op);
        return out;
    }
};

using EntryTest = Player<BoardFixture>;

// ---- keys in play mode ----

struct PlayKeyCase {
    const char* name;
    int col, row, key;
    // The digit expected in the start cell afterwards; moves, status, toCol/toRow and stop are the
    // expected moveCount, status text, cursor and stopRequest.
    const char* cell;  // the start cell afterwards
    int moves;
    const char* status;
    int toCol, toRow;
    bool stop;
};

// Lets test names and failure messages show the case name rather than the struct's bytes.
void PrintTo(const PlayKeyCase& k, std::ostream* os) { *os << k.name; }

struct PlayKeys : Player<BoardFixture>, ::testing::WithParamInterface<PlayKeyCase> {};

TEST_P(PlayKeys, PlaceEraseAndAdvance) {
    const PlayKeyCase& k = GetParam();
    load();
    // Read before the key, so the check below compares against the flag the puzzle set.
    const int given = f.givenFlag(k.col, k.row);
    cursor(k.col, k.row);
    key(k.key);
    EXPECT_EQ(f.cellDigit(k.col, k.row), k.cell);
    EXPECT_EQ(f.givenFlag(k.col, k.row), given) << "entry never changes the given flag";
    EXPECT_EQ(f.moveCount, k.moves);
    EXPECT_EQ(status(), k.status);
    EXPECT_EQ(f.curCol, k.toCol);
    EXPECT_EQ(f.curRow, k.toRow);
    EXPECT_EQ(f.stopRequest, k.stop);
}

// Status coordinates are one-based, so cell (1,0) shows as (2,1). A digit key moves the cursor on
// even when refused; the keypad digit, Esc and the arrow leave it where it was.
INSTANTIATE_TEST_SUITE_P(
    Entry, PlayKeys,
    ::testing::Values(
        PlayKeyCase{"AllowedDigit", 1, 0, '1', "1", 1, "Step:1  (2,1)  [1]", 2, 0, false},
        PlayKeyCase{"RefusedDigitIsNoMove", 1, 0, '4', "", 0, "(2,1)  [4]  不合規則, 未填入", 2, 0, false},
        // A given stays and counts no move; the cursor goes on past it.
        PlayKeyCase{"ZeroKeepsAGiven", 0, 0, '0', "4", 0, "題目數字 不可更改", 1, 0, false},
        PlayKeyCase{"GivenOwnDigitNotCounted", 0, 0, '4', "4", 0, "題目數字 不可更改", 1, 0, false},
        PlayKeyCase{"GivenKeptAgainstAnAllowedDigit", 0, 0, '2', "4", 0, "題目數字 不可更改", 1, 0, false},
        PlayKeyCase{"KeypadDigitIgnored", 1, 0, kKeypad1, "", 0, "", 1, 0, false},
        PlayKeyCase{"EscRequestsStop", 1, 0, kEsc, "", 0, "", 1, 0, true},
        PlayKeyCase{"ArrowIgnored", 3, 4, kLeft, "", 0, "", 3, 4, false},
        PlayKeyCase{"LastCellWrapsToFirst", 8, 8, '2', "2", 1, "Step:1  (9,9)  [2]", 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Entering 1 at (1,0) records move 1. The erase that follows must run the driver again, so the
// "QQ" trail set here disappears, while moveCount stays 1.
TEST_F(EntryTest, EraseKeyReRunsTheDriverAndMovesTheLabel) {
    load();
    cursor(1, 0);
    key('1');
    f.techTrail = "QQ";
    f.candSavedValid = true;
    cursor(1, 0);
    key('0');
    EXPECT_EQ(f.cellDigit(1, 0), "");
    EXPECT_EQ(f.techTrail.find("QQ"), std::string::npos) << "the trail starts again";
    EXPECT_EQ(f.moveCount, 1) << "erasing records no move";
    EXPECT_EQ(f.candRules(1, 0), "1679");
    // Cells are drawn from 200 twips on, so the label lands on (2,0), the cell the cursor moved to
    // after the erase.
    EXPECT_EQ(f.Label2.left, 200 + 2 * f.cellSize);
    EXPECT_EQ(f.Label2.top, 200);
}

TEST_F(EntryTest, DigitEntryLeavesTheTrailAndHidesTheLabel) {
    load();
    f.techTrail = "abc";
    f.Label2.setVisible(true);
    cursor(1, 0);
    key('1');
    EXPECT_EQ(f.techTrail.substr(0, 3), "abc");
    EXPECT_FALSE(f.Label2.visible());
    // The game text after a digit entry is the puzzle plus a suffix, and the whole string must
    // match.
    EXPECT_EQ(f.Getss(), bench_data::puzzleText(kPuzzle) + "///101");
}

// ---- a given in play ----

TEST_F(EntryTest, AGivenStaysWhateverThePlayerDoes) {
    // (0, 0) holds the given 4; 2 breaks no rule there.
    struct Attack {
        const char* name;
        // Runs with the cursor on (0,0) and the pointer over it.
        std::function<void(EntryTest&)> act;
    };
    const Attack attacks[] = {
        {"ZeroKey", [](EntryTest& t) { t.key('0'); }},
        {"AllowedDigitKey", [](EntryTest& t) { t.key('2'); }},
        {"OwnDigitKey", [](EntryTest& t) { t.key('4'); }},
        {"LabelLeftClick", [](EntryTest& t) {
             // Shows the label offering 2, an allowed digit, then presses and releases the left
             // button on it.
             t.f.Label2.setVisible(true);
             t.f.Label2.setCaption("2");
             t.f.Label2_MouseDown(1, 0, 10, 10);
             t.f.Label2_MouseUp(1, 0, 10, 10);
         }},
        {"LabelRightClick", [](EntryTest& t) {
             // Right button on the label, without first making it visible.
             t.f.Label2.setCaption("2");
             t.f.Label2_MouseDown(2, 0, 10, 10);
             t.f.Label2_MouseUp(2, 0, 10, 10);
         }},
        {"RightRelease", [](EntryTest& t) { t.releaseAt(0, 0, 2); }},
    };
    // Each attempt starts from a fresh load with moveCount reset, and is checked against the board
    // text taken just before it.
    for (const Attack& a : attacks) {
        SCOPED_TRACE(a.name);
        load();
        f.moveCount = 0;
        const std::string puzzle = f.Getss();
        // The pointer move comes first; cursor() then pins the cursor on (0,0) whatever the move
        // did.
        moveTo(0, 0);
        cursor(0, 0);
        a.act(*this);
        EXPECT_EQ(f.cellDigit(0, 0), "4");
        EXPECT_EQ(f.givenFlag(0, 0), 1);
        EXPECT_EQ(f.moveCount, 0) << "an attempt on a given is no move";
        EXPECT_EQ(status().find("Step:"), std::string::npos);
        EXPECT_EQ(f.Getss(), puzzle);
        // Neither undo nor retry can take it away afterwards.
        f.backone_Click();
        f.again_Click();
        EXPECT_EQ(f.Getss(), puzzle);
    }
}

TEST_F(EntryTest, TypingAlongARowPassesOverAGiven) {
    // Row 0 reads 4 . . . . . 8 . 5: a digit at (7, 0) moves the cursor onto the given 5.
    load();
    // (7,0) is the only open cell between the given 8 and the given 5.
    cursor(7, 0);
    const std::string at7 = f.candRules(7, 0), at8 = "1236";  // 1, 2, 3 or 6 would pass at (8, 0)
    ASSERT_FALSE(at7.empty());
    // A rule candidate is accepted, so this is a real move and the cursor steps onto (8,0).
    key(at7[0]);
    ASSERT_EQ(std::make_pair(f.curCol, f.curRow), std::make_pair(8, 0));
    const std::string entered = f.Getss();
    // Each digit is typed on the given 5 with the cursor put back there. It must keep the 5, move
    // the cursor on to row 1 and record no move.
    for (char d : at8) {
        cursor(8, 0);
        key(d);
        EXPECT_EQ(f.cellDigit(8, 0), "5") << d;
        EXPECT_EQ(std::make_pair(f.curCol, f.curRow), std::make_pair(0, 1)) << d;
    }
    EXPECT_EQ(f.moveCount, 1);
    EXPECT_EQ(f.Getss(), entered);
    f.backone_Click();
    EXPECT_EQ(f.cellDigit(7, 0), "") << "undo takes back the digit typed before the given";
    EXPECT_EQ(f.Getss(), bench_data::puzzleText(kPuzzle));
}

// ---- keys in edit mode ----

struct EditKeyCase {
    const char* name;
    int col, row, key;
    const char* cell;
    int toCol, toRow;
};

void PrintTo(const EditKeyCase& k, std::ostream* os) { *os << k.name; }

struct EditKeys : Player<BoardFixture>, ::testing::WithParamInterface<EditKeyCase> {};

// In edit mode a key writes without any rule check, records no move, never requests a stop and
// writes no status.
TEST_P(EditKeys, TypeThePuzzle) {
    const EditKeyCase& k = GetParam();
    load();
    f.editMode = true;
    cursor(k.col, k.row);
    key(k.key);
    EXPECT_EQ(f.cellDigit(k.col, k.row), k.cell);
    EXPECT_EQ(f.curCol, k.toCol);
    EXPECT_EQ(f.curRow, k.toRow);
    EXPECT_EQ(f.moveCount, 0);
    EXPECT_FALSE(f.stopRequest);
    EXPECT_EQ(status(), "");
}

// Esc, the keypad digit, Right and 'A' all advance one cell, and Right at column 8 wraps to the
// next row. Left, Up and Down move one step and stop at the edges.
INSTANTIATE_TEST_SUITE_P(
    Entry, EditKeys,
    ::testing::Values(EditKeyCase{"ZeroErasesEvenAGiven", 0, 0, '0', "", 1, 0},
                      EditKeyCase{"DigitOverAGiven", 0, 0, '2', "2", 1, 0},
                      EditKeyCase{"DigitWithoutRuleCheck", 1, 0, '4', "4", 2, 0},
                      EditKeyCase{"KeypadDigitOnlyAdvances", 1, 0, kKeypad1, "", 2, 0},
                      EditKeyCase{"EscAdvances", 1, 0, kEsc, "", 2, 0},
                      EditKeyCase{"RightAdvancesToNextRow", 8, 2, kRight, "", 0, 3},
                      EditKeyCase{"LastCellWrapsToFirst", 8, 8, 'A', "", 0, 0},
                      EditKeyCase{"Left", 4, 3, kLeft, "", 3, 3},
                      EditKeyCase{"LeftStopsAtTheEdge", 0, 3, kLeft, "", 0, 3},
                      EditKeyCase{"Up", 4, 3, kUp, "", 4, 2},
                      EditKeyCase{"UpStopsAtTheEdge", 4, 0, kUp, "", 4, 0},
                      EditKeyCase{"Down", 4, 3, kDown, "", 4, 4},
                      EditKeyCase{"DownStopsAtTheEdge", 4, 8, kDown, "", 4, 8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntryTest, NoKeyTakesTheCursorOffTheBoard) {
    load();
    // The keys cover moving, advancing, erasing, a digit and ignored input; the corners are where
    // a move could leave the range 0..8.
    const int keys[] = {kLeft, kUp, kRight, kDown, kEsc, '0', '5', 'A', kKeypad1};
    const int corners[][2] = {{0, 0}, {8, 0}, {0, 8}, {8, 8}};
    for (bool edit : {false, true})
        for (const auto& c : corners)
            for (int k : keys) {
                f.editMode = edit;
                cursor(c[0], c[1]);
                key(k);
                EXPECT_TRUE(f.IN08(f.curCol, f.curRow)) << "edit " << edit << " key " << k << " from " << c[0]
                                                        << "," << c[1];
            }
}

// ---- move record ----

TEST_F(EntryTest, FirstMoveDrawsOneCircleAndPaintsNothingOver) {
    load();
    cursor(4, 7);
    f.StpN__Wrt("5");
    // With no earlier move there is no old circle to paint over, so exactly one circle is drawn,
    // in blue, centred on its cell.
    const auto cs = circles();
    ASSERT_EQ(cs.size(), 1u);
    const int s = f.cellSize;
    EXPECT_EQ(cs[0].x1, 4 * s + 200 + s / 2);
    EXPECT_EQ(cs[0].y1, 7 * s + 200 + s / 2);
    EXPECT_EQ(cs[0].x2, 329);  // 0.4 of 822, rounded
    EXPECT_EQ(cs[0].colour, kBlue);
    EXPECT_EQ(f.moveCount, 1);
    // Moves are numbered from 1, so the first move fills slot 1.
    EXPECT_EQ(f.moveCol[1], 4);
    EXPECT_EQ(f.moveRow[1], 7);
}

// Each case places a first digit, then a second one at (8,8). The first circle must be repainted
// in its own box's colour before the blue one is drawn.
TEST_F(EntryTest, TheOldCircleIsPaintedOverInItsBoxColour) {
    struct Case {
        int col, row;
        bool noBoxes;
        // The colour expected for the repainted first circle.
        ui::Colour over;
    } cases[] = {
        {1, 0, false, ui::kButtonFace},    // box 0
        {4, 0, false, ui::kActiveBorder},  // box 1
        {4, 4, false, ui::kButtonFace},    // box 4
        {4, 0, true, ui::kButtonFace},     // no boxes: always the button face
    };
    for (const Case& k : cases) {
        load();
        // moveCount is reset, so the two writes are moves 1 and 2 and the second finds the first
        // to repaint.
        f.moveCount = 0;
        f.noBoxes = k.noBoxes;
        cursor(k.col, k.row);
        f.StpN__Wrt("1");
        cursor(8, 8);
        // Cleared so only the second move's circles are counted.
        sink.clear();
        f.StpN__Wrt("2");
        const auto cs = circles();
        ASSERT_EQ(cs.size(), 2u);
        const int s = f.cellSize;
        EXPECT_EQ(cs[0].x1, k.col * s + 200 + s / 2);
        EXPECT_EQ(cs[0].y1, k.row * s + 200 + s / 2);
        EXPECT_EQ(cs[0].colour, k.over) << k.col << "," << k.row;
        EXPECT_EQ(cs[1].x1, 8 * s + 200 + s / 2);
        EXPECT_EQ(cs[1].colour, kBlue);
    }
}

TEST_F(EntryTest, ARefusedDigitLeavesTheCircleWhereItWas) {
    load();
    cursor(1, 0);
    // 4 is refused at (1,0), because row 0 already holds it, so no circle appears.
    key('4');
    EXPECT_TRUE(circles().empty());
}

TEST_F(EntryTest, HistoryGrowsPastNinetyNineMovesAndUndoWalksItBack) {
    load();
    // 150 moves overrun the first 99 slots. Move k goes to (k%9, (k/9)%9): move 10 lands on (1,1)
    // and move 81 back on (0,0).
    const int n = 150;
    for (int k = 1; k <= n; ++k) {
        cursor(k % 9, (k / 9) % 9);
        f.StpN__Wrt("1");
    }
    ASSERT_EQ(f.moveCount, n);
    // Both tables grew past the 150 moves and stay the same length.
    ASSERT_GT(f.moveCol.size(), static_cast<size_t>(n));
    ASSERT_EQ(f.moveCol.size(), f.moveRow.size());
    for (int k = 1; k <= n; ++k) {
        EXPECT_EQ(f.moveCol[static_cast<size_t>(k)], k % 9) << k;
        EXPECT_EQ(f.moveRow[static_cast<size_t>(k)], (k / 9) % 9) << k;
    }
    for (int k = n; k >= 1; --k) {
        // Undo takes a move whose digit is on the board: the player's digit stands there now.
        f.givenFlag(k % 9, (k / 9) % 9) = 0;
        f.drawnumb(k % 9, (k / 9) % 9, "1");
        // Each undo puts the cursor back on the cell of the move it takes.
        f.backone_Click();
        ASSERT_EQ(f.curCol, k % 9) << k;
        ASSERT_EQ(f.curRow, (k / 9) % 9) << k;
    }
    EXPECT_EQ(f.moveCount, 0);
}

TEST_F(EntryTest, ZeroInOverlapModeErasesWithoutAdvancing) {
    load();
    module.overlapMode = true;
    cursor(3, 3);
    // Copies of the history, compared whole afterwards.
    const auto cols = f.moveCol, rows = f.moveRow;
    key('0');
    // An erase is no move: the history stays for undo.
    EXPECT_EQ(f.moveCol, cols);
    EXPECT_EQ(f.moveRow, rows);
    EXPECT_EQ(f.curCol, 3);
    EXPECT_EQ(f.curRow, 3);
    EXPECT_EQ(f.moveCount, 0);
}

TEST_F(EntryTest, AMoveSlotBeyondTheFirstTableIsMade) {
    load();
    f.moveCount = 130;  // beyond the first table: the slot is made, not written out of bounds
    f.setMoveSlot(f.moveCount, 3, 5);
    ASSERT_GT(f.moveCol.size(), 130u);
    EXPECT_EQ(f.moveCol[130], 3);
    EXPECT_EQ(f.moveRow[130], 5);
    f.setMoveSlot(-1, 1, 1);  // no slot below 0
    // Whatever the -1 call does, the two tables must still have the same length.
    EXPECT_EQ(f.moveCol.size(), f.moveRow.size());
}

// ---- pointer over the board ----

TEST_F(EntryTest, PointerOverTheBoard) {
    load();
    // Hit areas start at 100 twips: 100 + s - 1 is still column 0, while 100 + s + 1 is already
    // column 1.
    const int s = f.cellSize;
    struct Case {
        const char* name;
        double x, y;
        const char* caption;
        bool label;
        int col, row;  // the cursor afterwards
    } cases[] = {
        {"EmptyCell", 100 + s + 1.0, 100 + 1.0, "數獨 (2,1) ", true, 1, 0},
        {"Given", 100 + 1.0, 100 + 1.0, "數獨 (1,1)  [4] ", false, 0, 0},
        {"LastTwipOfTheHitArea", 100 + s - 1.0, 100 + 1.0, "數獨 (1,1)  [4] ", false, 0, 0},
        {"OffTheBoardKeepsTheCursor", 99.0, 300.0, "數獨   ", false, 5, 5},
        {"BelowTheBoard", 300.0, 100 + 9.0 * s, "數獨   ", false, 5, 5},
    };
    // Each case starts with the cursor at (5,5) and the label in the opposite state, so the check
    // sees a change or its absence.
    for (const auto& k : cases) {
        cursor(5, 5);
        f.Label2.setVisible(!k.label);
        f.Form_MouseMove(0, 0, k.x, k.y);
        // The caption gives the one-based cell, plus the digit in brackets for a filled cell; off
        // the board the cell part is blank.
        EXPECT_EQ(f.form.caption(), k.caption) << k.name;
        EXPECT_EQ(f.Label2.visible(), k.label) << k.name;
        EXPECT_EQ(f.curCol, k.col) << k.name;
        EXPECT_EQ(f.curRow, k.row) << k.name;
    }
}

TEST_F(EntryTest, LabelFollowsOnlyWhenThePointerEntersAnotherCell) {
    load();
    // Entering the empty cell (1,0) shows the label with "?" on that cell's drawn position, 200 +
    // s across and 200 down.
    moveTo(1, 0);
    ASSERT_TRUE(f.Label2.visible());
    EXPECT_EQ(f.Label2.caption(), "?");
    EXPECT_EQ(f.Label2.left, 200 + f.cellSize);
    EXPECT_EQ(f.Label2.top, 200);
    f.Label2.setVisible(false);
    // 50 right of and 50 above the centre of (1,0), so still the cursor cell, and the hidden label
    // stays hidden.
    f.Form_MouseMove(0, 0, at(1) + 50, at(0) - 50);  // still inside the cursor cell
    EXPECT_FALSE(f.Label2.visible());
    moveTo(2, 0);
    EXPECT_TRUE(f.Label2.visible());
}

TEST_F(EntryTest, RightReleaseErasesEnteredDigitsOnly) {
    struct Case {
        const char* name;
        int col, row;
        bool enter;
        const char* cell;
        // How many event pumps the release causes; the erase runs, with one pump, even on an empty
        // cell.
        int pumps;
    } cases[] = {
        {"EnteredDigit", 1, 0, true, "", 1},
        {"Given", 0, 0, false, "4", 0},
        {"EmptyCellStillRunsTheErase", 2, 0, false, "", 1},
    };
    for (const auto& k : cases) {
        load();
        if (k.enter) {
            cursor(k.col, k.row);
            key('1');
        }
        moveTo(k.col, k.row);
        cursor(k.col, k.row);
        f.techTrail = "QQ";
        const int pumps = platform.eventPumps;
        releaseAt(k.col, k.row, 2);
        EXPECT_EQ(f.cellDigit(k.col, k.row), k.cell) << k.name;
        EXPECT_EQ(platform.eventPumps - pumps, k.pumps) << k.name;
        // The trail is started again exactly when the erase ran.
        EXPECT_EQ(f.techTrail.find("QQ") == std::string::npos, k.pumps > 0) << k.name;
        // busy must be clear again once the release returns.
        EXPECT_FALSE(f.busy) << k.name;
    }
}

// While puzzle text is loaded, a left release leaves the cursor alone. Once givenText is empty,
// the release moves the cursor to the cell under the pointer.
TEST_F(EntryTest, ReleaseMovesTheCursorOnlyWithoutPuzzleText) {
    load();
    cursor(0, 0);
    releaseAt(3, 3, 1);
    EXPECT_EQ(f.curCol, 0);
    f.givenText.clear();
    releaseAt(3, 3, 1);
    EXPECT_EQ(f.curCol, 3);
    EXPECT_EQ(f.curRow, 3);
    // (50,50) lies left of and above the hit area that starts at 100.
    f.Form_MouseUp(1, 0, 50, 50);  // off the board: the cursor stays
    EXPECT_EQ(f.curCol, 3);
}

// ---- region painting while a variant is edited ----

TEST_F(EntryTest, RightDragPaintsRegionsNineCellsEach) {
    f.editMode = true;
    f.variantLoaded = true;
    cursor(8, 8);
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c) moveTo(c, r, 2);
    EXPECT_EQ(f.paintCount, 81);
    EXPECT_EQ(f.regionCode(0, 0), "1");
    EXPECT_EQ(f.regionCode(8, 0), "1");
    EXPECT_EQ(f.regionCode(0, 1), "2");
    EXPECT_EQ(f.regionCode(7, 8), "9");
    EXPECT_FALSE(f.Label2.visible());
}

// paintCount 81 means all nine regions are full, so the drag paints nothing. In oddEven mode the
// release paints anyway, starting from 1, and paintCount goes on to 82.
TEST_F(EntryTest, PaintingStopsAfterNineRegionsButAnOddEvenReleaseStillPaints) {
    f.editMode = true;
    f.variantLoaded = true;
    f.paintCount = 81;
    cursor(0, 0);
    moveTo(1, 0, 2);
    EXPECT_EQ(f.regionCode(1, 0), "");
    EXPECT_EQ(f.paintCount, 81);
    f.oddEvenMode = true;
    releaseAt(1, 0, 2);
    EXPECT_EQ(f.regionCode(1, 0), "1");
    EXPECT_EQ(f.paintCount, 82);
    releaseAt(1, 0, 2);  // a painted cell is left as it is
    EXPECT_EQ(f.paintCount, 82);
}

TEST_F(EntryTest, IrregularVariantPaintsWithoutAButton) {
    f.editMode = true;
    f.variantLoaded = true;
    // With colorpuzlku[4] checked a plain move (button 0) paints; unchecked, the same kind of move
    // paints nothing.
    f.colorpuzlku[4]->setChecked(true);
    cursor(8, 8);
    moveTo(2, 2);
    EXPECT_EQ(f.regionCode(2, 2), "1");
    f.colorpuzlku[4]->setChecked(false);
    moveTo(3, 2);
    EXPECT_EQ(f.regionCode(3, 2), "");
}

// ---- the digit label ----

TEST_F(EntryTest, LabelOffersOneRuleCandidatePerStrip) {
    // cellSize 800 and four rule candidates give strips 200 wide: x 0..199 offers 1, 200 offers 3,
    // 600..799 offers 9, and x outside 0..799 offers "?".
    f.cellSize = 800;
    cursor(2, 2);
    f.candRules(2, 2) = "1379";
    const struct {
        double x;
        const char* offered;
    } cases[] = {{0, "1"}, {199, "1"}, {200, "3"}, {600, "9"}, {799, "9"}, {800, "?"}, {-1, "?"}};
    for (const auto& k : cases) {
        f.Label2.setCaption("x");
        f.Label2_MouseMove(0, 0, k.x, 10);
        EXPECT_EQ(f.Label2.caption(), k.offered) << k.x;
    }
    // With no rule candidate, only "?" is offered.
    f.candRules(2, 2).clear();
    f.Label2_MouseMove(0, 0, 0, 10);
    EXPECT_EQ(f.Label2.caption(), "?");
}

TEST_F(EntryTest, HoverCaptionByHintLevel) {
    cursor(0, 0);
    // Each snapshot holds fewer digits than the one before it, so every level shows a different
    // caption; level 0 shows only the cell.
    f.candRules(0, 0) = "12345";
    f.candHidden(0, 0) = "1234";
    f.candBoxLine(0, 0) = "123";
    f.candSingles(0, 0) = "12";
    f.candPairs(0, 0) = "1";
    f.candText(0, 0) = "";
    // Level 3 shows every snapshot, each after its own sign, and the empty candText adds the
    // closing marker.
    const char* expected[] = {
        "數獨 (1,1) ",
        "數獨 (1,1)  - 12345",
        "數獨 (1,1)  - 12345 * 1234 * 123 # 12",
        "數獨 (1,1)  - 12345 $ 1234 * 123 # 12 & 1 @     (無解) ",
    };
    for (int level = 0; level < 4; ++level) {
        // Checks only the hint button for this level.
        for (int i = 0; i < 4; ++i) f.hint[static_cast<size_t>(i)]->setChecked(i == level);
        f.Label2_MouseMove(0, 0, 0, 0);
        EXPECT_EQ(f.form.caption(), expected[level]) << level;
    }
    // Snapshots that say no more than the one before them are left out.
    f.candHidden(0, 0) = "12345";
    f.candBoxLine(0, 0) = "12345";
    f.candSingles(0, 0) = "12345";
    f.candPairs(0, 0) = "12345";
    // The same digits as the rules, in reverse order.
    f.candText(0, 0) = "54321";
    f.Label2_MouseMove(0, 0, 0, 0);
    EXPECT_EQ(f.form.caption(), "數獨 (1,1)  - 12345  ");
    f.hint[3]->setChecked(false);
    f.hint[2]->setChecked(true);
    f.Label2_MouseMove(0, 0, 0, 0);
    EXPECT_EQ(f.form.caption(), "數獨 (1,1)  - 12345");
    // A filled cell shows its digit and leaves the label's caption alone.
    f.cellDigit(0, 0) = "7";
    f.Label2.setCaption("3");
    f.Label2_MouseMove(0, 0, 0, 0);
    EXPECT_EQ(f.form.caption(), "數獨 (1,1)  [7] ");
    // The label keeps "3", the caption it had before.
    EXPECT_EQ(f.Label2.caption(), "3");
}

// MouseDown alone places the digit, and the cursor stays on (1,0) instead of advancing as a key
// would.
TEST_F(EntryTest, LabelClickPlacesTheOfferedDigit) {
    struct Case {
        const char* name;
        const char* offered;
        int button;
        const char* cell;
        int moves;
        const char* status;
    } cases[] = {
        {"Allowed", "6", 1, "6", 1, "Step:1  (2,1)  [6]"},
        {"RefusedIsNoMove", "4", 1, "", 0, "(2,1)  [4]  不合規則, 未填入"},
        {"RightButtonPlacesNothing", "6", 2, "", 0, ""},
        {"QuestionMarkPlacesNothing", "?", 1, "", 0, ""},
    };
    for (const auto& k : cases) {
        load();
        f.moveCount = 0;
        // Puts the cursor on (1,0), where the offered digit goes.
        moveTo(1, 0);
        f.Label2.setCaption(k.offered);
        f.Label2_MouseDown(k.button, 0, 10, 10);
        EXPECT_EQ(f.cellDigit(1, 0), k.cell) << k.name;
        EXPECT_EQ(f.moveCount, k.moves) << k.name;
        EXPECT_EQ(status(), k.status) << k.name;
        EXPECT_EQ(f.curCol, 1) << k.name;
    }
}

TEST_F(EntryTest, RightReleaseOnTheLabelStrikesACandidateAtFullHints) {
    load();
    // hint[3] alone gives the full level: the struck 7 goes into candExcluded and leaves candText,
    // while the cell stays empty.
    for (int i = 0; i < 4; ++i) f.hint[static_cast<size_t>(i)]->setChecked(i == 3);
    moveTo(1, 0);
    const std::string before = f.candText(1, 0);
    ASSERT_NE(before.find('7'), std::string::npos);
    f.Label2.setCaption("7");
    f.Label2_MouseUp(2, 0, 10, 10);
    EXPECT_EQ(f.candExcluded(1, 0), "7");
    EXPECT_EQ(f.candText(1, 0).find('7'), std::string::npos);
    EXPECT_EQ(f.cellDigit(1, 0), "");

    // Below the full level the same release strikes nothing.
    load();
    // hint[2] alone: one level below full.
    for (int i = 0; i < 4; ++i) f.hint[static_cast<size_t>(i)]->setChecked(i == 2);
    moveTo(1, 0);
    f.Label2.setCaption("7");
    f.Label2_MouseUp(2, 0, 10, 10);
    EXPECT_EQ(f.candExcluded(1, 0), "");
}

TEST_F(EntryTest, RightReleaseOnTheLabelErasesAnEnteredDigitNotAGiven) {
    load();
    cursor(1, 0);
    key('1');
    cursor(1, 0);
    f.Label2.setCaption("?");
    // With "?" offered, the right release still erases the entered digit, and moveCount keeps the
    // move.
    f.Label2_MouseUp(2, 0, 10, 10);
    EXPECT_EQ(f.cellDigit(1, 0), "");
    EXPECT_EQ(f.moveCount, 1);
    cursor(0, 0);
    // On the given (0,0) the same release changes nothing.
    f.Label2_MouseUp(2, 0, 10, 10);
    EXPECT_EQ(f.cellDigit(0, 0), "4");
    cursor(1, 0);
    key('1');
    cursor(1, 0);
    f.Label2_MouseUp(1, 0, 10, 10);  // the left button erases nothing
    EXPECT_EQ(f.cellDigit(1, 0), "1");
}

TEST_F(EntryTest, LeftReleaseOnAFilledCellMapsItsDigit) {
    load();
    ui::RecordingSink picture;
    // Picture1 gets its own sink, so its drawing is kept apart from the board's.
    f.Picture1.setSink(&picture);
    cursor(1, 0);
    f.Label2_MouseUp(1, 0, 10, 10);  // empty cell: no map
    EXPECT_TRUE(picture.ops.empty());
    cursor(0, 0);
    f.Label2_MouseUp(1, 0, 10, 10);
    EXPECT_FALSE(picture.texts().empty());
}

TEST_F(EntryTest, ListOverTheBoardHidesWhenItLosesTheFocus) {
    f.List1.setVisible(true);
    f.List1_LostFocus();
    EXPECT_FALSE(f.List1.visible());
}

// ---- input arriving while the right-button erase lets events run ----

struct PumpingPlatform : ui::MemoryPlatform {
    std::function<void()> pump;  // runs once, inside the next event pump
    void doEvents() override {
        MemoryPlatform::doEvents();
        if (pump) {
            // The action is moved out and cleared before it runs, so a doEvents call made inside
            // it finds nothing queued and cannot run it twice.
            auto p = std::move(pump);
            pump = nullptr;
            p();
        }
    }
};

// Builds the board on PumpingPlatform. platform and module are declared before f, so they are
// constructed before f, which is given both.
struct BusyBase : ::testing::Test {
    PumpingPlatform platform;
    puzl::Module module;
    testing_support::TempDir dir;
    board::Formpz f{platform, module};
    ui::RecordingSink sink;
    BusyBase() {
        module.workDir = dir.path();
        f.form.surface.setSink(&sink);
        // The cell size that at() and status() work from in these tests.
        f.cellSize = 822;
    }
};

using BusyGuard = Player<BusyBase>;

TEST_F(BusyGuard, InputDuringTheEraseIsIgnoredExceptTheStopRequest) {
    load();
    cursor(1, 0);
    key('1');
    cursor(2, 0);
    key('2');
    ASSERT_EQ(f.moveCount, 2);
    const std::string board = f.Getss();
    bool ran = false;
    // Runs inside the erase's event pump, while busy is set: a digit, another erase, a pointer
    // move, a label click, an undo and Esc.
    platform.pump = [&] {
        ran = true;
        EXPECT_TRUE(f.busy);
        f.Form_KeyUp('7', 0);                // another digit
        f.Form_MouseUp(2, 0, at(2), at(0));  // another erase
        f.Form_MouseMove(0, 0, at(5), at(5));
        f.Label2.setCaption("9");
        f.Label2_MouseDown(1, 0, 10, 10);
        f.backone->click();                  // a menu command
        f.Form_KeyUp(kEsc, 0);
    };
    moveTo(1, 0);
    // The right release on (1,0) starts the erase, whose pump fires the queued input.
    releaseAt(1, 0, 2);
    ASSERT_TRUE(ran);
    // Only the 2 at (2,0) remains from the two entered digits; of the queued input, only Esc took
    // effect, setting stopRequest.
    EXPECT_EQ(f.Getss(), bench_data::puzzleText(kPuzzle) + "///202") << "only the erase of (1, 0) took effect, before: " << board;
    EXPECT_EQ(f.moveCount, 2);
    // The queued pointer move to (5,5) was ignored, so the cursor stays on (1,0).
    EXPECT_EQ(f.curCol, 1);
    EXPECT_EQ(f.curRow, 0);
    EXPECT_TRUE(f.stopRequest);
    EXPECT_FALSE(f.busy);
    // Once the erase is over, input counts again.
    cursor(3, 0);
    key('3');
    EXPECT_EQ(f.cellDigit(3, 0), "3");
}

}  // namespace
