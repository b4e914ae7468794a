#include "solver/solver.h"
namespace solver { bool reloadsf042(Ctx&) { return false; } }
