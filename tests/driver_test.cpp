// The ladder driver: guard, singles phase, the climb with its restarts, limits, trail letters,
// the saved candidates between calls, and the two counting functions.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "solver/solver.h"
#include "tests/brute_force.h"
#include "tests/fixture.h"

namespace {

using testing_support::BoardFixture;
using testing_support::loadGrid;

// Stand-in rungs: each records its call and succeeds while it has budget, cutting one candidate
// of the empty board so that no single (naked or hidden) appears. `singleRung` instead leaves
// the cell (8, 8) with one candidate, once.
struct Script {
    // Successes left for each rung, indexed by the rung's own number 1 to 14. Slot 0 belongs to no
    // rung, so a case that budgets rung 0 lets every rung fail.
    std::array<int, 15> budget{};
    // Number of the rung that leaves a single on its first call instead of cutting. 0 matches no
    // rung, because rung numbers start at 1.
    int singleRung = 0;
    // Set after that one call, so later calls of the same rung fall through to the budget.
    bool singleDone = false;
    // Rung numbers in call order, compared whole against the expected climb.
    std::vector<int> calls;
    // Index of the next cut; cutOne uses it to pick both the cell and the digit.
    int cuts = 0;
};
// The rungs are plain function template instances, so their shared state sits in this file-scope
// object. The fixture resets it, and so does the start of each looped case.
Script script;

// Call i removes digit i%9+1 from column i%9, row (i/9)%9: i = 0 takes 1 from (0,0) and i = 10
// takes 2 from (1,1). No cell loses more than one digit, so none falls to a single candidate. From
// call 81 on, the same cells come round again, find misses the digit already gone, and nothing
// changes.
void cutOne(solver::Ctx& x) {
    const int i = script.cuts++;
    std::string& t = x.s.candText(i % 9, (i / 9) % 9);
    const auto p = t.find(static_cast<char>('1' + i % 9));
    if (p != std::string::npos) t.erase(p, 1);
}

// K is the rung's number, 1 to 14. The single branch is tested first, so a rung that is both
// singleRung and budgeted leaves its single before any cut. Returning false is how a rung reports
// no progress.
template <int K>
bool fakeRung(solver::Ctx& x) {
    script.calls.push_back(K);
    if (K == script.singleRung && !script.singleDone) {
        script.singleDone = true;
        // Leaves (8,8) with only 9 and raises placedCount, as a rung that found a single would.
        x.s.candText(8, 8) = "9";
        ++x.s.placedCount;
        return true;
    }
    if (script.budget[K] > 0) {
        --script.budget[K];
        cutOne(x);
        return true;
    }
    return false;
}

// Expands the indices 0..13 into fakeRung<1>..fakeRung<14>, so slot i of the ladder holds rung
// i+1.
template <size_t... I>
std::array<solver::Rung, 14> fakeLadder(std::index_sequence<I...>) {
    return {fakeRung<static_cast<int>(I) + 1>...};
}

const std::string kEmpty(81, '.');
const std::string kOneSingle = "12345678." + std::string(72, '.');  // (9,1) can only be 9

// Inclusive at both ends; seq(3, 1) is empty.
std::vector<int> seq(int a, int b) {
    std::vector<int> v;
    for (int k = a; k <= b; ++k) v.push_back(k);
    return v;
}
// a is taken by value, so the caller's vector is untouched.
std::vector<int> cat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct DriverTest : BoardFixture {
    // Copied in the member initialiser, before the constructor body installs the fakes, so the
    // destructor can put the real ladder back for later tests.
    std::array<solver::Rung, 14> saved = solver::ladderRungs();
    DriverTest() {
        script = Script{};
        solver::ladderRungs() = fakeLadder(std::make_index_sequence<14>{});
        loadGrid(f, kEmpty);
    }
    ~DriverTest() override { solver::ladderRungs() = saved; }
};

// Both guard conditions are tried: mode 0 clears loadedText and mode 1 sets editMode. In each, the
// markers set below must come through reloadsf00 unchanged and no rung may run.
TEST_F(DriverTest, NothingWithoutLoadedTextOrInEditMode) {
    for (int mode = 0; mode < 2; ++mode) {
        loadGrid(f, kOneSingle);
        if (mode == 0) f.loadedText.clear();
        else f.editMode = true;
        f.placedCount = 7;
        f.explainText = "x\r";
        f.candExcluded(0, 5) = "4";
        f.reloadsf00(0);
        EXPECT_EQ(f.placedCount, 7);
        EXPECT_EQ(f.explainText, "x\r");
        EXPECT_EQ(f.candExcluded(0, 5), "4");
        // Still the unreduced set for (8,0), although kOneSingle leaves it only 9 once candidates
        // are computed.
        EXPECT_EQ(f.candText(8, 0), "123456789");
        EXPECT_EQ(f.techTrail, "");
        EXPECT_FALSE(f.candSavedValid);
        EXPECT_TRUE(script.calls.empty());
    }
}

// One rung gets a budget; calls is the whole expected call sequence and trail the letters expected
// in techTrail.
struct LadderCase {
    const char* name;
    int rung, budget;
    std::vector<int> calls;
    std::string trail;
};

// Progress on k1, k3, k5, k7 waits for the next even rung (or k8) to restart or end the pass; a
// restart at k2, k4, k6 is not counted as a pass; a hypothesis rung hands over at once.
TEST_F(DriverTest, RestartRulesAndTrailLetters) {
    // The closing pass, where nothing progresses, runs every rung once in order.
    const std::vector<int> all = seq(1, 14);
    // "k5" reads 1..5, then 5 again with its budget spent, then 6, then a full closing climb.
    // "k12" goes on to 13 at once, and "k14" simply runs two whole climbs.
    const LadderCase cases[] = {
        {"nothing", 0, 0, all, ""},
        {"k1 twice", 1, 2, cat({1, 1, 1, 2}, all), "aa"},
        {"k2", 2, 1, cat({1, 2, 2}, all), "b"},
        {"k3", 3, 1, cat({1, 2, 3, 3, 4}, all), "c"},
        {"k4", 4, 1, cat({1, 2, 3, 4, 4}, all), "c"},
        {"k5", 5, 1, cat(cat(seq(1, 5), {5, 6}), all), "e"},
        {"k6", 6, 1, cat(cat(seq(1, 6), {6}), all), "f"},
        {"k7", 7, 1, cat(cat(seq(1, 7), {7, 8}), all), "g"},
        {"k8", 8, 1, cat(cat(seq(1, 8), {8}), all), "h"},
        {"k9", 9, 1, cat(cat(seq(1, 9), {9}), all), "k"},
        {"k10", 10, 1, cat(cat(seq(1, 10), {10}), all), "m"},
        {"k11", 11, 1, cat(cat(seq(1, 11), {11}), all), "m"},
        {"k12", 12, 1, cat(cat(seq(1, 12), {13}), all), "p"},
        {"k13", 13, 1, cat(cat(seq(1, 13), {14}), all), "q"},
        {"k14", 14, 1, cat(all, all), "x"},
    };
    // Each case starts from the empty board and a fresh script; "nothing" budgets slot 0, which no
    // rung reads.
    for (const auto& k : cases) {
        loadGrid(f, kEmpty);
        script = Script{};
        script.budget[static_cast<size_t>(k.rung)] = k.budget;
        f.reloadsf00(0);
        EXPECT_EQ(script.calls, k.calls) << k.name;
        EXPECT_EQ(f.techTrail, k.trail) << k.name;
        EXPECT_FALSE(f.candSavedValid) << k.name << ": a run that ends in the ladder keeps nothing";
    }
}

// Rung 14 could succeed 1000 times, so only the pass limit ends the run: 19 passes of rungs 1..14,
// 266 calls, and one x per pass.
TEST_F(DriverTest, AtMostNineteenPasses) {
    script.budget[14] = 1000;
    f.reloadsf00(0);
    std::vector<int> expected;
    for (int p = 0; p < 19; ++p) expected = cat(expected, seq(1, 14));
    EXPECT_EQ(script.calls, expected);
    EXPECT_EQ(f.techTrail, std::string(19, 'x'));
}

// With limit 0 and explainMode 1, the single left by rung 3 ends the climb there, and the
// candidates holding it are saved for the next call.
TEST_F(DriverTest, SingleFromARungStopsAtLimitZero) {
    script.singleRung = 3;
    f.explainMode = 1;
    f.reloadsf00(0);
    EXPECT_EQ(script.calls, seq(1, 3));
    EXPECT_EQ(f.techTrail, "c");
    EXPECT_TRUE(f.candSavedValid);
    EXPECT_EQ(f.candSaved, f.candText);
    EXPECT_EQ(f.candSaved(8, 8), "9");
}

TEST_F(DriverTest, NoStopTestRightAfterAHypothesisRung) {
    script.singleRung = 12;
    f.reloadsf00(0);
    // The stop comes after k13's first application, not after k12's success.
    EXPECT_EQ(script.calls, seq(1, 13));
    EXPECT_EQ(f.techTrail, "p");
    EXPECT_TRUE(f.candSavedValid);
}

// Both a limit of 10 and explainMode 2 with limit 0 let the driver climb on past the single that
// rung 1 leaves.
TEST_F(DriverTest, LargerLimitOrCompleteRunGoesOn) {
    struct {
        const char* name;
        int limit, explainMode;
    } cases[] = {{"limit 10", 10, 0}, {"complete run", 0, 2}};
    for (const auto& k : cases) {
        loadGrid(f, kEmpty);
        script = Script{};
        script.singleRung = 1;
        f.explainMode = k.explainMode;
        f.reloadsf00(k.limit);
        EXPECT_GT(script.calls.size(), 1u) << k.name;
        EXPECT_EQ(f.techTrail.substr(0, 2), "a:") << k.name;  // the old single counts again
    }
}

// Right after loadGrid nothing is saved, so this is a fresh start. The singles phase finds (9,1),
// replaces the old explanation, drops the strike at (5,5) and returns before any rung.
TEST_F(DriverTest, FreshStartStopsAtTheFirstSingle) {
    loadGrid(f, kOneSingle);
    f.candExcluded(4, 4) = "3";
    f.explainText = "(1,1)-1 old\r";
    f.explainMode = 1;
    f.reloadsf00(0);
    EXPECT_EQ(f.techTrail, "i");
    EXPECT_EQ(f.placedCount, 1);
    EXPECT_EQ(f.explainText, "(9,1)-9 橫直九宮格 只剩此數字 /    0\r");
    EXPECT_EQ(f.candExcluded(4, 4), "");
    EXPECT_TRUE(f.candSavedValid);
    EXPECT_EQ(f.candSaved, f.candText);
    EXPECT_TRUE(script.calls.empty());
}

// A recomputation empties a filled cell's candidates; once the cell is erased the count is -1
// before anything has run. A fresh start must recompute all the same, on the empty board as on
// a board whose ladder then has work to do.
TEST_F(DriverTest, FreshStartRecomputesAnErasedCellLeftWithoutCandidates) {
    struct Case {
        const char* name;
        std::string board;
        int erasedCol, erasedRow;
        std::string rules;  // the erased cell's candidates afterwards
        std::string trail;
    };
    const Case cases[] = {
        {"erased into a single", "123456789" + std::string(72, '.'), 0, 0, "1", "i"},
        {"erased on an open board", "1" + std::string(80, '.'), 0, 0, "123456789", ""},
    };
    // The first run leaves the given's cell with empty candidates. Clearing the digit, the flag
    // and the trail by hand copies the erase key, leaving a cell with neither digit nor
    // candidates, which getnn reports as -1.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        loadGrid(f, k.board);
        f.reloadsf00(0);
        f.cellDigit(k.erasedCol, k.erasedRow).clear();  // the erase of the key "0"
        f.candSavedValid = false;
        f.techTrail.clear();
        ASSERT_EQ(f.candText(k.erasedCol, k.erasedRow), "");
        ASSERT_EQ(f.getnn(), -1);
        // In case 1, row 1 holds 1..9, so the erased cell can only be 1 and the singles phase
        // marks i. Case 2 leaves an open board: all nine candidates and nothing in the trail.
        f.reloadsf00(0);
        EXPECT_EQ(f.candText(k.erasedCol, k.erasedRow), k.rules);
        EXPECT_EQ(f.candRules(k.erasedCol, k.erasedRow), k.rules);
        EXPECT_GT(f.getnn(), 0);
        EXPECT_EQ(f.techTrail.substr(0, k.trail.size()), k.trail);
        // A slash would mark a full or dead board.
        EXPECT_EQ(f.techTrail.find('/'), std::string::npos) << f.techTrail;
    }
}

