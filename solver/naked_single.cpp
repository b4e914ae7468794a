#include "solver/solver.h"
namespace solver { bool reloadsf03(Ctx&) { return false; } }
