// The solver of the non-3x3 window: candidates, the solve loop with its score, place maps and the
// technique steps. It shares names with the main window's solver for different routines, so it
// lives in a namespace of its own.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "nbox_solver/box_board_state.h"
#include "nbox_solver/host.h"

namespace nbsolve {

using nbox::BoxBoardState;
using nbox::SymSet;

// The candidate count: the sum of the candidate-string lengths of the empty cells, and whether a
// dead cell (an empty cell without candidates) was met, which ends the count.
struct CandCount {
    long sum = 0;
    bool dead = false;
    bool operator==(const CandCount& o) const { return dead == o.dead && (dead || sum == o.sum); }
};

// ---- candidates and the solve loop ----
std::string nb0pz(const BoxBoardState& st, int x, int y, int k, int which);
std::string getLb(const BoxBoardState& st, int x, int y);
// Every empty cell's candidates become what its row, column and box leave: once a symbol leaves
// the board, nothing the solver ruled out with it is known any more.
void candidatesFromBoard(BoxBoardState& st);
bool getnumb(BoxBoardState& st, int x, int y);
bool IsOnly(const BoxBoardState& st, int x, int y, const std::string& d);
CandCount getnn(BoxBoardState& st);
void solveRun(Host& h);
// The first empty cell with one candidate in scan order.
bool findSingle(const BoxBoardState& st, int& x, int& y);
// The sweeps of "全部解答": each single in scan order is placed and followed by the solve loop,
// until a sweep places nothing. afterEach runs after every placement; false ends the sweeps.
void placeSingles(Host& h, const std::function<bool()>& afterEach);
// The solve loop unless a single is already known, then the sweeps.
void answerAll(Host& h, const std::function<bool()>& afterEach);

// ---- place maps: one symbol's places, row bit x + 1 for column x ----
struct PlaceMap {
    std::array<SymSet, 82> row{};
    bool get(int x, int y) const { return y >= 0 && y < 82 && row[static_cast<size_t>(y)].has(x + 1); }
    void set(int x, int y) { if (y >= 0 && y < 82) row[static_cast<size_t>(y)].set(x + 1); }
    void clear(int x, int y) { if (y >= 0 && y < 82) row[static_cast<size_t>(y)].reset(x + 1); }
    bool operator==(const PlaceMap&) const = default;
};
PlaceMap reloadsf05ry(const BoxBoardState& st, const std::string& d);
PlaceMap placeMapOf(const BoxBoardState& st, int n);
PlaceMap reloadsf050(const BoxBoardState& st, PlaceMap v);
void reduceInPlace(const BoxBoardState& st, PlaceMap& v);  // the same, on the caller's map
// The same on a reduced map from which entries were then cleared only in the bands and stacks
// given (band y / nbBoxH is bit band + 1, stack x / nbBoxW bit stack + 1). Where no unit ends up
// empty, the reduction reaches one and the same map from any map between the original and the
// result, so starting from an already reduced map changes nothing but the time; where a unit ends
// up empty, it does so from every start.
void reduceInPlace(const BoxBoardState& st, PlaceMap& v, SymSet bands, SymSet stacks);
bool stZVar(const BoxBoardState& st, const PlaceMap& v, int b);
bool stYVar(const BoxBoardState& st, const PlaceMap& v, int x);
bool stXVar(const BoxBoardState& st, const PlaceMap& v, int y);
bool stErrVar(const BoxBoardState& st, const PlaceMap& v);
PlaceMap stVar(const BoxBoardState& st, PlaceMap v, int b, int k, const std::string& s);
// The maps of every symbol as the board gives them, built and reduced once while the board stays
// as it is; a propagation reads them instead of rebuilding them for each hypothesis.
class MapCache {
public:
    explicit MapCache(const BoxBoardState& st);
    const PlaceMap& base(int n);
    const PlaceMap& reduced(int n);
    // Of the reduced map: whether a unit has no place, and the cell of each box with one place.
    bool contradictory(int n);
    const std::vector<int>& lonePlaces(int n);  // cells as y * N + x
    // A map of the caller's for symbol n, kept for the cache's life.
    PlaceMap& work(int n);

private:
    void fill(int n);
    const BoxBoardState& st_;
    // By symbol 0..N: a cache lives for one step, so only the board's symbols are set up.
    std::vector<PlaceMap> base_, reduced_;
    std::vector<char> haveBase_, haveReduced_, err_;
    std::vector<std::vector<int>> lones_;
    std::vector<PlaceMap> work_;
};
// stVar with an empty place string on a reduced map: the symbol on place p of box b, reduced.
PlaceMap onePlace(const BoxBoardState& st, PlaceMap reduced, int b, int p);
// Where a propagation that found no contradiction ended: the cells it forced (symbol by cell,
// y * N + x) and every symbol's map, N rows from row e * N for symbol e.
struct PropagationEnd {
    std::vector<int> forced;
    std::vector<SymSet> rows;
};
// With from, the hypothesis starts where an earlier run of it ended, on a board whose maps have
// only lost places since (each map of the board within the one that run started from); with end,
// a run that finds no contradiction leaves its end there. With reduced, v is already reduced (as
// onePlace gives it) and is not reduced again.
bool stErr1Var(const BoxBoardState& st, PlaceMap v, const std::string& d, MapCache* cache = nullptr,
               const PropagationEnd* from = nullptr, PropagationEnd* end = nullptr, bool reduced = false);
// Whether a hypothesis whose reduced map is v (symbol dn) would end where end is, finding no
// contradiction: no map of the board, nor v, lacks a place that the end's maps still hold.
bool endStillHolds(const BoxBoardState& st, MapCache& cache, const PlaceMap& v, int dn, const PropagationEnd& end);
int GetPs(const std::string& s, int i);

// ---- technique steps ----
bool reloadsf051(Host& h, int n);   // locked candidates of symbol n
bool reloadsf054(Host& h, int k);   // two-line rectangle of symbol k
bool reloadsf06(Host& h);           // naked subsets
bool reloadsf064(Host& h);          // hidden subsets
bool reloadsf08(Host& h);           // XY-wing
bool reloadsf081(const BoxBoardState& st, int c1, int c2);     // two cells see each other
std::string reloadsf082(int side, const std::string& p1, const std::string& p2);  // wing string
bool reloadsf072(Host& h);          // box-place hypothesis
bool reloadsf07(Host& h);           // case analysis over two or three places
bool reloadsf067(Host& h);          // single-cell hypothesis

}  // namespace nbsolve
