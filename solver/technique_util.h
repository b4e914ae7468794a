// Small pieces shared by the elementary techniques: the cell head of an explanation line,
// cutting a digit out of a candidate string, and twips from floating-point products.
#pragma once

#include <string>

namespace solver::tech {

constexpr char kLineEnd = '\r';

// The five-character cell head "(c,r)" with column and row counted from 1.
inline void appendHead(std::string& out, int col, int row) {
    out += '(';
    out += static_cast<char>('1' + col);
    out += ',';
    out += static_cast<char>('1' + row);
    out += ')';
}

inline bool holds(const std::string& cand, char d) { return cand.find(d) != std::string::npos; }

// Removes the first occurrence of d; the other digits keep their order.
inline bool cutDigit(std::string& cand, char d) {
    auto p = cand.find(d);
    if (p == std::string::npos) return false;
    cand.erase(p, 1);
    return true;
}

// Drawing positions are products in floating point handed over as single-precision twips.
int twips(double v);

}  // namespace solver::tech
