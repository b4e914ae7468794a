// A main window on the in-memory backend that a test plays by a list of acts, as a player would:
// typed digits, the digit label, erases, undo, F12. Its drawing and the overlapping window's
// drawing are recorded. And the one solution of the overlapping boards' shared canvas.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/fixture.h"
#include "tools/unit_solver.h"
#include "variants/pz3.h"

namespace testing_support {

// A clock that moves on with every turn of the event loop, so that timed steps end; `onEvents`
// stands for what the player does meanwhile (a key, a closed window).
struct ClockPlatform : ui::MemoryPlatform {
    ClockPlatform() { clockSeconds = 1000; }
    std::function<void()> onEvents;
    void doEvents() override {
        ui::MemoryPlatform::doEvents();
        clockSeconds += 0.01;
        if (onEvents) onEvents();
    }
};

// What the player does next. Each test plays the acts its window offers.
enum class Act {
    Key,         // the next empty cell of the board in play, in reading order, takes its answer
    Label,       // the same, with a left click on the digit label
    KeyErase,    // key "0" over the cell typed last
    RightErase,  // the right button over the cell typed last
    Undo,        // Shift+F12
    F12,         // one press of "下一手  解答及解說"
    Advanced,    // Ctrl+F5 "進階提示"
    Full,        // Ctrl+F6 "完整提示"
    Retry,       // "重試"
    Click,       // a click on another board in the overlapping window
    NextBlock,   // "下一區塊"
};

inline const char* actName(Act a) {
    switch (a) {
        case Act::Key: return "key";
        case Act::Label: return "label";
        case Act::KeyErase: return "key 0";
        case Act::RightErase: return "right button";
        case Act::Undo: return "undo";
        case Act::F12: return "F12";
        case Act::Advanced: return "Ctrl+F5";
        case Act::Full: return "Ctrl+F6";
        case Act::Retry: return "retry";
        case Act::Click: return "click on another board";
        case Act::NextBlock: return "next block";
    }
    return "";
}

// Opens overlapping-boards record k of the built-in list.
inline void openOverlapRecord(board::Formpz& f, int k) {
    f.listPos = k;
    f.useListPos = true;
    f.puzldouble_Click();
    f.useListPos = false;
}

// The digit of each canvas cell of the overlapping boards, from every board's givens and entries.
inline std::map<std::pair<int, int>, char> canvasDigits(const puzl::Module& m) {
    std::map<std::pair<int, int>, char> out;
    for (int b = 0; b < m.subBoardCount; ++b) {
        const size_t ub = static_cast<size_t>(b);
        const std::string& t = m.subBoardText[ub];
        for (size_t i = 0; i + 3 <= t.size(); i += 3)
            if (t.compare(i, 3, "///") != 0) out[{m.subBoardX[ub] + t[i] - '0', m.subBoardY[ub] + t[i + 1] - '0'}] = t[i + 2];
    }
    return out;
}

// The digits that the row, column and box of canvas cell (X, Y) hold on every board that holds
// the cell but board `skip`, the cell's own digit among them.
inline std::string canvasUnitsHold(const puzl::Module& m, int X, int Y, int skip = -1) {
    const auto digits = canvasDigits(m);
    std::string out;
    for (int b = 0; b < m.subBoardCount; ++b) {
        const int ox = m.subBoardX[static_cast<size_t>(b)], oy = m.subBoardY[static_cast<size_t>(b)];
        const int c = X - ox, r = Y - oy;
        if (b == skip || c < 0 || c > 8 || r < 0 || r > 8) continue;
        auto add = [&](int i, int j) {
            if (const auto it = digits.find({ox + i, oy + j}); it != digits.end()) out += it->second;
        };
        for (int k = 0; k <= 8; ++k) {
            add(k, r);
            add(c, k);
            add(c / 3 * 3 + k % 3, r / 3 * 3 + k / 3);
        }
    }
    return out;
}

struct CanvasSolution {
    int solutions = 0;                            // counted up to two
    std::map<std::pair<int, int>, char> digit;  // canvas cell -> digit; empty unless one solution
};

// The overlapping boards' canvas solved under every board's rows, columns and boxes, with every
// board's triples given.
inline CanvasSolution solveOverlapCanvas(const puzl::Module& module) {
    unitsolve::Problem p;
    p.cells = 13 * 22;
    std::vector<std::uint8_t> g(13 * 22, 0);
    for (int b = 0; b < module.subBoardCount; ++b) {
        const int bx = module.subBoardX[static_cast<size_t>(b)], by = module.subBoardY[static_cast<size_t>(b)];
        unitsolve::addBoardUnits(p, [&](int c, int r) { return bx + c + 13 * (by + r); });
        const std::string& t = module.subBoardText[static_cast<size_t>(b)];
        for (size_t i = 0; i + 3 <= t.size(); i += 3)
            if (t.compare(i, 3, "///") != 0)
                g[static_cast<size_t>(bx + t[i] - '0' + 13 * (by + t[i + 1] - '0'))] = static_cast<std::uint8_t>(t[i + 2] - '0');
    }
    // Cells of no board take a fixed digit, so that they add no solutions.
    p.allowed.assign(13 * 22, 1);
    for (const auto& u : p.units)
        for (int c : u) p.allowed[static_cast<size_t>(c)] = unitsolve::kAllDigits;
    const auto out = unitsolve::Solver::solve(p, g, 2, nullptr, 20000000);
    CanvasSolution sol;
    sol.solutions = out.solutions;
    if (out.solutions != 1) return sol;
    for (int i = 0; i < 13 * 22; ++i)
        if (p.allowed[static_cast<size_t>(i)] != 1)
            sol.digit[{i % 13, i / 13}] = static_cast<char>('0' + out.first[static_cast<size_t>(i)]);
    return sol;
}

// The window is built but not loaded, at the normal cell size on a screen wide enough for the
// overlapping window; the main window draws to `sink`, the overlapping window to `pz3Sink`.
struct ScriptedPlayFixture : ::testing::Test {
    ClockPlatform platform;
    puzl::Module module;
    TempDir dir;
    board::Formpz f{platform, module};
    ui::RecordingSink sink, pz3Sink;
    int lastCol = -1, lastRow = -1;  // the cell of the board in play typed last

