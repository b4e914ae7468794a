// The Qt backend: the real main window after start-up, the menu binding, the painting of the
// drawing calls, lists and labels, message boxes and the PDF printer.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "board/startup.h"
#include "tests/fixture.h"
#include "tests/qt_fixture.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"

namespace {

using testing_support::TempDir;
using testing_support::qtApp;
using ui::qt::MainWindow;

// Converts as UTF-8, so the Chinese captions written in this source compare equal to the QStrings
// the window holds.
QString q(const std::string& s) { return QString::fromStdString(s); }

// Pixels dark enough to be ink of a black or blue digit, inside a rectangle of the image.
int inkIn(const QImage& img, const QRect& r) {
    // Counts a pixel when it is dark grey or strongly blue. A light blue such as (80,80,255) has a
    // grey value of about 107, so only the second test counts it.
    int n = 0;
    // QRect's bottom() and right() are inclusive, so the loops visit exactly width() x height()
    // pixels.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (qGray(c.rgb()) < 90 || (c.blue() > 150 && c.red() < 90 && c.green() < 90)) ++n;
        }
    return n;
}

// ---- the real main window after start-up ----

struct QtMainWindow : testing_support::QtWindowFixture {
    // Looks only at the menu bar's own actions and returns the first one with a submenu whose text
    // matches, or nullptr.
    QMenu* menuTitled(const std::string& title) const {
        for (QAction* a : w->menuBar()->actions())
            if (a->menu() && a->text() == q(title)) return a->menu();
        return nullptr;
    }
};

TEST_F(QtMainWindow, StartUpDrawsTheGivensAndTheCandidates) {
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), q(f->form.caption()));
    const QImage img = w->grab().toImage();
    // grab() captures the whole main window, so the board's origin must be mapped into window
    // coordinates before the cells are located.
    const QPoint origin = w->boardView()->mapTo(w.get(), QPoint(0, 0));
    const int s = f->cellSize;
    ASSERT_GT(s, 0);
    int givens = 0;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            // The inside of the cell, clear of the grid lines and the thick bars.
            const QRect cell(origin.x() + (200 + c * s) / 15 + 4, origin.y() + (200 + r * s) / 15 + 4, s / 15 - 8,
                             s / 15 - 8);
            // Cells are placed in twips at 15 per pixel after a 200-twip margin. With cellSize
            // 600, column 1 starts at (200+600)/15 = 53 and is inset to 57, 32 pixels wide. The
            // assert keeps inkIn inside the grabbed image.
            ASSERT_TRUE(img.rect().contains(cell)) << c << "," << r;
            // A cell with a digit at start-up is a given; an empty string means the player has
            // still to fill it.
            const bool filled = !f->cellDigit(c, r).empty();
            givens += filled;
            // "基本提示" is the start-up level: empty cells show their candidates in small type.
            if (filled) EXPECT_GT(inkIn(img, cell), 10) << "no digit drawn in cell " << c << "," << r;
            else EXPECT_GT(inkIn(img, cell), 0) << "no candidates in the empty cell " << c << "," << r;
        }
    // A 9x9 puzzle with a unique solution has at least 17 givens, so a smaller count means the
    // board was not loaded.
    EXPECT_GT(givens, 16);
}

TEST_F(QtMainWindow, MenuBarShowsTheLevelItems) {
    QMenu* levels = menuTitled("讀取...");
    ASSERT_NE(levels, nullptr);
    std::vector<QAction*> visible;
    // Hidden items and separators are dropped so that index i lines up with caption i.
    for (QAction* a : levels->actions())
        if (a->isVisible() && !a->isSeparator()) visible.push_back(a);
    const char* captions[] = {"Level 1  入門", "Level 2  初級", "Level 3  中等", "Level 4", "Level 5", "Level 6",
                              "Level 7"};
    ASSERT_GE(visible.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(visible[i]->text(), QString::fromUtf8(captions[i]));
        // Only the first level starts checked, the level the start-up loads.
        EXPECT_EQ(visible[i]->isChecked(), i == 0) << i;
    }
    EXPECT_FALSE(w->actionFor(*f->readss)->isVisible());
    // The shortcut is compared as a parsed QKeySequence, not as text.
    EXPECT_EQ(w->actionFor(*f->ranqt[0])->shortcut(), QKeySequence("Shift+F1"));
}

