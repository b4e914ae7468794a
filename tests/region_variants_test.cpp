// The six region variants played from their menu command: the built-in puzzles solved by the
// rule candidates, F12 and the solve command under each kind's own rules (checked against an
// exact solver that knows the kind's units), the soundness of the solver on generated variant
// puzzles, the list filter of the variant files, and the Tag, caption and list stepping.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>

#include "tests/fixture.h"
#include "tools/unit_solver.h"
#include "tools/variant_maker.h"
#include "variants/variant_kinds.h"

namespace {

using testing_support::TempDir;
using unitsolve::Problem;

struct ClockPlatform : ui::MemoryPlatform {
    ClockPlatform() { clockSeconds = 1000; }
    void doEvents() override {
        ui::MemoryPlatform::doEvents();
        clockSeconds += 0.01;
    }
};

const char* const kLetters[6] = {"c", "x", "b", "z", "p", "q"};

struct RegionVariantTest : ::testing::Test {
    ClockPlatform platform;
    puzl::Module module;
    TempDir dir;
    board::Formpz f{platform, module};
    ui::RecordingSink sink;

    RegionVariantTest() {
        module.workDir = dir.path();
        f.form.surface.setSink(&sink);
        f.cellSize = 822;
        platform.random().seed(11);
        f.Form_Load();
    }

    std::string board() const {
        std::string s;
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c) s += f.cellDigit(c, r).empty() ? "." : f.cellDigit(c, r);
        return s;
    }

    // The rules of the variant on the board, read independently of the solver: rows, columns,
    // boxes unless the kind has none, and the kind's own units or parity marks.
    Problem rules() const {
        Problem p;
        p.cells = 81;
        auto at = [](int c, int r) { return c + 9 * r; };
        unitsolve::addBoardUnits(p, at, !f.noBoxes);
        const char kind = f.form.tag.empty() ? ' ' : f.form.tag[0];
        if (kind == 'x') {
            std::array<int, 9> a{}, b{};
            for (int k = 0; k < 9; ++k) {
                a[static_cast<size_t>(k)] = at(k, k);
                b[static_cast<size_t>(k)] = at(k, 8 - k);
            }
            p.addUnit(a);
            p.addUnit(b);
        } else if (kind == 'z') {
            for (int place = 0; place < 9; ++place) {
                std::array<int, 9> u{};
                for (int box = 0; box < 9; ++box)
                    u[static_cast<size_t>(box)] = at(3 * (box % 3) + place % 3, 3 * (box / 3) + place / 3);
                p.addUnit(u);
            }
        } else if (kind == 'c' || kind == 'p') {
            for (char g = '1'; g <= '9'; ++g) {
                std::array<int, 9> u{};
                int n = 0;
                for (int i = 0; i < 81; ++i)
                    if (!f.regionCode(i % 9, i / 9).empty() && f.regionCode(i % 9, i / 9)[0] == g && n < 9)
                        u[static_cast<size_t>(n++)] = i;
                EXPECT_EQ(n, 9) << "region " << g;
                p.addUnit(u);
            }
        } else if (kind == 'b') {
            p.allowed.resize(81);
            for (int i = 0; i < 81; ++i)
                p.allowed[static_cast<size_t>(i)] = f.regionCode(i % 9, i / 9).empty() ? 0x155 : 0x0AA;
        }
        return p;
    }

    // The one solution of the board under its rules, as 81 characters ("" unless exactly one).
    std::string solution() const {
        std::vector<std::uint8_t> g(81, 0);
        for (int i = 0; i < 81; ++i) {
            const std::string& d = f.cellDigit(i % 9, i / 9);
            if (!d.empty()) g[static_cast<size_t>(i)] = static_cast<std::uint8_t>(d[0] - '0');
        }
        const auto out = unitsolve::Solver::solve(rules(), g, 2, nullptr, 20000000);
        if (out.gaveUp || out.solutions != 1) return {};
        std::string s;
        for (auto v : out.first) s += static_cast<char>('0' + v);
        return s;
    }

