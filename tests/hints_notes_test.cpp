// The hint levels, the next-position hint, the notes and the refresh of the hint data, played
// through the menus of the in-memory backend.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "bench/puzzle_sets.h"
#include "tests/fixture.h"

namespace {

using testing_support::BoardFixture;
using ui::DrawOp;

// Loaded by SetUp before every test; ADigitTypedAfterTheNotesGoesToTheChosenCell counts on its 32
// givens.
const std::string kEasy = "003020600900305001001806400008102900700000008006708200002609500800203009005010300";
// Needs more than singles, so the rating leaves ladder letters in the trail.
const std::string kHarder = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

// Splits on '\r' alone and keeps every piece: "a\rb" gives {"a", "b"}, "a\r" gives {"a", ""} and
// an empty text gives {""}, so a trailing '\r' adds one empty line.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    size_t pos = 0;
    for (size_t end; (end = text.find('\r', pos)) != std::string::npos; pos = end + 1) out.push_back(text.substr(pos, end - pos));
    out.push_back(text.substr(pos));
    return out;
}

// Each test starts after Form_Load with kEasy loaded and the drawing record empty.
struct HintsNotesTest : BoardFixture {
    void SetUp() override {
        // A fixed seed makes every random choice the same on each run.
        platform.random().seed(11);
        platform.clockSeconds = 1000;  // both clocks stand still: the rating takes "0.0" seconds
        f.Form_Load();
        load(kEasy);
    }
    // Clearing after the load leaves in the record only what the action under test draws.
    void load(const std::string& line) {
        f.dataloading(bench_data::puzzleText(line), 0);
        sink.clear();
    }
    std::pair<std::string, ui::Colour> status() const {
        for (auto it = sink.ops.rbegin(); it != sink.ops.rend(); ++it)
            if (it->kind == DrawOp::Text && it->x1 == 100 && it->y1 == 9 * f.cellSize + 300) return {it->text, it->colour};
        return {"<none>", 0};
    }
    // Candidates written small into the cells.
    int candidateTexts() const {
        int n = 0;
        // Each matching op adds its bool as 0 or 1.
        for (const auto& op : sink.ops) n += op.kind == DrawOp::Text && op.fontSize == 8;
        return n;
    }
    // Index of the one checked hint item, or -1 when none is checked; a second checked item fails
    // the test.
    int checkedHint() const {
        int n = -1;
        for (size_t i = 0; i < f.hint.size(); ++i)
            if (f.hint[i]->checked()) { EXPECT_EQ(n, -1) << "more than one level"; n = static_cast<int>(i); }
        return n;
    }
    std::vector<std::string> list3() const { return f.List3.items(); }
};

// ---- hint levels ----

TEST_F(HintsNotesTest, EachLevelSetsItsMarksCandidatesAndList) {
    // written means wtht[0] is checked and candidates are drawn, trailEmptied that techTrail no
    // longer starts with the "#" marker, and listShown that List3 is visible.
    struct Case { int level; bool written; bool trailEmptied; bool listShown; };
    // The levels go up and back down, so leaving levels 2 and 3 must hide the list again, and
    // leaving level 1 must stop the candidates.
    const Case cases[] = {{0, false, false, false}, {1, true, false, false}, {2, true, true, true}, {3, true, true, true},
                          {1, true, false, false}, {0, false, false, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.level);
        // The marker tells a level that rebuilds the trail from one that leaves it: rfind('#', 0)
        // is 0 only while the text still starts with '#'.
        f.techTrail = "#";
        sink.clear();
        f.hint[static_cast<size_t>(k.level)]->click();
        EXPECT_EQ(checkedHint(), k.level);
        EXPECT_EQ(f.wtht[0]->checked(), k.written);
        EXPECT_EQ(candidateTexts() > 0, k.written);
        EXPECT_EQ(f.techTrail.rfind('#', 0) != 0, k.trailEmptied) << f.techTrail;
        EXPECT_EQ(f.List3.visible(), k.listShown);
        if (k.listShown) {
            EXPECT_GT(f.List3.listCount(), 0);
        }
        EXPECT_EQ(f.explainMode, 0);
    }
}

// ---- next-position hint ----

