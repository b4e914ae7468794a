// Playing in the real main window under the offscreen platform: the pointer, the keys and the
// digit label reach the board's handlers and the board shows what was entered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QWindow>

#include <memory>
#include <string>

#include "bench/puzzle_sets.h"
#include "tests/qt_fixture.h"

// Exported by QtGui for its own test library: delivers a key as the window system does, so the
// menu shortcuts see it before the focus widget.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);

namespace {

using ui::qt::MainWindow;
using ui::qt::MouseInput;

// Row 0 reads 4 . . . . . 8 . 5; cell (1, 0) allows 1679, cell (3, 0) allows 139.
constexpr const char* kPuzzle =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

// Blue ink of an entered digit inside a rectangle of the image.
int blueInk(const QImage& img, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.blue() > 150 && c.red() < 90 && c.green() < 90) ++n;
        }
    return n;
}

struct QtPlay : testing_support::QtWindowFixture {
    void SetUp() override {
        QtWindowFixture::SetUp();
        f->dataloading(bench_data::puzzleText(kPuzzle), 0);
        QApplication::processEvents();
    }

    // The middle of a drawn cell, in pixels of the board view.
    QPointF cellPoint(int c, int r) const {
        const int s = f->cellSize;
        return QPointF((200 + c * s + s / 2) / 15.0, (200 + r * s + s / 2) / 15.0);
    }
    void mouse(QWidget* to, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, at, to->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(to, &e);
    }
    void key(int qtKey, const QString& text) {
        QWidget* to = w->boardView();
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(to, &release);
    }
    // A key pressed and released on the keyboard, shortcuts included.
    void systemKey(int qtKey, Qt::KeyboardModifiers mods) {
        qt_handleKeyEvent(w->windowHandle(), QEvent::KeyPress, qtKey, mods);
        qt_handleKeyEvent(w->windowHandle(), QEvent::KeyRelease, qtKey, mods);
        QApplication::processEvents();
    }
    void clickCell(int c, int r) {
        QWidget* v = w->boardView();
        mouse(v, QEvent::MouseMove, cellPoint(c, r), Qt::NoButton, Qt::NoButton);
        mouse(v, QEvent::MouseButtonPress, cellPoint(c, r), Qt::LeftButton, Qt::LeftButton);
        mouse(v, QEvent::MouseButtonRelease, cellPoint(c, r), Qt::LeftButton, Qt::NoButton);
    }
    QRect cellRect(int c, int r) const {
        const int s = f->cellSize;
        return QRect((200 + c * s) / 15 + 4, (200 + r * s) / 15 + 4, s / 15 - 8, s / 15 - 8);
    }
};

TEST_F(QtPlay, ClickACellAndTypeADigit) {
    clickCell(1, 0);
    EXPECT_EQ(f->curCol, 1);
    EXPECT_EQ(f->curRow, 0);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("數獨 (2,1) "));
    key(Qt::Key_6, "6");
    QApplication::processEvents();
    EXPECT_EQ(f->cellDigit(1, 0), "6");
    EXPECT_EQ(f->Getss(), bench_data::puzzleText(kPuzzle) + "///106");
    EXPECT_EQ(f->moveCount, 1);
    EXPECT_EQ(f->curCol, 2) << "the cursor advances after an entry";
    EXPECT_GT(blueInk(w->sink().image(), cellRect(1, 0)), 10) << "the entered digit is drawn blue";

    // A keypad digit enters nothing; a clashing digit is refused and counts no move.
    clickCell(3, 0);
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_1, Qt::KeypadModifier, "1");
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_1, Qt::KeypadModifier, "1");
        QApplication::sendEvent(w->boardView(), &press);
        QApplication::sendEvent(w->boardView(), &release);
    }
    EXPECT_EQ(f->cellDigit(3, 0), "");
    key(Qt::Key_4, "4");
    EXPECT_EQ(f->cellDigit(3, 0), "");
    EXPECT_EQ(f->moveCount, 1);
}

