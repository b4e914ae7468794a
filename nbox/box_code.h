// The characters of a box-board record for a board of side N: the symbol of a number and the
// column/row character of a position, both ways. Plain functions of the side, so that a caller
// never depends on which window last set a shared side.
#pragma once

#include <string>

namespace nbox {

// The symbol of number n on a board of side N: "0".."9", then "A" = 10 and on; above 70 a side
// every number is the character of code n + 35.
inline char symbolChar(int side, int n) {
    if (side > 70) return static_cast<char>(n + 35);
    return n <= 9 ? static_cast<char>('0' + n) : static_cast<char>(n + 55);
}

// The number a symbol stands for on a board of side N; -1 for a character that codes none.
inline int symbolValue(int side, char ch) {
    const int code = static_cast<unsigned char>(ch);
    if (side > 70) return code - 35;
    if (ch >= '0' && ch <= '9') return ch - '0';
    return code >= 65 ? code - 55 : -1;
}

// Column and row characters: lower-case letters from "a" up to 30 a side, the symbol coding above.
inline char coordChar(int side, int n) {
    return side <= 30 ? static_cast<char>(97 + n) : symbolChar(side, n);
}

// The position a column or row character names; -1 or a value of N or more is off the board.
inline int coordValue(int side, char ch) {
    return side <= 30 ? static_cast<unsigned char>(ch) - 97 : symbolValue(side, ch);
}

// The N symbols of a board in order, symbol 1 first.
inline std::string symbolSet(int side) {
    std::string s;
    for (int n = 1; n <= side; ++n) s += symbolChar(side, n);
    return s;
}

// The display form of symbols: on boards of up to 20 a side letters show in lower case, and of
// these "b" as "k" and "g" as "s" (the first of each), so that they are not read as digits.
inline std::string LUcase(int side, std::string s) {
    if (side > 20) return s;
    for (char& ch : s)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + 32);
    if (auto p = s.find('b'); p != std::string::npos) s[p] = 'k';
    if (auto p = s.find('g'); p != std::string::npos) s[p] = 's';
    return s;
}

}  // namespace nbox
