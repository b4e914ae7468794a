// The in-memory backend of the tests: records every drawing call, answers message boxes from a
// script, and holds the clipboard and the addresses and files it was asked to open.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "ui/platform.h"

namespace ui {

class RecordingSink : public DrawSink {
public:
    void draw(const DrawOp& op, Colour) override { ops.push_back(op); }
    std::vector<DrawOp> ops;
    // Texts drawn since the last clear of the record.
    std::vector<std::string> texts() const;
    void clear() { ops.clear(); }
    // A printer that loses its documents: set it to see how a failed job is handled.
    bool failDocuments = false;
    bool documentOk() const override { return !failDocuments; }
    // Where a document goes: a file's name, or "" for a print queue, which names none.
    std::string documentFile = "printed";
    std::string documentName() const override { return failDocuments ? std::string() : documentFile; }
    // The drawing calls of each page of the recorded documents, in order: NewPage and EndDoc
    // end a page, and a page without drawing is no page (a printer does not feed it).
    std::vector<std::vector<DrawOp>> pages() const;
};

struct MessageRecord {
    std::string prompt;
    int buttons;
    std::string title;
};

class MemoryPlatform : public Platform {
public:
    MemoryPlatform();
    int screenWidth() const override { return screenW; }
    int screenHeight() const override { return screenH; }
    Area windowArea() const override { return area.width > 0 ? area : Platform::windowArea(); }
    int msgBox(const std::string& prompt, int buttons, const std::string& title) override;
    std::string clipboardText() override { return clipboard; }
    void setClipboardText(const std::string& text) override { clipboard = text; }
    bool openAddress(const std::string& url) override {
        openedAddresses.push_back(url);
        return canOpen;
    }
    bool openTextFile(const std::string& path) override {
        openedFiles.push_back(path);
        return canOpen;
    }
    void doEvents() override { ++eventPumps; }
    void setMousePointer(int p) override { mousePointer = p; }
    double monotonicSeconds() const override { return clockSeconds >= 0 ? clockSeconds : Platform::monotonicSeconds(); }
    double secondsSinceMidnight() const override { return clockSeconds >= 0 ? clockSeconds : Platform::secondsSinceMidnight(); }
    std::string nowText() const override { return now; }
    Date today() const override { return date; }
    Surface& printer() override { return printer_; }

    int screenW = 1024 * 15, screenH = 768 * 15;  // a 1024 x 768 screen at 15 twips a pixel
    Area area;                                     // where windows may stand; empty: the whole screen
    std::deque<int> answers;                       // scripted message-box answers, in order
    std::vector<MessageRecord> messages;           // every message box shown
    std::string clipboard;
    std::vector<std::string> openedAddresses, openedFiles;
    bool canOpen = true;                           // false: the desktop opens nothing
    int eventPumps = 0;
    int mousePointer = 0;
    double clockSeconds = -1;                      // >= 0 fixes both clocks
    std::string now = "2026/12/12 13:00:00";
    Date date{2004, 5, 6};
    RecordingSink printed;

private:
    Surface printer_;
};

}  // namespace ui
