// The exchange of candidates between the board in play and the shared canvas at a hand-over, and
// the canvas kept clear of the digits the boards hold.
#pragma once

#include <utility>
#include <vector>

namespace board { class Formpz; }
namespace puzl { struct Module; }

namespace variants {

// Each board starts from what the boards before it found on the cells they share: a cell no
// board has seen gives the canvas its candidates, any other cell keeps on both sides only the
// candidates both hold (in the board's order); a filled cell empties both.
void mergeWithCanvas(board::Formpz& f);

// The digits on the boards leave the canvas: every entry loses each digit that the row, column
// or box of its cell holds on a board that holds the cell, and a filled cell's entry empties.
// The canvas cells (x, y) whose entry changed.
std::vector<std::pair<int, int>> dropHeldDigits(puzl::Module& m);

}  // namespace variants