    // Empty cells whose candidates have lost the solution's digit, and filled cells that differ.
    std::string faults(const std::string& sol) const {
        std::string out;
        for (int i = 0; i < 81; ++i) {
            const int c = i % 9, r = i / 9;
            const char d = sol[static_cast<size_t>(i)];
            const std::string& here = f.cellDigit(c, r);
            const bool bad = here.empty() ? f.candText(c, r).find(d) == std::string::npos : here[0] != d;
            if (bad) out += "(" + std::to_string(c + 1) + "," + std::to_string(r + 1) + ")";
        }
        return out;
    }

    // The digits and the region memberships on the board: for each region digit, the cells
    // whose code holds it.
    struct Layout {
        std::string digits;                   // 81 characters, "." for an empty cell
        std::array<std::set<int>, 9> regions;
    };
    Layout layout() const {
        Layout out;
        out.digits = board();
        for (int i = 0; i < 81; ++i)
            for (char k : f.regionCode(i % 9, i / 9))
                if (k >= '1' && k <= '9') out.regions[static_cast<size_t>(k - '1')].insert(i);
        return out;
    }

    // Whether b is a turned as the disguise turns (reflections and transposition), with its
    // digits exchanged one for one (keepDigits: not exchanged) and the same regions.
    static bool sameUpToDisguise(const Layout& a, const Layout& b, bool keepDigits) {
        for (int m = 0; m < 8; ++m) {
            auto moved = [m](int i) {
                int c = i % 9, r = i / 9;
                if (m & 1) c = 8 - c;
                if (m & 2) r = 8 - r;
                if (m & 4) std::swap(c, r);
                return c + 9 * r;
            };
            bool same = true;
            std::map<char, char> to, from;
            for (int i = 0; i < 81 && same; ++i) {
                const char x = a.digits[static_cast<size_t>(i)], y = b.digits[static_cast<size_t>(moved(i))];
                if ((x == '.') != (y == '.')) same = false;
                else if (x != '.') {
                    same = to.emplace(x, y).first->second == y && from.emplace(y, x).first->second == x &&
                           (!keepDigits || x == y);
                }
            }
            // As sets of cells: a fixed layout (diagonals, disjoint groups) is numbered afresh.
            std::set<std::set<int>> turned, theirs(b.regions.begin(), b.regions.end());
            for (const auto& region : a.regions) {
                std::set<int> t;
                for (int i : region) t.insert(moved(i));
                turned.insert(t);
            }
            if (same && turned == theirs) return true;
        }
        return false;
    }

    // Line n of kind k's list on the board, as the previous/next commands pick it.
    void loadLine(int k, int n) {
        f.listPos = n;
        f.useListPos = true;
        f.colorpuzlku_Click(k);
        f.useListPos = false;
    }

    // The line is in kind k's list once and in no other kind's; it is loaded from there (false
    // when it is not in that list).
    bool loadFromItsOwnList(int k, const std::string& line) {
        int at = -1;
        for (int j = 0; j < 6; ++j) {
            f.colorpuzlku_Click(j);
            const auto items = f.List5.items();
            EXPECT_EQ(std::count(items.begin(), items.end(), line), j == k ? 1 : 0) << kLetters[j] << ": " << line;
            const auto found = std::find(items.begin(), items.end(), line);
            if (j == k && found != items.end()) at = static_cast<int>(found - items.begin());
        }
        if (at < 0) {
            ADD_FAILURE() << "not in its own list: " << line;
            return false;
        }
        loadLine(k, at);
        const auto& kind = variants::variantKinds()[static_cast<size_t>(k)];
        EXPECT_EQ(f.form.tag.substr(0, 1), kind.letter);
        EXPECT_EQ(f.oddEvenMode, kind.oddEven);
        EXPECT_EQ(f.noBoxes, kind.noBoxes);
        return true;
    }

    // One solution under the kind's rules, every candidate keeps it, and the solve command
    // reaches it.
    void expectSolvedUnderItsRules() {
        const std::string sol = solution();
        ASSERT_EQ(sol.size(), 81u) << "one solution under the kind's rules";
        EXPECT_EQ(faults(sol), "");
        f.look2_Click(0);
        EXPECT_EQ(board(), sol);
    }
};

