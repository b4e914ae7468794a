#include "board/formpz.h"

namespace board {
bool Formpz::ScIsSame(const std::string&, const std::string&) { return false; }
bool Formpz::instr3(const std::string&, const std::string&) { return false; }
}  // namespace board
