#include "board/formpz.h"

namespace board {
std::string Formpz::Getss() const { return {}; }
std::string Formpz::Get2ss(const Table9&) { return {}; }
void Formpz::dataloading(const std::string&, int) {}
void Formpz::dataloadcolor(const std::string&) {}
void Formpz::reloadBoard() {}
}  // namespace board
