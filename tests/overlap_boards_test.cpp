// Overlapping boards: opening a record into the window pz3, the hand-over of each board to the
// main window and the merge of candidates on the shared canvas, play board by board through the
// main window, F12 across boards, the pointer, undo and retry rebuilding the record, and records
// the canvas cannot hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <string>

#include "solver/solver.h"
#include "tests/fixture.h"
#include "tests/scripted_player.h"
#include "variants/multi_board_text.h"
#include "variants/overlap_sync.h"
#include "variants/pz3.h"
#include "variants/variant_kinds.h"

namespace {

using testing_support::TempDir;

struct OverlapBoardsTest : ::testing::Test {
    testing_support::ClockPlatform platform;
    puzl::Module module;
    TempDir dir;
    board::Formpz f{platform, module};
    ui::RecordingSink sink, pz3Sink;

    OverlapBoardsTest() {
        module.workDir = dir.path();
        f.form.surface.setSink(&sink);
        f.cellSize = 822;
        platform.screenW = 1600 * 15;
        platform.random().seed(3);
        f.pz3Created = [this](variants::Pz3& p) { p.form.surface.setSink(&pz3Sink); };
        f.Form_Load();
    }

    void open(int k) { testing_support::openOverlapRecord(f, k); }
    variants::Pz3& pz3() { return *f.pz3win; }

    // The canvas solution: every board's rows, columns and boxes, every board's triples given;
    // empty unless there is exactly one.
    std::map<std::pair<int, int>, char> solveCanvas() const { return testing_support::solveOverlapCanvas(module).digit; }

    // Cells of board b that its text holds, and whether each agrees with the canvas solution.
    int boardCells(int b, const std::map<std::pair<int, int>, char>& sol, std::string* wrong = nullptr) const {
        const std::string& t = module.subBoardText[static_cast<size_t>(b)];
        std::map<std::pair<int, int>, char> seen;
        for (size_t i = 0; i + 3 <= t.size(); i += 3) {
            if (t.compare(i, 3, "///") == 0) continue;
            const int x = module.subBoardX[static_cast<size_t>(b)] + t[i] - '0';
            const int y = module.subBoardY[static_cast<size_t>(b)] + t[i + 1] - '0';
            seen[{x, y}] = t[i + 2];
            if (wrong && sol.at({x, y}) != t[i + 2]) *wrong += t.substr(i, 3) + " ";
        }
        return static_cast<int>(seen.size());
    }
    std::string board() const {
        std::string s;
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c) s += f.cellDigit(c, r).empty() ? "." : f.cellDigit(c, r);
        return s;
    }
    std::vector<std::string> pz3Texts() const { return pz3Sink.texts(); }
    // The digits drawn on the overlapping window, without the candidates it draws again.
    std::vector<std::string> pz3Digits() const {
        std::vector<std::string> out;
        for (const auto& op : pz3Sink.ops)
            if (op.kind == ui::DrawOp::Text && op.fontSize == 18) out.push_back(op.text);
        return out;
    }

    void toBoard(int b) {
        while (module.curSubBoard != b) pz3().Command4_Click();
    }
    int offX(int b) const { return module.subBoardX[static_cast<size_t>(b)]; }
    int offY(int b) const { return module.subBoardY[static_cast<size_t>(b)]; }
    // Board b's digits, givens and entries, as its text holds them: 81 characters, "." for empty.
    std::string grid(int b) const {
        std::string g(81, '.');
        const std::string& t = module.subBoardText[static_cast<size_t>(b)];
        for (size_t i = 0; i + 3 <= t.size(); i += 3)
            if (t.compare(i, 3, "///") != 0) g[static_cast<size_t>(9 * (t[i + 1] - '0') + t[i] - '0')] = t[i + 2];
        return g;
    }
    // The boards that hold canvas cell (X, Y).
    std::vector<int> holders(int X, int Y) const {
        std::vector<int> out;
        for (int b = 0; b < module.subBoardCount; ++b)
            if (X - offX(b) >= 0 && X - offX(b) <= 8 && Y - offY(b) >= 0 && Y - offY(b) <= 8) out.push_back(b);
        return out;
    }
    char at(int b, int X, int Y) const { return grid(b)[static_cast<size_t>(9 * (Y - offY(b)) + X - offX(b))]; }
    // Whether board b holds digit d in the row, column or box of its cell (c, r).
    bool unitHolds(int b, int c, int r, char d) const {
        const std::string g = grid(b);
        for (int k = 0; k <= 8; ++k)
            if (g[static_cast<size_t>(9 * r + k)] == d || g[static_cast<size_t>(9 * k + c)] == d ||
                g[static_cast<size_t>(9 * (r / 3 * 3 + k / 3) + c / 3 * 3 + k % 3)] == d)
                return true;
        return false;
    }
    std::vector<std::string> texts() const {
        return {module.subBoardText.begin(), module.subBoardText.begin() + module.subBoardCount};
    }
    std::string lastStatus() const {
        std::string out;
        for (const auto& op : sink.ops) {
            if (op.kind == ui::DrawOp::Cls) out.clear();
            if (op.kind == ui::DrawOp::Text && op.x1 == 100 && op.y1 == 9 * f.cellSize + 300) out = op.text;
        }
        return out;
    }
};

struct LayoutCase {
    int record;
    int boards;
    int x1, y1;
    int height;
};
const LayoutCase kLayouts[] = {
    {0, 2, 3, 3, 6500},   // DiagonalPair
    {1, 2, 3, 6, 7850},   // StackedPair
    {2, 3, 3, 6, 10550},  // ChainOfThree
};

