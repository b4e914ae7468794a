// The built-in level bank and the exact solver that checks it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "board/module.h"
#include "tests/fixture.h"
#include "ui/memory_backend.h"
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

// ---------------------------------------------------------------- levels from the step solver

// A line's puzzle as the complete ladder sees it: loaded by the window's own loader, rated by the
// silent rating, then run through the ladder once more to see whether it finishes.
struct LadderView {
    int level = 0;
    bool finished = false;
    bool singlesOnly = false;  // the rating run used no rung beyond the singles phase
};

LadderView viewThroughTheLadder(board::Formpz& f, const std::string& line) {
    LadderView v;
    f.dataloading(line.substr(6), 0);
    v.level = f.levelno3();
    v.singlesOnly = f.techTrail.find_first_not_of("ij/.,:;") == std::string::npos;
    f.explainMode = 2;
    f.candSavedValid = false;
    f.reloadsf00(0);
    f.explainMode = 0;
    v.finished = true;
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c)
            if (f.cellDigit(c, r).empty() && f.candText(c, r).size() != 1) v.finished = false;
    return v;
}

// The sorted bank beside what the ladder makes of each line now; rated once for all tests.
struct RatedBank {
    std::vector<std::string> lines;
    std::vector<LadderView> views;
};

const RatedBank& ratedBank() {
    static const RatedBank bank = [] {
        RatedBank b;
        b.lines = bankLines();
        std::sort(b.lines.begin(), b.lines.end());
        ui::MemoryPlatform platform;
        puzl::Module module;
        board::Formpz f(platform, module);
        f.cellSize = 822;
        for (const auto& line : b.lines) b.views.push_back(viewThroughTheLadder(f, line));
        return b;
    }();
    return bank;
}

TEST(BuiltinBankData, StoredLevelsAreWhatTheLadderRatesNow) {
    const RatedBank& bank = ratedBank();
    for (size_t k = 0; k < bank.lines.size(); ++k) {
        const std::string& line = bank.lines[k];
        SCOPED_TRACE(line);
        EXPECT_EQ(levelOf(line), bank.views[k].level);
        // What the bank commands accept: a puzzle the ladder finishes, rated 2 to 8000.
        EXPECT_TRUE(bank.views[k].finished);
        EXPECT_GE(levelOf(line), 2);
        EXPECT_LE(levelOf(line), 8000);
        // "s" marks lines the add command wrote.
        EXPECT_NE(line[5], 's');
    }
}

TEST(BuiltinBankData, TheSeventhsOfTheLevelListRiseInDifficulty) {
    const RatedBank& bank = ratedBank();
    const int n = static_cast<int>(bank.lines.size());
    // The bands as the level commands cut them: band b holds the positions from Int(b * n / 7) up
    // to the last one below (b + 1) * n / 7, so neighbouring bands may share a position.
    const float band = static_cast<float>(n) / 7.0f;
    struct Range { int lo = 1 << 30, hi = -1; double mean = 0; };
    std::vector<Range> ranges(7);
    for (int b = 0; b < 7; ++b) {
        const int from = static_cast<int>(static_cast<float>(b) * band);
        int count = 0;
        for (int k = from; k < n && static_cast<float>(k) < static_cast<float>(b + 1) * band; ++k) {
            const int lv = bank.views[static_cast<size_t>(k)].level;
            ranges[static_cast<size_t>(b)].lo = std::min(ranges[static_cast<size_t>(b)].lo, lv);
            ranges[static_cast<size_t>(b)].hi = std::max(ranges[static_cast<size_t>(b)].hi, lv);
            ranges[static_cast<size_t>(b)].mean += lv;
            ++count;
            // The first level command offers puzzles that singles alone finish.
            if (b == 0) {
                EXPECT_TRUE(bank.views[static_cast<size_t>(k)].singlesOnly) << bank.lines[static_cast<size_t>(k)];
            }
        }
        ASSERT_GT(count, 0) << "band " << b;
        ranges[static_cast<size_t>(b)].mean /= count;
    }
    for (int b = 1; b < 7; ++b) {
        SCOPED_TRACE("band " + std::to_string(b + 1));
        const Range& below = ranges[static_cast<size_t>(b - 1)];
        const Range& here = ranges[static_cast<size_t>(b)];
        EXPECT_LE(below.hi, here.lo);  // overlapping only where levels are equal
        EXPECT_LT(below.lo, here.lo);
        EXPECT_LT(below.hi, here.hi);
        EXPECT_LT(below.mean, here.mean);
    }
    // The last band really is the hard end: far beyond the easy puzzles, not needed only by them.
    EXPECT_GT(ranges[6].lo, 10 * ranges[0].hi);
    for (int k = static_cast<int>(6.0f * band); k < n; ++k)
        EXPECT_FALSE(bank.views[static_cast<size_t>(k)].singlesOnly) << bank.lines[static_cast<size_t>(k)];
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