TEST_F(QtPlay, PickADigitFromTheFloatingLabel) {
    mouse(w->boardView(), QEvent::MouseMove, cellPoint(0, 0), Qt::NoButton, Qt::NoButton);
    mouse(w->boardView(), QEvent::MouseMove, cellPoint(3, 0), Qt::NoButton, Qt::NoButton);
    QApplication::processEvents();
    QLabel* label = w->labelWidget(f->Label2);
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(label->isVisibleTo(w.get()));
    const std::string rules = f->candRules(3, 0);
    ASSERT_EQ(rules, "139");
    // The label is cut into one strip per rule candidate: the third strip offers 9.
    const int strip = f->cellSize / 3;
    const QPointF third((2 * strip + strip / 2) / 15.0, 10);
    mouse(label, QEvent::MouseMove, third, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(label->text(), "9");
    mouse(label, QEvent::MouseButtonPress, third, Qt::LeftButton, Qt::LeftButton);
    mouse(label, QEvent::MouseButtonRelease, third, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
    EXPECT_EQ(f->cellDigit(3, 0), "9");
    EXPECT_EQ(f->curCol, 3) << "a label click leaves the cursor";
    EXPECT_FALSE(label->isVisibleTo(w.get()));

    // The right button on the board takes the entry away again.
    mouse(w->boardView(), QEvent::MouseButtonPress, cellPoint(3, 0), Qt::RightButton, Qt::RightButton);
    mouse(w->boardView(), QEvent::MouseButtonRelease, cellPoint(3, 0), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(f->cellDigit(3, 0), "");
    EXPECT_FALSE(f->busy);
}

TEST_F(QtPlay, NextStepAndUndoFromTheKeyboard) {
    w->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), w.get()) << "the shortcuts need the window active";

    clickCell(1, 0);
    key(Qt::Key_6, "6");
    const std::string entered = bench_data::puzzleText(kPuzzle) + "///106";
    ASSERT_EQ(f->Getss(), entered);

    systemKey(Qt::Key_F12, Qt::NoModifier);  // first press: the next cell is circled
    EXPECT_TRUE(f->ansone->checked());
    EXPECT_EQ(f->Getss(), entered);
    const int c = f->curCol, r = f->curRow;
    ASSERT_TRUE(f->cellDigit(c, r).empty()) << "the circled cell is still open";

    systemKey(Qt::Key_F12, Qt::NoModifier);  // second press: placed and explained
    EXPECT_FALSE(f->ansone->checked());
    const std::string digit = f->cellDigit(c, r);
    ASSERT_EQ(digit.size(), 1u);
    const std::string after = f->Getss();
    EXPECT_EQ(after.size(), entered.size() + 3);
    EXPECT_NE(after.find(std::to_string(c) + std::to_string(r) + digit, entered.find("///")), std::string::npos)
        << after;
    EXPECT_EQ(f->cellDigit(1, 0), "6");
    EXPECT_EQ(f->moveCount, 2);
    EXPECT_GT(f->List3.listCount(), 0) << "the step's explanation is listed";
    EXPECT_EQ(w->windowTitle().toStdString().rfind(f->List3.list(f->List3.listIndex()), 0), 0u)
        << "the caption opens with the explanation line of the placed cell";
    EXPECT_GT(blueInk(w->sink().image(), cellRect(c, r)), 10);

    systemKey(Qt::Key_F12, Qt::ShiftModifier);  // undo takes the placed digit back
    EXPECT_TRUE(f->cellDigit(c, r).empty());
    EXPECT_EQ(f->Getss(), entered);
    EXPECT_EQ(f->moveCount, 1);
    EXPECT_EQ(f->cellDigit(1, 0), "6");
}

TEST_F(QtPlay, InputQueuedDuringTheEraseIsDropped) {
    clickCell(1, 0);
    key(Qt::Key_6, "6");
    const std::string entered = f->Getss();
    // A digit key and the next-step command wait in the queue; the erase lets them run.
    clickCell(3, 0);
    QKeyEvent* digit = new QKeyEvent(QEvent::KeyRelease, Qt::Key_1, Qt::NoModifier, "1");
    QCoreApplication::postEvent(w->boardView(), digit);
    QMetaObject::invokeMethod(w->actionFor(*f->ansone), "trigger", Qt::QueuedConnection);
    mouse(w->boardView(), QEvent::MouseButtonPress, cellPoint(3, 0), Qt::RightButton, Qt::RightButton);
    mouse(w->boardView(), QEvent::MouseButtonRelease, cellPoint(3, 0), Qt::RightButton, Qt::NoButton);
    EXPECT_FALSE(f->busy);
    QApplication::processEvents();
    EXPECT_EQ(f->Getss(), entered);
    EXPECT_EQ(f->moveCount, 1);
    EXPECT_FALSE(f->ansone->checked()) << "the command was dropped, not run late";
}

}  // namespace
