// The built-in level bank and the exact solver that checks it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "board/module.h"
#include "tests/fixture.h"
#include "tools/exact_solver.h"

namespace {

const char* const kBankLines[] = {
#include "library/builtin_bank.inc"
};

std::vector<std::string> bankLines() { return {std::begin(kBankLines), std::end(kBankLines)}; }

int levelOf(const std::string& line) { return std::stoi(line.substr(0, 5)); }

// Reads the pair code of a bank line into a grid, checking every rule of the format on the way.
// Returns an empty string on success, otherwise what is wrong.
std::string decodeBankLine(const std::string& line, exact::Grid& g) {
    g.fill(0);
    if (line.size() <= 20) return "too short for a bank line";
    for (int i = 0; i < 5; ++i)
        if (line[static_cast<size_t>(i)] < '0' || line[static_cast<size_t>(i)] > '9') return "level is not five digits";
    if (line[5] < 'a' || line[5] > 'z') return "no class letter";
    std::string code = line.substr(6);
    if (code[0] <= '9') return "puzzle part is not a pair code";
    if (code.size() % 2 != 0) return "odd pair code length";
    int lastCell = -1;
    for (size_t k = 0; k < code.size(); k += 2) {
        int a = static_cast<unsigned char>(code[k]) - 60;
        int u = static_cast<unsigned char>(code[k + 1]) - 35;
        if (a < 0 || a > 40) return "cell character out of range";
        if (a <= lastCell) return "cells not in column-then-row order";
        lastCell = a;
        if (u < 0 || u > 88 || u % 10 > 8) return "value character out of range";
        int col = a / 9, row = a % 9, v = u / 10 + 1, w = u % 10 + 1;
        g[static_cast<size_t>(9 * row + col)] = static_cast<std::uint8_t>(v);
        if (col == 4 && row == 4) {
            if (w != v) return "centre pair names a different partner value";
        } else {
            g[static_cast<size_t>(9 * (8 - row) + (8 - col))] = static_cast<std::uint8_t>(w);
        }
    }
    return {};
}

int givens(const exact::Grid& g) {
    return static_cast<int>(std::count_if(g.begin(), g.end(), [](std::uint8_t v) { return v != 0; }));
}

// ---------------------------------------------------------------- the bank data

TEST(BuiltinBankData, EveryLineIsAUniqueSymmetricPuzzle) {
    const auto lines = bankLines();
    ASSERT_EQ(lines.size(), 206u);
    for (const auto& line : lines) {
        SCOPED_TRACE(line);
        exact::Grid g{};
        ASSERT_EQ(decodeBankLine(line, g), "");
        EXPECT_GE(givens(g), 17);
        for (int i = 0; i < 81; ++i) {
            EXPECT_EQ(g[static_cast<size_t>(i)] != 0, g[static_cast<size_t>(80 - i)] != 0) << i;
        }
        ASSERT_TRUE(exact::Solver::consistent(g));
        exact::Outcome out = exact::Solver::solve(g, 2);
        ASSERT_EQ(out.solutions, 1);
        for (int i = 0; i < 81; ++i) {
            if (g[static_cast<size_t>(i)]) {
                EXPECT_EQ(out.solution[static_cast<size_t>(i)], g[static_cast<size_t>(i)]);
            }
        }
    }
}

TEST(BuiltinBankData, TheProgramsPairDecoderReadsTheSameGivens) {
    for (const auto& line : bankLines()) {
        SCOPED_TRACE(line);
        exact::Grid want{};
        ASSERT_EQ(decodeBankLine(line, want), "");
        const std::string groups = puzl::expandPairs(line.substr(6));
        ASSERT_EQ(groups.size() % 3, 0u);
        exact::Grid got{};
        for (size_t k = 0; k < groups.size(); k += 3)
            got[static_cast<size_t>(9 * (groups[k + 1] - '0') + (groups[k] - '0'))] =
                static_cast<std::uint8_t>(groups[k + 2] - '0');
        EXPECT_EQ(groups.size() / 3, static_cast<size_t>(givens(want)));
        EXPECT_EQ(got, want);
    }
}

TEST(BuiltinBankData, NoPuzzleIsStoredTwice) {
    auto codes = bankLines();
    for (auto& c : codes) c = c.substr(6);
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end());
}

