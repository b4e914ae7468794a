#include "board/formpz.h"

namespace board {

// The hint level is the checked item of hint(0..3).
void Formpz::hint_Click(int index) {
    for (size_t i = 0; i < hint.size(); ++i) hint[i]->setChecked(static_cast<int>(i) == index);
}

void Formpz::wtht_Click(int index) {
    if (index >= 0 && index < static_cast<int>(wtht.size())) wtht[static_cast<size_t>(index)]->setChecked(index == 0);
}

}  // namespace board

namespace board {
void Formpz::wrt_Click(int) {}
void Formpz::drawHints(int) {}
}  // namespace board
