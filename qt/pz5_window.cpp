/*
 * Mirrors the magnified input window on Qt. Pz5Window wraps the model's form in a MainWindow and
 * hands its mouse, keys and close to the model. Over the board it puts a FrameView that moves its
 * QFrame whenever the model's Shape reports a change. connectPz4Play wires the non-3x3 window's
 * handlers, each run through runCommand. It also makes a Pz5Window that is a QObject child of that
 * window, and so is destroyed with it.
 */
#include "qt/pz5_window.h"

#include <QFrame>
#include <QLabel>

#include "nbox/pz4.h"
#include "nbox/pz5.h"
#include "qt/painter_sink.h"
#include "qt/main_window.h"

namespace ui::qt {

FrameView::FrameView(Shape& model, QWidget* parent) : model_(model) {
    widget_ = new QFrame(parent);
    widget_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The border colour is read once here; sync only moves, shows and raises the frame.
    widget_->setStyleSheet(QString("border: 1px solid %1; background: transparent;").arg(toQColor(model.borderColour).name()));
    model_.changed = [this] { sync(); };
    sync();
}

FrameView::~FrameView() { model_.changed = nullptr; }

void FrameView::sync() {
    // The QPointer turns null once the parent has deleted the frame, so a later change does
    // nothing.
    if (!widget_) return;
    widget_->setGeometry(model_.left / kTwipsPerPixel, model_.top / kTwipsPerPixel, model_.width / kTwipsPerPixel,
                         model_.height / kTwipsPerPixel);
    widget_->setVisible(model_.visible());
    if (model_.visible()) widget_->raise();
}

Pz5Window::Pz5Window(nbox::Pz5& model, QObject* owner)
    : QObject(owner), model_(model), window_(std::make_unique<MainWindow>(model.form)) {
    window_->showLabel(model_.Label2);
    // The label only shows the symbol: a press on it is a press on the window.
    if (QLabel* l = window_->labelWidget(model_.Label2)) l->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame_ = std::make_unique<FrameView>(model_.Shape1, window_->boardView());
    window_->onMouseMove = [this](const MouseInput& m) { model_.Form_MouseMove(m.button, m.shift, m.x, m.y); };
    window_->onMouseDown = [this](const MouseInput& m) { model_.Form_MouseDown(m.button, m.shift, m.x, m.y); };
    window_->onKeyUpTyped = [this](int key, int shift, const std::string& typed) { model_.Form_KeyUp(key, shift, typed); };
    window_->onClose = [this] { model_.unload(); };
}

Pz5Window::~Pz5Window() {
    // The shape's callback is detached before the window, and the QFrame with it, is destroyed.
    frame_.reset();
    window_.reset();
}

void connectPz4Play(MainWindow& window, nbox::pz4& m) {
    // These handlers hold the model by reference, so it has to outlive `window`.
    window.onKeyUp = [&m](int key, int shift) { m.runCommand([&] { m.Form_KeyUp(key, shift); }); };
    window.onMouseDown = [&m](const MouseInput& in) { m.runCommand([&] { m.Form_MouseDown(in.button, in.shift, in.x, in.y); }); };
    window.onMouseMove = [&m](const MouseInput& in) { m.runCommand([&] { m.Form_MouseMove(in.button, in.shift, in.x, in.y); }); };
    // A click on the floating label is its press and release on it.
    window.onLabelMouseUp = [&m](const Label& l, const MouseInput&) {
        // Only the model's own Label2 counts as a click; a release on any other label is ignored.
        if (&l == &m.Label2) m.runCommand([&] { m.Label2_Click(); });
    };
    new Pz5Window(m.pz5, &window);
}

}  // namespace ui::qt
