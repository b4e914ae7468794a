// "全部解答" on non-3x3 boards gives exactly what it gave when these checksums were taken: every
// repaint, step text and message in order, each placement, the score and the final board. A change
// meant only to make the solver faster must leave every one of them as it is.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/golden_record.h"
#include "tools/nbox_answer_trace.h"
#include "tools/nbox_boards.h"

namespace {

struct Board {
    int w, h;
    std::uint64_t seed;   // a generated puzzle when givens is empty
    const char* givens;   // row by row, "." for an empty cell
    const char* trace;    // checksum of the answer trace
};

// The boards with the most steps of their shape among those generated for the benchmark and the
// soundness test, among them the 16-board that needs thirteen single-cell hypotheses.
const Board kBoards[] = {
    {3, 2, 0,
      ".462......6.31......5........3.3.42.",
     "5b0d4adf8063453c"},
    {3, 2, 0,
      ".15.......6.152..........6.......14.",
     "23d7b8ea5a5a574f"},
    {4, 2, 0,
      "...6..3.4.37...2......236....58.2......7.741....1..2.8....681..5",
     "e69a3b1db438452e"},
    {4, 2, 0,
      "...458.6..8.....32.....4..65.......8....7.2....1.......3..1.2.7.",
     "56302c24e788a0d3"},
    {3, 3, 0,
      "......9.7.....9.1...8.65...43............6.9...2.4...8..7..8.......9...5.8.32.4..",
     "ffd28a28404a74ab"},
    {3, 3, 0,
      ".........4.58..2...2.35..16.......53.4...5.....37...923....8....97.....1.5..139..",
     "75bbae2111f6f411"},
    {5, 2, 0,
      "56..9A83..3.A7............A.9..73...168...4...2..19..5....3..9.1.6....4.....37.....2.97..5"
      ".......A..",
     "ad1a5871504462ad"},
    {5, 2, 0,
      ".21.5..7A.7...6..8...9...3.2..2......485......6.4...A..8.923..8..235...3.1..A...3..61....."
      ".82.......",
     "e7f330983ead7984"},
    {4, 3, 0,
      "7.39B..2......1..4...8...C.2....73.....8A.C.....97....48.C.5A5....63...B39....7......A........42"
      "....1..C.56.........6.5.C1...3...9..63....97.2B.",
     "23f62b3ed08e11dd"},
    {4, 3, 0,
      "65....7BA9..4.1..2.C.........38...B.B7......3.....4...17.C...A62....1..9.......6B...347...C..268"
      "2.8......1......A.624.....5.8....71C8.B4......2.",
     "e5469b496efd2c20"},
    {5, 3, 0,
      "3...F.E98.D7.2....8.C...731F......5.......9.6FE...49...5..B...7B2.F....D...9....75....EA6."
      "C2.3...1.....D.6.9.4.C.3..A..F....19.4..C27.5A..46..C.....138.D7..2B1.A9...2F3...A6......."
      ".....8....7.3F..B..3.1E964CD.8.C8..2......E9A",
     "ef783f8de1910f67"},
    {5, 3, 0,
      "...B4...7.26.D....6E4F..B..37.178C.E....9B4..81....2..7.DB.....7...EFD..C.89.E.BC84......."
      "......67...9...B....1CA38725E..E.2......A81..AC.48.7...5..B............3.6...1..9D5.E...CA"
      "32...D.69.BF..44..FA....1......9..D..B8FC17..",
     "474fee4902b4a618"},
    {4, 4, 0,
      "E5.A...69.4..1...89F....6.BD7AE.32C.8F4..5E.....B...5..7.......8....6..1D9.....C5.AE9BG...84...."
      ".........6.3F.8.....748F..5..B......E..85.1.G...135C......A..6DB...7.6D2G..9...3....3.....D68..."
      "..E5FG...A7..26D9F......3.6.487..A48D..3.F...5.1....A.74E1C5BG..",
     "bdcd200325057b06"},
    {4, 4, 0,
      "..2........4...E1DC8....6.EB.53FE..A3.....97DC.......6BE.8..72..B..19G.4A.7.....D53F..67.1....9."
      "....1.C...D.6AE7....F..DG9..C..BGE...D...5...B6A3..5..1AD.8...2.....2..G....94.3.1.6.4..7..EFDC."
      "5..4B18.FDC..E..C..D......6..9..68....G....A...C2....F3.....81B.",
     "4f5db03a71d0f931"},
    {5, 5, 1000, "", "47cb33b532f1fd7e"},
    {6, 6, 1000, "", "1c70008a20e9eb57"},
};

nboxgen::Puzzle puzzleOf(const Board& b) {
    if (*b.givens == 0) return nboxgen::generate(b.w, b.h, b.seed);
    nboxgen::Puzzle p;
    p.w = b.w;
    p.h = b.h;
    for (const char* c = b.givens; *c; ++c)
        p.givens.push_back(*c == '.' ? 0 : *c <= '9' ? *c - '0' : *c - 55);
    return p;
}

TEST(NboxAnswerGolden, EveryVisibleResultIsKept) {
    for (const Board& b : kBoards) {
        const nboxgen::Puzzle p = puzzleOf(b);
        ASSERT_EQ(p.givens.size(), static_cast<size_t>(p.side() * p.side())) << b.w << "x" << b.h;
        nbox::BoxBoardState st = nboxgen::stateOf(p);
        const std::string trace = nboxgen::answerTrace(st, true);
        // nbox_answer_dump writes the whole traces, to compare before and after a change.
        EXPECT_EQ(golden::checksum(trace), std::string("#") + b.trace) << b.w << "x" << b.h << " " << b.givens;
    }
}

}  // namespace
