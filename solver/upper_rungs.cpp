#include "solver/solver.h"

// Rungs whose techniques are not on the ladder yet: they find nothing.
namespace solver {
bool reloadsf06(Ctx&) { return false; }
bool reloadsf063(Ctx&) { return false; }
bool reloadsf064(Ctx&) { return false; }
bool reloadsf05(Ctx&) { return false; }
bool reloadsf08(Ctx&) { return false; }
bool reloadsf055(Ctx&) { return false; }
bool reloadsf056(Ctx&) { return false; }
bool reloadsf072(Ctx&) { return false; }
bool reloadsf07(Ctx&) { return false; }
bool reloadsf067(Ctx&) { return false; }
}  // namespace solver
