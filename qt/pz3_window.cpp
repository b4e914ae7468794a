#include "qt/pz3_window.h"

#include <QFrame>

#include <memory>

#include "board/formpz.h"
#include "qt/main_window.h"
#include "qt/painter_sink.h"
#include "variants/pz3.h"

namespace ui::qt {

namespace {

class Pz3View {
public:
    explicit Pz3View(variants::Pz3& p) : p_(p), window_(p.form) {
        // The boards are played in the main window: neither showing this one nor a click on a
        // board in it takes the keyboard from there, or the keys would go nowhere.
        window_.setAttribute(Qt::WA_ShowWithoutActivating);
        window_.setWindowFlag(Qt::WindowDoesNotAcceptFocus);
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

void showPz3Windows(board::Formpz& f) {
    f.pz3Created = [](variants::Pz3& p) { p.backendView = std::make_shared<Pz3View>(p); };
}

}  // namespace ui::qt