TEST_F(RegionVariantTest, EachBuiltInPuzzleSolvesUnderItsKindsRules) {
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(kLetters[k]);
        const auto& kind = variants::variantKinds()[static_cast<size_t>(k)];
        f.colorpuzlku_Click(k);
        EXPECT_EQ(f.form.tag, std::string(kind.letter) + "  1/1");
        EXPECT_EQ(f.form.caption(), std::string(kind.windowCaption) + "  " + kind.letter + "  1/1");
        EXPECT_EQ(f.Label3.caption(), f.form.tag);
        EXPECT_EQ(f.listPos, 0);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(f.colorpuzlku[static_cast<size_t>(i)]->checked(), i == k);
        EXPECT_FALSE(f.puzldouble->checked() || f.colors->checked() || f.ranqt[0]->checked());
        EXPECT_EQ(f.lastBankLine, -1);
        EXPECT_EQ(f.oddEvenMode, k == 2);
        EXPECT_EQ(f.noBoxes, k == 4 || k == 5);

        const std::string sol = solution();
        ASSERT_EQ(sol.size(), 81u) << "one solution under the kind's rules";
        EXPECT_EQ(faults(sol), "") << "the rule candidates keep every solution digit";

        // The silent rating finishes under the same rules and puts the board back.
        const std::string before = board();
        EXPECT_LT(f.levelno3(), 30000);
        EXPECT_EQ(board(), before);
        EXPECT_EQ(faults(sol), "");

        // F12 in its two presses, to the end.
        f.ansone->setChecked(false);
        for (int press = 0; press < 2 * 81 && board().find('.') != std::string::npos; ++press) f.ansone_Click();
        EXPECT_EQ(board(), sol);

        // The solve command on a fresh load (another disguise).
        f.colorpuzlku_Click(k);
        const std::string sol2 = solution();
        ASSERT_EQ(sol2.size(), 81u);
        f.look2_Click(0);
        EXPECT_EQ(board(), sol2);
        EXPECT_EQ(f.form.caption().rfind("數獨   解答完成", 0), 0u) << f.form.caption();
    }
}

TEST_F(RegionVariantTest, SolverNeverRemovesASolutionDigitOnGeneratedPuzzles) {
    std::mt19937_64 rng(5);
    for (int k = 0; k < 6; ++k) {
        for (int n = 0; n < 24; ++n) {
            const varmake::Carved p = varmake::carveVariant(k, rng);
            const std::string text = varmake::variantText(p.variant, p.givens, p.solution);
            SCOPED_TRACE(text);
            f.oddEvenMode = k == 2;
            f.noBoxes = k == 4 || k == 5;
            f.dataloadcolor(text);
            const std::string sol = solution();
            ASSERT_EQ(sol.size(), 81u);
            ASSERT_EQ(faults(sol), "") << "after the load";
            f.explainMode = 2;
            f.candSavedValid = false;
            f.reloadsf00(0);
            f.explainMode = 0;
            ASSERT_EQ(faults(sol), "") << "after a full driver run, trail " << f.techTrail;
            for (int step = 0; step < 8 && board().find('.') != std::string::npos; ++step) f.solveStep(0);
            ASSERT_EQ(faults(sol), "") << "after explained steps, trail " << f.techTrail;
        }
    }
}

TEST_F(RegionVariantTest, VariantListsTakeTheMatchingLinesOfBothFiles) {
    // Each line with the kind letters that list it.
    const std::vector<std::pair<std::string, std::string>> lines = {
        {"x", "001///xx   "},             // trailing blanks trimmed first
        {"", "002///xx12"},               // the tag must end the line for x
        {"c", "003///cc0102"},
        {"p", "013///0102"},              // a cell pair right after the first "///"
        {"z", "   004///zz"},
        {"b", "005///bb1011"},
        {"p", "006///pp0011"},
        {"q", "007///qq"},
        {"q", "008///"},
        {"b", "009///123///bb11"},        // entered cells, then their kind's tag
        {"", "010 no separator"},
        {"", "011///9a"},                 // 9 is no board column
        {"cq", "012///cc01///qq"},        // two tags: listed once by each kind
        {"b", "014///0102bb"},            // cells, then their kind's tag
        {"c", "015///0102cc"},
        {"p", "016///0102pp"},
    };
    const size_t half = lines.size() / 2;
    std::string first, second;
    for (size_t i = 0; i < lines.size(); ++i) (i < half ? first : second) += lines[i].second + "\r\n";
    dir.write("puzlother.txt", first);
    dir.write("puzlother2.txt", second);

    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(kLetters[k]);
        f.List5.clear();
        f.List5.addItem("builtin");
        f.Listload(kLetters[k]);
        std::vector<std::string> want{"builtin"};
        for (const auto& l : lines) {
            if (l.first.find(kLetters[k]) != std::string::npos) want.push_back(variants::trimBlanks(l.second));
        }
        EXPECT_EQ(f.List5.items(), want);
        EXPECT_TRUE(f.colorpuzlku[static_cast<size_t>(k)]->checked());
    }
}

