#include "board/module.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <system_error>
#include <vector>

#include "ui/controls.h"
#include "ui/platform.h"
#include "ui/vb.h"

namespace puzl {

namespace {

// Byte length of the UTF-8 character that starts with byte b; a stray byte counts as one.
size_t charBytes(unsigned char b) {
    if (b >= 0xF0 && b <= 0xF7) return 4;
    if (b >= 0xE0) return b <= 0xEF ? 3 : 1;
    if (b >= 0xC0) return 2;
    return 1;
}

// The characters of a text, one UTF-8 sequence each.
std::vector<std::string_view> chars(std::string_view s) {
    std::vector<std::string_view> out;
    for (size_t i = 0; i < s.size();) {
        size_t n = std::min(charBytes(static_cast<unsigned char>(s[i])), s.size() - i);
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// Character code of one character (its code point); a broken sequence gives its first byte.
long codeOf(std::string_view ch) {
    if (ch.empty()) return 0;
    auto b = [&](size_t i) { return static_cast<unsigned char>(ch[i]); };
    switch (ch.size()) {
        case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        default: return b(0);
    }
}

// The character with the given code; the empty text for a code no character has.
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

// A colour given as text: decimal, or hexadecimal after "&H".
ui::Colour colourOf(const std::string& t) {
    long long v = 0;
    if (t.size() > 2 && t[0] == '&' && (t[1] == 'H' || t[1] == 'h')) {
        for (size_t i = 2; i < t.size(); ++i) {
            char ch = t[i];
            int d = (ch >= '0' && ch <= '9') ? ch - '0'
                    : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                    : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10 : -1;
            if (d < 0) break;
            v = (v << 4) | d;
            if (v > 0xFFFFFFFFLL) break;
        }
    } else {
        v = vb::ValInt(t);
    }
    return static_cast<ui::Colour>(static_cast<std::uint32_t>(v & 0xFFFFFFFFLL));
}

}  // namespace

std::vector<BoardCell> entryPartners(const Module& m, int b, int c, int r) {
    std::vector<BoardCell> out;
    auto partner = [&](int board, int pc, int pr) {
        if (pc >= 0 && pc <= 8 && pr >= 0 && pr <= 8) out.push_back({board, pc, pr});
    };
    // Board 1 lies at an offset from board 0, and board 2 at one from board 1.
    const int dx1 = m.subBoardX[1], dy1 = m.subBoardY[1];
    const int dx2 = m.subBoardX[2] - m.subBoardX[1], dy2 = m.subBoardY[2] - m.subBoardY[1];
    if (m.subBoardCount == 2 && b == 1) partner(0, c + dx1, r + dy1);
    if (m.subBoardCount == 2 && b == 0) partner(1, c - dx1, r - dy1);
    if (m.subBoardCount == 3 && b == 0) partner(1, c - dx1, r - dy1);
    if (m.subBoardCount == 3 && b == 1) {
        partner(0, c + dx1, r + dy1);
        partner(2, c - dx2, r - dy2);
    }
    if (m.subBoardCount == 3 && b == 2) partner(1, c + dx2, r + dy2);
    return out;
}

bool fileExists(const Module& m, const std::string& name) {
    std::error_code ec;
    (void)std::filesystem::file_size(m.path(name), ec);
    return !ec;
}

void pauseSecs(ui::Platform& p, int secs, bool pump) {
    // A clock that never goes back: a wait across midnight ends like any other.
    const double start = p.monotonicSeconds();
    for (;;) {
        if (p.monotonicSeconds() >= start + secs) return;
        if (pump) p.doEvents();
    }
}

std::string delChar(const std::string& s, const std::string& c) {
    if (c.empty()) return s;
    size_t p = s.find(c);
    if (p == std::string::npos) return s;
    size_t n = std::min(charBytes(static_cast<unsigned char>(s[p])), s.size() - p);
    return s.substr(0, p) + s.substr(p + n);
}

std::string uniqChars(const std::string& s) {
    std::string out;
    std::vector<std::string_view> seen;
    for (std::string_view ch : chars(s)) {
        bool repeat = false;
        for (std::string_view t : seen) repeat = repeat || t == ch;
        if (repeat) continue;
        seen.push_back(ch);
        out += ch;
    }
    return out;
}

void prnAt(ui::Surface& printer, int x, int y, int size, const std::string& colour, const std::string& text) {
    printer.currentX = x;
    printer.currentY = y;
    if (size >= 6) printer.fontSize = size;
    if (!colour.empty()) printer.foreColour = colourOf(colour);
    printer.print(text);
}

std::string symOf(const Module& m, int n) { return symOf(m.boardSide, n); }

int symVal(const Module& m, const std::string& s) { return symVal(m.boardSide, s); }

std::string sortSyms(const Module& m, const std::string& s) { return sortSyms(m.boardSide, s); }

std::string symOf(int side, int n) {
    if (side > 70) return charOf(static_cast<long>(n) + 35);
    if (n <= 9) return std::to_string(n);
    return charOf(static_cast<long>(n) + 55);
}

int symVal(int side, const std::string& s) {
    if (side > 70) return s.empty() ? 0 : static_cast<int>(codeOf(chars(s).front()) - 35);
    if (s > "9" || s < "0") return s.empty() ? 0 : static_cast<int>(codeOf(chars(s).front()) - 55);
    return static_cast<int>(vb::ValInt(s));
}

std::string sortSyms(int side, const std::string& s) {
    std::string out;
    const long long len = vb::Len(s);
    for (int n = 1; n <= 81; ++n) {
        if (vb::Len(out) == len) break;
        std::string sym = symOf(side, n);
        if (!sym.empty() && s.find(sym) != std::string::npos) out += sym;
    }
    return out;
}

std::string combos(int k, const std::string& s) {
    if (k < 2 || k > 5) return {};
    const std::vector<std::string_view> ch = chars(s);
    const int len = static_cast<int>(ch.size());
    if (len < k) return {};
    std::string out;
    // Positions i[0] < i[1] < ... < i[k-1], advanced like an odometer from the right.
    std::vector<int> i(static_cast<size_t>(k));
    for (int j = 0; j < k; ++j) i[static_cast<size_t>(j)] = j;
    for (;;) {
        for (int j : i) out += ch[static_cast<size_t>(j)];
        int j = k - 1;
        while (j >= 0 && i[static_cast<size_t>(j)] == len - k + j) --j;
        if (j < 0) break;
        ++i[static_cast<size_t>(j)];
        for (int t = j + 1; t < k; ++t) i[static_cast<size_t>(t)] = i[static_cast<size_t>(t - 1)] + 1;
    }
    return out;
}

std::string expandPairs(const std::string& s) {
    const std::vector<std::string_view> ch = chars(s);
    std::string out;
    // A trailing odd character is no pair.
    for (size_t i = 0; i + 1 < ch.size(); i += 2) {
        const long x = codeOf(ch[i]) - 60;
        const long y = codeOf(ch[i + 1]) - 35;
        if (x < 0 || x > 80 || y < 0 || y > 89) continue;
        const long col = x / 9, row = x % 9;
        const bool centre = col == 4 && row == 4;
        // The partner's value would be 10: not a pair the coder writes.
        if (!centre && y % 10 == 9) continue;
        out += std::to_string(col) + std::to_string(row) + std::to_string(y / 10 + 1);
        if (!centre) out += std::to_string(8 - col) + std::to_string(8 - row) + std::to_string(y % 10 + 1);
    }
    return out;
}

}  // namespace puzl