// The second call resumes from the saved candidates with the first explanation line still pending.
// It counts that line and the single again, adds a differently worded second line, and follows i
// with a dot.
TEST_F(DriverTest, ResumeWithAPendingLineStopsAfterNakedSingles) {
    loadGrid(f, kOneSingle);
    f.explainMode = 1;
    f.reloadsf00(0);
    f.reloadsf00(0);
    EXPECT_EQ(f.techTrail, "i.");
    EXPECT_EQ(f.placedCount, 2);  // the pending line, and the single counted again
    EXPECT_EQ(f.explainText,
              "(9,1)-9 橫直九宮格 只剩此數字 /    0\r"
              "(9,1)-9   橫,直,九宮格 只剩此數字 /    0\r");
    EXPECT_TRUE(script.calls.empty());
}

// Call 1 clears the saved flag, so it starts afresh and the trail is just i again. Calls 2 and 3
// both resume, and the dot is added once, not once per call.
TEST_F(DriverTest, SinglesMarksDoNotRepeatAcrossCalls) {
    loadGrid(f, kOneSingle);
    const char* trails[] = {"i", "i", "i.", "i."};
    for (int call = 0; call < 4; ++call) {
        if (call == 1) f.candSavedValid = false;
        f.reloadsf00(0);
        EXPECT_EQ(f.techTrail, trails[call]) << "call " << call;
    }
}

