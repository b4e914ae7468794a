// BoxBoardState: the fields of the window for boards whose boxes are not 3x3 (pz4), and the board
// that its solver works on: it lies with the solver, so that the solver needs nothing of the
// window, and keeps the window's namespace. Its board is N cells a side, N = nbBoxW x nbBoxH (6 to
// 81); cells are addressed (column, row) from 0.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>

#include "ui/cell_table.h"

namespace nbox {

// Bits set in each byte value.
inline constexpr std::array<std::uint8_t, 256> kByteBits = [] {
    std::array<std::uint8_t, 256> t{};
    for (int i = 1; i < 256; ++i) t[static_cast<size_t>(i)] = static_cast<std::uint8_t>((i & 1) + t[static_cast<size_t>(i >> 1)]);
    return t;
}();

// Bits set in a word, without a library call on targets built without a popcount instruction.
// Symbol sets of boards up to 16 a side fit in two bytes, which a table answers at once.
constexpr int bitCount(std::uint64_t v) {
    if (v < 0x10000) return kByteBits[static_cast<size_t>(v & 0xFF)] + kByteBits[static_cast<size_t>(v >> 8)];
    v = v - ((v >> 1) & 0x5555555555555555ULL);
    v = (v & 0x3333333333333333ULL) + ((v >> 2) & 0x3333333333333333ULL);
    v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((v * 0x0101010101010101ULL) >> 56);
}

// A set of symbol numbers 1..81 (bit n - 1), the fast form of a candidate string.
class SymSet {
public:
    constexpr SymSet() = default;
    static SymSet upTo(int n) {  // {1, ..., n}
        SymSet s;
        if (n <= 0) return s;
        if (n >= 64) {
            s.lo_ = ~std::uint64_t{0};
            s.hi_ = n - 64 >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << (n - 64)) - 1;
        } else {
            s.lo_ = (std::uint64_t{1} << n) - 1;
        }
        return s;
    }
    static SymSet of(int n) { SymSet s; s.set(n); return s; }
    bool has(int n) const {
        if (n < 1 || n > 128) return false;
        return n <= 64 ? (lo_ >> (n - 1)) & 1 : (hi_ >> (n - 65)) & 1;
    }
    void set(int n) {
        if (n < 1 || n > 128) return;
        if (n <= 64) lo_ |= std::uint64_t{1} << (n - 1);
        else hi_ |= std::uint64_t{1} << (n - 65);
    }
    void reset(int n) {
        if (n < 1 || n > 128) return;
        if (n <= 64) lo_ &= ~(std::uint64_t{1} << (n - 1));
        else hi_ &= ~(std::uint64_t{1} << (n - 65));
    }
    int count() const { return hi_ ? bitCount(lo_) + bitCount(hi_) : bitCount(lo_); }
    bool empty() const { return (lo_ | hi_) == 0; }
    // Smallest member, 0 when empty.
    int first() const {
        if (lo_) return std::countr_zero(lo_) + 1;
        if (hi_) return std::countr_zero(hi_) + 65;
        return 0;
    }
    // Smallest member above n, 0 when none.
    int next(int n) const {
        if (n <= 0) return first();
        if (n >= 128) return 0;
        if (n < 64) {
            const std::uint64_t l = lo_ & (~std::uint64_t{0} << n);
            if (l) return std::countr_zero(l) + 1;
            return hi_ ? std::countr_zero(hi_) + 65 : 0;
        }
        const std::uint64_t u = hi_ & (~std::uint64_t{0} << (n - 64));
        return u ? std::countr_zero(u) + 65 : 0;
    }
    // Largest member, 0 when empty.
    int last() const {
        if (hi_) return 128 - std::countl_zero(hi_);
        if (lo_) return 64 - std::countl_zero(lo_);
        return 0;
    }
    SymSet operator&(SymSet o) const { SymSet s; s.lo_ = lo_ & o.lo_; s.hi_ = hi_ & o.hi_; return s; }
    SymSet operator|(SymSet o) const { SymSet s; s.lo_ = lo_ | o.lo_; s.hi_ = hi_ | o.hi_; return s; }
    SymSet operator~() const { SymSet s; s.lo_ = ~lo_; s.hi_ = ~hi_; return s; }
    SymSet& operator&=(SymSet o) { lo_ &= o.lo_; hi_ &= o.hi_; return *this; }
    SymSet& operator|=(SymSet o) { lo_ |= o.lo_; hi_ |= o.hi_; return *this; }
    bool operator==(const SymSet&) const = default;
    // Members 1..64 as bits 0..63, for loops that never go past 64.
    std::uint64_t low() const { return lo_; }
    static SymSet fromLow(std::uint64_t lo) { SymSet s; s.lo_ = lo; return s; }

private:
    std::uint64_t lo_ = 0, hi_ = 0;
};

