// The solver of the non-3x3 window: the step texts of each technique on small boards, place
// maps, the score of a pass, and soundness on generated puzzles checked by an exact-cover solver.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "board/module.h"
#include "nbox_solver/solver.h"
#include "tests/nbox_exact_cover.h"
#include "tests/nbox_fixture.h"
#include "tools/exact_solver.h"
#include "tools/nbox_boards.h"

namespace {

using nbox::BoxBoardState;

// One cell's override for board6: 0-based column x and row y, and the candidate string the cell
// gets in place of the default.
struct CellCands {
    int x, y;
    const char* cands;
};

// An empty 6-board of 3 x 2 boxes: every cell holds the default candidates but the listed ones.
BoxBoardState board6(const std::string& dflt, std::initializer_list<CellCands> cells) {
    // The box width and height are set before resetCells, as every board built in this file does,
    // so the cell grid is laid out for the 6-side shape before any candidates are written.
    BoxBoardState st;
    st.nbBoxW = 3;
    st.nbBoxH = 2;
    st.resetCells();
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) st.setCand(x, y, dflt);
    // Overrides go in after the default fill, so a listed cell keeps only its own string; a cell
    // listed twice ends with the later string.
    for (const CellCands& c : cells) st.setCand(c.x, c.y, c.cands);
    return st;
}

// Each case runs one technique once on a fresh 6-board through a Headless host and checks three
// things: the returned flag, the first status text, and that nothing went to messages.
TEST(NboxSteps, FirstTextOfEachStep) {
    using Step = bool (*)(nbsolve::Host&);
    struct Case {
        const char* name;
        BoxBoardState st;
        Step step;
        const char* text;
        bool result;
    };
    // Texts give cells 1-based as (x+1,y+1), followed by the cell's candidates after the removal.
    // In the column case, (0,2) "123" loses 1 from the pair 12, so the text reads "(1,3)  [23]".
    // It then also loses 2 and is left with "3" alone, and that case expects true. The row case
    // ends with no single left and expects false.
    Case cases[] = {
        {"naked pair in a column", board6("123456", {{0, 0, "12"}, {0, 1, "12"}, {0, 2, "123"}}), nbsolve::reloadsf06,
         "(1,3)  [23]  直向 2 格固定數12", true},
        {"naked pair in a row", board6("123456", {{0, 0, "56"}, {1, 0, "56"}, {3, 0, "2345"}, {0, 3, "1234"}}),
         nbsolve::reloadsf06, "(3,1)  [12346]  橫列 2 格固定數56", false},
        {"naked pair in a box", board6("123456", {{0, 0, "12"}, {1, 1, "12"}}), nbsolve::reloadsf06,
         "(2,1)  [23456] 宮格 2 格固定數12", false},
        {"hidden pair in a column",
         board6("123456", {{0, 0, "1256"}, {0, 1, "3456"}, {0, 2, "1234"}, {0, 3, "1234"}, {0, 4, "1234"}, {0, 5, "1234"}}),
         nbsolve::reloadsf064, "(1,1)  [156]  直向 2 數固定格 AB", false},
        {"xy-wing", board6("123456", {{0, 0, "12"}, {4, 0, "13"}, {0, 4, "23"}}), nbsolve::reloadsf08,
         "(5,5)  [12456]   三組數對 123/3", true},
        {"box-place hypothesis", board6("23456", {{0, 0, "123456"}, {1, 0, "12345"}, {0, 4, "12345"}}),
         nbsolve::reloadsf072, "(1,1)  [23456]   假設數字組 無解排除 1", true},
        {"two-place case analysis", board6("23456", {{0, 0, "123456"}, {1, 0, "12345"}, {3, 0, "12"}}),
         nbsolve::reloadsf07, "(4,1)  [2]  Colors 假設 兩組數字組 1", true},
        {"three-place case analysis", board6("23456", {{0, 0, "123456"}, {1, 0, "123456"}, {2, 0, "123456"}, {3, 0, "12"}}),
         nbsolve::reloadsf07, "(4,1)  [2]  Colors 假設 三組數字組 1", true},
        {"single-cell hypothesis", board6("23456", {{0, 0, "12"}, {1, 0, "12345"}, {0, 4, "12345"}}),
         nbsolve::reloadsf067, "(1,1)  [2]   單格直接假設數字 1", true},
    };
    for (Case& k : cases) {
        nbsolve::Headless h(k.st);
        // nbSingle is cleared on the case's own board, which the host was just built on, so each
        // case starts with the flag down.
        k.st.nbSingle = false;
        EXPECT_EQ(k.step(h), k.result) << k.name;
        ASSERT_FALSE(h.status.empty()) << k.name;
        EXPECT_EQ(h.status.front(), k.text) << k.name;
        // With nbStepPause left off, these steps write only to status; the rectangle test below
        // turns it on and sees the text copied into messages.
        EXPECT_TRUE(h.messages.empty()) << k.name;
    }
}

TEST(NboxSteps, RectangleTextsAndSingles) {
    // Symbol 1 only in columns 1 and 5 of rows 1 and 3: column 1 of row 2 loses it.
    BoxBoardState st = board6("123456", {{1, 0, "23456"}, {2, 0, "23456"}, {3, 0, "23456"}, {5, 0, "23456"},
                                         {1, 2, "23456"}, {2, 2, "23456"}, {3, 2, "23456"}, {5, 2, "23456"},
                                         {0, 1, "12"}});
    // Turning on the step pause makes the step copy its text into messages as well, which the test
    // checks against status[0].
    st.nbStepPause = true;
    nbsolve::Headless h(st);
    // The second argument is the symbol looked at. Rows 0 and 2 hold symbol 1 only at x=0 and x=4,
    // so the cell (0,1) "12" loses 1. It is left with "2", and that is why nbSingle is expected to
    // be raised.
    EXPECT_TRUE(nbsolve::reloadsf054(h, 1));
    ASSERT_EQ(h.status.size(), 1u);
    EXPECT_EQ(h.status[0], "(1,2)  [2]   直矩形 1");
    ASSERT_EQ(h.messages.size(), 1u);
    EXPECT_EQ(h.messages[0], h.status[0]);
    EXPECT_TRUE(st.nbSingle);
}

