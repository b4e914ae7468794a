// Boolean place maps: building from the board, the box/line narrowing with and without boxes,
// forced places, assumptions, and the propagation test over all digits. Small pictured maps
// check each rule; maps from real puzzles check the fast narrowing against a cell-by-cell one.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "board/board_state.h"
#include "solver/place_maps.h"
#include "tests/brute_force.h"

namespace {

using solver::PlaceMap;
using Picture = std::array<const char*, 9>;  // rows from the top; 'x' a place, '.' none

// Reads a picture into a map indexed (column, row). Only 'x' sets a place, so any other character
// reads as no place.
PlaceMap parse(const Picture& pic) {
    PlaceMap m;
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c) m(c, r) = pic[static_cast<size_t>(r)][c] == 'x';
    return m;
}

// Writes a map back as nine strings, top row first. Comparing these vectors makes a failed
// expectation print both pictures row by row.
std::vector<std::string> rows(const PlaceMap& m) {
    std::vector<std::string> out;
    for (int r = 0; r <= 8; ++r) {
        std::string line;
        for (int c = 0; c <= 8; ++c) line += m(c, r) ? 'x' : '.';
        out.push_back(line);
    }
    return out;
}

// Passing a picture through parse makes any character other than 'x' compare as '.', like a map.
std::vector<std::string> rows(const Picture& pic) { return rows(parse(pic)); }

constexpr const char* kAll = "xxxxxxxxx";

// ---- building ----

TEST(PlaceMapBuild, PlacedDigitCountsOnlyInItsOwnCell) {
    // A filled cell counts for its own digit only. Its stale candidate text is not read. An empty
    // cell counts for a digit when its candidate text holds that digit.
    board::MainBoardState s;
    s.cellDigit(0, 0) = "5";
    s.candText(0, 0) = "5";
    s.cellDigit(1, 0) = "3";
    s.candText(1, 0) = "35";  // stale candidates of a filled cell are ignored
    s.candText(2, 0) = "158";
    s.candText(3, 0) = "18";
    const PlaceMap m = solver::reloadsf05ry(s, '5');
    EXPECT_TRUE(m(0, 0));
    EXPECT_FALSE(m(1, 0));
    EXPECT_TRUE(m(2, 0));
    EXPECT_FALSE(m(3, 0));
    EXPECT_FALSE(m(4, 4));  // an empty cell without candidates
    EXPECT_TRUE(solver::reloadsf05ry(s, '3')(1, 0));
}

// Cells are read by (column, row) within 0..8. stXYVar takes a cell index 9*row + column within
// 0..80, and stZVar takes a box within 0..8. Anything beyond these ranges reads as empty here,
// even on a full map.
TEST(PlaceMapBuild, ReadsOutsideTheBoardAreEmpty) {
    PlaceMap m = parse({kAll, kAll, kAll, kAll, kAll, kAll, kAll, kAll, kAll});
    EXPECT_FALSE(m(9, 0));
    EXPECT_FALSE(m(0, -1));
    EXPECT_FALSE(solver::stXYVar(m, 81));
    EXPECT_FALSE(solver::stXYVar(m, -1));
    EXPECT_FALSE(solver::stZVar(m, 9));
}

// ---- narrowing ----

struct NarrowCase {
    // noBoxes is copied into the board state before narrowing. The in picture is the map narrowed
    // and out is the expected result.
    const char* name;
    bool noBoxes;
    Picture in, out;
};

