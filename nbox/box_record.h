// BoxBoardRecord: a board of the non-3x3 window as one line of text: box width and height digits,
// "____", then (column, row, symbol) triples, "///" before the player's entries.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace nbox {

struct BoxRecordHeader {
    int w = 4, h = 3;
    size_t bodyStart = 0;  // byte offset of the first triple
};

struct RecordCell {
    int x = 0, y = 0;
    std::string sym;       // as the board stores it
    bool given = true;
};

// The header of a record; a record without one is read as 4 x 3 boxes from its first character.
BoxRecordHeader readRecordHeader(const std::string& record);
// The cells of a record in their order. Triples whose column, row or symbol lie outside the
// board are skipped; a cell named twice appears twice (the later one wins when placed).
std::vector<RecordCell> readRecordCells(const std::string& record, const BoxRecordHeader& h);
// The cells of a record that holds a board of its shape, nothing for any other text: every triple
// names a cell of the board and a symbol of its side, no characters are left over, no cell is
// named twice (so no entry stands on a given), there is a given, and no two givens share a symbol
// in a row, a column or a box. Entries are the player's: keys enter any symbol, so they may break
// the rules, and a save keeps them as they are.
std::optional<std::vector<RecordCell>> readBoardCells(const std::string& record, const BoxRecordHeader& h);

// Two givens that share a symbol in a row, a column or a box: the first such pair in record order.
struct GivenClash {
    RecordCell first, second;
};
std::optional<GivenClash> givenClash(const std::vector<RecordCell>& cells, const BoxRecordHeader& h);

// Column and row characters: letters from "a" up to 30 a side, the symbol code above.
std::string recordCoord(int side, int n);
int recordCoordVal(int side, const std::string& ch);
// One triple as the writers put it. On an 81-board the cell (12, 12) holding symbol 12 would
// read "///", the separator; it is written "//~" instead, which the reader takes back.
std::string recordTriple(int side, int x, int y, const std::string& sym);

// The puzzle the window shows when no shape list supplies one.
extern const char* const kFirstRecord;

}  // namespace nbox
