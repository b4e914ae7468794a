// The real main window under the offscreen platform, wired as the program wires it and started
// up in a temporary work folder.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

#include "board/formpz.h"
#include "board/startup.h"
#include "nbox/pz4.h"
#include "tests/fixture.h"
#include "qt/board_wiring.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"

namespace testing_support {

// The one application object of the test run, made on first use.
inline QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "shudu_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* a =
        qobject_cast<QApplication*>(QCoreApplication::instance()) ? nullptr : new QApplication(argc, argv);
    return a ? *a : *qobject_cast<QApplication*>(QCoreApplication::instance());
}

struct QtWindowFixture : ::testing::Test {
    TempDir dir;
    puzl::Module module;
    std::unique_ptr<ui::qt::QtPlatform> platform;
    std::unique_ptr<board::Formpz> f;
    std::unique_ptr<ui::qt::MainWindow> w;

    void SetUp() override {
        qtApp();
        module.workDir = dir.path();
        platform = std::make_unique<ui::qt::QtPlatform>(dir.path());
        f = std::make_unique<board::Formpz>(*platform, module);
        w = std::make_unique<ui::qt::MainWindow>(f->form);
        ui::qt::connectMainWindow(*w, *f);
        puzl::Main(*f);
        QApplication::processEvents();
    }
    void TearDown() override {
        // The non-3x3 window lives on its own until it is unloaded: left open, it would outlive this
        // main window and be found by a later test, its main window gone.
        if (f && f->pz4win) f->pz4win->Form_Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w.reset();
        f.reset();
    }
};

}  // namespace testing_support
