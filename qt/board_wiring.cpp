#include "qt/board_wiring.h"

#include "board/formpz.h"
#include "qt/main_window.h"
#include "qt/pz4_window.h"
#include "qt/pz3_window.h"

namespace ui::qt {

void connectMainWindow(MainWindow& window, board::Formpz& f) {
    window.showList(f.List1);
    window.showList(f.List3);
    window.showLabel(f.Label1);
    window.showLabel(f.Label2);
    // The bank position bar: its thumb stands where the shown position lies in the level list.
    window.showSlider(f.Label3, [&f] {
        const int n = f.Listsort.listCount();
        return n > 1 ? (f.bankPos - 1) / static_cast<double>(n - 1) : 0.0;
    });
    // The digit label, the bank bar and the list over the board have handlers of their own; the
    // other labels and lists take no input.
    window.onKeyUp = [&f](int key, int shift) { f.Form_KeyUp(key, shift); };
    window.onMouseMove = [&f](const MouseInput& m) { f.Form_MouseMove(m.button, m.shift, m.x, m.y); };
    window.onMouseUp = [&f](const MouseInput& m) { f.Form_MouseUp(m.button, m.shift, m.x, m.y); };
    window.onLabelMouseMove = [&f](const Label& l, const MouseInput& m) {
        if (&l == &f.Label2) f.Label2_MouseMove(m.button, m.shift, m.x, m.y);
        if (&l == &f.Label3) f.runCommand([&] { f.Label3_MouseMove(m.button, m.shift, m.x, m.y); });
    };
    window.onLabelMouseDown = [&f](const Label& l, const MouseInput& m) {
        if (&l == &f.Label2) f.Label2_MouseDown(m.button, m.shift, m.x, m.y);
    };
    window.onLabelMouseUp = [&f](const Label& l, const MouseInput& m) {
        if (&l == &f.Label2) f.Label2_MouseUp(m.button, m.shift, m.x, m.y);
        // A click: the left button released over the bar it was pressed on.
        const bool inside = m.x >= 0 && m.y >= 0 && m.x < l.width && m.y < l.height;
        if (&l == &f.Label3 && m.button == 1 && inside) f.runCommand([&f] { f.Label3_Click(); });
    };
    window.onListLostFocus = [&f](const ListBox& l) {
        if (&l == &f.List1) f.List1_LostFocus();
    };
    window.onClose = [&f] { f.Form_Unload(); };
    showPz4Windows(f);
    showPz3Windows(f, window);
}

}  // namespace ui::qt
