// One digit's places as Booleans, and the routines that build, narrow and test them: the box/line
// rules, places forced by a line or a box, an assumed placement, and the propagation of such an
// assumption over all nine digits.
#pragma once

#include <array>
#include <cstdint>

#include "board/board_state.h"
#include "solver/digit_map_ops.h"  // PlaceMap, st2ErrVar

namespace solver {

// The map of digit d ('1'..'9') as the board stands.
PlaceMap reloadsf05ry(const board::MainBoardState& s, char d);
// The map narrowed by the box/line rules until stable (boxes), or by one pass of line singles
// (no boxes).
PlaceMap reloadsf050(const board::MainBoardState& s, PlaceMap map);
// The row or the column of cell index c (9 * row + column) holds exactly one place.
bool stXYVar(const PlaceMap& map, int c);
// Box b holds exactly one place.
bool stZVar(const PlaceMap& map, int b);
// The map under the assumption that the digit stands at place p of box b.
PlaceMap st3Var(const board::MainBoardState& s, PlaceMap map, int b, int p);
// True when the hypothesis map of digit d leads, over all digits, to a unit without a place.
bool stErr1Var(const board::MainBoardState& s, PlaceMap map, char d);

// The single-cell hypothesis test on a board that stands still between the tests: the nine
// digits' maps and their narrowed forms are built once and shared by every test.
class CellHypothesis {
public:
    using Rows = std::array<std::uint16_t, 9>;  // bit c of row r: a place at (c, r)

    explicit CellHypothesis(const board::MainBoardState& s);
    // stErr1Var(s, st3Var(s, reloadsf05ry(s, d), b, p), d), as the board stood when built.
    bool fails(int b, int p, char d);

private:
    // A digit's fresh map narrowed, with its contradiction flag and its forced cells.
    struct Narrowed {
        Rows map{};
        Rows forced{};
        bool noPlace = false;
    };

    const board::MainBoardState& s_;
    std::array<Rows, 10> fresh_{};
    std::array<Narrowed, 10> narrowed_{};
    std::array<bool, 10> narrowedKnown_{};
};

}  // namespace solver
