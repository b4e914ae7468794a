// The bank and exchange commands in the real window: web text through the real clipboard, and
// the shortcut of the hidden random-filling item.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include <string>

#include "tests/qt_fixture.h"

namespace {

using testing_support::QtWindowFixture;

TEST_F(QtWindowFixture, WebTextRoundTripsThroughTheRealClipboard) {
    f->dataloading("005885///113", 0);
    w->actionFor(*f->saveweb)->trigger();
    const QString clip = QGuiApplication::clipboard()->text();
    EXPECT_EQ(clip.size(), 90);
    EXPECT_TRUE(clip.startsWith("5--------\r-3-------\r"));

    f->fullClear();
    w->actionFor(*f->readweb)->trigger();
    EXPECT_EQ(f->Getss(), "005113885");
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

}  // namespace
