/*
 * Paints the sink's backing image and passes presses, releases and moves to the mouse hook when
 * one is set.
 */
#include "qt/board_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace ui::qt {

BoardView::BoardView(ImageSink& sink, QWidget* parent) : QWidget(parent), sink_(sink) {
    setFocusPolicy(Qt::StrongFocus);
    // The pointer's cell is followed without a button pressed.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardView::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // Only the damaged rectangle is copied, taken from the same place in the image.
    p.drawImage(e->rect(), sink_.image(), e->rect());
}

void BoardView::resizeEvent(QResizeEvent* e) {
    // The image is fitted to the new size, and without a backColour hook its grown parts take
    // kButtonFace.
    sink_.ensureSize(size(), backColour ? backColour() : kButtonFace);
    QWidget::resizeEvent(e);
}

void BoardView::mousePressEvent(QMouseEvent* e) {
    if (mouse) mouse(Mouse::Down, e);
}

void BoardView::mouseReleaseEvent(QMouseEvent* e) {
    if (mouse) mouse(Mouse::Up, e);
}

void BoardView::mouseMoveEvent(QMouseEvent* e) {
    if (mouse) mouse(Mouse::Move, e);
}

}  // namespace ui::qt
