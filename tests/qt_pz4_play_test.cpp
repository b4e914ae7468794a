// The non-3x3 window in the real program under the offscreen platform: choose a shape from its
// menu, type and click symbols, open the magnified window on a 36-board and pick a symbol there,
// print the board to a PDF.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <QImage>

#include "nbox/box_entry.h"
#include "nbox/pz4.h"
#include "tests/nbox_exact_cover.h"
#include "tests/qt_fixture.h"
#include "qt/main_window.h"
#include "ui/symbols.h"

Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);

namespace {

using ui::qt::MainWindow;

// The shown top-level program window with this caption.
MainWindow* windowTitled(const std::string& caption) {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<MainWindow*>(t))
            if (m->isVisible() && m->windowTitle() == QString::fromStdString(caption)) return m;
    return nullptr;
}

void send(QWidget* to, QEvent::Type type, QPointF at, Qt::MouseButton button) {
    QMouseEvent e(type, at, to->mapToGlobal(at), button, type == QEvent::MouseMove ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(to, &e);
}

void key(QWidget* to, int qtKey, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
    QApplication::sendEvent(to, &release);
}

// Answers the next message box with OK as soon as it is shown.
void answerOk() {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->button(QMessageBox::Ok)->click();
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

struct QtPz4Play : testing_support::QtWindowFixture {
    nbox::pz4* p = nullptr;
    MainWindow* board = nullptr;

    void openPz4() {
        f->puzl12x12_Click();
        QApplication::processEvents();
        ASSERT_TRUE(f->pz4win);
        p = f->pz4win.get();
        board = windowTitled(p->form.caption());
        ASSERT_TRUE(board);
    }
    // Loads a record as the loader takes it.
    void load(const std::string& record) {
        p->List5.tag = record;
        p->Command1_Click();
        QApplication::processEvents();
    }
    void choose(int shape) {
        QAction* a = board->actionFor(*p->newtopic[static_cast<size_t>(shape)]);
        ASSERT_TRUE(a);
        a->trigger();
        QApplication::processEvents();
    }
    QPointF cellPoint(int c, int r, double fraction = 0.5) const {
        const int s = p->nbCellSize;
        return QPointF((200 + (c + fraction) * s) / 15.0, (200 + (r + 0.5) * s) / 15.0);
    }
    // The first empty cell in row order.
    std::pair<int, int> emptyCell(int skip = 0) const {
        for (int r = 0; r < p->side(); ++r)
            for (int c = 0; c < p->side(); ++c)
                if (p->nbValue(c, r).empty() && skip-- == 0) return {c, r};
        return {-1, -1};
    }
};

TEST_F(QtPz4Play, ChooseTypeClickZoomAndPrint) {
    openPz4();
    EXPECT_TRUE(board->windowTitle().contains(QString::fromUtf8("數獨")));

    // A 4 x 3 shape from the menu; the window caption is the puzzle's title.
    choose(3);
    ASSERT_EQ(p->side(), 12);
    EXPECT_EQ(board->windowTitle(), QString::fromStdString(p->nbTitle));
    EXPECT_TRUE(p->nbTitle.rfind("3 x 4  數獨   ", 0) == 0);

    // Point at an empty cell and type a letter of the board: it shows in lower case.
    const auto [c1, r1] = emptyCell();
    send(board->boardView(), QEvent::MouseMove, cellPoint(c1, r1), Qt::NoButton);
    EXPECT_EQ(std::make_pair(p->nbCurCol, p->nbCurRow), std::make_pair(c1, r1));
    key(board->boardView(), Qt::Key_C, "c");
    EXPECT_EQ(p->nbValue(c1, r1), "C");
    EXPECT_EQ(board->windowTitle(), QString::fromStdString(nbox::keyCaption(p->nbCurCol, p->nbCurRow)));

    // Click another empty cell: the label's candidate goes in.
    const auto [c2, r2] = emptyCell();
    send(board->boardView(), QEvent::MouseMove, cellPoint(c2, r2, 0.05), Qt::NoButton);
    const std::string shown = p->Label2.caption();
    ASSERT_FALSE(shown.empty());
    send(board->boardView(), QEvent::MouseButtonPress, cellPoint(c2, r2, 0.05), Qt::LeftButton);
    send(board->boardView(), QEvent::MouseButtonRelease, cellPoint(c2, r2, 0.05), Qt::LeftButton);
    EXPECT_EQ(p->LUcase(p->nbValue(c2, r2)), shown);

    // A 36-board opens the magnified window on its first box; a pick there lands on the board.
    choose(8);
    ASSERT_EQ(p->side(), 36);
    MainWindow* zoom = windowTitled("放大輸入視窗");
    ASSERT_TRUE(zoom);
    send(board->boardView(), QEvent::MouseButtonPress, cellPoint(8, 7), Qt::LeftButton);
    EXPECT_EQ(p->pz5.form.tag, "116");
    const QPointF inBox((200 + 500 * 2 + 10) / 15.0, (200 + 500 * 1 + 250) / 15.0);
    send(zoom->boardView(), QEvent::MouseMove, inBox, Qt::NoButton);
    const std::string picked = p->pz5.Label2.caption();
    ASSERT_EQ(picked.size(), 1u);
    send(zoom->boardView(), QEvent::MouseButtonPress, inBox, Qt::LeftButton);
    send(zoom->boardView(), QEvent::MouseButtonRelease, inBox, Qt::LeftButton);
    EXPECT_EQ(p->nbValue(8, 7), picked);

    // Print the 36-board to a PDF: two pages.
    platform->printerSink().pdfOnly = true;
    answerOk();
    QAction* print = board->actionFor(*p->prtdat);
    ASSERT_TRUE(print);
    print->trigger();
    QApplication::processEvents();
    const std::filesystem::path pdf = platform->printerSink().lastPdf();
    ASSERT_FALSE(pdf.empty());
    ASSERT_TRUE(std::filesystem::exists(pdf));
    QFile file(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 2);

    // Closing the board window closes the magnified window with it.
    board->close();
    QApplication::processEvents();
    EXPECT_FALSE(windowTitled("放大輸入視窗"));
}

// The key codes of real keys: letters and top-row digits as their characters, the keypad's digits
// and the function keys with codes of their own, which the main window does not take as digits.
TEST(QtKeyCodes, ClassicCodesOfRealKeys) {
    struct Case { int key; Qt::KeyboardModifiers mods; int code; };
    const Case cases[] = {
        {Qt::Key_1, Qt::NoModifier, 49},      {Qt::Key_0, Qt::NoModifier, 48},       {Qt::Key_1, Qt::KeypadModifier, 97},
        {Qt::Key_0, Qt::KeypadModifier, 96},  {Qt::Key_9, Qt::KeypadModifier, 105},  {Qt::Key_A, Qt::NoModifier, 65},
        {Qt::Key_K, Qt::ShiftModifier, 75},   {Qt::Key_F1, Qt::NoModifier, 112},     {Qt::Key_F12, Qt::NoModifier, 123},
        {Qt::Key_F24, Qt::NoModifier, 135},   {Qt::Key_Plus, Qt::KeypadModifier, 107}, {Qt::Key_Space, Qt::NoModifier, 32},
    };
    for (const Case& c : cases) EXPECT_EQ(ui::qt::classicKeyCode(c.key, c.mods), c.code) << c.key;
}

// On the board window the key of what a cell shows enters it: keypad digits as the top row, K and
// S for the B and G shown as k and s; a function key enters nothing.
TEST_F(QtPz4Play, RealKeysEnterWhatTheBoardShows) {
    openPz4();
    struct Case { const char* record; int key; Qt::KeyboardModifiers mods; const char* text; std::string symbol; };
    const Case cases[] = {
        {"43____", Qt::Key_1, Qt::KeypadModifier, "1", "1"}, {"43____", Qt::Key_2, Qt::KeypadModifier, "2", "2"},
        {"55____", Qt::Key_7, Qt::KeypadModifier, "7", "7"}, {"55____", Qt::Key_F1, Qt::NoModifier, "", ""},
        {"44____", Qt::Key_K, Qt::NoModifier, "k", "B"},     {"44____", Qt::Key_S, Qt::NoModifier, "s", "G"},
        {"43____", Qt::Key_B, Qt::NoModifier, "b", "B"},     {"43____", Qt::Key_1, Qt::NoModifier, "1", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.record) + " key " + std::to_string(c.key));
        load(c.record);
        p->nbCurCol = p->nbCurRow = 1;
        key(board->boardView(), c.key, QString::fromUtf8(c.text), c.mods);
        EXPECT_EQ(p->nbValue(1, 1), c.symbol);
    }
}

// In the magnified window a key types the text it shows: every symbol of the board, punctuation
// included, by the key that types it; keypad digits their digits; function keys nothing. A capital
// whose Shift is let go first stays a capital, "$" stays "$".
TEST_F(QtPz4Play, MagnifiedWindowTypesWhatKeysShow) {
    openPz4();
    auto keyOf = [](char ch) { return ch >= 'a' && ch <= 'z' ? Qt::Key_A + (ch - 'a') : static_cast<int>(ch); };
    auto hover = [&](MainWindow* zoom, int a, int b) {
        const QPointF at((200 + 500 * a + 250) / 15.0, (200 + 500 * b + 250) / 15.0);
        send(zoom->boardView(), QEvent::MouseMove, at, Qt::NoButton);
    };
    p->hint->setChecked(false);
    load("99____");
    MainWindow* zoom = windowTitled("放大輸入視窗");
    ASSERT_TRUE(zoom);
    QWidget* view = zoom->boardView();
    hover(zoom, 2, 3);
    for (char ch : p->nbDigits) {
        SCOPED_TRACE(std::string(1, ch));
        key(view, keyOf(ch), QString(QChar(ch)));
        EXPECT_EQ(p->nbValue(2, 3), std::string(1, ch));
    }
    // Shift let go before "$" (Shift+4): the key's release says "4".
    QKeyEvent dollarDown(QEvent::KeyPress, Qt::Key_Dollar, Qt::ShiftModifier, 13, 0, 0, "$");
    QKeyEvent shiftLetGo(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, 50, 0, 0, "");
    QKeyEvent fourUp(QEvent::KeyRelease, Qt::Key_4, Qt::NoModifier, 13, 0, 0, "4");
    for (QKeyEvent* e : {&dollarDown, &shiftLetGo, &fourUp}) QApplication::sendEvent(view, e);
    EXPECT_EQ(p->nbValue(2, 3), "$");

    struct Case { const char* record; int key; Qt::KeyboardModifiers mods; const char* text; std::string symbol; };
    const Case cases[] = {
        {"77____", Qt::Key_1, Qt::KeypadModifier, "1", "1"}, {"77____", Qt::Key_5, Qt::KeypadModifier, "5", "5"},
        {"88____", Qt::Key_1, Qt::KeypadModifier, "1", "1"}, {"99____", Qt::Key_5, Qt::KeypadModifier, "5", "5"},
        {"77____", Qt::Key_F1, Qt::NoModifier, "", ""},      {"99____", Qt::Key_F5, Qt::NoModifier, "", ""},
        {"99____", Qt::Key_F8, Qt::NoModifier, "", ""},      {"77____", Qt::Key_A, Qt::NoModifier, "a", "a"},
        {"66____", Qt::Key_A, Qt::NoModifier, "a", "A"},     {"66____", Qt::Key_BracketLeft, Qt::NoModifier, "[", "["},
        {"99____", Qt::Key_Minus, Qt::NoModifier, "-", "-"}, {"99____", Qt::Key_QuoteLeft, Qt::NoModifier, "`", "`"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.record) + " key " + std::to_string(c.key));
        load(c.record);
        hover(zoom, 1, 1);
        key(view, c.key, QString::fromUtf8(c.text), c.mods);
        EXPECT_EQ(p->nbValue(1, 1), c.symbol);
    }
    // On a 49-board Shift+L types L, whichever key is let go first.
    for (bool shiftFirst : {true, false}) {
        load("77____");
        hover(zoom, 1, 1);
        QKeyEvent shiftDown(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, "");
        QKeyEvent lDown(QEvent::KeyPress, Qt::Key_L, Qt::ShiftModifier, "L");
        QKeyEvent shiftUp(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, "");
        QKeyEvent lUp(QEvent::KeyRelease, Qt::Key_L, shiftFirst ? Qt::NoModifier : Qt::ShiftModifier, shiftFirst ? "l" : "L");
        for (QKeyEvent* e : {&shiftDown, &lDown, shiftFirst ? &shiftUp : &lUp, shiftFirst ? &lUp : &shiftUp})
            QApplication::sendEvent(view, e);
        EXPECT_EQ(p->nbValue(1, 1), "L") << (shiftFirst ? "Shift let go first" : "L let go first");
    }
}

