// Where the count of pending single-candidate lines stopped, so that the next count reads only the
// lines added since, and goes on after a front trim of its own without reading the rest again.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace board {

struct PendingScan {
    // The lines read, exactly: the next count goes on only while the text still begins with them.
    std::string text;
    bool valid = false;
    // Each head "(c,r)-" in the lines read, also one split by a line end, in the order of its "(";
    // slot is 10 * c + r. A line's head counts only where its mark is the first of its slot.
    struct Mark {
        size_t start;
        unsigned char slot;
        signed char c, r;  // the board cell of a head that opens a line; -1 for any other
    };
    std::vector<Mark> marks;
    std::array<bool, 100> seenHead{};
    // The line of each first head that names a board cell.
    struct Head {
        int c, r;
        size_t start;
    };
    std::vector<Head> heads;
    // A head of another form was read: it was looked for in the text itself, so a trim reads the
    // lines again.
    bool unusualHead = false;
};

}  // namespace board