// In the first case box 0 has places only in column 1, rows 0 and 1. Pointing therefore clears
// column 1 in rows 3 to 8, and nothing else changes.
const NarrowCase kNarrowCases[] = {
    {"pointing along a column clears the column outside the band", false,
     {".x.xxxxxx", ".x.xxxxxx", "...xxxxxx", kAll, kAll, kAll, kAll, kAll, kAll},
     {".x.xxxxxx", ".x.xxxxxx", "...xxxxxx", "x.xxxxxxx", "x.xxxxxxx", "x.xxxxxxx", "x.xxxxxxx", "x.xxxxxxx",
      "x.xxxxxxx"}},
    {"a column inside one box claims the box", false,
     {"xxxx.xxxx", "xxxx.xxxx", "xxxx.xxxx", kAll, kAll, kAll, "xxxx.xxxx", "xxxx.xxxx", "xxxx.xxxx"},
     {"xxxx.xxxx", "xxxx.xxxx", "xxxx.xxxx", "xxx.x.xxx", "xxx.x.xxx", "xxx.x.xxx", "xxxx.xxxx", "xxxx.xxxx",
      "xxxx.xxxx"}},
    // Box 5 points along row 3 and so leaves box 3 pointing along column 0, which the next
    // sweep catches.
    {"a later box enables an earlier one", false,
     {kAll, kAll, kAll, ".x.xxxxxx", "x..xxx...", "x..xxx...", kAll, kAll, kAll},
     {".xxxxxxxx", ".xxxxxxxx", ".xxxxxxxx", "......xxx", "x..xxx...", "x..xxx...", ".xxxxxxxx", ".xxxxxxxx",
      ".xxxxxxxx"}},
    {"a stable map comes back unchanged", false,
     {kAll, kAll, kAll, kAll, kAll, kAll, kAll, kAll, kAll},
     {kAll, kAll, kAll, kAll, kAll, kAll, kAll, kAll, kAll}},
    {"a single place in a box clears its row and column", false,
     {"x..xxxxxx", "...xxxxxx", "...xxxxxx", kAll, kAll, kAll, kAll, kAll, kAll},
     {"x........", "...xxxxxx", "...xxxxxx", ".xxxxxxxx", ".xxxxxxxx", ".xxxxxxxx", ".xxxxxxxx", ".xxxxxxxx",
      ".xxxxxxxx"}},
    // Without boxes (2,5) is alone in row 2 and clears column 5; (0,0) is then alone in row 0,
    // but its turn has passed, so (0,4) stays.
    {"without boxes one pass only", true,
     {"x....x...", ".xxxxxxxx", ".....x...", ".xxxxxxxx", kAll, ".xxxxxxxx", ".xxxxxxxx", ".xxxxxxxx", ".xxxxxxxx"},
     {"x........", ".xxxx.xxx", ".....x...", ".xxxx.xxx", "xxxxx.xxx", ".xxxx.xxx", ".xxxx.xxx", ".xxxx.xxx",
      ".xxxx.xxx"}},
};

void PrintTo(const NarrowCase& k, std::ostream* os) { *os << k.name; }

class PlaceMapNarrow : public ::testing::TestWithParam<NarrowCase> {};

// With boxes the result must also be a fixed point: narrowing it again changes nothing. The no-box
// case does one pass only, so it skips that check.
TEST_P(PlaceMapNarrow, Result) {
    const NarrowCase& k = GetParam();
    board::MainBoardState s;
    s.noBoxes = k.noBoxes;
    const PlaceMap in = parse(k.in);
    // reloadsf050 takes the box setting from the state passed in, not from the map.
    const PlaceMap out = solver::reloadsf050(s, in);
    EXPECT_EQ(rows(out), rows(k.out));
    if (!k.noBoxes) {
        EXPECT_EQ(rows(solver::reloadsf050(s, out)), rows(out)) << "not stable";
    }
}

