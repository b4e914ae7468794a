// Erase, undo, retry and the next step in the real main window under the offscreen platform:
// cells emptied by the player take part in play again, and the next step goes on.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

#include <string>

#include "bench/puzzle_sets.h"
#include "tests/brute_force.h"
#include "tests/qt_fixture.h"

Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);

namespace {

// A beginner's puzzle; (1,1) and (2,1) are open, (3,1) holds 3.
constexpr const char* kEasy = "003020600900305001001806400008102900700000008006708200002609500800203009005010300";

struct QtRepro : testing_support::QtWindowFixture {
    std::string solution;

    void SetUp() override {
        QtWindowFixture::SetUp();
        testing_support::Grid g{};
        testing_support::BruteForce bf;
        ASSERT_EQ(bf.solve(testing_support::parseGrid(kEasy), g), 1);
        for (int v : g) solution += static_cast<char>('0' + v);
        f->dataloading(bench_data::puzzleText(kEasy), 0);
        w->activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), w.get()) << "the shortcuts need the window active";
    }

    QPointF cellPoint(int c, int r) const {
        const int s = f->cellSize;
        return QPointF((200 + c * s + s / 2) / 15.0, (200 + r * s + s / 2) / 15.0);
    }
    void mouse(QWidget* to, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, at, to->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(to, &e);
    }
    void hover(int c, int r) {
        mouse(w->boardView(), QEvent::MouseMove, cellPoint(c, r), Qt::NoButton, Qt::NoButton);
        QApplication::processEvents();
    }
    // The pointer over the cell, then a digit key ("0" erases).
    void type(int c, int r, char digit) {
        hover(c == 0 ? 1 : 0, 8);  // from elsewhere, so that entering the cell moves the cursor
        hover(c, r);
        const QString text(QChar::fromLatin1(digit));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (digit - '0'), Qt::NoModifier, text);
        QApplication::sendEvent(w->boardView(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_0 + (digit - '0'), Qt::NoModifier, text);
        QApplication::sendEvent(w->boardView(), &release);
        QApplication::processEvents();
    }
    void typeSolution(int c, int r) { type(c, r, solution[static_cast<size_t>(c + 9 * r)]); }
    void systemKey(int qtKey, Qt::KeyboardModifiers mods) {
        qt_handleKeyEvent(w->windowHandle(), QEvent::KeyPress, qtKey, mods);
        qt_handleKeyEvent(w->windowHandle(), QEvent::KeyRelease, qtKey, mods);
        QApplication::processEvents();
    }
    // The board read back from the window's own text: the givens, then "///" and the entries.
    std::string boardBack() const {
        std::string b(81, '.');
        const std::string t = f->Getss();
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            if (t.compare(i, 3, "///") == 0) continue;
            b[static_cast<size_t>((t[i] - '0') + 9 * (t[i + 1] - '0'))] = t[i + 2];
        }
        return b;
    }
    std::string puzzle() const {
        std::string b = kEasy;
        for (char& ch : b)
            if (ch == '0') ch = '.';
        return b;
    }
    // The hover caption of an open cell lists its rule candidates, never none.
    void expectCandidatesShown(int c, int r) {
        hover(c == 0 ? 1 : 0, 8);
        hover(c, r);
        QLabel* label = w->labelWidget(f->Label2);
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(label->isVisibleTo(w.get()));
        mouse(label, QEvent::MouseMove, QPointF(2, 2), Qt::NoButton, Qt::NoButton);
        const std::string rules = f->candRules(c, r);
        EXPECT_NE(rules, "");
        EXPECT_NE(rules.find(solution[static_cast<size_t>(c + 9 * r)]), std::string::npos);
        EXPECT_NE(w->windowTitle().toStdString().find(" - " + rules), std::string::npos) << w->windowTitle().toStdString();
        EXPECT_NE(label->text(), "?");
    }
};

TEST_F(QtRepro, TypeEraseUndoRetryAndTheNextStep) {
    // Two digits typed, then erased with the key "0", the second one first.
    typeSolution(0, 0);
    typeSolution(1, 0);
    ASSERT_EQ(boardBack().substr(0, 2), solution.substr(0, 2));
    type(1, 0, '0');
    type(0, 0, '0');
    EXPECT_EQ(boardBack(), puzzle());
    expectCandidatesShown(0, 0);
    expectCandidatesShown(1, 0);

    // Two digits typed, then taken back with "回一手" (Shift+F12) twice.
    typeSolution(0, 0);
    typeSolution(1, 0);
    systemKey(Qt::Key_F12, Qt::ShiftModifier);
    systemKey(Qt::Key_F12, Qt::ShiftModifier);
    EXPECT_EQ(boardBack(), puzzle());
    expectCandidatesShown(0, 0);

    // Two digits typed, the next step twice, then "重試".
    typeSolution(0, 0);
    typeSolution(1, 0);
    f->ansone->setChecked(false);
    systemKey(Qt::Key_F12, Qt::NoModifier);
    systemKey(Qt::Key_F12, Qt::NoModifier);
    EXPECT_GT(f->List3.listCount(), 0) << "the second press explains its step";
    w->actionFor(*f->again)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(boardBack(), puzzle());
    expectCandidatesShown(0, 0);

    // The next step, pressed twice, places one right digit on the circled cell.
    systemKey(Qt::Key_F12, Qt::NoModifier);
    const int c = f->curCol, r = f->curRow;
    ASSERT_TRUE(f->cellDigit(c, r).empty());
    EXPECT_EQ(w->windowTitle().toStdString().find("無法"), std::string::npos) << w->windowTitle().toStdString();
    systemKey(Qt::Key_F12, Qt::NoModifier);
    std::string want = puzzle();
    want[static_cast<size_t>(c + 9 * r)] = solution[static_cast<size_t>(c + 9 * r)];
    EXPECT_EQ(boardBack(), want);
    EXPECT_EQ(w->windowTitle().toStdString().find("無法"), std::string::npos) << w->windowTitle().toStdString();
}

}  // namespace
