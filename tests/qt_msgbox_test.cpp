// Message boxes of the Qt backend under the offscreen platform: a prompt of many lines (the
// explanation print-out lists every deduction) must leave the buttons on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <string>

#include "tests/fixture.h"
#include "tests/qt_fixture.h"
#include "ui/platform.h"
#include "qt/qt_platform.h"

namespace {

TEST(QtMessageBox, ALongPromptKeepsTheBoxOnTheScreenAndEveryLineAtHand) {
    testing_support::qtApp();
    testing_support::TempDir dir;
    ui::qt::QtPlatform platform(dir.path());
    const int available = QGuiApplication::primaryScreen()->availableGeometry().height();
    for (int lines : {3, 400}) {
        SCOPED_TRACE(std::to_string(lines) + " lines");
        std::string prompt = "<是>列印    <否> 存檔  pz2temp.txt\r";
        for (int k = 1; k <= lines; ++k) prompt += "(1,2)-3 line " + std::to_string(k) + "\r";
        int height = 0;
        QString shown, details;
        // The single-shot timer fires only once msgBox's modal loop is running, so the box can be
        // read and answered from inside it; msgBox blocks until a button is clicked.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            height = box->sizeHint().height();
            shown = box->text();
            details = box->detailedText();
            box->button(QMessageBox::Yes)->click();
        });
        EXPECT_EQ(platform.msgBox(prompt, ui::MB_YESNOCANCEL | ui::MB_DEFBUTTON3, "列印"), ui::ID_YES);
        // With 400 lines the box must still fit the screen's available height.
        EXPECT_LE(height, available);
        const QString last = QString("line %1").arg(lines);
        // The last line may sit in the shown text or in the detailed text; either keeps it
        // reachable.
        EXPECT_TRUE(shown.contains(last) || details.contains(last));
        EXPECT_TRUE(shown.startsWith("<是>列印"));
    }
}

}  // namespace
