/*
 * Reads back what the recording sink captured, and answers message boxes for the tests: each box
 * is logged, then answered from the scripted queue or, once that queue is empty, with its default
 * button.
 */
#include "ui/memory_backend.h"

namespace ui {

std::vector<std::string> RecordingSink::texts() const {
    std::vector<std::string> out;
    for (const auto& op : ops)
        if (op.kind == DrawOp::Text) out.push_back(op.text);
    return out;
}

std::vector<std::vector<DrawOp>> RecordingSink::pages() const {
    std::vector<std::vector<DrawOp>> out;
    std::vector<DrawOp> page;
    for (const auto& op : ops) {
        if (op.kind != DrawOp::NewPage && op.kind != DrawOp::EndDoc) {
            page.push_back(op);
            continue;
        }
        // NewPage and EndDoc close the current page and an empty page is dropped, so Text,
        // NewPage, NewPage, Line, EndDoc gives two pages.
        if (!page.empty()) out.push_back(std::move(page));
        page.clear();
    }
    if (!page.empty()) out.push_back(std::move(page));
    return out;
}

MemoryPlatform::MemoryPlatform() {
    // A fixed seed repeats the same random sequence in every test run.
    random().seed(12345);
    printer_.setSink(&printed);
}

int MemoryPlatform::msgBox(const std::string& prompt, int buttons, const std::string& title) {
    messages.push_back({prompt, buttons, title});
    if (!answers.empty()) {
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    // Unscripted: the default button (the first unless a default flag says otherwise).
    int kind = buttons & 7;
    // The low three bits pick the button set, so icon flags do not matter; MB_YESNO |
    // MB_DEFBUTTON2 (260) gives kind 4 and def 2, hence ID_NO.
    int def = (buttons & MB_DEFBUTTON3) ? 3 : (buttons & MB_DEFBUTTON2) ? 2 : 1;
    switch (kind) {
        case MB_OKCANCEL: return def == 1 ? ID_OK : ID_CANCEL;
        case MB_YESNOCANCEL: return def == 1 ? ID_YES : def == 2 ? ID_NO : ID_CANCEL;
        case MB_YESNO: return def == 1 ? ID_YES : ID_NO;
        default: return ID_OK;
    }
}

}  // namespace ui
