// The exchange of candidates between the board in play and the shared canvas at a hand-over.
#pragma once

namespace board { class Formpz; }

namespace variants {

// Each board starts from what the boards before it found on the cells they share: a cell no
// board has seen gives the canvas its candidates, any other cell keeps on both sides only the
// candidates both hold (in the board's order); a filled cell empties both.
void mergeWithCanvas(board::Formpz& f);

}  // namespace variants