// A capital goes where the cursor is, whichever of Shift and the letter is let go first, and the
// cursor moves once; Shift, Ctrl, Alt and Caps Lock alone do nothing.
TEST_F(QtPz4Play, ModifierKeysAloneDoNothing) {
    openPz4();
    QWidget* view = board->boardView();
    auto send = [&](QEvent::Type type, int qtKey, Qt::KeyboardModifiers mods, const char* text) {
        QKeyEvent e(type, qtKey, mods, QString::fromUtf8(text));
        QApplication::sendEvent(view, &e);
    };
    struct Case { const char* record; int letter; const char* upper; const char* lower; std::string symbol; bool shiftFirst; };
    const Case cases[] = {
        {"44____", Qt::Key_S, "S", "s", "G", true},  {"44____", Qt::Key_S, "S", "s", "G", false},
        {"55____", Qt::Key_L, "L", "l", "L", true},  {"55____", Qt::Key_L, "L", "l", "L", false},
        {"43____", Qt::Key_C, "C", "c", "C", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.record) + (c.shiftFirst ? " Shift let go first" : " letter let go first"));
        load(std::string(c.record) + "///bb1");  // the player's 1 right of the cursor
        p->nbCurCol = 0;
        p->nbCurRow = 1;
        send(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, "");
        send(QEvent::KeyPress, c.letter, Qt::ShiftModifier, c.upper);
        if (c.shiftFirst) {
            send(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, "");
            send(QEvent::KeyRelease, c.letter, Qt::NoModifier, c.lower);
        } else {
            send(QEvent::KeyRelease, c.letter, Qt::ShiftModifier, c.upper);
            send(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, "");
        }
        EXPECT_EQ(p->nbValue(0, 1), c.symbol);
        EXPECT_EQ(p->nbValue(1, 1), "1");
        EXPECT_EQ(std::make_pair(p->nbCurCol, p->nbCurRow), std::make_pair(1, 1));
    }
    for (int modifier : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_CapsLock}) {
        SCOPED_TRACE(modifier);
        send(QEvent::KeyPress, modifier, Qt::NoModifier, "");
        send(QEvent::KeyRelease, modifier, Qt::NoModifier, "");
        EXPECT_EQ(std::make_pair(p->nbCurCol, p->nbCurRow), std::make_pair(1, 1));
    }
}

