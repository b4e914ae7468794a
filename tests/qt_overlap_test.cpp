// The overlapping-boards window on screen under the offscreen platform: opened from the menu
// beside the main window, a board chosen with the pointer, a digit typed in the main window
// and drawn in red on the overlapping window's canvas.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

#include "tests/qt_fixture.h"
#include "variants/pz3.h"

Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);

namespace {

using ui::qt::MainWindow;

void mouse(QWidget* to, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, at, to->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(to, &e);
}

int redInk(const QImage& img, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90) ++n;
        }
    return n;
}

struct QtOverlap : testing_support::QtWindowFixture {
    MainWindow* pz3Window() const {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<MainWindow*>(top); m && m != w.get() && m->isVisible() &&
                                                          m->windowTitle().startsWith(QString::fromUtf8("重疊 數獨")))
                return m;
        return nullptr;
    }
};

TEST_F(QtOverlap, ClickABoardThenTypeInTheMainWindow) {
    w->actionFor(*f->puzldouble)->trigger();
    QApplication::processEvents();
    MainWindow* p = pz3Window();
    ASSERT_NE(p, nullptr) << "the overlapping window opens as a window of its own";
    // On the screen; over the main window only where neither side has room for it (this screen is
    // small), and then below the main window's title bar.
    const QRect screen = p->screen()->availableGeometry(), own = p->frameGeometry(), main = w->frameGeometry();
    EXPECT_TRUE(screen.contains(own));
    if (own.intersects(main)) {
        EXPECT_LT(main.left() - screen.left(), own.width());
        EXPECT_LT(screen.right() - main.right(), own.width());
        EXPECT_GE(own.top(), w->geometry().top());
    }
    ASSERT_TRUE(module.overlapMode);
    const int last = module.subBoardCount - 1;
    ASSERT_EQ(module.curSubBoard, last);

    // A press on board 0's top-left cell, which no other board covers, makes board 0 current.
    const QPointF at((200 + 225) / 15.0, (200 + 225) / 15.0);
    mouse(p->boardView(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    mouse(p->boardView(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
    EXPECT_EQ(module.curSubBoard, 0);
    EXPECT_EQ(f->pz3win->Shape1.top, 200);

    // The first empty cell of board 0, and a digit its candidates allow.
    int c = -1, r = -1;
    for (int y = 0; y <= 8 && c < 0; ++y)
        for (int x = 0; x <= 8; ++x)
            if (f->cellDigit(x, y).empty()) {
                c = x;
                r = y;
                break;
            }
    ASSERT_GE(c, 0);
    const std::string cand = f->candText(c, r);
    ASSERT_FALSE(cand.empty());
    const QRect canvasCell((200 + 450 * c) / 15 + 2, (200 + 450 * r) / 15 + 2, 450 / 15 - 4, 450 / 15 - 4);
    EXPECT_EQ(redInk(p->sink().image(), canvasCell), 0);

    const int s = f->cellSize;
    const QPointF cell((200 + c * s + s / 2) / 15.0, (200 + r * s + s / 2) / 15.0);
    QWidget* v = w->boardView();
    mouse(v, QEvent::MouseMove, cell, Qt::NoButton, Qt::NoButton);
    mouse(v, QEvent::MouseButtonPress, cell, Qt::LeftButton, Qt::LeftButton);
    mouse(v, QEvent::MouseButtonRelease, cell, Qt::LeftButton, Qt::NoButton);
    const int qtKey = Qt::Key_0 + (cand[0] - '0');
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, QString(QChar(cand[0])));
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, QString(QChar(cand[0])));
    QApplication::sendEvent(v, &press);
    QApplication::sendEvent(v, &release);
    QApplication::processEvents();
    ASSERT_EQ(f->cellDigit(c, r), std::string(1, cand[0]));
    EXPECT_GT(redInk(p->sink().image(), canvasCell), 10) << "the digit shows in red on the canvas";

    // Closing the window leaves the main window with a plain board.
    p->close();
    QApplication::processEvents();
    EXPECT_FALSE(module.overlapMode);
    EXPECT_EQ(pz3Window(), nullptr);
}

// Opening and reloading the overlapping puzzle leaves the keyboard with the main window: the
// overlapping window shows beside it without taking the focus.
TEST_F(QtOverlap, TheMainWindowKeepsTheKeyboard) {
    w->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), w.get());
    w->actionFor(*f->puzldouble)->trigger();
    QApplication::processEvents();
    MainWindow* p = pz3Window();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(QApplication::activeWindow(), w.get()) << "opened";
    QAction* next = w->actionFor(*f->nexttop[1]);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const std::string caption = f->pz3win->form.caption();
        next->trigger();  // Ctrl+N, again and again
        QApplication::processEvents();
        EXPECT_NE(f->pz3win->form.caption(), caption);
        EXPECT_TRUE(p->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), w.get());
    }
    w->actionFor(*f->again)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), w.get()) << "retried";
}

