// Every window of the program opens with its whole frame, title bar included, inside the screen's
// room for windows, whatever was opened before: the main window, the non-3x3 window at every box
// shape with its magnified input window, and the overlapping-boards window opened and closed again.
// And the windows stay as the player leaves them: moved, maximised, or maximised before a new board;
// the overlapping boards stand in sight above a maximised main window.
// Only a window manager frames a window, so a child run of this binary shows the real windows on
// an X server of its own (Xvfb) under openbox and reports every frame after every step.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef SHUDU_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "board/formpz.h"
#include "board/startup.h"
#include "nbox/pz4.h"
#include "qt/pz4_window.h"
#include "qt/board_wiring.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"
#include "qt/window_frame.h"
#include "tests/fixture.h"

namespace testing_support {

namespace {

// A window of the program's own with a frame of the window manager's: a plain window, or the
// overlapping boards' tool window; not a menu.
bool framedWindow(const QWidget* w) {
    return w->isVisible() && (w->windowType() == Qt::Window || w->windowType() == Qt::Tool);
}

// One line per visible window: "frame STEP|TITLE|x y w h|room x y w h".
void reportFrames(const std::string& step) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!framedWindow(w)) continue;
        const QRect f = w->windowHandle()->frameGeometry();
        const QRect a = w->screen()->availableGeometry();
        std::printf("frame %s|%s|%d %d %d %d|%d %d %d %d\n", step.c_str(), w->windowTitle().toStdString().c_str(), f.x(),
                    f.y(), f.width(), f.height(), a.x(), a.y(), a.width(), a.height());
    }
    std::fflush(stdout);
}

// Lets the window manager frame and place what the step showed: until every visible window has
// its frame and no window has moved for a while.
void settle() {
    QElapsedTimer clock;
    clock.start();
    std::string last;
    int quiet = 0;
    while (clock.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
        std::ostringstream now;
        bool framed = true;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!framedWindow(w)) continue;
            const QWindow* h = w->windowHandle();
            framed = framed && h && !h->frameMargins().isNull();
            const QRect f = h ? h->frameGeometry() : QRect();
            now << w->windowTitle().toStdString() << f.x() << ',' << f.y() << ',' << f.width() << ',' << f.height() << ';';
        }
        quiet = framed && now.str() == last ? quiet + 1 : 0;
        last = now.str();
        if (quiet >= 15) return;
    }
}

QWidget* windowTitled(const QString& part) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (framedWindow(w) && w->windowTitle().contains(part)) return w;
    return nullptr;
}

// The program as it starts, its windows on the X server of DISPLAY.
struct ProgramOnScreen {
    static puzl::Module moduleIn(const std::filesystem::path& dir) {
        puzl::Module m;
        m.workDir = dir;
        return m;
    }
    int argc = 1;
    char name[12] = "shudu_tests";
    char* argv[2] = {name, nullptr};
    QApplication app{argc, argv};
    TempDir dir;
    puzl::Module module = moduleIn(dir.path());
    ui::qt::QtPlatform platform{dir.path()};
    board::Formpz f{platform, module};
    ui::qt::MainWindow window{f.form};
    ProgramOnScreen() {
        ui::qt::connectMainWindow(window, f);
        puzl::Main(f);
    }
};

}  // namespace

// The child run: the program's windows on the X server of DISPLAY, driven through their menu items.
int windowFramesChild() {
    ProgramOnScreen program;
    board::Formpz& f = program.f;

    auto step = [](const std::string& what, const std::function<void()>& act) {
        act();
        settle();
        reportFrames(what);
    };
    auto shape = [&f](int i) {
        return [&f, i] { f.pz4win->newtopic[static_cast<size_t>(i)]->click(); };
    };
    auto stand = [&f] { f.pz4win->stand->click(); };
    auto nbox = [&f] { f.puzl12x12->click(); };
    auto overlap = [&f] { f.puzldouble->click(); };

    step("start", [] {});
    // The path that once left the magnified window's title bar above the screen.
    step("non-3x3 window", nbox);
    step("36x36", shape(8));
    step("12x12", shape(3));
    step("back to the main window", stand);
    step("overlapping boards", overlap);
    step("non-3x3 window again", nbox);
    step("81x81", shape(11));
    for (int i = 0; i < 12; ++i) step("shape " + std::to_string(i), shape(i));
    step("back to the main window, again", stand);
    // The overlapping window shown again after its close box and after a new puzzle.
    for (int i = 1; i <= 3; ++i) {
        step("overlapping boards #" + std::to_string(i), overlap);
        if (i == 2) {
            step("a Level 1 puzzle", [&f] { f.ranqt_Click(0); });
        } else {
            step("the overlapping window's close box", [] {
                if (QWidget* w = windowTitled(QString::fromUtf8("重疊"))) w->close();
            });
        }
    }
    step("non-3x3 window, last", nbox);
    step("25x25", shape(7));
    step("back to the main window, last", stand);
    std::printf("done\n");
    return 0;
}