// With 提示 on, on every shape: a symbol typed into a cell and then erased ("0", a right drag) or
// typed over goes back into the candidates of its row, column and box, and "全部解答" then solves
// the puzzle to its one solution.
TEST_F(QtPz4Play, AnErasedSymbolComesBackToTheCandidates) {
    openPz4();
    QWidget* view = board->boardView();
    enum Erase { Zero, RightDrag, TypeOver };
    for (int shape = 0; shape < 8; ++shape)
        for (Erase how : {Zero, RightDrag, TypeOver}) {
            SCOPED_TRACE("shape " + std::to_string(shape) + " erase " + std::to_string(how));
            choose(shape);
            if (!p->hint->checked()) {  // the largest small board hides them at first
                p->hint->setChecked(true);
                p->redrawAll();
                p->solveRun();
            }
            const int N = p->side();
            std::vector<int> cells, solution;
            for (int r = 0; r < N; ++r)
                for (int c = 0; c < N; ++c) cells.push_back(puzl::symVal(N, p->nbValue(c, r)));
            ASSERT_EQ(exact_cover::Dlx::solve(p->nbBoxW, p->nbBoxH, cells, 2, &solution), 1);
            auto sol = [&](int c, int r) { return puzl::symOf(N, solution[static_cast<size_t>(r * N + c)]); };
            // Cell a takes the symbol of cell b of its row: a wrong entry that the solver then
            // rules out of b.
            int ac = -1, bc = -1, row = -1;
            for (int r = 0; r < N && ac < 0; ++r)
                for (int c = 0; c < N && ac < 0; ++c)
                    for (int c2 = 0; c2 < N && ac < 0; ++c2)
                        if (c2 != c && p->nbValue(c, r).empty() && p->nbValue(c2, r).empty()) ac = c, bc = c2, row = r;
            ASSERT_GE(ac, 0);
            auto typeAt = [&](int c, const std::string& symbol) {
                send(view, QEvent::MouseMove, cellPoint(c, row), Qt::NoButton);
                const char ch = symbol[0];
                key(view, ch >= 'A' && ch <= 'Z' ? Qt::Key_A + (ch - 'A') : ch, QString(QChar(ch)).toLower());
            };
            const std::string x = sol(bc, row);
            typeAt(ac, x);
            ASSERT_EQ(p->nbValue(ac, row), x);
            ASSERT_EQ(p->nbCand(bc, row).find(x), std::string::npos);
            if (how == Zero) {
                typeAt(ac, "0");
            } else if (how == RightDrag) {
                const QPointF at = cellPoint(ac, row);
                QMouseEvent drag(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::RightButton, Qt::NoModifier);
                QApplication::sendEvent(view, &drag);
            } else {
                typeAt(ac, sol(ac, row));
            }
            ASSERT_NE(p->nbValue(ac, row), x);
            for (int r = 0; r < N; ++r)
                for (int c = 0; c < N; ++c)
                    if (p->nbValue(c, r).empty()) {
                        EXPECT_NE(p->nbCand(c, r).find(sol(c, r)), std::string::npos) << "cell " << c << "," << r;
                    }
            board->actionFor(*p->answer)->trigger();
            QApplication::processEvents();
            for (int r = 0; r < N; ++r)
                for (int c = 0; c < N; ++c) ASSERT_EQ(p->nbValue(c, r), sol(c, r)) << "cell " << c << "," << r;
        }
}

