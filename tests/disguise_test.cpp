// The puzzle disguise: a disguised puzzle is the same puzzle seen through a reflection, a
// transposition and a relabelling of digits; variant layouts move with their cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/fixture.h"

namespace {

using testing_support::BoardFixture;
using Grid = std::array<int, 81>;  // index 9 * row + column, 0 for an empty cell

// ---- a tiny brute-force solver: bit masks, fewest candidates first ----

struct Counter {
    Grid g{};
    int limit;
    std::vector<Grid> solutions;
    std::array<int, 9> rows{}, cols{}, boxes{};  // digits used, bit d for digit d

    static int box(int cell) { return cell / 27 * 3 + cell % 9 / 3; }
    void set(int cell, int d, bool on) {
        const int bit = 1 << d;
        rows[static_cast<size_t>(cell / 9)] ^= bit;
        cols[static_cast<size_t>(cell % 9)] ^= bit;
        boxes[static_cast<size_t>(box(cell))] ^= bit;
        g[static_cast<size_t>(cell)] = on ? d : 0;
    }
    int free(int cell) const {
        return ~(rows[static_cast<size_t>(cell / 9)] | cols[static_cast<size_t>(cell % 9)] |
                 boxes[static_cast<size_t>(box(cell))]) & 0x3FE;
    }
    // False when two givens clash.
    bool start(const Grid& puzzle) {
        for (int cell = 0; cell < 81; ++cell) {
            const int d = puzzle[static_cast<size_t>(cell)];
            if (!d) continue;
            if (!(free(cell) & (1 << d))) return false;
            set(cell, d, true);
        }
        return true;
    }
    void search() {
        if (static_cast<int>(solutions.size()) >= limit) return;
        int best = -1, bestMask = 0, bestCount = 10;
        for (int cell = 0; cell < 81 && bestCount > 1; ++cell) {
            if (g[static_cast<size_t>(cell)]) continue;
            const int m = free(cell);
            const int n = __builtin_popcount(static_cast<unsigned>(m));
            if (n == 0) return;
            if (n < bestCount) { best = cell; bestMask = m; bestCount = n; }
        }
        if (best < 0) { solutions.push_back(g); return; }
        for (int d = 1; d <= 9; ++d)
            if (bestMask & (1 << d)) {
                set(best, d, true);
                search();
                set(best, d, false);
            }
    }
};

std::vector<Grid> solve(const Grid& puzzle, int limit) {
    Counter s{{}, limit, {}, {}, {}, {}};
    if (s.start(puzzle)) s.search();
    return s.solutions;
}

// ---- texts and grids ----

std::string group(int c, int r, int v) { return {char('0' + c), char('0' + r), char('0' + v)}; }

Grid gridOf81(const std::string& line) {
    Grid g{};
    for (size_t i = 0; i < 81; ++i) g[i] = (line[i] >= '1' && line[i] <= '9') ? line[i] - '0' : 0;
    return g;
}

// The filled cells of g as groups; with `except`, only the cells that are empty there.
std::string groupsOf(const Grid& g, const Grid* except = nullptr) {
    std::string s;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            const size_t i = static_cast<size_t>(9 * r + c);
            if (g[i] && !(except && (*except)[i])) s += group(c, r, g[i]);
        }
    return s;
}

// Every group of a text (a "///" skipped) placed on a grid.
Grid gridOfGroups(const std::string& s) {
    Grid g{};
    for (size_t i = 0; i + 2 < s.size(); i += 3) {
        if (s.compare(i, 3, "///") == 0) continue;
        g[static_cast<size_t>(9 * (s[i + 1] - '0') + (s[i] - '0'))] = s[i + 2] - '0';
    }
    return g;
}

int givenCount(const Grid& g) { return static_cast<int>(std::count_if(g.begin(), g.end(), [](int v) { return v; })); }

// The eight symmetries of the square, as maps of (column, row).
std::array<int, 2> symmetry(int k, int c, int r) {
    if (k & 1) c = 8 - c;
    if (k & 2) r = 8 - r;
    if (k & 4) std::swap(c, r);
    return {c, r};
}

// How many symmetries of each kind the pattern of givens has: the point symmetry (both
// reflections, the one the bank code relies on), the two mirrors, the two diagonals, the two
// quarter turns. A reflection or transposition of the grid may turn a mirror into the other
// one, but never into a diagonal.
std::array<int, 4> symmetryClass(const Grid& g) {
    std::array<int, 4> kinds{};
    const int kindOf[8] = {-1, 1, 1, 0, 2, 3, 3, 2};
    for (int k = 1; k < 8; ++k) {
        bool same = true;
        for (int cell = 0; cell < 81 && same; ++cell) {
            const auto [c, r] = symmetry(k, cell % 9, cell / 9);
            same = (g[static_cast<size_t>(cell)] != 0) == (g[static_cast<size_t>(9 * r + c)] != 0);
        }
        kinds[static_cast<size_t>(kindOf[k])] += same;
    }
    return kinds;
}