#ifdef SHUDU_HAVE_XCB
namespace {

// What the player's hand does through the window manager, asked for as a pager asks: move a
// window's frame, maximise it, give it back its normal state.
class PlayersHand {
public:
    PlayersHand() {
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        c_ = x11 ? x11->connection() : nullptr;
        if (c_) root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    }
    bool ready() const { return c_ != nullptr; }
    void moveFrame(QWidget* w, QPoint frameTopLeft) {
        // North-west gravity, x and y given, from a pager.
        send(w, atom("_NET_MOVERESIZE_WINDOW"), {1u | 1u << 8 | 1u << 9 | 2u << 12, static_cast<uint32_t>(frameTopLeft.x()),
                                                  static_cast<uint32_t>(frameTopLeft.y()), 0, 0});
    }
    void maximise(QWidget* w, bool on) {
        send(w, atom("_NET_WM_STATE"),
             {on ? 1u : 0u, atom("_NET_WM_STATE_MAXIMIZED_VERT"), atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 2u, 0});
    }
    // To an icon, as its title bar's button does (IconicState); activate() gives it back.
    void minimise(QWidget* w) { send(w, atom("WM_CHANGE_STATE"), {3u, 0, 0, 0, 0}); }
    // What a click on the window does: the window manager raises it and gives it the keyboard.
    void activate(QWidget* w) { send(w, atom("_NET_ACTIVE_WINDOW"), {2u, 0, 0, 0, 0}); }
    // The window is mapped and every ancestor too: it can be seen, unless another covers it.
    bool viewable(QWidget* w) {
        xcb_get_window_attributes_reply_t* r = xcb_get_window_attributes_reply(
            c_, xcb_get_window_attributes(c_, static_cast<xcb_window_t>(w->winId())), nullptr);
        const bool out = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(r);
        return out;
    }
    // `upper` stands above `lower` in the window manager's stacking order of its windows.
    bool stackedAbove(QWidget* upper, QWidget* lower) {
        xcb_get_property_reply_t* r = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, root_, atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW, 0, 1024), nullptr);
        int iu = -1, il = -1;
        if (r) {
            const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(r));
            const int n = xcb_get_property_value_length(r) / static_cast<int>(sizeof(xcb_window_t));
            for (int i = 0; i < n; ++i) {  // bottom to top
                if (ids[i] == static_cast<xcb_window_t>(upper->winId())) iu = i;
                if (ids[i] == static_cast<xcb_window_t>(lower->winId())) il = i;
            }
        }
        std::free(r);
        return il >= 0 && iu > il;
    }

private:
    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
        std::free(r);
        return a;
    }
    void send(QWidget* w, xcb_atom_t type, std::array<uint32_t, 5> data) {
        xcb_client_message_event_t e;
        std::memset(&e, 0, sizeof e);
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = static_cast<xcb_window_t>(w->winId());
        e.type = type;
        for (size_t i = 0; i < data.size(); ++i) e.data.data32[i] = data[i];
        xcb_send_event(c_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&e));
        xcb_flush(c_);
    }
    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0;
};

ui::MenuItem* itemWithShortcut(ui::MenuItem& menu, const std::string& keys) {
    for (const auto& child : menu.children()) {
        if (child->shortcut() == keys) return child.get();
        if (ui::MenuItem* found = itemWithShortcut(*child, keys)) return found;
    }
    return nullptr;
}

}  // namespace

