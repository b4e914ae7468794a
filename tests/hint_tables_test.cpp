// The candidates that the hint levels write into the cells, that the hover caption lists and that
// the digit filter rings follow the board: after every change of it (a key, the digit label,
// F12's placement, an erase, undo) no empty cell offers a digit that its row, column, box or
// region already holds, on plain boards, on the region variants and on overlapping boards.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "solver/solver.h"
#include "tests/fixture.h"
#include "tools/unit_solver.h"
#include "variants/pz3.h"

namespace {

using testing_support::TempDir;
using ui::DrawOp;

struct ClockPlatform : ui::MemoryPlatform {
    ClockPlatform() { clockSeconds = 1000; }
    void doEvents() override {
        ui::MemoryPlatform::doEvents();
        clockSeconds += 0.01;
    }
};

// What the player does next.
enum class Act {
    Key,         // the next empty cell in reading order takes its answer from the keyboard
    Label,       // the same, with a left click on the digit label
    KeyErase,    // key "0" over the cell typed last
    RightErase,  // the right button over the cell typed last
    Undo,        // Shift+F12
    F12,         // one press of "下一手  解答及解說"
    Advanced,    // Ctrl+F5 "進階提示"
    Full,        // Ctrl+F6 "完整提示"
};

const char* actName(Act a) {
    switch (a) {
        case Act::Key: return "key";
        case Act::Label: return "label";
        case Act::KeyErase: return "key 0";
        case Act::RightErase: return "right button";
        case Act::Undo: return "undo";
        case Act::F12: return "F12";
        case Act::Advanced: return "Ctrl+F5";
        case Act::Full: return "Ctrl+F6";
    }
    return "";
}

// Ctrl+F6, six typed digits (one of them by the label), erases, undo and F12, then the same at
// "進階提示".
const std::vector<Act> kPlay = {Act::Full,  Act::Key,      Act::Key,  Act::Key, Act::Label,      Act::Key,
                                Act::Key,   Act::KeyErase, Act::Undo, Act::F12, Act::F12,        Act::Advanced,
                                Act::Key,   Act::Key,      Act::F12,  Act::F12, Act::RightErase, Act::Undo};

struct HintTablesTest : ::testing::Test {
    ClockPlatform platform;
    puzl::Module module;
    TempDir dir;
    board::Formpz f{platform, module};
    ui::RecordingSink sink, pz3Sink;
    std::map<std::pair<int, int>, char> answer;  // the solution's digit of each cell of the board in play
    int answeredBoard = -1;                       // the overlapping board `answer` is of
    int lastCol = -1, lastRow = -1;               // the cell typed last

    static constexpr int cs = 822;

    HintTablesTest() {
        module.workDir = dir.path();
        f.form.surface.setSink(&sink);
        f.cellSize = cs;
        platform.screenW = 1600 * 15;
        f.pz3Created = [this](variants::Pz3& p) { p.form.surface.setSink(&pz3Sink); };
    }

    // The digits that the cell's row, column, box (unless the board has none) and region hold,
    // read from the board, not from the solver's tables.
    std::string held(int c, int r) const {
        std::string out;
        auto add = [&](int i, int j) { out += f.cellDigit(i, j); };
        for (int k = 0; k <= 8; ++k) {
            add(k, r);
            add(c, k);
            if (!f.noBoxes) add(c / 3 * 3 + k % 3, r / 3 * 3 + k / 3);
        }
        const std::string& code = f.regionCode(c, r);
        if (f.regionUnits && !f.oddEvenMode && !code.empty())
            for (int i = 0; i <= 8; ++i)
                for (int j = 0; j <= 8; ++j) {
                    const std::string& other = f.regionCode(i, j);
                    if (!other.empty() && (other.find(code) != std::string::npos || code.find(other) != std::string::npos))
                        add(i, j);
                }
        return out;
    }

    static std::string cellName(int c, int r) { return "(" + std::to_string(c + 1) + "," + std::to_string(r + 1) + ")"; }

