// The region variants' vocabulary (kind letters, tags, captions, the flags each kind presets),
// the program's own built-in puzzles, and the filter that picks a kind's lines from a list file.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace variants {

struct VariantKind {
    const char* letter;         // first character of the window's Tag while the kind is on the board
    const char* tag;            // opens the tag part of a variant text
    const char* windowCaption;
    bool oddEven;               // flags the menu command sets before the loader runs
    bool noBoxes;
};

// Indexed as the menu array colorpuzlku(0..5).
const std::array<VariantKind, 6>& variantKinds();

// The built-in puzzle of kind index 0..5 (a variant text), "" outside that range.
std::string builtinVariantText(int index);
// The built-in overlapping-board records, in their fixed order.
const std::vector<std::string>& builtinOverlapRecords();

// Whether a list line, trimmed of blanks, belongs to the list of the kind letter(s).
bool listLineMatches(const std::string& kind, const std::string& line);

// Leading and trailing blanks off (a line end's carriage return counts as a blank).
std::string trimBlanks(const std::string& s);

}  // namespace variants