TEST_F(DriverTest, EntryResumesFromSavedCandidatesEraseStartsAfresh) {
    loadGrid(f, kOneSingle);
    f.reloadsf00(0);
    ASSERT_TRUE(f.candSavedValid);
    ASSERT_EQ(f.candSaved(4, 4), "12346789");
    f.candSaved(4, 4) = "1246789";  // a cut some technique made and the driver saved
    // The player enters 9 and strikes 7 in (5,5); entering leaves the saved copy valid.
    f.cellDigit(8, 0) = "9";
    f.candExcluded(4, 4) = "7";
    // Resuming uses the edited saved copy and drops the struck 7, so "1246789" becomes "124689".
    // It also takes the entered 9 out of column 9, so (9,4) reads 12345678. The strike list itself
    // is kept.
    f.reloadsf00(0);
    EXPECT_EQ(f.candText(4, 4), "124689");
    EXPECT_EQ(f.candText(8, 3), "12345678");
    EXPECT_EQ(f.candExcluded(4, 4), "7");
    // The erase path clears the flag: everything is computed again and strikes are forgotten.
    f.candSavedValid = false;
    // Back to the rules: the 3 cut only from the saved copy returns.
    f.reloadsf00(0);
    EXPECT_EQ(f.candText(4, 4), "12346789");
    EXPECT_EQ(f.candExcluded(4, 4), "");
}