std::vector<std::string> readLines(const std::string& name, size_t most) {
    std::ifstream in(std::string(SHUDU_DATA_DIR) + "/" + name);
    std::vector<std::string> out;
    std::string line;
    while (out.size() < most && std::getline(in, line))
        if (line.size() >= 81) out.push_back(line);
    return out;
}

// ---- what one seed does: the reflections and the digit relabelling ----

struct Transform {
    int cell0;                // where (0, 1) goes, as 9 * row + column
    std::array<char, 10> to;  // digit d becomes to[d]
    std::array<int, 2> move(int c, int r) const {
        for (int k = 0; k < 8; ++k) {
            const auto [c1, r1] = symmetry(k, 0, 1);
            if (9 * r1 + c1 == cell0) {
                // The draws flip columns, then rows, then transpose: symmetry k in that order.
                return symmetry(k, c, r);
            }
        }
        return {-1, -1};
    }
    std::string moveCells(const std::string& cells) const {
        std::string out;
        for (size_t i = 0; i + 1 < cells.size(); i += 2) {
            const auto [c, r] = move(cells[i] - '0', cells[i + 1] - '0');
            out += char('0' + c);
            out += char('0' + r);
        }
        return out;
    }
};

struct DisguiseTest : BoardFixture {
    // Disguises a probe under the seed: cell (0, 1) shows the geometry, values 1 to 9 the
    // relabelling. Every plain disguise takes the same draws, so this is what the seed does.
    Transform probe(unsigned seed) {
        f.variantLoaded = false;
        platform.random().seed(seed);
        const std::string out = f.Exangestr("011002003004005006007008009");
        Transform t{};
        t.cell0 = 9 * (out[1] - '0') + (out[0] - '0');
        for (int d = 1; d <= 9; ++d) t.to[static_cast<size_t>(d)] = out[static_cast<size_t>(3 * d - 1)];
        return t;
    }
    std::string disguise(unsigned seed, const std::string& text, bool variant) {
        f.variantLoaded = variant;
        platform.random().seed(seed);
        return f.Exangestr(text);
    }
};

// ---- real puzzles ----

struct PuzzleSet {
    const char* file;
    size_t most;
    int solutionLimit;
};

const PuzzleSet kSets[] = {
    {"top95.txt", 40, 2},
    {"hardest11.txt", 11, 2},
    {"solution-counts.txt", 43, 1000},  // no, one and many solutions
    {"17clue-sample1000.txt", 20, 2},
};

TEST_F(DisguiseTest, RealPuzzlesKeepGivensSolutionsAndSymmetry) {
    for (const PuzzleSet& set : kSets) {
        unsigned seed = 1;
        for (const std::string& line : readLines(set.file, set.most)) {
            SCOPED_TRACE(std::string(set.file) + ": " + line.substr(0, 81));
            const Grid puzzle = gridOf81(line);
            const std::string givens = groupsOf(puzzle);
            const std::vector<Grid> solutions = solve(puzzle, set.solutionLimit);

            ++seed;
            const std::string out = disguise(seed, givens, false);
            ASSERT_EQ(out.size(), givens.size());
            const Grid disguised = gridOfGroups(out);
            EXPECT_EQ(givenCount(disguised), givenCount(puzzle));
            EXPECT_EQ(symmetryClass(disguised), symmetryClass(puzzle));

            // Its solutions are the original's solutions under the same disguise: the givens
            // followed by every other cell of a solution come out as a solution of `out`.
            std::set<Grid> expected;
            for (const Grid& sol : solutions) {
                const std::string full = disguise(seed, givens + "///" + groupsOf(sol, &puzzle), false);
                ASSERT_EQ(full.substr(0, out.size()), out);
                ASSERT_EQ(full.compare(out.size(), 3, "///"), 0);
                expected.insert(gridOfGroups(full));
            }
            const std::vector<Grid> found = solve(disguised, set.solutionLimit);
            EXPECT_EQ(std::set<Grid>(found.begin(), found.end()), expected);
        }
    }
}

TEST_F(DisguiseTest, ASeedGivesOneOfTheEightSymmetriesAndARelabelling) {
    std::set<int> seen;
    for (unsigned seed = 1; seed <= 64; ++seed) {
        const Transform t = probe(seed);
        ASSERT_GE(t.move(0, 1)[0], 0);
        std::set<char> digits(t.to.begin() + 1, t.to.end());
        EXPECT_EQ(digits, (std::set<char>{'1', '2', '3', '4', '5', '6', '7', '8', '9'}));
        seen.insert(t.cell0);
    }
    EXPECT_EQ(seen.size(), 8u);  // every reflection and transposition occurs
}

