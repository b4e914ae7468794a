// The usual board takes a shortcut through the rule passes (masks instead of character sets);
// on any board it must leave exactly what the general passes leave. Regions switched on with no
// region drawn change no rule but send the passes the general way, so each board runs both ways.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "solver/solver.h"
#include "tests/fixture.h"

namespace {

using board::MainBoardState;

// Boards nobody would play: clashing digits, candidates out of order, doubled, too long, with
// characters that are no digit, stale rule candidates, struck digits.
MainBoardState randomBoard(std::mt19937& rng) {
    auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto text = [&](int maxLen, const char* alphabet, int size) {
        std::string t;
        for (int n = pick(maxLen + 1); n > 0; --n) t += alphabet[pick(size)];
        return t;
    };
    MainBoardState s;
    s.explainMode = 1;
    s.noBoxes = pick(4) == 0;
    const bool oddPlaced = pick(8) == 0;
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r) {
            if (pick(3) == 0) s.cellDigit(c, r) = std::string(1, static_cast<char>('1' + pick(9)));
            s.candText(c, r) = pick(5) == 0 ? text(11, "1234567890x", 11) : text(9, "123456789", 9);
            if (pick(3) == 0) {  // ascending, as the passes themselves write them
                std::string sorted;
                for (char d = '1'; d <= '9'; ++d)
                    if (s.candText(c, r).find(d) != std::string::npos) sorted += d;
                s.candText(c, r) = sorted;
            }
            s.candRules(c, r) = text(9, "123456789", 9);
            if (pick(6) == 0) s.candExcluded(c, r) = text(3, "123456789x", 10);
            s.candHidden(c, r) = text(4, "123456789", 9);
        }
    if (oddPlaced) s.cellDigit(pick(9), pick(9)) = pick(2) == 0 ? "0" : "12";
    return s;
}

// The general way: regions on, none drawn.
MainBoardState generalCopy(const MainBoardState& s) {
    MainBoardState g = s;
    g.regionUnits = true;
    return g;
}

void expectSame(const MainBoardState& usual, const MainBoardState& general) {
    EXPECT_EQ(usual.explainText, general.explainText);
    EXPECT_EQ(usual.placedCount, general.placedCount);
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r) {
            SCOPED_TRACE(::testing::Message() << "cell " << c << "," << r);
            EXPECT_EQ(usual.candText(c, r), general.candText(c, r));
            EXPECT_EQ(usual.candRules(c, r), general.candRules(c, r));
            EXPECT_EQ(usual.candHidden(c, r), general.candHidden(c, r));
            EXPECT_EQ(usual.candBoxLine(c, r), general.candBoxLine(c, r));
            EXPECT_EQ(usual.candSingles(c, r), general.candSingles(c, r));
            EXPECT_EQ(usual.candPairs(c, r), general.candPairs(c, r));
        }
}

struct RuleMasksTest : testing_support::BoardFixture {
    using Pass = bool (*)(solver::Ctx&);
    void check(Pass pass) {
        std::mt19937 rng(20261212);
        for (int k = 0; k < 300; ++k) {
            SCOPED_TRACE(::testing::Message() << "board " << k);
            MainBoardState usual = randomBoard(rng), general = generalCopy(usual);
            solver::Ctx xu{usual, f.form.surface}, xg{general, f.form.surface};
            EXPECT_EQ(pass(xu), pass(xg));
            expectSame(usual, general);
            if (HasFailure()) return;
        }
    }
};

TEST_F(RuleMasksTest, NarrowingAsTheGeneralRules) { check(solver::reloadsf002); }

TEST_F(RuleMasksTest, RecomputationAsTheGeneralRules) { check(solver::reloadsf004); }

}  // namespace
