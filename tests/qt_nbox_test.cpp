// The non-3x3 window in the real Qt window under the offscreen platform: opened from the main
// window, solved with F12 and Ctrl+F12 through its own shortcuts, and handed back as 3 x 3.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

#include <string>

#include "nbox/pz4.h"
#include "tests/qt_fixture.h"

Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);

namespace {

// A top-level window that shows the given caption.
QWidget* windowTitled(const std::string& caption) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle().toStdString() == caption) return w;
    return nullptr;
}

void systemKey(QWidget* w, int qtKey, Qt::KeyboardModifiers mods) {
    qt_handleKeyEvent(w->windowHandle(), QEvent::KeyPress, qtKey, mods);
    qt_handleKeyEvent(w->windowHandle(), QEvent::KeyRelease, qtKey, mods);
    QApplication::processEvents();
}

using QtNbox = testing_support::QtWindowFixture;

TEST_F(QtNbox, OpenSolveAndHandBack) {
    w->actionFor(*f->puzl12x12)->trigger();
    QApplication::processEvents();
    ASSERT_NE(f->pz4win, nullptr);
    EXPECT_FALSE(w->isVisible());
    QWidget* first = windowTitled(f->pz4win->nbTitle);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(f->pz4win->side(), 6);

    // Back to the main window, and its 9 x 9 board over to the other window.
    f->pz4win->stand->click();
    QApplication::processEvents();
    ASSERT_TRUE(w->isVisible());
    w->actionFor(*f->turnto3x3)->trigger();
    QApplication::processEvents();
    nbox::pz4& p = *f->pz4win;
    ASSERT_EQ(p.side(), 9);
    QWidget* nine = windowTitled("3 X 3 數獨");
    ASSERT_NE(nine, nullptr);
    nine->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), nine) << "the shortcuts need the window active";

    systemKey(nine, Qt::Key_F12, Qt::NoModifier);
    EXPECT_TRUE(p.oneanswer->checked());
    const int x = (p.Shape1.left - 200) / p.nbCellSize, y = (p.Shape1.top - 200) / p.nbCellSize;
    ASSERT_TRUE(p.nbValue(x, y).empty());
    systemKey(nine, Qt::Key_F12, Qt::NoModifier);
    EXPECT_FALSE(p.oneanswer->checked());
    EXPECT_EQ(p.nbValue(x, y).size(), 1u);

    systemKey(nine, Qt::Key_F12, Qt::ControlModifier);
    int empty = 0;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) empty += p.nbValue(c, r).empty();
    EXPECT_EQ(empty, 0);

    // "3x3 轉回標準畫面": the main window takes the solved board back and the other window goes.
    const QList<QAction*> back = nine->findChildren<QAction*>();
    QAction* turn = nullptr;
    for (QAction* a : back)
        if (a->text() == QString::fromUtf8("3x3 轉回標準畫面")) turn = a;
    ASSERT_NE(turn, nullptr);
    turn->trigger();
    QApplication::processEvents();
    EXPECT_EQ(f->pz4win, nullptr);
    EXPECT_TRUE(w->isVisible());
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) EXPECT_EQ(f->cellDigit(c, r).size(), 1u) << c << "," << r;
}

}  // namespace