// "清除" with 提示 on leaves every cell showing its candidates in blue.
TEST_F(QtPz4Play, ClearShowsEveryCellsCandidates) {
    openPz4();
    choose(0);
    ASSERT_TRUE(p->hint->checked());
    board->actionFor(*p->clsdat)->trigger();
    QApplication::processEvents();
    const QImage& image = board->sink().image();
    const int S = p->nbCellSize;
    for (int r = 0; r < p->side(); ++r)
        for (int c = 0; c < p->side(); ++c) {
            const QImage cell = image.copy((200 + c * S) / 15 + 2, (200 + r * S) / 15 + 2, S / 15 - 3, S / 15 - 3);
            bool blue = false;
            for (int y = 0; y < cell.height() && !blue; ++y)
                for (int x = 0; x < cell.width() && !blue; ++x) blue = qBlue(cell.pixel(x, y)) > 200 && qRed(cell.pixel(x, y)) < 100;
            EXPECT_TRUE(blue) << "cell " << c << "," << r;
        }
}

// A key goes to the cell the frame shows: pointed at a given, a key changes nothing anywhere;
// after a key the frame stands on the cell the next key goes to; after F12 frames a cell, its
// symbol typed goes there.
TEST_F(QtPz4Play, AKeyGoesToTheCellTheFrameShows) {
    openPz4();
    choose(0);
    QWidget* view = board->boardView();
    const int N = p->side(), S = p->nbCellSize;
    auto framed = [&]() -> std::pair<int, int> {
        if (!p->Shape1.visible()) return {-1, -1};
        return {(p->Shape1.left - 200) / S, (p->Shape1.top - 200) / S};
    };
    auto board6 = [&] {
        std::string b;
        for (int r = 0; r < N; ++r)
            for (int c = 0; c < N; ++c) b += p->nbValue(c, r).empty() ? "." : p->nbValue(c, r);
        return b;
    };
    // A given with an empty cell below it: the pointer comes up from the empty cell.
    int gc = -1, gr = -1;
    for (int r = 0; r + 1 < N && gc < 0; ++r)
        for (int c = 0; c < N && gc < 0; ++c)
            if (p->nbGiven(c, r) == 1 && p->nbValue(c, r + 1).empty()) gc = c, gr = r;
    ASSERT_GE(gc, 0);
    send(view, QEvent::MouseMove, cellPoint(gc, gr + 1), Qt::NoButton);
    send(view, QEvent::MouseMove, cellPoint(gc, gr), Qt::NoButton);
    const std::string before = board6();
    for (char ch : p->nbDigits) key(view, ch, QString(QChar(ch)));
    EXPECT_EQ(board6(), before);
    EXPECT_EQ(framed(), std::make_pair(-1, -1));

    // Typed along a row, each key lands where the frame stood.
    const auto [c1, r1] = emptyCell();
    send(view, QEvent::MouseMove, cellPoint(c1, r1), Qt::NoButton);
    for (int k = 0; k < 3; ++k) {
        const auto at = framed();
        ASSERT_EQ(at, std::make_pair(p->nbCurCol, p->nbCurRow));
        if (p->nbGiven(at.first, at.second) == 1) break;
        key(view, Qt::Key_1 + k, QString::number(k + 1));
        EXPECT_EQ(p->nbValue(at.first, at.second), std::to_string(k + 1));
    }

    // F12 frames a cell; its release moves nothing; the symbol typed next goes into that cell.
    board->actionFor(*p->retry)->trigger();
    board->actionFor(*p->oneanswer)->trigger();
    QApplication::processEvents();
    const auto single = framed();
    ASSERT_NE(single, std::make_pair(-1, -1));
    ASSERT_TRUE(p->nbValue(single.first, single.second).empty());
    QKeyEvent f12Up(QEvent::KeyRelease, Qt::Key_F12, Qt::NoModifier);
    QApplication::sendEvent(view, &f12Up);
    EXPECT_EQ(framed(), single);
    const std::string symbol = p->nbCand(single.first, single.second);
    ASSERT_EQ(symbol.size(), 1u);
    key(view, symbol[0], QString::fromStdString(symbol));
    EXPECT_EQ(p->nbValue(single.first, single.second), symbol);
}

