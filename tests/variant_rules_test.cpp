// The placement rules on region-variant boards, loaded the way the variant commands load them: the
// candidates the driver leaves must be exactly what an independent reading of the rules allows.
// The loader disguises every text at random, so the oracle reads the board it finds.
#include <gtest/gtest.h>

#include <string>

#include "solver/solver.h"
#include "tests/fixture.h"

namespace {

using testing_support::BoardFixture;

// A hard public puzzle's givens (top95, first line) as the board's own text.
std::string givens() {
    const std::string grid =
        "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
    std::string t;
    for (int i = 0; i < 81; ++i)
        if (grid[static_cast<size_t>(i)] != '.')
            t += std::to_string(i % 9) + std::to_string(i / 9) + grid[static_cast<size_t>(i)];
    return t;
}

// Nine irregular regions: each band's boxes shifted one column further in every row, wrapping.
std::string jigsawTags() {
    std::string cells[9];
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c) {
            const int region = 3 * (r / 3) + ((c + r % 3) % 9) / 3;
            cells[region] += std::to_string(c) + std::to_string(r);
        }
    std::string t = "pp";
    for (const auto& s : cells) t += s;
    return t;
}

bool sameRegion(const std::string& s, const std::string& t) {
    return !s.empty() && !t.empty() && (s == t || s.find(t) != std::string::npos || t.find(s) != std::string::npos);
}

struct VariantRulesTest : BoardFixture {
    // What the rules allow in an empty cell, read straight from the board.
    std::string allowed(int c, int r) const {
        std::string forbidden;
        for (int k = 0; k <= 8; ++k) forbidden += f.cellDigit(k, r) + f.cellDigit(c, k);
        if (!f.noBoxes)
            for (int k = 0; k <= 8; ++k) forbidden += f.cellDigit(3 * (c / 3) + k % 3, 3 * (r / 3) + k / 3);
        const std::string& code = f.regionCode(c, r);
        if (f.oddEvenMode) {
            forbidden += code.empty() ? "2468" : "13579";
        } else if (f.regionUnits && !code.empty()) {
            for (int cc = 0; cc <= 8; ++cc)
                for (int rr = 0; rr <= 8; ++rr)
                    if (sameRegion(code, f.regionCode(cc, rr))) forbidden += f.cellDigit(cc, rr);
        }
        std::string out;
        for (char d = '1'; d <= '9'; ++d)
            if (forbidden.find(d) == std::string::npos) out += d;
        return out;
    }

    void expectRuleCandidates() const {
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c) {
                if (f.cellDigit(c, r).empty()) {
                    EXPECT_EQ(f.candRules(c, r), allowed(c, r)) << "cell " << c << "," << r;
                }
            }
    }

    int cellsCoded(const std::string& code) const {
        int n = 0;
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c) n += f.regionCode(c, r) == code;
        return n;
    }
};

struct Kind {
    const char* name;
    std::string tags;
    const char* tag;
    bool noBoxes, oddEven;
};

TEST_F(VariantRulesTest, CandidatesFollowEveryVariantsRules) {
    const Kind kinds[] = {
        {"diagonal", "xx", "x", false, false},
        {"disjoint", "zz", "z", false, false},
        {"irregular", jigsawTags(), "p", true, false},
        {"odd/even", "bb0011223344556677880818", "b", false, true},
        {"colour", "cc00z930z9", "c", false, false},
        {"no boxes", "qq", "q", true, false},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        for (int round = 0; round < 4; ++round) {  // four disguises of the same text
            // The disguise drops "pp" and "qq": the variant command sets the flag before loading.
            f.noBoxes = k.noBoxes;
            f.oddEvenMode = false;
            f.dataloadcolor(givens() + "///" + k.tags);
            EXPECT_EQ(f.form.tag, k.tag);
            EXPECT_EQ(f.noBoxes, k.noBoxes);
            EXPECT_EQ(f.oddEvenMode, k.oddEven);
            EXPECT_TRUE(f.variantLoaded);
            expectRuleCandidates();
        }
    }
}

TEST_F(VariantRulesTest, LayoutsSurviveTheDisguise) {
    f.dataloadcolor(givens() + "///xx");
    EXPECT_EQ(cellsCoded("1") + cellsCoded("12"), 9);
    EXPECT_EQ(cellsCoded("2") + cellsCoded("12"), 9);
    EXPECT_EQ(f.regionCode(4, 4), "12");

    f.noBoxes = true;
    f.dataloadcolor(givens() + "///" + jigsawTags());
    for (int region = 1; region <= 9; ++region) EXPECT_EQ(cellsCoded(std::to_string(region)), 9) << region;

    // Disjoint regions are the positions inside the boxes, whatever the reflections did.
    f.dataloadcolor(givens() + "///zz");
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c) EXPECT_EQ(f.regionCode(c, r), f.regionCode(c % 3, r % 3)) << c << "," << r;

    f.dataloadcolor(givens() + "///bb0011223344556677880818");
    EXPECT_EQ(cellsCoded("1"), 11);
}

// The entry check agrees with the candidates: a digit the rules allow is never refused.
TEST_F(VariantRulesTest, EntryCheckAgreesWithTheCandidates) {
    for (const std::string& tags : {std::string("xx"), std::string("zz"), jigsawTags()}) {
        SCOPED_TRACE(tags.substr(0, 2));
        f.noBoxes = tags.substr(0, 2) == "pp";
        f.dataloadcolor(givens() + "///" + tags);
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c) {
                if (!f.cellDigit(c, r).empty()) continue;
                const std::string ok = allowed(c, r);
                for (char d = '1'; d <= '9'; ++d)
                    EXPECT_EQ(solver::Errnumb(f, c, r, std::string(1, d)), ok.find(d) == std::string::npos)
                        << c << "," << r << " digit " << d;
            }
    }
}

}  // namespace
