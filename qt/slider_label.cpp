/*
 * Draws a QLabel in a sunken panel with a horizontal-resize cursor. When a position callback is
 * set, it adds a groove along the bottom of the contents, with a thumb placed from that callback
 * at each repaint.
 */
#include "qt/slider_label.h"

#include <QPainter>
#include <QStyleOptionFrame>

#include <algorithm>

namespace ui::qt {

namespace {
constexpr int kThumbWidth = 7;
constexpr int kGrooveHeight = 4;
}  // namespace

SliderLabel::SliderLabel(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setCursor(Qt::SizeHorCursor);
}

void SliderLabel::paintEvent(QPaintEvent* e) {
    // The frame, the background and the caption as any label draws them.
    QLabel::paintEvent(e);
    if (!position) return;
    const QRect inside = contentsRect();
    // A widget too small for the thumb or the groove shows only the label.
    if (inside.width() <= kThumbWidth || inside.height() <= kGrooveHeight) return;
    const double at = std::clamp(position(), 0.0, 1.0);
    QPainter p(this);
    const QRect groove(inside.left(), inside.bottom() - kGrooveHeight + 1, inside.width(), kGrooveHeight);
    p.fillRect(groove, palette().color(QPalette::Mid));
    // The thumb's left edge travels over the width less the thumb, rounded: a 107-pixel inside at
    // 0.5 puts it 50 pixels in, and at 1 flush with the right.
    const int x = inside.left() + static_cast<int>(at * (inside.width() - kThumbWidth) + 0.5);
    const QRect thumb(x, groove.top() - 1, kThumbWidth, kGrooveHeight + 1);
    p.fillRect(thumb, palette().color(QPalette::Highlight));
    p.setPen(palette().color(QPalette::Dark));
    // Shrunk by one pixel so the outline falls within the 7 by 5 thumb.
    p.drawRect(thumb.adjusted(0, 0, -1, -1));
}

}  // namespace ui::qt
