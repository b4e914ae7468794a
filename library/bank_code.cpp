// The canonical bank code: of the eight reflections and rotations of a puzzle, each with its
// digits relabelled by first appearance, the one whose text sorts first, written as pair code.
#include <algorithm>
#include <array>
#include <string>

#include "board/formpz.h"

namespace board {

namespace {

bool indexChar(char ch) { return ch >= '0' && ch <= '8'; }
bool valueChar(char ch) { return ch >= '1' && ch <= '9'; }

// Cell groups only: whole groups of column, row and a digit 1 to 9.
bool wellFormed(const std::string& text) {
    if (text.size() % 3 != 0) return false;
    for (size_t i = 0; i < text.size(); i += 3)
        if (!indexChar(text[i]) || !indexChar(text[i + 1]) || !valueChar(text[i + 2])) return false;
    return true;
}

Table9 tableOf(const std::string& text) {
    Table9 a;
    for (size_t i = 0; i + 2 < text.size(); i += 3) a(text[i] - '0', text[i + 1] - '0') = text[i + 2] - '0';
    return a;
}

// The coordinates of every group rewritten: transposed, then columns and rows mirrored.
std::string moved(const std::string& s, bool transpose, bool flipCol, bool flipRow) {
    std::string t = s;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        if (transpose) std::swap(t[i], t[i + 1]);
        if (flipCol) t[i] = static_cast<char>('8' - (t[i] - '0'));
        if (flipRow) t[i + 1] = static_cast<char>('8' - (t[i + 1] - '0'));
    }
    return t;
}

bool pointSymmetric(const Table9& a) {
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r)
            if ((a(c, r) > 0) != (a(8 - c, 8 - r) > 0)) return false;
    return true;
}

}  // namespace

std::optional<Table9> Formpz::Get2nn(const std::string& textIn, int mode) {
    if (!wellFormed(textIn)) return std::nullopt;
    std::string text = textIn;
    if (mode == 0) {
        const Table9 a = tableOf(text);
        std::string order;
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c) {
                const int v = a(c, r);
                if (v > 0 && order.find(static_cast<char>('0' + v)) == std::string::npos)
                    order += static_cast<char>('0' + v);
            }
        if (order.size() == 8)
            for (char d = '1'; d <= '9'; ++d)
                if (order.find(d) == std::string::npos) {
                    order += d;
                    break;
                }
        // With fewer than eight digits an exchange of digits is no longer a relabelling that
        // keeps the puzzle's identity, so the digits stay as they are.
        if (order.size() == 9)
            for (size_t i = 2; i < text.size(); i += 3) {
                const size_t at = order.find(text[i]);
                if (at == std::string::npos) return std::nullopt;
                text[i] = static_cast<char>('1' + at);
            }
    }
    return tableOf(text);
}

std::string Formpz::Fix2str(const std::string& sIn) {
    std::string s = sIn;
    if (!s.empty() && static_cast<unsigned char>(s[0]) > '9') s = puzl::expandPairs(s);
    if (s.find("///") != std::string::npos) return s;

    std::array<std::string, 8> variants;
    variants[0] = s;
    variants[1] = moved(s, true, false, false);
    for (int j = 0; j <= 1; ++j) {
        const std::string& v = variants[static_cast<size_t>(j)];
        variants[static_cast<size_t>(3 * j + 2)] = moved(v, false, true, false);
        variants[static_cast<size_t>(3 * j + 3)] = moved(v, false, false, true);
        variants[static_cast<size_t>(3 * j + 4)] = moved(v, false, true, true);
    }
    std::string best;
    bool first = true;
    for (const std::string& v : variants) {
        const std::optional<Table9> table = Get2nn(v, 0);
        if (!table) return {};
        const std::string candidate = Get2ss(*table);
        if (first || candidate < best) best = candidate;
        first = false;
    }

    const Table9 a = tableOf(best);
    // A pair code carries every given together with its point-symmetric partner; givens without
    // a partner would be lost or garbled in it, so such a puzzle keeps its canonical text form.
    if (!pointSymmetric(a)) return best;
    std::string code;
    for (int x = 0; x <= 4; ++x)
        for (int y = 0; y <= 8; ++y) {
            if (x == 4 && y > 4) break;
            if (a(x, y) > 0) {
                code += static_cast<char>(60 + 9 * x + y);
                code += static_cast<char>(35 + 10 * (a(x, y) - 1) + a(8 - x, 8 - y) - 1);
            }
        }
    return code;
}

}  // namespace board
