// The window's own entries into its solver.
#include "nbox/pz4.h"

namespace nbox {

std::string pz4::getLb(int x, int y) const { return nbsolve::getLb(*this, x, y); }
bool pz4::getnumb(int x, int y) { return nbsolve::getnumb(*this, x, y); }
bool pz4::IsOnly(int x, int y, const std::string& d) const { return nbsolve::IsOnly(*this, x, y, d); }
nbsolve::CandCount pz4::getnn() { return nbsolve::getnn(*this); }
void pz4::solveRun() { nbsolve::solveRun(*this); }

}  // namespace nbox
