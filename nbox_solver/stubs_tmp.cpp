/*
 * Each technique step defined here ignores its host and argument and returns false, reporting that
 * it removed nothing from the board.
 */
#include "nbox_solver/solver.h"
namespace nbsolve {
bool reloadsf051(Host&, int) { return false; }
bool reloadsf054(Host&, int) { return false; }
bool reloadsf06(Host&) { return false; }
bool reloadsf064(Host&) { return false; }
bool reloadsf08(Host&) { return false; }
bool reloadsf072(Host&) { return false; }
bool reloadsf07(Host&) { return false; }
bool reloadsf067(Host&) { return false; }
}