TEST_F(HintsNotesTest, NextPositionCirclesACellWithoutFillingIt) {
    // Starting from level 0 shows the command raising the level on its own.
    f.hint[0]->click();
    const std::string before = f.Getss();
    sink.clear();
    f.hintnext->click();

    EXPECT_EQ(checkedHint(), 1) << "level 0 moves on to 基本提示";
    EXPECT_EQ(candidateTexts(), 0) << "but nothing is written yet";
    EXPECT_FALSE(f.wtht[0]->checked());
    // The board text and the current cell stay as they were; the circled cell is one whose
    // candidate text holds a single digit.
    EXPECT_EQ(f.Getss(), before);
    EXPECT_TRUE(f.cellDigit(f.curCol, f.curRow).empty());
    EXPECT_EQ(f.candText(f.curCol, f.curRow).size(), 1u);
    // The red circle sits in the middle of the current cell with a radius of 0.4 of a cell,
    // rounded: for a cellSize of 100 and column 2 the centre x is 200 + 200 + 50 = 450 and the
    // radius is 40.
    const int cs = f.cellSize;
    bool circled = false;
    for (const auto& op : sink.ops)
        circled |= op.kind == DrawOp::Circle && op.colour == 0xFF0000 && op.x1 == 200 + cs * f.curCol + cs / 2 &&
                   op.y1 == 200 + cs * f.curRow + cs / 2 && op.x2 == static_cast<int>(0.4 * cs + 0.5);
    EXPECT_TRUE(circled);
}

TEST_F(HintsNotesTest, NextPositionInEditModeLeavesNoPatternDrawingAfterACancel) {
    f.edittp_Click();
    f.drawnumb(0, 0, "4");
    // The queued answer goes to the one message the command shows.
    platform.answers = {ui::ID_CANCEL};
    f.hintnext_Click();
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_FALSE(f.drawMarks);
}

// ---- notes ----

TEST_F(HintsNotesTest, RulesTextHasSeventeenLines) {
    // The rules text joins its lines with '\r'.
    const std::string text = f.helpwdClick();
    const auto lines = split(text);
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], "基本規則:  直,橫,九宮格 1-9 數字, 不可重複 ");
    EXPECT_EQ(lines[6], "進階提示:  增加: ");
    EXPECT_EQ(lines[16], "     開始連續輸入0-9數字 (0是空格)");
    // A '\r' at the end would make split return 18 pieces.
    EXPECT_NE(text.back(), '\r');
}

TEST_F(HintsNotesTest, NotesOnOddEvenAndNoBoxVariantsRateNothing) {
    // Each round leaves only one colorpuzlku item checked, 2 and then 5.
    for (int item : {2, 5}) {
        SCOPED_TRACE(item);
        for (auto* i : f.colorpuzlku) i->setChecked(false);
        f.colorpuzlku[static_cast<size_t>(item)]->setChecked(true);
        f.List1.clear();
        f.List1.addItem("kept");  // a rating would empty the solve log
        f.helpwd->click();
        // The notes keep the rules text with one '\r' added and list its lines in List3, while the
        // solve log keeps its single line.
        EXPECT_EQ(f.explainText, f.helpwdClick() + "\r");
        EXPECT_EQ(list3(), split(f.helpwdClick()));
        EXPECT_EQ(f.List1.listCount(), 1);
        // Nothing stands on either side of the slash, so there is no rating line and no trail, and
        // the colour is 0xFF.
        EXPECT_EQ(status(), std::make_pair(std::string("/"), ui::Colour{0xFF}));
    }
}

