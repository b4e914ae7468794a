// The candidates that the hint levels write into the cells, that the hover caption lists and that
// the digit filter rings follow the board: after every change of it (a key, the digit label,
// F12's placement, an erase, undo) and however "直接解答" ends (Esc, no step found, the overlapping
// window closed), no empty cell offers a digit that its row, column, box, region, parity or
// partner board already holds, on plain boards, on the region variants and on overlapping boards.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "solver/solver.h"
#include "tests/scripted_player.h"

namespace {

using testing_support::Act;
using testing_support::actName;
using ui::DrawOp;

// Ctrl+F6, six typed digits (one of them by the label), erases, undo and F12, then the same at
// "進階提示".
const std::vector<Act> kPlay = {Act::Full,  Act::Key,      Act::Key,  Act::Key, Act::Label,      Act::Key,
                                Act::Key,   Act::KeyErase, Act::Undo, Act::F12, Act::F12,        Act::Advanced,
                                Act::Key,   Act::Key,      Act::F12,  Act::F12, Act::RightErase, Act::Undo};

struct HintTablesTest : testing_support::ScriptedPlayFixture {
    std::map<std::pair<int, int>, char> answer;  // the solution's digit of each cell of the board in play
    int answeredBoard = -1;                       // the overlapping board `answer` is of

    // The digits that the cell's row, column, box (unless the board has none) and region hold, and
    // those its parity rules out, read from the board, not from the solver's tables.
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
        // An odd/even cell without a code takes odd digits, a coloured one even digits.
        if (f.oddEvenMode) out += code.empty() ? "2468" : "13579";
        return out;
    }

    // On overlapping boards: the digits that the row, column and box of the cell hold on the other
    // boards that hold it, read from the boards' texts.
    std::string partnersHold(int c, int r) const {
        if (!module.overlapMode) return {};
        const int cur = module.curSubBoard;
        return testing_support::canvasUnitsHold(module, module.subBoardX[static_cast<size_t>(cur)] + c,
                                                module.subBoardY[static_cast<size_t>(cur)] + r, cur);
    }

    // What an empty cell may not offer. The basic level lists what the board in play's own row,
    // column and box leave, so its table and what it shows answer to that board alone.
    std::string ruledOut(int c, int r, bool basic) const { return basic ? held(c, r) : held(c, r) + partnersHold(c, r); }

    // Adds to `out` the first digit of `text` that the empty cell (c, r) may not offer.
    void offers(std::string& out, int c, int r, const std::string& what, const std::string& text, bool basic = false) const {
        const std::string h = ruledOut(c, r, basic);
        for (char d : text)
            if (h.find(d) != std::string::npos) {
                out += boardCellName(c, r) + " " + what + " " + text + " offers " + d + "; ";
                return;
            }
    }