TEST_F(OverlapBoardsTest, OpeningLoadsDrawsAndHandsOverEveryBoard) {
    for (const auto& c : kLayouts) {
        SCOPED_TRACE(c.record);
        pz3Sink.clear();
        open(c.record);
        EXPECT_TRUE(module.overlapMode);
        EXPECT_EQ(module.subBoardCount, c.boards);
        EXPECT_EQ(module.subBoardX[1], c.x1);
        EXPECT_EQ(module.subBoardY[1], c.y1);
        if (c.boards == 3) { EXPECT_EQ(module.subBoardY[2], 12); }
        EXPECT_EQ(module.curSubBoard, c.boards - 1) << "the last board stays current";
        EXPECT_TRUE(pz3().form.visible());
        EXPECT_EQ(pz3().form.caption(), "重疊 數獨  " + std::to_string(c.record + 1) + "/33");
        EXPECT_EQ(pz3().form.left, f.form.left + f.form.width) << "right of the main window";
        EXPECT_LE(pz3().form.left + pz3().form.width, platform.screenW);
        EXPECT_EQ(pz3().form.width, 6050);
        EXPECT_EQ(pz3().form.height, c.height);
        EXPECT_TRUE(f.puzldouble->checked());
        EXPECT_TRUE(f.hint[3]->checked());
        EXPECT_EQ(f.lvl->caption(), "下一區塊");
        for (int b = 0; b < c.boards; ++b) { EXPECT_EQ(module.subBoardText[static_cast<size_t>(b)].substr(module.subBoardText[static_cast<size_t>(b)].size() - 3), "///"); }
        // The marker sits over the current board; the main window holds that board's givens.
        EXPECT_EQ(pz3().Shape1.left, 200 + 450 * module.subBoardX[static_cast<size_t>(c.boards - 1)]);
        EXPECT_EQ(pz3().Shape1.width, 4050);
        const std::string& t = module.subBoardText[static_cast<size_t>(c.boards - 1)];
        for (size_t i = 0; i + 6 <= t.size(); i += 3) { EXPECT_EQ(f.cellDigit(t[i] - '0', t[i + 1] - '0'), t.substr(i + 2, 1)); }
        // After the hand-over every empty cell's candidates are its canvas entry.
        const int ox = module.subBoardX[static_cast<size_t>(module.curSubBoard)], oy = module.subBoardY[static_cast<size_t>(module.curSubBoard)];
        for (int x = 0; x <= 8; ++x)
            for (int y = 0; y <= 8; ++y)
                if (f.cellDigit(x, y).empty()) { EXPECT_EQ(f.candText(x, y), module.sharedCand(ox + x, oy + y)); }
        ASSERT_EQ(solveCanvas().size(), static_cast<size_t>(81 * c.boards - (c.boards == 3 ? 36 : c.y1 == 3 ? 36 : 18)))
            << "the canvas has one solution";
    }
}

TEST_F(OverlapBoardsTest, OnANarrowScreenTheWindowKeepsToTheScreen) {
    platform.screenW = 1024 * 15;
    open(0);
    EXPECT_EQ(pz3().form.left + pz3().form.width, platform.screenW);
}

// Undo and 重試 load the boards again, in the window where the player put it, partly off the
// screen too; a new overlapping puzzle places it beside the main window again.
TEST_F(OverlapBoardsTest, TheWindowStaysWhereThePlayerPutItThroughUndoAndRetry) {
    open(2);
    const int besideLeft = pz3().form.left, besideTop = pz3().form.top;
    const int width = pz3().form.width;
    // A backend that knows the frames places the window anew only at a new puzzle's request.
    const unsigned placed = pz3().form.besideRequests();
    const struct {
        const char* what;
        int left, top;
    } places[] = {
        {"on the screen", 1500, 400},
        {"partly off the screen's right edge", platform.screenW - width / 2, 400},
        {"partly off the screen's left edge", -width / 3, 600},
    };
    const struct {
        const char* what;
        std::function<void()> act;
    } reloads[] = {
        {"undo", [this] { f.backone_Click(); }},
        {"重試", [this] { f.again_Click(); }},
    };
    for (const auto& at : places) {
        SCOPED_TRACE(at.what);
        pz3().form.reportMove(at.left, at.top);
        for (const auto& r : reloads) {
            SCOPED_TRACE(r.what);
            f.ansone_Click();
            f.ansone_Click();
            ASSERT_GE(f.moveCount, 1);
            pz3Sink.clear();
            r.act();
            ASSERT_FALSE(pz3Sink.ops.empty()) << "the boards were loaded again";
            EXPECT_EQ(pz3().form.left, at.left);
            EXPECT_EQ(pz3().form.top, at.top);
            EXPECT_EQ(pz3().form.besideRequests(), placed);
        }
    }
    open(2);
    EXPECT_EQ(pz3().form.left, besideLeft);
    EXPECT_EQ(pz3().form.top, besideTop);
    EXPECT_EQ(pz3().form.besideRequests(), placed + 1);
}

TEST_F(OverlapBoardsTest, PlayingBoardByBoardThroughTheMainWindowFillsTheCanvas) {
    for (const auto& c : kLayouts) {
        SCOPED_TRACE(c.record);
        open(c.record);
        const auto sol = solveCanvas();
        ASSERT_FALSE(sol.empty());
        for (int step = 0; step < c.boards; ++step) {
            f.lvl_Click();  // the next block
            const int b = module.curSubBoard;
            const int ox = module.subBoardX[static_cast<size_t>(b)], oy = module.subBoardY[static_cast<size_t>(b)];
            for (int r = 0; r <= 8; ++r)
                for (int col = 0; col <= 8; ++col) {
                    if (!f.cellDigit(col, r).empty()) continue;
                    f.curCol = col;
                    f.curRow = r;
                    const char d = sol.at({ox + col, oy + r});
                    pz3Sink.clear();
                    f.Form_KeyUp(d, 0);
                    ASSERT_EQ(f.cellDigit(col, r), std::string(1, d));
                    EXPECT_EQ(module.sharedCand(ox + col, oy + r), "");
                    ASSERT_EQ(pz3Digits(), std::vector<std::string>{std::string(1, d)}) << "mirrored into pz3 once";
                }
            EXPECT_EQ(board().find('.'), std::string::npos);
        }
        for (int b = 0; b < c.boards; ++b) {
            std::string wrong;
            EXPECT_EQ(boardCells(b, sol, &wrong), 81) << "board " << b;
            EXPECT_EQ(wrong, "");
        }
        // Every board handed over again shows itself full.
        for (int b = 0; b < c.boards; ++b) {
            f.lvl_Click();
            EXPECT_EQ(board().find('.'), std::string::npos);
        }
    }
}

TEST_F(OverlapBoardsTest, EveryBuiltInRecordPlaysToTheEndWithF12) {
    const int n = static_cast<int>(variants::builtinOverlapRecords().size());
    for (int k = 0; k < n; ++k) {
        SCOPED_TRACE(k);
        open(k);
        const auto sol = solveCanvas();
        ASSERT_FALSE(sol.empty()) << "one solution on the canvas";
        f.ansone->setChecked(false);
        auto full = [&] {
            for (int b = 0; b < module.subBoardCount; ++b)
                if (boardCells(b, sol) != 81) return false;
            return true;
        };
        for (int press = 0; press < 1500 && !full(); ++press) f.ansone_Click();
        ASSERT_TRUE(full());
        for (int b = 0; b < module.subBoardCount; ++b) {
            std::string wrong;
            boardCells(b, sol, &wrong);
            EXPECT_EQ(wrong, "") << "board " << b;
        }
    }
}

TEST_F(OverlapBoardsTest, SolveCommandFinishesEveryLayout) {
    for (const auto& c : kLayouts) {
        SCOPED_TRACE(c.record);
        open(c.record);
        const auto sol = solveCanvas();
        f.look2_Click(0);
        for (int b = 0; b < c.boards; ++b) {
            std::string wrong;
            EXPECT_EQ(boardCells(b, sol, &wrong), 81) << "board " << b;
            EXPECT_EQ(wrong, "");
        }
        EXPECT_FALSE(f.busy);
    }
}

