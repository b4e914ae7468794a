/*
 * Checks a bank line by replaying its puzzle into a RuleGrid. A pair code places each cell
 * together with its point-symmetric partner, while plain text places groups of three characters.
 * One grid serves the givens and any entered groups.
 */
#include "library/bank_line.h"

#include <string_view>

#include "board/rule_grid.h"
#include "ui/vb.h"

namespace puzl {

namespace {

bool pairCode(std::string_view code, board::RuleGrid& grid) {
    if (code.size() % 2 != 0) return false;
    for (size_t i = 0; i < code.size(); i += 2) {
        // Columns 0 to 4 ("<" to "h"); the partner carries the other half of the board.
        const int x = static_cast<unsigned char>(code[i]) - 60;
        const int y = static_cast<unsigned char>(code[i + 1]) - 35;
        // x = 9 * column + row for columns 0 to 4. In y, the tens hold this cell's digit and the
        // units hold the partner's, less one each: y = 23 puts 3 here and 4 in the mirrored cell.
        if (x < 0 || x > 44 || y < 0 || y > 88) return false;
        const int c = x / 9, r = x % 9;
        if (!grid.place(c, r, y / 10 + 1)) return false;
        // Placing the centre's partner would name the same cell again and be refused as two
        // digits.
        if (c == 4 && r == 4) continue;  // the centre is its own partner
        if (!grid.place(8 - c, 8 - r, y % 10 + 1)) return false;
    }
    return true;
}

bool groups(std::string_view part, board::RuleGrid& grid) {
    if (part.size() % 3 != 0) return false;
    for (size_t i = 0; i < part.size(); i += 3) {
        const char c = part[i], r = part[i + 1], v = part[i + 2];
        if (c < '0' || c > '8' || r < '0' || r > '8' || v < '1' || v > '9') return false;
        if (!grid.place(c - '0', r - '0', v - '0')) return false;
    }
    return true;
}

}  // namespace

bool isBankLine(const std::string& line) {
    if (line.size() < 7) return false;
    for (size_t i = 0; i < 5; ++i)
        if (line[i] < '0' || line[i] > '9') return false;
    if (vb::ValInt(line.substr(0, 5)) > 32767) return false;
    const char cls = line[5];
    if (cls <= ' ' || cls > '~' || (cls >= '0' && cls <= '9')) return false;

    const std::string_view code = std::string_view(line).substr(6);
    board::RuleGrid grid;
    // The line is at least seven characters, so the code has at least one character. A first
    // character above '9' marks a pair code.
    if (code[0] > '9') return pairCode(code, grid);
    const size_t sep = code.find("///");
    const std::string_view givens = code.substr(0, sep);
    if (givens.empty() || !groups(givens, grid)) return false;
    // Groups after "///" go into the same grid as the givens, so an entered digit that clashes
    // with a given refuses the line.
    return sep == std::string_view::npos || groups(code.substr(sep + 3), grid);
}

void trimBankLine(std::string& line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
}

bool isReadableBankLine(const std::string& line) { return vb::Len(line) > 20 && isBankLine(line); }

}  // namespace puzl
