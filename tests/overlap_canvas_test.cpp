// The candidates of the overlapping-boards window follow the boards: after every change (a typed
// digit, the digit label, F12's placement, an erase with 0 or the right button, undo, retry, a
// click on another board, the next block) no entry of the shared canvas, and no candidate the
// window shows, is a digit that the cell's row, column or box holds on a board that holds the
// cell; and the board in play shows its canvas entries as they stand.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/scripted_player.h"

namespace {

using testing_support::Act;
using testing_support::actName;
using ui::DrawOp;

// Digits, erases, undo and F12 on the last board handed over, then the same on boards reached by
// the pointer and by "下一區塊", and after "重試".
const std::vector<Act> kPlay = {Act::Key,      Act::Key, Act::Label, Act::KeyErase, Act::Key,   Act::RightErase,
                                Act::Undo,     Act::Key, Act::F12,   Act::F12,      Act::Click, Act::Key,
                                Act::Label,    Act::Key, Act::Undo,  Act::F12,      Act::F12,   Act::NextBlock,
                                Act::Key,      Act::Key, Act::Retry, Act::Key,      Act::Click, Act::Key};

struct OverlapCanvasTest : testing_support::ScriptedPlayFixture {
    std::map<std::pair<int, int>, char> solution;  // canvas cell -> digit
    int lastBoard = -1;                            // the board of the cell typed last

    int offX(int b) const { return module.subBoardX[static_cast<size_t>(b)]; }
    int offY(int b) const { return module.subBoardY[static_cast<size_t>(b)]; }
    bool holds(int b, int X, int Y) const {
        return X - offX(b) >= 0 && X - offX(b) <= 8 && Y - offY(b) >= 0 && Y - offY(b) <= 8;
    }
    bool onCanvas(int X, int Y) const {
        for (int b = 0; b < module.subBoardCount; ++b)
            if (holds(b, X, Y)) return true;
        return false;
    }
    std::map<std::pair<int, int>, char> digits() const { return testing_support::canvasDigits(module); }
    // The digits that the row, column and box of canvas cell (X, Y) hold, on every board that
    // holds the cell, the cell's own digit among them.
    std::string held(int X, int Y) const { return testing_support::canvasUnitsHold(module, X, Y); }

    // What the overlapping window shows in each canvas cell: the blue candidates, replayed from
    // its drawing since the record was opened (a filled box wipes the texts that start in it).
    std::map<std::pair<int, int>, std::string> shownCandidates() const {
        struct Shown {
            int x, y;
            std::string text;
        };
        std::vector<Shown> texts;
        for (const DrawOp& op : pz3Sink.ops) {
            if (op.kind == DrawOp::Cls) texts.clear();
            if (op.kind == DrawOp::FilledBox)
                std::erase_if(texts, [&](const Shown& s) { return s.x >= op.x1 && s.x < op.x2 && s.y >= op.y1 && s.y < op.y2; });
            if (op.kind == DrawOp::Text && op.colour == 16711680 && op.fontSize == 8) texts.push_back({op.x1, op.y1, op.text});
        }
        const int z = f.pz3win->boardCell;
        std::map<std::pair<int, int>, std::string> out;
        // Top line before bottom line: the texts are kept in drawing order, which draws the top first.
        for (const Shown& s : texts) out[{(s.x - 200) / z, (s.y - 200) / z}] += s.text;
        return out;
    }

    static std::string cellName(int X, int Y) { return "(" + std::to_string(X) + "," + std::to_string(Y) + ")"; }