TEST_F(OverlapBoardsTest, PointerPressesChooseBoards) {
    struct Press {
        int record, current, x, y, expect;
    };
    const Press presses[] = {
        {0, 0, 3, 3, 1},   // a shared cell that is board 1's top-left
        {0, 0, 2, 3, 0},   // board 0 only
        {0, 0, 3, 12, 0},  // below every board
        {0, 1, 10, 10, 1}, // board 1 only: the current board never changes anything
        {0, 1, 0, 0, 0},
        {1, 0, 11, 14, 1},
        {2, 1, 0, 0, 0},   // by way of board 2
        {2, 1, 0, 20, 2},
        {2, 0, 0, 20, 2},
        {2, 2, 10, 8, 1},  // by way of board 0
        {2, 2, 4, 2, 0},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(std::to_string(p.record) + ": " + std::to_string(p.current) + " at " + std::to_string(p.x) + "," + std::to_string(p.y));
        open(p.record);
        while (module.curSubBoard != p.current) pz3().Command4_Click();
        std::vector<int> handed;
        pz3().Form_MouseDown(1, 0, 200 + 450 * p.x + 100, 200 + 450 * p.y + 100);
        EXPECT_EQ(module.curSubBoard, p.expect);
        EXPECT_EQ(pz3().Shape1.top, 200 + 450 * module.subBoardY[static_cast<size_t>(p.expect)]);
    }
}

TEST_F(OverlapBoardsTest, HandOverMergesCandidatesWithTheCanvas) {
    open(0);
    while (module.curSubBoard != 1) pz3().Command4_Click();
    // Board 1 at (3, 3): its cell (x, y) is canvas cell (3 + x, 3 + y).
    struct Merge {
        std::string board, canvas, both;
    };
    const Merge cases[] = {
        {"1237", "2379", "237"},  // the common candidates, in the board's order
        {"73", "3789", "73"},
        {"45", "", "45"},         // a cell no board has seen gives the canvas its candidates
    };
    std::vector<std::pair<int, int>> cells;
    for (int x = 0; x <= 8 && cells.size() < 3; ++x)
        for (int y = 0; y <= 8 && cells.size() < 3; ++y)
            if (f.cellDigit(x, y).empty()) cells.emplace_back(x, y);
    ASSERT_EQ(cells.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        f.candText(cells[i].first, cells[i].second) = cases[i].board;
        module.sharedCand(3 + cells[i].first, 3 + cells[i].second) = cases[i].canvas;
    }
    // A filled cell leaves its canvas entry empty.
    int fx = -1, fy = -1;
    for (int x = 0; x <= 8 && fx < 0; ++x)
        for (int y = 0; y <= 8; ++y)
            if (!f.cellDigit(x, y).empty()) {
                fx = x;
                fy = y;
                break;
            }
    ASSERT_GE(fx, 0);
    module.sharedCand(3 + fx, 3 + fy) = "12";
    variants::mergeWithCanvas(f);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(f.candText(cells[i].first, cells[i].second), cases[i].both);
        EXPECT_EQ(module.sharedCand(3 + cells[i].first, 3 + cells[i].second), cases[i].both);
    }
    EXPECT_EQ(module.sharedCand(3 + fx, 3 + fy), "");

    // The whole hand-over: afterwards every empty cell's candidates are its canvas entry.
    f.Command1_Click();
    for (int x = 0; x <= 8; ++x)
        for (int y = 0; y <= 8; ++y) {
            if (f.cellDigit(x, y).empty()) { EXPECT_EQ(f.candText(x, y), module.sharedCand(3 + x, 3 + y)); }
        }
    EXPECT_EQ(f.moveCount, 0);
    EXPECT_FALSE(f.variantLoaded || f.regionUnits || f.oddEvenMode || f.noBoxes);
}

TEST_F(OverlapBoardsTest, UndoAndRetryRebuildTheRecord) {
    open(0);
    const auto sol = solveCanvas();
    const std::array<std::string, 2> original{module.subBoardText[0], module.subBoardText[1]};
    // An entry on a shared cell of board 1 lands in both boards' texts.
    while (module.curSubBoard != 1) pz3().Command4_Click();
    int cx = -1, cy = -1;
    for (int x = 0; x <= 5 && cx < 0; ++x)
        for (int y = 0; y <= 5; ++y)
            if (f.cellDigit(x, y).empty()) {
                cx = x;
                cy = y;
                break;
            }
    ASSERT_GE(cx, 0);
    f.curCol = cx;
    f.curRow = cy;
    const char d = sol.at({3 + cx, 3 + cy});
    f.Form_KeyUp(d, 0);
    const std::string g1 = std::to_string(cx) + std::to_string(cy) + d;
    const std::string g0 = std::to_string(cx + 3) + std::to_string(cy + 3) + d;
    EXPECT_EQ(module.subBoardText[1], original[1] + g1);
    EXPECT_EQ(module.subBoardText[0], original[0] + g0);
    ASSERT_EQ(f.moveCount, 1);

    f.backone_Click();
    // The record comes back without the entry, and each board is loaded again.
    EXPECT_EQ(module.subBoardText[0], original[0]);
    EXPECT_EQ(module.subBoardText[1], original[1]);
    EXPECT_EQ(f.cellDigit(cx, cy), "");
    EXPECT_TRUE(module.overlapMode);

    f.curCol = cx;
    f.curRow = cy;
    f.Form_KeyUp(d, 0);
    f.again_Click();
    EXPECT_EQ(module.subBoardText[0], original[0]);
    EXPECT_EQ(module.subBoardText[1], original[1]);
    EXPECT_EQ(module.curSubBoard, 1);
}

