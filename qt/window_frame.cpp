#include "qt/window_frame.h"

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>
#include <map>

namespace ui::qt {

QMargins expectedFrameMargins(const QWindow* own) {
    // The sides of the last finished frame seen of each kind of window in its normal state: a frame
    // stays so while the window manager carries out a request of the program's.
    static std::map<Qt::WindowType, QMargins> seen;
    auto normalSides = [](const QWindow* w) -> std::optional<QMargins> {
        if (!w->isVisible() || (w->windowStates() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
            return std::nullopt;
        const std::optional<FrameReading> r = readFrame(w);
        const std::optional<FinishedFrame> f = r ? finishedFrame(*r, w->windowStates()) : std::nullopt;
        if (!f || !r->managed) return std::nullopt;
        seen[w->type()] = f->margins;
        return f->margins;
    };
    const Qt::WindowType kind = own ? own->type() : Qt::Window;
    if (own)
        if (const auto m = normalSides(own)) return *m;
    for (const QWindow* w : QGuiApplication::topLevelWindows())
        if (w->type() == kind && w != own)
            if (const auto m = normalSides(w)) return *m;
    if (const auto it = seen.find(kind); it != seen.end()) return it->second;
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

std::optional<FinishedFrame> finishedFrame(const FrameReading& r, Qt::WindowStates expected,
                                           const std::optional<QMargins>& normalMargins) {
    // An icon is not on the screen; any other window is framed once it is.
    if (!r.viewable && !expected.testFlag(Qt::WindowMinimized)) return std::nullopt;
    // Nothing frames the window: it is its own frame.
    if (!r.managed) return FinishedFrame{r.client, {}};
    if (!r.extents) return std::nullopt;
    const QMargins m = *r.extents;
    // A frame window still 1x1 around a large window reads as negative sides.
    if (m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0) return std::nullopt;
    if (r.maximised != expected.testFlag(Qt::WindowMaximized) || r.minimised != expected.testFlag(Qt::WindowMinimized) ||
        r.fullScreen != expected.testFlag(Qt::WindowFullScreen))
        return std::nullopt;
    const QRect outer = r.client.marginsAdded(m);
    // Some window managers give the frame window borders of their own beyond the frame's sides
    // (to grip, unseen): it holds the frame, and is larger than it only by those.
    if (r.reparented && !r.frame.contains(outer)) return std::nullopt;
    // Given back its normal state, a window manager may say so before it has given the window its
    // normal frame again.
    const bool normal = !(expected & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    if (normal && normalMargins && m != *normalMargins) return std::nullopt;
    return FinishedFrame{outer, m};
}

}  // namespace ui::qt
