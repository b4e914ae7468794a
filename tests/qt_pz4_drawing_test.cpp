// The non-3x3 window's board image under the offscreen platform: a symbol written into a cell that
// showed candidates leaves nothing of them behind.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>

#include <map>
#include <string>
#include <utility>

#include "nbox/pz4.h"
#include "tests/qt_fixture.h"
#include "qt/main_window.h"

namespace {

using ui::qt::MainWindow;

// A screen 1200 pixels high, as the player's: the window sizes its cells from it.
struct TallScreen : ui::qt::QtPlatform {
    using QtPlatform::QtPlatform;
    int screenHeight() const override { return 18000; }
};

struct QtPz4Drawing : testing_support::QtWindowFixture {
    void SetUp() override {
        testing_support::qtApp();
        module.workDir = dir.path();
        platform = std::make_unique<TallScreen>(dir.path());
        f = std::make_unique<board::Formpz>(*platform, module);
        w = std::make_unique<MainWindow>(f->form);
        ui::qt::connectMainWindow(*w, *f);
        puzl::Main(*f);
        QApplication::processEvents();
    }
    nbox::pz4* p = nullptr;
    ui::qt::MainWindow* board = nullptr;
    void openPz4();
};

MainWindow* windowTitled(const std::string& caption) {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<MainWindow*>(t))
            if (m->isVisible() && m->windowTitle() == QString::fromStdString(caption)) return m;
    return nullptr;
}

void QtPz4Drawing::openPz4() {
    f->puzl12x12_Click();
    QApplication::processEvents();
    ASSERT_TRUE(f->pz4win);
    p = f->pz4win.get();
    board = windowTitled(p->form.caption());
    ASSERT_TRUE(board);
}

TEST_F(QtPz4Drawing, ASymbolOverCandidatesLeavesNoTraceOfThem) {
    openPz4();
    nbox::pz4& p = *this->p;
    for (int shape : {0, 3, 5}) {  // 6, 12 and 16 cells a side
        SCOPED_TRACE("shape " + std::to_string(shape));
        QAction* choose = board->actionFor(*p.newtopic[static_cast<size_t>(shape)]);
        ASSERT_TRUE(choose);
        if (p.hint->checked()) p.hint_Click();
        choose->trigger();  // a freshly drawn board without candidates
        QApplication::processEvents();
        const int S = p.nbCellSize;
        const QImage& image = board->sink().image();
        std::map<std::pair<int, int>, std::pair<std::string, QImage>> clean;
        for (int r = 0; r < p.side(); ++r)
            for (int c = 0; c < p.side(); ++c) {
                const QRect cell((200 + c * S) / 15, (200 + r * S) / 15, S / 15, S / 15);
                if (!p.nbValue(c, r).empty() || !image.rect().contains(cell)) continue;
                const std::string sym = p.nbDigits.substr(static_cast<size_t>(c + r) % p.nbDigits.size(), 1);
                p.drawnumb(c, r, sym);
                clean[{c, r}] = {sym, image.copy(cell)};
                p.drawnumb(c, r, "");
            }
        ASSERT_FALSE(clean.empty());
        p.hint_Click();  // every empty cell shows its candidates
        for (const auto& [at, symImage] : clean) {
            const auto [c, r] = at;
            p.drawnumb(c, r, symImage.first);
            const QRect cell((200 + c * S) / 15, (200 + r * S) / 15, S / 15, S / 15);
            EXPECT_TRUE(image.copy(cell) == symImage.second) << "cell " << c << "," << r;
            p.drawnumb(c, r, "");
        }
    }
}

// "重試" on the largest boards leaves the screen as the board is: every glyph erased whole, narrow
// or wide, deep or tall, on the board and in the magnified window, which picks were typed into.
TEST_F(QtPz4Drawing, RetryErasesEveryGlyphWhole) {
    openPz4();
    nbox::pz4& p = *this->p;
    for (const char* record : {"88____", "99____"}) {
        SCOPED_TRACE(record);
        p.hint->setChecked(false);
        p.List5.tag = record;
        p.Command1_Click();
        QApplication::processEvents();
        MainWindow* zoom = windowTitled("放大輸入視窗");
        ASSERT_TRUE(zoom);
        const int N = p.side(), S = p.nbCellSize;
        const QRect boardPixels(0, 0, (200 + N * S + 60) / 15, (200 + N * S + 60) / 15);
        const QImage cleanBoard = board->sink().image().copy(boardPixels);
        const QRect zoomPixels(0, 0, (400 + 500 * p.nbBoxW) / 15, (400 + 500 * p.nbBoxH) / 15);
        const QImage cleanZoom = zoom->sink().image().copy(zoomPixels);

        // Narrow, wide, deep and tall glyphs over the board, side by side and one below another.
        const std::string glyphs = N > 70 ? "[(il1jgQW@%$_^`'),m" : "ilWgjQM[";
        for (size_t k = 0; k < glyphs.size(); ++k) {
            const int c = static_cast<int>(3 + 2 * k) % N, r = static_cast<int>(10 + k % 3);
            p.drawnumb(c, r, glyphs.substr(k, 1));
            p.drawnumb(c + 1, r + 1, glyphs.substr(k, 1));
        }
        // Letters typed into the magnified window's first box.
        QWidget* view = zoom->boardView();
        const std::pair<int, Qt::Key> typed[] = {{0, Qt::Key_W}, {1, Qt::Key_M}, {2, Qt::Key_Q}, {3, Qt::Key_J}};
        for (const auto& [a, qtKey] : typed) {
            const QPointF at((200 + 500 * a + 250) / 15.0, (200 + 500 + 250) / 15.0);
            QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view, &move);
            const QString text(QChar(static_cast<char16_t>(qtKey)));
            QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
            QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
            QApplication::sendEvent(view, &press);
            QApplication::sendEvent(view, &release);
            ASSERT_EQ(p.nbValue(a, 1), text.toStdString());
        }
        ASSERT_FALSE(zoom->sink().image().copy(zoomPixels) == cleanZoom);

        QAction* retry = board->actionFor(*p.retry);
        ASSERT_TRUE(retry);
        retry->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(board->sink().image().copy(boardPixels) == cleanBoard);
        EXPECT_TRUE(zoom->sink().image().copy(zoomPixels) == cleanZoom);
    }
}

}  // namespace
