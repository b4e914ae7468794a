// The canonical bank code: one code for every reflection, rotation and (with eight or more digits)
// relabelling of a puzzle, a code that decodes to the same puzzle, and no code for bad texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "board/formpz.h"
#include "board/module.h"
#include "ui/memory_backend.h"

namespace {

using board::Formpz;
using Grid = std::array<int, 81>;  // index 9 * row + column, 0 empty

Grid gridOf(const std::string& groups) {
    Grid g{};
    for (size_t i = 0; i + 2 < groups.size(); i += 3)
        g[static_cast<size_t>((groups[i + 1] - '0') * 9 + groups[i] - '0')] = groups[i + 2] - '0';
    return g;
}

// Groups in a shuffled order: the code must not depend on the order of the text.
std::string groupsOf(const Grid& g, std::mt19937& rng) {
    std::vector<std::string> parts;
    for (int i = 0; i < 81; ++i)
        if (g[static_cast<size_t>(i)])
            parts.push_back(std::to_string(i % 9) + std::to_string(i / 9) + std::to_string(g[static_cast<size_t>(i)]));
    std::shuffle(parts.begin(), parts.end(), rng);
    std::string s;
    for (const auto& p : parts) s += p;
    return s;
}

// Symmetry k of the square (0..7) applied to cell (c, r).
std::pair<int, int> apply(int k, int c, int r) {
    if (k & 4) std::swap(c, r);
    if (k & 1) c = 8 - c;
    if (k & 2) r = 8 - r;
    return {c, r};
}

Grid transformed(const Grid& g, int k, const std::array<int, 10>& perm) {
    Grid out{};
    for (int i = 0; i < 81; ++i) {
        const auto [c, r] = apply(k, i % 9, i / 9);
        out[static_cast<size_t>(9 * r + c)] = perm[static_cast<size_t>(g[static_cast<size_t>(i)])];
    }
    return out;
}

// True when b is a of one of the eight symmetries with its digits renamed one to one.
bool equivalent(const Grid& a, const Grid& b) {
    for (int k = 0; k < 8; ++k) {
        std::map<int, int> there, back;
        bool ok = true;
        for (int i = 0; i < 81 && ok; ++i) {
            const auto [c, r] = apply(k, i % 9, i / 9);
            const int x = a[static_cast<size_t>(i)], y = b[static_cast<size_t>(9 * r + c)];
            if ((x == 0) != (y == 0)) ok = false;
            else if (x != 0) {
                auto [it, fresh] = there.emplace(x, y);
                auto [jt, fresh2] = back.emplace(y, x);
                ok = it->second == y && jt->second == x;
            }
        }
        if (ok) return true;
    }
    return false;
}

int distinctDigits(const Grid& g) {
    std::set<int> d;
    for (int v : g)
        if (v) d.insert(v);
    return static_cast<int>(d.size());
}

std::array<int, 10> identity() {
    std::array<int, 10> p{};
    for (int i = 0; i < 10; ++i) p[static_cast<size_t>(i)] = i;
    return p;
}

// Every puzzle of the built-in bank and of the public sets, as groups.
std::vector<std::string> allPuzzles() {
    std::vector<std::string> out;
    ui::MemoryPlatform p;
    puzl::Module m;
    Formpz f(p, m);
    f.loadBuiltinBank();
    for (const auto& line : f.Listsort.items()) out.push_back(puzl::expandPairs(line.substr(6)));
    for (const char* name : {"top95.txt", "hardest11.txt", "17clue-sample1000.txt"}) {
        std::ifstream in(std::string(SHUDU_DATA_DIR) + "/" + name);
        std::string line;
        while (std::getline(in, line)) {
            if (line.size() < 81) continue;
            std::string groups;
            for (int i = 0; i < 81; ++i)
                if (line[static_cast<size_t>(i)] >= '1' && line[static_cast<size_t>(i)] <= '9')
                    groups += std::to_string(i % 9) + std::to_string(i / 9) + line[static_cast<size_t>(i)];
            out.push_back(groups);
        }
    }
    return out;
}

TEST(BankCode, WorkedExample) {
    const std::string code = Formpz::Fix2str("001103015227441668876784882");
    EXPECT_EQ(code, "<*=<E3PEd#");
    EXPECT_EQ(puzl::expandPairs(code), "001888013876102787224665441");
    EXPECT_EQ(Formpz::Fix2str(puzl::expandPairs(code)), code);
    EXPECT_EQ(Formpz::Fix2str(code), code);  // a pair code is expanded first
}

TEST(BankCode, TextsWithEnteredDigitsComeBackUnchanged) {
    EXPECT_EQ(Formpz::Fix2str("001885///113"), "001885///113");
}

TEST(BankCode, CentreNineAndTheCodeRange) {
    // A lone centre 9 (one digit: no relabelling); the first characters never pass "d".
    EXPECT_EQ(Formpz::Fix2str("449"), std::string("d{"));
    const std::string code = Formpz::Fix2str("001009885889449");
    for (size_t i = 0; i < code.size(); i += 2) EXPECT_LE(code[i], 'd');
}

TEST(BankCode, EveryPuzzleGetsOneCodeThatDecodesToItself) {
    std::mt19937 rng(7);
    int symmetric = 0, asymmetric = 0;
    for (const std::string& groups : allPuzzles()) {
        const Grid g = gridOf(groups);
        const std::string code = Formpz::Fix2str(groupsOf(g, rng));
        ASSERT_FALSE(code.empty()) << groups;
        const bool pairCode = static_cast<unsigned char>(code[0]) > '9';
        const std::string decoded = pairCode ? puzl::expandPairs(code) : code;
        // Nothing lost or garbled: the decoded givens are the puzzle in another position.
        ASSERT_EQ(decoded.size(), groups.size()) << groups;
        ASSERT_TRUE(equivalent(g, gridOf(decoded))) << groups << " -> " << code;
        EXPECT_EQ(Formpz::Fix2str(decoded), code);
        (pairCode ? symmetric : asymmetric) += 1;

        const bool relabel = distinctDigits(g) >= 8;
        for (int k = 0; k < 8; ++k) {
            std::array<int, 10> perm = identity();
            if (relabel) std::shuffle(perm.begin() + 1, perm.end(), rng);
            EXPECT_EQ(Formpz::Fix2str(groupsOf(transformed(g, k, perm), rng)), code) << groups << " symmetry " << k;
        }
    }
    // Both forms were met: the built-in bank is symmetric, the public sets mostly are not.
    EXPECT_GT(symmetric, 0);
    EXPECT_GT(asymmetric, 0);
}

TEST(BankCode, SevenDigitsKeepTheirValues) {
    // Digits 1..7 only: the code's values are the puzzle's own, in its smallest geometric form.
    const std::string groups = "001102203304405506607";
    const std::string code = Formpz::Fix2str(groups);
    std::multiset<char> before, after;
    for (size_t i = 2; i < groups.size(); i += 3) before.insert(groups[i]);
    for (size_t i = 2; i < code.size(); i += 3) after.insert(code[i]);
    EXPECT_EQ(before, after);
}

TEST(BankCode, BadTextsGiveAnErrorNotACode) {
    for (const std::string bad : {"0a1", "901", "090", "000", "00", "0011", "00-", "001///"}) {
        EXPECT_FALSE(Formpz::Get2nn(bad, 0).has_value()) << bad;
        if (bad.find("///") == std::string::npos) {
            EXPECT_EQ(Formpz::Fix2str(bad), "") << bad;
        }
    }
    const auto table = Formpz::Get2nn("005885", 0);
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ((*table)(0, 0), 5);  // two digits only: nothing relabelled
    EXPECT_EQ((*table)(8, 8), 5);
}

}  // namespace
