// Helpers the technique steps share: box geometry and the explained removal of one candidate.
#pragma once

#include <string>

#include "nbox_solver/solver.h"

namespace nbsolve {

// Column and row of place p of box b.
inline int placeX(const BoxBoardState& st, int b, int p) { return (b % st.nbBoxH) * st.nbBoxW + p % st.nbBoxW; }
inline int placeY(const BoxBoardState& st, int b, int p) { return (b / st.nbBoxH) * st.nbBoxH + p / st.nbBoxW; }
inline int placeOf(const BoxBoardState& st, int x, int y) { return (y % st.nbBoxH) * st.nbBoxW + x % st.nbBoxW; }
// The columns of box b as row bits (column x is bit x + 1).
inline SymSet boxColumns(const BoxBoardState& st, int b) {
    const int x0 = (b % st.nbBoxH) * st.nbBoxW;
    return SymSet::upTo(x0 + st.nbBoxW) & ~SymSet::upTo(x0);
}

// Removes symbol n from the candidates of (x, y) and repaints the cell.
void removeCand(Host& h, int x, int y, int n);
// "(" column "," row ")  [" the candidates left, column and row from 1.
std::string cellHead(const BoxBoardState& st, int x, int y);

enum class MsgOrder { MessageFirst, StatusFirst };
// The explained removal of the later steps: remove, write the text, and mark a single.
bool explainedRemoval(Host& h, int x, int y, int n, const std::string& words, const std::string& tail,
                      MsgOrder order);

}  // namespace nbsolve