TEST(NboxSteps, ColumnRectangle) {
    // Symbol 1 in rows 1 and 5 of columns 1 and 3 only; row 1 also holds it in column 6.
    BoxBoardState st = board6("23456", {{0, 0, "123456"}, {0, 4, "123456"}, {2, 0, "123456"}, {2, 4, "123456"},
                                        {5, 0, "12"}, {4, 4, "123456"}});
    // The other columns get every symbol in rows 1, 2, 3 and 5 (0-based), so only columns 0 and 2
    // keep symbol 1 confined to rows 0 and 4. The eliminations then fall on (5,0) and (4,4); the
    // first text is for (5,0) "12", which is left with "2".
    for (int x : {1, 3, 4, 5})
        for (int y : {1, 2, 3, 5}) st.setCand(x, y, "123456");
    nbsolve::Headless h(st);
    EXPECT_TRUE(nbsolve::reloadsf054(h, 1));
    ASSERT_EQ(h.status.size(), 1u);
    EXPECT_EQ(h.status[0], "(6,1)  [2]  橫矩形 1");
    EXPECT_TRUE(st.nbSingle);
}

// The first argument is the side N, used to sort symbols. The result is the two symbols that are
// not shared, in sorted order, followed by the shared one. So "31" and "12" give "23" then "1".
// Equal pincers and disjoint pincers both give the empty string.
TEST(NboxSteps, WingStringOfTwoPincers) {
    struct Case { const char* p1; const char* p2; const char* want; };
    const Case cases[] = {
        {"13", "23", "123"}, {"31", "12", "231"}, {"12", "12", ""}, {"12", "34", ""}, {"29", "19", "129"}
    };
    for (const Case& k : cases) {
        EXPECT_EQ(nbsolve::reloadsf082(9, k.p1, k.p2), k.want) << k.p1 << " " << k.p2;
    }
}

TEST(NboxPlaceMaps, ReductionAndUnitTests) {
    // Symbol 1 on a 6-board: box 0 holds it only in column 1.
    BoxBoardState st = board6("123456", {{0, 0, "2"}, {2, 0, "2"}, {0, 1, "2"}, {2, 1, "2"}});
    nbsolve::PlaceMap v = nbsolve::placeMapOf(st, 1);
    const nbsolve::PlaceMap r = nbsolve::reloadsf050(st, v);
    // Since box 0 must place symbol 1 in column 1, the reduction clears column 1 in every row
    // outside the box's band, that is rows 2 to 5. Places in other columns, such as (0,2), stay.
    for (int y = 2; y < 6; ++y) EXPECT_FALSE(r.get(1, y)) << y;
    EXPECT_TRUE(r.get(1, 0));
    EXPECT_TRUE(r.get(0, 2));
    // stVar with an empty place string keeps one place of the box; with letters it keeps the
    // k-th named one and leaves unnamed places alone.
    const BoxBoardState full = board6("123456", {});
    // Place index p counts across the box's rows: p=4 in a 3x2 box is (p%3, p/3), which is (1,1).
    // Only that place of box 0 is kept, and the reduction then clears the rest of row 1 outside
    // the box.
    const nbsolve::PlaceMap one = nbsolve::stVar(full, nbsolve::placeMapOf(full, 3), 0, 4, "");
    EXPECT_TRUE(one.get(1, 1));
    EXPECT_FALSE(one.get(0, 0));
    EXPECT_FALSE(one.get(4, 1));  // the rest of its row, by the reduction
    // GetPs("ACE",2) is 2, so the kept place is C, at (2,0). The other named places, A at (0,0)
    // and E at place 4 at (1,1), are cleared, while B at (1,0) was not named and is kept.
    const nbsolve::PlaceMap named = nbsolve::stVar(full, nbsolve::placeMapOf(full, 3), 0, 2, "ACE");
    EXPECT_FALSE(named.get(0, 0));
    EXPECT_TRUE(named.get(2, 0));
    EXPECT_FALSE(named.get(1, 1));
    EXPECT_TRUE(named.get(1, 0));  // not named: left alone
    struct Ps { const char* s; int i; int want; };
    // GetPs returns the i-th letter (1-based) as an offset from 'A': "ACE" gives 0, 2 and 4. An
    // index past the end, or an empty string, gives 0.
    const Ps ps[] = {{"ACE", 1, 0}, {"ACE", 2, 2}, {"ACE", 3, 4}, {"AC", 3, 0}, {"", 1, 0}};
    for (const Ps& p : ps) EXPECT_EQ(nbsolve::GetPs(p.s, p.i), p.want) << p.s << p.i;
    // Every box and column has a place of symbol 2, but row 4 has none.
    BoxBoardState rows = board6("123456", {{0, 3, "13456"}, {1, 3, "13456"}, {2, 3, "13456"}, {3, 3, "13456"},
                                           {4, 3, "13456"}, {5, 3, "13456"}});
    // Symbol 2 is missing from all of row 3 (0-based), while every box and column still has a
    // place for it. With -1, only stXVar reports this, and stErrVar flags the map of symbol 2 but
    // not the map of symbol 1.
    const nbsolve::PlaceMap m = nbsolve::placeMapOf(rows, 2);
    EXPECT_FALSE(nbsolve::stZVar(rows, m, -1));
    EXPECT_FALSE(nbsolve::stYVar(rows, m, -1));
    EXPECT_TRUE(nbsolve::stXVar(rows, m, -1));
    EXPECT_TRUE(nbsolve::stErrVar(rows, m));
    EXPECT_FALSE(nbsolve::stErrVar(rows, nbsolve::placeMapOf(rows, 1)));
}