TEST_F(OverlapBoardsTest, UndoTakesAnEntryOffEveryBoardThatHoldsIt) {
    struct Case {
        const char* name;
        int record, board;
        int partner;  // the other board that holds the cell, or -1
    };
    const Case cases[] = {
        {"DiagonalBoard0", 0, 0, 1},  // board 1's copy lies past board 0's shorter text
        {"DiagonalBoard1", 0, 1, 0},
        {"DiagonalBoard0Alone", 0, 0, -1},
        {"StackedBoard0", 1, 0, 1},
        {"StackedBoard1", 1, 1, 0},
        {"ChainBoard0", 2, 0, 1},
        {"ChainBoard1WithBoard0", 2, 1, 0},
        {"ChainBoard1WithBoard2", 2, 1, 2},
        {"ChainBoard2", 2, 2, 1},
        {"ChainBoard1Alone", 2, 1, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        open(k.record);
        const auto sol = solveCanvas();
        ASSERT_FALSE(sol.empty());
        std::vector<std::string> original(module.subBoardText.begin(), module.subBoardText.begin() + module.subBoardCount);
        while (module.curSubBoard != k.board) pz3().Command4_Click();
        auto on = [&](int b, int X, int Y) {
            const int x = X - module.subBoardX[static_cast<size_t>(b)], y = Y - module.subBoardY[static_cast<size_t>(b)];
            return x >= 0 && x <= 8 && y >= 0 && y <= 8;
        };
        const int bx = module.subBoardX[static_cast<size_t>(k.board)], by = module.subBoardY[static_cast<size_t>(k.board)];
        int cx = -1, cy = -1;
        for (int y = 0; y <= 8 && cx < 0; ++y)
            for (int x = 0; x <= 8 && cx < 0; ++x) {
                if (!f.cellDigit(x, y).empty()) continue;
                bool fits = true;
                for (int b = 0; b < module.subBoardCount; ++b)
                    if (b != k.board && on(b, bx + x, by + y) != (b == k.partner)) fits = false;
                if (fits) {
                    cx = x;
                    cy = y;
                }
            }
        ASSERT_GE(cx, 0);
        const char d = sol.at({bx + cx, by + cy});
        f.curCol = cx;
        f.curRow = cy;
        f.Form_KeyUp(d, 0);
        ASSERT_EQ(module.subBoardText[static_cast<size_t>(k.board)], original[static_cast<size_t>(k.board)] + std::to_string(cx) + std::to_string(cy) + d);
        if (k.partner >= 0) {
            const int px = bx + cx - module.subBoardX[static_cast<size_t>(k.partner)];
            const int py = by + cy - module.subBoardY[static_cast<size_t>(k.partner)];
            ASSERT_EQ(module.subBoardText[static_cast<size_t>(k.partner)],
                      original[static_cast<size_t>(k.partner)] + std::to_string(px) + std::to_string(py) + d);
        }

        f.backone_Click();
        for (int b = 0; b < module.subBoardCount; ++b) { EXPECT_EQ(module.subBoardText[static_cast<size_t>(b)], original[static_cast<size_t>(b)]) << "board " << b; }
        // Every board handed over again shows the cell empty.
        for (int b = 0; b < module.subBoardCount; ++b) {
            f.lvl_Click();
            const int cb = module.curSubBoard;
            const int x = bx + cx - module.subBoardX[static_cast<size_t>(cb)], y = by + cy - module.subBoardY[static_cast<size_t>(cb)];
            if (x >= 0 && x <= 8 && y >= 0 && y <= 8) { EXPECT_EQ(f.cellDigit(x, y), "") << "board " << cb; }
        }
    }
}

TEST_F(OverlapBoardsTest, UndoLeavesTheEarlierEntriesEntries) {
    open(0);
    const auto sol = solveCanvas();
    const std::array<std::string, 2> original{module.subBoardText[0], module.subBoardText[1]};
    while (module.curSubBoard != 0) pz3().Command4_Click();
    // Two empty cells of board 0 that board 1 shares (columns and rows 3 to 8).
    std::vector<std::pair<int, int>> cells;
    for (int y = 3; y <= 8 && cells.size() < 2; ++y)
        for (int x = 3; x <= 8 && cells.size() < 2; ++x)
            if (f.cellDigit(x, y).empty()) cells.emplace_back(x, y);
    ASSERT_EQ(cells.size(), 2u);
    std::array<std::string, 2> g0, g1;
    for (size_t i = 0; i < 2; ++i) {
        const auto [x, y] = cells[i];
        const char d = sol.at({x, y});
        f.curCol = x;
        f.curRow = y;
        f.Form_KeyUp(d, 0);
        g0[i] = std::to_string(x) + std::to_string(y) + d;
        g1[i] = std::to_string(x - 3) + std::to_string(y - 3) + d;
    }
    f.backone_Click();
    EXPECT_EQ(module.subBoardText[0], original[0] + g0[0]) << "the first entry stays an entry, after the givens";
    EXPECT_EQ(module.subBoardText[1], original[1] + g1[0]);
    while (module.curSubBoard != 0) pz3().Command4_Click();
    const auto [x, y] = cells[0];
    EXPECT_EQ(f.cellDigit(x, y), g0[0].substr(2));
    EXPECT_EQ(f.givenFlag(x, y), 0);
    // So the player can still erase it.
    f.curCol = x;
    f.curRow = y;
    f.Form_MouseUp(2, 0, 0, 0);
    EXPECT_EQ(module.subBoardText[0], original[0]);
    EXPECT_EQ(module.subBoardText[1], original[1]);
}

TEST_F(OverlapBoardsTest, UndoMatchesEachBoardAtItsOwnCells) {
    // ChainOfThree: board 0 and board 2 share nothing; an entry of board 2 whose group reads the
    // same as the undone entry of board 0 belongs to another canvas cell and stays.
    open(2);
    const auto sol = solveCanvas();
    while (module.curSubBoard != 2) pz3().Command4_Click();
    const std::string board2 = board();
    pz3().Command4_Click();  // board 0
    ASSERT_EQ(module.curSubBoard, 0);
    int cx = -1, cy = -1;
    // Rows 3 to 5 of columns 0 to 8: on board 0 outside board 1, on board 2 outside board 1.
    for (int y = 3; y <= 5 && cx < 0; ++y)
        for (int x = 0; x <= 8 && cx < 0; ++x)
            if (f.cellDigit(x, y).empty() && board2[static_cast<size_t>(9 * y + x)] == '.' && sol.at({x, y}) == sol.at({x, 12 + y})) {
                cx = x;
                cy = y;
            }
    ASSERT_GE(cx, 0);
    const char d = sol.at({cx, cy});
    const std::string g = std::to_string(cx) + std::to_string(cy) + d;
    pz3().Command4_Click();
    pz3().Command4_Click();  // board 2
    f.curCol = cx;
    f.curRow = cy;
    f.Form_KeyUp(d, 0);
    const std::string board2Entered = module.subBoardText[2];
    ASSERT_EQ(board2Entered.substr(board2Entered.size() - 3), g);
    pz3().Command4_Click();  // board 0
    const std::string board0 = module.subBoardText[0];
    f.curCol = cx;
    f.curRow = cy;
    f.Form_KeyUp(d, 0);
    f.backone_Click();
    EXPECT_EQ(module.subBoardText[0], board0);
    EXPECT_EQ(module.subBoardText[2], board2Entered);
}

TEST_F(OverlapBoardsTest, AGivenStaysOnOverlappingBoards) {
    open(0);
    while (module.curSubBoard != 0) pz3().Command4_Click();
    // A given on the shared part of board 0.
    int gx = -1, gy = -1;
    for (int y = 3; y <= 8 && gx < 0; ++y)
        for (int x = 3; x <= 8 && gx < 0; ++x)
            if (f.givenFlag(x, y) == 1) {
                gx = x;
                gy = y;
            }
    ASSERT_GE(gx, 0);
    const std::string given = f.cellDigit(gx, gy);
    const std::array<std::string, 2> original{module.subBoardText[0], module.subBoardText[1]};
    struct Attack {
        const char* name;
        std::function<void()> act;
    };
    const Attack attacks[] = {
        {"ZeroKey", [&] { f.Form_KeyUp('0', 0); }},
        {"EveryDigitKey", [&] {
             for (char d = '1'; d <= '9'; ++d) {
                 f.curCol = gx;
                 f.curRow = gy;
                 f.Form_KeyUp(d, 0);
             }
         }},
        {"RightRelease", [&] { f.Form_MouseUp(2, 0, 0, 0); }},
        {"LabelClicks", [&] {
             f.Label2.setCaption("1");
             f.Label2_MouseDown(1, 0, 10, 10);
             f.Label2_MouseUp(2, 0, 10, 10);
         }},
        {"UndoOnItsCell", [&] {
             f.setMoveSlot(f.moveCount, gx, gy);
             f.backone_Click();
         }},
    };
    for (const Attack& a : attacks) {
        SCOPED_TRACE(a.name);
        f.curCol = gx;
        f.curRow = gy;
        a.act();
        EXPECT_EQ(module.subBoardText[0], original[0]);
        EXPECT_EQ(module.subBoardText[1], original[1]);
        EXPECT_EQ(module.curSubBoard, 0) << "no reload";
        EXPECT_EQ(f.cellDigit(gx, gy), given);
        EXPECT_EQ(f.moveCount, 0);
    }
}

TEST_F(OverlapBoardsTest, AnEntryIsRecordedEvenWhenItsGroupSpansTwoGivens) {
    // Board 0's givens "123" and "456" read "234" across their boundary: entering 4 at (2, 3)
    // must still append "234" (and undo must take exactly that group out again).
    f.List5.tag = "123456///11/";
    f.pz3Window().Command1_Click();
    ASSERT_TRUE(module.overlapMode);
    while (module.curSubBoard != 0) f.pz3win->Command4_Click();
    f.curCol = 2;
    f.curRow = 3;
    f.Form_KeyUp('4', 0);
    EXPECT_EQ(module.subBoardText[0], "123456///234");
    f.backone_Click();
    EXPECT_EQ(module.subBoardText[0], "123456///");
}

TEST_F(OverlapBoardsTest, RecordsTheCanvasCannotHoldAreNotLoaded) {
    open(1);
    const std::string before0 = module.subBoardText[0];
    const int count = module.subBoardCount;
    std::string eleven = "005";
    for (int b = 1; b <= 10; ++b) eleven += "///00/115";
    const std::string hostile[] = {
        eleven,                  // eleven boards
        "005///21/115",          // column offset 6: past the canvas's right edge
        "005///05/115",          // row offset 15: past the bottom
        "005///11////12/115",    // a board with no triples before the next separator
        "005///1",               // a header cut short
        "005///ab/115",          // a header that is not two digits
    };
    for (const auto& h : hostile) {
        SCOPED_TRACE(h);
        EXPECT_FALSE(variants::parseMultiBoardText(h).has_value());
        f.List5.tag = h;
        pz3().Command1_Click();
        EXPECT_EQ(module.subBoardText[0], before0);
        EXPECT_EQ(module.subBoardCount, count);
    }
    // Groups that name no cell or digit are left out; a header at the very end is an empty board.
    const auto m = variants::parseMultiBoardText("005905A11019///12/226///04/");  // 905, A11 left out
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->count, 3);
    EXPECT_EQ(m->text[0], "005019");
    EXPECT_EQ(m->text[1], "226");
    EXPECT_EQ(m->text[2], "");
    EXPECT_EQ(m->y[2], 12);
    // A record without a separator is one board at the origin.
    const auto one = variants::parseMultiBoardText("005115");
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->count, 1);
}

