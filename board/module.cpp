/*
 * Helpers of the puzzle module shared by the board, the overlapping boards and printing. For
 * overlapping boards, entryPartners maps a cell of one sub-board to the same square on the boards
 * that overlap it, and partnerClash scans those boards' texts in three-character groups for a
 * digit that a move would repeat. String helpers treat multibyte characters as units through chars
 * and charBytes. Other helpers read colours from text for printing, list k-element combinations of
 * a character set, and expand pair codes into cell groups.
 */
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

// A colour given as text: decimal, or hexadecimal after "&H".
ui::Colour colourOf(const std::string& t) {
    long long v = 0;
    // After "&H", hex digits are read until the first non-hex character or until the value passes
    // 32 bits: "&HFF" gives 255. Anything else is read as decimal.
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
    // Board 2's offset is taken relative to board 1, because the boards form a chain.
    const int dx2 = m.subBoardX[2] - m.subBoardX[1], dy2 = m.subBoardY[2] - m.subBoardY[1];
    // With an offset of 6,6, cell (0,0) of board 1 is cell (6,6) of board 0. Partners that fall
    // outside 0..8 are dropped, and any board count other than 2 or 3 yields none.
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

bool partnerClash(const Module& m, int b, int c, int r, char d) {
    for (const BoardCell& q : entryPartners(m, b, c, r)) {
        if (q.board < 0 || q.board >= static_cast<int>(m.subBoardText.size())) continue;
        // Givens and entries alike: every group of the board's text but the separator.
        const std::string& t = m.subBoardText[static_cast<size_t>(q.board)];
        // Each group is column, row, digit; the digit clashes when it shares the partner cell's
        // column, row or box on that board.
        for (size_t i = 0; i + 3 <= t.size(); i += 3) {
            if (t[i + 2] != d) continue;
            const int x = t[i] - '0', y = t[i + 1] - '0';
            if (x == q.col || y == q.row || (x / 3 == q.col / 3 && y / 3 == q.row / 3)) return true;
        }
    }
    return false;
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
        // Without pump the loop spins until the time is up, and no events run.
        if (pump) p.doEvents();
    }
}

std::string delChar(const std::string& s, const std::string& c) {
    if (c.empty()) return s;
    size_t p = s.find(c);
    if (p == std::string::npos) return s;
    // Only the first match goes, and it goes as a whole character: delChar("1232","2") gives
    // "132". The min keeps a truncated last character inside the string.
    size_t n = std::min(charBytes(static_cast<unsigned char>(s[p])), s.size() - p);
    return s.substr(0, p) + s.substr(p + n);
}

std::string uniqChars(const std::string& s) {
    std::string out;
    std::vector<std::string_view> seen;
    // The first occurrence of each character is kept in order: "3133" gives "31".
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
    // A size below 6 and an empty colour leave the printer's current settings as they are.
    if (size >= 6) printer.fontSize = size;
    if (!colour.empty()) printer.foreColour = colourOf(colour);
    printer.print(text);
}

std::string symOf(const Module& m, int n) { return symOf(m.boardSide, n); }

int symVal(const Module& m, const std::string& s) { return symVal(m.boardSide, s); }

std::string sortSyms(const Module& m, const std::string& s) { return sortSyms(m.boardSide, s); }

std::string combos(int k, const std::string& s) {
    // Only k from 2 to 5 is served, and fewer characters than k gives an empty result.
    if (k < 2 || k > 5) return {};
    const std::vector<std::string_view> ch = chars(s);
    const int len = static_cast<int>(ch.size());
    if (len < k) return {};
    std::string out;
    // Positions i[0] < i[1] < ... < i[k-1], advanced like an odometer from the right.
    std::vector<int> i(static_cast<size_t>(k));
    for (int j = 0; j < k; ++j) i[static_cast<size_t>(j)] = j;
    for (;;) {
        // Subsets are concatenated in index order: k=2 with "123" gives "121323".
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
        // x is a cell number 0..80 and y two digits, one for each end of the pair. x=10 and y=23
        // give "113", then "773" for the point-symmetric cell. The centre cell (4,4) is its own
        // partner and gets one group.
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
