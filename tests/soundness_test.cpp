// Soundness over real puzzles: step through each puzzle as the solve command does (a fresh
// driver run, then explained steps that resume from the saved candidates) and check every
// candidate table and every placed digit against the brute-force solution.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "solver/solver.h"
#include "tests/brute_force.h"
#include "tests/fixture.h"

namespace {

using testing_support::BoardFixture;
using testing_support::BruteForce;
using testing_support::Grid;

class SoundnessTest : public BoardFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // First problem found on the board against the solution, or "".
    std::string check(const Grid& sol) const {
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c) {
                const char want = static_cast<char>('0' + sol[static_cast<size_t>(c + 9 * r)]);
                const std::string& d = f.cellDigit(c, r);
                std::ostringstream where;
                where << "(" << c + 1 << "," << r + 1 << ") solution " << want;
                if (!d.empty()) {
                    if (d != std::string(1, want)) return where.str() + ": placed " + d;
                } else if (f.candText(c, r).find(want) == std::string::npos) {
                    return where.str() + ": candidates " + f.candText(c, r);
                }
            }
        return {};
    }

    // One explained step: the first line that leaves an empty cell with its single candidate.
    bool step() {
        const std::string& text = f.explainText;
        size_t pos = 0;
        for (size_t end; (end = text.find('\r', pos)) != std::string::npos; pos = end + 1) {
            const std::string line = text.substr(pos, end - pos);
            if (line.size() < 6 || line[5] != '-') continue;
            const int c = line[1] - '1', r = line[3] - '1';
            if (c < 0 || c > 8 || r < 0 || r > 8) continue;
            if (!f.cellDigit(c, r).empty() || f.candText(c, r).size() != 1) continue;
            const std::string digit = f.candText(c, r);
            if (solver::Errnumb(f, c, r, digit)) return false;
            f.cellDigit(c, r) = digit;
            return true;
        }
        return false;
    }
};

TEST_P(SoundnessTest, NoSolutionDigitIsEverRemoved) {
    const auto puzzles = testing_support::readPuzzles(std::string(SHUDU_DATA_DIR) + "/" + GetParam());
    ASSERT_FALSE(puzzles.empty());
    BruteForce bf;
    for (size_t n = 0; n < puzzles.size(); ++n) {
        Grid sol{};
        ASSERT_EQ(bf.solve(testing_support::parseGrid(puzzles[n]), sol), 1) << "puzzle " << n + 1;
        testing_support::loadGrid(f, puzzles[n]);
        for (int move = 0; move < 81; ++move) {
            f.explainMode = 1;
            f.reloadsf00(0);
            f.explainMode = 0;
            const std::string problem = check(sol);
            ASSERT_EQ(problem, "") << "puzzle " << n + 1 << " " << puzzles[n] << ", move " << move
                                   << ", trail " << f.techTrail;
            if (!step()) break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Data, SoundnessTest, ::testing::Values("top95.txt", "17clue-sample1000.txt", "hardest11.txt"),
                         [](const auto& info) {
                             const std::string name = info.param;
                             return name == "top95.txt" ? std::string("top95")
                                    : name == "hardest11.txt" ? std::string("hardest11")
                                                              : std::string("clue17");
                         });

}  // namespace
