#include "board/formpz.h"

namespace board {
void Formpz::buildEntryMenus() {}
}  // namespace board