// On the largest boards every entry can be erased on its own in the magnified window: "0", Space,
// Delete, Backspace and a right drag; the right button enters the second of exactly two
// candidates, never the label.
TEST_F(QtPz4Play, LargeBoardEntriesAreErasedOneByOne) {
    openPz4();
    p->hint->setChecked(false);
    load("66____001");
    MainWindow* zoom = windowTitled("放大輸入視窗");
    ASSERT_TRUE(zoom);
    QWidget* view = zoom->boardView();
    auto at = [](int a, int b, double fx = 0.5) { return QPointF((200 + 500 * (a + fx)) / 15.0, (200 + 500 * b + 250) / 15.0); };
    struct Erase { const char* name; int key; const char* text; };
    const Erase erases[] = {{"0", Qt::Key_0, "0"}, {"Space", Qt::Key_Space, " "}, {"Delete", Qt::Key_Delete, "\x7f"},
                            {"Backspace", Qt::Key_Backspace, "\b"}, {"keypad 0", Qt::Key_0, "0"}, {"right drag", 0, ""}};
    for (int k = 0; k < 6; ++k) {
        const int a = 1 + k % 5, b = k / 5;
        send(view, QEvent::MouseMove, at(a, b), Qt::NoButton);
        key(view, Qt::Key_Z, "Z");
        key(view, Qt::Key_Q, "q");
        ASSERT_EQ(p->nbValue(a, b), "Q");
    }
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(erases[k].name);
        const int a = 1 + k % 5, b = k / 5;
        if (erases[k].key) {
            send(view, QEvent::MouseMove, at(a, b), Qt::NoButton);
            key(view, erases[k].key, QString::fromUtf8(erases[k].text), k == 4 ? Qt::KeypadModifier : Qt::NoModifier);
        } else {
            QMouseEvent drag(QEvent::MouseMove, at(a, b), view->mapToGlobal(at(a, b)), Qt::NoButton, Qt::RightButton, Qt::NoModifier);
            QApplication::sendEvent(view, &drag);
        }
        EXPECT_EQ(p->nbValue(a, b), "");
        for (int j = k + 1; j < 6; ++j) EXPECT_EQ(p->nbValue(1 + j % 5, j / 5), "Q") << "another entry";
    }
    // The given stays whatever is typed or dragged over it.
    send(view, QEvent::MouseMove, at(0, 0), Qt::NoButton);
    key(view, Qt::Key_Space, " ");
    key(view, Qt::Key_2, "2");
    QMouseEvent dragGiven(QEvent::MouseMove, at(0, 0), view->mapToGlobal(at(0, 0)), Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(view, &dragGiven);
    EXPECT_EQ(p->nbValue(0, 0), "1");
    EXPECT_EQ(p->nbGiven(0, 0), 1);

    // The right button: the second of two candidates, nothing with more.
    load("66____");
    for (int c = 2; c < 36; ++c) p->drawnumb(c, 0, p->sym(c + 1));  // row 0 leaves 1 and 2 for (0, 0), (1, 0)
    p->pz5DrawBox(0, 0);
    QApplication::processEvents();
    send(view, QEvent::MouseMove, at(0, 0, 0.1), Qt::NoButton);
    ASSERT_EQ(p->pz5.Label2.caption(), "1");
    send(view, QEvent::MouseButtonPress, at(0, 0, 0.1), Qt::RightButton);
    EXPECT_EQ(p->nbValue(0, 0), "2");
    send(view, QEvent::MouseMove, at(2, 1, 0.1), Qt::NoButton);
    send(view, QEvent::MouseButtonPress, at(2, 1, 0.1), Qt::RightButton);
    EXPECT_EQ(p->nbValue(2, 1), "");
}

