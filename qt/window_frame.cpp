#include "qt/window_frame.h"

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>

namespace ui::qt {

QMargins expectedFrameMargins(const QWindow* own) {
    if (own && own->isVisible() && !own->frameMargins().isNull()) return own->frameMargins();
    for (const QWindow* w : QGuiApplication::topLevelWindows())
        if (w->isVisible() && w->type() == Qt::Window && !w->frameMargins().isNull()) return w->frameMargins();
    // Larger than most title bars: a window sized by it fits once framed.
    return {8, 32, 8, 8};
}

FramePlacement fitFrame(QPoint frameTopLeft, QSize client, QMargins frame, const QRect& room) {
    const int w = std::max(1, std::min(client.width(), room.width() - frame.left() - frame.right()));
    const int h = std::max(1, std::min(client.height(), room.height() - frame.top() - frame.bottom()));
    const int fw = w + frame.left() + frame.right(), fh = h + frame.top() + frame.bottom();
    // Right and bottom first, so that a frame as large as the room keeps its title bar on it.
    const int x = std::max(room.left(), std::min(frameTopLeft.x(), room.left() + room.width() - fw));
    const int y = std::max(room.top(), std::min(frameTopLeft.y(), room.top() + room.height() - fh));
    return {{x, y}, {w, h}};
}

QPoint besideFrame(const QRect& room, const QRect& owner, int ownerInsideTop, const QRect& own) {
    const int roomRight = room.left() + room.width(), roomBottom = room.top() + room.height();
    // The top comes down into the room, a frame taller than the room keeping its title bar on it.
    auto fitTop = [&](int top) { return std::max(room.top(), std::min(top, roomBottom - own.height())); };
    const int right = owner.left() + owner.width();
    if (right + own.width() <= roomRight && right >= room.left()) return {right, fitTop(own.top())};
    const int left = owner.left() - own.width();
    if (left >= room.left() && owner.left() <= roomRight) return {left, fitTop(own.top())};
    return {std::max(room.left(), roomRight - own.width()), fitTop(ownerInsideTop)};
}

}  // namespace ui::qt
