#include "solver/solver.h"

// Rungs whose techniques are not on the ladder yet: they find nothing.
namespace solver {
bool reloadsf072(Ctx&) { return false; }
bool reloadsf07(Ctx&) { return false; }
bool reloadsf067(Ctx&) { return false; }
}  // namespace solver