// ---- texts with separators, pair codes and variant layouts ----

TEST_F(DisguiseTest, EnteredGroupsMoveWithTheGivensAndTheSeparatorStays) {
    const std::string text = "305" "218" "///" "027" "884";
    for (unsigned seed = 1; seed <= 16; ++seed) {
        const Transform t = probe(seed);
        const std::string out = disguise(seed, text, false);
        ASSERT_EQ(out.size(), text.size());
        EXPECT_EQ(out.substr(6, 3), "///");
        for (size_t i : {0u, 3u, 9u, 12u}) {
            const auto [c, r] = t.move(text[i] - '0', text[i + 1] - '0');
            EXPECT_EQ(out.substr(i, 3), group(c, r, t.to[static_cast<size_t>(text[i + 2] - '0')] - '0'));
        }
    }
}

// Pair code of a point-symmetric puzzle, written from its format: the encoded half column by
// column up to the centre, each cell with its partner's value.
std::string pairCode(const Grid& g) {
    std::string s;
    for (int c = 0; c <= 4; ++c)
        for (int r = 0; r <= 8 && !(c == 4 && r > 4); ++r) {
            const int v = g[static_cast<size_t>(9 * r + c)];
            if (!v) continue;
            const int w = g[static_cast<size_t>(9 * (8 - r) + 8 - c)];
            s += char(60 + 9 * c + r);
            s += char(35 + 10 * (v - 1) + (w - 1));
        }
    return s;
}

// The expansion: each encoded cell followed by its partner, the centre alone.
std::string pairGroups(const Grid& g) {
    std::string s;
    for (int c = 0; c <= 4; ++c)
        for (int r = 0; r <= 8 && !(c == 4 && r > 4); ++r) {
            const int v = g[static_cast<size_t>(9 * r + c)];
            if (!v) continue;
            s += group(c, r, v);
            if (c != 4 || r != 4) s += group(8 - c, 8 - r, g[static_cast<size_t>(9 * (8 - r) + 8 - c)]);
        }
    return s;
}

TEST_F(DisguiseTest, APairCodeComesBackAsDisguisedGroups) {
    for (const std::string& line : readLines("top95.txt", 10)) {
        // The pair code holds point-symmetric givens only: each given's partner is added from
        // the solution.
        Grid puzzle = gridOf81(line);
        const Grid solution = solve(puzzle, 1).at(0);
        for (size_t i = 0; i < 81; ++i)
            if (puzzle[i]) puzzle[80 - i] = solution[80 - i];
        for (unsigned seed = 1; seed <= 4; ++seed)
            EXPECT_EQ(disguise(seed, pairCode(puzzle), false), disguise(seed, pairGroups(puzzle), false));
    }
}

struct VariantCase {
    const char* name;
    const char* tag;            // after "///"
    const char* expectedHead;   // kind tags in front of the cells
    const char* layoutCells;    // the layout written out as cells, before the disguise
    bool moved;                 // the cells follow the reflections
};

const VariantCase kVariants[] = {
    {"nothing after the separator", "", "", "", false},
    {"no boxes", "qq", "", "", false},
    {"disjoint groups", "zz", "zz", "", false},
    {"diagonals", "xx", "xx", "", false},
    {"a fixed layout drops what was listed before it", "0011zz22", "zz", "", false},
    {"a single cell keeps its text", "pp12", "", "12", false},
    {"a run of one adds no cell", "pp44x1", "", "44", false},
    {"a block before any cell is anchored at the corner", "ppz4", "", "011011", true},
    {"a block after a cell", "pp33z9", "", "333435434445535455", true},
    {"runs in four directions", "44\\3" "44/3" "44x3" "44y3", "",
     "445566" "445362" "445464" "444546", true},
    // As the loader reads them: a run or block that reaches past the edge adds no cell at all.
    {"runs and blocks past the edge are passed over whole", "pp77x4" "88\\3" "80/2" "87z4", "", "77" "88" "80" "87", true},
    {"a run that ends on the edge is kept", "pp66x3", "", "667686", true},
    {"colour regions", "cc0001021011", "cc", "0001021011", true},
    {"colour and odd/even", "bbcc0001021011", "ccbb", "0001021011", true},
    {"a trailing odd character is no item", "pp00017", "", "0001", true},
};