// Limit 10 stops after the singles phase here without calling any rung, and the candidates are
// still saved.
TEST_F(DriverTest, LimitTenAfterASingleSkipsTheLadder) {
    loadGrid(f, kOneSingle);
    f.reloadsf00(10);
    EXPECT_TRUE(script.calls.empty());
    EXPECT_TRUE(f.candSavedValid);
    EXPECT_GT(f.placedCount, 0);
}

TEST_F(DriverTest, FullOrDeadBoardEndsWithSlash) {
    std::string full;
    // Row r is 1..9 shifted by r*3 + r/3, which forms a valid solution: row 0 starts at 1, row 1
    // at 4 and row 3 at 2.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) full += static_cast<char>('1' + (r * 3 + r / 3 + c) % 9);
    std::string dead = kOneSingle;
    // Index 8 + 9*5 puts a 9 at (9,6), in the column of the cell that could only be 9, leaving
    // that cell no candidate.
    dead[8 + 9 * 5] = '9';
    for (const auto& board : {full, dead}) {
        loadGrid(f, board);
        f.candSaved(0, 0) = "stale";
        // Both boards return 0, end the trail with a slash and overwrite the stale saved copy with
        // the current candidates.
        EXPECT_EQ(f.reloadsf00(0), 0);
        EXPECT_EQ(f.techTrail.back(), '/');
        EXPECT_TRUE(f.candSavedValid);
        EXPECT_EQ(f.candSaved, f.candText);
        EXPECT_TRUE(script.calls.empty());
    }
}

// text is the explanation before the count, filled lists the cells given a digit first, count is
// what mode 3 returns and left is the text it keeps.
struct PendingCase {
    const char* name;
    std::string text;
    std::vector<std::pair<int, int>> filled;
    int count;
    std::string left;
};

