#include "solver/solver.h"
namespace solver { bool reloadsf01(Ctx&, int, int) { return false; } }
