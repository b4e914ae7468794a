// The magnified input window under the offscreen platform: the pointer shows the candidate of its
// strip in the label and frames the cell, a press hands the pick back, the close box closes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <string>
#include <vector>

#include "nbox/pz5.h"
#include "tests/qt_fixture.h"
#include "ui/qt/main_window.h"
#include "ui/qt/pz5_window.h"

namespace {

TEST(QtPz5, PointerPressAndKeyInTheRealWindow) {
    testing_support::qtApp();
    nbox::Pz5 model;
    ui::qt::Pz5Window window(model);
    std::vector<std::string> picks;
    model.handBack = [&](const std::string& p) { picks.push_back(p); };
    nbox::ZoomSource box;
    box.x0 = 6;
    box.y0 = 0;
    box.w = box.h = 6;
    box.cand = [](int c, int r) { return c == 7 && r == 0 ? std::string("13") : std::string(); };
    box.value = [](int, int) { return std::string(); };
    box.given = [](int, int) { return 0; };
    model.open(box, 1024 * 15);
    QApplication::processEvents();
    ui::qt::MainWindow& w = window.window();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("放大輸入視窗"));
    // Opened again while another window has the focus, it takes the keys typed next.
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &other);
    model.open(box, 1024 * 15);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &w);

    QWidget* view = w.boardView();
    auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton b) {
        QMouseEvent e(type, at, view->mapToGlobal(at), b, b, Qt::NoModifier);
        QApplication::sendEvent(view, &e);
    };
    // In-box cell (1, 0), right half: the second candidate.
    const QPointF right((200 + 500 + 400) / 15.0, (200 + 250) / 15.0);
    send(QEvent::MouseMove, right, Qt::NoButton);
    QLabel* label = w.labelWidget(model.Label2);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "3");
    EXPECT_TRUE(label->isVisibleTo(&w));
    QFrame* frame = nullptr;
    for (QFrame* f : view->findChildren<QFrame*>())
        if (!qobject_cast<QLabel*>(f)) frame = f;
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->isVisibleTo(&w));
    EXPECT_EQ(frame->geometry(), QRect(700 / 15, 200 / 15, 500 / 15, 500 / 15));
    send(QEvent::MouseButtonPress, right, Qt::LeftButton);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_1, Qt::NoModifier, "1");
    QApplication::sendEvent(view, &press);
    QApplication::sendEvent(view, &release);
    EXPECT_EQ(picks, (std::vector<std::string>{"103", "101"}));

    w.close();
    QApplication::processEvents();
    EXPECT_FALSE(model.loaded);
    EXPECT_FALSE(w.isVisible());
}

}  // namespace
