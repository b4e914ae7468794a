#include "solver/solver.h"

namespace solver {
bool getnumb(Ctx&, int, int) { return false; }
bool reloadsf004(Ctx&) { return false; }
bool reloadsf001(Ctx&, int, int) { return false; }
bool reloadsf002(Ctx&) { return false; }
bool reloadsf003(Ctx&) { return false; }
bool getnumb2(Ctx&, int, int) { return false; }
bool Errnumb(const MainBoardState&, int, int, const std::string&) { return false; }
std::string ScYs2Get(const MainBoardState&, int, int) { return {}; }
std::string nb2pz(const MainBoardState&, int, int, int) { return {}; }
bool Chksf1(const MainBoardState&) { return false; }
std::string get3same(const std::string&, const std::string&, const std::string&) { return {}; }
std::string sort2str(const std::string& s) { return s; }
bool ScIsSame(const std::string&, const std::string&) { return false; }
bool instr3(const std::string&, const std::string&) { return false; }
}  // namespace solver
