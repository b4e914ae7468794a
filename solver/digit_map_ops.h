// Box tests, assumption propagation and contradiction tests on one digit's map, shared by the
// hypothesis techniques. Every routine takes its map by value and hands a changed map back as its
// result; none of them writes the board.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "solver/solver.h"

namespace solver {

// One digit's places as Booleans, (column, row). The table is 27 x 27 wide although only 0..8
// is the board; an index outside the table reads false and a write there goes nowhere.
class PlaceMap {
public:
    static constexpr int kSide = 27;
    static bool valid(int c, int r) { return c >= 0 && c < kSide && r >= 0 && r < kSide; }

    bool operator()(int c, int r) const { return valid(c, r) && cells_[static_cast<size_t>(c * kSide + r)]; }
    bool& operator()(int c, int r) {
        if (!valid(c, r)) { scratch_ = false; return scratch_; }
        return cells_[static_cast<size_t>(c * kSide + r)];
    }
    bool operator==(const PlaceMap& o) const { return cells_ == o.cells_; }

private:
    std::array<bool, kSide * kSide> cells_{};
    bool scratch_ = false;
};

// ---- box tests; (col, row) may be any cell of the box ----
bool IsSingle(const DigitMap& map, int col, int row);               // exactly one place in the box
int IsHline(const DigitMap& map, int col, int row, int mode);       // 1 + the row of all places, or 0
int IsVline(const DigitMap& map, int col, int row, int mode);       // 1 + the column of all places, or 0
// Rows rowB and rowC over the stack of col: the column digits where rowC has a place when both
// rows have places in the same columns (not none); "" otherwise.
std::string Is2Hline(const DigitMap& map, int rowB, int rowC, int col);
std::string Is2Vline(const DigitMap& map, int colB, int colC, int row);

// The map after assuming the digit at place `place` of box `box` (places 0..8 row by row) and
// propagating; `places` is the box's place list ("0".."8" characters) whose other places go.
DigitMap stVar(const MainBoardState& s, DigitMap map, int box, int place, const std::string& places);
// Some box, column, row (or colour region) of the map has no place.
bool stErrVar(const MainBoardState& s, const DigitMap& map);
bool st2ErrVar(const MainBoardState& s, const PlaceMap& map);

// The digit's map from a candidate table, narrowed by the box rules only; digit is one character.
DigitMap st2Var(const MainBoardState& s, board::StrTable cand, const std::string& digit);
// The digit's map as nine text lines (bands separated by an empty line), "\r" line ends.
std::string show3tab(const MainBoardState& s, const std::string& digit);

}  // namespace solver

// The same routines on a plain 9 x 9 mask, for the search loops: stVar and stErrVar are these
// applied to the map's places, so results agree place for place.
namespace solver::mapmask {

// Bit c of rows[r]: a place at (c, r).
struct Mask {
    std::array<std::uint16_t, 9> rows{};
    bool at(int c, int r) const { return (rows[static_cast<size_t>(r)] >> c) & 1u; }
    void clear(int c, int r) { rows[static_cast<size_t>(r)] &= static_cast<std::uint16_t>(~(1u << c)); }
};

Mask fromMap(const DigitMap& map);
// Clears the entries of `map` that the mask no longer holds.
void narrowMap(DigitMap& map, const Mask& m);
void assume(const MainBoardState& s, Mask& m, int box, int place, const std::string& places);
bool hasEmptyUnit(const MainBoardState& s, const Mask& m);

// reloadsf051's places of digit d as a mask, with the same changes to the board. `wrote`, when
// given, is set false only when the board was left as it was.
Mask digitPlaces(Ctx& x, int d, bool* wrote = nullptr);

// Bit c of [d][r] for digit d (1..9) at (c, r).
using DigitRows = std::array<std::array<std::uint16_t, 9>, 10>;
// Every digit's places from one reading of the board: `all` as digitPlaces reads them (a placed
// digit for itself, an empty cell for its candidates), `open` those on empty cells.
void readPlaces(const MainBoardState& s, DigitRows& all, DigitRows& open);

// digitPlaces of the nine digits in turn from one reading of the board. A fetch that writes
// the board renews the reading; so does markWritten(), which the owner calls after writing the
// board itself, as nothing else may write while it fetches. With colour regions every fetch is
// digitPlaces itself.
class BoardPlaces {
public:
    explicit BoardPlaces(Ctx& x) : x_(x) {}
    Mask fetch(int d, bool* wrote = nullptr);
    void markWritten() { read_ = false; }

private:
    void read();

    Ctx& x_;
    bool read_ = false;
    DigitRows all_{}, open_{};
};

// The places of digit d fetched afresh (reloadsf051, which may narrow the board) for each trial.
// With boxes, a fetch that changes nothing shortens some candidate string, so once a fetch leaves
// the total length as it was the next fetches would too, and the kept mask stands in for them.
// `board`, when given, serves the fetches: the caller writes nothing while it does.
class FreshMaps {
public:
    FreshMaps(Ctx& x, int d, BoardPlaces* board = nullptr) : x_(x), d_(d), board_(board) {}
    Mask fetch();

private:
    Ctx& x_;
    int d_;
    BoardPlaces* board_;
    bool settled_ = false;
    Mask kept_;
};

}  // namespace solver::mapmask
