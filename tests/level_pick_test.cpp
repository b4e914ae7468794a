// The level commands and the "Colors" command: which line is drawn, what it leaves in the
// window's fields, captions and check marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/fixture.h"

namespace {

using testing_support::BoardFixture;

const std::string kPuzzle = "005885113775221667";  // three point-symmetric pairs as groups
// The same shape with digits that keep the placement rules: bank files must hold such lines.
const std::string kSound = "005884113776221669";

// Bank line whose level is its own sort position when the levels are 0, 1, 2, ...
std::string bankLine(int level, char cls = 't', const std::string& code = kPuzzle) {
    // Five digits, the class letter and the terminator fit in the buffer for any level up to
    // 99999.
    char head[16];
    std::snprintf(head, sizeof head, "%05d%c", level, cls);
    return head + code;
}

struct LevelPickTest : BoardFixture {
    void SetUp() override {
        f.Form_Load();  // the seven level items, the check marks, the hint level
        f.Listsort.clear();
        // A fixed seed makes the random picks repeat from run to run.
        platform.random().seed(2024);
    }
    void fillBank(int n) {
        // Lines are added from the highest level down, so position i holds level i only because
        // the list sorts them.
        for (int i = n - 1; i >= 0; --i) f.Listsort.addItem(bankLine(i));  // the list sorts them
    }
};

struct Band {
    int lines;
    int level;
    int first, last;  // the positions the band may give, both included
};

// Band b runs from Int(b * n / 7) to the last position below (b + 1) * n / 7.
const Band kBands[] = {
    {700, 0, 0, 99},          {700, 6, 600, 699},         {1000, 1, 142, 285},
    {1000, 0, 0, 142},        {1000, 6, 857, 999},        {206, 3, 88, 117},
    {40000, 4, 22857, 28571}, {40000, 6, 34285, 39999},  // positions beyond 32,767
};

// For 1000 lines at level 1, 1000 / 7 ≈ 142.86 gives 142, and 2000 / 7 ≈ 285.71 makes 285 the last
// position; 206 lines at level 3 give 88.29 and 117.71, so positions 88 to 117.
TEST_F(LevelPickTest, EachLevelItemPicksWithinItsSeventh) {
    for (const Band& band : kBands) {
        SCOPED_TRACE("lines " + std::to_string(band.lines) + ", level " + std::to_string(band.level));
        f.Listsort.clear();
        fillBank(band.lines);
        // lo starts above any position and hi below any, so the first pick sets both.
        int lo = band.lines, hi = -1;
        for (int i = 0; i < 300; ++i) {
            f.ranqt[static_cast<size_t>(band.level)]->click();
            ASSERT_GE(f.lastBankLine, band.first);
            ASSERT_LE(f.lastBankLine, band.last);
            // bankPos points one past the line read, and puzzleLevel equals the position because
            // fillBank made each level its own sort position.
            ASSERT_EQ(f.bankPos, f.lastBankLine + 1);
            ASSERT_EQ(f.puzzleLevel, f.lastBankLine);  // the line at that position was read
            lo = std::min(lo, f.lastBankLine);
            hi = std::max(hi, f.lastBankLine);
        }
        // The draws spread over the band rather than sticking to one line.
        const int quarter = (band.last - band.first) / 4;
        EXPECT_LT(lo, band.first + quarter);
        EXPECT_GT(hi, band.last - quarter);
    }
}

// Near a whole-number border the single-precision sum decides the line: find draws where it
// and the exact sum fall on different lines, and check the pick follows the former.
TEST_F(LevelPickTest, TheBandPositionIsSummedInSinglePrecision) {
    const struct {
        int lines, level;
    } cases[] = {{1000, 1}, {1000, 5}, {40000, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE("lines " + std::to_string(c.lines) + ", level " + std::to_string(c.level));
        f.Listsort.clear();
        fillBank(c.lines);
        // Mirrors the pick's arithmetic: band and start as floats with their sum floored, while
        // the double sums give the exact line.
        const float band = static_cast<float>(c.lines) / 7;
        const double exactBand = static_cast<double>(c.lines) / 7;
        const std::uint64_t seed = 7;
        platform.random().seed(seed);
        long long skip = 0;
        long long single = 0, exact = 0;
        // Draws are tried one after another from the seed until one gives a float line that
        // differs from the exact line yet stays inside the band; draws that round to 1.0f as
        // floats are passed over.
        for (;; ++skip) {
            ASSERT_LT(skip, 20'000'000) << "no border draw found";
            const double r = platform.random().next();
            const float rs = static_cast<float>(r);
            if (rs >= 1.0f) continue;
            const float part = rs * band;
            const float start = static_cast<float>(c.level) * band;
            const float sum = part + start;
            single = static_cast<long long>(std::floor(sum));
            exact = static_cast<long long>(std::floor(r * exactBand + c.level * exactBand));
            // Last position of the band, ceil of (level + 1) × n / 7 less one: 285 for 1000 lines
            // at level 1.
            const long long bandEnd = static_cast<long long>(std::ceil((c.level + 1) * exactBand)) - 1;
            if (single != exact && single <= bandEnd) break;
        }
        // Reseeding and spending skip draws makes the found draw the next one pickLvlQust takes.
        platform.random().seed(seed);
        for (long long i = 0; i < skip; ++i) platform.random().next();
        f.pickLvlQust(c.level);
        EXPECT_EQ(f.lastBankLine, single) << "the exact sum gives " << exact;
    }
}

TEST_F(LevelPickTest, PicksContinueTheSequenceSeededOnce) {
    fillBank(700);
    platform.clockSeconds = 43200;  // every pick within one second
    // Twelve picks at level 2 within the same clock second.
    auto sheet = [this] {
        std::vector<int> picks;
        for (int i = 0; i < 12; ++i) {
            f.pickLvlQust(2);
            picks.push_back(f.lastBankLine);
        }
        return picks;
    };
    platform.random().seed(99);
    const std::vector<int> first = sheet();
    platform.random().seed(99);
    EXPECT_EQ(sheet(), first);  // nothing but the one seed decides the picks
    EXPECT_GT(std::count_if(first.begin(), first.end(), [&](int k) { return k != first[0]; }), 0)
        << "a sheet of one second must not repeat one puzzle";
    // rndArg holds the clock value the picks were made at.
    EXPECT_EQ(f.rndArg, 43200);
}

// pattern goes into fixedPattern, position is the expected 0-based line, and bar is the expected
// Label3 caption.
struct Fixed {
    int pattern;
    int lines;
    int position;
    const char* bar;
};

// Pattern 5 loads position 4; a pattern past the line count, 701 or 30000 for 700 lines, loads the
// last line, 699, and the bar shows 700.
const Fixed kFixed[] = {
    {5, 700, 4, "1------5------700"},
    {701, 700, 699, "1------700------700"},    // beyond the list: the last line
    {30000, 700, 699, "1------700------700"},
    {40000, 40000, 39999, "1------40000------40000"},
};

TEST_F(LevelPickTest, AFixedPatternLoadsItsLineWhateverTheLevel) {
    for (const Fixed& c : kFixed) {
        SCOPED_TRACE(c.bar);
        f.Listsort.clear();
        fillBank(c.lines);
        f.fixedPattern = c.pattern;
        // The level is ignored while a pattern is fixed.
        for (int level : {0, 6}) {
            f.pickLvlQust(level);
            EXPECT_EQ(f.lastBankLine, c.position);
            EXPECT_EQ(f.bankPos, c.position + 1);
            EXPECT_EQ(f.Label3.caption(), c.bar);
        }
    }
}

TEST_F(LevelPickTest, TheLineGivesLevelClassCaptionAndStatus) {
    // The one line, "00042a" followed by kPuzzle, gives level 42 and class "a".
    f.Listsort.addItem(bankLine(42, 'a'));
    // Pattern 1 takes the first line.
    f.fixedPattern = 1;
    f.pickLvlQust(0);
    EXPECT_EQ(f.puzzleLevel, 42);
    EXPECT_EQ(f.bankClass, "a");
    EXPECT_EQ(f.form.caption(), "數獨  " + f.bw07(42));
    EXPECT_EQ(f.lvl->caption(), f.bw07(42));
    // Label1 is hidden again after loading but keeps its caption, and the pointer is back to the
    // default.
    EXPECT_FALSE(f.Label1.visible());
    EXPECT_EQ(f.Label1.caption(), "讀取中");
    EXPECT_EQ(platform.mousePointer, ui::PointerDefault);
}

TEST_F(LevelPickTest, ALineWithoutLevelNumberGivesLevelZero) {
    // With a head that is not a number the level falls to 0, and the class still comes from the
    // sixth character.
    f.Listsort.addItem("abcdeq" + kPuzzle);
    f.pickLvlQust(0);
    EXPECT_EQ(f.puzzleLevel, 0);
    EXPECT_EQ(f.bankClass, "q");
    EXPECT_EQ(f.form.caption(), "數獨  " + f.bw07(0));
}

TEST_F(LevelPickTest, TheEnteredPartOfALineEndsInTailText) {
    // The puzzle, then "///", then six entered digits.
    const std::string code = kPuzzle + "///" + "123" + "847";
    f.Listsort.addItem(bankLine(7, 't', code));
    f.fixedPattern = 1;  // no draw for the position: the disguise takes the first draws
    // The same seed twice makes Exangestr repeat the disguise pickLvlQust made, so the tail after
    // "///" can be compared.
    platform.random().seed(5);
    f.pickLvlQust(0);
    platform.random().seed(5);
    const std::string disguised = f.Exangestr(code);
    const size_t sep = disguised.find("///");
    // The separator stays at position 18, the length of kPuzzle.
    ASSERT_EQ(sep, kPuzzle.size());
    EXPECT_EQ(f.tailText, disguised.substr(sep + 3));
    EXPECT_EQ(f.tailText.size(), 6u);

    f.Listsort.clear();
    f.Listsort.addItem(bankLine(7));
    f.pickLvlQust(0);
    EXPECT_EQ(f.tailText, "");  // a line without "///" leaves none from the last one
}

TEST_F(LevelPickTest, AnEmptyListLeavesTheBoardAndTheFieldsAlone) {
    // With Listsort empty, the pick must leave lastBankLine, Label1 and the pointer as they were.
    f.lastBankLine = 3;
    f.pickLvlQust(0);
    EXPECT_EQ(f.lastBankLine, 3);
    EXPECT_FALSE(f.Label1.visible());
    EXPECT_EQ(platform.mousePointer, ui::PointerDefault);
}

TEST_F(LevelPickTest, ALevelItemResetsThePuzzleStateAndTheCheckMarks) {
    // With 70 lines, level 4 covers positions 40 to 49, since 4 × 70 / 7 = 40 and 5 × 70 / 7 = 50.
    fillBank(70);
    f.form.tag = "c";
    f.oddEvenMode = f.noBoxes = f.variantLoaded = f.regionUnits = true;
    module.overlapMode = true;
    f.moveCount = 5;
    f.diffScore = 900;
    f.explainMode = 2;
    f.colors->setChecked(true);
    f.pztriple->setChecked(true);
    f.puzldouble->setChecked(true);
    f.colorpuzlku[3]->setChecked(true);
    f.List1.setVisible(true);

    // One level click must clear every flag, mark and score set above.
    f.ranqt_Click(4);
    EXPECT_EQ(f.form.tag, "");
    EXPECT_FALSE(f.oddEvenMode || f.noBoxes || f.variantLoaded || f.regionUnits || module.overlapMode);
    EXPECT_EQ(f.moveCount, 0);
    EXPECT_EQ(f.diffScore, 0);
    EXPECT_EQ(f.explainMode, 0);  // the basic hint level asks for no explanation
    for (size_t i = 0; i < f.ranqt.size(); ++i) EXPECT_EQ(f.ranqt[i]->checked(), i == 4);
    EXPECT_FALSE(f.colors->checked() || f.pztriple->checked() || f.puzldouble->checked());
    for (auto* item : f.colorpuzlku) EXPECT_FALSE(item->checked());
    EXPECT_FALSE(f.List1.visible());
    EXPECT_GE(f.lastBankLine, 40);
    EXPECT_LE(f.lastBankLine, 49);
}

TEST_F(LevelPickTest, AnAdvancedHintLevelListsTheDeductions) {
    fillBank(70);
    // Level 1 leaves List3 empty, while levels 2 and 3 fill it and rebuild techTrail over the
    // "old" text; explainMode is 0 after each.
    for (int level : {1, 2, 3}) {
        f.hint_Click(level);
        f.List3.clear();
        f.explainMode = 0;
        f.techTrail = "old";
        f.ranqt_Click(0);
        if (level == 1) {
            EXPECT_EQ(f.List3.listCount(), 0) << level;
        } else {
            EXPECT_GT(f.List3.listCount(), 0) << level;
            EXPECT_EQ(f.techTrail.rfind("old", 0), std::string::npos) << level;
        }
        EXPECT_EQ(f.explainMode, 0) << level;
    }
}

// ---- "Colors" ----

struct ColorsTest : LevelPickTest {
    // Sets state the command must keep (List1, the caption) or reset (ranqt[0], the variant flags,
    // the tag).
    void SetUp() override {
        LevelPickTest::SetUp();
        f.List1.clear();
        f.List1.addItem("kept");
        f.form.setCaption("before");
        f.ranqt[0]->setChecked(true);
        f.oddEvenMode = f.variantLoaded = f.regionUnits = f.noBoxes = true;
        f.form.tag = "b";
    }
    // The marks and flags the command sets whether or not it finds a puzzle.
    void expectFlagsAndMarks() {
        EXPECT_TRUE(f.colors->checked());
        for (auto* item : f.ranqt) EXPECT_FALSE(item->checked());
        EXPECT_FALSE(f.oddEvenMode || f.variantLoaded || f.regionUnits || f.noBoxes);
        EXPECT_EQ(f.form.tag, "");
    }
};

// When write is false the file is left removed; otherwise content is written. prompt and title are
// the expected message.
struct NoPuzzleFile {
    const char* what;
    bool write;
    const char* content;
    const char* prompt;
    const char* title;
};

// Missing, or there without a puzzle: each says which.
const NoPuzzleFile kNoPuzzleFiles[] = {
    {"missing", false, "", "無 資料檔   puzlcolors.txt", "無 資料檔 "},
    {"empty", true, "", "puzlcolors.txt 中 沒有可讀的題目", "無 題目 "},
    {"blank and short lines only", true, "\n\r\n   \n00010s<#\n", "puzlcolors.txt 中 沒有可讀的題目", "無 題目 "},
};

TEST_F(ColorsTest, WithoutAPuzzleInTheFileOnlyTheMessageIsShown) {
    for (const NoPuzzleFile& c : kNoPuzzleFiles) {
        SCOPED_TRACE(c.what);
        // Each case starts with the file removed.
        std::filesystem::remove(dir.path() / "puzlcolors.txt");
        if (c.write) dir.write("puzlcolors.txt", c.content);
        platform.messages.clear();
        f.puzzleLevel = 77;
        f.colors_Click();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].prompt, c.prompt);
        EXPECT_EQ(platform.messages[0].title, c.title);
        EXPECT_EQ(platform.messages[0].buttons, 16);
        expectFlagsAndMarks();
        EXPECT_EQ(f.form.caption(), "before");
        EXPECT_EQ(f.puzzleLevel, 77);
        EXPECT_EQ(f.List1.items(), std::vector<std::string>{"kept"});
    }
}

