#include "solver/solver.h"
namespace solver { bool reloadsf04(Ctx&) { return false; } }
