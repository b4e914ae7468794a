#include "solver/solver.h"
namespace solver { bool reloadsf052(Ctx&, const DigitMap&, int, int, int) { return false; } }