// The child run of the windows-as-left test: the player moves and maximises the real windows
// through the window manager, then gives commands; one line "check WHAT|ok" or "check WHAT|WHY"
// per check.
int windowsAsLeftChild() {
    ProgramOnScreen program;
    board::Formpz& f = program.f;
    ui::qt::MainWindow& window = program.window;
    PlayersHand hand;
    if (!hand.ready()) return 3;

    const QRect room = window.screen()->availableGeometry();
    auto frameOf = [](QWidget* w) { return w->windowHandle()->frameGeometry(); };
    auto text = [](const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    };
    auto check = [](const std::string& what, const std::string& why) {
        std::printf("check %s|%s\n", what.c_str(), why.empty() ? "ok" : why.c_str());
        std::fflush(stdout);
    };
    // A command as its key gives it.
    auto key = [&f](const std::string& keys) {
        ui::MenuItem* item = itemWithShortcut(f.form.menuBar, keys);
        if (item && item->enabled() && item->onClick) item->onClick();
    };
    settle();

    // A. Dragged, the main window stays where the player put it, moved up only as far as a taller
    // window needs to keep its frame on the screen, and back down when it is short again.
    const QRect start = frameOf(&window);
    for (const int down : {20, 140}) {
        const QPoint to(start.x() - 250, start.y() + down);
        hand.moveFrame(&window, to);
        settle();
        const QRect at = frameOf(&window);
        if (at.topLeft() != to) {
            check("A the window manager moved the main window", "asked for " + std::to_string(to.x()) + "," +
                                                                    std::to_string(to.y()) + ", it stands at " + text(at));
            continue;
        }
        for (const char* k : {"F12", "F12", "Ctrl+F5", "Ctrl+F6", "F11", "Ctrl+F2", "Shift+F12", "Ctrl+F3", "Shift+F2",
                              "Ctrl+F4", "F12", "F12", "Shift+F1"}) {
            key(k);
            settle();
            const QRect now = frameOf(&window);
            const bool home = now.topLeft() == to;
            const bool liftedToFit = now.x() == to.x() && now.y() < to.y() && now.bottom() == room.bottom() &&
                                     to.y() + now.height() - 1 > room.bottom();
            check("A moved to " + std::to_string(to.x()) + "," + std::to_string(to.y()) + ", then " + k,
                  home || liftedToFit ? "" : "the frame stands at " + text(now));
        }
    }

    // B. A maximised main window stays maximised; given back its normal state, it takes the size
    // the commands asked for meanwhile, where the player left it.
    const QPoint left = frameOf(&window).topLeft();
    const QSize leftSize = window.size();
    hand.maximise(&window, true);
    settle();
    if (!window.isMaximized()) check("B the window manager maximised the main window", "it did not");
    for (const char* k : {"F12", "F12", "Ctrl+F5", "Ctrl+F3", "Shift+F1"}) {
        key(k);
        settle();
        check(std::string("B maximised, then ") + k, window.isMaximized() ? "" : "no longer maximised, at " + text(frameOf(&window)));
    }
    hand.maximise(&window, false);
    settle();
    {
        const QRect now = frameOf(&window);
        const QSize asked(f.form.width / ui::qt::kTwipsPerPixel, f.form.height / ui::qt::kTwipsPerPixel);
        std::string why;
        if (window.isMaximized()) why += " still maximised;";
        if (window.size() != asked)
            why += " inside " + std::to_string(window.width()) + "x" + std::to_string(window.height()) + ", the commands asked for " +
                   std::to_string(asked.width()) + "x" + std::to_string(asked.height()) + ";";
        // At the size it had there, where the player left it; at another, moved onto the screen.
        if (window.size() == leftSize ? now.topLeft() != left : now.x() != left.x() || !room.contains(now))
            why += " the frame stands at " + text(now) + ", left at " + std::to_string(left.x()) + "," +
                   std::to_string(left.y()) + ";";
        check("B given back its normal state", why);
    }

    // C. The non-3x3 window, maximised, then given boards of other shapes: the whole board and its
    // status line inside the window, the whole frame on the screen.
    f.puzl12x12->click();
    settle();
    nbox::pz4& p = *f.pz4win;
    QWidget* pz4 = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &window && w->isVisible() && w->windowType() == Qt::Window && w->windowTitle().contains(QString::fromUtf8("數獨")))
            pz4 = w;
    if (!pz4) {
        check("C the non-3x3 window opened", "it did not");
        return 0;
    }
    auto shape = [&](int i) {
        p.newtopic[static_cast<size_t>(i)]->click();
        settle();
    };
    // The whole board and its status line in the window, and the whole frame on the screen; no
    // smaller than `own`, the board's own size, when that is known.
    auto showsTheWholeBoard = [&](const std::string& what, const std::optional<QSize>& own) {
        const QRect now = frameOf(pz4);
        const int N = p.side();
        std::string why;
        if (!room.contains(now)) why += " the frame stands at " + text(now) + ";";
        if (own && (pz4->width() < own->width() - 2 || pz4->height() < own->height() - 2))
            why += " inside " + std::to_string(pz4->width()) + "x" + std::to_string(pz4->height()) + ", the board's own " +
                   std::to_string(own->width()) + "x" + std::to_string(own->height()) + ";";
        // The status line is drawn at the bottom of the window the model knows, below the board.
        const int statusTop = (p.form.height - 1050) / ui::qt::kTwipsPerPixel;
        const int boardBottom = (200 + N * p.nbCellSize) / ui::qt::kTwipsPerPixel;
        const int drawn = qobject_cast<ui::qt::MainWindow*>(pz4)->boardView()->height();
        if (statusTop < boardBottom) why += " the status line across the board;";
        if (statusTop + 20 > drawn) why += " the status line below the window's drawing area;";
        check(what + ", a board of " + std::to_string(N) + " a side", why);
    };
    std::map<int, QSize> own;
    for (const int i : {4, 5, 11}) {
        shape(i);
        own[i] = pz4->size();
    }
    shape(0);
    hand.maximise(pz4, true);
    settle();
    if (!pz4->isMaximized()) check("C the window manager maximised the non-3x3 window", "it did not");
    for (const int i : {4, 11, 1}) {
        shape(i);
        showsTheWholeBoard("C maximised once, then a shape choice", own.count(i) ? std::optional<QSize>(own[i]) : std::nullopt);
    }

    // D. A board of another side that "最後存檔題" loads into the maximised window: the whole board
    // shows, maximised or not, and once the player gives the window back its normal state.
    shape(5);
    p.save->click();
    settle();
    shape(0);
    hand.maximise(pz4, true);
    settle();
    if (!pz4->isMaximized()) check("D the window manager maximised the non-3x3 window", "it did not");
    p.lastsave->click();
    settle();
    showsTheWholeBoard("D maximised on 6x6, then 最後存檔題", own[5]);
    if (pz4->isMaximized()) {
        hand.maximise(pz4, false);
        settle();
    }
    showsTheWholeBoard("D 最後存檔題, then given back its normal state", own[5]);
    p.stand->click();
    settle();

    // The overlapping boards' window, and what the player does in the main window while they are
    // open, each step checked.
    auto overlapWindow = [&]() -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &window && framedWindow(w) && w->windowTitle().contains(QString::fromUtf8("重疊"))) return w;
        return nullptr;
    };
    auto playTheMainBoard = [&](const std::function<void(const std::string&)>& inSight) {
        hand.activate(&window);
        settle();
        inSight("a click on the main board");
        // A digit the cell under the pointer may take, as the player types it there.
        int col = -1, row = -1;
        for (int y = 0; y <= 8 && col < 0; ++y)
            for (int x = 0; x <= 8 && col < 0; ++x)
                if (f.cellDigit(x, y).empty() && !f.candText(x, y).empty()) col = x, row = y;
        if (col >= 0) {
            const int at = 200 + f.cellSize / 2;
            f.Form_MouseMove(0, 0, at + col * f.cellSize, at + row * f.cellSize);
            const int digit = f.candText(col, row)[0];
            f.Form_KeyUp(digit, 0);
            settle();
            inSight("a digit typed on the main board");
        }
        for (const char* k : {"F12", "F12", "Shift+F12"}) {
            key(k);
            settle();
            inSight(std::string(k) + " on the main board");
        }
    };
    // F. Moved to either edge of the screen, the main window keeps its board in sight: the
    // overlapping boards open beside it, on the side with room, and stay there while it is played.
    for (const bool rightEdge : {true, false}) {
        const std::string edge = rightEdge ? "F the main window at the right edge" : "F the main window at the left edge";
        const QRect main = frameOf(&window);
        const QPoint to(rightEdge ? room.left() + room.width() - main.width() : room.left(), main.y());
        hand.moveFrame(&window, to);
        settle();
        if (frameOf(&window).topLeft() != to) {
            check(edge + ", moved there by the window manager", "it stands at " + text(frameOf(&window)));
            continue;
        }
        f.puzldouble->click();
        settle();
        QWidget* pz3 = overlapWindow();
        if (!pz3) {
            check(edge + ", the overlapping window opened", "it did not");
            continue;
        }
        auto beside = [&](const std::string& what) {
            std::string why;
            const QRect own = frameOf(pz3), mainNow = frameOf(&window);
            if (!hand.viewable(pz3)) why += " not viewable;";
            if (!hand.stackedAbove(pz3, &window)) why += " stacked below the main window;";
            if (!room.contains(own)) why += " the frame stands at " + text(own) + ";";
            // Frames that touch do not intersect.
            if (own.intersects(mainNow)) why += " the frame at " + text(own) + " covers the main window's " + text(mainNow) + ";";
            check(edge + ", " + what, why);
        };
        beside("the overlapping boards opened");
        playTheMainBoard(beside);
        key("Shift+F1");
        settle();
    }

    // E. The overlapping boards opened from a maximised main window stand above it, in sight,
    // through a click on the main board, a digit and the next step there; they leave its title bar,
    // with its buttons, uncovered.
    hand.maximise(&window, true);
    settle();
    if (!window.isMaximized()) check("E the window manager maximised the main window", "it did not");
    f.puzldouble->click();
    settle();
    QWidget* pz3 = overlapWindow();
    if (!pz3) {
        check("E the overlapping window opened", "it did not");
        return 0;
    }
    auto overMaximised = [&](const std::string& what) {
        std::string why;
        const QRect own = frameOf(pz3);
        if (!hand.viewable(pz3)) why += " not viewable;";
        if (!hand.stackedAbove(pz3, &window)) why += " stacked below the main window;";
        if (!room.contains(own)) why += " the frame stands at " + text(own) + ";";
        if (!window.isMaximized()) why += " the main window is no longer maximised;";
        // A window too tall for the room below the title bar starts only as high as it must.
        if (own.top() < window.geometry().top() && own.bottom() < room.bottom())
            why += " the frame at " + text(own) + " covers the main window's title bar, above " +
                   std::to_string(window.geometry().top()) + ";";
        check("E " + what, why);
    };
    overMaximised("opened from the maximised main window");
    playTheMainBoard(overMaximised);
    key("Shift+F1");
    settle();
    hand.maximise(&window, false);
    settle();

    // G. The player's moves hold: a drag right after the window is given back its normal state,
    // and a place partly off the screen, through the commands that leave the size alone.
    auto at = [&](QWidget* w, const QPoint& to) {
        const QRect now = frameOf(w);
        return now.topLeft() == to ? std::string() : "the frame stands at " + text(now) + ", moved to " + text(QRect(to, now.size()));
    };
    {
        // From the middle of the screen, where a drag has room every way.
        const QRect main = frameOf(&window);
        hand.moveFrame(&window, {room.left() + (room.width() - main.width()) / 2, room.top() + (room.height() - main.height()) / 3});
        settle();
    }
    for (const bool fromIcon : {false, true}) {
        const std::string how = fromIcon ? "G given back from an icon" : "G given back from maximised";
        const QRect before = frameOf(&window);
        if (fromIcon) hand.minimise(&window);
        else hand.maximise(&window, true);
        settle();
        if (fromIcon ? !window.isMinimized() : !window.isMaximized()) {
            check(how + ", the window manager took the state", "it did not");
            continue;
        }
        // Moved at once, while the window manager may still be at work on the frame it gives back.
        const QPoint to(std::clamp(before.x() + (fromIcon ? 90 : -90), room.left(), room.left() + room.width() - before.width()),
                        std::clamp(before.y() + 40, room.top(), room.top() + room.height() - before.height()));
        if (fromIcon) hand.activate(&window);
        else hand.maximise(&window, false);
        hand.moveFrame(&window, to);
        settle();
        check(how + ", then moved at once", at(&window, to));
        key("F12");
        settle();
        check(how + ", moved at once, then F12", at(&window, to));
    }
    {
        const QRect main = frameOf(&window);
        const QPoint to(room.left() + room.width() - main.width() + 150, main.y());
        hand.moveFrame(&window, to);
        settle();
        check("G moved partly off the screen's right edge", at(&window, to));
        for (const char* k : {"F12", "F12", "Shift+F12", "Ctrl+F5", "F11"}) {
            key(k);
            settle();
            check(std::string("G partly off the screen, then ") + k, at(&window, to));
        }
        hand.moveFrame(&window, main.topLeft());
        settle();
    }
    // The overlapping boards' window: undo and 重試 load its boards again, where the player put it.
    f.puzldouble->click();
    settle();
    if (QWidget* pz3 = overlapWindow()) {
        for (const bool rightEdge : {true, false}) {
            const std::string edge = rightEdge ? "G the overlapping window partly off the right edge"
                                               : "G the overlapping window partly off the left edge";
            const QRect own = frameOf(pz3);
            const QPoint to(rightEdge ? room.left() + room.width() - own.width() + 120 : room.left() - 120, own.y());
            hand.moveFrame(pz3, to);
            settle();
            check(edge, at(pz3, to));
            const std::pair<const char*, std::function<void()>> steps[] = {
                {"F12", [&] { key("F12"); }},          {"F12", [&] { key("F12"); }},
                {"重試", [&] { f.again->click(); }},   {"F12", [&] { key("F12"); }},
                {"F12", [&] { key("F12"); }},          {"Shift+F12", [&] { key("Shift+F12"); }},
            };
            for (const auto& [what, act] : steps) {
                act();
                settle();
                check(edge + ", then " + what, at(pz3, to));
            }
        }
        key("Shift+F1");
        settle();
    } else {
        check("G the overlapping window opened", "it did not");
    }

    std::printf("done\n");
    return 0;
}
#else
int windowsAsLeftChild() { return 3; }
#endif

}  // namespace testing_support

