// The step solver's working interface: the techniques are free functions that receive the main
// board's state and the surface they draw their patterns on, so that they run headless.
#pragma once

#include <array>
#include <string>

#include "board/board_state.h"
#include "ui/controls.h"

namespace solver {

using board::MainBoardState;
using DigitMap = board::StrTable;  // one digit's places, (column, row), 0..8 used

struct Ctx {
    MainBoardState& s;
    ui::Surface& screen;  // the main window, for the patterns drawn while drawMarks is set
};

// ---- candidates and rule checks ----
bool getnumb(Ctx& x, int col, int row);        // candidates of one cell from scratch
bool reloadsf004(Ctx& x);                      // whole-board recomputation
bool reloadsf001(Ctx& x, int col, int row);    // narrows one cell by the rules
bool reloadsf002(Ctx& x);                      // narrows every empty cell
// Takes out of the hint levels' snapshot tables what the rules now forbid, after the board changed
// under candidates that were kept.
void narrowHintTables(MainBoardState& s);
bool reloadsf003(Ctx& x);                      // hidden single of every empty cell
bool getnumb2(Ctx& x, int col, int row);       // propagates a naked single to its peers
bool Errnumb(const MainBoardState& s, int col, int row, const std::string& digit);
std::string ScYs2Get(const MainBoardState& s, int col, int row);  // digits of the cell's region
std::string nb2pz(const MainBoardState& s, int bx, int by, int k);  // k-th cell of the box
bool Chksf1(const MainBoardState& s);
std::string get3same(const std::string& a, const std::string& b, const std::string& c);
std::string sort2str(const std::string& s);
bool ScIsSame(const std::string& s, const std::string& t);
bool instr3(const std::string& s, const std::string& t);

// ---- elementary techniques ----
bool reloadsf02(Ctx& x);                       // k1 box/line intersections
bool reloadsf03(Ctx& x);                       // k2 naked-single propagation
bool reloadsf01(Ctx& x, int col, int row);     // hidden single of one cell
bool reloadsf042(Ctx& x);                      // k3 hidden pair
bool reloadsf04(Ctx& x);                       // k4 naked pair
DigitMap reloadsf051(Ctx& x, int d);           // digit map with its line reductions and hidden singles
bool reloadsf052(Ctx& x, const DigitMap& map, int c, int r, int kind);  // box/line test or cut on a map

// ---- upper rungs ----
bool reloadsf06(Ctx& x);    // k5 naked triple
bool reloadsf063(Ctx& x);   // k6 hidden triple
bool reloadsf064(Ctx& x);   // k7 hidden quad
bool reloadsf05(Ctx& x);    // k8 box/line per digit and X-Wing
bool reloadsf08(Ctx& x);    // k9 XY-wing
bool reloadsf055(Ctx& x);   // k10 Swordfish, base line of three places
bool reloadsf056(Ctx& x);   // k11 Swordfish, three lines of two places
bool reloadsf072(Ctx& x);   // k12 box-place hypothesis
bool reloadsf07(Ctx& x);    // k13 forcing over the places of a digit in a box
bool reloadsf067(Ctx& x);   // k14 single-cell hypothesis

// The ladder's rung routines, k1 first. The driver calls them through this table so that a test
// can stand in routines of its own.
using Rung = bool (*)(Ctx&);
std::array<Rung, 14>& ladderRungs();

}  // namespace solver
