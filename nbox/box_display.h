// The display form of the symbols of a non-3x3 board, on screen and on paper.
#pragma once

#include <string>

namespace nbox {

// On boards of up to 20 a side letters show in lower case, and of these "b" as "k" and "g" as
// "s" (the first of each), so that they are not read as digits; larger boards show symbols as
// they are.
inline std::string LUcase(int side, std::string s) {
    if (side > 20) return s;
    for (char& ch : s)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + 32);
    if (auto p = s.find('b'); p != std::string::npos) s[p] = 'k';
    if (auto p = s.find('g'); p != std::string::npos) s[p] = 's';
    return s;
}

}  // namespace nbox