struct ListPosCase {
    bool useListPos;
    int listPos;
    int expectLevel;  // -1: any line, drawn at random
};

TEST_F(ColorsTest, AStoredPositionInsideTheFileReloadsThatLine) {
    // File order, not sorted: levels 30, 10, 20.
    dir.write("puzlcolors.txt", bankLine(30, 't', kSound) + "\r\n" + bankLine(10, 't', kSound) + "\r\n" +
                                    bankLine(20, 't', kSound) + "\r\n");
    // Positions 0 to 2 reload that line; 3, -1 or useListPos false give a random line, and listPos
    // then points at the line drawn.
    const ListPosCase cases[] = {
        {true, 1, 10}, {true, 0, 30}, {true, 2, 20}, {true, 3, -1}, {true, -1, -1}, {false, 1, -1},
    };
    const int levels[] = {30, 10, 20};
    for (const ListPosCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.listPos));
        f.useListPos = c.useListPos;
        f.listPos = c.listPos;
        f.colors_Click();
        EXPECT_TRUE(platform.messages.empty());
        expectFlagsAndMarks();
        ASSERT_EQ(f.List1.listCount(), 3);
        // List1 keeps the file's order, with level 30 first, not a sorted order.
        EXPECT_EQ(f.List1.list(0), bankLine(30, 't', kSound));
        ASSERT_GE(f.listPos, 0);
        ASSERT_LT(f.listPos, 3);
        // In every case the level read is that of the line at listPos.
        EXPECT_EQ(f.puzzleLevel, levels[f.listPos]);
        if (c.expectLevel >= 0) {
            EXPECT_EQ(f.puzzleLevel, c.expectLevel);
        }
        EXPECT_EQ(f.bankClass, "t");
        EXPECT_EQ(f.form.caption(), "特殊題 數獨  " + f.bw07(f.puzzleLevel));
        EXPECT_EQ(f.lvl->caption(), f.bw07(f.puzzleLevel));
    }
}

}  // namespace
