// The module globals shared by the windows, and the module's small shared procedures.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "ui/symbols.h"

namespace ui { class Platform; class Surface; }

namespace puzl {

// The shared candidate canvas: 13 columns by 22 rows, every access checked.
class SharedCanvas {
public:
    static bool valid(int x, int y) { return x >= 0 && x <= 12 && y >= 0 && y <= 21; }
    std::string& operator()(int x, int y) {
        if (!valid(x, y)) { scratch_.clear(); return scratch_; }
        return cells_[static_cast<size_t>(x + 13 * y)];
    }
    const std::string& operator()(int x, int y) const {
        static const std::string none;
        return valid(x, y) ? cells_[static_cast<size_t>(x + 13 * y)] : none;
    }
    void clear() { for (auto& s : cells_) s.clear(); }

private:
    std::array<std::string, 13 * 22> cells_{};
    std::string scratch_;
};

struct Module {
    int boardSide = 9;
    bool overlapMode = false;
    int curSubBoard = 0;
    int subBoardCount = 1;
    std::array<int, 10> subBoardX{}, subBoardY{};
    std::array<std::string, 10> subBoardText{};
    // Entered groups that the next load of a record puts back after each board's givens: undo
    // reloads the boards from a record, which has no place for them.
    std::array<std::string, 10> keptEntries{};
    SharedCanvas sharedCand;
    int overlapCellSize = 450;
    // The overlapping-boards window's drawing surface while that window is open.
    ui::Surface* pz3Surface = nullptr;
    // Files named by the program live here: the working directory unless a test says otherwise.
    std::filesystem::path workDir = ".";
    std::filesystem::path path(const std::string& name) const { return workDir / name; }
};

// A cell of one of the overlapping boards, in that board's own coordinates.
struct BoardCell {
    int board, col, row;
};
// The other boards onto which a digit entered at (c, r) of board b is also written, each with
// the cell where it lies there: the boards on either side of b that hold that cell.
std::vector<BoardCell> entryPartners(const Module& m, int b, int c, int r);
// Whether digit d at (c, r) of board b breaks the rules of another board that holds the cell:
// that board's row, column or box of the cell already holds d.
bool partnerClash(const Module& m, int b, int c, int r, char d);

// True when the file's length can be read (also for an empty file); false on any error.
bool fileExists(const Module& m, const std::string& name);
// Waits secs seconds on the monotonic clock, letting events run meanwhile when pump is set.
void pauseSecs(ui::Platform& p, int secs, bool pump);
std::string delChar(const std::string& s, const std::string& c);
std::string uniqChars(const std::string& s);
// Prints a text at (x, y) twips on the printer; size below 6 and an empty colour keep the
// printer's current ones.
void prnAt(ui::Surface& printer, int x, int y, int size, const std::string& colour, const std::string& text);
// The symbol codes (ui/symbols.h) for the side of the board in play.
std::string symOf(const Module& m, int n);
int symVal(const Module& m, const std::string& s);
std::string sortSyms(const Module& m, const std::string& s);
std::string combos(int k, const std::string& s);
// Pair code to puzzle-text groups; malformed pairs are skipped.
std::string expandPairs(const std::string& s);

}  // namespace puzl
