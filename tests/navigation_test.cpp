// Edit mode and its symmetry test, undo, retry, the next step in two presses, the next block and
// the previous/next puzzle, played through the menus of the in-memory backend.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bench/puzzle_sets.h"
#include "nbox/pz4.h"
#include "tests/brute_force.h"
#include "tests/fixture.h"
#include "variants/pz3.h"

namespace {

using testing_support::BoardFixture;
using ui::DrawOp;

// An easy puzzle: every step is a single.
const std::string kEasy = "003020600900305001001806400008102900700000008006708200002609500800203009005010300";

struct NavigationTest : BoardFixture {
    std::string solution;  // of the puzzle on the board, 81 digits row by row

    // The one solution of an 81-character board, row by row.
    static std::string solve(const std::string& board) {
        testing_support::Grid out{};
        testing_support::BruteForce().solve(testing_support::parseGrid(board), out, 1);
        std::string s;
        for (int v : out) s += static_cast<char>('0' + v);
        return s;
    }
    void SetUp() override {
        platform.random().seed(7);
        f.Form_Load();
        f.dataloading(bench_data::puzzleText(kEasy), 0);
        sink.clear();
    }
    // The board as 81 characters, row by row: the digit or ".".
    std::string board() const {
        std::string s;
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c) s += f.cellDigit(c, r).empty() ? "." : f.cellDigit(c, r);
        return s;
    }
    std::pair<std::string, ui::Colour> status() const {
        for (auto it = sink.ops.rbegin(); it != sink.ops.rend(); ++it)
            if (it->kind == DrawOp::Text && it->x1 == 100 && it->y1 == 9 * f.cellSize + 300) return {it->text, it->colour};
        return {"<none>", 0};
    }
    std::vector<std::pair<int, int>> blueCircles() const {
        std::vector<std::pair<int, int>> out;
        for (const auto& op : sink.ops)
            if (op.kind == DrawOp::Circle && op.colour == 0xFF0000)
                out.emplace_back((op.x1 - 200) / f.cellSize, (op.y1 - 200) / f.cellSize);
        return out;
    }
    // A move as the player makes it: the cursor on the cell, then the digit key.
    void play(int c, int r, char digit) {
        f.curCol = c;
        f.curRow = r;
        f.Form_KeyUp(digit, 0);
    }
    void emptyBoard() {
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) {
                f.cellDigit(c, r).clear();
                f.givenFlag(c, r) = 0;
            }
    }
    int flags() const {
        int n = 0;
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) n += f.givenFlag(c, r);
        return n;
    }
    // F12 until the board is full, then one more step on the full board: "完成".
    void finishBySteps() {
        for (int i = 0; i < 81 && board().find('.') != std::string::npos; ++i) {
            f.ansone_Click();
            f.ansone_Click();
        }
        f.ansone_Click();
        f.ansone_Click();
    }
    // Whether the caption or the status line says the board is finished.
    bool claimsFinished() const {
        auto says = [](const std::string& t) { return t == "完成" || t == "   完成" || t.rfind("數獨   解答完成", 0) == 0; };
        return says(f.form.caption()) || says(f.statusText);
    }
};

TEST_F(NavigationTest, MenuItemsCarryTheirCaptionsAndShortcuts) {
    struct Item { ui::MenuItem* item; const char* name; const char* caption; const char* shortcut; };
    const Item items[] = {
        {f.backone, "backone", "回一手", "Shift+F12"},
        {f.again, "again", "重試", ""},
        {f.ansone, "ansone", "下一手  解答及解說", "F12"},
        {f.nexttop[0], "nexttop", "上一題", "Ctrl+U"},
        {f.nexttop[1], "nexttop", "下一題", "Ctrl+N"},
        {f.editmode, "editmode", "修改題目", ""},
        {f.edittp, "edittp", "修改模式", ""},
        {f.edittopic, "edittopic", "確定題目", ""},
        {f.helpwd, "helpwd", "註解", "Ctrl+F1"},
        {f.hintnext, "hintnext", "提示 下一手位置", "F11"},
        {f.wtrfresh, "wtrfresh", "重整   提示資料", ""},
    };
    for (const Item& i : items) {
        ASSERT_NE(i.item, nullptr) << i.name;
        EXPECT_EQ(i.item->name(), i.name);
        EXPECT_EQ(i.item->caption(), i.caption);
        EXPECT_EQ(i.item->shortcut(), i.shortcut);
    }
    EXPECT_EQ(f.editmenu->caption(), "編輯...");
    EXPECT_EQ(f.edittp->parent(), f.editmode);
    EXPECT_EQ(f.editmode->parent(), f.editmenu);
    EXPECT_EQ(f.again->parent(), &f.form.menuBar);
}

