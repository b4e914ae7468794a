#include "board/formpz.h"

namespace board {
void Formpz::buildPlayMenus() {}
}  // namespace board
