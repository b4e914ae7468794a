// The region layout of a variant text: the part after "///" read onto the board.
#pragma once

#include <string>

namespace board {

class Formpz;

// Reads the tag part of a variant text, starting from the anchor cell (c, r): kind tags set the
// window's Tag and the box and odd/even flags; cell pairs, blocks and runs number the cells into
// regions through draw2numb. Items that name no cell of the board, or reach past its edge, are
// passed over.
void readRegionLayout(Formpz& f, const std::string& tags, int c, int r);

// A cell's region code takes region k + 1 (k from 0); only on a diagonal board does a cell belong
// to two regions, the centre to both diagonals.
void addRegion(std::string& code, int k, bool diagonal);

}  // namespace board
