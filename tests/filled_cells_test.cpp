// Cells filled since the driver last saved its candidates still carry their old candidate
// strings. No rung may act on such a cell: not cut it, not write a line for it, not count it as
// a success, and not use it as part of a pattern that cuts somewhere else.
#include <gtest/gtest.h>

#include <string>

#include "solver/solver.h"
#include "tests/brute_force.h"
#include "tests/fixture.h"

namespace {

using testing_support::BoardFixture;
using testing_support::BruteForce;
using testing_support::Grid;

struct Rung {
    int k;
    solver::Rung run;
};

const Rung kRungs[] = {
    {1, solver::reloadsf02},   {2, solver::reloadsf03},   {3, solver::reloadsf042}, {4, solver::reloadsf04},
    {5, solver::reloadsf06},   {6, solver::reloadsf063},  {7, solver::reloadsf064}, {8, solver::reloadsf05},
    {9, solver::reloadsf08},   {10, solver::reloadsf055}, {11, solver::reloadsf056}, {12, solver::reloadsf072},
    {13, solver::reloadsf07},  {14, solver::reloadsf067},
};

struct FilledCellsTest : BoardFixture {
    solver::Ctx x{f, f.form.surface};
    Grid sol{};
    board::StrTable stale;

    // The candidates of the givens alone, then `every`-th open cell filled with its solution
    // digit while keeping those candidates, and the open cells narrowed by the rules: what a
    // resumed driver run hands to its rungs.
    void prepare(const std::string& puzzle, int every, int offset) {
        testing_support::loadGrid(f, puzzle);
        solver::reloadsf004(x);
        int open = 0;
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r)
                if (f.cellDigit(c, r).empty() && open++ % every == offset)
                    f.cellDigit(c, r) = std::to_string(sol[static_cast<size_t>(c + 9 * r)]);
        solver::reloadsf002(x);
        stale = f.candText;
        f.explainText.clear();
        f.placedCount = 0;
        f.explainMode = 2;  // every rung searches, whatever it has placed
    }

    // First fault on the board, or "".
    std::string fault() const {
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) {
                const std::string at = "(" + std::to_string(c + 1) + "," + std::to_string(r + 1) + ")";
                const char want = static_cast<char>('0' + sol[static_cast<size_t>(c + 9 * r)]);
                if (!f.cellDigit(c, r).empty()) {
                    if (f.candText(c, r) != stale(c, r)) return at + " filled, candidates changed to " + f.candText(c, r);
                } else if (f.candText(c, r).find(want) == std::string::npos) {
                    return at + " lost its solution digit " + want;
                }
            }
        const std::string& text = f.explainText;
        for (size_t pos = 0, end; (end = text.find('\r', pos)) != std::string::npos; pos = end + 1) {
            const int c = text[pos + 1] - '1', r = text[pos + 3] - '1';
            if (c >= 0 && c <= 8 && r >= 0 && r <= 8 && !f.cellDigit(c, r).empty())
                return "line for a filled cell: " + text.substr(pos, end - pos);
        }
        return {};
    }
};

TEST_F(FilledCellsTest, NoRungActsOnAFilledCell) {
    auto puzzles = testing_support::readPuzzles(std::string(SHUDU_DATA_DIR) + "/top95.txt");
    const auto hard = testing_support::readPuzzles(std::string(SHUDU_DATA_DIR) + "/hardest11.txt");
    puzzles.insert(puzzles.end(), hard.begin(), hard.end());
    ASSERT_GT(puzzles.size(), 11u);
    BruteForce bf;
    for (size_t n = 0; n < puzzles.size(); ++n) {
        ASSERT_EQ(bf.solve(testing_support::parseGrid(puzzles[n]), sol), 1) << puzzles[n];
        for (const Rung& rung : kRungs)
            for (int every : {3, 7}) {
                SCOPED_TRACE("puzzle " + std::to_string(n + 1) + ", rung k" + std::to_string(rung.k) +
                             ", every " + std::to_string(every) + "th open cell filled");
                // The calls on the board as a resumed run finds it, then on the same board with the
                // filled cells' old candidates gone, as a whole-board recomputation leaves them:
                // the old candidates must make no difference.
                std::string transcript[2];
                for (int clean = 0; clean <= 1; ++clean) {
                    prepare(puzzles[n], every, static_cast<int>(n) % every);
                    if (clean == 1)
                        for (int c = 0; c <= 8; ++c)
                            for (int r = 0; r <= 8; ++r)
                                if (!f.cellDigit(c, r).empty()) stale(c, r) = f.candText(c, r) = "";
                    for (int call = 0; call < 40; ++call) {
                        const int before = f.getnn();
                        const bool found = rung.run(x);
                        const std::string bad = fault();
                        ASSERT_EQ(bad, "") << "call " << call + 1;
                        transcript[clean] += found ? "found\n" : "none\n";
                        if (!found) break;
                        // Each success must have changed an open cell's candidates.
                        ASSERT_NE(f.getnn(), before) << "call " << call + 1 << " succeeded on nothing open";
                    }
                    for (int c = 0; c <= 8; ++c)
                        for (int r = 0; r <= 8; ++r)
                            if (f.cellDigit(c, r).empty()) transcript[clean] += f.candText(c, r) + " ";
                    transcript[clean] += "\n" + f.explainText;
                }
                ASSERT_EQ(transcript[0], transcript[1]);
            }
    }
}

}  // namespace