TEST_F(QtMainWindow, ALevelActionLoadsAPuzzleAndMovesTheCheckMark) {
    const std::string before = f->Getss();
    // ranqt[4] is the fifth level item; triggering it goes through the model's click handler.
    w->actionFor(*f->ranqt[4])->trigger();
    EXPECT_TRUE(w->actionFor(*f->ranqt[4])->isChecked());
    EXPECT_FALSE(w->actionFor(*f->ranqt[0])->isChecked());
    // A different board string shows that a new puzzle was loaded, not just that the mark moved.
    EXPECT_NE(f->Getss(), before);
    // Triggering the checked item again keeps its mark: the model decides, not the toggle.
    w->actionFor(*f->ranqt[4])->trigger();
    EXPECT_TRUE(w->actionFor(*f->ranqt[4])->isChecked());
}

// ---- menu binding on a bare window ----

struct QtMenuBinding : ::testing::Test {
    ui::Window model;
    ui::MenuItem* top = nullptr;
    ui::MenuItem* a = nullptr;
    int clicks = 0;
    std::unique_ptr<MainWindow> w;
    void SetUp() override {
        // A QApplication has to exist before any widget is built.
        qtApp();
        top = &model.menuBar.add("top", "Top");
        a = &top->add("a", "A", "Ctrl+F3");
        a->onClick = [this] { ++clicks; };
        // The window is built after the items exist, so these actions come from the initial
        // binding. Items added later are tested separately.
        w = std::make_unique<MainWindow>(model);
    }
};

TEST_F(QtMenuBinding, StateChangesReachTheAction) {
    QAction* act = w->actionFor(*a);
    ASSERT_NE(act, nullptr);
    // Each step changes the model item, then checks the bound QAction. The steps run in order on
    // the same item, so each one starts from the state the previous one left.
    struct Step {
        std::function<void()> change;
        std::function<bool()> holds;
    } steps[] = {
        {[&] { a->setCaption("B"); }, [&] { return act->text() == "B"; }},
        {[&] { a->setChecked(true); }, [&] { return act->isChecked(); }},
        {[&] { a->setChecked(false); }, [&] { return !act->isChecked() && !act->isCheckable(); }},
        {[&] { a->setEnabled(false); }, [&] { return !act->isEnabled(); }},
        {[&] { a->setEnabled(true); }, [&] { return act->isEnabled(); }},
        {[&] { a->setVisible(false); }, [&] { return !act->isVisible(); }},
        {[&] { top->setCaption("Top2"); }, [&] { return w->actionFor(*top)->text() == "Top2"; }},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        steps[i].change();
        EXPECT_TRUE(steps[i].holds()) << "step " << i;
    }
}

// The count stays at 1 through the disabled trigger and the hidden trigger, so the binding ignores
// both states.
TEST_F(QtMenuBinding, TriggerClicksOnlyAVisibleEnabledItem) {
    QAction* act = w->actionFor(*a);
    act->trigger();
    EXPECT_EQ(clicks, 1);
    a->setEnabled(false);
    act->trigger();
    // The item is enabled again before it is hidden, so the last trigger tests visibility on its
    // own.
    a->setEnabled(true);
    a->setVisible(false);
    act->trigger();
    EXPECT_EQ(clicks, 1);
}