// The label of the magnified window offers the candidates of the board as it stands: a symbol just
// typed into the box is no longer offered in the box, and comes back once erased.
TEST_F(QtPz4Play, MagnifiedLabelOffersTheBoardAsItStands) {
    openPz4();
    p->hint->setChecked(false);
    load("66____");
    MainWindow* zoom = windowTitled("放大輸入視窗");
    ASSERT_TRUE(zoom);
    QWidget* view = zoom->boardView();
    auto offered = [&](int a, int b) {
        std::string seen;
        for (int py = (200 + 500 * b) / 15 + 1; py < (700 + 500 * b) / 15; ++py)
            for (int px = (200 + 500 * a) / 15 + 1; px < (700 + 500 * a) / 15; ++px) {
                send(view, QEvent::MouseMove, QPointF(px, py), Qt::NoButton);
                const std::string c = p->pz5.Label2.caption();
                if (!c.empty() && seen.find(c) == std::string::npos) seen += c;
            }
        return puzl::sortSyms(36, seen);
    };
    send(view, QEvent::MouseMove, QPointF((200 + 500 + 250) / 15.0, 450 / 15.0), Qt::NoButton);
    key(view, Qt::Key_Q, "Q");
    ASSERT_EQ(p->nbValue(1, 0), "Q");
    EXPECT_EQ(offered(3, 2), p->getLb(3, 2));
    EXPECT_EQ(offered(3, 2).find('Q'), std::string::npos);
    send(view, QEvent::MouseMove, QPointF((200 + 500 + 250) / 15.0, 450 / 15.0), Qt::NoButton);
    key(view, Qt::Key_Space, " ");
    EXPECT_NE(offered(3, 2).find('Q'), std::string::npos);
}