// Test names may hold only letters, digits and '_', so every other character of the case name
// becomes '_'.
INSTANTIATE_TEST_SUITE_P(Cases, PlaceMapNarrow, ::testing::ValuesIn(kNarrowCases), [](const auto& info) {
    std::string n;
    for (const char* p = info.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
});

// The one-pass case narrowed twice. The place (0,4) that the first pass left is cleared by the
// second, because (0,0) is now alone in row 0.
TEST(PlaceMapNarrowNoBoxes, SecondCallActsOnWhatTheFirstLeft) {
    board::MainBoardState s;
    s.noBoxes = true;
    const PlaceMap once = solver::reloadsf050(s, parse(kNarrowCases[5].in));
    const PlaceMap twice = solver::reloadsf050(s, once);
    EXPECT_TRUE(once(0, 4));
    EXPECT_FALSE(twice(0, 4));
}

// One map narrowed with and without boxes, in either order: each answer follows its own board.
TEST(PlaceMapNarrowNoBoxes, AnswerFollowsTheBoxSettingOfEachCall) {
    // The two states differ only in noBoxes. Repeating each call after the other must give the
    // same map, so no answer may depend on which setting ran before.
    board::MainBoardState boxes, lines;
    lines.noBoxes = true;
    const PlaceMap in = parse(kNarrowCases[5].in);
    const PlaceMap withBoxes = solver::reloadsf050(boxes, in);
    const PlaceMap withLines = solver::reloadsf050(lines, in);
    EXPECT_EQ(rows(withLines), rows(kNarrowCases[5].out));
    ASSERT_NE(rows(withLines), rows(withBoxes));
    EXPECT_EQ(rows(solver::reloadsf050(lines, in)), rows(withLines));
    EXPECT_EQ(rows(solver::reloadsf050(boxes, in)), rows(withBoxes));
}

// ---- forced places ----

TEST(PlaceMapForced, LineAndBoxSingles) {
    // Column 0 holds one place, row 0 three; box 0 holds two, box 8 one.
    const PlaceMap m = parse({"xxx......", ".........", ".........", ".x.......", ".........", ".........",
                              ".........", ".........", "........x"});
    // stXYVar is true when the cell's row or column holds exactly one place.
    EXPECT_TRUE(solver::stXYVar(m, 0));        // (0,0): alone in its column, not in its row
    // Row 0 holds three places and column 1 holds two, (1,0) and (1,3). Neither count is one.
    EXPECT_FALSE(solver::stXYVar(m, 1));       // (1,0): row of three, column of two
    EXPECT_TRUE(solver::stXYVar(m, 9 * 3 + 1));  // (1,3): alone in its row
    // Row 5 is empty but column 0 holds one place, which is enough even though (0,5) is no place
    // itself.
    EXPECT_TRUE(solver::stXYVar(m, 9 * 5));      // (0,5) is no place; only its lines count
    // stZVar is true only when the box holds exactly one place. Box 0 holds several places and box
    // 4 none, so both are false.
    EXPECT_FALSE(solver::stZVar(m, 0));
    EXPECT_TRUE(solver::stZVar(m, 3));
    EXPECT_TRUE(solver::stZVar(m, 8));
    EXPECT_FALSE(solver::stZVar(m, 4));
}

// ---- assumption ----

TEST(PlaceMapAssume, WithBoxesClearsTheBoxAndNarrows) {
    // st3Var(s, map, box, place) takes place p of box b to be the cell (3*(b%3)+p%3, 3*(b/3)+p/3).
    // It keeps that place and clears the rest of its row, its column and, with boxes, its box,
    // then narrows.
    board::MainBoardState s;
    const PlaceMap full = parse({kAll, kAll, kAll, kAll, kAll, kAll, kAll, kAll, kAll});
    // Place 4 of box 4 is the centre cell.
    const PlaceMap m = solver::st3Var(s, full, 4, 4);
    EXPECT_EQ(rows(m), rows({"xxxx.xxxx", "xxxx.xxxx", "xxxx.xxxx", "xxx...xxx", "....x....", "xxx...xxx",
                             "xxxx.xxxx", "xxxx.xxxx", "xxxx.xxxx"}));
}

TEST(PlaceMapAssume, WithoutBoxesClearsTheLinesOnly) {
    board::MainBoardState s;
    s.noBoxes = true;
    const PlaceMap full = parse({kAll, kAll, kAll, kAll, kAll, kAll, kAll, kAll, kAll});
    // Place 8 of box 0 is (2,2); its box neighbours stay and nothing is narrowed further.
    const PlaceMap m = solver::st3Var(s, full, 0, 8);
    EXPECT_EQ(rows(m), rows({"xx.xxxxxx", "xx.xxxxxx", "..x......", "xx.xxxxxx", "xx.xxxxxx", "xx.xxxxxx",
                             "xx.xxxxxx", "xx.xxxxxx", "xx.xxxxxx"}));
}

// A box or place outside 0..8 returns the map as given.
TEST(PlaceMapAssume, OutOfRangeBoxOrPlaceChangesNothing) {
    board::MainBoardState s;
    const PlaceMap full = parse({kAll, kAll, kAll, kAll, kAll, kAll, kAll, kAll, kAll});
    EXPECT_EQ(solver::st3Var(s, full, 9, 0), full);
    EXPECT_EQ(solver::st3Var(s, full, 0, -1), full);
}

// ---- propagation ----

const std::string kSolved = "123456789456789123789123456214365897365897214897214365531642978642978531978531642";

// The solved grid with the listed cells emptied and given these candidates.
board::MainBoardState solvedWithHoles(const std::vector<std::pair<int, const char*>>& holes) {
    // Cell i is (i % 9, i / 9), row by row. Only the holes get candidate text. Every other cell
    // keeps its solved digit and no candidates.
    board::MainBoardState s;
    for (int i = 0; i < 81; ++i) s.cellDigit(i % 9, i / 9) = std::string(1, kSolved[static_cast<size_t>(i)]);
    for (const auto& [i, cand] : holes) {
        s.cellDigit(i % 9, i / 9).clear();
        s.candText(i % 9, i / 9) = cand;
    }
    return s;
}

// stErr1Var reports a contradiction when some row, column or, with boxes, box of the map holds no
// place. An empty map fails at once, and so does one whose only empty unit is a row, under either
// setting.
TEST(PlaceMapPropagate, MissingUnitIsAContradictionAtOnce) {
    const board::MainBoardState s = solvedWithHoles({});
    for (const bool noBoxes : {false, true}) {
        board::MainBoardState t = s;
        t.noBoxes = noBoxes;
        EXPECT_TRUE(solver::stErr1Var(t, PlaceMap{}, '1')) << noBoxes;
        // Row 8 without a place, every box and column still holding one.
        const PlaceMap m = parse({kAll, kAll, kAll, kAll, kAll, kAll, kAll, kAll, "........."});
        EXPECT_TRUE(solver::stErr1Var(t, m, '1')) << noBoxes;
    }
}

// The helper builds digit d's map from the board and assumes d in place col of box 0, which is
// cell (col, 0). The solved row starts 1, 2, 3, so only those assumptions give no contradiction. A
// wrong one leaves another of the three digits with no place in row 0 once propagation runs over
// all digits.
TEST(PlaceMapPropagate, AnswersOnHoles) {
    // Row 0 lacks 1, 2, 3 in its first three cells, each with the candidates 123.
    const board::MainBoardState s = solvedWithHoles({{0, "123"}, {1, "123"}, {2, "123"}});
    for (const bool noBoxes : {false, true}) {
        board::MainBoardState t = s;
        t.noBoxes = noBoxes;
        const auto assume = [&](char d, int col) {
            return solver::stErr1Var(t, solver::st3Var(t, solver::reloadsf05ry(t, d), 0, col), d);
        };
        EXPECT_FALSE(assume('1', 0)) << noBoxes;
        EXPECT_FALSE(assume('2', 1)) << noBoxes;
        EXPECT_FALSE(assume('3', 2)) << noBoxes;
        EXPECT_TRUE(assume('2', 0)) << noBoxes;
        EXPECT_TRUE(assume('3', 1)) << noBoxes;
        EXPECT_TRUE(assume('1', 2)) << noBoxes;
    }
}

// Two boxes holding the pairs 12 / 21 in a rectangle: either way is consistent.
TEST(PlaceMapPropagate, DeadlyRectangleGivesNoContradiction) {
    // The holes are (0,0), (1,0), (0,3) and (1,3). The solved grid holds 12 on row 0 and 21 on row
    // 3, and swapping both pairs also fits, so no assumption fails.
    const board::MainBoardState s = solvedWithHoles({{0, "12"}, {1, "12"}, {27, "12"}, {28, "12"}});
    for (const char d : {'1', '2'})
        for (const int col : {0, 1})
            EXPECT_FALSE(solver::stErr1Var(s, solver::st3Var(s, solver::reloadsf05ry(s, d), 0, col), d));
}

// ---- the fast narrowing and propagation against a cell-by-cell reading ----

struct Ref {
    // A plain reference for the narrowing and the propagation, kept as [column][row] arrays and
    // rescanned whole at each step.
    bool noBoxes;
    using M = std::array<std::array<bool, 9>, 9>;  // [column][row]

    // Place p of box b is column 3*(b%3)+p%3 and row 3*(b/3)+p/3. Box 4, place 4 is (4,4).
    static int boxCount(const M& m, int b) {
        int n = 0;
        for (int p = 0; p <= 8; ++p) n += m[3 * (b % 3) + p % 3][3 * (b / 3) + p / 3];
        return n;
    }
    // True when row r or column c holds exactly one place. Whether (c, r) itself is a place is not
    // checked.
    static bool xy(const M& m, int c, int r) {
        int nr = 0, nc = 0;
        for (int i = 0; i <= 8; ++i) {
            nr += m[i][r];
            nc += m[c][i];
        }
        return nr == 1 || nc == 1;
    }
    // Without boxes there is one sweep, row by row. Each place alone in its row or column clears
    // the rest of both lines. A cell left single by a later clearing is not revisited, matching
    // the "one pass only" case.
    M narrow(M m) const {
        if (noBoxes) {
            for (int r = 0; r <= 8; ++r)
                for (int c = 0; c <= 8; ++c)
                    if (m[c][r] && xy(m, c, r))
                        for (int i = 0; i <= 8; ++i) {
                            if (i != c) m[i][r] = false;
                            if (i != r) m[c][i] = false;
                        }
            return m;
        }
        // With boxes the sweeps repeat until one changes nothing. off records a change only when
        // it clears a place that was set.
        for (bool changed = true; changed;) {
            changed = false;
            auto off = [&](int c, int r) {
                if (m[c][r]) { m[c][r] = false; changed = true; }
            };
            for (int b = 0; b <= 8; ++b) {
                const int c0 = 3 * (b % 3), r0 = 3 * (b / 3);
                auto inB = [&](int c, int r) { return c / 3 == c0 / 3 && r / 3 == r0 / 3; };
                // fc and fr hold the box's first place. oneCol and oneRow stay true while every
                // place shares its column or row. A lone place is both, so it clears its column
                // and its row outside the box.
                int fc = -1, fr = -1;
                bool oneCol = true, oneRow = true;
                for (int r = r0; r < r0 + 3; ++r)
                    for (int c = c0; c < c0 + 3; ++c) {
                        if (!m[c][r]) continue;
                        if (fc < 0) { fc = c; fr = r; }
                        if (c != fc) oneCol = false;
                        if (r != fr) oneRow = false;
                    }
                if (fc >= 0 && oneCol)
                    for (int r = 0; r <= 8; ++r)
                        if (r / 3 != fr / 3) off(fc, r);
                if (fc >= 0 && oneRow)
                    for (int c = 0; c <= 8; ++c)
                        if (c / 3 != fc / 3) off(c, fr);
                // Claiming: when column x has places inside this box and none outside it, the
                // box's other columns are cleared. A column outside the box's stack never has in
                // set.
                for (int x = 0; x <= 8; ++x) {
                    bool in = false, out = false;
                    for (int y = 0; y <= 8; ++y)
                        if (m[x][y]) (inB(x, y) ? in : out) = true;
                    if (in && !out)
                        for (int c = c0; c < c0 + 3; ++c)
                            for (int r = r0; r < r0 + 3; ++r)
                                if (c != x) off(c, r);
                }
                for (int y = 0; y <= 8; ++y) {
                    bool in = false, out = false;
                    for (int x = 0; x <= 8; ++x)
                        if (m[x][y]) (inB(x, y) ? in : out) = true;
                    if (in && !out)
                        for (int r = r0; r < r0 + 3; ++r)
                            for (int c = c0; c < c0 + 3; ++c)
                                if (r != y) off(c, r);
                }
            }
        }
        return m;
    }
    // Any empty column, row or, with boxes, box means no place for the digit.
    bool noPlace(const M& m) const {
        for (int i = 0; i <= 8; ++i) {
            if (!noBoxes && boxCount(m, i) == 0) return true;
            int nc = 0, nr = 0;
            for (int j = 0; j <= 8; ++j) {
                nc += m[i][j];
                nr += m[j][i];
            }
            if (nc == 0 || nr == 0) return true;
        }
        return false;
    }
    // With boxes a place is forced when its box holds one place, counting box 3*(r/3)+c/3. Without
    // boxes it is forced when its row or column holds one.
    bool forced(const M& m, int c, int r) const {
        return noBoxes ? xy(m, c, r) : boxCount(m, 3 * (r / 3) + c / 3) == 1;
    }
    // The assumed map is narrowed and its forced cells are marked with d. Then every digit is
    // rechecked in turn: its places in cells forced to another digit are removed, the map is
    // narrowed, an empty unit returns true, and new forced cells are marked. The loop stops and
    // returns false once a full round forces nothing new.
    bool propagate(const board::MainBoardState& s, M map, char d) const {
        map = narrow(map);
        // f holds, per cell, the digit forced there. Zero means none yet.
        std::array<std::array<char, 9>, 9> f{};
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c)
                if (map[c][r] && forced(map, c, r)) f[c][r] = d;
        if (noPlace(map)) return true;
        for (bool changed = true; changed;) {
            changed = false;
            for (char e = '1'; e <= '9'; ++e) {
                // Other digits are rebuilt from the board on each round, so only f carries what
                // earlier rounds learnt. Digit d keeps its working map, which also loses the
                // removed places.
                M m = e != d ? of(solver::reloadsf05ry(s, e)) : narrow(map);
                for (int r = 0; r <= 8; ++r)
                    for (int c = 0; c <= 8; ++c)
                        if (f[c][r] && f[c][r] != e && m[c][r]) {
                            m[c][r] = false;
                            if (e == d) { map[c][r] = false; changed = true; }
                        }
                m = narrow(m);
                if (noPlace(m)) return true;
                for (int r = 0; r <= 8; ++r)
                    for (int c = 0; c <= 8; ++c)
                        if (m[c][r] && f[c][r] != e && forced(m, c, r)) { f[c][r] = e; changed = true; }
            }
        }
        return false;
    }
    // Copies a PlaceMap into the reference's [column][row] array.
    static M of(const PlaceMap& p) {
        M m{};
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) m[c][r] = p(c, r);
        return m;
    }
};

