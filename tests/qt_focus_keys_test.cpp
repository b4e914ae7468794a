// A key reaches the main board once, whichever widget of the real window holds the focus: the
// list under the board passes its keys on to the board, and no further.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <string>

#include "bench/puzzle_sets.h"
#include "nbox/pz4.h"
#include "tests/qt_fixture.h"

Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);

namespace {

constexpr const char* kEasy = "003020600900305001001806400008102900700000008006708200002609500800203009005010300";

struct QtFocusKeys : testing_support::QtWindowFixture {
    void SetUp() override {
        QtWindowFixture::SetUp();
        f->dataloading(bench_data::puzzleText(kEasy), 0);
        w->activateWindow();
        QApplication::processEvents();
    }
    // A key pressed and released on the keyboard: it goes to the widget with the focus.
    void key(int qtKey, Qt::KeyboardModifiers mods, const QString& text) {
        qt_handleKeyEvent(w->windowHandle(), QEvent::KeyPress, qtKey, mods, text);
        qt_handleKeyEvent(w->windowHandle(), QEvent::KeyRelease, qtKey, mods, text);
        QApplication::processEvents();
    }
    // "列印 本題 A4 1/2" answered Yes: the sheet with the solving order, whose list stays shown.
    void printWithSolvingOrder() {
        platform->printerSink().pdfOnly = true;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Yes)->click();
        });
        timer.start(20);
        w->actionFor(*f->prt)->trigger();
        timer.stop();
        QApplication::processEvents();
    }
};

// The report's way there: edit mode, the half-page sheet with its solving order, then the
// non-3x3 window and back; the window system then gave the focus to the list under the board.
TEST_F(QtFocusKeys, OneKeyEntersOneDigitWhereverTheFocusIs) {
    w->actionFor(*f->edittp)->trigger();
    printWithSolvingOrder();
    ASSERT_TRUE(f->List3.visible());
    w->actionFor(*f->puzl12x12)->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(f->pz4win);
    f->pz4win->stand_Click();  // "離開 回標準數獨"
    QApplication::processEvents();
    ASSERT_TRUE(f->editMode);

    struct Case {
        const char* focus;
        std::function<QWidget*()> widget;
        const char* what;
        int qtKey;
        Qt::KeyboardModifiers mods;
        const char* cells;  // (1,1) to (3,1) afterwards
        int col;            // the cursor's column afterwards
    };
    const Case cases[] = {
        {"the board", [this] { return w->boardView(); }, "9", Qt::Key_9, Qt::NoModifier, "9.3", 1},
        {"the list under the board", [this] { return w->listWidget(f->List3); }, "9", Qt::Key_9, Qt::NoModifier, "9.3", 1},
        {"the list under the board", [this] { return w->listWidget(f->List3); }, "keypad 9", Qt::Key_9, Qt::KeypadModifier, "..3", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.focus) + ", " + c.what);
        f->drawnumb(0, 0, "");
        f->drawnumb(1, 0, "");
        f->curCol = 0;
        f->curRow = 0;
        QWidget* to = c.widget();
        ASSERT_NE(to, nullptr);
        ASSERT_TRUE(to->isVisible());
        to->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), to);
        key(c.qtKey, c.mods, "9");
        std::string cells;
        for (int col = 0; col < 3; ++col) cells += f->cellDigit(col, 0).empty() ? "." : f->cellDigit(col, 0);
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(f->curCol, c.col) << "one cell on";
        EXPECT_EQ(f->curRow, 0);
    }
}

}  // namespace
