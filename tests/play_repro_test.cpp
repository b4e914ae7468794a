// Play that used to break the step solver, replayed through the commands of the in-memory
// backend: erasing, undo, retry, a puzzle typed in edit mode, and a solve that gave up early.
// After each, the open cells hold their rule candidates, the next step is found and the solve
// command ends on the unique solution.
#include <gtest/gtest.h>

#include <string>

#include "bench/puzzle_sets.h"
#include "tests/brute_force.h"
#include "tests/fixture.h"

namespace {

using testing_support::BoardFixture;
using testing_support::BruteForce;
using testing_support::Grid;

struct PlayRepro : BoardFixture {
    std::string solution;

    void SetUp() override {
        platform.random().seed(7);
        f.Form_Load();
    }
    void load(const std::string& puzzle) {
        Grid grid{};
        BruteForce bf;
        ASSERT_EQ(bf.solve(testing_support::parseGrid(puzzle), grid), 1);
        solution.clear();
        for (int v : grid) solution += static_cast<char>('0' + v);
        f.dataloading(bench_data::puzzleText(puzzle), 0);
    }
    std::string board() const {
        std::string s;
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c) s += f.cellDigit(c, r).empty() ? "." : f.cellDigit(c, r);
        return s;
    }
    char sol(int c, int r) const { return solution[static_cast<size_t>(c + 9 * r)]; }

    // ---- the player's hands ----
    double centre(int k) const { return 200 + k * f.cellSize + f.cellSize / 2.0; }
    void key(int c, int r, char k) {
        f.curCol = c;
        f.curRow = r;
        f.Form_KeyUp(k, 0);
    }

    // The digits the placement rules allow in (c, r) on the board as it stands.
    std::string rules(int c, int r) const {
        std::string out;
        for (char d = '1'; d <= '9'; ++d) {
            bool seen = false;
            for (int k = 0; k <= 8 && !seen; ++k)
                seen = f.cellDigit(k, r) == std::string(1, d) || f.cellDigit(c, k) == std::string(1, d) ||
                       f.cellDigit(c / 3 * 3 + k % 3, r / 3 * 3 + k / 3) == std::string(1, d);
            if (!seen) out += d;
        }
        return out;
    }

    // Every open cell holds its rule candidates, and its working candidates keep its solution
    // digit; "" when so, else the first cell that does not.
    std::string openCellsFault() const {
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c) {
                if (!f.cellDigit(c, r).empty()) continue;
                const std::string at = "(" + std::to_string(c + 1) + "," + std::to_string(r + 1) + ") ";
                if (f.candRules(c, r) != rules(c, r)) return at + "rule candidates " + f.candRules(c, r);
                if (f.candText(c, r).find(sol(c, r)) == std::string::npos) return at + "candidates " + f.candText(c, r);
            }
        return {};
    }

    // The next-position hint and the next step go on; then the solve command ends on the solution.
    void expectPlayGoesOn() {
        EXPECT_EQ(openCellsFault(), "");
        const std::string before = board();
        f.hintnext->click();
        EXPECT_EQ(f.form.caption().find("無法"), std::string::npos) << f.form.caption();
        EXPECT_TRUE(f.cellDigit(f.curCol, f.curRow).empty()) << "the hint points at an open cell";
        f.ansone->setChecked(false);
        f.ansone->click();
        f.ansone->click();
        EXPECT_EQ(f.form.caption().find("無法"), std::string::npos) << f.form.caption();
        int placed = 0;
        for (size_t i = 0; i < 81; ++i)
            if (before[i] == '.' && board()[i] != '.') {
                ++placed;
                EXPECT_EQ(board()[i], solution[i]) << "cell " << i;
            }
        EXPECT_EQ(placed, 1) << "the second press places one digit";
        f.look2[0]->click();
        EXPECT_EQ(board(), solution) << f.form.caption();
    }
};

// A puzzle line with "." for its open cells.
std::string dots(std::string line) {
    for (char& ch : line)
        if (ch == '0') ch = '.';
    return line;
}

// A beginner's puzzle: singles all the way.
const std::string kEasy = "003020600900305001001806400008102900700000008006708200002609500800203009005010300";

// The solve command once stopped after four digits on this puzzle: a run that ended after its
// nineteenth pass left older saved candidates, and the next step spent the single-cell
// hypothesis on a cell filled since.
TEST_F(PlayRepro, SolveCommandFinishesAPuzzleThatNeedsLongRuns) {
    const std::string puzzle = "4.....7....68....59..72..1....26.....4.5....9.....1....85.....3.....3...7.....8.4";
    load(puzzle);
    f.look2_Click(0);
    EXPECT_EQ(board(), solution);
    EXPECT_EQ(f.form.caption().rfind("數獨   解答完成  ", 0), 0u) << f.form.caption();

    load(puzzle);
    EXPECT_LT(f.levelno3(), 30000) << "the rating got stuck";
}


