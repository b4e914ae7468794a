// The random filling: a stored full grid, a random point-symmetric choice of 32 or 33 givens
// with at most 6 in a row or column and 5 in a box, disguised and loaded. The puzzle is not
// tested for a unique solution and not rated.
#include <array>
#include <string>
#include <vector>

#include "board/formpz.h"
#include "ui/vb.h"

namespace board {

namespace {

const char* const kStoredGrids[] = {
#include "library/stored_grids.inc"
};
constexpr int kGrids = static_cast<int>(sizeof kStoredGrids / sizeof kStoredGrids[0]);

constexpr size_t kGivensChars = 96;  // 32 groups
constexpr double kTimeLimit = 10;    // seconds
// The draws cannot run forever even if the density rules left no pair to add.
constexpr int kPassCap = 100000;

}  // namespace

void Formpz::ranqt44_Click() {
    form.tag.clear();
    tailText.clear();
    clearVariantFlags();
    unloadPz3();
    // A new puzzle: undo must not walk back into the cells of the previous one.
    freshGame();
    markPuzzleSource();

    showLoading();

    // The grid is chosen by the clock. The position is no level-list line.
    const int k = static_cast<int>(vb::RoundEven(platform.secondsSinceMidnight())) % kGrids;
    lastBankLine = -1;
    std::vector<std::string> items;
    const std::string grid = kStoredGrids[k];
    for (size_t p = 0; p + 2 < grid.size(); p += 3) items.push_back(grid.substr(p, 3));
    // Sorted, item x is the cell in column x / 9 and row x mod 9; items 40 - r and 40 + r are
    // point-symmetric about the centre.
    List2.clear();
    for (const auto& g : items) List2.addItem(g);
    items = List2.items();

    std::array<bool, 81> chosen{};
    IntTable marks;
    std::string givens;
    auto cellOf = [&](int x) { return std::pair<int, int>{x / 9, x % 9}; };
    const double start = platform.monotonicSeconds();
    for (int pass = 0; givens.size() < kGivensChars && pass < kPassCap; ++pass) {
        int r = static_cast<int>(vb::Int(41 * rnd()));
        if (r > 40) r = 40;
        const int a = 40 - r, b = 40 + r;
        if (chosen[static_cast<size_t>(a)]) continue;
        const auto [ca, wa] = cellOf(a);
        const auto [cb, wb] = cellOf(b);
        marks(ca, wa) = 1;
        marks(cb, wb) = 1;
        givens += items[static_cast<size_t>(a)];
        if (r > 0) givens += items[static_cast<size_t>(b)];
        chosen[static_cast<size_t>(a)] = chosen[static_cast<size_t>(b)] = true;

        // The set stays point-symmetric, so the partner's row, column and box count the same.
        int inRow = 0, inCol = 0, inBox = 0;
        for (int i = 0; i <= 8; ++i) {
            inRow += marks(i, wb);
            inCol += marks(cb, i);
        }
        for (int c = cb / 3 * 3; c <= cb / 3 * 3 + 2; ++c)
            for (int w = wb / 3 * 3; w <= wb / 3 * 3 + 2; ++w) inBox += marks(c, w);
        const bool rejected = inRow > 6 || inCol > 6 || inBox > 5;
        if (platform.monotonicSeconds() - start > kTimeLimit) break;
        if (rejected) {
            chosen[static_cast<size_t>(a)] = chosen[static_cast<size_t>(b)] = false;
            givens.resize(givens.size() - (r > 0 ? 6 : 3));
            marks(ca, wa) = 0;
            marks(cb, wb) = 0;
        }
    }
    std::string rest;
    for (size_t x = 0; x < items.size(); ++x)
        if (!chosen[x]) rest += items[x];

    Label3.setCaption("");
    const std::string disguised = Exangestr(givens + "///" + rest);
    // Only the givens go on: the rest is the solution, which no record of the puzzle may carry.
    const size_t sep = disguised.find("///");
    const std::string puzzle = sep == std::string::npos ? disguised : disguised.substr(0, sep);
    List2.clear();
    dataloading(puzzle, 0);

    showLevelBar("數獨  ");
}

}  // namespace board
