/*
 * Splits UTF-8 text into characters and converts characters to and from code points. On top of
 * that it builds the symbol coding, which maps a value n to one character and back and sorts a set
 * of symbols by value.
 */
#include "ui/symbols.h"

#include <algorithm>
#include <cstdint>

#include "ui/vb.h"

namespace puzl {

size_t charBytes(unsigned char b) {
    // Lead bytes F8 to FF and continuation bytes 80 to BF each count as one byte.
    if (b >= 0xF0 && b <= 0xF7) return 4;
    if (b >= 0xE0) return b <= 0xEF ? 3 : 1;
    if (b >= 0xC0) return 2;
    return 1;
}

std::vector<std::string_view> chars(std::string_view s) {
    std::vector<std::string_view> out;
    for (size_t i = 0; i < s.size();) {
        // min cuts off a sequence that is broken at the end, so "A\xC3" yields "A" and "\xC3".
        size_t n = std::min(charBytes(static_cast<unsigned char>(s[i])), s.size() - i);
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

long codeOf(std::string_view ch) {
    if (ch.empty()) return 0;
    auto b = [&](size_t i) { return static_cast<unsigned char>(ch[i]); };
    // The sequence's length picks the layout: C3 A9 gives (3 << 6) | 0x29 = 233.
    switch (ch.size()) {
        case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        default: return b(0);
    }
}

std::string charOf(long code) {
    std::string out;
    if (code < 0 || code > 0x10FFFF) return out;
    auto u = static_cast<std::uint32_t>(code);
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (u >> 18));
        out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
    return out;
}

std::string symOf(int side, int n) {
    // With n = 10 this gives code 65, which is "A"; above side 70, n = 1 gives "$".
    if (side > 70) return charOf(static_cast<long>(n) + 35);
    if (n <= 9) return std::to_string(n);
    return charOf(static_cast<long>(n) + 55);
}

int symVal(int side, const std::string& s) {
    if (side > 70) return s.empty() ? 0 : static_cast<int>(codeOf(chars(s).front()) - 35);
    // Texts outside "0".."9" in string order take the letter path, so "A" gives 10, while "10"
    // sorts between them and goes to ValInt.
    if (s > "9" || s < "0") return s.empty() ? 0 : static_cast<int>(codeOf(chars(s).front()) - 55);
    return static_cast<int>(vb::ValInt(s));
}

std::string sortSyms(int side, const std::string& s) {
    std::string out;
    const long long len = vb::Len(s);
    // Collects the symbols of values 1 to 81 that occur in s, in value order, and stops once out
    // is as long as s; with side 9, "31" gives "13".
    for (int n = 1; n <= 81; ++n) {
        if (vb::Len(out) == len) break;
        std::string sym = symOf(side, n);
        if (!sym.empty() && s.find(sym) != std::string::npos) out += sym;
    }
    return out;
}

}  // namespace puzl