TEST_F(QtMenuBinding, ItemsAddedAtRunTimeAppearInPlace) {
    // The new item is inserted right after a, not at the end, so the order of actions is checked
    // below.
    ui::MenuItem& b = top->addAfter(*a, "b", "Added");
    int bClicks = 0;
    b.onClick = [&] { ++bClicks; };
    QAction* actB = w->actionFor(b);
    ASSERT_NE(actB, nullptr);
    const auto acts = w->actionFor(*top)->menu()->actions();
    ASSERT_EQ(acts.size(), 2);
    EXPECT_EQ(acts[0], w->actionFor(*a));
    EXPECT_EQ(acts[1], actB);
    actB->trigger();
    EXPECT_EQ(bClicks, 1);
    // An item added from inside a click handler: the old actions stay valid until the event loop.
    a->onClick = [&] { top->add("c", "Late"); };
    w->actionFor(*a)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(w->actionFor(*top)->menu()->actions().size(), 3);
}

// ---- painting the drawing calls ----

TEST(QtPainting, ColoursAndSystemColours) {
    qtApp();
    struct Row {
        ui::Colour c;
        QColor expect;
    } rows[] = {
        {0x000000, QColor(0, 0, 0)},     {0x0000FF, QColor(255, 0, 0)},     {0xFF0000, QColor(0, 0, 255)},
        {0x0080FF, QColor(255, 128, 0)}, {0xC0E0FF, QColor(255, 224, 192)}, {ui::kActiveBorder, QColor(180, 180, 180)},
    };
    // std::hex prints the failing colour in the same byte order as the table.
    for (const Row& r : rows) EXPECT_EQ(ui::qt::toQColor(r.c), r.expect) << std::hex << r.c;
    // kButtonFace follows the application's palette rather than a fixed RGB value.
    EXPECT_EQ(ui::qt::toQColor(ui::kButtonFace), QApplication::palette().color(QPalette::Button));
}

TEST(QtPainting, TwipsMapToPixelsAtFifteenAPixel) {
    qtApp();
    ui::qt::ImageSink sink;
    // The 200x200 white image stands in for the window. Every surface call below draws into it.
    sink.ensureSize(QSize(200, 200), 0xFFFFFF);
    ui::Surface s;
    s.setSink(&sink);
    s.backColour = 0xFFFFFF;
    s.cls();
    s.fillRect(300, 450, 150, 300, 0x0000FF);  // pixels 20..30 across, 30..50 down
    const QImage& img = sink.image();
    // Probes inside the rectangle, left of it and below it.
    EXPECT_EQ(img.pixelColor(25, 40), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(15, 40), QColor(255, 255, 255));
    EXPECT_EQ(img.pixelColor(25, 55), QColor(255, 255, 255));

    // Text hangs from the current position and stays within the reported extent.
    s.currentX = 1500;
    s.currentY = 1500;
    s.foreColour = 0;
    s.fontSize = 18;
    // Both extents are in twips. They are read before print moves the current position.
    const int w = s.textWidth("8"), h = s.textHeight();
    s.print("8");
    // print advances currentY by exactly one line height.
    EXPECT_EQ(s.currentY, 1500 + h);
    // 1500 twips is pixel 100 on both axes, so the glyph's box starts there.
    EXPECT_GT(inkIn(img, QRect(100, 100, w / 15 + 1, h / 15 + 1)), 10);
    // The 9 rows just above the start point must stay clear, because text hangs down from
    // currentY.
    EXPECT_EQ(inkIn(img, QRect(100, 100 - 10, w / 15 + 1, 9)), 0);
    // The area right of the reported width, with a 2-pixel allowance, must stay clear.
    EXPECT_EQ(inkIn(img, QRect(100 + w / 15 + 2, 100, 20, h / 15)), 0);
    // 18 points are 24 pixels: a line is at least that high.
    EXPECT_GE(h, 24 * 15);

    // cls repaints with backColour, which removes both the text and the red rectangle.
    s.cls();
    EXPECT_EQ(inkIn(img, img.rect()), 0);
}

// ---- lists and labels ----

