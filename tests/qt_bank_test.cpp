// The bank and exchange commands in the real window: web text through the real clipboard, the
// temporary-bank list over the board, and the shortcut of the hidden random-filling item.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QListWidget>

#include <string>

#include "library/text_files.h"
#include "tests/bank_fixture.h"
#include "tests/qt_fixture.h"

namespace {

using testing_support::QtWindowFixture;

TEST_F(QtWindowFixture, WebTextRoundTripsThroughTheRealClipboard) {
    // A built-in puzzle with a digit in an empty cell of its top row.
    const std::string puzzle = puzl::expandPairs(f->Listsort.list(60).substr(6));
    f->dataloading(puzzle, 0);
    int c = 0;
    while (!f->cellDigit(c, 0).empty()) ++c;
    const std::string entry = f->candText(c, 0).substr(0, 1);
    f->dataloading(puzzle + "///" + std::to_string(c) + "0" + entry, 0);
    std::string top;
    for (int k = 0; k <= 8; ++k) top += f->cellDigit(k, 0).empty() ? "-" : f->cellDigit(k, 0);
    const std::string board = f->Getss();
    w->actionFor(*f->saveweb)->trigger();
    const QString clip = QGuiApplication::clipboard()->text();
    EXPECT_EQ(clip.size(), 90);
    EXPECT_TRUE(clip.startsWith(QString::fromStdString(top + "\r")));

    f->fullClear();
    w->actionFor(*f->readweb)->trigger();
    // Every digit comes back as a given.
    EXPECT_EQ(testing_support::groupSet(f->Getss()), testing_support::groupSet(board));
    EXPECT_EQ(f->Getss().find("///"), std::string::npos);
    EXPECT_FALSE(f->editMode);
}

TEST_F(QtWindowFixture, TheHiddenRandomFillingItemAnswersItsShortcut) {
    EXPECT_FALSE(w->actionFor(*f->ranqt44)->isVisible());
    QAction* key = nullptr;
    for (QAction* a : w->actions())
        if (a->shortcut() == QKeySequence("Shift+F5")) key = a;
    ASSERT_NE(key, nullptr);
    f->moveCount = 2;
    key->trigger();
    EXPECT_EQ(f->form.caption(), "數獨  ");
    EXPECT_EQ(f->moveCount, 0);
    const std::string text = f->Getss();
    EXPECT_TRUE(text.size() == 96 || text.size() == 99) << text;
}

TEST_F(QtWindowFixture, TheTemporaryBankListOverTheBoardLoadsTheClickedEntry) {
    dir.write("pz.txt", puzl::tempBankHeader("# one") + "005885///\r\n" + puzl::tempBankHeader("# two") +
                            "001889///113\r\n");
    w->actionFor(*f->read)->trigger();
    QApplication::processEvents();
    QListWidget* list = w->listWidget(f->List1);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 2);
    list->setCurrentRow(1);  // what a click on the second line does
    QApplication::processEvents();
    EXPECT_EQ(f->Getss(), "001889///113");
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(f->form.caption(), "存檔題庫");
}

// The list shows what can be loaded; only picking a line loads it. Keyboard focus makes the first
// line current without picking it, and must leave the game on the board.
TEST_F(QtWindowFixture, TheTemporaryBankListLoadsNothingUntilALineIsPicked) {
    dir.write("pz.txt", puzl::tempBankHeader("# one") + "005885///\r\n" + puzl::tempBankHeader("# two") +
                            "001889///113\r\n");
    const std::string game = f->Getss();
    w->actionFor(*f->read)->trigger();
    QApplication::processEvents();
    QListWidget* list = w->listWidget(f->List1);
    ASSERT_NE(list, nullptr);
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(list, &focus);
    QApplication::processEvents();
    EXPECT_EQ(f->Getss(), game);
    EXPECT_TRUE(list->isVisible());
    list->setCurrentRow(0);  // a click on the line focus made current
    QApplication::processEvents();
    EXPECT_EQ(f->Getss(), "005885");
    EXPECT_FALSE(list->isVisible());
}

}  // namespace