    // Every empty cell's tables, then what each hint level writes and rings; "" when no cell
    // offers a digit that its units hold.
    std::string faults() {
        std::string out;
        auto offers = [&](int c, int r, const std::string& what, const std::string& text) {
            const std::string h = held(c, r);
            for (char d : text)
                if (h.find(d) != std::string::npos) {
                    out += cellName(c, r) + " " + what + " " + text + " offers " + d + "; ";
                    return;
                }
        };
        const struct {
            const char* name;
            board::StrTable board::MainBoardState::*table;
        } tables[] = {{"candRules", &board::MainBoardState::candRules},   {"candHidden", &board::MainBoardState::candHidden},
                      {"candBoxLine", &board::MainBoardState::candBoxLine}, {"candSingles", &board::MainBoardState::candSingles},
                      {"candPairs", &board::MainBoardState::candPairs},   {"candText", &board::MainBoardState::candText}};
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r)
                if (f.cellDigit(c, r).empty())
                    for (const auto& t : tables) offers(c, r, t.name, (f.*t.table)(c, r));

        // The written candidates and the rings, as the window shows them at each level.
        std::vector<bool> level(f.hint.size());
        for (size_t i = 0; i < level.size(); ++i) level[i] = f.hint[i]->checked();
        std::vector<bool> filter(f.wrt.size());
        for (size_t i = 0; i < filter.size(); ++i) filter[i] = f.wrt[i]->checked();
        const bool written = f.wtht[0]->checked();
        for (int l = 1; l <= 3; ++l) {
            for (size_t i = 0; i < f.hint.size(); ++i) f.hint[i]->setChecked(static_cast<int>(i) == l);
            sink.clear();
            f.wtht_Click(0);
            for (int t = 0; t <= 8; ++t) f.drawHints(t);
            std::map<std::pair<int, int>, std::string> shown, ringed;
            for (const DrawOp& op : sink.ops) {
                if (op.kind != DrawOp::Text) continue;
                if (op.colour == 0xFF00FF) {
                    const int c = (op.x1 - 200 - cs * 56 / 100) / cs, r = (op.y1 - 200 - cs / 2) / cs;
                    ringed[{c, r}] += op.text;
                } else if (op.colour == 0 && (op.x1 - 220) % cs == 0 && ((op.y1 - 220) % cs == 0 || (op.y1 - 390) % cs == 0)) {
                    shown[{(op.x1 - 220) / cs, (op.y1 - 220) / cs}] += op.text;
                }
            }
            const std::string lv = "level " + std::to_string(l);
            for (const auto& [cell, text] : shown) offers(cell.first, cell.second, lv + " writes", text);
            for (const auto& [cell, text] : ringed) offers(cell.first, cell.second, lv + " rings", text);
        }
        for (size_t i = 0; i < level.size(); ++i) f.hint[i]->setChecked(level[i]);
        for (size_t i = 0; i < filter.size(); ++i) f.wrt[i]->setChecked(filter[i]);
        f.wtht[0]->setChecked(written);
        return out;
    }

