// Small pieces shared by the elementary techniques: the cell head of an explanation line,
// cutting a digit out of a candidate string, and twips from floating-point products.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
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

// A plain loop: candidate strings hold a few characters, too few for a library search to pay.
// Bit counts of 9-bit masks by table: without a popcount instruction in the target the library
// call costs more than the tests around it.
inline constexpr std::array<std::uint8_t, 512> kBits9 = [] {
    std::array<std::uint8_t, 512> t{};
    for (unsigned v = 1; v < 512; ++v) t[v] = static_cast<std::uint8_t>(t[v >> 1] + (v & 1u));
    return t;
}();
inline int bits9(unsigned v) { return kBits9[v & 0x1FFu]; }

// Bit d for the character of digit d ("0" to "9"), 0 for any other character: a table read
// instead of two tests and a branch per character of a candidate string.
inline constexpr std::array<std::uint16_t, 256> kDigitBits = [] {
    std::array<std::uint16_t, 256> t{};
    for (int d = 0; d <= 9; ++d) t[static_cast<size_t>('0' + d)] = static_cast<std::uint16_t>(1u << d);
    return t;
}();
inline unsigned digitBits(char ch) { return kDigitBits[static_cast<unsigned char>(ch)]; }

// The start of a cut's line: "(c,r)-d" when the cut left one candidate d, "(c,r) " otherwise,
// then two blanks and the candidates before the cut.
inline void appendCutHead(std::string& out, int col, int row, const std::string& cand, const std::string& old) {
    appendHead(out, col, row);
    if (cand.size() == 1) {
        out += '-';
        out += cand;
    } else {
        out += ' ';
    }
    out += "  ";
    out += old;
}

// The three unit passes of the subset rungs, in their search order, and the cell at position p
// (0..8) of unit u in a pass: boxes count their cells row by row.
enum Pass { kColumn, kRow, kBox };
inline void cellAt(Pass pass, int u, int p, int& c, int& r) {
    switch (pass) {
        case kColumn: c = u; r = p; break;
        case kRow: c = p; r = u; break;
        default: c = 3 * (u % 3) + p % 3; r = 3 * (u / 3) + p / 3; break;
    }
}

inline bool holds(const std::string& cand, char d) {
    for (const char ch : cand)
        if (ch == d) return true;
    return false;
}

// Two texts of at most 15 characters compared as two words each, without a loop whose length
// the data decides. A libstdc++ string keeps such a text in its own 16-byte buffer, or in a heap
// block of more than 16 bytes, so the 16 bytes at data() can always be read; the bytes past the
// size are masked off.
inline bool sameShortText(const std::string& a, const std::string& b) {
    const size_t n = a.size();
    if (n != b.size()) return false;
#if defined(__GLIBCXX__)
    if (n <= 15) {
        std::uint64_t a0, a1, b0, b1;
        std::memcpy(&a0, a.data(), 8);
        std::memcpy(&a1, a.data() + 8, 8);
        std::memcpy(&b0, b.data(), 8);
        std::memcpy(&b1, b.data() + 8, 8);
        const std::uint64_t m0 = n >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * n)) - 1;
        const std::uint64_t m1 = n <= 8 ? 0 : (std::uint64_t{1} << (8 * (n - 8))) - 1;
        return (((a0 ^ b0) & m0) | ((a1 ^ b1) & m1)) == 0;
    }
#endif
    return a == b;
}

// Copies a text only when it differs: most copies of candidate strings between the driver's
// tables find them equal.
inline void copyIfChanged(std::string& to, const std::string& from) {
    if (!sameShortText(to, from)) to = from;
}

// Removes the first occurrence of d; the other digits keep their order.
inline bool cutDigit(std::string& cand, char d) {
    for (size_t p = 0; p < cand.size(); ++p)
        if (cand[p] == d) {
            cand.erase(p, 1);
            return true;
        }
    return false;
}

// Drawing positions are products in floating point handed over as single-precision twips.
int twips(double v);

}  // namespace solver::tech

