#include "board/module.h"

#include "ui/platform.h"

namespace puzl {
bool fileExists(const Module&, const std::string&) { return false; }
void pauseSecs(ui::Platform&, int, bool) {}
std::string delChar(const std::string& s, const std::string&) { return s; }
std::string uniqChars(const std::string& s) { return s; }
void prnAt(ui::Surface&, int, int, int, const std::string&, const std::string&) {}
std::string symOf(const Module&, int) { return {}; }
int symVal(const Module&, const std::string&) { return 0; }
std::string sortSyms(const Module&, const std::string& s) { return s; }
std::string combos(int, const std::string&) { return {}; }
std::string expandPairs(const std::string&) { return {}; }
}  // namespace puzl
