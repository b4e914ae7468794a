#include "qt/pz3_window.h"

#include <QFrame>
#include <QWindow>

#include <memory>

#include "board/formpz.h"
#include "qt/main_window.h"
#include "qt/painter_sink.h"
#include "variants/pz3.h"

namespace ui::qt {

namespace {

class Pz3View {
public:
    // The boards are played in the main window: neither showing this one nor a click on a board
    // in it takes the keyboard from there, or the keys would go nowhere. A window that does not
    // take the focus is stacked below the active one, so a maximised main window would hide it:
    // it is the main window's tool window, which the window manager keeps above it (Qt names the
    // main window as its owner to the window manager only for a tool or a dialog).
    Pz3View(variants::Pz3& p, MainWindow& main)
        : p_(p), window_(p.form, nullptr, Qt::Tool | Qt::WindowDoesNotAcceptFocus) {
        window_.setAttribute(Qt::WA_ShowWithoutActivating);
        window_.winId();  // the owner is named on the window system's window, made here
        if (QWindow* owner = main.windowHandle()) window_.windowHandle()->setTransientParent(owner);
        marker_ = new QFrame(window_.boardView());
        marker_->setFrameShape(QFrame::Box);
        marker_->setLineWidth(3);
        marker_->setStyleSheet("QFrame { border: 3px solid rgb(0, 0, 255); background: transparent; }");
        marker_->setAttribute(Qt::WA_TransparentForMouseEvents);
        marker_->hide();
        p.Shape1.changed = [this] { syncMarker(); };
        window_.onMouseDown = [&p](const MouseInput& m) { p.Form_MouseDown(m.button, m.shift, m.x, m.y); };
        window_.onClose = [&p] { p.Form_Unload(); };
        syncMarker();
    }
    ~Pz3View() { p_.Shape1.changed = nullptr; }
    Pz3View(const Pz3View&) = delete;
    Pz3View& operator=(const Pz3View&) = delete;

private:
    void syncMarker() {
        const auto& s = p_.Shape1;
        marker_->setGeometry(s.left / kTwipsPerPixel, s.top / kTwipsPerPixel, s.width / kTwipsPerPixel,
                             s.height / kTwipsPerPixel);
        marker_->setVisible(s.visible);
        marker_->raise();
    }

    variants::Pz3& p_;
    MainWindow window_;
    QFrame* marker_;
};

}  // namespace

void showPz3Windows(board::Formpz& f, MainWindow& main) {
    f.pz3Created = [&main](variants::Pz3& p) { p.backendView = std::make_shared<Pz3View>(p, main); };
}

}  // namespace ui::qt
