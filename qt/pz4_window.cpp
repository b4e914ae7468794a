/*
 * Puts each non-3x3 window model on screen. Pz4Window builds a MainWindow from the model's form
 * and its floating label, plus a ShapeWidget over the board that follows the model's cursor Shape
 * through its changed callback. The model's unload schedules the Pz4Window's deletion. Its
 * destructor removes the frame, then the window, then its hook on the model.
 */
#include "qt/pz4_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "board/formpz.h"
#include "nbox/pz4.h"
#include "qt/main_window.h"
#include "qt/pz5_window.h"

namespace ui::qt {

// The cursor frame: an outline over the board that lets the pointer through.
class ShapeWidget : public QWidget {
public:
    ShapeWidget(Shape& s, QWidget* parent) : QWidget(parent), shape_(s) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        shape_.changed = [this] { sync(); };
        sync();
    }
    ~ShapeWidget() override { shape_.changed = nullptr; }
    void sync() {
        // Twips become pixels at 15 each, with at least 3 pixels a side: a 300-twip width gives 21
        // pixels, a zero width 3.
        setGeometry(shape_.left / kTwipsPerPixel, shape_.top / kTwipsPerPixel,
                    std::max(shape_.width / kTwipsPerPixel, 2) + 1, std::max(shape_.height / kTwipsPerPixel, 2) + 1);
        setVisible(shape_.visible());
        raise();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(toQColor(shape_.borderColour), 2));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }

private:
    Shape& shape_;
};

Pz4Window::Pz4Window(std::shared_ptr<nbox::pz4> model) : model_(std::move(model)) {
    window_ = std::make_unique<MainWindow>(model_->form);
    window_->showLabel(model_->Label2);
    shape_ = new ShapeWidget(model_->Shape1, window_->boardView());
    nbox::pz4* m = model_.get();
    window_->onClose = [m] { m->Form_Unload(); };
    connectPz4Play(*window_, *m);
    model_->onUnload = [this] {
        model_->onUnload = nullptr;
        // Cleared first so that a later unload cannot schedule a second deletion; the object goes
        // once control is back in the event loop.
        deleteLater();
    };
    model_->endProgram = [] { QCoreApplication::quit(); };
}

Pz4Window::~Pz4Window() {
    // Deleted before the window, whose board view is its parent and would otherwise delete it
    // first.
    delete shape_;
    shape_ = nullptr;
    window_.reset();
    model_->onUnload = nullptr;
}

void showPz4Windows(board::Formpz& f) {
    // The model is held through shared_ptr, and the window deletes itself on unload.
    f.pz4Created = [](nbox::pz4& p) { new Pz4Window(p.shared_from_this()); };
}

}  // namespace ui::qt
