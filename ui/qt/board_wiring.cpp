/*
 * Hooks the board form to its Qt main window. The form's lists and labels are shown there, and the
 * window's key, mouse and close events are routed to the form's handlers before showPz3Windows
 * runs.
 */
#include "ui/qt/board_wiring.h"

#include "board/formpz.h"
#include "ui/qt/main_window.h"
#include "ui/qt/pz3_window.h"

namespace ui::qt {

void connectMainWindow(MainWindow& window, board::Formpz& f) {
    window.showList(f.List1);
    window.showList(f.List3);
    window.showLabel(f.Label1);
    window.showLabel(f.Label2);
    window.showLabel(f.Label3);
    // The digit label and the list over the board have handlers of their own; the other labels
    // and lists take no input.
    window.onKeyUp = [&f](int key, int shift) { f.Form_KeyUp(key, shift); };
    // Each handler keeps a reference to f, so the form must outlive the window's events.
    window.onMouseMove = [&f](const MouseInput& m) { f.Form_MouseMove(m.button, m.shift, m.x, m.y); };
    window.onMouseUp = [&f](const MouseInput& m) { f.Form_MouseUp(m.button, m.shift, m.x, m.y); };
    // Label events reach the form only for Label2; the same events from Label1 and Label3 are
    // dropped.
    window.onLabelMouseMove = [&f](const Label& l, const MouseInput& m) {
        if (&l == &f.Label2) f.Label2_MouseMove(m.button, m.shift, m.x, m.y);
    };
    window.onLabelMouseDown = [&f](const Label& l, const MouseInput& m) {
        if (&l == &f.Label2) f.Label2_MouseDown(m.button, m.shift, m.x, m.y);
    };
    window.onLabelMouseUp = [&f](const Label& l, const MouseInput& m) {
        if (&l == &f.Label2) f.Label2_MouseUp(m.button, m.shift, m.x, m.y);
    };
    window.onListLostFocus = [&f](const ListBox& l) {
        if (&l == &f.List1) f.List1_LostFocus();
    };
    window.onClose = [&f] { f.Form_Unload(); };
    showPz3Windows(f);
}

}  // namespace ui::qt
