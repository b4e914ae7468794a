// The real main window under the offscreen platform: figures painted over in the background
// colour leave nothing behind on the backing image, and the bank position bar works as a slider
// that covers what is drawn under it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>

#include <string>

#include "bench/puzzle_sets.h"
#include "tests/qt_fixture.h"

namespace {

constexpr ui::Colour kBlue = 0xFF0000;
constexpr ui::Colour kMagenta = 0xFF00FF;

// An easy puzzle: many empty cells, every step a single.
const std::string kEasy = "003020600900305001001806400008102900700000008006708200002609500800203009005010300";

// Where two images differ: "" when they are equal, else the count and the bounds of the pixels.
std::string difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "sizes differ";
    int n = 0;
    QRect bounds;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++n;
                bounds |= QRect(x, y, 1, 1);
            }
    if (n == 0) return "";
    return std::to_string(n) + " pixels differ within x " + std::to_string(bounds.left()) + ".." +
           std::to_string(bounds.right()) + ", y " + std::to_string(bounds.top()) + ".." + std::to_string(bounds.bottom());
}

TEST(ImageSinkErase, ACirclePaintedOverInTheBackgroundLeavesNoTrace) {
    testing_support::qtApp();
    const struct {
        int x, y, r;  // twips
        ui::Colour back, ink;
    } cases[] = {
        {611, 611, 329, ui::kButtonFace, kBlue},      // the move circle of a normal-size cell
        {2900, 1811, 329, ui::kActiveBorder, kBlue},  // the same on a shaded box
        {1000, 1100, 181, ui::kButtonFace, kMagenta}, // the digit filter's ring
        {707, 433, 100, ui::kActiveBorder, 0x0000FF},  // a technique's small mark
        {1234, 987, 150, ui::kButtonFace, 0xFFFF00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " r " + std::to_string(c.r));
        ui::qt::ImageSink circled, plain;
        for (ui::qt::ImageSink* s : {&circled, &plain}) {
            s->ensureSize(QSize(300, 300), ui::kButtonFace);
            ui::DrawOp fill;
            fill.kind = ui::DrawOp::FilledBox;
            fill.x1 = c.x - c.r - 200;
            fill.y1 = c.y - c.r - 200;
            fill.x2 = c.x + c.r + 200;
            fill.y2 = c.y + c.r + 200;
            fill.colour = c.back;
            s->draw(fill, ui::kButtonFace);
        }
        ui::DrawOp ring;
        ring.kind = ui::DrawOp::Circle;
        ring.x1 = c.x;
        ring.y1 = c.y;
        ring.x2 = c.r;
        ring.colour = c.ink;
        circled.draw(ring, ui::kButtonFace);
        ASSERT_NE(circled.image(), plain.image()) << "the ring was drawn";
        ring.colour = c.back;
        circled.draw(ring, ui::kButtonFace);
        EXPECT_EQ(difference(circled.image(), plain.image()), "");
    }
}

struct QtErase : testing_support::QtWindowFixture {
    void SetUp() override {
        QtWindowFixture::SetUp();
        f->dataloading(bench_data::puzzleText(kEasy), 0);
        QApplication::processEvents();
    }
    QRect cellPixels(int c, int r) const {
        const int s = f->cellSize;
        return QRect((200 + c * s) / 15, (200 + r * s) / 15, s / 15, s / 15);
    }
    QRect boardPixels() const {
        const int s = f->cellSize;
        return QRect(200 / 15, 200 / 15, 9 * s / 15, 9 * s / 15);
    }
    QImage part(const QRect& r) const { return w->sink().image().copy(r); }
    void play(int c, int r, char digit) {
        f->curCol = c;
        f->curRow = r;
        f->Form_KeyUp(digit, 0);
    }
};