TEST_F(DriverTest, PendingLinesAndTrim) {
    // Heads read "(col,row)-digit" in one-based numbers. a2 repeats a's head, to show that a head
    // already seen is not counted twice.
    const std::string a = "(1,1)-5 a\r", b = "(2,1)-3 b\r", c = "(3,1)-4 c\r", a2 = "(1,1)-5 again\r";
    const PendingCase cases[] = {
        {"all pending, repeated head once", a + b + a2, {}, 2, a + b + a2},
        {"first filled", a + b + a2, {{0, 0}}, 1, b + a2},
        {"middle filled", a + b + c, {{1, 0}}, 2, c},
        {"no single", "(1,1) 56 x\r", {}, 0, "(1,1) 56 x\r"},
        {"no line end", "(1,1)-5", {}, 0, "(1,1)-5"},
        {"no board cell", "(x,1)-5\r(0,1)-5\r", {{0, 0}}, 0, "(x,1)-5\r(0,1)-5\r"},
        // A head counts as seen wherever it stands in the lines before, even split by a line end.
        {"head inside an earlier line", "(2,1) 3 see(1,1)-5\r" + a, {}, 0, "(2,1) 3 see(1,1)-5\r" + a},
        {"head across a line end", "(2,1) 3 x(1,1\r)-5 y\r" + a, {}, 0, "(2,1) 3 x(1,1\r)-5 y\r" + a},
        {"head of a later line only", a + "(2,1) 3 x(3,1)-4\r", {}, 1, a + "(2,1) 3 x(3,1)-4\r"},
        {"unusual head pending", "[1,1]-5\r", {}, 1, "[1,1]-5\r"},
        {"unusual head seen", "x [1,1]-5\r[1,1]-5\r", {}, 0, "x [1,1]-5\r[1,1]-5\r"},
    };
    for (const auto& k : cases) {
        loadGrid(f, kEmpty);
        // Each filled cell takes the digit 5.
        for (auto [col, row] : k.filled) f.cellDigit(col, row) = "5";
        f.explainText = k.text;
        // Mode 3 both counts and trims. In "middle filled" the lines up to and including b, whose
        // cell is filled, are dropped and only c is kept, while the count is 2.
        EXPECT_EQ(f.calsfno(f.candText, 3), k.count) << k.name;
        EXPECT_EQ(f.explainText, k.left) << k.name;
    }
}

// A second count over changed lines or cells must give what a first count over them gives.
struct RecountCase {
    const char* name;
    std::string first;
    std::function<void(board::Formpz&)> change;
    std::vector<std::pair<int, int>> filledFirst = {};  // cells filled before the first count, so it trims
};

// Each case counts once, applies its change and counts again. That answer is then checked against
// a count from scratch over the same text and digits.
TEST_F(DriverTest, PendingLinesCountedAgainAfterAChange) {
    const std::string a = "(1,1)-5 a\r", b = "(2,1)-3 b\r", c = "(3,1)-4 c\r";
    // "a line rewritten in place" changes the character just after b's opening bracket, turning
    // b's head from (2,1)-3 into (1,1)-3.
    const RecountCase cases[] = {
        {"lines appended", a + b, [&](board::Formpz& w) { w.explainText += c + a; }},
        {"a counted cell filled", a + b + c, [](board::Formpz& w) { w.cellDigit(1, 0) = "3"; }},
        {"the last line's cell filled", a + b, [](board::Formpz& w) { w.cellDigit(1, 0) = "3"; }},
        {"a line rewritten in place", a + b, [&](board::Formpz& w) { w.explainText[a.size() + 1] = '1'; }},
        {"lines replaced", a + b, [&](board::Formpz& w) { w.explainText = c; }},
        {"an unfinished line ended", a + "(2,1)-3 b", [&](board::Formpz& w) { w.explainText += "\r" + b; }},
        {"a head split by the line end", a + "(2,1) 3 x(3,1", [&](board::Formpz& w) { w.explainText += "\r)-4\r" + c; }},
        {"a cell filled and lines appended", a + b,
         [&](board::Formpz& w) {
             // (1,1) is the cell named by the head of line a, which the first count has already
             // seen.
             w.cellDigit(0, 0) = "5";
             w.explainText += c;
         }},
        // After a trim the heads of the kept lines come first where they first appear in them.
        {"a head seen only in trimmed lines", a + b + "(1,1)-5 again\r", [&](board::Formpz& w) { w.explainText += c; },
         {{1, 0}}},
        {"a kept first head already filled", a + "(1,1)-5 again\r" + b, [](board::Formpz&) {}, {{0, 0}}},
        {"a head split by the trim", "(1,1)-5 a(2\r,1)-3 x\r" + b, [](board::Formpz&) {}, {{0, 0}}},
        {"an unusual head kept after a trim", a + "[2,1]-3 u\rx [3,1]-4\r[3,1]-4 v\r", [](board::Formpz&) {}, {{0, 0}}},
    };
    for (const auto& k : cases) {
        loadGrid(f, kEmpty);
        for (auto [col, row] : k.filledFirst) f.cellDigit(col, row) = "5";
        f.explainText = k.first;
        // This first count leaves its scan state in pendingScan, where the second count can find
        // it.
        f.calsfno(f.candText, 3);
        k.change(f);
        const std::string before = f.explainText;
        const auto digits = f.cellDigit;
        const int again = f.calsfno(f.candText, 3);
        const std::string left = f.explainText;

        // Clearing pendingScan and restoring the changed text and digits makes the next call a
        // first count over the same input.
        f.pendingScan = {};
        f.explainText = before;
        f.cellDigit = digits;
        EXPECT_EQ(again, f.calsfno(f.candText, 3)) << k.name;
        EXPECT_EQ(left, f.explainText) << k.name;
    }
}