TEST(QtControls, AVisibleListMirrorsItsModelAndReportsClicks) {
    qtApp();
    ui::Window model;
    MainWindow w(model);
    ui::ListBox list;
    // The list is hidden before it is bound, so the widget must start hidden as well.
    list.setVisible(false);
    int clicks = 0;
    list.onClick = [&] { ++clicks; };
    w.showList(list);
    // The items are added after binding and keep their insertion order; item 2 reads "c".
    for (const char* s : {"b", "a", "c"}) list.addItem(s);
    QApplication::processEvents();
    QListWidget* lw = w.listWidget(list);
    EXPECT_FALSE(lw->isVisibleTo(&w));

    // In twips, 150,300 with size 1500x1200 is 10,20 with size 100x80 in pixels.
    list.move(150, 300, 1500, 1200);
    list.setVisible(true);
    QApplication::processEvents();
    EXPECT_TRUE(lw->isVisibleTo(&w));
    EXPECT_EQ(lw->geometry(), QRect(10, 20, 100, 80));
    ASSERT_EQ(lw->count(), 3);
    EXPECT_EQ(lw->item(2)->text(), "c");

    // A row change made in the widget updates the model index and runs onClick once.
    lw->setCurrentRow(1);  // as the player's click does
    EXPECT_EQ(list.listIndex(), 1);
    EXPECT_EQ(clicks, 1);
    // A change made from code moves the widget's row and runs the handler once, not twice.
    list.setListIndex(2);  // from code: the widget follows, the handler runs once
    QApplication::processEvents();
    EXPECT_EQ(lw->currentRow(), 2);
    EXPECT_EQ(clicks, 2);
}

TEST(QtControls, ALabelFollowsCaptionPlaceAndVisibility) {
    qtApp();
    ui::Window model;
    MainWindow w(model);
    ui::Label label;
    w.showLabel(label);
    QLabel* ql = w.labelWidget(label);
    label.setCaption("讀取中");
    // 1500x600 twips at 300,150 gives 100x40 pixels at 20,10.
    label.resize(1500, 600);
    label.move(300, 150);
    EXPECT_EQ(ql->text(), QString::fromUtf8("讀取中"));
    EXPECT_EQ(ql->geometry(), QRect(20, 10, 100, 40));
    // Too small for its caption in the font here: it grows right and down to show it whole.
    label.resize(300, 150);
    EXPECT_EQ(ql->pos(), QPoint(20, 10));
    EXPECT_GE(ql->width(), QFontMetrics(ql->font()).horizontalAdvance(ql->text()));
    EXPECT_GE(ql->height(), QFontMetrics(ql->font()).height());
    label.setVisible(false);
    EXPECT_FALSE(ql->isVisibleTo(&w));
}

TEST(QtControls, WindowCaptionAndGeometryFollowTheModel) {
    qtApp();
    ui::Window model;
    MainWindow w(model);
    model.setCaption("數獨  ●○○");
    // 7898/15 and 8748/15 round down to 526 and 583 pixels.
    model.resize(7898, 8748);
    model.move(1500, 300);
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("數獨  ●○○"));
    EXPECT_EQ(w.size(), QSize(526, 583));
    // Setting the size and place does not show the window; only model.show does.
    EXPECT_FALSE(w.isVisible());
    model.show();
    EXPECT_TRUE(w.isVisible());
    model.hide();
    EXPECT_FALSE(w.isVisible());
}

// ---- platform ----

struct MsgCase {
    // MB_ flags for the button set, the key pressed on the box, and the ID_ value msgBox is
    // expected to return.
    int buttons;
    int key;
    int answer;
};

class QtMessageBox : public ::testing::TestWithParam<MsgCase> {};

TEST_P(QtMessageBox, KeysAnswerWithTheDefaultAndTheEscapeButton) {
    qtApp();
    const MsgCase c = GetParam();
    ui::qt::QtPlatform p;
    QString title;
    // msgBox blocks in its own modal loop. A zero timer runs inside that loop, once the box is the
    // active modal widget.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        // If no modal box is open, nothing is pressed and the title stays empty, so the title
        // check fails.
        if (!box) return;
        title = box->windowTitle();
        // The key goes straight to the box, so window focus does not matter.
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
    });
    EXPECT_EQ(p.msgBox("prompt", c.buttons, "標題"), c.answer);
    EXPECT_EQ(title, QString::fromUtf8("標題"));
}

