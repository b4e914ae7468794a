#pragma once

namespace board { class Formpz; }

namespace puzl {
// Start-up: loads the main window, hides the `readss` item and shows the window.
void Main(board::Formpz& f);
}  // namespace puzl