TEST_F(DriverTest, Counts) {
    loadGrid(f, kOneSingle);
    // Before any computation the 73 open cells of kOneSingle hold nine candidates each, so getnn
    // gives 73 * 9 = 657.
    EXPECT_EQ(f.getnn(), 73 * 9);
    solver::Ctx x{f, f.form.surface};
    solver::reloadsf004(x);
    // After reloadsf004 the 73 open cells split as 1 under mode 1 and 72 under mode 2; mode 7
    // gives 0.
    EXPECT_EQ(f.calsfno(f.candText, 1), 1);
    EXPECT_EQ(f.calsfno(f.candText, 2), 72);
    EXPECT_EQ(f.calsfno(f.candText, 7), 0);
    // One open cell with no candidates makes getnn and both counting modes return -1.
    f.candText(3, 3).clear();
    EXPECT_EQ(f.getnn(), -1);
    EXPECT_EQ(f.calsfno(f.candText, 1), -1);
    EXPECT_EQ(f.calsfno(f.candText, 2), -1);
}

// Board 1 of two sits at canvas (3,3). Canvas cells with x and y below 12 start with all nine and
// the rest start empty, so getnn counts 144 cells and gives 144 * 9.
TEST_F(DriverTest, OverlapTakesAndGivesBackTheCanvas) {
    module.overlapMode = true;
    module.subBoardCount = 2;
    module.curSubBoard = 1;
    module.subBoardX[1] = 3;
    module.subBoardY[1] = 3;
    for (int y = 0; y <= 21; ++y)
        for (int xx = 0; xx <= 12; ++xx) module.sharedCand(xx, y) = (xx < 12 && y < 12) ? "123456789" : "";
    loadGrid(f, kOneSingle);
    EXPECT_EQ(f.getnn(), 144 * 9);
    f.reloadsf00(0);
    EXPECT_EQ(f.techTrail, "i");
    // Canvas (11,3) is board cell (8,0), 3 + 8 across, where the single 9 went.
    EXPECT_EQ(module.sharedCand(11, 3), "9");
    EXPECT_EQ(module.sharedCand(3, 3), "");   // a given empties its canvas cell
    EXPECT_EQ(module.sharedCand(3, 4), f.candText(0, 1));
    // (0,0) lies outside board 1, so it keeps its nine.
    EXPECT_EQ(module.sharedCand(0, 0), "123456789");
}


struct StripCase {
    const char* name;
    // boards, cur and the second board's origin x1, y1 set the arrangement; a third board, when
    // there is one, sits at (0,12).
    int boards, cur, x1, y1;
    bool vertical;
    int line, from, to;  // the current board's outside segment, filled with 1, 2, ...
    int px, py;          // first partner canvas cell of the segment
    bool trimmed;
};