TEST(NboxLoop, PassInWhichEveryStepFailsScoresNine) {
    BoxBoardState st = board6("123456", {});
    nbsolve::Headless h(st);
    // On a board where every cell holds every symbol, no step finds anything: the pass writes no
    // status and still sets the score to 9.
    nbsolve::solveRun(h);
    EXPECT_EQ(st.nbScore, 9);
    EXPECT_TRUE(h.status.empty());
}

TEST(NboxLoop, ShortRecordAndSolvedBoardLeaveTheScore) {
    BoxBoardState st = board6("123456", {});
    // A host built with 19 as its second argument leaves nbScore at 0 after the run.
    nbsolve::Headless shortRecord(st, 19);
    nbsolve::solveRun(shortRecord);
    EXPECT_EQ(st.nbScore, 0);
    // A dead cell is no count: the loop still ends.
    BoxBoardState dead = board6("123456", {});
    // Row 0 gets 1 to 5 at x=0..4 and (5,1) gets 6. (5,0) can then take nothing, and its
    // candidates are emptied as well. The run has to end all the same, and getnn must report the
    // board dead.
    for (int x = 0; x < 5; ++x) nbsolve::drawState(dead, x, 0, std::to_string(x + 1));
    nbsolve::drawState(dead, 5, 1, "6");
    dead.setCandSet(5, 0, {});
    nbsolve::Headless hd(dead);
    nbsolve::solveRun(hd);
    EXPECT_TRUE(nbsolve::getnn(dead).dead);
}

// ---- generated puzzles ----

struct Shape { int w, h; };

// Runs the window's answer loop without the window: place the singles in sweeps, running the
// solve loop after each, and check every candidate against the solution as it goes.
void answerChecked(BoxBoardState& st, const std::vector<int>& solution, const std::string& label) {
    // The solution is read row by row, as solution[y*N+x].
    const int N = st.side();
    nbsolve::Headless h(st);
    // Soundness means every empty cell still holds its solution symbol as a candidate and every
    // placed cell holds exactly that symbol. An ASSERT inside this lambda only leaves the lambda.
    auto sound = [&] {
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                const int want = solution[static_cast<size_t>(y * N + x)];
                if (st.isEmpty(x, y)) ASSERT_TRUE(st.candSet(x, y).has(want)) << label << " (" << x << "," << y << ")";
                else ASSERT_EQ(st.valueNum(x, y), want) << label << " (" << x << "," << y << ")";
            }
    };
    // The callback runs sound() and then reports false once a fatal failure has been recorded, so
    // the caller learns of a broken state through the return value rather than through the ASSERT.
    nbsolve::answerAll(h, [&] {
        sound();
        return !::testing::Test::HasFatalFailure();
    });
    // A last check after the loop covers the state it ended in.
    sound();
}

using nboxgen::stateOf;

TEST(NboxSoundness, GeneratedPuzzlesAreUniqueAndSolvedSoundly) {
    // Sides run from 6 (3x2) to 25 (5x5). Shapes with a side of at most 12 get six seeds and the
    // larger ones get two.
    const Shape shapes[] = {{3, 2}, {4, 2}, {3, 3}, {5, 2}, {4, 3}, {5, 3}, {4, 4}, {5, 5}};
    for (const Shape& s : shapes)
        for (std::uint64_t seed = 1; seed <= (s.w * s.h <= 12 ? 6u : 2u); ++seed) {
            // The seed mixes in the shape: for 3x2 and seed 1 it is 1*7919 + 32 = 7951, so each
            // shape draws its own puzzles.
            const nboxgen::Puzzle p = nboxgen::generate(s.w, s.h, seed * 7919 + static_cast<std::uint64_t>(s.w * 10 + s.h));
            const std::string label = std::to_string(s.w) + "x" + std::to_string(s.h) + " #" + std::to_string(seed);
            std::vector<int> sol;
            // Asking the exact-cover solver for up to 2 solutions and getting 1 proves the givens
            // are unique. The next line checks that this solution is the generator's.
            ASSERT_EQ(exact_cover::Dlx::solve(s.w, s.h, p.givens, 2, &sol), 1) << label;
            ASSERT_EQ(sol, p.solution) << label;
            BoxBoardState st = stateOf(p);
            answerChecked(st, p.solution, label);
            // answerChecked's ASSERTs only leave that function, so the test stops here once one
            // puzzle has failed.
            if (HasFatalFailure()) return;
        }
}

TEST(NboxSoundness, NineByNineShapeAgreesWithTheKnownSolutionsOfTop95) {
    // The puzzle file is read from SHUDU_DATA_DIR. If it cannot be opened, no line is read and the
    // final EXPECT_GT fails.
    std::ifstream in(std::string(SHUDU_DATA_DIR) + "/top95.txt");
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Lines shorter than 81 characters are skipped. In the others, each of the first 81
        // characters outside 1-9 becomes a blank (0).
        if (line.size() < 81) continue;
        ++n;
        nboxgen::Puzzle p;
        p.w = p.h = 3;
        for (int i = 0; i < 81; ++i) p.givens.push_back(line[static_cast<size_t>(i)] >= '1' && line[static_cast<size_t>(i)] <= '9' ? line[static_cast<size_t>(i)] - '0' : 0);
        exact::Grid g{};
        for (int i = 0; i < 81; ++i) g[static_cast<size_t>(i)] = static_cast<std::uint8_t>(p.givens[static_cast<size_t>(i)]);
        // The 9x9 solver is likewise asked for up to 2 solutions, and 1 must come back; its
        // solution is then the reference for answerChecked.
        const exact::Outcome known = exact::Solver::solve(g, 2);
        ASSERT_EQ(known.solutions, 1) << line;
        std::vector<int> sol(known.solution.begin(), known.solution.end());
        BoxBoardState st = stateOf(p);
        answerChecked(st, sol, line);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(n, 0);
}

}  // namespace