// A click on another board in the overlapping window moves play to that board and leaves the
// keyboard with the main window: a digit typed with the pointer over the main board, F12,
// Shift+F12 and Ctrl+N all go on working, as the window system delivers them to the window that
// holds the keyboard.
TEST_F(QtOverlap, AClickOnAnotherBoardLeavesTheKeysWithTheMainWindow) {
    w->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), w.get());
    f->listPos = 0;
    f->useListPos = true;
    w->actionFor(*f->puzldouble)->trigger();
    f->useListPos = false;
    QApplication::processEvents();
    MainWindow* p = pz3Window();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->windowHandle(), nullptr);

    // A press on another board, as a click-to-focus window manager handles it: the window that
    // was clicked gets the keyboard unless it says it takes none.
    auto clickAnotherBoard = [&] {
        const int was = module.curSubBoard;
        // Board 0's top-left cell, or board 1's bottom-right one: no other board covers either.
        const int y1 = module.subBoardY[1];
        const QPointF cell = was == 0 ? QPointF(11, y1 + 8) : QPointF(0, 0);
        const QPointF at((200 + 450 * cell.x() + 225) / 15.0, (200 + 450 * cell.y() + 225) / 15.0);
        mouse(p->boardView(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        mouse(p->boardView(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        if (!(p->windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus)) p->windowHandle()->requestActivate();
        QApplication::processEvents();
        EXPECT_NE(module.curSubBoard, was) << "the click moves play to the board";
    };
    auto key = [](int qtKey, Qt::KeyboardModifiers mods, const QString& text = QString()) {
        QWindow* to = QGuiApplication::focusWindow();
        ASSERT_NE(to, nullptr);
        qt_handleKeyEvent(to, QEvent::KeyPress, qtKey, mods, text);
        qt_handleKeyEvent(to, QEvent::KeyRelease, qtKey, mods, text);
        QApplication::processEvents();
    };
    // The player's digits on all boards.
    auto entries = [this] {
        int n = 0;
        for (int b = 0; b < module.subBoardCount; ++b) {
            const std::string& t = module.subBoardText[static_cast<size_t>(b)];
            const size_t sep = t.find("///");
            if (sep != std::string::npos) n += static_cast<int>((t.size() - sep - 3) / 3);
        }
        return n;
    };

    struct Case {
        const char* what;
        std::function<void()> press;
        std::function<bool()> done;
    };
    int before = 0;
    std::string caption;
    const Case cases[] = {
        {"a digit over an empty cell of the main board",
         [&] {
             int c = -1, r = -1;
             for (int y = 0; y <= 8 && c < 0; ++y)
                 for (int x = 0; x <= 8 && c < 0; ++x)
                     if (f->cellDigit(x, y).empty()) {
                         c = x;
                         r = y;
                     }
             ASSERT_GE(c, 0);
             const char d = f->candText(c, r)[0];
             const int s = f->cellSize;
             const QPointF at((200 + c * s + s / 2) / 15.0, (200 + r * s + s / 2) / 15.0);
             mouse(w->boardView(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
             key(Qt::Key_0 + (d - '0'), Qt::NoModifier, QString(QChar(d)));
         },
         [&] { return entries() > before; }},
        // A digit in a shared cell stands on both boards.
        {"F12 twice", [&] { key(Qt::Key_F12, Qt::NoModifier), key(Qt::Key_F12, Qt::NoModifier); },
         [&] { return entries() > before; }},
        {"Shift+F12", [&] { key(Qt::Key_F12, Qt::ShiftModifier); }, [&] { return entries() < before; }},
        {"Ctrl+N", [&] { key(Qt::Key_N, Qt::ControlModifier); }, [&] { return f->pz3win->form.caption() != caption; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clickAnotherBoard();
        EXPECT_EQ(QApplication::activeWindow(), w.get()) << "the main window keeps the keyboard";
        before = entries();
        caption = f->pz3win->form.caption();
        c.press();
        EXPECT_TRUE(c.done());
    }
}

// Leaving the overlapping boards for a region variant leaves no blank item in the menu bar.
TEST_F(QtOverlap, LeavingForAVariantLeavesNoBlankMenuItem) {
    w->actionFor(*f->puzldouble)->trigger();
    QApplication::processEvents();
    ASSERT_EQ(w->actionFor(*f->lvl)->text(), QString::fromUtf8("下一區塊"));
    w->actionFor(*f->colorpuzlku[0])->trigger();
    QApplication::processEvents();
    ASSERT_FALSE(module.overlapMode);
    for (QAction* a : w->menuBar()->actions()) {
        EXPECT_FALSE(a->isVisible() && !a->isSeparator() && a->text().trimmed().isEmpty()) << "a blank item in the menu bar";
    }
}

}  // namespace

namespace {

// The deduction list under the board shows on screen the lines it holds, step after step on the
// overlapping boards, where each step lets pending events run in its middle: what the window
// shows of the list is what the list paints afresh.
TEST_F(QtOverlap, TheDeductionListShowsTheLinesItHolds) {
    f->listPos = 13;  // record 14
    f->useListPos = true;
    w->actionFor(*f->puzldouble)->trigger();
    f->useListPos = false;
    QApplication::processEvents();
    QListWidget* list = w->listWidget(f->List3);
    ASSERT_NE(list, nullptr);
    auto settle = [] {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    };
    auto check = [&](const std::string& after) {
        settle();
        ASSERT_TRUE(list->isVisible()) << after;
        std::vector<std::string> rows;
        for (int i = 0; i < list->count(); ++i) rows.push_back(list->item(i)->text().toStdString());
        EXPECT_EQ(rows, f->List3.items()) << after;
        const QRect r(list->mapTo(w.get(), QPoint(0, 0)), list->size());
        const QImage shown = w->screen()->grabWindow(w->winId(), r.x(), r.y(), r.width(), r.height()).toImage();
        const QImage fresh = list->grab().toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), fresh.convertToFormat(QImage::Format_RGB32))
            << "after " << after << " the window shows other lines than the list holds";
    };
    for (int step = 1; step <= 3; ++step) {
        w->actionFor(*f->ansone)->trigger();  // F12: the cell circled
        settle();
        w->actionFor(*f->ansone)->trigger();  // F12: its digit placed
        check("step " + std::to_string(step) + ", " + f->form.caption());
    }
    w->actionFor(*f->sf005case[0])->trigger();  // Ctrl+F2
    check("Ctrl+F2");
}

}  // namespace