TEST_F(OverlapBoardsTest, ClosingTheWindowMidSolveLeavesThePlainBoard) {
    open(2);
    int steps = 0;
    platform.onEvents = [&] {
        if (++steps == 3) f.pz3win->Form_Unload();
        if (steps > 2000) f.stopRequest = true;
    };
    f.look2_Click(0);
    platform.onEvents = nullptr;
    EXPECT_FALSE(module.overlapMode);
    EXPECT_EQ(module.pz3Surface, nullptr);
    EXPECT_FALSE(pz3().form.visible());
    EXPECT_FALSE(f.busy);
    // While busy, a press on the window is dropped.
    open(0);
    const int cur = module.curSubBoard;
    {
        board::Formpz::BusyScope guard(f);
        pz3().Form_MouseDown(1, 0, 200 + 450 * 0 + 10, 200 + 10);
    }
    EXPECT_EQ(module.curSubBoard, cur);
    // A level command closes the window.
    f.ranqt_Click(0);
    EXPECT_FALSE(pz3().form.visible());
    EXPECT_FALSE(module.overlapMode);
}

// The step list, F12's caption and Ctrl+F2 speak of the board in play: each line that leaves a
// cell one digit names that cell's digit, and F12 names the digit it places.
TEST_F(OverlapBoardsTest, TheStepsAreThoseOfTheBoardInPlay) {
    static const std::regex single(R"(^\((\d),(\d)\)-(\d))");
    for (const auto& c : kLayouts) {
        SCOPED_TRACE(c.record);
        open(c.record);
        const auto sol = solveCanvas();
        ASSERT_FALSE(sol.empty());
        auto checkList = [&](const char* when) {
            SCOPED_TRACE(when);
            const int b = module.curSubBoard;
            std::map<std::pair<int, int>, char> named;
            int lines = 0;
            for (const std::string& item : f.List3.items()) {
                std::smatch m;
                if (!std::regex_search(item, m, single)) continue;
                ++lines;
                const int x = std::stoi(m[1]) - 1, y = std::stoi(m[2]) - 1;
                const char d = m[3].str()[0];
                EXPECT_EQ(d, sol.at({offX(b) + x, offY(b) + y})) << item;
                EXPECT_TRUE(f.cellDigit(x, y) == std::string(1, d) || f.candText(x, y).find(d) != std::string::npos) << item;
                const auto [it, fresh] = named.emplace(std::make_pair(x, y), d);
                EXPECT_EQ(it->second, d) << "two digits for one cell: " << item;
            }
            EXPECT_GT(lines, 0);
        };
        checkList("opened");
        f.ansone->setChecked(false);
        for (int n = 0; n < c.boards; ++n) {
            f.lvl_Click();
            f.sf005case_Click(0);  // Ctrl+F2
            checkList("Ctrl+F2 after the next block");
            for (int step = 0; step < 3; ++step) {
                f.ansone_Click();
                f.ansone_Click();
                const int b = module.curSubBoard;
                const std::string placed = f.cellDigit(f.curCol, f.curRow);
                ASSERT_EQ(placed.size(), 1u);
                EXPECT_EQ(placed[0], sol.at({offX(b) + f.curCol, offY(b) + f.curRow}));
                const std::string head = "(" + std::to_string(f.curCol + 1) + "," + std::to_string(f.curRow + 1) + ")-" + placed;
                EXPECT_EQ(f.form.caption().substr(0, head.size()), head) << f.form.caption();
            }
            checkList("after F12");
        }
    }
}