namespace {

// The box-and-line reduction told cell by cell, as a reference for the row-mask one.
nbsolve::PlaceMap referenceReduce(const BoxBoardState& st, nbsolve::PlaceMap v) {
    // Reference reduction: it repeats full sweeps over every box until a sweep clears nothing, so
    // one clearing can lead to further ones.
    const int N = st.side(), w = st.nbBoxW, h = st.nbBoxH;
    auto inBox = [&](int b, int x, int y) { return st.boxOf(x, y) == b; };
    for (bool changed = true; changed;) {
        changed = false;
        for (int b = 0; b < N; ++b) {
            std::vector<std::pair<int, int>> places;
            for (int y = 0; y < N; ++y)
                for (int x = 0; x < N; ++x)
                    if (inBox(b, x, y) && v.get(x, y)) places.push_back({x, y});
            // A box with no place for the symbol has nothing to point or claim and is skipped.
            if (places.empty()) continue;
            bool oneCol = true, oneRow = true;
            for (auto [x, y] : places) {
                oneCol = oneCol && x == places[0].first;
                oneRow = oneRow && y == places[0].second;
            }
            // When all of the box's places share one column, that column is cleared in the other
            // box bands, where y/h differs. For a 3x2 box 0 holding places only at (1,0) and
            // (1,1), this clears (1,2) through (1,5). The row case below does the same with x/w.
            if (oneCol)
                for (int y = 0; y < N; ++y)
                    if (y / h != places[0].second / h && v.get(places[0].first, y)) { v.clear(places[0].first, y); changed = true; }
            if (oneRow)
                for (int x = 0; x < N; ++x)
                    if (x / w != places[0].first / w && v.get(x, places[0].second)) { v.clear(x, places[0].second); changed = true; }
            // When a column has places and all of them lie in box b, the symbol must go in that
            // column within the box, so every place of the box in another column is cleared. The
            // loop after this one does the same for rows.
            for (int x = 0; x < N; ++x) {
                bool inside = false, outside = false;
                for (int y = 0; y < N; ++y) {
                    if (!v.get(x, y)) continue;
                    (inBox(b, x, y) ? inside : outside) = true;
                }
                if (!inside || outside) continue;
                for (int y = 0; y < N; ++y)
                    for (int x2 = 0; x2 < N; ++x2)
                        if (x2 != x && inBox(b, x2, y) && v.get(x2, y)) { v.clear(x2, y); changed = true; }
            }
            for (int y = 0; y < N; ++y) {
                bool inside = false, outside = false;
                for (int x = 0; x < N; ++x) {
                    if (!v.get(x, y)) continue;
                    (inBox(b, x, y) ? inside : outside) = true;
                }
                if (!inside || outside) continue;
                for (int y2 = 0; y2 < N; ++y2)
                    for (int x = 0; x < N; ++x)
                        if (y2 != y && inBox(b, x, y2) && v.get(x, y2)) { v.clear(x, y2); changed = true; }
            }
        }
    }
    return v;
}

// Box shapes that are not square, such as 2x3 and 3x5, are included, so any mix-up between box
// width and height would show.
TEST(NboxPlaceMaps, ReductionAgreesWithTheCellByCellReference) {
    const Shape shapes[] = {{3, 2}, {2, 3}, {4, 3}, {5, 2}, {4, 4}, {5, 3}, {3, 5}};
    std::mt19937 rng(7);
    for (const Shape& s : shapes) {
        BoxBoardState st;
        st.nbBoxW = s.w;
        st.nbBoxH = s.h;
        st.resetCells();
        const int N = st.side();
        for (int trial = 0; trial < 300; ++trial) {
            nbsolve::PlaceMap v;
            // Each trial fills the map at a random density from 5% to 44%, covering both sparse
            // and dense maps; PlaceMap equality must hold for every trial.
            const int density = 5 + static_cast<int>(rng() % 40);
            for (int y = 0; y < N; ++y)
                for (int x = 0; x < N; ++x)
                    if (static_cast<int>(rng() % 100) < density) v.set(x, y);
            ASSERT_EQ(nbsolve::reloadsf050(st, v), referenceReduce(st, v)) << s.w << "x" << s.h << " #" << trial;
        }
    }
}

// The propagation of a one-symbol hypothesis told literally: every map rebuilt from the board and
// reduced cell by cell on every look, nothing kept between looks.
bool referencePropagation(const BoxBoardState& st, nbsolve::PlaceMap v, int dn) {
    // forced[y*N+x] is the symbol the propagation has fixed at a cell, and 0 where none is fixed.
    const int N = st.side();
    std::vector<int> forced(static_cast<size_t>(N * N), 0);
    // recordLone marks every place of m whose box stZVar flags as forced to n. It returns whether
    // any cell changed to n; a cell may change from another symbol to n.
    auto recordLone = [&](const nbsolve::PlaceMap& m, int n) {
        bool changed = false;
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                int& f = forced[static_cast<size_t>(y * N + x)];
                if (m.get(x, y) && nbsolve::stZVar(st, m, st.boxOf(x, y)) && f != n) {
                    f = n;
                    changed = true;
                }
            }
        return changed;
    };
    // The hypothesis map is reduced first. A contradiction found already here answers true without
    // looking at the other symbols.
    v = referenceReduce(st, v);
    recordLone(v, dn);
    if (nbsolve::stErrVar(st, v)) return true;
    // Each sweep rebuilds every symbol's map from the board, while the hypothesis symbol dn takes
    // its map from v. Places at cells forced to another symbol are removed; for dn they are also
    // removed from v, which starts another sweep. Each map is then reduced, checked for a
    // contradiction, and its lone places are recorded.
    for (bool changed = true; changed;) {
        changed = false;
        for (int e = 1; e <= N; ++e) {
            nbsolve::PlaceMap m = e != dn ? nbsolve::placeMapOf(st, e) : referenceReduce(st, v);
            for (int y = 0; y < N; ++y)
                for (int x = 0; x < N; ++x) {
                    const int f = forced[static_cast<size_t>(y * N + x)];
                    if (f == 0 || f == e || !m.get(x, y)) continue;
                    m.clear(x, y);
                    if (e == dn) {
                        v.clear(x, y);
                        changed = true;
                    }
                }
            m = referenceReduce(st, m);
            if (nbsolve::stErrVar(st, m)) return true;
            if (recordLone(m, e)) changed = true;
        }
    }
    // No contradiction was found once a sweep neither shrank v nor recorded a new forcing.
    return false;
}

