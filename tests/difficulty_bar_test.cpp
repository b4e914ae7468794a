// The seven-symbol difficulty bar against thresholds taken from the level bank.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/fixture.h"

namespace {

using testing_support::BoardFixture;

// Expected bar: filled solid symbols, then hollow ones up to seven.
std::string bar(int filled) {
    std::string s;
    for (int i = 0; i < 7; ++i) s += i < filled ? "●" : "○";
    return s;
}

// A bank line holds the level as five zero-padded digits, so 40 gives 00040, followed by a fixed
// tail.
std::string bankLine(int level) {
    char head[16];
    std::snprintf(head, sizeof head, "%05d", level);
    return std::string(head) + "t005885113775221667";
}

struct DifficultyBarTest : BoardFixture {
    // 49 lines: step 8, so items 8, 16, ..., 48 carry the thresholds.
    void bank(const std::vector<int>& thresholds, int below = 1) {
        f.Listsort.clear();
        // Eight lines of the below level fill items 0..7; each threshold but the last then takes
        // eight lines, and the last one line, for 8+5*8+1 = 49.
        for (int i = 0; i < 8; ++i) f.Listsort.addItem(bankLine(below));
        for (size_t t = 0; t < thresholds.size(); ++t)
            for (int i = 0; i < (t + 1 < thresholds.size() ? 8 : 1); ++i) f.Listsort.addItem(bankLine(thresholds[t]));
    }
};

// A score equal to a threshold stays in the lower bar, so 40 gives 1 and 41 gives 2; scores below
// the first threshold give 1, and scores past the last give 7.
TEST_F(DifficultyBarTest, ScorePlacedAmongTheThresholds) {
    bank({40, 90, 150, 300, 700, 2000});
    const struct { double score; int filled; } cases[] = {
        {35, 1},   {40, 1},   {41, 2},   {90, 2},   {91, 3},     {150, 3},  {300, 4}, {301, 5},
        {700, 5},  {701, 6},  {2000, 6}, {2001, 7}, {2500, 7},   {-5, 1},   {1, 1},   {40.5, 2},
        {30000, 7}, {32000.0, 7},
    };
    for (const auto& k : cases) EXPECT_EQ(f.bw07(k.score), bar(k.filled)) << k.score;
}

TEST_F(DifficultyBarTest, ZeroGivesNoBar) {
    bank({40, 90, 150, 300, 700, 2000});
    // Zero gets an empty string, not the one-symbol bar that negative scores get.
    EXPECT_EQ(f.bw07(0), "");
}

TEST_F(DifficultyBarTest, StepFollowsTheBankSize) {
    // 70 lines: step Int(70 / 7) + 1 = 11, items 11, 22, ..., 66.
    f.Listsort.clear();
    // Levels 100..169, so item 11 holds 111 and item 66 holds 166.
    for (int i = 0; i < 70; ++i) f.Listsort.addItem(bankLine(100 + i));
    const struct { double score; int filled; } cases[] = {
        {111, 1}, {112, 2}, {122, 2}, {166, 6}, {167, 7},
    };
    for (const auto& k : cases) EXPECT_EQ(f.bw07(k.score), bar(k.filled)) << k.score;
}

TEST_F(DifficultyBarTest, LevelsBeyondSixteenBitsStayWhole) {
    bank({40, 90, 150, 300, 700, 99999});
    // 99999 is read whole, so 40000 stays below the last threshold.
    EXPECT_EQ(f.bw07(40000), bar(6));
    EXPECT_EQ(f.bw07(100000), bar(7));
}

TEST_F(DifficultyBarTest, SmallBankNeverReadsPastItsEnd) {
    // 7 lines: step 2 reaches items 2, 4, 6 and then past the end; the last line stands in.
    f.Listsort.clear();
    for (int level : {10, 20, 30, 40, 50, 60, 70}) f.Listsort.addItem(bankLine(level));
    const struct { double score; int filled; } cases[] = {
        {30, 1}, {31, 2}, {50, 2}, {51, 3}, {70, 3}, {71, 7},
    };
    for (const auto& k : cases) EXPECT_EQ(f.bw07(k.score), bar(k.filled)) << k.score;

    f.Listsort.clear();
    // With an empty bank, a positive score fills all seven symbols and a negative one gives a
    // single symbol.
    EXPECT_EQ(f.bw07(5), bar(7));
    EXPECT_EQ(f.bw07(-5), bar(1));
}

}  // namespace