// ---- edit mode ----

TEST_F(NavigationTest, ConfirmTestsPointSymmetry) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> cells;
        bool asks;
        int answer;  // to the question, when asked
        bool confirmed;
    };
    const Case cases[] = {
        {"centre alone", {{4, 4}}, false, 0, true},
        {"a corner and its partner", {{0, 0}, {8, 8}}, false, 0, true},
        {"a corner alone, OK", {{0, 0}}, true, ui::ID_OK, true},
        {"a corner alone, Cancel", {{0, 0}}, true, ui::ID_CANCEL, false},
        {"pair plus a lone cell, Cancel", {{1, 2}, {7, 6}, {3, 0}}, true, ui::ID_CANCEL, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        emptyBoard();
        for (auto [c, r] : k.cells) f.cellDigit(c, r) = "5";
        f.editMode = true;
        f.drawMarks = false;
        platform.messages.clear();
        platform.answers = {k.answer};
        sink.clear();

        EXPECT_EQ(f.edittopic_Click(), k.confirmed);

        ASSERT_EQ(platform.messages.size(), k.asks ? 1u : 0u);
        if (k.asks) {
            EXPECT_EQ(platform.messages[0].prompt, "此題 出題數字 不對稱 是否繼續 ?");
            EXPECT_EQ(platform.messages[0].title, "數獨");
            EXPECT_EQ(platform.messages[0].buttons, ui::MB_OKCANCEL);
            EXPECT_EQ(status(), std::make_pair(std::string(" 此題  數字 不對稱"), ui::Colour{0xFF}));
        }
        EXPECT_EQ(f.editMode, !k.confirmed);
        EXPECT_EQ(f.drawMarks, !k.confirmed);
        EXPECT_EQ(flags(), k.confirmed ? static_cast<int>(k.cells.size()) : 0);
        if (k.confirmed) {
            EXPECT_EQ(f.givenFlag(4, 3), 0) << "an empty cell keeps flag 0";
        }
    }
}

TEST_F(NavigationTest, ACancelFromTheMenuLeavesNoPatternDrawing) {
    emptyBoard();
    f.cellDigit(0, 0) = "5";
    f.editMode = true;
    platform.answers = {ui::ID_CANCEL};
    f.edittopic->click();
    EXPECT_TRUE(f.editMode);
    EXPECT_FALSE(f.drawMarks);
}

TEST_F(NavigationTest, EditThenConfirmRestoresTheGivens) {
    const std::string before = f.Getss();
    f.edittp->click();
    EXPECT_TRUE(f.editMode);
    EXPECT_EQ(flags(), 0);
    EXPECT_EQ(f.Getss(), "///" + before);  // every digit now reads as an entry
    f.edittopic->click();
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_FALSE(f.editMode);
    EXPECT_EQ(f.Getss(), before);

    // A digit entered afterwards is an entry: written after "///" and removed by retry.
    play(0, 0, '4');
    EXPECT_EQ(f.Getss(), before + "///004");
    f.again->click();
    EXPECT_EQ(f.Getss(), before);
}

TEST_F(NavigationTest, EditModeKeepsAVariantsRegionsAndEmptiesStruckCandidates) {
    f.variantLoaded = true;
    f.regionCode(2, 3) = "4";
    f.regionCode(4, 4) = "12";
    f.candExcluded(1, 1) = "7";
    f.edittp_Click();
    EXPECT_EQ(f.regionCode(2, 3), "4");
    EXPECT_EQ(f.regionCode(4, 4), "12");
    EXPECT_EQ(f.paintCount, 3) << "painting goes on after the kept regions";
    EXPECT_TRUE(f.candExcluded(1, 1).empty());
    EXPECT_TRUE(f.variantLoaded) << "the variant flags stay";
}

// ---- undo ----

