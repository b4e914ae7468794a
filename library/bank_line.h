// Which text lines are bank lines: a five-digit level, a class letter and a puzzle whose every
// group names a cell of the board, and whose digits keep the placement rules.
#pragma once

#include <string>

namespace puzl {

// True when the line is a bank line the level pick can load as it stands: characters 1 to 5 a
// level from 0 to 32767, character 6 a printable class character other than a digit or a blank,
// from character 7 a pair code or a puzzle text (givens, then optionally "///" and entered
// groups) with at least one given, no cell named twice and no digit twice in a row, column or
// box. A variant tag part is no part of a level-bank puzzle.
bool isBankLine(const std::string& line);

// A line as read from a bank file, made ready for the check: a carriage return and the blanks
// after the puzzle go.
void trimBankLine(std::string& line);

// A line the bank readers take: longer than 20 characters and a bank line.
bool isReadableBankLine(const std::string& line);

}  // namespace puzl