namespace {

bool onPath(const std::string& tool) {
    std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string dir; std::getline(path, dir, ':');)
        if (!dir.empty() && access((dir + "/" + tool).c_str(), X_OK) == 0) return true;
    return false;
}

// An X server with a window manager, for as long as the object lives.
class FramedScreen {
public:
    FramedScreen(int w, int h, const std::filesystem::path& dir) {
        int fds[2];
        if (pipe(fds) != 0) return;
        const std::string geometry = std::to_string(w) + "x" + std::to_string(h) + "x24";
        const std::string fd = std::to_string(fds[1]);
        xvfb_ = spawn({"Xvfb", "-displayfd", fd, "-screen", "0", geometry, "-nolisten", "tcp"}, fds[0], {});
        close(fds[1]);
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) return;
        display_ = ":" + number;
        const std::filesystem::path ready = dir / "wm-ready";
        wm_ = spawn({"openbox", "--sm-disable", "--startup", "touch " + ready.string()}, -1,
                    {"DISPLAY=" + display_, "XDG_CONFIG_HOME=" + (dir / "config").string()});
        for (int i = 0; i < 200 && !std::filesystem::exists(ready); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!std::filesystem::exists(ready)) display_.clear();
    }
    ~FramedScreen() {
        for (pid_t p : {wm_, xvfb_})
            if (p > 0) {
                kill(p, SIGTERM);
                waitpid(p, nullptr, 0);
            }
    }
    FramedScreen(const FramedScreen&) = delete;
    FramedScreen& operator=(const FramedScreen&) = delete;
    const std::string& display() const { return display_; }

    // Runs a command with extra environment; its standard output, when `out` is given, into that file.
    static pid_t spawn(const std::vector<std::string>& args, int closeInChild, const std::vector<std::string>& env,
                       const std::filesystem::path* out = nullptr) {
        // Everything the child needs is made before the fork: it only opens, duplicates and execs.
        std::vector<std::string> vars = env;
        for (char** e = environ; *e; ++e) {
            const std::string v = *e;
            const std::string key = v.substr(0, v.find('=') + 1);
            bool replaced = false;
            for (const std::string& x : env) replaced = replaced || x.rfind(key, 0) == 0;
            if (!replaced) vars.push_back(v);
        }
        std::vector<char*> argv, envp;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (const std::string& v : vars) envp.push_back(const_cast<char*>(v.c_str()));
        envp.push_back(nullptr);
        const char* outPath = out ? out->c_str() : "/dev/null";
        const pid_t p = fork();
        if (p != 0) return p;
        if (closeInChild >= 0) close(closeInChild);
        const int null = open("/dev/null", O_WRONLY);
        const int to = open(outPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(to, 1);
        dup2(null, 2);
        execvpe(argv[0], argv.data(), envp.data());
        _exit(127);
    }

private:
    pid_t xvfb_ = -1, wm_ = -1;
    std::string display_;
};

