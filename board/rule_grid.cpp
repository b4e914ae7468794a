/*
 * Keeps one bitmask per row, column and box of the digits placed so far, so each placement is
 * checked against its three units by a single test. Only the first refusal is kept, as a message
 * for the player. Three free functions build the status and refusal notes the puzzle readers show.
 */
#include "board/rule_grid.h"

namespace board {

bool RuleGrid::place(int c, int r, int v) {
    // A cell or digit off the board is refused without setting a clash message.
    if (c < 0 || c > 8 || r < 0 || r > 8 || v < 1 || v > 9) return false;
    auto refuse = [this](std::string why) {
        // Later refusals leave the first reason in place.
        if (clash_.empty()) clash_ = std::move(why);
        return false;
    };
    const size_t cell = static_cast<size_t>(c + 9 * r);
    if (taken_[cell]) return refuse("(" + std::to_string(c + 1) + "," + std::to_string(r + 1) + ") 兩個數字");
    // Digit v sets bit v, so bits 1 to 9 are used; v = 5 gives 0x20.
    const unsigned bit = 1u << v;
    // Boxes are numbered row by row: c = 4, r = 7 gives 3 * 2 + 1 = 7.
    const size_t b = static_cast<size_t>(3 * (r / 3) + c / 3);
    auto named = [v](int unit, const char* kind) {
        return "第 " + std::to_string(unit + 1) + " " + kind + " 兩個 " + std::to_string(v);
    };
    if (rows_[static_cast<size_t>(r)] & bit) return refuse(named(r, "橫列"));
    if (cols_[static_cast<size_t>(c)] & bit) return refuse(named(c, "直行"));
    if (boxes_ && (boxes9_[b] & bit)) return refuse(named(static_cast<int>(b), "九宮格"));
    taken_[cell] = true;
    rows_[static_cast<size_t>(r)] |= bit;
    cols_[static_cast<size_t>(c)] |= bit;
    boxes9_[b] |= bit;
    return true;
}

std::string leftOutNote(const std::string& files, int count) {
    // Zero or a negative count gives an empty note.
    if (count <= 0) return {};
    return files + " 中 " + std::to_string(count) + " 行不是合規則的題目, 未列入";
}

std::string noCellRefusal(const std::string& where, const std::string& cellForm) {
    return where + "沒有題目 (" + cellForm + "), 未讀取";
}

std::string noPuzzleNote(const std::string& file, int leftOut) {
    std::string out = file + " 中 沒有可讀的題目";
    if (leftOut > 0) out += " (" + std::to_string(leftOut) + " 行不是合規則的題目)";
    return out;
}

}  // namespace board