TEST_F(HintsNotesTest, NotesShowTheRatingItsTimeAndTheTrailLegend) {
    struct Legend { char letter; const char* line; };
    const Legend legend[] = {
        {'a', " a  依同行列數字 刪除延伸數字"}, {'b', " b  單格定值"},
        {'c', " c  二數字獨立 雙格定值"},     {'e', " e  三格固定數"},
        {'f', " f  三數固定格"},              {'g', " g  四數固定格"},
        {'h', " h  個別數字,形成矩型,對角頂點會有此數"},
        {'k', " k  三組數對  刪除 "},         {'m', " m  三鏈式橫列,直行"},
        {'p', " p  假設數字組 排除錯誤 (Colors)"},
        {'q', " q  假設數字組  兩,三起點測試 (Colors)"},
    };
    // levelPart is the text expected between the rating and the time: none for levels 0 and 1,
    // "<1234>  " for 1234.
    struct Case { const std::string* puzzle; int level; const char* levelPart; };
    const Case cases[] = {{&kEasy, 0, ""}, {&kEasy, 1, ""}, {&kHarder, 1234, "<1234>  "}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.level));
        load(*k.puzzle);
        const std::string board = f.Getss();
        // Set after the load, so the notes show this value.
        f.puzzleLevel = k.level;
        f.helpwd->click();

        EXPECT_EQ(f.Getss(), board) << "the rating puts the board back";
        const auto items = list3();
        const auto rules = split(f.helpwdClick());
        // The rules come first, then at least the rating line and the trail.
        ASSERT_GE(items.size(), rules.size() + 2);
        EXPECT_TRUE(std::equal(rules.begin(), rules.end(), items.begin()));

        const std::string line = items[rules.size()];
        std::smatch m;
        // Group 1 is the text bw07 gives for the number in group 2, and group 3 is the level part;
        // the time reads "0.0" because the clocks stand still.
        ASSERT_TRUE(std::regex_match(line, m, std::regex("此題難度:(.*) ([0-9]+)  (.*)0\\.0秒 "))) << line;
        EXPECT_EQ(m[1].str(), f.bw07(std::stod(m[2].str())));
        EXPECT_EQ(m[3].str(), k.levelPart);

        const std::string trail = items[rules.size() + 1];
        EXPECT_EQ(trail, f.techTrail);
        std::vector<std::string> legendWanted;
        for (const Legend& l : legend)
            if (trail.find(l.letter) != std::string::npos) legendWanted.emplace_back(l.line);
        // After the trail comes one legend line for each letter the trail holds, in the table's
        // order; a letter missing from the table adds no line.
        EXPECT_EQ(std::vector<std::string>(items.begin() + static_cast<std::ptrdiff_t>(rules.size()) + 2, items.end()),
                  legendWanted);
        if (k.puzzle == &kHarder) {
            EXPECT_FALSE(legendWanted.empty()) << trail;
        }
        // The status joins the rating line and the trail with "/".
        EXPECT_EQ(status(), std::make_pair(line + "/" + trail, ui::Colour{0xFF}));
        EXPECT_FALSE(f.busy);
    }
}

TEST_F(HintsNotesTest, ADigitTypedAfterTheNotesGoesToTheChosenCell) {
    // (1,1) of the easy puzzle is open and takes a 4; the rating fills many other cells on its way.
    f.curCol = 0;
    // Chooses the cell the typed digit goes to.
    f.curRow = 0;
    f.helpwd->click();
    f.keyDigit('4');
    EXPECT_EQ(f.cellDigit(0, 0), "4");
    // All 81 cells are counted: the rating fills cells but puts the board back, so only the typed
    // digit may be new.
    int entered = 0;
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r) entered += !f.cellDigit(c, r).empty();
    EXPECT_EQ(entered, 33) << "only the typed digit joins the 32 givens";
}

TEST_F(HintsNotesTest, NotesAreIgnoredWhileAnotherCommandRuns) {
    f.explainText = "untouched";
    // While busy is set, the notes command must return without touching explainText.
    f.busy = true;
    f.helpwd->click();
    EXPECT_EQ(f.explainText, "untouched");
    f.busy = false;
}

// ---- refresh of the hint data ----

TEST_F(HintsNotesTest, RefreshClearsTheFilterAndShowsTheList) {
    // listShown is false only at level 0.
    struct Case { int level; bool listShown; };
    const Case cases[] = {{1, true}, {3, true}, {0, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.level);
        f.hint[static_cast<size_t>(k.level)]->click();
        // A checked filter item that the refresh must clear.
        f.wrt[3]->setChecked(true);
        const std::string board = f.Getss();
        f.wtrfresh->click();
        // Every wrt item ends unchecked, and the board text stays as it was.
        for (auto* item : f.wrt) EXPECT_FALSE(item->checked());
        EXPECT_FALSE(f.drawMarks);
        EXPECT_EQ(f.explainMode, 0);
        EXPECT_EQ(f.List3.visible(), k.listShown);
        EXPECT_EQ(f.Getss(), board);
    }
}

}  // namespace
