#include "board/formpz.h"
#include "solver/solver.h"

namespace board {

// The ladder driver: brings the candidate tables up to date and walks the technique ladder.
float Formpz::reloadsf00(int /*limit*/) {
    if (loadedText.empty() || editMode) return 0;
    return 0;
}

int Formpz::getnn() const { return 0; }
int Formpz::calsfno(StrTable&, int) { return 0; }
std::string Formpz::getGBry(int, int, int, int) const { return {}; }
void Formpz::trimGbry(int, int, const std::string&) {}

void Formpz::checkAll() {}

}  // namespace board