    // Every empty cell's tables, then what each hint level writes and rings; "" when no cell
    // offers a digit that its units hold.
    std::string faults() {
        std::string out;
        const struct {
            const char* name;
            board::StrTable board::MainBoardState::*table;
        } tables[] = {{"candRules", &board::MainBoardState::candRules},   {"candHidden", &board::MainBoardState::candHidden},
                      {"candBoxLine", &board::MainBoardState::candBoxLine}, {"candSingles", &board::MainBoardState::candSingles},
                      {"candPairs", &board::MainBoardState::candPairs},   {"candText", &board::MainBoardState::candText}};
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r)
                if (f.cellDigit(c, r).empty())
                    for (const auto& t : tables)
                        offers(out, c, r, t.name, (f.*t.table)(c, r), t.table == &board::MainBoardState::candRules);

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
            for (const auto& [cell, text] : shown) offers(out, cell.first, cell.second, lv + " writes", text, l == 1);
            for (const auto& [cell, text] : ringed) offers(out, cell.first, cell.second, lv + " rings", text, l == 1);
        }
        for (size_t i = 0; i < level.size(); ++i) f.hint[i]->setChecked(level[i]);
        for (size_t i = 0; i < filter.size(); ++i) f.wrt[i]->setChecked(filter[i]);
        f.wtht[0]->setChecked(written);
        return out;
    }

    // The candidates written small into the cells and the filter's ringed digits as the window
    // shows them now, replayed from all it drew (a filled box wipes the texts that start in it);
    // "" when no cell offers a digit it may not.
    std::string onScreenFaults() const {
        struct Shown {
            int x, y;
            bool ring;
            std::string text;
        };
        std::vector<Shown> texts;
        for (const DrawOp& op : sink.ops) {
            if (op.kind == DrawOp::Cls) texts.clear();
            if (op.kind == DrawOp::FilledBox)
                std::erase_if(texts, [&](const Shown& t) { return t.x >= op.x1 && t.x < op.x2 && t.y >= op.y1 && t.y < op.y2; });
            if (op.kind != DrawOp::Text) continue;
            if (op.colour == 0xFF00FF) texts.push_back({op.x1, op.y1, true, op.text});
            else if (op.colour == 0 && op.fontSize == 8) texts.push_back({op.x1, op.y1, false, op.text});
        }
        std::map<std::pair<int, int>, std::string> written, ringed;
        for (const Shown& t : texts) {
            if (t.ring) ringed[{(t.x - 200 - cs * 56 / 100) / cs, (t.y - 200 - cs / 2) / cs}] += t.text;
            else if ((t.x - 220) % cs == 0 && ((t.y - 220) % cs == 0 || (t.y - 390) % cs == 0))
                written[{(t.x - 220) / cs, (t.y - 220) / cs}] += t.text;
        }
        // Only the level in force is on the screen.
        const bool basic = f.hint.size() > 1 && f.hint[1]->checked();
        std::string out;
        for (const auto& [cell, text] : written)
            if (f.cellDigit(cell.first, cell.second).empty()) offers(out, cell.first, cell.second, "shows", text, basic);
        for (const auto& [cell, text] : ringed)
            if (f.cellDigit(cell.first, cell.second).empty()) offers(out, cell.first, cell.second, "shows ringed", text, basic);
        return out;
    }

    // The last text written on the status line.
    std::string statusLine() const {
        std::string out;
        for (const DrawOp& op : sink.ops) {
            if (op.kind == DrawOp::Cls) out.clear();
            if (op.kind == DrawOp::Text && op.x1 == 100 && op.y1 == 9 * cs + 300) out = op.text;
        }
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
        const auto canvas = testing_support::solveOverlapCanvas(module);
        ASSERT_EQ(canvas.solutions, 1);
        const size_t cur = static_cast<size_t>(module.curSubBoard);
        answer.clear();
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) answer[{c, r}] = canvas.digit.at({module.subBoardX[cur] + c, module.subBoardY[cur] + r});
    }

    void solveBoard() {
        answeredBoard = module.overlapMode ? module.curSubBoard : -1;
        if (module.overlapMode) solveOverlapBoard();
        else solvePlainBoard();
    }

    void act(Act a) {
        switch (a) {
            case Act::Key:
            case Act::Label: {
                // F12 on overlapping boards may have moved play to another board.
                if (module.overlapMode && module.curSubBoard != answeredBoard) {
                    ASSERT_NO_FATAL_FAILURE(solveBoard());
                }
                int c = 0, r = 0;
                if (nextEmpty(c, r)) typeDigit(a, c, r, answer.at({c, r}));
                break;
            }
            case Act::Advanced: f.hint_Click(2); break;
            case Act::Full: f.hint_Click(3); break;
            default: playShared(a);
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
    return [k](board::Formpz& f) { testing_support::openOverlapRecord(f, k); };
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

// ---- "直接解答", however it ends ----

// Web texts as the clipboard holds them: a puzzle of level 7, and one whose steps place three
// digits and then find none.
const char* const kLevel7 = "----7---85----8-977--2--4---6-7--9-2---------3-4--2-5---9--1--523-6----16---8----";
const char* const kStepsStall = "--53-----8------2--7--1-5--4----53---1--7---6--32---8--6-5----9--4----3------97--";

struct Ending {
    const char* name;
    unsigned seed;
    std::function<void(board::Formpz&)> load;
    int escAt;            // the turn of the event loop in which the player presses Esc; 0 for none
    int closeAt;          // the turn in which the overlapping window is closed; 0 for none
    const char* caption;  // the command's own caption when it ends
};

std::function<void(board::Formpz&)> clipboard(const char* web) {
    return [web](board::Formpz& f) {
        f.platform.setClipboardText(web);
        f.readweb_Click();
    };
}

constexpr int kEsc = 27;
constexpr const char* kStopped = "數獨  中斷 解答  ";
constexpr const char* kNothingFound = "電腦檢查技巧  無確定解答";

// On a single board the event loop turns once in the pause after each step; Esc is seen after
// the step that follows. On overlapping boards it turns twice a step.
const Ending kEndings[] = {
    {"Level7FromClipboardEsc", 1, clipboard(kLevel7), 2, 0, kStopped},
    {"Level3EscAfter2", 21, level(2), 2, 0, kStopped},
    {"Level3EscAfter5", 22, level(2), 5, 0, kStopped},
    {"Level4EscAfter2", 23, level(3), 2, 0, kStopped},
    {"Level4EscAfter5", 24, level(3), 5, 0, kStopped},
    {"Level5EscAfter2", 25, level(4), 2, 0, kStopped},
    {"Level5EscAfter5", 26, level(4), 5, 0, kStopped},
    {"StepsFindNothing", 1, clipboard(kStepsStall), 0, 0, kNothingFound},
    {"ColourRegionsEsc", 27, variant(0), 3, 0, kStopped},
    {"DiagonalsEsc", 28, variant(1), 3, 0, kStopped},
    {"OddEvenEsc", 29, variant(2), 3, 0, kStopped},
    {"OverlappingDiagonalEsc", 30, overlap(0), 6, 0, kStopped},
    {"OverlappingStackedEsc", 31, overlap(1), 4, 0, kStopped},
    {"OverlappingChainEsc", 32, overlap(2), 6, 0, kStopped},
    {"OverlappingWindowClosedThenEsc", 33, overlap(2), 4, 3, kStopped},
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

struct HintTablesAfterSolve : HintTablesTest, ::testing::WithParamInterface<Ending> {};

TEST_P(HintTablesAfterSolve, NoHintOffersADigitItsUnitsHold) {
    const Ending& e = GetParam();
    platform.random().seed(e.seed);
    f.Form_Load();
    e.load(f);
    f.wrt_Click(2);  // F3: the 3s ringed
    int turns = 0;
    platform.onEvents = [&] {
        ++turns;
        if (turns == e.escAt) f.Form_KeyUp(kEsc, 0);
        if (turns == e.closeAt && f.pz3win) f.pz3win->Form_Unload();
    };
    f.look2_Click(0);
    platform.onEvents = nullptr;
    EXPECT_EQ(f.form.caption(), e.caption);
    EXPECT_EQ(statusLine(), e.caption);
    EXPECT_EQ(onScreenFaults(), "") << "on the screen";
    EXPECT_EQ(faults(), "");
}

INSTANTIATE_TEST_SUITE_P(Endings, HintTablesAfterSolve, ::testing::ValuesIn(kEndings),
                         [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
