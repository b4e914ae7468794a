// Whether the program's own step solver finishes the puzzle on a window: the data tools keep only
// such puzzles, and the tests check the shipped ones with it.
#pragma once

#include "board/formpz.h"

namespace tools {

// One complete ladder run on the loaded puzzle leaves every empty cell one candidate.
inline bool ladderFinishes(board::Formpz& f) {
    f.explainMode = 2;
    f.candSavedValid = false;
    f.reloadsf00(0);
    f.explainMode = 0;
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c)
            if (f.cellDigit(c, r).empty() && f.candText(c, r).size() != 1) return false;
    return true;
}

}  // namespace tools
