#include "board/formpz.h"

namespace board {
void Formpz::pickLvlQust(int) {}
void Formpz::ranqt_Click(int) {}
void Formpz::colors_Click() {}
}  // namespace board