TEST_F(DisguiseTest, VariantLayoutsMoveWithTheirCells) {
    const std::string givens = "011" "125" "879";
    for (const VariantCase& v : kVariants) {
        SCOPED_TRACE(v.name);
        const bool oddEven = std::string(v.expectedHead).find("bb") != std::string::npos;
        for (unsigned seed = 1; seed <= 8; ++seed) {
            const Transform t = probe(seed);
            const std::string out = disguise(seed, givens + "///" + v.tag, true);
            std::string expectedGivens;
            for (size_t i = 0; i < givens.size(); i += 3) {
                const auto [c, r] = t.move(givens[i] - '0', givens[i + 1] - '0');
                expectedGivens += group(c, r, oddEven ? givens[i + 2] - '0' : t.to[static_cast<size_t>(givens[i + 2] - '0')] - '0');
            }
            const std::string cells = v.moved ? t.moveCells(v.layoutCells) : v.layoutCells;
            const std::string tagPart = std::string(v.expectedHead) + cells;
            EXPECT_EQ(out, tagPart.empty() ? expectedGivens : expectedGivens + "///" + tagPart);
        }
    }
}

TEST_F(DisguiseTest, OddEvenKeepsEveryDigit) {
    const std::string text = "011125879///bb011287";
    for (unsigned seed = 1; seed <= 16; ++seed) {
        const std::string out = disguise(seed, text, true);
        ASSERT_EQ(out.size(), text.size());
        for (size_t i : {2u, 5u, 8u}) EXPECT_EQ(out[i], text[i]);
        EXPECT_EQ(out.substr(9, 5), "///bb");
    }
}

TEST_F(DisguiseTest, WithoutAVariantTheTagIsRewrittenAsGroups) {
    // A plain text with a separator: what follows is groups, not a layout.
    const std::string text = "011///125";
    for (unsigned seed = 1; seed <= 8; ++seed) {
        const Transform t = probe(seed);
        const auto [c, r] = t.move(1, 2);
        EXPECT_EQ(disguise(seed, text, false).substr(6), group(c, r, t.to[5] - '0'));
    }
}

// ---- digit exchanges alone ----

// The exchange of one seed, read from the givens part of a variant text.
std::array<char, 10> relabelling(const std::string& before, const std::string& after) {
    std::array<char, 10> to{};
    for (size_t i = 2; i < before.size() && before[i] != '/'; i += 3) {
        const size_t d = static_cast<size_t>(before[i] - '0');
        EXPECT_TRUE(to[d] == 0 || to[d] == after[i]) << "digit " << d << " exchanged two ways";
        to[d] = after[i];
    }
    return to;
}

TEST_F(DisguiseTest, Exange2strRelabelsTheGivensAndEnteredDigitsOnly) {
    const std::string givens = "001012023034045056067078089";
    const struct {
        const char* what;
        std::string entered;  // the player's digits between two separators, or none
        std::string layout;
    } cases[] = {
        {"layout alone", "", "///cc001122334455"},
        {"entered digits, then the layout", "///109218327", "///xx"},
        {"entered digits, then a layout of cells", "///109218327", "///cc001122334455"},
        {"entered digits, then no layout", "///109218327", "///"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (unsigned seed = 1; seed <= 16; ++seed) {
            platform.random().seed(seed);
            const std::string text = givens + c.entered + c.layout;
            const std::string out = f.Exange2str(text);
            ASSERT_EQ(out.size(), text.size());
            EXPECT_EQ(out.substr(givens.size() + c.entered.size()), c.layout);
            EXPECT_EQ(out.substr(givens.size(), 3), "///");
            for (size_t i = 0; i < givens.size(); i += 3) EXPECT_EQ(out.substr(i, 2), givens.substr(i, 2));
            const auto to = relabelling(givens, out);
            EXPECT_EQ(std::set<char>(to.begin() + 1, to.end()).size(), 9u);
            // Each entered digit takes the label its digit has among the givens.
            for (size_t i = 3; i < c.entered.size(); i += 3) {
                const size_t at = givens.size() + i;
                EXPECT_EQ(out.substr(at, 2), text.substr(at, 2));
                EXPECT_EQ(out[at + 2], to[static_cast<size_t>(text[at + 2] - '0')]);
            }
        }
    }
}

TEST_F(DisguiseTest, Exange3strExchangesAlikeOnEveryBoard) {
    const std::string board = "001012023034045056067078089";
    const std::string text = board + "///" + "ab3" + board + "///" + "cdx" + board;
    for (unsigned seed = 1; seed <= 16; ++seed) {
        platform.random().seed(seed);
        const std::string first = f.Exange3str(board);
        platform.random().seed(seed);
        const std::string out = f.Exange3str(text);
        ASSERT_EQ(out.size(), text.size());
        const auto to = relabelling(board, first);
        // The third header character stands where a value stands: a digit there is exchanged.
        EXPECT_EQ(out, first + "///" + "ab" + to[3] + first + "///" + "cdx" + first);
    }
}

}  // namespace
