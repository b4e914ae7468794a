// MultiBoardText: an overlapping puzzle as text. Board 0's triples, then for each further board
// "///", a three-character header (column and row offset in boxes, a character nobody reads) and
// its triples, all in steps of three from the first character.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace variants {

struct MultiBoard {
    int count = 1;
    std::array<int, 10> x{}, y{};           // cell offsets on the canvas
    std::array<std::string, 10> text{};     // each board's valid triples, in its own coordinates
};

// The boards of a record, or nothing for a record the canvas cannot hold: more than 10 boards,
// a board outside the 13 x 22 canvas, a header that is cut short or not two digits, or a board
// part with no triples followed by another separator (the walk would read that separator and the
// next header as triples). Triples that name no cell or digit 1..9 are left out, as is a triple
// cut short by the end of the record.
std::optional<MultiBoard> parseMultiBoardText(const std::string& record);

// The triples of a text that name a cell (column and row "0".."8") and a digit "1".."9".
std::string validTriples(const std::string& s);

}  // namespace variants