TEST_F(RegionVariantTest, TheBankedFileIsListedWithoutTheFirstFile) {
    // Neither file: the list keeps what the command put in, and no flag changes.
    f.List5.clear();
    f.List5.addItem("kept");
    f.oddEvenMode = true;
    f.Listload("x");
    EXPECT_EQ(f.List5.items(), std::vector<std::string>{"kept"});
    EXPECT_TRUE(f.oddEvenMode);

    // Only the file that the bank command writes.
    dir.write("puzlother2.txt", "001///xx\n");
    f.colorpuzlku_Click(1);
    EXPECT_EQ(f.List5.items(), (std::vector<std::string>{variants::builtinVariantText(1), "001///xx"}));
    EXPECT_EQ(f.form.tag, "x  " + std::to_string(f.listPos + 1) + "/2");
    f.List5.clear();
    f.List5.addItem("kept");
    f.Listload("x");
    EXPECT_EQ(f.List5.items(), (std::vector<std::string>{"kept", "001///xx"}));
    f.Listload("DB");
    EXPECT_EQ(f.List5.items(), variants::builtinOverlapRecords());
    EXPECT_EQ(f.List5.listCount(), 33);
}

TEST_F(RegionVariantTest, AnEditedAndBankedVariantComesBackInItsOwnListAsTheSamePuzzle) {
    std::string builtins;
    for (int k = 0; k < 6; ++k) builtins += variants::builtinVariantText(k) + "\r\n";
    // One case: an ASSERT ends that case only.
    auto bankAndReload = [&](int k, bool firstFile) {
        std::filesystem::remove(dir.path() / "puzlother.txt");
        std::filesystem::remove(dir.path() / "puzlother2.txt");
        if (firstFile) dir.write("puzlother.txt", builtins);

        // The built-in puzzle, "修改模式", one more solution digit typed, Ctrl+W.
        loadLine(k, 0);
        const std::string sol0 = solution();
        ASSERT_EQ(sol0.size(), 81u);
        f.edittp_Click();
        const size_t empty = board().find('.');
        f.curCol = static_cast<int>(empty % 9);
        f.curRow = static_cast<int>(empty / 9);
        f.Form_KeyUp(sol0[empty], 0);
        const Layout banked = layout();
        f.randqust_Click();

        std::ifstream in(dir.path() / "puzlother2.txt", std::ios::binary);
        std::string line, extra;
        std::getline(in, line);
        line = variants::trimBlanks(line);
        ASSERT_FALSE(line.empty());
        EXPECT_FALSE(std::getline(in, extra)) << "one line banked";

        if (!loadFromItsOwnList(k, line)) return;
        EXPECT_TRUE(sameUpToDisguise(banked, layout(), k == 2)) << line;
        expectSolvedUnderItsRules();
    };
    for (bool firstFile : {false, true})
        for (int k = 0; k < 6; ++k) {
            SCOPED_TRACE(std::string(kLetters[k]) + (firstFile ? " with puzlother.txt" : " without puzlother.txt"));
            bankAndReload(k, firstFile);
        }
}

