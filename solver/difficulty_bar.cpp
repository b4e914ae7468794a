#include "board/formpz.h"

namespace board {
std::string Formpz::bw07(double) const { return {}; }
}  // namespace board