struct Frame {
    std::string step, title;
    int x, y, w, h, ax, ay, aw, ah;
};

// Runs this binary in one of its child modes on an X server of its own under openbox: the lines it
// printed, or the empty list when it could not run or failed (with the test failed).
std::vector<std::string> childRunOnScreen(const std::string& mode, int width, int height) {
    testing_support::TempDir dir;
    FramedScreen screen(width, height, dir.path());
    if (screen.display().empty()) {
        ADD_FAILURE() << "Xvfb or openbox did not start";
        return {};
    }
    const std::filesystem::path out = dir.path() / "child.txt";
    // The child's own leaks are the X libraries'; the tests under the offscreen platform look for ours.
    const pid_t child = FramedScreen::spawn({"/proc/self/exe", mode}, -1,
                                            {"DISPLAY=" + screen.display(), "QT_QPA_PLATFORM=xcb", "ASAN_OPTIONS=detect_leaks=0",
                                             "XDG_RUNTIME_DIR=" + dir.path().string()},
                                            &out);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << "the child run failed, status " << status;
        return {};
    }
    std::ifstream in(out);
    std::vector<std::string> lines;
    bool done = false;
    for (std::string line; std::getline(in, line);) {
        done = done || line == "done";
        lines.push_back(line);
    }
    if (!done) {
        ADD_FAILURE() << "the child run stopped early";
        return {};
    }
    return lines;
}

