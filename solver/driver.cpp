#include "board/formpz.h"

namespace board {

// The ladder driver: brings the candidate tables up to date and walks the technique ladder.
float Formpz::reloadsf00(int /*limit*/) {
    if (loadedText.empty() || editMode) return 0;
    return 0;
}

void Formpz::checkAll() {}

}  // namespace board
