// Where a top-level window goes: its whole frame, title bar included, inside the screen's room
// for windows.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWindow;

namespace ui::qt {

// The frame the window manager has finished around `own` in its normal state; before that, another
// normal window's, else room for a title bar and borders.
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

// What the window system shows of a top-level window at one moment.
struct FrameReading {
    bool managed = true;              // a window manager frames the windows
    bool viewable = true;             // on the screen, unless another window covers it
    std::optional<QMargins> extents;  // the frame's sides, once the window manager has set them
    QRect client;                     // the window's inside, on the screen
    bool reparented = false;          // the window manager put it into a frame window of its own
    QRect frame;                      // that frame window, its border included
    bool maximised = false, minimised = false, fullScreen = false;  // as the window manager has it
};

struct FinishedFrame {
    QRect outer;  // the whole frame, title bar included, on the screen
    QMargins margins;
    QRect inside() const { return outer.marginsRemoved(margins); }
};

// The frame of a window in the state `expected` once the window manager has finished it; nothing
// while it is still at work: the window not yet shown, sides not yet set, or a negative one, its
// state not yet `expected`, a frame window not yet around the window and its sides, or, where
// `normalMargins` is given (its sides when it was last in its normal state, now given back), the
// sides of another state.
std::optional<FinishedFrame> finishedFrame(const FrameReading& r, Qt::WindowStates expected,
                                           const std::optional<QMargins>& normalMargins = std::nullopt);

// Reads the frame of `w` from the window system: from the X server where Qt runs on X, else from
// Qt's own idea of it. Nothing while the window has no window system window.
std::optional<FrameReading> readFrame(const QWindow* w);

}  // namespace ui::qt