TEST(QtWindowFrames, EveryWindowOpensWithItsWholeFrameInsideTheScreen) {
    if (!onPath("Xvfb") || !onPath("openbox")) GTEST_SKIP() << "needs Xvfb and openbox, which tools/setup.sh installs";
    for (const auto& [sw, sh] : {std::pair{1366, 768}, std::pair{1600, 1000}}) {
        SCOPED_TRACE(std::to_string(sw) + "x" + std::to_string(sh));
        std::vector<Frame> frames;
        for (const std::string& line : childRunOnScreen("--window-frames-child", sw, sh)) {
            if (line.rfind("frame ", 0) != 0) continue;
            std::istringstream fields(line.substr(6));
            Frame f;
            std::string rect, room;
            std::getline(fields, f.step, '|');
            std::getline(fields, f.title, '|');
            std::getline(fields, rect, '|');
            std::getline(fields, room, '|');
            std::istringstream(rect) >> f.x >> f.y >> f.w >> f.h;
            std::istringstream(room) >> f.ax >> f.ay >> f.aw >> f.ah;
            frames.push_back(f);
        }
        int magnified = 0, overlapping = 0;
        for (const Frame& f : frames) {
            magnified += f.title == "放大輸入視窗";
            overlapping += f.title.find("重疊") != std::string::npos;
            EXPECT_TRUE(f.x >= f.ax && f.y >= f.ay && f.x + f.w <= f.ax + f.aw && f.y + f.h <= f.ay + f.ah)
                << "after \"" << f.step << "\" the frame of \"" << f.title << "\" is at " << f.x << "," << f.y << " "
                << f.w << "x" << f.h << ", the screen's room " << f.ax << "," << f.ay << " " << f.aw << "x" << f.ah;
        }
        // The path showed what it is about.
        EXPECT_GT(magnified, 0);
        EXPECT_GT(overlapping, 0);
    }
}