// The propagation keeps each symbol's map reduced from look to look and starts a hypothesis from
// the board's reduced map: it must answer as the literal one does, contradiction or not.
TEST(NboxPlaceMaps, PropagationAgreesWithTheLiteralOne) {
    const Shape shapes[] = {{3, 2}, {4, 2}, {3, 3}, {5, 2}, {4, 3}};
    bool sawTrue = false, sawFalse = false;
    for (const Shape& s : shapes)
        for (std::uint64_t seed = 1; seed <= 2; ++seed) {
            BoxBoardState st = nboxgen::stateOf(nboxgen::generate(s.w, s.h, seed * 104729 + static_cast<std::uint64_t>(s.w * 10 + s.h)));
            nbsolve::Headless host(st);
            // Running the solve loop first gives boards with narrowed candidates, so both outcomes
            // turn up among the hypotheses.
            nbsolve::solveRun(host);  // candidates narrowed as the hypothesis steps meet them
            const int N = st.side();
            nbsolve::MapCache cache(st);
            for (int y = 0; y < N; ++y)
                for (int x = 0; x < N; ++x) {
                    const nbox::SymSet cand = st.candSet(x, y);
                    if (!st.isEmpty(x, y) || cand.count() < 2) continue;
                    // p is the cell's place in its box: for 3x2 and the cell (4,1), (1%2)*3 + 4%3
                    // = 4. This is the index stVar and onePlace take.
                    const int b = st.boxOf(x, y), p = (y % s.h) * s.w + x % s.w;
                    for (int n = cand.first(); n != 0; n = cand.next(n)) {
                        const nbsolve::PlaceMap literal = nbsolve::stVar(st, nbsolve::placeMapOf(st, n), b, p, "");
                        const bool want = referencePropagation(st, literal, n);
                        (want ? sawTrue : sawFalse) = true;
                        const std::string at = std::to_string(s.w) + "x" + std::to_string(s.h) + " #" + std::to_string(seed) +
                                               " (" + std::to_string(x) + "," + std::to_string(y) + ") " + std::to_string(n);
                        // stErr1Var is checked two ways: once on the literal single-place map and
                        // once on the map onePlace builds from the cache's reduced map with the
                        // cache passed in. Both must match the reference.
                        ASSERT_EQ(nbsolve::stErr1Var(st, literal, st.sym(n)), want) << at;
                        ASSERT_EQ(nbsolve::stErr1Var(st, nbsolve::onePlace(st, cache.reduced(n), b, p), st.sym(n), &cache), want) << at;
                    }
                }
        }
    // Requiring both a contradiction and a non-contradiction keeps the comparison from passing on
    // one outcome alone.
    EXPECT_TRUE(sawTrue && sawFalse);
}

// The box-place hypothesis told literally: every map rebuilt from the board and reduced cell by
// cell for every place tried; the cell and symbol of its first elimination, or none.
bool literalBoxPlace(const BoxBoardState& st, int& ox, int& oy, int& on) {
    const int N = st.side(), w = st.nbBoxW, h = st.nbBoxH;
    for (int k = 1; k <= N; ++k) {
        const nbsolve::PlaceMap a = nbsolve::placeMapOf(st, k);
        for (int b = 0; b < N; ++b) {
            std::vector<int> places;
            for (int p = 0; p < N; ++p)
                if (a.get((b % h) * w + p % w, (b / h) * h + p / w)) places.push_back(p);
            if (places.size() < 2 || places.size() > 5) continue;
            for (int p : places) {
                nbsolve::PlaceMap m = a;
                for (int q = 0; q < N; ++q)
                    if (q != p) m.clear((b % h) * w + q % w, (b / h) * h + q / w);
                // Keeping only place p in the box and reducing: a contradiction means the symbol
                // cannot go at p.
                if (!nbsolve::stErrVar(st, referenceReduce(st, m))) continue;
                const int x = (b % h) * w + p % w, y = (b / h) * h + p / w;
                // The first such place counts only if its cell still holds k among at least two
                // candidates. The search order is symbol, then box, then place.
                if (st.candSet(x, y).has(k) && st.candCount(x, y) >= 2) {
                    ox = x;
                    oy = y;
                    on = k;
                    return true;
                }
            }
        }
    }
    return false;
}

// The box-place step keeps answers from call to call while the maps only lose places: as the
// board narrows, and on a new board, it must eliminate what the literal step eliminates.
TEST(NboxHypotheses, BoxPlaceStepAgreesWithTheLiteralOneAsTheBoardNarrows) {
    const Shape shapes[] = {{3, 2}, {4, 2}, {3, 3}, {4, 3}};
    std::mt19937 rng(5);
    bool eliminated = false;
    for (const Shape& s : shapes)
        for (std::uint64_t seed = 1; seed <= 2; ++seed) {
            BoxBoardState st = nboxgen::stateOf(nboxgen::generate(s.w, s.h, seed * 6271 + static_cast<std::uint64_t>(s.w * 10 + s.h)));
            const int N = st.side();
            for (int round = 0; round < 40; ++round) {
                int wx = -1, wy = -1, wn = 0;
                const bool want = literalBoxPlace(st, wx, wy, wn);
                // The board is copied before the step runs, so the literal elimination can be
                // checked against the state before it.
                BoxBoardState before = st;
                nbsolve::Headless host(st);
                // A new host is built each round on the same board, and the step must agree with
                // the literal search on whether anything is found.
                ASSERT_EQ(nbsolve::reloadsf072(host), want) << s.w << "x" << s.h << " #" << seed << " round " << round;
                if (want) {
                    eliminated = true;
                    // The cell and symbol the literal search found first must have been removed by
                    // the step.
                    ASSERT_TRUE(before.candSet(wx, wy).has(wn) && !st.candSet(wx, wy).has(wn))
                        << s.w << "x" << s.h << " #" << seed << " round " << round;
                } else {
                    // Nothing to find: lose a random candidate, never a cell's last.
                    const int c = static_cast<int>(rng() % static_cast<unsigned>(N * N));
                    // When nothing is found, the lowest candidate of a random cell with at least
                    // two is removed, so over 40 rounds the maps only lose places.
                    nbox::SymSet cs = st.candSet(c % N, c / N);
                    if (cs.count() >= 2) {
                        cs.reset(cs.first());
                        st.setCandSet(c % N, c / N, cs);
                    }
                }
            }
        }
    EXPECT_TRUE(eliminated);
}