    // The solution of the board in play under the window's own rules (rows, columns, boxes,
    // regions, parity), by backtracking on the most constrained cell.
    void solvePlainBoard() {
        board::MainBoardState s = f;
        std::function<bool()> fill = [&]() -> bool {
            int bc = -1, br = -1;
            std::string best;
            for (int c = 0; c <= 8; ++c)
                for (int r = 0; r <= 8; ++r) {
                    if (!s.cellDigit(c, r).empty()) continue;
                    std::string fits;
                    for (char d = '1'; d <= '9'; ++d)
                        if (!solver::Errnumb(s, c, r, std::string(1, d))) fits += d;
                    if (bc < 0 || fits.size() < best.size()) {
                        bc = c;
                        br = r;
                        best = fits;
                    }
                }
            if (bc < 0) return true;
            for (char d : best) {
                s.cellDigit(bc, br) = std::string(1, d);
                if (fill()) return true;
            }
            s.cellDigit(bc, br).clear();
            return false;
        };
        ASSERT_TRUE(fill());
        answer.clear();
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) answer[{c, r}] = s.cellDigit(c, r)[0];
    }

    // The overlapping boards: the canvas solution under every board's rows, columns and boxes,
    // seen from the board in play.
    void solveOverlapBoard() {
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
        p.allowed.assign(13 * 22, 1);
        for (const auto& u : p.units)
            for (int c : u) p.allowed[static_cast<size_t>(c)] = unitsolve::kAllDigits;
        const auto out = unitsolve::Solver::solve(p, g, 2, nullptr, 20000000);
        ASSERT_EQ(out.solutions, 1);
        const size_t cur = static_cast<size_t>(module.curSubBoard);
        answer.clear();
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r)
                answer[{c, r}] = static_cast<char>(
                    '0' + out.first[static_cast<size_t>(module.subBoardX[cur] + c + 13 * (module.subBoardY[cur] + r))]);
    }

    void solveBoard() {
        answeredBoard = module.overlapMode ? module.curSubBoard : -1;
        if (module.overlapMode) solveOverlapBoard();
        else solvePlainBoard();
    }

    bool nextEmpty(int& c, int& r) const {
        for (r = 0; r <= 8; ++r)
            for (c = 0; c <= 8; ++c)
                if (f.cellDigit(c, r).empty()) return true;
        return false;
    }

    void act(Act a) {
        int c = 0, r = 0;
        switch (a) {
            case Act::Key:
            case Act::Label: {
                // F12 on overlapping boards may have moved play to another board.
                if (module.overlapMode && module.curSubBoard != answeredBoard) {
                    ASSERT_NO_FATAL_FAILURE(solveBoard());
                }
                if (!nextEmpty(c, r)) return;
                const char d = answer.at({c, r});
                f.curCol = c;
                f.curRow = r;
                if (a == Act::Key) {
                    f.Form_KeyUp(d, 0);
                } else {
                    f.Label2.setCaption(std::string(1, d));
                    f.Label2_MouseDown(1, 0, 10, 10);
                    f.Label2_MouseUp(1, 0, 10, 10);
                }
                ASSERT_EQ(f.cellDigit(c, r), std::string(1, d)) << cellName(c, r);
                lastCol = c;
                lastRow = r;
                break;
            }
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
            case Act::Advanced: f.hint_Click(2); break;
            case Act::Full: f.hint_Click(3); break;
        }
    }

    void play(const std::string& name) {
        f.ansone->setChecked(false);
        EXPECT_EQ(faults(), "") << name << " as loaded";
        for (size_t i = 0; i < kPlay.size(); ++i) {
            act(kPlay[i]);
            EXPECT_EQ(faults(), "") << name << ", step " << i + 1 << " (" << actName(kPlay[i]) << ")";
        }
    }
};

struct Case {
    const char* name;
    unsigned seed;
    std::function<void(board::Formpz&)> load;
};

std::function<void(board::Formpz&)> level(int k) {
    return [k](board::Formpz& f) { f.ranqt_Click(k); };
}
std::function<void(board::Formpz&)> variant(int k) {
    return [k](board::Formpz& f) { f.colorpuzlku_Click(k); };
}
std::function<void(board::Formpz&)> overlap(int k) {
    return [k](board::Formpz& f) {
        f.listPos = k;
        f.useListPos = true;
        f.puzldouble_Click();
        f.useListPos = false;
    };
}

const Case kCases[] = {
    {"Level1Seed1", 1, level(0)},          {"Level1Seed2", 2, level(0)},        {"Level2", 3, level(1)},
    {"Level3Seed4", 4, level(2)},          {"Level3Seed5", 5, level(2)},        {"ColourRegions", 6, variant(0)},
    {"Diagonals", 7, variant(1)},          {"OddEven", 8, variant(2)},          {"DisjointGroups", 9, variant(3)},
    {"IrregularRegions", 10, variant(4)},  {"NoBoxes", 11, variant(5)},         {"OverlappingRecord1", 12, overlap(0)},
    {"OverlappingRecord5", 13, overlap(4)}, {"OverlappingRecord22", 14, overlap(21)},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

struct HintTablesPlay : HintTablesTest, ::testing::WithParamInterface<Case> {};

TEST_P(HintTablesPlay, NoHintOffersADigitItsUnitsHold) {
    const Case& c = GetParam();
    platform.random().seed(c.seed);
    f.Form_Load();
    c.load(f);
    ASSERT_NO_FATAL_FAILURE(solveBoard());
    play(c.name);
}

INSTANTIATE_TEST_SUITE_P(Boards, HintTablesPlay, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
