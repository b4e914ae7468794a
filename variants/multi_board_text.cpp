/*
 * Splits a record at each "///" met at a step of three from the current board's start, keeping
 * each board's well-formed triples and reading two header digits as box offsets, scaled by three
 * to cells, rejecting records a 13 x 22 cell canvas cannot hold.
 */
#include "variants/multi_board_text.h"

#include <algorithm>

namespace variants {

namespace {

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool isIndex(char ch) { return ch >= '0' && ch <= '8'; }

}  // namespace

std::string validTriples(const std::string& s) {
    std::string out;
    for (size_t i = 0; i + 3 <= s.size(); i += 3)
        if (isIndex(s[i]) && isIndex(s[i + 1]) && s[i + 2] >= '1' && s[i + 2] <= '9') out.append(s, i, 3);
    return out;
}

std::optional<MultiBoard> parseMultiBoardText(const std::string& s) {
    MultiBoard m;
    size_t start = 0;
    int b = 0;
    for (size_t i = 0; i < s.size();) {
        if (s.compare(i, 3, "///") != 0) {
            i += 3;
            continue;
        }
        m.text[static_cast<size_t>(b)] = validTriples(s.substr(start, i - start));
        // An eleventh board fails.
        if (++b > 9) return std::nullopt;
        if (i + 6 > s.size() || !isDigit(s[i + 3]) || !isDigit(s[i + 4])) return std::nullopt;
        const int x = 3 * (s[i + 3] - '0'), y = 3 * (s[i + 4] - '0');
        // Header "13" gives x=3, y=9, last cell (11, 17), inside; "41" gives x=12, which is
        // rejected.
        if (x + 8 > 12 || y + 8 > 21) return std::nullopt;
        m.x[static_cast<size_t>(b)] = x;
        m.y[static_cast<size_t>(b)] = y;
        i += 6;
        start = i;
        // Each later board starts a fresh step of three after its header.
        if (s.compare(i, 3, "///") == 0) return std::nullopt;
    }
    m.text[static_cast<size_t>(b)] = validTriples(s.substr(std::min(start, s.size())));
    m.count = b + 1;
    return m;
}

}  // namespace variants
