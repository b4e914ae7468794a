// pz5, the magnified input window of the large boards: one box of the non-3x3 board at 500 twips
// a cell, in which the player picks a symbol with the mouse or types it. A pick goes back to the
// board window as a ZoomPick through `handBack`.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "nbox/box_cells.h"
#include "ui/controls.h"
#include "ui/shape.h"

namespace nbox {

// The box on display: box column, box row and box width as three decimal digits ("256").
std::string ZoomBox(int x0, int y0, int w, int h);
// A pick: in-box column and row as decimal digits, then the symbol ("032"); without a symbol
// ("03") it erases the cell.
std::string ZoomPick(int a, int b, const std::string& symbol);
// The board cell a pick names in the box of a ZoomBox; (-1, -1) for texts that are no pick.
std::pair<int, int> zoomPickCell(const std::string& zoomBox, const std::string& pick, int w, int h);

// What the window shows of one box: its top-left board cell, its width and height, and the
// board's cells.
struct ZoomSource : BoxCells {
    int x0 = 0, y0 = 0, w = 0, h = 0;
};

class Pz5 {
public:
    static constexpr int kCell = 500;       // twips a magnified cell
    static constexpr int kMaxBox = 9;

    Pz5();
    ui::Window form;       // caption "放大輸入視窗", Tag = the ZoomBox
    ui::Label Label2;      // the candidate under the pointer
    ui::Shape Shape1;      // the hover frame
    int zoomCol = 0, zoomRow = 0;
    bool loaded = false;

    // Opens the window on a box, or redraws it there, without the frame and label of its last
    // use; the window stands at the top right of `room`, the screen's room for windows.
    void open(const ZoomSource& box, const ui::Area& room);
    // Closes the window; the next opening starts afresh.
    void unload();

    void Form_MouseMove(int button, int shift, double x, double y);
    void Form_MouseDown(int button, int shift, double x, double y);
    // Keys and presses act on the framed cell only. A key let go types the text it typed when it
    // went down, any symbol of the board; Space, Delete, Backspace and 0 (where 0 is no symbol)
    // erase.
    void Form_KeyUp(int keyCode, int shift, const std::string& typed);
    // Hands a pick for in-box cell (x, y) back to the board window: symbol ch, or "" to erase the
    // cell; never for a given.
    void drawnumb(int x, int y, const std::string& ch);
    // Board cell (c, r) changed: its magnified cell, when the window shows it, shows what the cell
    // now holds. showAll does so for the whole box.
    void showCell(int c, int r);
    void showAll();

    // The candidates that in-box cell (a, b) offers as the board now stands; "" outside the box.
    std::string cand(int a, int b) const;

    // Receives each ZoomPick; the board window places the symbol.
    std::function<void(const std::string&)> handBack;

    static constexpr int kBackspaceKey = 8, kDeleteKey = 46;

private:
    bool inBox(int a, int b) const;
    bool holdsGiven(int a, int b) const;
    void drawCell(int a, int b);
    // The label's candidate: the one under the last pointer position in the framed cell.
    void showCandidate();
    int boxSide_ = 0;
    ZoomSource box_;
    double pointerX_ = 0, pointerY_ = 0;
};

}  // namespace nbox
