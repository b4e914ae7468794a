// The platform services on Qt: screen, message boxes, clipboard, desktop handlers, event pump,
// clocks and the default printer.
#pragma once

#include <QElapsedTimer>

#include <filesystem>

#include "ui/platform.h"
#include "qt/painter_sink.h"

namespace ui::qt {

class QtPlatform : public Platform {
public:
    // Printed documents go to a PDF file in workDir when no printer is installed.
    explicit QtPlatform(std::filesystem::path workDir = ".");
    ~QtPlatform() override;

    int screenWidth() const override;
    int screenHeight() const override;
    Area windowArea() const override;
    int msgBox(const std::string& prompt, int buttons, const std::string& title) override;
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;
    bool openAddress(const std::string& url) override;
    bool openTextFile(const std::string& path) override;
    void doEvents() override;
    void setMousePointer(int pointer) override;
    double monotonicSeconds() const override;
    double secondsSinceMidnight() const override;
    std::string nowText() const override;
    Date today() const override;
    Surface& printer() override { return printer_; }
    PrinterSink& printerSink() { return printerSink_; }

private:
    std::filesystem::path workDir_;
    QElapsedTimer clock_;
    PrinterSink printerSink_;
    Surface printer_;
    bool waitCursor_ = false;
};

}  // namespace ui::qt
