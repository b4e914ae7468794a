// Per-cell tables of every board: the 9x9 board's have indexes 0 to 10 in both directions, only
// 0 to 8 on the board; the non-3x3 board's go to 81.
#pragma once

#include <array>

namespace ui {

// An (0..10, 0..10) table addressed (column, row); other windows use larger sides. Every access
// is checked: an index outside the table reads a default value and writes go to a scratch
// element that nothing reads back, so no input can reach memory outside the table.
template <class T, int Side = 11>
class CellTable {
public:
    static constexpr int kSide = Side;
    static bool valid(int c, int r) { return c >= 0 && c < kSide && r >= 0 && r < kSide; }

    T& operator()(int c, int r) {
        if (!valid(c, r)) { scratch_ = T(); return scratch_; }
        return cells_[static_cast<size_t>(c + kSide * r)];
    }
    const T& operator()(int c, int r) const {
        static const T none{};
        return valid(c, r) ? cells_[static_cast<size_t>(c + kSide * r)] : none;
    }
    void fill(const T& v) { cells_.fill(v); }
    // The cells lie in one array, (c, r) at index(c, r), a row's cells side by side: whole-board
    // passes walk it without a bounds test per cell.
    static constexpr int index(int c, int r) { return c + kSide * r; }
    T* data() { return cells_.data(); }
    const T* data() const { return cells_.data(); }
    T* row(int r) { return valid(0, r) ? data() + index(0, r) : nullptr; }
    const T* row(int r) const { return valid(0, r) ? data() + index(0, r) : nullptr; }
    bool operator==(const CellTable& o) const { return cells_ == o.cells_; }

private:
    std::array<T, kSide * kSide> cells_{};
    T scratch_{};
};

}  // namespace ui