    std::string faults() const {
        std::string out;
        auto offers = [&](int X, int Y, const std::string& what, const std::string& text) {
            const std::string h = held(X, Y);
            for (char d : text)
                if (h.find(d) != std::string::npos) {
                    out += cellName(X, Y) + " " + what + " " + text + " offers " + d + "; ";
                    return;
                }
        };
        const auto filled = digits();
        const auto shown = shownCandidates();
        for (int Y = 0; Y <= 21; ++Y)
            for (int X = 0; X <= 12; ++X)
                if (onCanvas(X, Y)) offers(X, Y, "canvas entry", module.sharedCand(X, Y));
        for (const auto& [cell, text] : shown) offers(cell.first, cell.second, "window shows", text);
        for (const auto& [cell, d] : filled) {
            const auto it = shown.find(cell);
            if (!module.sharedCand(cell.first, cell.second).empty() || (it != shown.end() && !it->second.empty()))
                out += cellName(cell.first, cell.second) + " holds " + d + " and offers candidates; ";
        }
        // The board in play as it stands.
        const int b = module.curSubBoard;
        for (int y = 0; y <= 8; ++y)
            for (int x = 0; x <= 8; ++x) {
                const int X = offX(b) + x, Y = offY(b) + y;
                const auto it = shown.find({X, Y});
                const std::string s = it == shown.end() ? std::string() : it->second;
                if (s != module.sharedCand(X, Y))
                    out += cellName(X, Y) + " window shows \"" + s + "\", canvas entry \"" + module.sharedCand(X, Y) + "\"; ";
            }
        return out;
    }

    void solveCanvas() {
        const auto canvas = testing_support::solveOverlapCanvas(module);
        ASSERT_EQ(canvas.solutions, 1);
        solution = canvas.digit;
    }

    void act(Act a) {
        const int b = module.curSubBoard;
        switch (a) {
            case Act::Key:
            case Act::Label: {
                int c = 0, r = 0;
                if (!nextEmpty(c, r)) return;
                ASSERT_NO_FATAL_FAILURE(typeDigit(a, c, r, solution.at({offX(b) + c, offY(b) + r})));
                lastBoard = b;
                break;
            }
            case Act::KeyErase:
            case Act::RightErase:
                ASSERT_EQ(lastBoard, b);
                playShared(a);
                break;
            case Act::Retry: f.again_Click(); break;
            case Act::Click: {
                // A canvas cell of another board that the board in play does not hold.
                const int z = f.pz3win->boardCell;
                for (int k = 1; k < module.subBoardCount; ++k) {
                    const int other = (b + k) % module.subBoardCount;
                    for (int Y = offY(other); Y <= offY(other) + 8; ++Y)
                        for (int X = offX(other); X <= offX(other) + 8; ++X)
                            if (!holds(b, X, Y)) {
                                f.pz3win->Form_MouseDown(1, 0, 200 + z * X + z / 2, 200 + z * Y + z / 2);
                                ASSERT_NE(module.curSubBoard, b);
                                return;
                            }
                }
                FAIL() << "no other board";
            }
            case Act::NextBlock: f.lvl_Click(); break;
            default: playShared(a);
        }
    }
};

struct Case {
    const char* name;
    int record;
};

const Case kCases[] = {
    {"DiagonalPair", 0}, {"StackedPair", 1}, {"ChainOfThree", 2}, {"Record10", 9}, {"Record22", 21},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

struct OverlapCanvasPlay : OverlapCanvasTest, ::testing::WithParamInterface<Case> {};

TEST_P(OverlapCanvasPlay, TheWindowsCandidatesFollowEveryChange) {
    platform.random().seed(5);
    f.Form_Load();
    pz3Sink.clear();
    testing_support::openOverlapRecord(f, GetParam().record);
    ASSERT_NO_FATAL_FAILURE(solveCanvas());
    f.ansone->setChecked(false);
    EXPECT_EQ(faults(), "") << "as opened";
    for (size_t i = 0; i < kPlay.size(); ++i) {
        ASSERT_NO_FATAL_FAILURE(act(kPlay[i]));
        EXPECT_EQ(faults(), "") << "step " << i + 1 << " (" << actName(kPlay[i]) << "), board " << module.curSubBoard;
    }
}

INSTANTIATE_TEST_SUITE_P(Records, OverlapCanvasPlay, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
