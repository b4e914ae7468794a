// The symbols of a board N cells a side, the module's one coding for every board size: digits,
// then letters from "A" for 10; above 70 a side the characters from "$" on. They lie on the ground
// floor so that the main board, the non-3x3 window and its solver all code the same way; with them
// the UTF-8 characters that the module's texts are counted in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace puzl {

// Byte length of the UTF-8 character that starts with byte b; a stray byte counts as one.
size_t charBytes(unsigned char b);
// The characters of a text, one UTF-8 sequence each.
std::vector<std::string_view> chars(std::string_view s);
// Character code of one character (its code point); a broken sequence gives its first byte.
long codeOf(std::string_view ch);
// The character with the given code; the empty text for a code no character has.
std::string charOf(long code);

// Each window passes its own side, so no window changes the coding under another.
std::string symOf(int side, int n);
int symVal(int side, const std::string& s);
std::string sortSyms(int side, const std::string& s);

}  // namespace puzl