TEST_F(RegionVariantTest, EditModeShowsEveryRegionOfAnIrregularBoardInItsColour) {
    f.colorpuzlku_Click(4);
    sink.clear();
    f.edittp_Click();
    const int cs = f.cellSize;
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r) {
            const std::string& code = f.regionCode(c, r);
            ASSERT_FALSE(code.empty());
            const ui::DrawOp* fill = nullptr;
            for (const auto& op : sink.ops)
                if (op.kind == ui::DrawOp::FilledBox && op.x1 == 220 + c * cs && op.y1 == 220 + r * cs) fill = &op;
            ASSERT_NE(fill, nullptr) << c << "," << r;
            EXPECT_EQ(fill->colour, f.clrkk(code[0] - '1')) << c << "," << r;
        }
}

TEST_F(RegionVariantTest, OddEvenAndColourLinesWithTheirTagAfterTheCellsPlayAsTheirKind) {
    // The form the bank command once wrote: "givens///" the cells, then "bb" or "cc".
    for (int k : {2, 0}) {
        SCOPED_TRACE(kLetters[k]);
        const std::string builtin = variants::builtinVariantText(k);
        const size_t sep = builtin.find("///");
        const std::string line = builtin.substr(0, sep + 3) + builtin.substr(sep + 5) + builtin.substr(sep + 3, 2);
        dir.write("puzlother2.txt", line + "\r\n");
        loadLine(k, 0);
        const Layout want = layout();

        if (!loadFromItsOwnList(k, line)) continue;
        EXPECT_TRUE(sameUpToDisguise(want, layout(), k == 2));
        expectSolvedUnderItsRules();
    }
}

TEST_F(RegionVariantTest, PreviousAndNextStepThroughTheVariantList) {
    // Three diagonal puzzles: the built-in one and two from the file (the built-in one's givens).
    const std::string builtin = variants::builtinVariantText(1);
    dir.write("puzlother.txt", builtin + "\n" + builtin + "\n");
    f.colorpuzlku_Click(1);
    ASSERT_EQ(f.List5.listCount(), 3);
    f.listPos = 0;
    f.nexttop_Click(1);
    EXPECT_EQ(f.listPos, 1);
    EXPECT_EQ(f.form.tag, "x  2/3");
    EXPECT_EQ(f.form.caption(), "中央數獨  x  2/3");
    EXPECT_FALSE(f.useListPos);
    f.nexttop_Click(1);
    EXPECT_EQ(f.form.tag, "x  3/3");
    // Past the end, and before the start: a random line, whose index is kept.
    for (int step : {1, 0}) {
        f.listPos = step == 1 ? 2 : 0;
        f.nexttop_Click(step);
        EXPECT_GE(f.listPos, 0);
        EXPECT_LT(f.listPos, 3);
        EXPECT_EQ(f.form.tag, "x  " + std::to_string(f.listPos + 1) + "/3");
    }
}

TEST_F(RegionVariantTest, NewVariantPuzzleStartsANewMoveHistory) {
    f.colorpuzlku_Click(3);
    // Enter one solution digit and then load another variant puzzle: undo finds nothing to take.
    const std::string sol = solution();
    ASSERT_EQ(sol.size(), 81u);
    const size_t i = board().find('.');
    f.curCol = static_cast<int>(i % 9);
    f.curRow = static_cast<int>(i / 9);
    f.Form_KeyUp(sol[i], 0);
    ASSERT_EQ(f.moveCount, 1);
    f.colorpuzlku_Click(0);
    EXPECT_EQ(f.moveCount, 0);
    const std::string before = board();
    f.backone_Click();
    EXPECT_EQ(board(), before);
}

TEST_F(RegionVariantTest, HostileListLinesLoadOnlyWhatNamesTheBoard) {
    // Groups off the board or without a digit 1..9, and runs reaching past the edge, are passed
    // over; a listed line of an irregular puzzle can hold any of them.
    dir.write("puzlother.txt", "005A1593000A///pp80x9\n005///pp44x9\n");
    for (int line : {1, 2}) {
        SCOPED_TRACE(line);
        f.listPos = line;
        f.useListPos = true;
        f.colorpuzlku_Click(4);
        f.useListPos = false;
        ASSERT_EQ(f.List5.listCount(), 3);
        int filled = 0, coded = 0;
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) {
                filled += f.cellDigit(c, r).empty() ? 0 : 1;
                coded += f.regionCode(c, r).empty() ? 0 : 1;
            }
        EXPECT_EQ(filled, 1) << "only the group 005 names a cell and a digit";
        EXPECT_EQ(coded, 1) << "only the anchor of the run is numbered";
        EXPECT_EQ(f.form.tag, "p  " + std::to_string(line + 1) + "/3");
    }
}

