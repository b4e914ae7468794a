#include "board/formpz.h"

namespace board {
void Formpz::loadBuiltinBank() {}
}  // namespace board
