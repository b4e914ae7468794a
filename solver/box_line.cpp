#include "solver/solver.h"
namespace solver { bool reloadsf02(Ctx&) { return false; } }
