// What a player and the bank commands see of one puzzle: the rating with its log and trail, a
// complete explained driver run, the explained solution, every F12 press and the "直接解答" log.
// The golden files under tests/golden/ hold these outputs as the program made them, so that a
// change to the solver that moves any of them shows.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "board/formpz.h"
#include "board/module.h"
#include "ui/memory_backend.h"

namespace golden {

using Fields = std::vector<std::pair<std::string, std::string>>;  // name, full text

inline std::string checksum(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char ch : text) {
        h ^= ch;
        h *= 1099511628211ull;
    }
    char buf[20];
    std::snprintf(buf, sizeof buf, "#%016llx", static_cast<unsigned long long>(h));
    return buf;
}

// The fields short enough to store as they are; the rest are stored as checksums.
inline bool storedInFull(const std::string& name) { return name == "rating" || name == "trail"; }

struct Window {
    ui::MemoryPlatform platform;
    puzl::Module module;
    board::Formpz f{platform, module};
    ui::RecordingSink sink;
    explicit Window(const std::string& workDir) {
        module.workDir = workDir;
        platform.clockSeconds = 0;  // "直接解答" shows its time: a fixed clock keeps it fixed
        f.form.surface.setSink(&sink);
        f.cellSize = 822;
    }
};

inline void addList(std::string& out, const ui::ListBox& list) {
    for (const auto& item : list.items()) {
        out += item;
        out += '\n';
    }
}

inline void addBoard(std::string& out, board::Formpz& f) {
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c) {
            out += f.cellDigit(c, r).empty() ? "." : f.cellDigit(c, r);
            out += f.candText(c, r);
            out += ' ';
        }
    out += '\n';
}

inline void addDrawing(std::string& out, ui::RecordingSink& sink) {
    for (const auto& op : sink.ops) {
        out += std::to_string(op.kind) + ' ' + std::to_string(op.x1) + ' ' + std::to_string(op.y1) + ' ' +
               std::to_string(op.x2) + ' ' + std::to_string(op.y2) + ' ' + std::to_string(op.colour) + ' ' +
               std::to_string(op.fontSize) + ' ' + op.text + '\n';
    }
    sink.clear();
}

// `text` is the puzzle as the board's own text; workDir takes the problem log of contradictions.
inline Fields record(const std::string& text, const std::string& workDir) {
    Fields out;
    {  // the silent rating, as the bank commands and the notes run it
        Window w(workDir);
        board::Formpz& f = w.f;
        f.dataloading(text, 0);
        w.sink.clear();
        const int score = f.levelno3();
        out.emplace_back("rating", std::to_string(score));
        out.emplace_back("trail", f.techTrail);
        std::string log;
        addList(log, f.List1);
        log += "--\n";
        addList(log, f.List3);
        addBoard(log, f);
        addDrawing(log, w.sink);
        out.emplace_back("ratelog", log);

        // A complete explained run of the driver on the fresh board.
        f.dataloading(text, 0);
        f.explainMode = 2;
        f.candSavedValid = false;
        f.techTrail.clear();
        f.reloadsf00(0);
        f.explainMode = 0;
        std::string run = f.explainText + "--\n" + f.techTrail + "\n";
        addBoard(run, f);
        out.emplace_back("fullrun", run);
    }
    {  // "全部 解答 詳述說明": the numbered explained solution, the board left as it was
        Window w(workDir);
        board::Formpz& f = w.f;
        f.dataloading(text, 0);
        f.sf005case_Click(1);
        std::string s = f.form.caption() + "\n" + f.techTrail + "\n";
        addList(s, f.List3);
        addBoard(s, f);
        out.emplace_back("explained", s);
    }
    {  // F12, pressed until the board is full or a solving press places nothing
        Window w(workDir);
        board::Formpz& f = w.f;
        f.dataloading(text, 0);
        w.sink.clear();
        std::string s;
        for (int press = 1; press <= 200; ++press) {
            const std::string before = f.Getss();
            f.ansone_Click();
            s += "press " + std::to_string(press) + ": " + f.form.caption() + "\n" + f.techTrail + "\n" +
                 std::to_string(f.curCol) + "," + std::to_string(f.curRow) + " " + std::to_string(f.diffScore) + "\n";
            addList(s, f.List3);
            addBoard(s, f);
            addDrawing(s, w.sink);
            if (!f.ansone->checked() && f.Getss() == before) break;
            bool full = true;
            for (int c = 0; c <= 8; ++c)
                for (int r = 0; r <= 8; ++r) full = full && !f.cellDigit(c, r).empty();
            if (full) break;
        }
        out.emplace_back("f12", s);
    }
    {  // "直接解答"
        Window w(workDir);
        board::Formpz& f = w.f;
        f.dataloading(text, 0);
        w.sink.clear();
        f.look2_Click(0);
        std::string s = f.form.caption() + "\n" + f.techTrail + "\n";
        addList(s, f.List3);
        addBoard(s, f);
        addDrawing(s, w.sink);
        out.emplace_back("direct", s);
    }
    return out;
}

// One line of a golden file: the puzzle's name, then name=value for every field.
inline std::string line(const std::string& name, const Fields& fields) {
    std::string s = name;
    for (const auto& [field, value] : fields) s += '\t' + field + '=' + (storedInFull(field) ? value : checksum(value));
    return s;
}

}  // namespace golden