// Candidates by the placement rules alone, then some of them struck at random.
board::MainBoardState boardFrom(const std::string& puzzle, std::mt19937& rng, int strikePercent) {
    // Givens become filled cells. Each open cell gets the digits that no given in its row, column
    // or box holds, each kept unless the draw falls below strikePercent. A value of 0 keeps every
    // rule candidate, and 25 drops about a quarter.
    board::MainBoardState s;
    const testing_support::Grid g = testing_support::parseGrid(puzzle);
    for (int i = 0; i < 81; ++i) {
        const int c = i % 9, r = i / 9;
        if (g[static_cast<size_t>(i)]) { s.cellDigit(c, r) = std::to_string(g[static_cast<size_t>(i)]); continue; }
        std::string cand;
        for (int d = 1; d <= 9; ++d) {
            bool seen = false;
            for (int j = 0; j < 81 && !seen; ++j)
                seen = g[static_cast<size_t>(j)] == d &&
                       (j % 9 == c || j / 9 == r || ((j / 27) * 3 + (j % 9) / 3) == (r / 3) * 3 + c / 3);
            if (!seen && static_cast<int>(rng() % 100) >= strikePercent) cand += static_cast<char>('0' + d);
        }
        s.candText(c, r) = cand;
    }
    return s;
}

