// The overlapping-boards window on Qt: a top-level window of its own beside the main window,
// with the marker over the board in play and the pointer routed to the window's handler.
#pragma once

namespace board {
class Formpz;
}

namespace ui::qt {

class MainWindow;

// From now on every overlapping-boards window the main window makes is shown on screen, above
// `main`, the main window's view.
void showPz3Windows(board::Formpz& f, MainWindow& main);

}  // namespace ui::qt
