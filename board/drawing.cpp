#include "board/formpz.h"

namespace board {
void Formpz::drawnumb(int, int, const std::string&) {}
void Formpz::draw2numb(int, int, int) {}
ui::Colour Formpz::clrkk(int) { return 0; }
bool Formpz::IN08(int, int) { return false; }
void Formpz::PrtBorder(int) {}
void Formpz::prtstatus(const std::string&, ui::Colour) {}
void Formpz::setSizeMode(int) {}
void Formpz::MeHeight(int) {}
void Formpz::siezmd_Click(int) {}
}  // namespace board