// Ctrl+F2 after F12 lists the deductions still open, on overlapping boards as on a plain one: no
// line names a cell that F12 (or an earlier step) has filled, and the count of settled cells is
// the number of cells the list names.
TEST_F(OverlapBoardsTest, CtrlF2AfterF12ListsNoFilledCell) {
    struct Case {
        const char* what;
        std::function<void()> load;
    };
    const Case cases[] = {
        {"a plain Level 1 puzzle", [this] { f.ranqt_Click(0); }},
        {"a diagonal pair", [this] { open(0); }},
        {"a stacked pair", [this] { open(1); }},
        {"a chain of three", [this] { open(2); }},
        {"record 5", [this] { open(4); }},
        {"record 6", [this] { open(5); }},
        {"record 22", [this] { open(21); }},
        {"record 28", [this] { open(27); }},
        {"record 29", [this] { open(28); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.load();
        f.lvl_Click();  // "下一區塊"; nothing on a plain board
        f.ansone->setChecked(false);
        for (int step = 1; step <= 3; ++step) {
            SCOPED_TRACE(step);
            f.ansone_Click();
            f.ansone_Click();  // F12 twice: a digit placed
            f.sf005case_Click(0);  // Ctrl+F2
            std::set<std::pair<int, int>> settled;
            for (const std::string& item : f.List3.items()) {
                if (item.size() < 7 || item[0] != '(' || item[2] != ',' || item[4] != ')') continue;
                const int x = item[1] - '1', y = item[3] - '1';
                ASSERT_TRUE(x >= 0 && x <= 8 && y >= 0 && y <= 8) << item;
                EXPECT_TRUE(f.cellDigit(x, y).empty()) << "a filled cell listed: " << item;
                if (item[5] == '-') settled.insert({x, y});
            }
            EXPECT_EQ(static_cast<int>(settled.size()), f.placedCount) << "有 " << f.placedCount << " 確定空格";
        }
    }
}

// Ctrl+F2 on overlapping boards, after steps, a click on another board, a typed single and one
// more step. The explanation text keeps the lines of earlier runs there, so a line can come back
// in a later run: the list shows it once. And every count the player sees speaks of the cells the
// list settles: the list's "有 N", the red status line and the count of the window are the empty
// cells that a line leaving one candidate names; "尚有 M" the empty cells with more than one.
TEST_F(OverlapBoardsTest, CtrlF2ListsEachLineOnceAndCountsTheCellsItSettles) {
    auto step = [this] {  // F12 twice: the cell is circled, then its digit placed
        f.ansone_Click();
        f.ansone_Click();
    };
    // A click on the first canvas cell of board `other` that the board in play does not hold.
    auto clickBoard = [this](int other) {
        const int b = module.curSubBoard, z = pz3().boardCell;
        for (int Y = offY(other); Y <= offY(other) + 8; ++Y)
            for (int X = offX(other); X <= offX(other) + 8; ++X)
                if (X < offX(b) || X > offX(b) + 8 || Y < offY(b) || Y > offY(b) + 8) {
                    pz3().Form_MouseDown(1, 0, 200 + z * X + z / 2, 200 + z * Y + z / 2);
                    return;
                }
    };
    auto typeSingle = [this](int c, int r) {
        ASSERT_TRUE(f.cellDigit(c, r).empty());
        ASSERT_EQ(f.candText(c, r).size(), 1u) << c + 1 << "," << r + 1 << " holds " << f.candText(c, r);
        const char d = f.candText(c, r)[0];
        f.curCol = c;
        f.curRow = r;
        f.Form_KeyUp(d, 0);
        ASSERT_EQ(f.cellDigit(c, r), std::string(1, d));
    };
    // What is wrong with the list Ctrl+F2 shows; empty when nothing is.
    auto listFaults = [this] {
        static const std::string kHas = "   有   ", kLeft = "   尚有 ";
        std::string out;
        std::set<std::string> lines;
        std::set<std::pair<int, int>> settled;
        int has = -1, left = -1;
        for (const std::string& item : f.List3.items()) {
            if (!lines.insert(item).second) out += "listed again: " + item + "\n";
            if (item.rfind(kHas, 0) == 0) has = std::stoi(item.substr(kHas.size()));
            if (item.rfind(kLeft, 0) == 0) left = std::stoi(item.substr(kLeft.size()));
            if (item.size() < 7 || item[0] != '(' || item[5] != '-') continue;
            const int c = item[1] - '1', r = item[3] - '1';
            if (f.cellDigit(c, r).empty()) settled.insert({c, r});
        }
        if (f.List3.listCount() == 0) return out;
        const int n = static_cast<int>(settled.size());
        int open = 0;
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c) open += f.cellDigit(c, r).empty() && f.candText(c, r).size() > 1;
        if (has >= 0 && has != n) out += "the list says 有 " + std::to_string(has) + ", it settles " + std::to_string(n) + "\n";
        if (f.placedCount != n) out += "placedCount " + std::to_string(f.placedCount) + ", settled " + std::to_string(n) + "\n";
        if (lastStatus() != "有   " + std::to_string(n) + "   確定空格 ") out += "status line: " + lastStatus() + "\n";
        if (left >= 0 && left != open) out += "尚有 " + std::to_string(left) + ", open " + std::to_string(open) + "\n";
        if (out.empty()) return out;
        for (const std::string& item : f.List3.items()) out += "  | " + item + "\n";
        return out;
    };

    {
        SCOPED_TRACE("record 14: three steps, the top-left board, (5,2), a step");
        platform.random().seed(3);
        open(13);
        f.ansone->setChecked(false);
        for (const char* head : {"(2,2)-", "(3,1)-", "(9,1)-"}) {
            step();
            EXPECT_EQ(f.form.caption().rfind(head, 0), 0u) << f.form.caption();
        }
        pz3().Form_MouseDown(1, 0, 200 + pz3().boardCell / 2, 200 + pz3().boardCell / 2);
        ASSERT_EQ(module.curSubBoard, 0);
        ASSERT_NO_FATAL_FAILURE(typeSingle(4, 1));
        step();
        EXPECT_EQ(f.form.caption().rfind("(1,8)-", 0), 0u) << f.form.caption();
        f.sf005case_Click(0);  // Ctrl+F2
        EXPECT_EQ(listFaults(), "");
    }

    // The same play on every record, from several disguises: steps, a click on another board, a
    // typed single, a step, Ctrl+F2.
    int lists = 0, repeating = 0;
    std::string faults;
    const int records = f.List5.listCount();
    for (int k = 0; k < records; ++k)
        for (unsigned seed = 1; seed <= 5; ++seed) {
            platform.random().seed(100 * seed + static_cast<unsigned>(k));
            open(k);
            ASSERT_EQ(pz3().form.caption(), "重疊 數獨  " + std::to_string(k + 1) + "/" + std::to_string(records));
            std::mt19937 rng(seed * 7919 + static_cast<unsigned>(k));
            f.ansone->setChecked(false);
            for (int i = 1 + static_cast<int>(rng() % 3); i > 0; --i) step();
            const int b = module.curSubBoard;
            clickBoard((b + 1 + static_cast<int>(rng() % static_cast<unsigned>(module.subBoardCount - 1))) % module.subBoardCount);
            ASSERT_NE(module.curSubBoard, b);
            std::vector<std::pair<int, int>> singles;
            for (int r = 0; r <= 8; ++r)
                for (int c = 0; c <= 8; ++c)
                    if (f.cellDigit(c, r).empty() && f.candText(c, r).size() == 1) singles.push_back({c, r});
            if (!singles.empty()) {
                const auto [c, r] = singles[rng() % singles.size()];
                ASSERT_NO_FATAL_FAILURE(typeSingle(c, r));
            }
            step();
            f.sf005case_Click(0);
            ++lists;
            const std::string found = listFaults();
            repeating += found.find("listed again") != std::string::npos;
            if (!found.empty()) faults += "record " + std::to_string(k + 1) + ", disguise " + std::to_string(seed) + ":\n" + found;
        }
    EXPECT_TRUE(faults.empty()) << repeating << " of " << lists << " lists hold a line twice\n" << faults;
}

// Every hint level shows the candidates of the board in play, as a plain board does: the
// candidates written into the cells (Ctrl+F4..F6) and the rings of F1..F9 hold at least every
// working candidate of the cell.
TEST_F(OverlapBoardsTest, EveryHintLevelShowsTheBoardInPlaysCandidates) {
    open(1);
    const int cs = f.cellSize;
    auto rings = [&](int t) {
        sink.clear();
        f.wrt_Click(t);  // F1..F9
        std::set<std::pair<int, int>> ringed;
        for (const auto& op : sink.ops)
            if (op.kind == ui::DrawOp::Circle && op.colour == 0xFF00FF) ringed.insert({(op.x1 - 200) / cs, (op.y1 - 200) / cs});
        return ringed;
    };
    // Right after a hand-over the rings of the full level are where the candidates, which took
    // the other boards into account, hold the digit.
    for (int t = 0; t < 9; ++t) {
        std::set<std::pair<int, int>> expected;
        for (int y = 0; y <= 8; ++y)
            for (int x = 0; x <= 8; ++x)
                if (f.cellDigit(x, y).empty() && f.candText(x, y).find(static_cast<char>('1' + t)) != std::string::npos) expected.insert({x, y});
        EXPECT_EQ(rings(t), expected) << "F" << t + 1;
    }
    // Ctrl+F2 works the board out afresh, still from what the other boards found: the rings of the
    // full level do not come back on cells that had lost the digit.
    for (int b = 0; b < module.subBoardCount; ++b) {
        f.lvl_Click();
        std::vector<std::set<std::pair<int, int>>> before;
        for (int t = 0; t < 9; ++t) before.push_back(rings(t));
        f.sf005case_Click(0);
        f.hint_Click(3);  // Ctrl+F6
        for (int t = 0; t < 9; ++t)
            for (const auto& cell : rings(t)) {
                EXPECT_TRUE(before[static_cast<size_t>(t)].count(cell))
                    << "board " << module.curSubBoard << ": " << cell.first << "," << cell.second << " ringed again for " << t + 1;
            }
    }
    // The hint levels chosen afterwards, also after a load that is no hand-over: the explained
    // solution of "全部 解答 詳述說明" puts the board back as it was.
    f.sf005case_Click(1);
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        sink.clear();
        f.hint_Click(level);
        // The candidates written into each empty cell: two lines of text at its top left.
        std::map<std::pair<int, int>, std::string> written;
        for (const auto& op : sink.ops) {
            if (op.kind != ui::DrawOp::Text || op.fontSize != 8) continue;
            const int x = (op.x1 - 220) / cs, y = (op.y1 - 220) / cs;
            if (x < 0 || x > 8 || y < 0 || y > 8 || op.x1 != 220 + x * cs) continue;
            if (op.y1 == 220 + y * cs) written[{x, y}] = op.text;
            else if (op.y1 == 390 + y * cs) written[{x, y}] += op.text;
        }
        for (int y = 0; y <= 8; ++y)
            for (int x = 0; x <= 8; ++x) {
                if (!f.cellDigit(x, y).empty()) continue;
                const std::string shown = written[{x, y}];
                ASSERT_NE(shown, "X") << x << "," << y << " shows no candidate";
                for (char d : f.candText(x, y)) { EXPECT_NE(shown.find(d), std::string::npos) << x << "," << y << " lacks " << d; }
            }
        for (int t = 0; t < 9; ++t) {
            const char d = static_cast<char>('1' + t);
            const auto ringed = rings(t);
            for (int y = 0; y <= 8; ++y)
                for (int x = 0; x <= 8; ++x)
                    if (f.cellDigit(x, y).empty() && f.candText(x, y).find(d) != std::string::npos) {
                        EXPECT_TRUE(ringed.count({x, y})) << x << "," << y << " not ringed for " << d;
                    }
        }
    }
}