// "離開 回標準數獨" shows the main window in front and active, hidden before or only behind.
TEST_F(QtPz4Play, BackToTheMainWindowBringsItToTheFront) {
    openPz4();
    ASSERT_FALSE(w->isVisible());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "hidden" : "behind");
        board->activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), board);
        QAction* stand = board->actionFor(*p->stand);
        ASSERT_TRUE(stand);
        stand->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(board->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), w.get());
    }
    // The board window, opened again from the main window, comes to the front in its turn.
    w->actionFor(*f->puzl12x12)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), board);
}

// "下一題" and "上一題" by their shortcuts: the caption is the title of the puzzle shown, and the
// key that made the shortcut does nothing on the board.
TEST_F(QtPz4Play, ShortcutsToTheNextPuzzleLeaveItsTitleInTheCaption) {
    openPz4();
    choose(3);
    board->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), board) << "the shortcuts need the window active";
    struct Case { int key; int index; };
    for (const Case& c : {Case{Qt::Key_N, 1}, Case{Qt::Key_U, 0}}) {
        p->nbCurCol = p->nbCurRow = 2;
        qt_handleKeyEvent(board->windowHandle(), QEvent::KeyPress, c.key, Qt::ControlModifier);
        // The load frames a cell and makes it the cursor; the key's release must not move it.
        const auto cursor = std::make_pair(p->nbCurCol, p->nbCurRow);
        qt_handleKeyEvent(board->windowHandle(), QEvent::KeyRelease, c.key, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(p->nbListIdx, c.index);
        EXPECT_EQ(board->windowTitle(), QString::fromStdString(p->nbTitle));
        EXPECT_EQ(p->nbTitle, "3 x 4  數獨   " + std::to_string(c.index + 1) + "/2");
        EXPECT_EQ(std::make_pair(p->nbCurCol, p->nbCurRow), cursor) << "the cursor stays";
    }
}

}  // namespace