// Cells erased after the board was recomputed while they were filled: by the key "0", by undo,
// by retry, and by the right button (first on the cell the key moved on to, then over the digit
// label of the cell itself).
TEST_F(PlayRepro, ErasedCellsTakePartInPlayAgain) {
    struct Case {
        const char* name;
        void (*play)(PlayRepro&);
    };
    // Two open cells of the easy puzzle, and the cell after the second one.
    const Case cases[] = {
        {"type A, type B, 0 on B, 0 on A",
         [](PlayRepro& t) {
             t.key(0, 0, t.sol(0, 0));
             t.key(1, 0, t.sol(1, 0));
             t.key(1, 0, '0');
             t.key(0, 0, '0');
         }},
        {"two moves, undo twice",
         [](PlayRepro& t) {
             t.key(0, 0, t.sol(0, 0));
             t.key(1, 0, t.sol(1, 0));
             t.f.backone->click();
             t.f.backone->click();
         }},
        {"two digits, the next step twice, retry",
         [](PlayRepro& t) {
             t.key(0, 0, t.sol(0, 0));
             t.key(1, 0, t.sol(1, 0));
             t.f.ansone->setChecked(false);
             t.f.ansone->click();
             t.f.ansone->click();
             t.f.again->click();
         }},
        {"a digit, the right button, a small move, the right button again",
         [](PlayRepro& t) {
             const double x = t.centre(0), y = t.centre(0);
             t.f.Form_MouseMove(0, 0, x, y);
             t.f.Form_KeyUp(t.sol(0, 0), 0);  // the cursor moves on to (2,1)
             t.f.Form_MouseUp(2, 0, x, y);    // erases the cursor cell, which is open
             t.f.Form_MouseMove(0, 0, x + 40, y + 40);
             ASSERT_TRUE(t.f.Label2.visible());
             t.f.Label2_MouseMove(0, 0, 40, 40);
             t.f.Label2_MouseUp(2, 0, 40, 40);
         }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        load(kEasy);
        ASSERT_TRUE(f.cellDigit(0, 0).empty() && f.cellDigit(1, 0).empty() && f.cellDigit(2, 0) == "3");
        k.play(*this);
        EXPECT_EQ(board(), dots(kEasy)) << "the played cells are open again";
        EXPECT_EQ(f.candRules(0, 0), rules(0, 0));
        expectPlayGoesOn();
    }
}

// A puzzle typed over the current one in edit mode and confirmed plays at once: candidates, the
// next step and the solve command all work on the new puzzle.
TEST_F(PlayRepro, PuzzleTypedInEditModePlaysAtOnce) {
    const std::string typed = "200080300060070084030500209000105408000000000402706000301007040720040060004010003";
    struct Case {
        const char* name;
        bool asymmetric;  // one more given, so the confirmation asks first
        bool typeFirst;   // the player enters a digit before asking for help
    };
    const Case cases[] = {
        {"symmetric, help at once", false, false},
        {"asymmetric, confirmed with OK, then a digit typed", true, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        load(kEasy);
        std::string puzzle = typed;
        if (k.asymmetric) {
            ASSERT_EQ(puzzle[1], '0');
            BruteForce bf;
            Grid g{};
            ASSERT_EQ(bf.solve(testing_support::parseGrid(puzzle), g), 1);
            puzzle[1] = static_cast<char>('0' + g[1]);
        }
        f.edittp->click();
        f.curCol = 0;
        f.curRow = 0;
        for (char ch : puzzle) f.Form_KeyUp(ch, 0);
        if (k.asymmetric) platform.answers.push_back(ui::ID_OK);
        f.edittopic->click();
        ASSERT_FALSE(f.editMode);
        ASSERT_EQ(board(), dots(puzzle));
        Grid grid{};
        BruteForce bf;
        ASSERT_EQ(bf.solve(testing_support::parseGrid(puzzle), grid), 1);
        solution.clear();
        for (int v : grid) solution += static_cast<char>('0' + v);
        EXPECT_EQ(openCellsFault(), "") << "candidates right after the confirmation";
        if (k.typeFirst) {
            int c = 0;
            while (!f.cellDigit(c, 1).empty()) ++c;
            key(c, 1, sol(c, 1));
            ASSERT_EQ(f.cellDigit(c, 1), std::string(1, sol(c, 1)));
        }
        expectPlayGoesOn();
    }
}

}  // namespace