// The windows stay as the player leaves them: a dragged main window is not put back by the next
// command, a maximised one stays maximised, and the non-3x3 window maximised before a board of
// another shape shows that whole board and its status line.
TEST(QtWindowFrames, TheWindowsStayAsThePlayerLeavesThem) {
    if (!onPath("Xvfb") || !onPath("openbox")) GTEST_SKIP() << "needs Xvfb and openbox, which tools/setup.sh installs";
#ifndef SHUDU_HAVE_XCB
    GTEST_SKIP() << "needs the X protocol library (libxcb1-dev), which tools/setup.sh installs";
#endif
    for (const auto& [sw, sh] : {std::pair{1366, 768}, std::pair{1600, 1000}}) {
        SCOPED_TRACE(std::to_string(sw) + "x" + std::to_string(sh));
        int checks = 0;
        for (const std::string& line : childRunOnScreen("--windows-as-left-child", sw, sh)) {
            if (line.rfind("check ", 0) != 0) continue;
            ++checks;
            const size_t bar = line.rfind('|');
            EXPECT_EQ(line.substr(bar + 1), "ok") << line.substr(6, bar - 6);
        }
        // Every path was driven: the moves, the maximised main window and the non-3x3 window.
        EXPECT_GT(checks, 30);
    }
}

}  // namespace

