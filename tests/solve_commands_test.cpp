// The deduction list, the check command, the explained step with its points, and the solve
// commands. A stand-in first rung writes the explanation lines a case needs, so each case sees
// exactly the list it describes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "solver/solver.h"
#include "tests/brute_force.h"
#include "tests/fixture.h"

namespace {

using testing_support::BoardFixture;
using testing_support::loadGrid;

// Each character is one cell in row order, so index i is column i % 9 of row i / 9; a dot leaves
// the cell empty.
const std::string kEmpty(81, '.');
// A complete grid in the same row order: index 40 is the centre cell (4,4) and index 80 the last
// cell (8,8), which the cases below empty or change.
const std::string kSolution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// What the stand-in rung does on its first call: append these lines and set these candidates.
struct Plan {
    // Each line is appended to the explanation with a trailing "\r", the line end the deduction
    // list splits on.
    std::vector<std::string> lines;
    // Cell as (column, row), both from zero, and the candidate text written into it; an empty text
    // leaves the cell with no candidate.
    std::vector<std::pair<std::pair<int, int>, std::string>> cands;
    // Set on first use so that any later call of the rung does nothing.
    bool done = false;
};
// A plain function pointer cannot reach the fixture, so the plan lives at namespace scope; the
// fixture constructor resets it so no test sees another test's plan.
Plan plan;

// With no lines planned it returns false at once, so an empty plan leaves every rung idle and the
// driver reports that nothing was found.
bool plannedRung(solver::Ctx& x) {
    if (plan.done || plan.lines.empty()) return false;
    plan.done = true;
    for (const auto& line : plan.lines) x.s.explainText += line + "\r";
    for (const auto& [cell, cand] : plan.cands) x.s.candText(cell.first, cell.second) = cand;
    ++x.s.placedCount;  // the driver stops right here, keeping the list as planned
    return true;
}
// Fills the other thirteen rungs, so the planned rung is the only one that ever reports progress.
bool idleRung(solver::Ctx&) { return false; }

struct SolveCommandsTest : BoardFixture {
    // Member initializers run before the constructor body, so this copy holds the ladder as it was
    // before it is overwritten below.
    std::array<solver::Rung, 14> saved = solver::ladderRungs();
    SolveCommandsTest() {
        plan = Plan{};
        auto& rungs = solver::ladderRungs();
        rungs.fill(idleRung);
        rungs[0] = plannedRung;
        loadGrid(f, kEmpty);
    }
    // Puts the saved ladder back, so later tests in the same binary run with the ladder as it was.
    ~SolveCommandsTest() override { solver::ladderRungs() = saved; }

