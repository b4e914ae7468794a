// Box/line relation of one digit around one cell, read from the digit's map: kinds 1 to 4 test
// it, kinds 5 to 8 remove the digit where the relation rules it out.
#include <array>
#include <string>
#include <utility>

#include "solver/solver.h"
#include "solver/technique_util.h"

namespace solver {

namespace {

// At most six cells: a line outside one box, or a box outside one line. Kept on the stack
// because the per-digit rungs ask for thousands of these a call.
class Cells {
public:
    void emplace_back(int c, int r) { cells_[static_cast<size_t>(n_++)] = {c, r}; }
    const std::pair<int, int>* begin() const { return cells_.data(); }
    const std::pair<int, int>* end() const { return cells_.data() + n_; }

private:
    std::array<std::pair<int, int>, 6> cells_{};
    int n_ = 0;
};

int bandStart(int i) { return 3 * (i / 3); }

// Row b outside the box band of column a.
Cells rowOutsideBox(int a, int b) {
    Cells out;
    for (int c = 0; c <= 8; ++c)
        if (bandStart(c) != bandStart(a)) out.emplace_back(c, b);
    return out;
}

// Column a outside the box band of row b.
Cells columnOutsideBox(int a, int b) {
    Cells out;
    for (int r = 0; r <= 8; ++r)
        if (bandStart(r) != bandStart(b)) out.emplace_back(a, r);
    return out;
}

// The box of (a, b) without row b: rows outer, columns inner.
Cells boxOutsideRow(int a, int b) {
    Cells out;
    const int c0 = bandStart(a), r0 = bandStart(b);
    for (int r = r0; r <= r0 + 2; ++r)
        if (r != b)
            for (int c = c0; c <= c0 + 2; ++c) out.emplace_back(c, r);
    return out;
}

// The box of (a, b) without column a: columns outer, rows inner.
Cells boxOutsideColumn(int a, int b) {
    Cells out;
    const int c0 = bandStart(a), r0 = bandStart(b);
    for (int c = c0; c <= c0 + 2; ++c)
        if (c != a)
            for (int r = r0; r <= r0 + 2; ++r) out.emplace_back(c, r);
    return out;
}

bool noPlace(const DigitMap& map, const Cells& cells) {
    for (const auto& [c, r] : cells)
        if (!map(c, r).empty()) return false;
    return true;
}

void eliminate(MainBoardState& s, const DigitMap& map, int a, int b, const Cells& cells, const char* firstWords,
               const char* lastWords) {
    for (const auto& [c, r] : cells) {
        const std::string& digit = map(c, r);
        if (digit.empty()) continue;
        std::string& cand = s.candText(c, r);
        const size_t p = cand.find(digit);
        // A cell whose only candidate is the digit keeps it: a cut never leaves a cell dead.
        if (p == std::string::npos || cand.size() <= 1) continue;
        const std::string old = cand;
        cand.erase(p, 1);
        const bool single = cand.size() == 1;
        if (s.explainMode != 0) {
            std::string line;
            tech::appendHead(line, c, r);
            line += single ? "-" + cand : std::string(" ");
            line += "  " + old + ">" + cand;
            line += " (" + std::to_string(a + 1) + "," + std::to_string(b + 1) + firstWords + old.substr(p, 1) + lastWords;
            if (single) line += "  /  60";
            s.explainText += line + tech::kLineEnd;
        }
        if (single && s.cellDigit(c, r).empty()) ++s.placedCount;
    }
}

}  // namespace

bool reloadsf052(Ctx& x, const DigitMap& map, int a, int b, int kind) {
    MainBoardState& s = x.s;
    if (s.noBoxes) return false;
    // Only a board cell has a row, a column and a box to relate.
    if (a < 0 || a > 8 || b < 0 || b > 8) return false;
    switch (kind) {
    case 1: return noPlace(map, rowOutsideBox(a, b));
    case 2: return noPlace(map, columnOutsideBox(a, b));
    case 3: return noPlace(map, boxOutsideRow(a, b));
    case 4: return noPlace(map, boxOutsideColumn(a, b));
    case 5: eliminate(s, map, a, b, rowOutsideBox(a, b), ") 其他九宮格無 ", " ,橫列延伸刪除"); return true;
    case 6: eliminate(s, map, a, b, columnOutsideBox(a, b), ") 其他九宮格無 ", " ,直行延伸刪除"); return true;
    case 7: eliminate(s, map, a, b, boxOutsideRow(a, b), ") 橫列延伸無 ", " ,其他九宮格刪除"); return true;
    case 8: eliminate(s, map, a, b, boxOutsideColumn(a, b), ") 直行延伸無 ", " ,其他九宮格刪除"); return true;
    default: return false;
    }
}

}  // namespace solver