// A per-cell table with indexes (0..81, 0..81), every access checked.
template <class T>
using BoxTable = ui::CellTable<T, 82>;

class BoxBoardState {
public:
    BoxBoardState();
    virtual ~BoxBoardState() = default;

    int nbCurCol = 0;           // cursor cell, 0..N-1
    int nbCurRow = 0;
    BoxTable<int> nbGiven;      // 1 = a given of the puzzle
    bool nbSingle = false;      // the solver knows of an empty cell with one candidate
    bool nbStepPause = false;   // solver step texts also go to a message box
    int nbCellSize = 0;         // side of a cell in twips
    int nbBoxW = 4;             // cells of a box along a row
    int nbBoxH = 3;             // cells of a box along a column
    std::int32_t nbScore = 0;   // difficulty score of the current solve
    int nbListIdx = 0;          // current record in the shape's list
    std::string nbDigits = "123456789ABC";  // the N symbols in order
    std::string nbTitle;

    // The board side N. Each window keeps its own: nothing here reads a shared side.
    int side() const { return nbBoxW * nbBoxH; }
    // The symbol of number n on this board, and the number of a one-character symbol (1..N),
    // 0 for anything that is not one of this board's symbols.
    std::string sym(int n) const;
    int symNum(const std::string& s) const;

    // The symbol placed in a cell, or "".
    const std::string& nbValue(int c, int r) const { return value_(c, r); }
    // The candidate string of a cell, in the order of nbDigits; "" for a filled or a dead cell.
    std::string nbCand(int c, int r) const;
    void setCand(int c, int r, const std::string& s);

    // Fast forms for the solver.
    SymSet candSet(int c, int r) const { return cand_(c, r); }
    void setCandSet(int c, int r, SymSet s) { cand_(c, r) = s; }
    int candCount(int c, int r) const { return cand_(c, r).count(); }
    // 1..N for a symbol of the board, 0 for an empty cell, -1 for any other character.
    int valueNum(int c, int r) const { return num_(c, r); }
    bool isEmpty(int c, int r) const { return num_(c, r) == 0; }
    // Symbols placed in a row, a column, a box.
    SymSet rowUsed(int y) const { return unitSet(0, y); }
    SymSet colUsed(int x) const { return unitSet(1, x); }
    SymSet boxUsed(int b) const { return unitSet(2, b); }
    int boxOf(int x, int y) const {
        if (nbBoxW <= 0 || nbBoxH <= 0) return 0;  // a header without a size: no board at all
        return (y / nbBoxH) * nbBoxH + x / nbBoxW;
    }

    // The only writer of the placed symbols (drawnumb and the clears use it).
    void storeValue(int c, int r, const std::string& s);
    // Every cell empty, not given, with all N symbols as candidates; the whole table is reset.
    void resetCells();

private:
    SymSet unitSet(int kind, int i) const;
    void count(int c, int r, int n, int delta);
    BoxTable<std::string> value_;
    BoxTable<int> num_;
    BoxTable<SymSet> cand_;
    // How many cells of each unit hold symbol n: [kind][unit][n]; kind 0 row, 1 column, 2 box.
    std::array<std::array<std::array<std::uint8_t, 82>, 82>, 3> used_{};
    std::array<std::array<SymSet, 82>, 3> usedSet_{};
};

}  // namespace nbox
