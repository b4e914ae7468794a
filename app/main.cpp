// The program: the Qt application, the main window on the Qt platform, and the start-up.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "board/formpz.h"
#include "board/startup.h"
#include "qt/board_wiring.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"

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
    ui::qt::connectMainWindow(window, f);
    window.onClose = [&f] {
        f.Form_Unload();
        QApplication::quit();
    };

    puzl::Main(f);
    if (f.unloaded) return 0;
    return app.exec();
}
