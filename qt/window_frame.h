// Where a top-level window goes: its whole frame, title bar included, inside the screen's room
// for windows.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWindow;

namespace ui::qt {

// The frame the window manager gives `own` once it has framed it; before that, another framed
// window's, else room for a title bar and borders.
QMargins expectedFrameMargins(const QWindow* own = nullptr);

struct FramePlacement {
    QPoint frameTopLeft;
    QSize client;
};

// The frame at `frameTopLeft` around a client of `client` pixels, moved up and left as far as it
// takes to lie inside `room`, and made smaller where even that is not enough.
FramePlacement fitFrame(QPoint frameTopLeft, QSize client, QMargins frame, const QRect& room);

// Where the frame `own` (its size, and the top it would take) goes so that it leaves the window of
// frame `owner` in sight: right of it when it fits in `room` there, else left of it; only where
// neither side has room, over it at the room's right edge, below `ownerInsideTop` (the owner's title
// bar keeps its buttons in reach) or only as high as a taller frame must. The frames may touch.
QPoint besideFrame(const QRect& room, const QRect& owner, int ownerInsideTop, const QRect& own);

}  // namespace ui::qt
