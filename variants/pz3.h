// pz3: the overlapping-boards window. It shows every board of an overlapping puzzle on one canvas
// of 13 x 22 cells, with the givens, the digits entered, a marker over the board in play and that
// board's candidates; the main window plays the board in play and hands digits back.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/controls.h"

namespace board { class Formpz; }

namespace variants {

// The rectangle-outline marker over the board in play, in twips.
struct Marker {
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = false;
    void place(int l, int t, int w, int h) {
        left = l;
        top = t;
        width = w;
        height = h;
        visible = true;
        if (changed) changed();
    }
    std::function<void()> changed;
};

class Pz3 : public std::enable_shared_from_this<Pz3> {
public:
    explicit Pz3(board::Formpz& main);
    Pz3(const Pz3&) = delete;
    Pz3& operator=(const Pz3&) = delete;

    ui::Window form;   // caption, geometry and the canvas drawing
    Marker Shape1;
    int boardCell = 450;

    void Command1_Click();  // "Load": the record in the main window's List5.Tag
    void drawnumb(int x0, int y0, int col, int row, const std::string& s, ui::Colour colour);
    void selBoard(int b);
    void Command4_Click();  // "Next"
    void Form_MouseDown(int button, int shift, double x, double y);
    void Command2_Click();  // "hint": the current board's candidates from the canvas
    // After the canvas changed: the cells of the board in play whose entry is not what they show,
    // and those of `trimmed` elsewhere that show candidates, are drawn again.
    void followCanvas(const std::vector<std::pair<int, int>>& trimmed);
    void Command3_Click();  // "Print"
    void Form_Unload();
    int besideMain() const;  // the window's left edge beside the main window, frames unknown

    // The sheet printer of the overlapping boards, set by whoever provides it.
    std::function<void()> printSheet;
    // The backend's view of the window; released first, while the window's state still exists.
    std::shared_ptr<void> backendView;

private:
    bool noHints() const;                      // "不提示": no candidates are shown
    void drawCandidates(int x, int y);         // canvas cell (x, y) shows its entry
    board::Formpz& f_;
    // The candidates each canvas cell shows, "" where it shows none.
    std::array<std::string, 13 * 22> shown_{};
};

}  // namespace variants
