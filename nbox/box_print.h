// The printed sheets of the non-3x3 board: the whole board on one A4 sheet up to 30 cells a side,
// and above that two, four or nine pages that laid side by side make up the board.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "nbox/box_cells.h"
#include "ui/controls.h"

namespace nbox {

// What a print shows of the board.
struct PrintBoard : BoxCells {
    int side = 0, w = 0, h = 0;
    std::string title;
    bool hint = false;  // candidates of empty cells on the one-sheet print
};

// The confirmation's prompt: "列印  " and the number of pages of the large boards.
std::string printPrompt(int side);

// One page of a large board: C columns and R rows from board cell (c0, r0), boxes of n cells,
// cells S twips, page index k.
struct PageCall {
    int C, R, n, S, c0, r0, k;
    bool operator==(const PageCall&) const = default;
};
// The pages of a board of 31 or more a side, in print order; none for a smaller board.
std::vector<PageCall> pageCalls(int side);

// Cell side in twips and symbol size in points of the one-sheet print.
int sheetCellSize(int side);
int sheetSymbolSize(int side);

// The whole board on one sheet, ended as a document; false when the job did not reach its output.
bool printSheet(ui::Surface& printer, const PrintBoard& board);
// One page of a large board; the last page ends the document (false when the job failed), the
// others a page.
bool PrtPage(ui::Surface& printer, const PrintBoard& board, const PageCall& page, bool last);
// Every page of a large board, or the sheet of a small one; false when the job failed.
bool printBoard(ui::Surface& printer, const PrintBoard& board);
// The file the last document went to, "" when the printer does not say.
std::string printedDocumentName(const ui::Surface& printer);

}  // namespace nbox
