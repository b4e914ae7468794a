// Reading a window's frame from the window system. On X the window manager's own word is read from
// the server at the moment of asking: Qt's idea of the frame lags behind it, and takes a frame
// window that is still being set up for the frame.
#include "qt/window_frame.h"

#include <QGuiApplication>
#include <QWindow>

#ifdef SHUDU_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace ui::qt {

namespace {

FrameReading qtReading(const QWindow* w) {
    FrameReading r;
    // Without a window system there is no window manager either.
    r.managed = QGuiApplication::platformName() != QLatin1String("offscreen");
    if (!w->frameMargins().isNull()) r.extents = w->frameMargins();
    r.viewable = w->isVisible();
    r.client = w->geometry();
    r.frame = w->frameGeometry();
    r.maximised = w->windowStates().testFlag(Qt::WindowMaximized);
    r.minimised = w->windowStates().testFlag(Qt::WindowMinimized);
    r.fullScreen = w->windowStates().testFlag(Qt::WindowFullScreen);
    return r;
}

#if defined(SHUDU_HAVE_XCB) && QT_CONFIG(xcb)

struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

struct Atoms {
    xcb_atom_t wmCheck, supported, extents, state, maxVert, maxHorz, hidden, fullScreen;
};

xcb_atom_t intern(xcb_connection_t* c, const char* name) {
    Reply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

const Atoms& atoms(xcb_connection_t* c) {
    // The application keeps one connection for its life.
    static const Atoms a{intern(c, "_NET_SUPPORTING_WM_CHECK"), intern(c, "_NET_SUPPORTED"),
                         intern(c, "_NET_FRAME_EXTENTS"),       intern(c, "_NET_WM_STATE"),
                         intern(c, "_NET_WM_STATE_MAXIMIZED_VERT"), intern(c, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                         intern(c, "_NET_WM_STATE_HIDDEN"),     intern(c, "_NET_WM_STATE_FULLSCREEN")};
    return a;
}

template <typename T>
const T* values(const xcb_get_property_reply_t* r, xcb_atom_t type, int& n) {
    n = 0;
    if (!r || r->type != type || r->format != 32) return nullptr;
    n = xcb_get_property_value_length(r) / 4;
    return static_cast<const T*>(xcb_get_property_value(r));
}

std::optional<FrameReading> x11Reading(xcb_connection_t* c, const QWindow* w) {
    const Atoms& a = atoms(c);
    const auto win = static_cast<xcb_window_t>(w->winId());
    // Asked all at once, answered in order.
    const auto treeCookie = xcb_query_tree(c, win);
    const auto geometryCookie = xcb_get_geometry(c, win);
    const auto attributesCookie = xcb_get_window_attributes(c, win);
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, treeCookie, nullptr));
    Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, geometryCookie, nullptr));
    Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(c, attributesCookie, nullptr));
    if (!tree || !geometry || !attributes) return std::nullopt;  // the window is gone
    const xcb_window_t root = tree->root;
    const auto placeCookie = xcb_translate_coordinates(c, win, root, 0, 0);
    const auto checkCookie = xcb_get_property(c, 0, root, a.wmCheck, XCB_ATOM_WINDOW, 0, 1);
    const auto supportedCookie = xcb_get_property(c, 0, root, a.supported, XCB_ATOM_ATOM, 0, 1024);
    const auto extentsCookie = xcb_get_property(c, 0, win, a.extents, XCB_ATOM_CARDINAL, 0, 4);
    const auto stateCookie = xcb_get_property(c, 0, win, a.state, XCB_ATOM_ATOM, 0, 64);
    Reply<xcb_translate_coordinates_reply_t> place(xcb_translate_coordinates_reply(c, placeCookie, nullptr));
    Reply<xcb_get_property_reply_t> check(xcb_get_property_reply(c, checkCookie, nullptr));
    Reply<xcb_get_property_reply_t> supported(xcb_get_property_reply(c, supportedCookie, nullptr));
    Reply<xcb_get_property_reply_t> extents(xcb_get_property_reply(c, extentsCookie, nullptr));
    Reply<xcb_get_property_reply_t> state(xcb_get_property_reply(c, stateCookie, nullptr));
    if (!place) return std::nullopt;

    FrameReading r;
    int n = 0;
    values<xcb_window_t>(check.get(), XCB_ATOM_WINDOW, n);
    r.managed = n == 1;
    // A window shown by the program is mapped by the window manager once it has framed it.
    r.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    r.client = QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);

    // The frame window: the window's ancestor right below the root.
    xcb_window_t frame = win;
    for (xcb_window_t parent = tree->parent; parent != XCB_WINDOW_NONE && parent != root;) {
        frame = parent;
        Reply<xcb_query_tree_reply_t> up(xcb_query_tree_reply(c, xcb_query_tree(c, parent), nullptr));
        if (!up) return std::nullopt;
        parent = up->parent;
    }
    r.reparented = frame != win;
    if (r.reparented) {
        Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, frame), nullptr));
        if (!g) return std::nullopt;
        r.frame = QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
    }

    bool saysExtents = false;
    if (const xcb_atom_t* list = values<xcb_atom_t>(supported.get(), XCB_ATOM_ATOM, n))
        for (int i = 0; i < n; ++i) saysExtents = saysExtents || list[i] == a.extents;
    if (const uint32_t* e = values<uint32_t>(extents.get(), XCB_ATOM_CARDINAL, n); e && n == 4) {
        // Left, right, top, bottom.
        r.extents = QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]), static_cast<int>(e[3]));
    } else if (r.managed && !saysExtents) {
        // A window manager that never tells its frame's sides: they are where the frame window
        // stands around the window, once it has put the window in one.
        if (r.reparented)
            r.extents = QMargins(r.client.left() - r.frame.left(), r.client.top() - r.frame.top(),
                                 r.frame.right() - r.client.right(), r.frame.bottom() - r.client.bottom());
        else
            r.extents = QMargins();
    }

    bool vert = false, horz = false;
    if (const xcb_atom_t* list = values<xcb_atom_t>(state.get(), XCB_ATOM_ATOM, n))
        for (int i = 0; i < n; ++i) {
            vert = vert || list[i] == a.maxVert;
            horz = horz || list[i] == a.maxHorz;
            r.minimised = r.minimised || list[i] == a.hidden;
            r.fullScreen = r.fullScreen || list[i] == a.fullScreen;
        }
    // Qt counts a window as maximised only when it is so both ways.
    r.maximised = vert && horz;

    // The server counts device pixels, Qt's geometry device-independent ones; a frame that fits the
    // window in the one fits it in the other.
    if (const qreal ratio = w->devicePixelRatio(); ratio != 1.0) {
        auto scaled = [ratio](const QRect& q) {
            return QRectF(q.x() / ratio, q.y() / ratio, q.width() / ratio, q.height() / ratio).toRect();
        };
        const bool fits = r.extents && r.frame == r.client.marginsAdded(*r.extents);
        r.client = scaled(r.client);
        r.frame = scaled(r.frame);
        if (r.extents) {
            const QMargins e = *r.extents;
            r.extents = QMargins(qRound(e.left() / ratio), qRound(e.top() / ratio), qRound(e.right() / ratio),
                                 qRound(e.bottom() / ratio));
            if (fits) r.frame = r.client.marginsAdded(*r.extents);
        }
    }
    return r;
}

#endif

}  // namespace

std::optional<FrameReading> readFrame(const QWindow* w) {
    if (!w || !w->handle()) return std::nullopt;
#if defined(SHUDU_HAVE_XCB) && QT_CONFIG(xcb)
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>(); x11 && x11->connection())
        return x11Reading(x11->connection(), w);
#endif
    return qtReading(w);
}

}  // namespace ui::qt
