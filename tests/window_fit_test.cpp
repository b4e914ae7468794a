// Every window of the program stands whole in the screen's room for windows (below and above the
// panels, with its frame): the main window at both sizes and heights, the non-3x3 window at every
// side with its magnified window, and the overlapping-boards window. Cells are made smaller only
// where the size that the screen height gives would not fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "nbox/box_lists.h"
#include "nbox/pz4.h"
#include "tests/fixture.h"
#include "ui/vb.h"
#include "variants/pz3.h"

namespace {

// A screen in pixels with panels along its top and bottom edges.
struct Screen {
    const char* name;
    int w, h;
    int topPanel, bottomPanel;
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

// Windows have a frame of a 24-pixel title bar and 1-pixel borders.
ui::Area roomOn(const Screen& s) {
    return {0, s.topPanel * 15, (s.w - 2) * 15, (s.h - s.topPanel - s.bottomPanel - 25) * 15};
}

struct WindowFitTest : testing_support::BoardFixture, ::testing::WithParamInterface<Screen> {
    ui::Area area = roomOn(GetParam());

    WindowFitTest() {
        platform.screenW = GetParam().w * 15;
        platform.screenH = GetParam().h * 15;
        platform.area = area;
    }
    void expectInside(const ui::Window& w, const std::string& what) const {
        EXPECT_GE(w.left, area.left) << what;
        EXPECT_GE(w.top, area.top) << what;
        EXPECT_LE(w.left + w.width, area.left + area.width) << what;
        EXPECT_LE(w.top + w.height, area.top + area.height) << what;
    }
};

TEST_P(WindowFitTest, TheMainWindowAtBothSizesAndWithItsList) {
    for (int mode : {0, 1}) {
        f.setSizeMode(mode);
        // Both screens have room for the cells that the screen height gives.
        EXPECT_EQ(f.cellSize, vb::Int(platform.screenH / (mode == 0 ? 14.0 : 24.0)));
        expectInside(f.form, "short, mode " + std::to_string(mode));
        f.MeHeight(1);
        expectInside(f.form, "with the explanation list, mode " + std::to_string(mode));
        f.MeHeight(0);
    }
}

// Where the player put the main window it stays at the size it had there: the explanation list
// lifts it only as far as the room needs, and it comes back down without the list, half off the
// bottom too; only "畫面" places it anew.
TEST_P(WindowFitTest, TheMainWindowStaysWhereThePlayerPutIt) {
    f.Form_Load();
    const int shortH = f.form.height;
    f.MeHeight(1);
    const int tallH = f.form.height;
    f.MeHeight(0);
    const int bottom = area.top + area.height;
    const struct {
        const char* what;
        int left, top;
    } moves[] = {
        {"high up at the left", area.left, area.top},
        {"low enough that only the short window fits", area.left + 3000, bottom - shortH},
        {"half off the bottom", area.left + 1500, bottom - shortH / 2},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.what);
        f.form.reportMove(m.left, m.top);
        // Short, as the player left it, it stands there; tall, as low as the room lets it.
        const auto expectedTop = [&] { return f.form.height == shortH ? m.top : std::min(m.top, bottom - f.form.height); };
        for (const int tall : {1, 0, 1, 0}) {
            f.MeHeight(tall);
            EXPECT_EQ(f.form.left, m.left);
            EXPECT_EQ(f.form.top, expectedTop()) << (tall ? "tall" : "short");
        }
        // F12's list and a new puzzle keep the place too.
        f.ansone_Click();
        f.ansone_Click();
        f.ranqt[1]->click();
        EXPECT_EQ(f.form.left, m.left);
        EXPECT_EQ(f.form.top, expectedTop());
    }
    f.siezmd_Click(0);
    EXPECT_EQ(f.form.left, area.left + static_cast<int>(vb::RoundEven((area.width - f.form.width) / 2.0))) << "centred anew";
}

// Dragged partly off the screen, the main window stays so through the commands that keep its size;
// another size brings it wholly onto the screen, and its own size back where the player left it.
TEST_P(WindowFitTest, TheMainWindowStaysPartlyOffTheScreenAtTheSizeItHadThere) {
    f.Form_Load();
    f.ansone_Click();
    f.ansone_Click();  // the explanation list shows: the next steps keep the window's size
    const int w = f.form.width, h = f.form.height;
    const struct {
        const char* what;
        int left, top;
    } places[] = {
        {"past the right edge", area.left + area.width - w / 2, area.top + 600},
        {"past the left edge", area.left - w / 3, area.top + 600},
        {"past the bottom", area.left + 1500, area.top + area.height - h / 2},
    };
    const struct {
        const char* key;
        std::function<void()> command;
    } keepTheSize[] = {
        {"F12", [this] { f.ansone_Click(); }},
        {"F12", [this] { f.ansone_Click(); }},
        {"Ctrl+F5", [this] { f.hint_Click(2); }},
        {"F11", [this] { f.hintnext_Click(); }},
    };
    for (const auto& at : places) {
        SCOPED_TRACE(at.what);
        f.form.reportMove(at.left, at.top);
        for (const auto& c : keepTheSize) {
            SCOPED_TRACE(c.key);
            c.command();
            ASSERT_EQ(f.form.width, w);
            ASSERT_EQ(f.form.height, h);
            EXPECT_EQ(f.form.left, at.left);
            EXPECT_EQ(f.form.top, at.top);
        }
        f.MeHeight(0);
        expectInside(f.form, "made shorter");
        f.MeHeight(1);
        EXPECT_EQ(f.form.left, at.left) << "its size back";
        EXPECT_EQ(f.form.top, at.top) << "its size back";
    }
}

TEST_P(WindowFitTest, TheNonBoxWindowAtEverySideAndItsMagnifiedWindow) {
    nbox::pz4& p = f.pz4Window();
    ui::RecordingSink drawn;
    p.form.surface.setSink(&drawn);
    for (int shape = 0; shape < nbox::kShapeCount; ++shape) {
        p.newtopic_Click(shape);
        const int N = p.side();
        const std::string what = "side " + std::to_string(N);
        expectInside(p.form, what);
        // The board and the status strip below it lie inside the window.
        EXPECT_LE(200 + N * p.nbCellSize, p.form.height - 1050) << what;
        // The cells are those of the screen height, or the largest that fit.
        const int S = p.nbCellSize;
        const bool largest = (S + 1) * N + 1400 > area.height || (S + 1) * N + 500 > area.width;
        const double full = vb::Int(platform.screenH / double(N + 4)) - (N == 36 ? 30 : N == 49 ? 25 : N == 64 ? 20 : 0);
        EXPECT_TRUE(S == full || (S < full && largest)) << what << ": cells of " << S;
        // A symbol takes the same share of a smaller cell.
        drawn.clear();
        p.drawnumb(N - 1, N - 1, p.nbDigits.substr(0, 1));
        ASSERT_FALSE(drawn.texts().empty()) << what;
        const double points = N > 60 ? 8 : N > 40 ? 10 : N > 30 ? 12 : N > 20 ? 16 : 24;
        EXPECT_NEAR(drawn.ops.back().fontSize / S, points / full, 1e-9) << what;
        if (N > 30) {
            EXPECT_TRUE(p.pz5.form.visible()) << what;
            expectInside(p.pz5.form, "magnified window, " + what);
        }
    }
}

TEST_P(WindowFitTest, TheOverlappingBoardsWindowForEveryRecord) {
    f.Form_Load();
    for (int k = 0; k < 33; ++k) {
        f.listPos = k;
        f.useListPos = true;
        f.puzldouble_Click();
        ASSERT_TRUE(f.pz3win);
        const variants::Pz3& w = *f.pz3win;
        expectInside(w.form, "record " + std::to_string(k + 1));
        // The canvas cells are those the main window mirrors its digits into.
        EXPECT_EQ(module.overlapCellSize, w.boardCell);
        EXPECT_LE(w.boardCell, 450);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowFitTest,
                         ::testing::Values(Screen{"s1366x768", 1366, 768, 30, 30}, Screen{"s1366x768taskbar", 1366, 768, 0, 44},
                                           Screen{"s1600x1000", 1600, 1000, 30, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