// A list line of a puzzle in progress (givens, "///", the player's digits, "///", the layout):
// the digits entered are relabelled with the givens, so every load is the same puzzle with the
// same right entries, and F12 and the solve command finish it.
TEST_F(RegionVariantTest, AListLineWithEnteredDigitsLoadsWithItsEntriesRight) {
    const struct {
        const char* what;
        int kind;
        bool emptyLayout;  // "givens///entries///": no boxes, no layout
        bool builtin;      // the built-in puzzle (of a kind with fixed units), else a generated one
    } cases[] = {{"built-in diagonal", 1, false, true}, {"colour", 0, false, false},
                 {"diagonal", 1, false, false},         {"odd/even", 2, false, false},
                 {"disjoint", 3, false, false},         {"irregular", 4, false, false},
                 {"no boxes", 5, false, false},         {"no boxes, empty layout", 5, true, false}};
    std::mt19937_64 rng(19);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        varmake::Carved p = varmake::carveVariant(c.kind, rng);
        std::string plain = varmake::variantText(p.variant, p.givens, p.solution);
        if (c.builtin) {
            plain = variants::builtinVariantText(c.kind);
            p.givens.assign(81, 0);
            for (size_t i = 0; i + 2 < plain.find("///"); i += 3)
                p.givens[static_cast<size_t>(varmake::idx(plain[i] - '0', plain[i + 1] - '0'))] =
                    static_cast<std::uint8_t>(plain[i + 2] - '0');
            p.solution = unitsolve::Solver::solve(p.variant.problem, p.givens, 2, nullptr, 20000000).first;
        }
        std::string entries;
        for (int i = 0; i < 81 && entries.size() < 18; ++i)
            if (p.givens[static_cast<size_t>(i)] == 0)
                entries += varmake::cellPair(i % 9, i / 9) + std::to_string(p.solution[static_cast<size_t>(i)]);
        const size_t sep = plain.find("///");
        const std::string line =
            plain.substr(0, sep) + "///" + entries + "///" + (c.emptyLayout ? "" : plain.substr(sep + 3));
        dir.write("puzlother.txt", line + "\n");

        // One case's failure does not hide the others'.
        [&] {
            for (int load = 0; load < 20; ++load) {
                SCOPED_TRACE(load);
                f.listPos = 1;
                f.useListPos = true;
                f.colorpuzlku_Click(c.kind);
                f.useListPos = false;
                ASSERT_EQ(f.List5.list(1), line);
                int entered = 0;
                for (int i = 0; i < 81; ++i)
                    entered += !f.cellDigit(i % 9, i / 9).empty() && f.givenFlag(i % 9, i / 9) == 0;
                ASSERT_EQ(entered, 6);
                const std::string sol = solution();
                ASSERT_EQ(sol.size(), 81u) << "givens and entries together: one solution";
                ASSERT_EQ(faults(sol), "");
                if (load == 18) {
                    f.ansone->setChecked(false);
                    for (int press = 0; press < 2 * 81 && board().find('.') != std::string::npos; ++press) f.ansone_Click();
                    EXPECT_EQ(board(), sol);
                } else if (load == 19) {
                    f.look2_Click(0);
                    EXPECT_EQ(board(), sol);
                }
            }
        }();
    }
}

TEST_F(RegionVariantTest, OddEvenPuzzleKeepsItsDigits) {
    const std::string text = variants::builtinVariantText(2);
    std::multiset<char> want;
    for (size_t p = 2; p < text.find("///"); p += 3) want.insert(text[p]);
    for (int n = 0; n < 5; ++n) {
        f.colorpuzlku_Click(2);
        std::multiset<char> got;
        for (char ch : board())
            if (ch != '.') got.insert(ch);
        EXPECT_EQ(got, want);
    }
}

}  // namespace
