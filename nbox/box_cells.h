// Read access to the cells of a non-3x3 board, for the views that show it elsewhere (the
// magnified window, the printed sheet).
#pragma once

#include <functional>
#include <string>

namespace nbox {

struct BoxCells {
    std::function<std::string(int, int)> value;  // the symbol of cell (c, r), "" when empty
    std::function<std::string(int, int)> cand;   // its candidate string
    std::function<int(int, int)> given;          // 1 for a given
};

}  // namespace nbox