TEST_F(NavigationTest, UndoWalksTheMovesBack) {
    play(0, 0, '4');
    play(1, 0, '8');
    play(8, 8, '2');
    ASSERT_EQ(f.moveCount, 3);
    f.backone->click();
    EXPECT_TRUE(f.cellDigit(8, 8).empty());
    EXPECT_EQ(f.cellDigit(1, 0), "8");
    f.backone->click();
    EXPECT_TRUE(f.cellDigit(1, 0).empty());
    EXPECT_EQ(f.cellDigit(0, 0), "4");
    EXPECT_EQ(f.moveCount, 1);
    EXPECT_EQ(std::make_pair(f.curCol, f.curRow), std::make_pair(1, 0));
    EXPECT_EQ(status(), std::make_pair(std::string("Del:   (2,1) "), ui::Colour{0}));
}

TEST_F(NavigationTest, UndoOfAnOverwriteLeavesTheCellEmpty) {
    play(0, 0, '4');
    f.drawnumb(0, 0, "");  // the player's erase is not a move
    play(0, 0, '5');
    f.backone_Click();
    EXPECT_TRUE(f.cellDigit(0, 0).empty());
}

// Every press takes back the latest digit the player still has on the board, or says there is
// none; a refused digit, a digit erased since and a digit made a given are no moves to take back.
TEST_F(NavigationTest, EachUndoTakesBackTheLatestDigitStillOnTheBoard) {
    // Cells (1,1), (2,1) and (4,1) of the first row, as "." or their digit, after each press.
    struct Press {
        const char* cells;
        const char* status;
    };
    struct Case {
        const char* name;
        std::function<void()> play;
        std::vector<Press> presses;
    };
    const char* none = "沒有可退回的一手";
    const Case cases[] = {
        {"a digit the rules refused",
         [this] {
             play(0, 0, '4');
             play(1, 0, '3');  // the row holds a 3
         },
         {{"...", "Del:   (1,1) "}, {"...", none}}},
        {"a digit erased with the key 0",
         [this] {
             play(0, 0, '4');
             play(1, 0, '8');
             play(1, 0, '0');
         },
         {{"...", "Del:   (1,1) "}, {"...", none}}},
        {"a digit typed over",
         [this] {
             play(0, 0, '4');
             play(1, 0, '8');
             play(0, 0, '5');
         },
         {{".8.", "Del:   (1,1) "}, {"...", "Del:   (2,1) "}, {"...", none}}},
        {"digits confirmed as the puzzle's givens",
         [this] {
             play(0, 0, '4');
             play(1, 0, '8');
             f.edittp_Click();
             platform.answers = {ui::ID_OK};  // not point-symmetric: go on
             f.edittopic_Click();
             play(3, 0, '9');
         },
         {{"48.", "Del:   (4,1) "}, {"48.", none}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.dataloading(bench_data::puzzleText(kEasy), 0);
        f.moveCount = 0;
        c.play();
        for (const Press& p : c.presses) {
            const std::string others = board().substr(9);
            f.backone->click();
            const std::string b = board();
            EXPECT_EQ(std::string() + b[0] + b[1] + b[3], p.cells);
            EXPECT_EQ(status().first, p.status);
            EXPECT_EQ(b.substr(9), others) << "no other cell changes";
        }
    }
}

TEST_F(NavigationTest, UndoWithoutHistoryChangesNothingAndSaysSo) {
    const std::string before = f.Getss();
    f.curCol = 3;
    f.curRow = 3;
    f.backone_Click();
    EXPECT_EQ(f.Getss(), before);
    EXPECT_EQ(std::make_pair(f.curCol, f.curRow), std::make_pair(3, 3));
    EXPECT_EQ(status(), std::make_pair(std::string("沒有可退回的一手"), ui::Colour{0xFF}));
}

TEST_F(NavigationTest, UndoNeverReadsOutsideTheHistory) {
    struct Case { bool overlap; int count; int countAfter; int col, row; };
    // A count past the stored moves walks back from the last slot. Overlapping mode never reads
    // slot 0, which holds no move; with no move's digit on the boards it changes nothing.
    const Case cases[] = {{false, 500, 98, 5, 5}, {false, -4, -4, 1, 1}, {true, 500, 500, 1, 1}, {true, -4, -4, 1, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.overlap) + " " + std::to_string(k.count));
        const size_t last = f.moveCol.size() - 1;
        f.moveCol[last] = 5;
        f.moveRow[last] = 5;
        f.moveCol[0] = 6;
        f.moveRow[0] = 6;
        f.curCol = f.curRow = 1;
        // The last slot's cell holds the player's digit, which undo takes back.
        f.givenFlag(5, 5) = 0;
        f.drawnumb(5, 5, k.overlap ? "" : "3");
        module.overlapMode = k.overlap;
        f.moveCount = k.count;
        f.backone_Click();
        EXPECT_EQ(f.moveCount, k.countAfter);
        EXPECT_EQ(std::make_pair(f.curCol, f.curRow), std::make_pair(k.col, k.row));
    }
    module.overlapMode = false;
}

TEST_F(NavigationTest, UndoNeverReachesIntoThePreviousPuzzle) {
    // The new board holds a digit where the old move was, an entry or a given: both stay.
    struct Case {
        const char* name;
        int flag;
    };
    const Case cases[] = {{"Entry", 0}, {"Given", 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        play(0, 0, '4');
        f.nexttop[1]->click();  // a new bank line: its moves start afresh
        EXPECT_EQ(f.moveCount, 0);
        f.givenFlag(0, 0) = k.flag;
        f.drawnumb(0, 0, "9");
        f.curCol = f.curRow = 4;
        const std::string board = f.Getss();
        f.backone_Click();
        EXPECT_EQ(f.Getss(), board);
        EXPECT_EQ(std::make_pair(f.curCol, f.curRow), std::make_pair(4, 4));
        EXPECT_EQ(status().first, "沒有可退回的一手");
    }
}

TEST_F(NavigationTest, UndoOnOverlappingBoardsRebuildsTheRecord) {
    f.drawnumb(0, 3, "6");
    module.overlapMode = true;
    module.subBoardCount = 2;
    module.curSubBoard = 1;
    module.subBoardX[1] = 3;
    module.subBoardY[1] = 6;
    module.subBoardText[0] = "005///007036";
    module.subBoardText[1] = "115///036";
    f.List5.tag = "the record on display";
    f.moveCount = 2;
    f.moveCol[2] = 0;
    f.moveRow[2] = 3;
    f.moveBoard[2] = 1;
    std::string pressedWith;
    std::array<std::string, 10> keptAtPress;
    f.pz3Command1 = [&] {
        pressedWith = f.List5.tag;
        keptAtPress = module.keptEntries;
    };

    f.backone_Click();

    // The record holds the givens; the entries left go along to be put back as entries. Board
    // 0's group 036 names its own cell (0, 3): board 1's (0, 3) lies off board 0, so it stays.
    EXPECT_EQ(pressedWith, "005///12/115");
    EXPECT_EQ(keptAtPress[0], "007036");
    EXPECT_EQ(keptAtPress[1], "");
    EXPECT_EQ(module.keptEntries[0], "") << "used by that load only";
    EXPECT_EQ(f.List5.tag, "the record on display");
    EXPECT_EQ(f.moveCount, 1) << "the count goes below the move taken back";
    EXPECT_EQ(status().first, "Del:   (1,4) ");
    module.overlapMode = false;
}

// ---- retry ----

TEST_F(NavigationTest, RetryKeepsTheGivensOnly) {
    const std::string givens = f.Getss();
    play(0, 0, '4');
    play(1, 0, '8');
    f.diffScore = 77;
    f.ansone->setChecked(true);
    f.again->click();
    EXPECT_EQ(f.Getss(), givens);
    EXPECT_EQ(f.moveCount, 0);
    EXPECT_EQ(f.diffScore, 0);
    EXPECT_TRUE(f.ansone->checked());
}

TEST_F(NavigationTest, AfterAttacksOnTheGivensRetryAndTheSolveSeeTheLoadedPuzzle) {
    const std::string loaded = f.Getss();
    // (2, 0) holds the given 3 and (4, 0) the given 2; every digit key and "0" on them, undo after each.
    for (char d = '0'; d <= '9'; ++d) {
        play(2, 0, d);
        play(4, 0, d);
        f.backone_Click();
    }
    play(0, 0, '4');  // an entry of the player's own
    f.backone_Click();
    f.backone_Click();
    EXPECT_EQ(f.Getss(), loaded);
    f.again->click();
    EXPECT_EQ(f.Getss(), loaded);
    f.look2[0]->click();  // "直接解答"
    EXPECT_EQ(board(), "483921657967345821251876493548132976729564138136798245372689514814253769695417382");
}

TEST_F(NavigationTest, RetryOnOverlappingBoardsReloadsThemOnly) {
    module.overlapMode = true;
    int presses = 0;
    f.pz3Command1 = [&] { ++presses; };
    play(0, 0, '4');
    f.moveCount = 5;
    f.again_Click();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(f.moveCount, 0) << "no move of the boards is left";
    module.overlapMode = false;
}

// A board put back to its givens, or emptied, is no longer called finished: the caption and the
// status line are those the puzzle came with, however the board was finished and whether it was
// put back by "重試" or by "清除".
TEST_F(NavigationTest, ARetriedOrClearedBoardIsNotCalledFinished) {
    auto byHand = [this] {
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r)
                if (f.cellDigit(c, r).empty()) play(c, r, solution[static_cast<size_t>(c + 9 * r)]);
        f.sf005case_Click(0);  // Ctrl+F2 on the full board: "   完成"
    };
    const struct {
        const char* what;
        std::function<void()> finish;
    } finishes[] = {
        {"by hand", byHand},
        {"by F12", [this] { finishBySteps(); }},
        {"by Ctrl+F12", [this] { f.look2[0]->click(); }},
    };
    const struct {
        const char* what;
        std::function<void()> load;
    } loads[] = {
        {"a Level 1 puzzle", [this] { f.ranqt[0]->click(); }},
        {"the clipboard", [this] {
             platform.clipboard = "--3-2-6--\r9--3-5--1\r--18-64--\r--81-29--\r7-------8\r--67-82--\r--26-95--\r8--2-3--9\r--5-1-3--\r";
             f.readweb_Click();
         }},
    };
    const struct {
        const char* what;
        std::function<void()> putBack;
    } putBacks[] = {
        {"重試", [this] { f.again->click(); }},
        {"清除", [this] { f.renew->click(); }},
    };
    for (const auto& load : loads)
        for (const auto& finish : finishes)
            for (const auto& putBack : putBacks) {
                SCOPED_TRACE(std::string(load.what) + ", finished " + finish.what + ", then " + putBack.what);
                sink.clear();
                load.load();
                const std::string caption = f.form.caption(), givens = f.Getss();
                // Every status line the load wrote; none when it left the line empty.
                std::set<std::string> statuses;
                for (const auto& op : sink.ops)
                    if (op.kind == DrawOp::Text && op.x1 == 100 && op.y1 == 9 * f.cellSize + 300) statuses.insert(op.text);
                if (statuses.empty()) statuses.insert("");
                solution = solve(board());
                finish.finish();
                ASSERT_EQ(board(), solution);
                EXPECT_TRUE(claimsFinished()) << "finished, and said so: " << f.form.caption() << " / " << f.statusText;
                putBack.putBack();
                EXPECT_EQ(f.Getss(), givens);
                EXPECT_EQ(f.form.caption(), caption);
                EXPECT_TRUE(statuses.count(f.statusText)) << "the status line: " << f.statusText;
                if (!f.statusText.empty()) EXPECT_EQ(status().first, f.statusText) << "as the status line shows it";
            }
}

// A caption or status line speaks of the board it stands over: a board that is no longer full is
// not called finished, an emptied board holds no puzzle, and once the overlapping boards are left
// none of them is named.
TEST_F(NavigationTest, ACaptionFollowsTheBoardItStandsOver) {
    platform.random().seed(7);  // Form_Load seeded it from the clock: the same puzzles every run
    constexpr int kEsc = 27, kRightButton = 2;
    const std::string level1 = "數獨  ●○○○○○○", level3 = "數獨  ●●●○○○○";
    // The first cell, in reading order, that holds a digit of the player's.
    auto entered = [this] {
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c)
                if (!f.cellDigit(c, r).empty() && f.givenFlag(c, r) == 0) return std::make_pair(c, r);
        return std::make_pair(-1, -1);
    };
    // The player holds Esc while a solve draws: it stops after its first step.
    struct EscWhileSolving : ui::DrawSink {
        board::Formpz& f;
        ui::RecordingSink& record;
        EscWhileSolving(board::Formpz& form, ui::RecordingSink& to) : f(form), record(to) {}
        void draw(const DrawOp& op, ui::Colour back) override {
            record.draw(op, back);
            if (f.busy) f.Form_KeyUp(kEsc, 0);
        }
    };
    auto stoppedSolve = [this] {
        EscWhileSolving esc(f, sink);
        f.form.surface.setSink(&esc);
        f.look2[0]->click();
        f.form.surface.setSink(&sink);
    };
    // A Level 1 puzzle finished by Ctrl+F12, then one of the player's digits, under the cursor,
    // erased as `erase` does.
    auto eraseAfterCtrlF12 = [&](std::function<void(int, int)> erase) {
        return [&, erase] {
            f.ranqt[0]->click();
            f.look2[0]->click();
            const auto [c, r] = entered();
            f.curCol = c;
            f.curRow = r;
            erase(c, r);
        };
    };
    struct Row {
        const char* name;
        std::function<void()> play;
        std::string caption;
        const char* status;  // where the row's path wrote it; nullptr: not compared
    };
    const Row rows[] = {
        {"undo after Ctrl+F12",
         [this] {
             f.ranqt[0]->click();
             f.look2[0]->click();
             EXPECT_TRUE(claimsFinished());
             f.backone->click();
         },
         level1, nullptr},
        {"undo after the last F12",
         [this] {
             f.ranqt[0]->click();
             finishBySteps();
             EXPECT_EQ(f.form.caption(), "完成");
             f.backone->click();
         },
         level1, nullptr},
        {"清除 answered Cancel",
         [&] {
             f.ranqt[0]->click();
             f.look2[0]->click();
             // Eight of the player's digits go by no command, so that only 清除 can drop the claim.
             for (int i = 0; i < 8; ++i) {
                 const auto [c, r] = entered();
                 f.drawnumb(c, r, "");
             }
             const std::string kept = board();
             platform.answers = {ui::ID_CANCEL};
             f.renew->click();
             EXPECT_TRUE(platform.answers.empty()) << "清除 asked";
             EXPECT_EQ(board(), kept);
         },
         level1, nullptr},
        {"清除 of a board without digits of the player's",
         [&] {
             f.ranqt[2]->click();
             EXPECT_EQ(f.form.caption(), level3);
             f.renew->click();
         },
         "數獨", nullptr},
        {"清除 after a stopped solve and 重試",
         [&] {
             f.ranqt[2]->click();
             stoppedSolve();
             f.again->click();
             EXPECT_EQ(f.form.caption(), "數獨  中斷 解答  ");
             f.renew->click();
         },
         "數獨", nullptr},
        {"清除 answered Yes",
         [this] {
             f.ranqt[2]->click();
             for (int i = 0; i < 4; ++i) f.ansone->click();  // two steps of F12
             platform.answers = {ui::ID_YES};
             f.renew->click();
             EXPECT_TRUE(platform.answers.empty()) << "清除 asked";
         },
         "數獨", nullptr},
        {"a digit erased with the key 0 after Ctrl+F12", eraseAfterCtrlF12([&](int c, int r) { play(c, r, '0'); }),
         level1, "●○○○○○○"},
        {"a digit erased with the key 0 while editing, after Ctrl+F12",
         eraseAfterCtrlF12([&](int, int) {
             f.edittp->click();
             play(4, 4, '0');
         }),
         level1, "●○○○○○○"},
        {"a digit erased with the right button on the digit label after Ctrl+F12",
         eraseAfterCtrlF12([&](int, int) { f.Label2_MouseUp(kRightButton, 0, 10, 10); }), level1, "●○○○○○○"},
        {"a digit erased with the right button on the board after Ctrl+F12",
         eraseAfterCtrlF12([&](int c, int r) {
             f.Form_MouseUp(kRightButton, 0, 100 + (c + 0.5) * f.cellSize, 100 + (r + 0.5) * f.cellSize);
         }),
         level1, "●○○○○○○"},
        {"overlapping boards, then the non-3x3 window, then back",
         [this] {
             f.puzldouble_Click();
             EXPECT_EQ(f.form.caption().rfind("重疊 數獨", 0), 0u) << f.form.caption();
             f.puzl12x12_Click();
             f.pz4Window().stand_Click();
         },
         "數獨", nullptr},
        {"a board of the non-3x3 window taken back after Ctrl+F12",
         [this] {
             f.ranqt[0]->click();
             f.look2[0]->click();
             EXPECT_TRUE(claimsFinished());
             f.puzl12x12_Click();
             nbox::pz4& p = f.pz4Window();
             p.newtopic_Click(6);  // boxes of 3 x 3
             ASSERT_EQ(p.side(), 9);
             p.turn3x3_Click();
         },
         "數獨", nullptr},
        {"a variant's board after F12, then a board of the non-3x3 window taken back",
         [this] {
             f.colorpuzlku_Click(4);  // 拼圖數獨
             f.ansone->click();
             f.ansone->click();
             EXPECT_EQ(f.Label3.caption(), "p  1/1");
             f.puzl12x12_Click();
             nbox::pz4& p = f.pz4Window();
             p.newtopic_Click(6);  // boxes of 3 x 3
             p.turn3x3_Click();
             EXPECT_EQ(f.Label3.caption(), "") << "the bank bar names no variant";
         },
         "數獨", nullptr},
        {"the overlapping window closed, its board finished and retried",
         [this] {
             f.puzldouble_Click();
             f.pz3win->Form_Unload();
             f.look2[0]->click();
             EXPECT_TRUE(claimsFinished()) << f.form.caption();
             f.again->click();
         },
         "數獨", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.play();
        EXPECT_EQ(f.form.caption(), row.caption);
        if (row.status) {
            EXPECT_EQ(status().first, row.status);
        }
    }
}

// ---- next step ----

TEST_F(NavigationTest, NextStepCirclesThenPlacesThenCirclesTheNext) {
    ASSERT_FALSE(f.ansone->checked());
    const std::string before = board();

    f.ansone->click();  // first press: the cell is shown, nothing placed
    EXPECT_TRUE(f.ansone->checked());
    EXPECT_EQ(board(), before);
    const std::pair<int, int> cell{f.curCol, f.curRow};
    ASSERT_EQ(blueCircles().size(), 1u);
    EXPECT_EQ(blueCircles().back(), cell);

    sink.clear();
    f.ansone->click();  // second press: that cell is solved
    EXPECT_FALSE(f.ansone->checked());
    EXPECT_FALSE(f.cellDigit(cell.first, cell.second).empty());
    EXPECT_EQ(std::make_pair(f.curCol, f.curRow), cell);
    EXPECT_EQ(f.moveCount, 1);
    ASSERT_FALSE(blueCircles().empty());
    EXPECT_EQ(blueCircles().back(), cell);
    EXPECT_EQ(status().second, ui::Colour{0xFF});
    EXPECT_NE(f.form.caption().find("/" + std::to_string(f.diffScore) + "/"), std::string::npos) << f.form.caption();
    EXPECT_FALSE(f.drawMarks);
    EXPECT_EQ(f.explainMode, 0);
    // The candidates were worked out again after the placing: no empty peer still offers the digit.
    const std::string placed = f.cellDigit(cell.first, cell.second);
    for (int k = 0; k <= 8; ++k) {
        if (f.cellDigit(k, cell.second).empty()) {
            EXPECT_EQ(f.candText(k, cell.second).find(placed), std::string::npos) << "row peer " << k;
        }
        if (f.cellDigit(cell.first, k).empty()) {
            EXPECT_EQ(f.candText(cell.first, k).find(placed), std::string::npos) << "column peer " << k;
        }
    }

    f.ansone->click();  // third press circles the following cell
    EXPECT_TRUE(f.ansone->checked());
    EXPECT_NE(std::make_pair(f.curCol, f.curRow), cell);
    EXPECT_TRUE(f.cellDigit(f.curCol, f.curRow).empty());
}

TEST_F(NavigationTest, NextStepInEditModeGoesOnAfterACancel) {
    f.edittp_Click();
    f.drawnumb(0, 0, "4");  // breaks the symmetry
    platform.answers = {ui::ID_CANCEL, ui::ID_CANCEL};
    f.ansone_Click();
    EXPECT_TRUE(f.ansone->checked());
    EXPECT_FALSE(f.drawMarks);
    EXPECT_TRUE(f.editMode);
}

TEST_F(NavigationTest, NextBlockOnlyInOverlappingMode) {
    int presses = 0;
    f.pz3Command4 = [&] { ++presses; };
    f.lvl->click();
    EXPECT_EQ(presses, 0);
    module.overlapMode = true;
    f.lvl->click();
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(f.candSavedValid);
    module.overlapMode = false;
}

// ---- previous and next puzzle ----

TEST_F(NavigationTest, PreviousAndNextStepThroughTheBankByFixedPattern) {
    f.ranqt_Click(2);
    const int line = f.lastBankLine;
    ASSERT_GE(line, 0);
    f.prtsame->setChecked(false);

    struct Step { int index; int pattern; };
    // "上一題" also steps forward here, and the first press reloads the same line.
    const Step steps[] = {{0, line + 1}, {0, line + 2}, {1, line + 3}};
    for (const Step& s : steps) {
        f.nexttop[static_cast<size_t>(s.index)]->click();
        EXPECT_EQ(f.fixedPattern, s.pattern);
        EXPECT_EQ(f.lastBankLine, s.pattern - 1);
        EXPECT_TRUE(f.prtsame->checked());
        EXPECT_FALSE(f.useListPos);
        EXPECT_EQ(status(), std::make_pair("固定題型: " + std::to_string(s.pattern), ui::Colour{0}));
    }
}

TEST_F(NavigationTest, APuzzleFromElsewhereGivesPatternZeroAndARandomPick) {
    f.prtsame->setChecked(false);
    f.lastBankLine = -1;
    f.nexttop_Click(1);
    EXPECT_EQ(f.fixedPattern, 0);
    EXPECT_GE(f.lastBankLine, 0);
    EXPECT_EQ(status().first, "固定題型: 0");
}

TEST_F(NavigationTest, PreviousAndNextWalkTheColorsList) {
    std::string file;
    for (int i = 0; i < 4; ++i) file += "0050" + std::to_string(i) + "c" + bench_data::puzzleText(kEasy) + "\n";
    dir.write("puzlcolors.txt", file);
    f.colors_Click();
    f.listPos = 1;
    play(0, 0, '4');

    f.nexttop[1]->click();
    EXPECT_EQ(f.listPos, 2);
    EXPECT_EQ(f.puzzleLevel, 502);
    f.nexttop[0]->click();
    f.nexttop[0]->click();
    EXPECT_EQ(f.listPos, 0);
    EXPECT_EQ(f.puzzleLevel, 500);
    EXPECT_EQ(f.moveCount, 0) << "each puzzle starts its moves afresh";
    EXPECT_FALSE(f.useListPos);
    EXPECT_FALSE(f.prtsame->checked());

    f.nexttop[0]->click();  // before the first entry: a random one, whose index is kept
    EXPECT_GE(f.listPos, 0);
    EXPECT_LE(f.listPos, 3);
    EXPECT_EQ(f.puzzleLevel, 500 + f.listPos);
}

TEST_F(NavigationTest, OnAVariantTheTickedVariantItemLoads) {
    std::vector<std::pair<int, bool>> calls;
    f.colorpuzlkuCommand = [&](int i) { calls.emplace_back(i, f.useListPos); };
    f.variantLoaded = true;
    for (auto* item : f.colorpuzlku) item->setChecked(false);
    f.nexttop_Click(1);
    EXPECT_TRUE(calls.empty()) << "no variant item ticked: nothing loads";
    f.colorpuzlku[3]->setChecked(true);
    f.colorpuzlku[5]->setChecked(true);
    f.listPos = 4;
    f.nexttop_Click(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::make_pair(3, true));
    EXPECT_EQ(f.listPos, 5);
    EXPECT_FALSE(f.useListPos);
}

// ---- commands while another runs ----

TEST_F(NavigationTest, ACommandArrivingWhileAnotherRunsIsIgnored) {
    play(0, 0, '4');
    f.busy = true;
    f.backone->click();
    f.again->click();
    EXPECT_EQ(f.cellDigit(0, 0), "4");
    EXPECT_EQ(f.moveCount, 1);
    f.busy = false;
    f.backone->click();
    EXPECT_TRUE(f.cellDigit(0, 0).empty());
    EXPECT_FALSE(f.busy);
}

TEST_F(NavigationTest, NoMenuItemRunsWhileAHandlerIsBusy) {
    play(0, 0, '4');
    // Everything a command could leave behind: the board, the check marks, the drawing, the lists.
    std::function<void(const ui::MenuItem&, std::string&)> marks = [&](const ui::MenuItem& m, std::string& out) {
        out += m.checked() ? '1' : '0';
        for (const auto& child : m.children()) marks(*child, out);
    };
    auto snapshot = [&] {
        std::string s = f.Getss() + "|" + std::to_string(f.cellSize) + "|" + f.form.caption() + "|" +
                        std::to_string(sink.ops.size()) + "|" + std::to_string(f.List3.listCount()) + "|" +
                        std::to_string(f.moveCount) + "|";
        marks(f.form.menuBar, s);
        return s;
    };
    std::function<void(ui::MenuItem&)> clickAll = [&](ui::MenuItem& m) {
        m.click();
        for (const auto& child : m.children()) clickAll(*child);
    };
    const std::string before = snapshot();
    f.busy = true;
    clickAll(f.form.menuBar);
    EXPECT_EQ(snapshot(), before);
    f.busy = false;
}

}  // namespace
