// The placement rules on the 9x9 board, checked digit by digit as a text is read: every reader
// of puzzles (bank lines, clipboard text, temporary-bank and variant-list lines) refuses a text
// whose digits break them, with the first broken rule named for the player.
#pragma once

#include <array>
#include <string>

namespace board {

// No 9x9 puzzle with a single solution has fewer givens.
constexpr int kMinGivens = 17;

class RuleGrid {
public:
    // Without boxes (the irregular and no-box variants) the boxes are no units.
    explicit RuleGrid(bool boxes = true) : boxes_(boxes) {}

    // Places digit v (1..9) in cell (c, r) (0..8). False, with the reason kept, when the cell
    // holds a digit already or v stands in its row, column or box; also for a cell or digit
    // off the board, which names no rule.
    bool place(int c, int r, int v);
    // The first refusal, named for the player ("第 1 橫列 兩個 5"); "" while there was none.
    const std::string& clash() const { return clash_; }

private:
    bool boxes_;
    std::array<bool, 81> taken_{};
    std::array<unsigned, 9> rows_{}, cols_{}, boxes9_{};
    std::string clash_;
};

// The status note of a list reader on the lines it left out as no puzzle that keeps the rules
// ("puzltriple.txt 中 2 行不是合規則的題目, 未列入"); "" for none.
std::string leftOutNote(const std::string& files, int count);

// The refusal of a reader that finds no cell in a text, with the form a cell takes there
// ("剪貼簿上沒有題目 (每格 1-9 或 -), 未讀取").
std::string noCellRefusal(const std::string& where, const std::string& cellForm);

// What a file that is there but holds no puzzle a reader can take says, with the lines it left
// out ("puzlcolors.txt 中 沒有可讀的題目 (2 行不是合規則的題目)").
std::string noPuzzleNote(const std::string& file, int leftOut);

}  // namespace board
