// Puts the main board's lists and labels on its Qt window and routes the window's keys and
// pointer to the board's handlers. The program and the window tests share this one wiring.
#pragma once

namespace board {
class Formpz;
}

namespace ui::qt {

class MainWindow;

// Closing the window unloads the board; quitting the application is the caller's affair.
void connectMainWindow(MainWindow& window, board::Formpz& f);

}  // namespace ui::qt
