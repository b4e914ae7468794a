// Where the count of pending single-candidate lines stopped, so that the next count over the same
// lines with more appended reads only the new ones.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace board {

struct PendingScan {
    // A head "(c,r)-" met so far, by 10 * c + r.
    std::array<bool, 100> seenHead{};
    int count = 0;
    size_t scanFrom = 0;  // the first "(" whose window of six was not complete
    // The lines read, exactly; valid only while no line was dropped and no unusual head was met.
    std::string text;
    bool valid = false;
    // The first line of each board cell's head: the cell, still empty when it was read, and the
    // end of its line. Filling the cell turns the line from pending to dropped.
    struct Head {
        int c, r;
        size_t end;
    };
    std::vector<Head> heads;
};

}  // namespace board
