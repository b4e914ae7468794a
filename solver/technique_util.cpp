/*
 * Turns floating-point drawing positions into integer twips for the solver's marks.
 */
#include "solver/technique_util.h"

#include "ui/vb.h"

namespace solver::tech {

// Narrows to float before rounding, so the float's value, not the double's, is what rounds.
int twips(double v) { return static_cast<int>(vb::RoundEven(static_cast<float>(v))); }

}  // namespace solver::tech
