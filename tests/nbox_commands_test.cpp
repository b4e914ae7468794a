// The solve commands of the non-3x3 window on generated puzzles: F11/F12, all answers with the
// rating, retry, and a run that events interrupt.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/module.h"
#include "nbox/pz4.h"
#include "tests/nbox_fixture.h"

namespace {

using testing_support::Pz4Fixture;

std::vector<std::string> texts(const ui::RecordingSink& s) {
    std::vector<std::string> out;
    for (const auto& op : s.ops)
        if (op.kind == ui::DrawOp::Text) out.push_back(op.text);
    return out;
}

bool anyStartsWith(const std::vector<std::string>& v, const std::string& prefix) {
    for (const auto& t : v)
        if (t.rfind(prefix, 0) == 0) return true;
    return false;
}

void expectSolution(const nbox::pz4& p, const nboxgen::Puzzle& g) {
    const int N = g.side();
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            EXPECT_EQ(p.nbValue(x, y), puzl::symOf(N, g.solution[static_cast<size_t>(y * N + x)])) << x << "," << y;
}

TEST_F(Pz4Fixture, AllAnswersFillTheBoardAndRateIt) {
    struct Case { int w, h; };
    const Case cases[] = {{3, 2}, {4, 3}, {4, 4}, {5, 5}};
    for (const Case& k : cases) {
        const nboxgen::Puzzle g = nboxgen::generate(k.w, k.h, 99);
        nbox::pz4& p = load(testing_support::recordOf(g));
        pz4Sink.clear();
        p.answer->click();
        expectSolution(p, g);
        const auto shown = texts(pz4Sink);
        EXPECT_TRUE(anyStartsWith(shown, "難度 ")) << k.w << "x" << k.h;
        EXPECT_FALSE(anyStartsWith(shown, "無確定解")) << k.w << "x" << k.h;
        // Retry empties what was filled and keeps the givens and the score.
        const auto score = p.nbScore;
        p.retry->click();
        EXPECT_EQ(p.nbScore, score);
        const int N = g.side();
        for (int i = 0; i < N * N; ++i) {
            const int given = g.givens[static_cast<size_t>(i)];
            EXPECT_EQ(p.nbValue(i % N, i / N), given ? puzl::symOf(N, given) : "");
        }
    }
}

TEST_F(Pz4Fixture, AllAnswersOnAContradictionSaysSo) {
    // Two 1s in the first row of a 6-board.
    nbox::pz4& p = load("32____aa1da1bb2eb3fc4ad5");
    pz4Sink.clear();
    p.answer_Click();
    const auto shown = texts(pz4Sink);
    EXPECT_TRUE(anyStartsWith(shown, "無確定解"));
    EXPECT_TRUE(anyStartsWith(shown, "難度 "));
}

TEST_F(Pz4Fixture, F12ShowsThenFillsTheSameCell) {
    const nboxgen::Puzzle g = nboxgen::generate(4, 4, 5);
    nbox::pz4& p = load(testing_support::recordOf(g));
    const int N = g.side();
    for (int round = 0; round < 3; ++round) {
        p.oneanswer->click();
        ASSERT_TRUE(p.oneanswer->checked());
        const int x = (p.Shape1.left - 200) / p.nbCellSize, y = (p.Shape1.top - 200) / p.nbCellSize;
        ASSERT_TRUE(p.nbValue(x, y).empty());
        p.oneanswer->click();
        EXPECT_FALSE(p.oneanswer->checked());
        EXPECT_EQ(p.nbValue(x, y), puzl::symOf(N, g.solution[static_cast<size_t>(y * N + x)])) << round;
    }
}

// A platform whose event pump runs a hook: commands and closing that arrive mid-run.
struct HookPlatform : ui::MemoryPlatform {
    std::function<void()> onEvents;
    void doEvents() override {
        MemoryPlatform::doEvents();
        if (onEvents) onEvents();
    }
};

TEST(Pz4Interrupted, AllAnswersIsNotReenteredAndEndsWhenTheWindowCloses) {
    HookPlatform platform;
    platform.screenH = 11520;
    puzl::Module module;
    board::Formpz f(platform, module);
    const nboxgen::Puzzle g = nboxgen::generate(4, 3, 3);
    nbox::pz4& p = f.pz4Window();
    p.List5.tag = testing_support::recordOf(g);
    p.Command1_Click();
    int pumps = 0;
    platform.onEvents = [&] {
        ++pumps;
        p.answer->click();  // dropped: the run is under way
        p.retry->click();
    };
    p.answer->click();
    expectSolution(p, g);
    ASSERT_GT(pumps, 0);
    // Closing mid-run ends the run; the window is gone afterwards and the main window is back.
    p.retry_Click();
    pumps = 0;
    std::weak_ptr<nbox::pz4> alive = p.shared_from_this();
    platform.onEvents = [&] {
        if (++pumps == 3 && f.pz4win) f.pz4win->Form_Unload();
    };
    f.form.hide();
    p.answer->click();
    EXPECT_EQ(pumps, 3);
    EXPECT_TRUE(alive.expired());
    EXPECT_EQ(f.pz4win, nullptr);
    EXPECT_TRUE(f.form.visible());
}

}  // namespace