// Every third puzzle is tried at two strike levels, under both settings and for each digit. The
// narrowed map must match the reference cell for cell. Then an assumption at a random cell must
// give the same contradiction answer. The fixed seed makes every run draw the same boards and
// cells.
TEST(PlaceMapAgainstCellByCell, NarrowingAndPropagationOnRealBoards) {
    const auto puzzles = testing_support::readPuzzles(std::string(SHUDU_DATA_DIR) + "/top95.txt");
    ASSERT_FALSE(puzzles.empty());
    std::mt19937 rng(7);
    for (size_t n = 0; n < puzzles.size(); n += 3) {
        for (const int strike : {0, 25}) {
            board::MainBoardState s = boardFrom(puzzles[n], rng, strike);
            for (const bool noBoxes : {false, true}) {
                s.noBoxes = noBoxes;
                const Ref ref{noBoxes};
                for (char d = '1'; d <= '9'; ++d) {
                    const PlaceMap m = solver::reloadsf05ry(s, d);
                    ASSERT_EQ(Ref::of(solver::reloadsf050(s, m)), ref.narrow(Ref::of(m)))
                        << "puzzle " << n + 1 << " digit " << d << " noBoxes " << noBoxes;
                    const int cell = static_cast<int>(rng() % 81);
                    // Turns a row-by-row cell index into box and place. Cell 40 is (4,4): box 3*1
                    // + 4/3 = 4 and place 3*(4%3) + 4%3 = 4.
                    const int b = 3 * (cell / 27) + (cell % 9) / 3, p = 3 * ((cell / 9) % 3) + cell % 3;
                    const PlaceMap h = solver::st3Var(s, m, b, p);
                    ASSERT_EQ(solver::stErr1Var(s, h, d), ref.propagate(s, Ref::of(h), d))
                        << "puzzle " << n + 1 << " digit " << d << " cell " << cell << " noBoxes " << noBoxes;
                }
            }
        }
    }
}

}  // namespace