// A hypothesis started where its run on an earlier board ended, after the board lost candidates
// (some of them the solution's, so that contradictions come too), answers as a fresh literal run.
TEST(NboxPlaceMaps, PropagationFromAnEarlierEndAgreesWithTheLiteralOne) {
    const Shape shapes[] = {{3, 2}, {4, 2}, {3, 3}, {4, 3}};
    std::mt19937 rng(11);
    bool sawTrue = false, sawFalse = false;
    for (const Shape& s : shapes)
        for (std::uint64_t seed = 1; seed <= 2; ++seed) {
            BoxBoardState st = nboxgen::stateOf(nboxgen::generate(s.w, s.h, seed * 7717 + static_cast<std::uint64_t>(s.w * 10 + s.h)));
            const int N = st.side();
            // Each hypothesis keeps its cell and symbol, the end state its run reached, and
            // whether that run ended without a contradiction.
            struct Hyp { int x, y, n; nbsolve::PropagationEnd end; bool ended; };
            std::vector<Hyp> hyps;
            {
                nbsolve::MapCache cache(st);
                for (int y = 0; y < N; ++y)
                    for (int x = 0; x < N; ++x) {
                        const nbox::SymSet cand = st.candSet(x, y);
                        if (!st.isEmpty(x, y) || cand.count() < 2) continue;
                        for (int n = cand.first(); n != 0; n = cand.next(n)) {
                            Hyp hy{x, y, n, {}, false};
                            const nbsolve::PlaceMap m = nbsolve::onePlace(st, cache.reduced(n), st.boxOf(x, y), (y % s.h) * s.w + x % s.w);
                            // ended is true when stErr1Var reports no contradiction; the end state
                            // is written to hy.end.
                            hy.ended = !nbsolve::stErr1Var(st, m, st.sym(n), &cache, nullptr, &hy.end);
                            hyps.push_back(std::move(hy));
                        }
                    }
            }
            for (int round = 0; round < 3; ++round) {
                // Candidates lost at random, never a cell's last.
                for (int y = 0; y < N; ++y)
                    for (int x = 0; x < N; ++x) {
                        nbox::SymSet c = st.candSet(x, y);
                        // Each empty cell with at least two candidates loses one random candidate
                        // with a chance of 1 in 4, and never its last.
                        if (!st.isEmpty(x, y) || c.count() < 2 || rng() % 4 != 0) continue;
                        int pick = static_cast<int>(rng() % static_cast<unsigned>(c.count()));
                        int n = c.first();
                        while (pick-- > 0) n = c.next(n);
                        c.reset(n);
                        st.setCandSet(x, y, c);
                    }
                nbsolve::MapCache cache(st);
                for (Hyp& hy : hyps) {
                    // A hypothesis whose symbol has left its cell has nothing to start from and is
                    // skipped.
                    if (!st.candSet(hy.x, hy.y).has(hy.n)) continue;
                    const int b = st.boxOf(hy.x, hy.y), p = (hy.y % s.h) * s.w + hy.x % s.w;
                    const bool want = referencePropagation(st, nbsolve::stVar(st, nbsolve::placeMapOf(st, hy.n), b, p, ""), hy.n);
                    (want ? sawTrue : sawFalse) = true;
                    nbsolve::PropagationEnd next;
                    // The earlier end is passed in only when that run ended without a
                    // contradiction; otherwise the run starts fresh.
                    const bool got = nbsolve::stErr1Var(st, nbsolve::onePlace(st, cache.reduced(hy.n), b, p), st.sym(hy.n), &cache,
                                                        hy.ended ? &hy.end : nullptr, &next);
                    ASSERT_EQ(got, want) << s.w << "x" << s.h << " #" << seed << " round " << round << " (" << hy.x << "," << hy.y
                                         << ") " << hy.n;
                    // The stored end moves forward only after a run without a contradiction, so a
                    // contradicted hypothesis keeps its older end for the next round.
                    if (!got) {
                        hy.end = std::move(next);
                        hy.ended = true;
                    }
                }
            }
        }
    EXPECT_TRUE(sawTrue && sawFalse);
}

}  // namespace

namespace {

// Naked and hidden subsets told literally, on candidate strings and with every combination of
// puzl::combos: the reference for the pruned search.
struct LiteralSubsets {
    int w, h, N;
    // Cells whose value string is not empty are placed. Placed cells keep an empty candidate
    // string in cand, so they add nothing to unions or place searches.
    std::vector<std::string> cand, value;  // by y * N + x
    std::vector<std::string> texts;

