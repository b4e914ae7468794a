#include "solver/solver.h"
namespace solver { DigitMap reloadsf051(Ctx&, int) { return {}; } }