// Every move circles its cell and the next move paints that circle over: the cell must look as
// if it had never been circled.
// The ring crosses the digit's glyph on big cells (those of a screen 1200 pixels high), so the
// digit must come back whole.
TEST_F(QtErase, TheLastMoveCircleGoesWithoutATrace) {
    const struct {
        int c, r;
        char digit;
    } moves[] = {{0, 0, '4'}, {3, 0, '9'}, {4, 4, '6'}};  // a light box, then a shaded box
    for (int side : {f->cellSize, 18000 / 14}) {
        SCOPED_TRACE("cell side " + std::to_string(side));
        f->cellSize = side;
        f->dataloading(bench_data::puzzleText(kEasy), 0);
        for (size_t i = 0; i + 1 < std::size(moves); ++i) {
            const auto& m = moves[i];
            SCOPED_TRACE(std::to_string(m.c) + "," + std::to_string(m.r));
            play(m.c, m.r, m.digit);
            ASSERT_EQ(f->cellDigit(m.c, m.r), std::string(1, m.digit));
            play(moves[i + 1].c, moves[i + 1].r, moves[i + 1].digit);
            const QImage afterErase = part(cellPixels(m.c, m.r));
            f->drawnumb(m.c, m.r, f->cellDigit(m.c, m.r));  // the same digit, never circled
            EXPECT_EQ(difference(afterErase, part(cellPixels(m.c, m.r))), "");
        }
    }
}

// The digit filter rings the cells that can take its digit; a second digit must leave no part of
// the first one's rings.
TEST_F(QtErase, TheDigitFilterLeavesNoSliverOfTheLastRings) {
    for (int size : {0, 1}) {
        SCOPED_TRACE(size);
        f->siezmd_Click(size);
        f->dataloading(bench_data::puzzleText(kEasy), 0);
        f->wrt_Click(1);
        const QImage alone = part(boardPixels());
        for (int first : {0, 4, 8}) {
            SCOPED_TRACE(first);
            f->dataloading(bench_data::puzzleText(kEasy), 0);
            f->wrt_Click(first);
            f->wrt_Click(1);
            EXPECT_EQ(difference(part(boardPixels()), alone), "");
        }
    }
}

struct QtSlider : QtErase {
    QLabel* bar() const { return w->labelWidget(f->Label3); }
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, at, bar()->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(bar(), &e);
    }
    // A drag from the bar's left end to `x` pixels, released there.
    void drag(double x, double y) {
        mouse(QEvent::MouseButtonPress, QPointF(1, y), Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, QPointF(x, y), Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, QPointF(x, y), Qt::LeftButton, Qt::NoButton);
        QApplication::processEvents();
    }
};

TEST_F(QtSlider, DraggingOverTheBarMovesItsPositionAndAClickFixesIt) {
    ASSERT_NE(bar(), nullptr);
    ASSERT_TRUE(bar()->isVisible());
    const int n = f->Listsort.listCount();
    const double middle = bar()->width() / 2.0;
    drag(middle, 2);
    // X in twips inside the bar: pixels times 15.
    const int expected = static_cast<int>((middle * 15) * (n + 17) / (f->Label3.width + 50)) - 8;
    EXPECT_EQ(f->bankPos, expected);
    EXPECT_EQ(bar()->text().toStdString(), "1------" + std::to_string(expected) + "------" + std::to_string(n));
    EXPECT_EQ(f->fixedPattern, 0) << "the mode is off: the click takes nothing";

    w->actionFor(*f->prtsame)->trigger();
    ASSERT_TRUE(f->prtsame->checked());
    drag(middle, 2);
    EXPECT_EQ(f->fixedPattern, expected);
    w->actionFor(*f->nexttop[1])->trigger();  // the next line after the chosen one
    EXPECT_EQ(f->lastBankLine, expected);
    EXPECT_EQ(bar()->text().toStdString(), "1------" + std::to_string(expected + 1) + "------" + std::to_string(n));
    // The bar lies at the right end under the board.
    EXPECT_EQ(bar()->geometry().right() + 1, (9 * f->cellSize + 150) / 15);
}

// The bar is a control of its own over the drawing surface: a long status line runs under it
// and is hidden there.
TEST_F(QtSlider, TheBarHidesTheStatusTextUnderIt) {
    f->prtstatus("", 0);
    QApplication::processEvents();
    const QRect r = bar()->geometry();
    const QImage clear = w->boardView()->grab(r).toImage();
    f->prtstatus(std::string(40, 'W') + "ck;x" + std::string(40, 'W'), 0);
    QApplication::processEvents();
    ASSERT_NE(part(r), QImage()) << "the status reaches under the bar";
    EXPECT_EQ(difference(w->boardView()->grab(r).toImage(), clear), "");
}

}  // namespace