    std::string& c(int x, int y) { return cand[static_cast<size_t>(y * N + x)]; }
    bool empty(int x, int y) const { return value[static_cast<size_t>(y * N + x)].empty(); }
    // kind 0 is column u with y=p, kind 1 is row u with x=p, and kind 2 is box u, using the same
    // place mapping as the box-place search.
    void cell(int kind, int u, int p, int& x, int& y) const {
        if (kind == 0) { x = u; y = p; }
        else if (kind == 1) { x = p; y = u; }
        else { x = (u % h) * w + p % w; y = (u / h) * h + p / w; }
    }
    // Each removal appends its text, with the cell's 1-based position and the candidates left, and
    // returns what is left so the callers can stop on a single.
    std::string remove(int x, int y, char s, const std::string& tail) {
        c(x, y) = puzl::delChar(c(x, y), std::string(1, s));
        texts.push_back("(" + std::to_string(x + 1) + "," + std::to_string(y + 1) + ")  [" + c(x, y) + tail);
        return c(x, y);
    }
    // Subsets of size 2 to 5 are tried in order of size, then unit kind (column, row, box), then
    // unit.
    bool naked() {
        for (int k = 2; k <= 5; ++k)
            for (int kind = 0; kind < 3; ++kind)
                for (int u = 0; u < N; ++u) {
                    std::string e;
                    for (int p = 0; p < N; ++p) {
                        int x, y;
                        cell(kind, u, p, x, y);
                        if (empty(x, y)) e += static_cast<char>('A' + p);
                    }
                    // A unit with at most k empty cells is skipped, since k of them cannot leave
                    // another cell to clear.
                    if (static_cast<int>(e.size()) <= k) continue;
                    // combos yields all k-letter combinations joined end to end, so the loop below
                    // steps through them k letters at a time.
                    const std::string all = puzl::combos(k, e);
                    for (size_t i = 0; i < all.size(); i += static_cast<size_t>(k)) {
                        const std::string combo = all.substr(i, static_cast<size_t>(k));
                        std::string joined;
                        for (char pc : combo) {
                            int x, y;
                            cell(kind, u, pc - 'A', x, y);
                            joined += c(x, y);
                        }
                        const std::string U = puzl::uniqChars(joined);
                        // The combination is a naked subset when its cells' candidates together
                        // hold exactly k symbols.
                        if (static_cast<int>(U.size()) != k) continue;
                        // The word strings must match the step's texts exactly, including one
                        // space before 宮格 here and two in the hidden search.
                        const char* words = kind == 0 ? "]  直向 " : kind == 1 ? "]  橫列 " : "] 宮格 ";
                        // Removals go to the other empty cells with at least two candidates. The
                        // search returns true on the first removal that leaves one candidate, and
                        // removals that do not are logged and kept.
                        for (int p = 0; p < N; ++p) {
                            int x, y;
                            cell(kind, u, p, x, y);
                            if (!empty(x, y) || c(x, y).size() < 2 || combo.find(static_cast<char>('A' + p)) != std::string::npos) continue;
                            for (char s : U)
                                if (c(x, y).find(s) != std::string::npos &&
                                    remove(x, y, s, words + std::to_string(k) + " 格固定數" + U).size() == 1)
                                    return true;
                        }
                    }
                }
        return false;
    }
    // The hidden search takes k-symbol combinations from the union of the unit's candidates,
    // skipping a unit whose union has at most k symbols.
    bool hidden() {
        for (int k = 2; k <= 5; ++k)
            for (int kind = 0; kind < 3; ++kind)
                for (int u = 0; u < N; ++u) {
                    std::string joined;
                    for (int p = 0; p < N; ++p) {
                        int x, y;
                        cell(kind, u, p, x, y);
                        if (empty(x, y)) joined += c(x, y);
                    }
                    const std::string S = puzl::uniqChars(joined);
                    if (static_cast<int>(S.size()) <= k) continue;
                    const std::string all = puzl::combos(k, S);
                    for (size_t i = 0; i < all.size(); i += static_cast<size_t>(k)) {
                        const std::string Q = all.substr(i, static_cast<size_t>(k));
                        std::vector<int> P;
                        for (int p = 0; p < N; ++p) {
                            int x, y;
                            cell(kind, u, p, x, y);
                            if (c(x, y).find_first_of(Q) != std::string::npos) P.push_back(p);
                        }
                        // Q is a hidden subset when exactly k places hold any of its symbols. L
                        // names those places by letter, as in "AB".
                        if (static_cast<int>(P.size()) != k) continue;
                        std::string L;
                        for (int p : P) L += static_cast<char>('A' + p);
                        const char* words = kind == 0 ? "]  直向 " : kind == 1 ? "]  橫列 " : "]  宮格 ";
                        for (int p : P) {
                            int x, y;
                            cell(kind, u, p, x, y);
                            if (!empty(x, y)) continue;
                            const std::string before = c(x, y);
                            // Other symbols are removed from the highest down, stopping with true
                            // when a removal leaves one candidate. In the hidden-pair case, (0,0)
                            // "1256" with Q "56" loses 2 first, which gives "[156]".
                            for (auto it = before.rbegin(); it != before.rend(); ++it)
                                if (Q.find(*it) == std::string::npos && c(x, y).size() >= 2 &&
                                    remove(x, y, *it, words + std::to_string(k) + " 數固定格 " + L).size() == 1)
                                    return true;
                        }
                    }
                }
        return false;
    }
};

TEST(NboxSubsets, PrunedSearchAgreesWithEveryCombination) {
    const Shape shapes[] = {{3, 2}, {4, 2}, {3, 3}};
    std::mt19937 rng(5);
    for (const Shape& s : shapes)
        for (int trial = 0; trial < 150; ++trial)
            for (bool hidden : {false, true}) {
                const int N = s.w * s.h;
                BoxBoardState st;
                st.nbBoxW = s.w;
                st.nbBoxH = s.h;
                st.resetCells();
                LiteralSubsets ref{s.w, s.h, N, std::vector<std::string>(static_cast<size_t>(N * N)),
                                   std::vector<std::string>(static_cast<size_t>(N * N)), {}};
                for (int y = 0; y < N; ++y)
                    for (int x = 0; x < N; ++x) {
                        // One cell in five gets a random value. The others get candidate sets that
                        // are mostly small, so subsets turn up.
                        if (rng() % 5 == 0) {
                            const std::string v = std::to_string(1 + rng() % N);
                            nbsolve::drawState(st, x, y, v);
                            ref.value[static_cast<size_t>(y * N + x)] = v;
                            continue;
                        }
                        // Mostly small candidate sets, so that subsets turn up.
                        const int size = 1 + static_cast<int>(rng() % (rng() % 3 == 0 ? N : 4));
                        std::string cs;
                        for (int n = 1; n <= N; ++n)
                            if (static_cast<int>(rng() % N) < size) cs += std::to_string(n);
                        if (cs.empty()) cs = "1";
                        st.setCand(x, y, cs);
                        ref.c(x, y) = cs;
                    }
                nbsolve::Headless h(st);
                const bool got = hidden ? nbsolve::reloadsf064(h) : nbsolve::reloadsf06(h);
                const bool want = hidden ? ref.hidden() : ref.naked();
                const std::string label = std::to_string(N) + (hidden ? " hidden #" : " naked #") + std::to_string(trial);
                ASSERT_EQ(got, want) << label;
                // Every text must match in order, not just the first, and every empty cell's
                // candidates must end the same.
                ASSERT_EQ(h.status, ref.texts) << label;
                for (int y = 0; y < N; ++y)
                    for (int x = 0; x < N; ++x) {
                        if (ref.empty(x, y)) {
                            ASSERT_EQ(st.nbCand(x, y), ref.c(x, y)) << label;
                        }
                    }
            }
}

}  // namespace

