/*
 * Builds the Qt side of a Pz5 model: a MainWindow on its form, an outline that tracks Shape1 and
 * lets the mouse through, and handlers that pass mouse and key events back to the model.
 */
#include "ui/qt/pz5_window.h"

#include <QFrame>
#include <QLabel>

#include "nbox/pz5.h"
#include "ui/qt/main_window.h"

namespace ui::qt {

FrameView::FrameView(nbox::Frame& model, QWidget* parent, const char* colour) : model_(model) {
    widget_ = new QFrame(parent);
    widget_->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget_->setStyleSheet(QString("border: 1px solid %1; background: transparent;").arg(colour));
    // The model calls sync on each change, and the first sync applies the state the model already
    // has.
    model_.changed = [this] { sync(); };
    sync();
}

// The callback is unhooked so the model never calls into a destroyed view.
FrameView::~FrameView() { model_.changed = nullptr; }

void FrameView::sync() {
    // The QPointer becomes null once the parent has deleted the frame.
    if (!widget_) return;
    // Twips become pixels by integer division, which drops any remainder.
    widget_->setGeometry(model_.left / kTwipsPerPixel, model_.top / kTwipsPerPixel, model_.width / kTwipsPerPixel,
                         model_.height / kTwipsPerPixel);
    widget_->setVisible(model_.visible);
    if (model_.visible) widget_->raise();
}

Pz5Window::Pz5Window(nbox::Pz5& model) : model_(model), window_(std::make_unique<MainWindow>(model.form)) {
    window_->showLabel(model_.Label2);
    // The label only shows the symbol: a press on it is a press on the window.
    if (QLabel* l = window_->labelWidget(model_.Label2)) l->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame_ = std::make_unique<FrameView>(model_.Shape1, window_->boardView(), "rgb(0,192,0)");
    window_->onMouseMove = [this](const MouseInput& m) { model_.Form_MouseMove(m.button, m.shift, m.x, m.y); };
    window_->onMouseDown = [this](const MouseInput& m) { model_.Form_MouseDown(m.button, m.shift, m.x, m.y); };
    window_->onKeyUp = [this](int key, int shift) { model_.Form_KeyUp(key, shift); };
    window_->onClose = [this] { model_.unload(); };
}

Pz5Window::~Pz5Window() {
    frame_.reset();
    // The frame view goes before the window that holds its widget's parent.
    window_.reset();
}

}  // namespace ui::qt