// Return picks the default button; MB_DEFBUTTON2 and MB_DEFBUTTON3 move it to the second and third
// button. Escape picks Cancel where there is one, and OK when OK is the only button.
INSTANTIATE_TEST_SUITE_P(
    QtButtonSets, QtMessageBox,
    ::testing::Values(MsgCase{ui::MB_OK, Qt::Key_Return, ui::ID_OK}, MsgCase{ui::MB_OK, Qt::Key_Escape, ui::ID_OK},
                      MsgCase{ui::MB_OKCANCEL, Qt::Key_Return, ui::ID_OK},
                      MsgCase{ui::MB_OKCANCEL | ui::MB_DEFBUTTON2, Qt::Key_Return, ui::ID_CANCEL},
                      MsgCase{ui::MB_OKCANCEL, Qt::Key_Escape, ui::ID_CANCEL},
                      MsgCase{ui::MB_YESNO, Qt::Key_Return, ui::ID_YES},
                      MsgCase{ui::MB_YESNO | ui::MB_DEFBUTTON2, Qt::Key_Return, ui::ID_NO},
                      MsgCase{ui::MB_YESNOCANCEL | ui::MB_DEFBUTTON3, Qt::Key_Return, ui::ID_CANCEL},
                      MsgCase{ui::MB_YESNOCANCEL | ui::MB_DEFBUTTON2 | ui::MB_ICONSTOP, Qt::Key_Return, ui::ID_NO},
                      MsgCase{ui::MB_YESNOCANCEL, Qt::Key_Escape, ui::ID_CANCEL}));

TEST(QtPlatformServices, ScreenClipboardAndClock) {
    qtApp();
    ui::qt::QtPlatform p;
    // The height is reported in twips, so it is a pixel count times 15.
    EXPECT_EQ(p.screenHeight() % 15, 0);
    EXPECT_GT(p.screenHeight(), 0);
    // The text round-trips with its slashes and its non-ASCII character intact.
    p.setClipboardText("///123數");
    EXPECT_EQ(p.clipboardText(), "///123數");
    const double t0 = p.monotonicSeconds();
    EXPECT_GE(p.monotonicSeconds(), t0);
    EXPECT_GE(p.secondsSinceMidnight(), 0);
    // A time of day falls in [0, 86400) seconds.
    EXPECT_LT(p.secondsSinceMidnight(), 86400);
}

TEST(QtPlatformServices, WithoutAPrinterThePagesGoToAPdfInTheWorkingDirectory) {
    qtApp();
    TempDir dir;
    // The temporary directory is the platform's working directory, where the PDF is expected to
    // appear.
    ui::qt::QtPlatform p(dir.path());
    // pdfOnly makes the sink write a PDF even on a machine that has a printer.
    p.printerSink().pdfOnly = true;
    ui::Surface& pr = p.printer();
    // 1440 twips is one inch from the page's top left.
    pr.currentX = 1440;
    pr.currentY = 1440;
    pr.print("數獨");
    pr.line(1440, 2880, 8000, 2880, 0);
    // newPage makes this a two-page document.
    pr.newPage();
    pr.circle(3000, 3000, 500, 0);
    // The file is finished by endDoc, so lastPdf is read only afterwards.
    pr.endDoc();
    const auto pdf = p.printerSink().lastPdf();
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(pdf.parent_path(), dir.path());
    ASSERT_TRUE(std::filesystem::exists(pdf));
    std::ifstream in(pdf, std::ios::binary);
    // Every PDF file begins with the five bytes "%PDF-".
    std::string head(5, '\0');
    in.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
    // More than 500 bytes shows pages with content, not just an empty header.
    EXPECT_GT(std::filesystem::file_size(pdf), 500u);
}

}  // namespace
