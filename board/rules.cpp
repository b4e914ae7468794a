/*
 * Formpz's two text checks pass both texts unchanged to the solver functions of the same names.
 */
#include "board/formpz.h"
#include "solver/solver.h"

namespace board {
bool Formpz::ScIsSame(const std::string& s, const std::string& t) { return solver::ScIsSame(s, t); }
bool Formpz::instr3(const std::string& s, const std::string& t) { return solver::instr3(s, t); }
}  // namespace board
