#include "board/formpz.h"

namespace board {
std::string Formpz::Exangestr(const std::string& t) { return t; }
std::string Formpz::Exange2str(const std::string& t) { return t; }
std::string Formpz::Exange3str(const std::string& t) { return t; }
}  // namespace board