namespace {

// The XY-wing search told literally over every pair, pivot and cell, on a board without symbols.
bool literalWing(BoxBoardState& st, std::string& text) {
    const int N = st.side();
    // Cells are numbered c = y*N + x.
    auto cand = [&](int c) { return st.nbCand(c % N, c / N); };
    for (int i = 0; i <= N * N - 2; ++i)
        for (int j = i + 1; j <= N * N - 1; ++j) {
            // The two pincers are a pair i<j for which reloadsf081 is false, each with exactly two
            // candidates; the wing string must not be empty.
            if (nbsolve::reloadsf081(st, i, j) || cand(i).size() != 2 || cand(j).size() != 2) continue;
            const std::string w = nbsolve::reloadsf082(N, cand(i), cand(j));
            if (w.empty()) continue;
            // x is the shared symbol, the last character of the wing string, and the one
            // eliminated.
            const std::string x = w.substr(2, 1);
            for (int p = 0; p < N * N; ++p) {
                if (!nbsolve::reloadsf081(st, p, i) || !nbsolve::reloadsf081(st, p, j)) continue;
                // The pivot is related by reloadsf081 to both pincers and holds exactly the two
                // other symbols.
                if (puzl::sortSyms(N, cand(p)) != w.substr(0, 2)) continue;
                for (int m = 0; m < N * N; ++m) {
                    // The target is any other cell related to both pincers that holds x. The first
                    // found, in the order i, j, p, m, is eliminated and reported.
                    if (m == p || !nbsolve::reloadsf081(st, m, i) || !nbsolve::reloadsf081(st, m, j)) continue;
                    if (cand(m).find(x) == std::string::npos) continue;
                    // An emptied cell is refilled from its units, which hold no symbol here.
                    const std::string left = puzl::delChar(cand(m), x);
                    st.setCand(m % N, m / N, left.empty() ? std::string("123456") : left);
                    text = "(" + std::to_string(m % N + 1) + "," + std::to_string(m / N + 1) + ")  [" + cand(m) +
                           "]   三組數對 " + w + "/" + x;
                    return true;
                }
            }
        }
    return false;
}

TEST(NboxWing, SearchAgreesWithTheLiteralOrder) {
    std::mt19937 rng(9);
    for (int trial = 0; trial < 300; ++trial) {
        BoxBoardState st = board6("", {});
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) {
                std::string cs;
                const int a = 1 + static_cast<int>(rng() % 6), b = 1 + static_cast<int>(rng() % 6);
                // Each cell gets one or two random symbols in ascending order, and a quarter of
                // the time a "6" is appended as well.
                cs = std::to_string(std::min(a, b));
                if (a != b) cs += std::to_string(std::max(a, b));
                if (rng() % 4 == 0) cs += "6";
                st.setCand(x, y, cs);
            }
        // The literal search runs on a copy, so its removal does not change the board the step
        // sees.
        BoxBoardState ref = st;
        nbsolve::Headless h(st);
        std::string want;
        const bool found = literalWing(ref, want);
        ASSERT_EQ(nbsolve::reloadsf08(h), found) << trial;
        if (found) {
            ASSERT_EQ(h.status.size(), 1u) << trial;
            EXPECT_EQ(h.status[0], want) << trial;
        }
    }
}

}  // namespace

namespace {

TEST(NboxLoop, HiddenSingleIsTheFirstThatIsOnlyFinds) {
    std::mt19937 rng(3);
    for (int trial = 0; trial < 300; ++trial) {
        BoxBoardState st = board6("", {});
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) {
                std::string cs;
                for (int n = 1; n <= 6; ++n)
                    if (rng() % 2) cs += std::to_string(n);
                // Sets below two symbols become "12" so that no cell starts as a naked single.
                if (cs.size() < 2) cs = "12";  // no naked single: the loop reaches the hidden ones
                st.setCand(x, y, cs);
            }
        // The literal scan: cells in order, each cell's symbols in order.
        int wx = -1, wy = -1;
        std::string wd;
        // The outer loops end through wx < 0 once a match is found, while the break only leaves
        // the symbol loop.
        for (int y = 0; y < 6 && wx < 0; ++y)
            for (int x = 0; x < 6 && wx < 0; ++x)
                for (char d : st.nbCand(x, y))
                    if (nbsolve::IsOnly(st, x, y, std::string(1, d))) {
                        wx = x;
                        wy = y;
                        wd = std::string(1, d);
                        break;
                    }
        BoxBoardState before = st;
        nbsolve::Headless h(st);
        nbsolve::solveRun(h);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) {
                // After the run, the found cell must hold only the found symbol and every other
                // cell must be unchanged; when no symbol was found, nothing is checked.
                const std::string want = (x == wx && y == wy) ? wd : before.nbCand(x, y);
                if (wx >= 0) {
                    ASSERT_EQ(st.nbCand(x, y), want) << trial << " (" << x << "," << y << ")";
                }
            }
    }
}

}  // namespace