// A digit in a shared cell is refused when it breaks the rules of any board that holds the cell,
// not only those of the board in play.
TEST_F(OverlapBoardsTest, ADigitThatBreaksAnotherBoardsRulesIsRefused) {
    struct Case {
        const char* name;
        int record, board;
    };
    const Case cases[] = {
        {"DiagonalBoard0", 0, 0}, {"DiagonalBoard1", 0, 1}, {"StackedBoard0", 1, 0},
        {"StackedBoard1", 1, 1},  {"ChainBoard1", 2, 1},    {"ChainBoard2", 2, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        open(k.record);
        toBoard(k.board);
        // An empty shared cell and a digit its own board allows there but another board's unit holds.
        int cx = -1, cy = -1;
        char d = 0;
        for (int y = 0; y <= 8 && !d; ++y)
            for (int x = 0; x <= 8 && !d; ++x) {
                if (!f.cellDigit(x, y).empty()) continue;
                const int X = offX(k.board) + x, Y = offY(k.board) + y;
                for (int b : holders(X, Y))
                    for (char e = '1'; e <= '9' && b != k.board && !d; ++e)
                        if (!solver::Errnumb(f, x, y, std::string(1, e)) && unitHolds(b, X - offX(b), Y - offY(b), e)) {
                            cx = x;
                            cy = y;
                            d = e;
                        }
            }
        ASSERT_NE(d, 0);
        const auto before = texts();
        pz3Sink.clear();
        f.curCol = cx;
        f.curRow = cy;
        f.Form_KeyUp(d, 0);
        EXPECT_EQ(f.cellDigit(cx, cy), "");
        EXPECT_EQ(texts(), before);
        EXPECT_TRUE(pz3Texts().empty()) << "nothing shows on the overlapping window";
    }
}

// A digit typed over the player's digit in a shared cell replaces it on every board that holds
// the cell, and stays when the boards are handed over again.
TEST_F(OverlapBoardsTest, TypingOverAnEntryReplacesItOnEveryBoard) {
    struct Case {
        const char* name;
        int record, board;
    };
    const Case cases[] = {{"DiagonalBoard0", 0, 0}, {"StackedBoard1", 1, 1}, {"ChainBoard1", 2, 1}, {"ChainBoard2", 2, 2}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        open(k.record);
        const auto sol = solveCanvas();
        ASSERT_FALSE(sol.empty());
        toBoard(k.board);
        // An empty shared cell with a wrong candidate besides its solution.
        int cx = -1, cy = -1;
        char wrong = 0, right = 0;
        for (int y = 0; y <= 8 && !wrong; ++y)
            for (int x = 0; x <= 8 && !wrong; ++x) {
                const int X = offX(k.board) + x, Y = offY(k.board) + y;
                if (!f.cellDigit(x, y).empty() || holders(X, Y).size() < 2) continue;
                for (char e : f.candText(x, y))
                    if (e != sol.at({X, Y})) {
                        cx = x;
                        cy = y;
                        wrong = e;
                        right = sol.at({X, Y});
                        break;
                    }
            }
        ASSERT_NE(wrong, 0);
        const int X = offX(k.board) + cx, Y = offY(k.board) + cy;
        f.curCol = cx;
        f.curRow = cy;
        f.Form_KeyUp(wrong, 0);
        ASSERT_EQ(f.cellDigit(cx, cy), std::string(1, wrong));
        pz3Sink.clear();
        f.curCol = cx;
        f.curRow = cy;
        f.Form_KeyUp(right, 0);
        EXPECT_EQ(f.cellDigit(cx, cy), std::string(1, right));
        EXPECT_EQ(module.curSubBoard, k.board) << "the board in play stays";
        for (int b : holders(X, Y)) {
            EXPECT_EQ(at(b, X, Y), right) << "board " << b;
            // The wrong digit is gone from the board's text, not only hidden behind the new one.
            const std::string& t = module.subBoardText[static_cast<size_t>(b)];
            const std::string g = std::to_string(X - offX(b)) + std::to_string(Y - offY(b)) + wrong;
            for (size_t i = 0; i + 3 <= t.size(); i += 3) { EXPECT_NE(t.substr(i, 3), g) << "board " << b; }
        }
        const auto shown = pz3Texts();
        EXPECT_NE(std::find(shown.begin(), shown.end(), std::string(1, right)), shown.end()) << "drawn on the overlapping window";
        // Every board that holds the cell shows the new digit when it is in play.
        for (int n = 0; n < module.subBoardCount; ++n) {
            f.lvl_Click();
            const int b = module.curSubBoard;
            const int x = X - offX(b), y = Y - offY(b);
            if (x >= 0 && x <= 8 && y >= 0 && y <= 8) { EXPECT_EQ(f.cellDigit(x, y), std::string(1, right)) << "board " << b; }
        }
    }
}

// After "重試" the caption no longer reads the last step of a solve.
TEST_F(OverlapBoardsTest, RetryPutsThePuzzlesCaptionBack) {
    open(0);
    f.ansone->setChecked(false);
    f.ansone_Click();
    f.ansone_Click();
    ASSERT_NE(f.form.caption(), pz3().form.caption());
    f.again_Click();
    EXPECT_EQ(f.form.caption(), pz3().form.caption());
    EXPECT_EQ(f.moveCount, 0) << "the boards start again";
}

// Each undo takes back the player's latest digit still on the boards, from every board that holds
// it, and the main window stays on the board in play; with none left it says so and changes
// nothing.
TEST_F(OverlapBoardsTest, UndoTakesBackTheLatestDigitsInTurn) {
    struct Move {
        int board;
        bool shared;  // a cell another board holds too
    };
    struct Case {
        const char* name;
        int record;
        std::vector<Move> moves;
        int inPlay;  // the board in play while undoing
    };
    const Case cases[] = {
        {"OneBoard", 0, {{1, true}, {1, true}, {1, false}}, 1},
        {"AcrossBoards", 2, {{2, true}, {0, false}, {1, true}, {1, false}}, 0},
        {"OnTheOtherBoard", 1, {{0, true}, {0, false}}, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        open(k.record);
        const auto sol = solveCanvas();
        ASSERT_FALSE(sol.empty());
        const auto original = texts();
        std::vector<std::pair<int, int>> cells;  // canvas cells, in the order typed
        for (const Move& mv : k.moves) {
            toBoard(mv.board);
            int cx = -1, cy = -1;
            for (int y = 0; y <= 8 && cx < 0; ++y)
                for (int x = 0; x <= 8 && cx < 0; ++x) {
                    const int X = offX(mv.board) + x, Y = offY(mv.board) + y;
                    if (f.cellDigit(x, y).empty() && (holders(X, Y).size() > 1) == mv.shared) {
                        cx = x;
                        cy = y;
                    }
                }
            ASSERT_GE(cx, 0);
            f.curCol = cx;
            f.curRow = cy;
            const int X = offX(mv.board) + cx, Y = offY(mv.board) + cy;
            f.Form_KeyUp(sol.at({X, Y}), 0);
            ASSERT_EQ(f.cellDigit(cx, cy), std::string(1, sol.at({X, Y})));
            cells.emplace_back(X, Y);
        }
        toBoard(k.inPlay);
        for (size_t n = cells.size(); n-- > 0;) {
            SCOPED_TRACE(n);
            f.backone_Click();
            EXPECT_EQ(module.curSubBoard, k.inPlay) << "the board in play stays";
            EXPECT_EQ(f.moveCount, static_cast<int>(n)) << "the count falls with each undo";
            EXPECT_EQ(lastStatus().substr(0, 4), "Del:");
            for (size_t i = 0; i < cells.size(); ++i) {
                const auto [X, Y] = cells[i];
                for (int b : holders(X, Y)) {
                    EXPECT_EQ(at(b, X, Y), i < n ? sol.at({X, Y}) : '.') << "cell " << i << " on board " << b;
                    if (b == k.inPlay) { EXPECT_EQ(f.cellDigit(X - offX(b), Y - offY(b)), i < n ? std::string(1, sol.at({X, Y})) : ""); }
                }
            }
        }
        EXPECT_EQ(texts(), original);
        sink.clear();
        f.backone_Click();
        EXPECT_EQ(texts(), original);
        EXPECT_EQ(module.curSubBoard, k.inPlay);
        EXPECT_FALSE(lastStatus().empty()) << "undo says that nothing is left";
        EXPECT_EQ(lastStatus().find("Del:"), std::string::npos);
    }
}

}  // namespace