    static constexpr int cs = 822;

    ScriptedPlayFixture() {
        module.workDir = dir.path();
        f.form.surface.setSink(&sink);
        f.cellSize = cs;
        platform.screenW = 1600 * 15;
        f.pz3Created = [this](variants::Pz3& p) { p.form.surface.setSink(&pz3Sink); };
    }

    static std::string boardCellName(int c, int r) { return "(" + std::to_string(c + 1) + "," + std::to_string(r + 1) + ")"; }

    // The first empty cell of the board in play in reading order; false when there is none.
    bool nextEmpty(int& c, int& r) const {
        for (r = 0; r <= 8; ++r)
            for (c = 0; c <= 8; ++c)
                if (f.cellDigit(c, r).empty()) return true;
        return false;
    }

    // Act::Key or Act::Label: digit d into cell (c, r) of the board in play.
    void typeDigit(Act a, int c, int r, char d) {
        f.curCol = c;
        f.curRow = r;
        if (a == Act::Key) {
            f.Form_KeyUp(d, 0);
        } else {
            f.Label2.setCaption(std::string(1, d));
            f.Label2_MouseDown(1, 0, 10, 10);
            f.Label2_MouseUp(1, 0, 10, 10);
        }
        ASSERT_EQ(f.cellDigit(c, r), std::string(1, d)) << boardCellName(c, r);
        lastCol = c;
        lastRow = r;
    }

    // The acts every script plays the same way: the erases of the cell typed last, undo and F12.
    void playShared(Act a) {
        switch (a) {
            case Act::KeyErase:
            case Act::RightErase:
                ASSERT_GE(lastCol, 0);
                f.curCol = lastCol;
                f.curRow = lastRow;
                if (a == Act::KeyErase) f.Form_KeyUp('0', 0);
                else f.Form_MouseUp(2, 0, 200 + lastCol * cs + 100, 200 + lastRow * cs + 100);
                EXPECT_EQ(f.cellDigit(lastCol, lastRow), "");
                break;
            case Act::Undo: f.backone_Click(); break;
            case Act::F12: f.ansone_Click(); break;
            default: FAIL() << actName(a) << " is the test's own act";
        }
    }
};

}  // namespace testing_support
