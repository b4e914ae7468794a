// The nine digit maps from one reading of the board give what digitPlaces gives digit by digit:
// the same maps, the same writes to the board and the same report of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/digit_map_ops.h"
#include "tests/fixture.h"

namespace {

struct Cell {
    int c, r;
    const char* cand;
    const char* digit = "";
};

struct Case {
    const char* name;
    const char* background;
    std::vector<Cell> cells;
    bool noBoxes = false;
};

// A second window beside the fixture's, set up alike.
struct BoardPlacesTest : testing_support::BoardFixture {
    ui::MemoryPlatform platform2;
    puzl::Module module2;
    board::Formpz g{platform2, module2};

    static void load(board::Formpz& w, const Case& k) {
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) {
                w.cellDigit(c, r).clear();
                w.candText(c, r) = k.background;
                w.regionCode(c, r).clear();
            }
        for (const Cell& cell : k.cells) {
            w.candText(cell.c, cell.r) = cell.cand;
            w.cellDigit(cell.c, cell.r) = cell.digit;
        }
        w.noBoxes = k.noBoxes;
        w.explainMode = 1;
        w.explainText.clear();
        w.placedCount = 0;
    }
    void expectSameBoards(const char* when) {
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) EXPECT_EQ(g.candText(c, r), f.candText(c, r)) << when << " (" << c << "," << r << ")";
        EXPECT_EQ(g.explainText, f.explainText) << when;
        EXPECT_EQ(g.placedCount, f.placedCount) << when;
    }
};

const std::vector<Case> kCases = {
    // 1 only at (0,0): the fetch of 1 writes a hidden single, which the later digits see.
    {"hidden single", "23456789", {{0, 0, "1289"}, {4, 4, "78"}}},
    {"filled cells with stale candidates", "1234", {{0, 0, "1234", "5"}, {3, 3, "789", "9"}, {8, 8, "", "2"}}},
    {"damaged texts", "123", {{0, 0, "11a"}, {1, 0, "0"}, {2, 0, ""}, {5, 5, "x9"}, {6, 6, "99"}}},
    {"no boxes", "23456789", {{0, 0, "189"}}, true},
};

TEST_F(BoardPlacesTest, FetchesAgreeWithDigitPlaces) {
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.name);
        load(f, k);
        load(g, k);
        solver::Ctx xf{f, f.form.surface}, xg{g, g.form.surface};
        solver::mapmask::BoardPlaces places(xg);
        for (int d = 0; d <= 10; ++d) {
            bool wroteF = false, wroteG = false;
            const auto mf = solver::mapmask::digitPlaces(xf, d, &wroteF);
            const auto mg = places.fetch(d, &wroteG);
            EXPECT_EQ(mg.rows, mf.rows) << "digit " << d;
            EXPECT_EQ(wroteG, wroteF) << "digit " << d;
        }
        expectSameBoards("after the fetches");

        // A write of the owner's own, reported, shows in the next fetch.
        f.candText(4, 4) = g.candText(4, 4) = "3";
        places.markWritten();
        EXPECT_EQ(places.fetch(3).rows, solver::mapmask::digitPlaces(xf, 3).rows);
        expectSameBoards("after a reported write");
    }
}

}  // namespace