    // Plan{...} leaves done false, so the new plan fires on the next rung call even if an earlier
    // plan was used up.
    void setPlan(std::vector<std::string> lines, std::vector<std::pair<std::pair<int, int>, std::string>> cands = {}) {
        plan = Plan{std::move(lines), std::move(cands)};
    }
    // The last text written on the status line, with its colour.
    std::pair<std::string, ui::Colour> status() const {
        // The status line is drawn 300 below the nine cell rows at x 100; only a text op at
        // exactly that point counts.
        const int y = 9 * f.cellSize + 300;
        // Walks the recorded ops from the back, so the latest write wins; "(none)" with colour 0
        // makes a missing write fail with a readable value.
        for (auto it = sink.ops.rbegin(); it != sink.ops.rend(); ++it)
            if (it->kind == ui::DrawOp::Text && it->x1 == 100 && it->y1 == y) return {it->text, it->colour};
        return {"(none)", 0};
    }
    std::vector<std::string> list3() const { return f.List3.items(); }
    // Reads the whole file from the work directory in binary, so line ends are compared as
    // written; a missing file yields an empty string.
    std::string readFile(const std::string& name) const {
        std::ifstream in(dir.path() / name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

// ---- the deduction list ----

TEST_F(SolveCommandsTest, DeductionListGroupsLinesByCell) {
    // group 0 keeps the lines as written; group 1 moves each line behind the first line whose
    // six-character head matches, inserting later ones right after that first, so a, c, d with one
    // head come out a, d, c.
    const struct {
        const char* name;
        std::string text;
        int group;
        std::vector<std::string> want;
    } cases[] = {
        {"plain keeps order and repeats", "(1,1) a\r(2,1) b\r(1,1) a\r", 0, {"(1,1) a", "(2,1) b", "(1,1) a"}},
        {"joins the first line of its cell", "(1,1) a\r(2,1) b\r(1,1) c\r", 1, {"(1,1) a", "(1,1) c", "(2,1) b"}},
        {"later lines go right after the first", "(1,1) a\r(1,1) c\r(1,1) d\r", 1, {"(1,1) a", "(1,1) d", "(1,1) c"}},
        {"a repeat met first is dropped", "(1,1) a\r(2,1) b\r(2,1) b\r(1,1) a\r", 1, {"(1,1) a", "(2,1) b"}},
        {"a repeat behind another line of its cell stays", "(1,1) a\r(1,1) c\r(1,1) c\r", 1,
         {"(1,1) a", "(1,1) c", "(1,1) c"}},
        {"the head is six characters", "(1,1)-5 x\r(1,1) 56 y\r(1,1)-5 z\r", 1, {"(1,1)-5 x", "(1,1)-5 z", "(1,1) 56 y"}},
        {"text after the last return is no line", "(1,1) a\r(2,1) b", 1, {"(1,1) a"}},
        {"a line no longer than its head", "(1,1) \r(2,1) b\r(1,1) c\r", 1, {"(1,1) ", "(1,1) c", "(2,1) b"}},
        {"heads of wide characters", "(1,1)中 a\r(2,1) b\r(1,1)中 c\r(1,1)文 d\r中文字詞語 e\r中文字詞語 f\r", 1,
         {"(1,1)中 a", "(1,1)中 c", "(2,1) b", "(1,1)文 d", "中文字詞語 e", "中文字詞語 f"}},
    };
    // The cases share one window, and each one overwrites the explanation before rebuilding the
    // list.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.explainText = c.text;
        f.Lst3fsh(c.group);
        EXPECT_EQ(list3(), c.want);
        EXPECT_TRUE(f.List3.visible()) << "the window grows to show the list";
    }
}

// Overlapping boards keep the lines of earlier runs, so a run can repeat any line of a cell, not
// only its first: the list shows each line once there. A plain board keeps its grouping.
TEST_F(SolveCommandsTest, DeductionListOnOverlappingBoardsDropsEveryRepeat) {
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> plain, overlapping;
    } cases[] = {
        {"a repeat behind another line of its cell", "(1,1) a\r(1,1) c\r(1,1) c\r",
         {"(1,1) a", "(1,1) c", "(1,1) c"}, {"(1,1) a", "(1,1) c"}},
        {"a later run repeats the lines of two cells",
         "(3,7)-1>13 x /    7\r(8,7)-6 y /    7\r(3,7)-1 z /    2\r(8,7)-6 y /    7\r(3,7)-1 z /    2\r(3,7)-1 z /    2\r",
         {"(3,7)-1>13 x /    7", "(3,7)-1 z /    2", "(3,7)-1 z /    2", "(3,7)-1 z /    2", "(8,7)-6 y /    7"},
         {"(3,7)-1>13 x /    7", "(3,7)-1 z /    2", "(8,7)-6 y /    7"}},
        {"a repeat of the first line", "(1,1) a\r(2,1) b\r(1,1) a\r", {"(1,1) a", "(2,1) b"}, {"(1,1) a", "(2,1) b"}},
        {"lines that differ all stay", "(1,1) a\r(1,1) c\r(1,1) d\r", {"(1,1) a", "(1,1) d", "(1,1) c"},
         {"(1,1) a", "(1,1) d", "(1,1) c"}},
    };
    // Each case runs once on a plain board and once on overlapping boards, expecting its own list
    // for each.
    for (const auto& c : cases)
        for (const bool overlapping : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (overlapping ? ", overlapping boards" : ", a plain board"));
            f.mod.overlapMode = overlapping;
            f.explainText = c.text;
            f.Lst3fsh(1);
            EXPECT_EQ(list3(), overlapping ? c.overlapping : c.plain);
        }
    // Leaves the module plain again for the rest of this test's window.
    f.mod.overlapMode = false;
}

TEST_F(SolveCommandsTest, DeductionListWithManyCellsStillGroupsEveryLine) {
    // More heads than a short list holds: the lines of the first and of the last head still join.
    std::vector<std::string> heads;
    // Ten by ten heads such as "(0,0)-", each six characters, so the list holds a hundred distinct
    // heads.
    for (int c = 0; c <= 9; ++c)
        for (int r = 0; r <= 9; ++r) heads.push_back("(" + std::to_string(c) + "," + std::to_string(r) + ")-");
    f.explainText.clear();
    std::vector<std::string> want;
    for (const auto& h : heads) {
        f.explainText += h + " a\r";
        want.push_back(h + " a");
    }
    // The first and last heads get a second line, and the first line of heads[70] comes again, as
    // a repeat that is dropped.
    f.explainText += heads.front() + " b\r" + heads.back() + " b\r" + heads[70] + " a\r";
    // The first head's second line must sit right after its first line, at index 1, not at the end
    // where it was written.
    want.insert(want.begin() + 1, heads.front() + " b");
    want.push_back(heads.back() + " b");
    f.Lst3fsh(1);
    EXPECT_EQ(list3(), want);
}

TEST_F(SolveCommandsTest, EmptyDeductionListLeavesTheWindowShort) {
    // No "\r" at all, so no line is taken and the list stays empty and hidden.
    f.explainText = "no line without a return";
    f.Lst3fsh(1);
    EXPECT_TRUE(list3().empty());
    EXPECT_FALSE(f.List3.visible());
}

// ---- the check command ----

TEST_F(SolveCommandsTest, CheckAllSummarisesTheBoard) {
    // Cells (0,0), (4,4) and (8,8) are emptied; each has one answer on an otherwise full grid,
    // hence three settled cells and no open ones.
    std::string threeEmpty = kSolution;
    threeEmpty[0] = threeEmpty[40] = threeEmpty[80] = '.';
    const struct {
        const char* name;
        std::string grid;
        std::vector<std::string> lines;
        std::vector<std::pair<std::pair<int, int>, std::string>> cands;
        std::vector<std::string> tail;  // the summary lines at the end of the list
        std::string status;
    } cases[] = {
        {"open cells remain", kEmpty, {"(1,1)-5 x  /  50"}, {{{0, 0}, "5"}},
         {"   有   1   確定空格 ", "   尚有 80 未確定空格 "}, "有   1   確定空格 "},
        {"a dead cell", kEmpty, {"(1,1)-5 x  /  50"}, {{{0, 0}, "5"}, {{4, 4}, ""}}, {"   有 無解空格 "},
         "有   1   確定空格 "},
        {"every open cell is settled", threeEmpty, {}, {}, {"   可得全部確定解答"}, "有   3   確定空格 "},
        {"no line on an open board", kEmpty, {}, {}, {}, "無確定解答"},
        {"no line on a full board", kSolution, {}, {}, {}, "   完成"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loadGrid(f, c.grid);
        setPlan(c.lines, c.cands);
        // Each case loads its own grid and plan first, so checkAll sees only that case's planned
        // lines.
        f.checkAll();
        const auto items = list3();
        ASSERT_GE(items.size(), c.tail.size());
        // Only the last tail.size() items are compared, the summary lines after the deduction
        // lines.
        EXPECT_EQ(std::vector<std::string>(items.end() - static_cast<std::ptrdiff_t>(c.tail.size()), items.end()), c.tail);
        EXPECT_EQ(status(), std::make_pair(c.status, ui::Colour{0xFF}));
        // After checking, the explain mode is back at 0.
        EXPECT_EQ(f.explainMode, 0);
    }
}

TEST_F(SolveCommandsTest, BoardWithEightyEntriesIsNotFull) {
    std::string grid = kSolution;
    grid[80] = '.';
    loadGrid(f, grid);
    // Row index 4 becomes the player's entries, not givens; with one cell empty the board must
    // still be reported as one settled cell and not as finished.
    for (int c = 0; c <= 8; ++c) f.givenFlag(c, 4) = 0;  // a row of the player's own entries
    f.checkAll();
    EXPECT_EQ(status().first, "有   1   確定空格 ");
    EXPECT_EQ(list3().back(), "   可得全部確定解答");
}

// ---- the explained step ----

TEST_F(SolveCommandsTest, StepAddsThePointsOfTheAppliedLine) {
    const std::string single = "(1,1)-5  剩此數  /  15";
    const std::string hidden = "(1,1)-5  不可填於其他 九宮格 /  20";
    const std::string pair = "(1,1)-5 (4,1)(5,1)  /   80";
    const std::string other = "(2,1) 1234  x";
    const std::string more = "(3,1) 1234  y";
    const std::string last = "(4,1) 1234  z";
    // Lists of three lines hold five items with the two summary lines, of four lines six.
    const struct {
        const char* name;
        int before;
        std::vector<std::string> lines;
        int after;
        int applied;  // index of the applied item
    } cases[] = {
        {"a first single shares its points", 0, {single, other, more}, 3, 0},
        {"a single further down counts whole", 0, {other, single, more}, 15, 1},
        {"a first hidden single shares too", 0, {hidden, other, more}, 4, 0},
        {"other first lines count whole", 0, {pair, other, more}, 80, 0},
        {"a half rounds down to even", 10, {single, other, more, last}, 12, 0},
        {"a half rounds up to even", 11, {single, other, more, last}, 14, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loadGrid(f, kEmpty);
        // The step must count exactly one move, so the counter starts at zero each case.
        f.moveCount = 0;
        f.diffScore = c.before;
        // Every plan settles cell (0,0) to 5, so the single line with head (1,1) is the one that
        // applies.
        setPlan(c.lines, {{{0, 0}, "5"}});
        f.solveStep(0);
        EXPECT_EQ(f.diffScore, c.after);
        EXPECT_EQ(f.cellDigit(0, 0), "5");
        EXPECT_EQ(f.curCol, 0);
        EXPECT_EQ(f.curRow, 0);
        EXPECT_EQ(f.moveCount, 1);
        EXPECT_EQ(f.List3.listIndex(), c.applied);
        // The caption is the applied line, eleven spaces, then the score before and after, each
        // followed by "/".
        const std::string caption = c.lines[static_cast<size_t>(c.applied)] + "           " + std::to_string(c.before) +
                                    "/" + std::to_string(c.after) + "/";
        EXPECT_EQ(f.form.caption(), caption);
        EXPECT_EQ(status(), std::make_pair(caption, ui::Colour{0xFF}));
        EXPECT_EQ(f.explainMode, 0);
    }
}

TEST_F(SolveCommandsTest, StepLogsTheLinesUpToTheAppliedOne) {
    // The applied line is the second, so the log gains the first two lines and not the third.
    setPlan({"(2,1) 1234  x", "(1,1)-5  x  /  50", "(3,1) 1234  y"}, {{{0, 0}, "5"}});
    f.List1.addItem("earlier");
    f.solveStep(0);
    EXPECT_EQ(f.List1.items(), (std::vector<std::string>{"earlier", "(2,1) 1234  x", "(1,1)-5  x  /  50"}));
}

TEST_F(SolveCommandsTest, StepWithoutAnApplicableLine) {
    const struct {
        const char* name;
        std::string grid;
        std::vector<std::string> lines;
        std::vector<std::pair<std::pair<int, int>, std::string>> cands;
        int locateOnly;
        bool rating;
        std::string caption;
        int score;
    } cases[] = {
        // The list holds a line that leaves several candidates and the two summary lines.
        {"summary lines are never applied", kEmpty, {"(2,1) 1234  x"}, {}, 0, false, "電腦 無法提供 確定的數字  ", 0},
        {"a line whose cell holds two candidates", kEmpty, {"(2,1)-5  x  /  50"}, {{{1, 0}, "56"}}, 0, false,
         "電腦 無法提供 確定的數字  ", 0},
        {"locating keeps the cursor", kEmpty, {"(2,1) 1234  x"}, {}, 1, false, "電腦 無法提供 確定的數字  ", 0},
        {"rating adds 30000 and keeps the caption", kEmpty, {"(2,1) 1234  x"}, {}, 0, true, "before", 30000},
        {"a full board", kSolution, {}, {}, 0, false, "完成", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loadGrid(f, c.grid);
        f.diffScore = 0;
        f.moveCount = 0;
        // An odd cursor position, so that any move of the cursor shows.
        f.curCol = 7;
        f.curRow = 6;
        // In rating mode the step keeps the caption and adds 30000 to the score instead.
        f.ratingMode = c.rating;
        f.form.setCaption("before");
        setPlan(c.lines, c.cands);
        f.solveStep(c.locateOnly);
        EXPECT_EQ(f.form.caption(), c.caption);
        EXPECT_EQ(status(), std::make_pair(c.caption, ui::Colour{0xFF}));
        EXPECT_EQ(f.diffScore, c.score);
        EXPECT_EQ(f.curCol, 7);
        EXPECT_EQ(f.curRow, 6);
        EXPECT_EQ(f.moveCount, 0);
        // The pointer must be back to default after a step that found nothing.
        EXPECT_EQ(platform.mousePointer, ui::PointerDefault);
    }
    EXPECT_TRUE(f.List3.visible()) << "an unfinished board shows the list";
}

TEST_F(SolveCommandsTest, LocatingMovesTheCursorOnly) {
    // Head (6,8) names zero-based cell (5,7), which the planned candidates settle to 3.
    setPlan({"(2,1) 1234  x", "(6,8)-3  x  /  50"}, {{{5, 7}, "3"}});
    f.form.setCaption("before");
    // Locating only moves the cursor: no digit, no score, no move and the caption unchanged.
    f.solveStep(1);
    EXPECT_EQ(f.curCol, 5);
    EXPECT_EQ(f.curRow, 7);
    EXPECT_EQ(f.cellDigit(5, 7), "");
    EXPECT_EQ(f.diffScore, 0);
    EXPECT_EQ(f.moveCount, 0);
    EXPECT_EQ(f.form.caption(), "before");
}

TEST_F(SolveCommandsTest, QuietStepPlacesWithoutCaptionOrMove) {
    // In rating mode the digit is placed and its 50 points count, but the caption and move count
    // stay.
    f.ratingMode = true;
    f.form.setCaption("before");
    setPlan({"(1,1)-5  x  /  50"}, {{{0, 0}, "5"}});
    f.solveStep(0);
    EXPECT_EQ(f.cellDigit(0, 0), "5");
    EXPECT_EQ(f.diffScore, 50);
    EXPECT_EQ(f.moveCount, 0);
    EXPECT_EQ(f.form.caption(), "before");
}

TEST_F(SolveCommandsTest, RefusedDigitStillScoresButIsNoMove) {
    std::string grid = kEmpty;
    // Cell (2,0) holds 1, so placing 1 at (0,0) clashes in the row and is refused, yet the 50
    // points are still added.
    grid[2] = '1';  // row 1 already holds a 1
    loadGrid(f, grid);
    setPlan({"(1,1)-1  x  /  50"}, {{{0, 0}, "1"}});
    f.solveStep(0);
    EXPECT_EQ(f.cellDigit(0, 0), "");
    EXPECT_EQ(f.diffScore, 50);
    EXPECT_EQ(f.moveCount, 0);
}

TEST_F(SolveCommandsTest, ContradictionsAreScoredOnceAndLoggedEach) {
    const struct {
        const char* name;
        int before;
        int after;
    } cases[] = {
        {"below 20000", 100, 32100},
        {"already 20000", 20000, 20000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed first so that each case reads only the lines its own step writes.
        std::filesystem::remove(dir.path() / "pz_Err.txt");
        std::string grid = kEmpty;
        grid[40] = '7';
        loadGrid(f, grid);
        f.diffScore = c.before;
        // Both named cells lose every candidate, two contradictions in one step.
        setPlan({"(1,1) x", "(2,1) y"}, {{{0, 0}, ""}, {{1, 0}, ""}});
        f.solveStep(0);
        // Below 20000 the penalty of 32000 is added once, 100 giving 32100, not once per
        // contradiction; at 20000 the score stays.
        EXPECT_EQ(f.diffScore, c.after);
        EXPECT_EQ(readFile("pz_Err.txt"), "447" "32000x\n" "447" "32000x\n");
    }
}

// ---- the solve commands ----

// A platform whose event loop runs a test's script, as arriving keys and commands would.
struct ScriptedPlatform : ui::MemoryPlatform {
    // Run after every pump of the event loop, standing for what the player does while a command
    // runs.
    std::function<void()> onEvents;
    void doEvents() override {
        ui::MemoryPlatform::doEvents();
        if (onEvents) onEvents();
    }
};

struct SolveCommandRunTest : ::testing::Test {
    ScriptedPlatform platform;
    puzl::Module module;
    testing_support::TempDir dir;
    board::Formpz f{platform, module};
    ui::RecordingSink sink;

    // The clock starts at 1000, so elapsed time is clockSeconds minus 1000.
    SolveCommandRunTest() {
        module.workDir = dir.path();
        f.form.surface.setSink(&sink);
        f.cellSize = 822;
        platform.clockSeconds = 1000;
    }
    // The solution with `open` cells left empty, every fourth in row order, loaded as a puzzle.
    void loadOpen(int open) {
        std::string text;
        for (int i = 0; i < 81; ++i)
            if (i % 4 != 0 || i / 4 >= open) text += std::to_string(i % 9) + std::to_string(i / 9) + kSolution[static_cast<size_t>(i)];
        f.dataloading(text, 0);
    }
    int filled() const {
        int n = 0;
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) n += f.cellDigit(c, r).empty() ? 0 : 1;
        return n;
    }
};

TEST_F(SolveCommandRunTest, SolveCommandShowsItsTimeAndTheNumberedLog) {
    loadOpen(12);
    // Each pass of the event loop takes a hundredth of a second.
    platform.onEvents = [&] { platform.clockSeconds += 0.01; };
    f.look2_Click(0);
    EXPECT_EQ(filled(), 81);
    // Twelve added hundredths are not exact in floating point, so the elapsed time is rounded
    // rather than truncated.
    const long long hundredths = std::llround((platform.clockSeconds - 1000) * 100);
    EXPECT_EQ(f.form.caption(), "數獨   解答完成  " + std::to_string(hundredths));
    EXPECT_EQ(hundredths, 12) << "one pass of the event loop after each of the twelve steps";
    const auto& log = f.List3.items();
    ASSERT_EQ(log.size(), f.List1.items().size());
    for (size_t j = 0; j < log.size(); ++j) {
        char num[24];
        // Numbers are three digits from 001, appended after three spaces to the log item of the
        // same index.
        std::snprintf(num, sizeof num, "%03zu", j + 1);
        EXPECT_EQ(log[j], f.List1.list(static_cast<int>(j)) + "   " + num);
    }
    EXPECT_TRUE(f.hint[3]->checked());
    EXPECT_FALSE(f.busy);
}

TEST_F(SolveCommandRunTest, SolveCommandStopsOnEsc) {
    loadOpen(20);
    // Set before the run: the solve must clear it and not stop at once.
    f.stopRequest = true;  // a stale press does not stop the next solve
    platform.onEvents = [&] {
        platform.clockSeconds += 0.01;
        // 81 - 20 + 3 filled cells means three of the twenty open cells have been placed.
        if (filled() == 81 - 20 + 3) f.stopRequest = true;  // Esc after the third step
    };
    f.look2_Click(0);
    EXPECT_EQ(filled(), 81 - 20 + 4) << "the request is tested after each step: the fourth still runs";
    EXPECT_EQ(f.form.caption(), "數獨  中斷 解答  ");
    EXPECT_FALSE(f.stopRequest);
    EXPECT_FALSE(f.busy);
}

TEST_F(SolveCommandRunTest, CommandsArrivingDuringTheSolveAreIgnored) {
    loadOpen(15);
    int tries = 0;
    // Every solve command is fired from inside the running solve; after each pump the board and
    // the toggle must be unchanged.
    platform.onEvents = [&] {
        platform.clockSeconds += 0.01;
        const std::string board = f.Getss();
        const bool ansone = f.ansone->checked();
        f.look2[0]->click();
        f.sf005case[0]->click();
        f.sf005case[1]->click();
        f.ansone->click();
        f.look2_Click(0);
        f.sf005case_Click(1);
        ++tries;
        EXPECT_EQ(f.Getss(), board);
        EXPECT_EQ(f.ansone->checked(), ansone);
    };
    f.look2_Click(0);
    // Proves the event loop ran at least once, so the checks inside it were made.
    EXPECT_GT(tries, 0);
    EXPECT_EQ(filled(), 81);
    EXPECT_FALSE(f.busy);
}

// With no script the clock never moves; the solve must still finish, and the caption shows 0
// elapsed.
TEST_F(SolveCommandRunTest, FrozenClockDoesNotHoldTheSolve) {
    loadOpen(5);
    f.look2_Click(0);
    EXPECT_EQ(filled(), 81);
    EXPECT_EQ(f.form.caption(), "數獨   解答完成  0");
}

TEST_F(SolveCommandRunTest, SolveCommandReportsABoardItCannotFinish) {
    // A single triple: column 0, row 0, digit 4.
    f.dataloading("004", 0);  // one given: no digit is determined
    f.look2_Click(0);
    EXPECT_EQ(filled(), 1);
    EXPECT_EQ(f.form.caption(), "電腦檢查技巧  無確定解答");
}

TEST_F(SolveCommandRunTest, SolveCommandConfirmsABoardWithoutGivens) {
    // Every digit on the board was entered by the player.
    std::string entries;
    for (int i = 0; i < 81; ++i)
        if (i % 4 != 0) entries += std::to_string(i % 9) + std::to_string(i / 9) + kSolution[static_cast<size_t>(i)];
    // The leading "///" triple loads no given, and every triple after it is a player's entry.
    f.dataloading("///" + entries, 0);
    ASSERT_EQ(f.Getss().substr(0, 3), "///");
    f.look2_Click(0);
    EXPECT_EQ(filled(), 81);
    // (1,0) is index 1, one of the loaded entries; (0,0) is index 0, which was empty and got
    // solved.
    EXPECT_EQ(f.givenFlag(1, 0), 1) << "the entries became givens";
    EXPECT_EQ(f.givenFlag(0, 0), 0) << "a solved cell is no given";
}

TEST_F(SolveCommandRunTest, OverlappingBoardsEndAfterFiveFruitlessBoardChanges) {
    // Every cell is filled, so no step on the current board can place a digit.
    loadOpen(0);  // nothing left to place on the current board
    module.overlapMode = true;
    int nextPresses = 0;
    f.pz3Command4 = [&] { ++nextPresses; };
    f.form.setCaption("before");
    f.look2_Click(0);
    // One board change before the step, then five more changes that each find nothing, after which
    // the solve ends.
    EXPECT_EQ(nextPresses, 1 + 5) << "one change before the step, five looking for a single";
    EXPECT_EQ(f.explainMode, 0);
    EXPECT_EQ(platform.mousePointer, ui::PointerDefault);
    EXPECT_FALSE(f.busy);
}

TEST_F(SolveCommandRunTest, OverlappingBoardsStopOnEsc) {
    loadOpen(10);
    module.overlapMode = true;
    f.pz3Command4 = [] {};
    // Every pump asks to stop, so only the first step runs: one of the ten open cells is filled.
    platform.onEvents = [&] { f.stopRequest = true; };
    f.look2_Click(0);
    EXPECT_EQ(filled(), 81 - 10 + 1);
    EXPECT_EQ(f.form.caption(), "數獨  中斷 解答  ");
    EXPECT_FALSE(f.stopRequest);
}

TEST_F(SolveCommandRunTest, ExplainedSolutionPutsTheBoardBack) {
    loadOpen(10);
    const std::string before = f.Getss();
    // The full explained solution runs on the board, then restores it, so the board text matches
    // what it was before.
    f.sf005case_Click(1);
    EXPECT_EQ(f.Getss(), before);
    ASSERT_FALSE(f.List3.items().empty());
    EXPECT_EQ(f.List3.items().size(), f.List1.items().size());
    EXPECT_EQ(f.List3.list(0), f.List1.list(0) + "   001");
    EXPECT_TRUE(f.List3.visible());
    // The pump count must stay zero: this command never passes through the event loop.
    EXPECT_EQ(platform.eventPumps, 0) << "the explained solution runs without yielding";
}

TEST_F(SolveCommandRunTest, MenuItemsOfTheSolveCommands) {
    const struct {
        ui::MenuItem* item;
        const char* caption;
        const char* shortcut;
    } cases[] = {
        {f.sf005case[0], "解答 詳述說明", "Ctrl+F2"},
        {f.sf005case[1], "全部 解答 詳述說明", ""},
        {f.look2[0], "直接解答", "Ctrl+F12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.item->caption(), c.caption);
        EXPECT_EQ(c.item->shortcut(), c.shortcut);
        // Each solve command must sit in the same menu as the first hint item.
        EXPECT_EQ(c.item->parent(), f.hint[0]->parent()) << c.caption;
    }
}

}  // namespace