// A full outside segment of the current board leaves the partner's segment on the canvas only
// the digits it holds; board 0 of a chain of three, and other arrangements, trim nothing.
TEST_F(DriverTest, StripRuleTrimsThePartnersCanvas) {
    // In "diagonal, board 1, column" the current board's column 0, rows 6 to 8, gets 1, 2, 3, and
    // the partner cells checked start at canvas (3,0).
    const StripCase cases[] = {
        {"diagonal, board 1, column", 2, 1, 3, 3, true, 0, 6, 8, 3, 0, true},
        {"diagonal, board 1, row", 2, 1, 3, 3, false, 5, 6, 8, 0, 8, true},
        {"diagonal, board 0, column", 2, 0, 3, 3, true, 8, 0, 2, 8, 9, true},
        {"diagonal, board 0, row", 2, 0, 3, 3, false, 3, 0, 2, 9, 3, true},
        {"stacked, board 1, column", 2, 1, 3, 6, true, 5, 3, 8, 8, 0, true},
        {"stacked, board 1, row", 2, 1, 3, 6, false, 2, 6, 8, 0, 8, true},
        {"four stacked, board 1", 4, 1, 3, 6, true, 0, 3, 8, 3, 0, true},
        {"chain, board 1, lower column", 3, 1, 3, 6, true, 0, 0, 5, 3, 15, true},
        {"chain, board 1, lower row", 3, 1, 3, 6, false, 6, 6, 8, 0, 12, true},
        {"stacked, board 0, column", 2, 0, 3, 6, true, 3, 0, 5, 3, 9, true},
        {"stacked, board 0, row", 2, 0, 3, 6, false, 8, 0, 2, 9, 8, true},
        {"chain, board 2, column", 3, 2, 3, 6, true, 3, 3, 8, 3, 6, true},
        {"chain, board 2, row", 3, 2, 3, 6, false, 0, 0, 2, 9, 12, true},
        {"chain, board 0", 3, 0, 3, 6, true, 3, 0, 5, 3, 9, false},
        {"diagonal of three", 3, 1, 3, 3, true, 0, 6, 8, 3, 0, false},
    };
    for (const auto& k : cases) {
        module.overlapMode = true;
        module.subBoardCount = k.boards;
        module.curSubBoard = k.cur;
        module.subBoardX = {0, k.x1, 0};
        module.subBoardY = {0, k.y1, 12};
        // Every canvas cell is refilled with all nine, so only the strip rule can shorten one.
        for (int y = 0; y <= 21; ++y)
            for (int xx = 0; xx <= 12; ++xx) module.sharedCand(xx, y) = "123456789";
        std::string grid = kEmpty, digits;
        for (int i = k.from; i <= k.to; ++i) {
            const char d = static_cast<char>('1' + i - k.from);
            // Vertical segments fill column line from row `from` to row `to` at index line +
            // 9*row; horizontal ones fill row line. For example, column 0, rows 6..8 gives indices
            // 54, 63 and 72.
            grid[static_cast<size_t>(k.vertical ? k.line + 9 * i : i + 9 * k.line)] = d;
            digits += d;
        }
        loadGrid(f, grid);
        script = Script{};
        f.reloadsf00(0);
        const int last = k.to - k.from;
        // Only the first and last partner cells are checked: for a column these are (px,py) and
        // (px,py+last).
        for (int i : {0, last}) {
            const int cx = k.vertical ? k.px : k.px + i, cy = k.vertical ? k.py + i : k.py;
            EXPECT_EQ(module.sharedCand(cx, cy), k.trimmed ? digits : "123456789") << k.name << " " << i;
        }
    }
}

TEST_F(DriverTest, BoardTextAndCanvasTrim) {
    f.cellDigit(6, 2) = "5";
    f.candText(6, 2) = "";
    f.candText(7, 2) = "13";
    f.candText(8, 2) = "";
    // Reads columns 6 to 8 of row 2, taking the digit where a cell is filled and the candidates
    // otherwise: "5", "13" and "" give "513". Reversed column bounds give nothing.
    EXPECT_EQ(f.getGBry(6, 8, 2, 2), "513");
    EXPECT_EQ(f.getGBry(8, 6, 2, 2), "");
    f.cellDigit(6, 3) = "7";
    EXPECT_EQ(f.getGBry(6, 6, 2, 3), "57");  // rows outer
    struct {
        std::string entry, keep, left;
    } trims[] = {{"1279", "12", "12"}, {"1279", "", ""}, {"", "12", ""}, {"345", "543", "345"}};
    for (const auto& t : trims) {
        module.sharedCand(4, 20) = t.entry;
        f.trimGbry(4, 20, t.keep);
        EXPECT_EQ(module.sharedCand(4, 20), t.left) << t.entry << "/" << t.keep;
    }
    // Column 13 is past the canvas, which the loops above fill only up to 12.
    f.trimGbry(13, 0, "");  // off the canvas: nothing
}

}  // namespace