namespace {

// The frame's place and the inside's size for a room of 1366x743 below a 25-pixel panel, with a
// frame of a 20-pixel title bar, 1-pixel sides and a 4-pixel bottom.
TEST(FitFrame, KeepsTheWholeFrameInsideTheRoom) {
    const QRect room(0, 25, 1366, 743);
    const QMargins frame(1, 20, 1, 4);
    struct Case {
        const char* what;
        QPoint at;
        QSize inside;
        QPoint frameAt;
        QSize fitted;
    };
    const Case cases[] = {
        {"inside already", {53, 30}, {600, 600}, {53, 30}, {600, 600}},
        {"above the room: the title bar comes down", {53, -14}, {333, 360}, {53, 25}, {333, 360}},
        {"past the bottom: moved up", {53, 41}, {681, 741}, {53, 25}, {681, 719}},
        {"past the right edge: moved left", {1129, 30}, {335, 285}, {1366 - 337, 30}, {335, 285}},
        {"larger than the room: smaller, at its top left", {-40, -40}, {2000, 1000}, {0, 25}, {1364, 719}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ui::qt::FramePlacement p = ui::qt::fitFrame(c.at, c.inside, frame, room);
        EXPECT_EQ(p.frameTopLeft, c.frameAt);
        EXPECT_EQ(p.client, c.fitted);
        const QRect whole(p.frameTopLeft, p.client.grownBy(frame));
        EXPECT_TRUE(room.contains(whole)) << whole.x() << "," << whole.y() << " " << whole.width() << "x" << whole.height();
    }
}

// The overlapping boards' frame of 405x458 (asked at the top of the screen) beside the main
// window's frame, in a room of 1366x743 below a 25-pixel panel.
TEST(BesideFrame, LeavesTheOwnerInSight) {
    const QRect room(0, 25, 1366, 743);
    struct Case {
        const char* what;
        QRect owner;
        int ownerInsideTop;
        QSize own;
        QPoint at;
    };
    const Case cases[] = {
        {"centred: right of it", {419, 40, 528, 674}, 60, {405, 458}, {947, 25}},
        {"at the right edge: left of it", {838, 40, 528, 674}, 60, {405, 458}, {433, 25}},
        {"at the left edge: right of it", {0, 40, 528, 674}, 60, {405, 458}, {528, 25}},
        {"just room on the right, its frame touching the room's edge", {100, 40, 861, 674}, 60, {405, 458}, {961, 25}},
        {"a pixel short on the right: left of it, touching the room's edge", {406, 40, 961, 674}, 60, {405, 458}, {1, 25}},
        {"dragged partly off the screen's left: right of it", {-300, 40, 528, 674}, 60, {405, 458}, {228, 25}},
        {"dragged partly off the screen's right: left of it", {1100, 40, 528, 674}, 60, {405, 458}, {695, 25}},
        {"maximised: over it at the right edge, below its title bar", {0, 25, 1366, 743}, 44, {405, 458}, {961, 44}},
        {"no room either side: below the title bar of the main window where it stands", {300, 100, 800, 600}, 120, {405, 458},
         {961, 120}},
        {"too tall for the room below the title bar: only as high as it must", {0, 25, 1366, 743}, 44, {405, 730}, {961, 38}},
        {"taller than the room: its title bar on the room", {0, 25, 1366, 743}, 44, {405, 800}, {961, 25}},
        {"wider than the room: at its left edge", {0, 25, 1366, 743}, 44, {1400, 458}, {0, 44}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ui::qt::besideFrame(room, c.owner, c.ownerInsideTop, QRect({0, 6}, c.own)), c.at);
    }
}

}  // namespace

namespace {

// The frames openbox gives a window of 526x583 at 413,52 on a 1366x768 screen: 1-pixel sides, a
// 20-pixel title bar and a 5-pixel bottom; maximised, a 19-pixel title bar alone.
TEST(FinishedFrame, OnlyAFrameTheWindowManagerHasFinishedCounts) {
    const QRect inside(413, 52, 526, 583);
    const QMargins normal(1, 20, 1, 5), maximised(0, 19, 0, 0);
    const QRect outer(412, 32, 528, 608);
    const Qt::WindowStates asNormal = Qt::WindowNoState, asMaximised = Qt::WindowMaximized;
    // What the server shows: the frame's sides as set, and the frame window around the window.
    auto reading = [&](std::optional<QMargins> sides, QRect frame, void (*also)(ui::qt::FrameReading&) = nullptr) {
        ui::qt::FrameReading r;
        r.extents = sides;
        r.client = inside;
        r.reparented = true;
        r.frame = frame;
        if (also) also(r);
        return r;
    };
    const QRect maximisedOuter = inside.marginsAdded(maximised);
    struct Case {
        const char* what;
        ui::qt::FrameReading r;
        Qt::WindowStates expected;
        std::optional<QMargins> normalMargins;  // its sides when it was last normal, given back its normal state
        std::optional<QRect> finished;          // the whole frame, or none
    };
    const Case cases[] = {
        {"framed and still", reading(normal, outer), asNormal, std::nullopt, outer},
        {"shown, not yet mapped by the window manager",
         reading(normal, outer, [](ui::qt::FrameReading& r) { r.viewable = false; }), asNormal, std::nullopt, std::nullopt},
        {"put into a frame window still 1x1, its sides not yet set", reading(std::nullopt, {0, 0, 1, 1}), asNormal,
         std::nullopt, std::nullopt},
        {"sides read off a frame window still 1x1", reading(QMargins(0, 0, -402, -432), {413, 52, 1, 1}), asNormal,
         std::nullopt, std::nullopt},
        {"sides set, the frame window not yet grown around the window", reading(normal, {412, 32, 1, 1}), asNormal,
         std::nullopt, std::nullopt},
        {"the frame window shrunk, the window still the maximised size",
         reading(normal, {412, 32, 528, 608}, [](ui::qt::FrameReading& r) { r.client = {413, 52, 1366, 749}; }), asNormal,
         std::nullopt, std::nullopt},
        {"a frame window with unseen borders of its own around the frame", reading(normal, outer.adjusted(-26, -23, 26, 26)),
         asNormal, std::nullopt, outer},
        {"given back its normal state, the window manager still has it maximised",
         reading(normal, outer, [](ui::qt::FrameReading& r) { r.maximised = true; }), asNormal, normal, std::nullopt},
        {"given back its normal state, still the maximised frame's sides", reading(maximised, maximisedOuter), asNormal,
         normal, std::nullopt},
        {"given back its normal state, its normal frame again", reading(normal, outer), asNormal, normal, outer},
        {"its frame's sides changed while it stayed normal", reading(maximised, maximisedOuter), asNormal, std::nullopt,
         maximisedOuter},
        {"maximised, as the window manager has it",
         reading(maximised, maximisedOuter, [](ui::qt::FrameReading& r) { r.maximised = true; }), asMaximised,
         std::nullopt, maximisedOuter},
        {"no window manager: the window is its own frame",
         reading(std::nullopt, inside, [](ui::qt::FrameReading& r) { r.managed = false; }), asNormal, std::nullopt, inside},
        {"a window manager that frames without a frame window",
         reading(normal, {}, [](ui::qt::FrameReading& r) { r.reparented = false; }), asNormal, std::nullopt, outer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<ui::qt::FinishedFrame> f = ui::qt::finishedFrame(c.r, c.expected, c.normalMargins);
        ASSERT_EQ(f.has_value(), c.finished.has_value());
        if (f) {
            EXPECT_EQ(f->outer, *c.finished);
        }
    }
}

}  // namespace
