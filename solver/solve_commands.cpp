#include "board/formpz.h"

namespace board {
void Formpz::buildSolveMenus() {}
}  // namespace board
