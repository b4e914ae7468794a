// The arithmetic of entry on the non-3x3 board: the cell under the pointer, the candidate strip
// under the pointer, the symbol of a key, the cursor's step and the captions of key and pointer.
#pragma once

#include <string>
#include <utility>

namespace nbox {

// The cell column (or row) under a pointer coordinate in twips: cells of S twips from 200, a
// pointer outside the board taking the nearest edge cell.
int pointerCell(double twips, int cellSize, int side);

// The 1-based strip of a cell of `width` twips from `left` cut into `count` equal strips, left to
// right, under the pointer at x; 0 or less left of the cell.
long long labelStrip(int count, double x, int left, int width);

// The 1-based candidate under the pointer, (dx, dy) twips from the corner of a magnified cell
// `side` twips square that offers `count` candidates: at most nine side by side, in as few rows as
// that takes, filled evenly, left to right and top to bottom, so that each is wide and high enough
// to be pointed at; one row of strips, as on the board, up to nine. A pointer outside the cell
// takes the nearest place. Past count where a short last row leaves room.
long long zoomSlot(int count, double dx, double dy, int side);

// Key codes of the keypad's 0 and of F24, the last function key.
constexpr int kKeypad0 = 96;
constexpr int kLastFunctionKey = 135;

// The symbol a released key types on a board of `side` a side: the character of a letter, digit or
// space key, the digit of a keypad digit, B and G for K and S where the board shows B and G as
// k and s (below 20 a side); "" for the keypad's signs, the function keys and codes of no single
// character.
std::string keySymbol(int keyCode, int side);

// A key that types on the board: a letter, a digit (of the keypad too) or Space, with at most
// Shift held. Shift, Ctrl, Alt and Caps Lock alone, the function keys that give the commands
// (F11, F12) and the keys held with Ctrl or Alt type nothing.
bool isTypingKey(int keyCode, int shift);

// The cursor after a key: one cell right, the next row's first cell after the row's last, and the
// board's first cell after its last.
std::pair<int, int> nextCursor(int col, int row, int side);

// "(12,6)": the cursor after a key, counted from 1.
std::string keyCaption(int col, int row);
// "(3,4) [A]  1234": the cell under the pointer, its symbol when it holds one, its candidates.
std::string pointerCaption(int col, int row, const std::string& symbol, const std::string& cand);

}  // namespace nbox