TEST(BuiltinBankData, LevelsRiseAcrossTheSevenBands) {
    auto lines = bankLines();
    std::sort(lines.begin(), lines.end());
    const int n = static_cast<int>(lines.size());
    const float band = static_cast<float>(n) / 7.0f;
    double previousMean = 0;
    int firstBandMax = 0, lastBandMin = 1 << 30;
    for (int b = 0; b < 7; ++b) {
        int from = static_cast<int>(static_cast<float>(b) * band);
        int to = b == 6 ? n : static_cast<int>(static_cast<float>(b + 1) * band);
        double sum = 0;
        for (int k = from; k < to; ++k) {
            int lv = levelOf(lines[static_cast<size_t>(k)]);
            EXPECT_GE(lv, 2);
            EXPECT_LE(lv, 8000);
            sum += lv;
            if (b == 0) firstBandMax = std::max(firstBandMax, lv);
            if (b == 6) lastBandMin = std::min(lastBandMin, lv);
        }
        double mean = sum / (to - from);
        EXPECT_GT(mean, previousMean) << "band " << b;
        previousMean = mean;
    }
    EXPECT_LT(firstBandMax, lastBandMin);
}

// ---------------------------------------------------------------- loading into Listsort

struct BuiltinBankLoad : testing_support::BoardFixture {};

TEST_F(BuiltinBankLoad, AddsEveryLineToTheSortedLevelList) {
    f.loadBuiltinBank();
    auto expected = bankLines();
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(f.Listsort.items(), expected);
}

TEST_F(BuiltinBankLoad, KeepsWhatTheListHeldAndLetsEqualLinesStandTwice) {
    f.Listsort.addItem("00001z<#");
    f.loadBuiltinBank();
    ASSERT_EQ(f.Listsort.listCount(), 207);
    EXPECT_EQ(f.Listsort.list(0), "00001z<#");

    // A bank-file line equal to a built-in one lands right beside it.
    const std::string same = kBankLines[100];
    f.Listsort.addItem(same);
    const auto& items = f.Listsort.items();
    auto at = std::find(items.begin(), items.end(), same);
    ASSERT_NE(at, items.end());
    ASSERT_NE(at + 1, items.end());
    EXPECT_EQ(*(at + 1), same);
    EXPECT_EQ(std::count(items.begin(), items.end(), same), 2);
}

// ---------------------------------------------------------------- the exact solver

TEST(ExactSolver, SolutionCountsMatchTheKnownAnswers) {
    std::ifstream in(std::string(SHUDU_DATA_DIR) + "/solution-counts.txt");
    ASSERT_TRUE(in) << "missing solution-counts.txt";
    std::string line;
    int cases = 0;
    while (std::getline(in, line)) {
        if (line.size() < 83) continue;
        SCOPED_TRACE(line);
        exact::Grid g{};
        ASSERT_TRUE(exact::Solver::parse(line.substr(0, 81), g));
        size_t colon = line.find(':', 82);
        int count = std::stoi(line.substr(82, colon == std::string::npos ? std::string::npos : colon - 82));
        exact::Outcome all = exact::Solver::solve(g, 100000);
        EXPECT_EQ(all.solutions, count);
        EXPECT_EQ(exact::Solver::countSolutions(g, 2), std::min(count, 2));
        if (count == 1 && colon != std::string::npos) {
            std::string want = line.substr(colon + 1, 81);
            std::string got;
            for (auto v : all.solution) got += static_cast<char>('0' + v);
            EXPECT_EQ(got, want);
        }
        ++cases;
    }
    EXPECT_GT(cases, 0);
}

TEST(ExactSolver, HardPuzzlesHaveOneSolution) {
    for (const char* file : {"/hardest11.txt", "/top95.txt"}) {
        std::ifstream in(std::string(SHUDU_DATA_DIR) + file);
        ASSERT_TRUE(in) << file;
        std::string line;
        while (std::getline(in, line)) {
            exact::Grid g{};
            if (!exact::Solver::parse(line, g)) continue;
            SCOPED_TRACE(line);
            EXPECT_TRUE(exact::Solver::isUnique(g));
        }
    }
}

TEST(ExactSolver, BrokenAndEmptyGrids) {
    exact::Grid g{};
    EXPECT_EQ(exact::Solver::countSolutions(g, 2), 2);  // the empty grid has many
    g[0] = 5;
    g[8] = 5;  // same row
    EXPECT_FALSE(exact::Solver::consistent(g));
    EXPECT_EQ(exact::Solver::countSolutions(g, 2), 0);
    g[8] = 0;
    g[80] = 10;  // not a digit
    EXPECT_FALSE(exact::Solver::consistent(g));
    exact::Grid h{};
    EXPECT_FALSE(exact::Solver::parse("12x" + std::string(78, '.'), h));
    EXPECT_FALSE(exact::Solver::parse(std::string(80, '.'), h));
}

TEST(ExactSolver, AFullGridIsItsOwnOnlySolution) {
    const std::string full =
        "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    exact::Grid g{};
    ASSERT_TRUE(exact::Solver::parse(full, g));
    exact::Outcome out = exact::Solver::solve(g, 2);
    EXPECT_EQ(out.solutions, 1);
    EXPECT_EQ(out.solution, g);
}

}  // namespace
