// The magnified input window under the offscreen platform: the pointer shows the candidate of its
// strip in the label and frames the cell, a press hands the pick back, the close box closes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <map>
#include <string>
#include <vector>

#include "board/module.h"
#include "nbox/pz5.h"
#include "tests/qt_fixture.h"
#include "qt/main_window.h"
#include "qt/pz5_window.h"

namespace {

// A 1024 x 768 screen with no panels, all of it room for windows.
const ui::Area kScreen{0, 0, 1024 * 15, 768 * 15};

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
    model.open(box, kScreen);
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
    model.open(box, kScreen);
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

int inkPixels(const QImage& image, const QColor& back) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y).rgb() != back.rgb();
    return n;
}

// On every board that takes its entries here, every symbol of a cell can be pointed at, shows
// whole in the label, and a press enters that very symbol.
TEST(QtPz5, EverySymbolCanBePointedAtAndEntered) {
    testing_support::qtApp();
    for (int n : {6, 7, 8, 9}) {
        const int N = n * n;
        SCOPED_TRACE(N);
        nbox::Pz5 model;
        ui::qt::Pz5Window window(model);
        std::string all;
        for (int k = 1; k <= N; ++k) all += puzl::symOf(N, k);
        std::vector<std::string> picks;
        model.handBack = [&](const std::string& p) { picks.push_back(p); };
        nbox::ZoomSource box;
        box.w = box.h = n;
        box.cand = [&](int c, int r) { return c == 1 && r == 0 ? all : std::string(); };
        box.value = [](int, int) { return std::string(); };
        box.given = [](int, int) { return 0; };
        model.open(box, kScreen);
        QApplication::processEvents();
        ui::qt::MainWindow& w = window.window();
        QWidget* view = w.boardView();
        QLabel* label = w.labelWidget(model.Label2);
        ASSERT_TRUE(label);
        auto moveTo = [&](QPointF at) {
            QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view, &move);
        };
        // A real pointer stands on whole pixels: some pixel of in-box cell (1, 0) shows each
        // symbol.
        std::map<std::string, QPointF> where;
        for (int py = 200 / 15 + 1; py < 700 / 15; ++py)
            for (int px = 700 / 15 + 1; px < 1200 / 15; ++px) {
                moveTo(QPointF(px, py));
                where.emplace(label->text().toStdString(), QPointF(px, py));
            }
        std::string missing;
        for (char ch : all)
            if (!where.count(std::string(1, ch))) missing += ch;
        EXPECT_EQ(missing, "");
        for (int k = 0; k < N; ++k) {
            const std::string symbol = puzl::symOf(N, k + 1);
            SCOPED_TRACE(symbol);
            if (!where.count(symbol)) continue;
            const QPointF at = where[symbol];
            moveTo(at);
            ASSERT_EQ(label->text().toStdString(), symbol);
            // The label shows every pixel of the character that a label with room to spare shows.
            QWidget room;
            QLabel roomy(label->text(), &room);
            roomy.setFont(label->font());
            roomy.setPalette(label->palette());
            roomy.setAutoFillBackground(true);
            roomy.setAlignment(label->alignment());
            roomy.setContentsMargins(20, 20, 0, 0);
            roomy.resize(label->width() + 40, label->height() + 40);
            const QColor back = label->palette().color(QPalette::Window);
            EXPECT_EQ(inkPixels(label->grab().toImage(), back), inkPixels(roomy.grab().toImage(), back));
            QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view, &press);
            ASSERT_FALSE(picks.empty());
            EXPECT_EQ(picks.back(), "10" + symbol);
        }
    }
}

// A minimised magnified window is put back at every opening, in front and taking the keys.
TEST(QtPz5, OpeningPutsAMinimisedWindowBack) {
    testing_support::qtApp();
    nbox::Pz5 model;
    ui::qt::Pz5Window window(model);
    nbox::ZoomSource box;
    box.w = box.h = 6;
    box.cand = [](int c, int r) { return c == 0 && r == 0 ? std::string("12") : std::string(); };
    box.value = [](int, int) { return std::string(); };
    box.given = [](int, int) { return 0; };
    model.open(box, kScreen);
    QApplication::processEvents();
    ui::qt::MainWindow& w = window.window();
    for (Qt::WindowState by : {Qt::WindowMinimized, Qt::WindowMaximized}) {
        w.setWindowState(by);
        QApplication::processEvents();
        ASSERT_TRUE(w.windowState() & by);
        EXPECT_NE(model.form.state(), ui::Window::State::Normal) << "the player's state reaches the model";
        box.x0 = box.x0 == 0 ? 6 : 0;
        model.open(box, kScreen);
        QApplication::processEvents();
        EXPECT_FALSE(w.isMinimized());
        EXPECT_FALSE(w.isMaximized());
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(QApplication::activeWindow(), &w);
        EXPECT_EQ(model.form.state(), ui::Window::State::Normal);
        EXPECT_EQ(w.size(), QSize(3500 / 15, 3900 / 15));
    }
}

}  // namespace
