// The program: the Qt application, the main window on the Qt platform, and the start-up.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "board/formpz.h"
#include "board/startup.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_platform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8("數獨"));
    QTranslator qtTexts;  // the message boxes' button texts in the desktop's language
    if (qtTexts.load(QLocale::system(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    puzl::Module module;
    module.workDir = ".";
    ui::qt::QtPlatform platform(module.workDir);
    board::Formpz f(platform, module);

    ui::qt::MainWindow window(f.form);
    window.showList(f.List1);
    window.showList(f.List3);
    window.showLabel(f.Label1);
    window.showLabel(f.Label2);
    window.showLabel(f.Label3);
    // The player's keys and pointer reach the window's handlers; the digit label and the list
    // over the board have handlers of their own.
    using ui::qt::MouseInput;
    window.onKeyUp = [&f](int key, int shift) { f.Form_KeyUp(key, shift); };
    window.onMouseMove = [&f](const MouseInput& m) { f.Form_MouseMove(m.button, m.shift, m.x, m.y); };
    window.onMouseUp = [&f](const MouseInput& m) { f.Form_MouseUp(m.button, m.shift, m.x, m.y); };
    window.onLabelMouseMove = [&f](const ui::Label& l, const MouseInput& m) {
        if (&l == &f.Label2) f.Label2_MouseMove(m.button, m.shift, m.x, m.y);
    };
    window.onLabelMouseDown = [&f](const ui::Label& l, const MouseInput& m) {
        if (&l == &f.Label2) f.Label2_MouseDown(m.button, m.shift, m.x, m.y);
    };
    window.onLabelMouseUp = [&f](const ui::Label& l, const MouseInput& m) {
        if (&l == &f.Label2) f.Label2_MouseUp(m.button, m.shift, m.x, m.y);
    };
    window.onListLostFocus = [&f](const ui::ListBox& l) {
        if (&l == &f.List1) f.List1_LostFocus();
    };
    window.onClose = [&f] {
        f.Form_Unload();
        QApplication::quit();
    };

    puzl::Main(f);
    if (f.unloaded) return 0;
    return app.exec();
}
