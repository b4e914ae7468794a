// The printed sheets on the recording printer: where each sheet puts its puzzles, at what scale,
// with which titles, candidates and answers; what reaches the temporary bank; failed and
// cancelled jobs; the explanation print-out and the overlapping boards' sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "library/text_files.h"
#include "print/print_layout.h"
#include "tests/fixture.h"
#include "tests/printed_texts.h"
#include "ui/vb.h"

namespace {

using testing_support::BoardFixture;
using ui::DrawOp;

// Marks where a grid was found: its top-left corner and its cell size, both in the sheet's twips.
// The ordering compares y before x, so a sorted set of origins reads row by row, left to right.
// gridOrigins itself does not sort; it keeps the order in which the grids were drawn.
struct Origin {
    int x, y, cell;
    bool operator<(const Origin& o) const { return std::tie(y, x) < std::tie(o.y, o.x); }
};

// A puzzle's grid starts with its two lines out of the grid corner: down, then right, 9 cells.
std::vector<Origin> gridOrigins(const std::vector<DrawOp>& ops) {
    std::vector<Origin> out;
    // Each pair of neighbouring operations is tried in turn. A list with fewer than two operations
    // yields no origins.
    for (size_t i = 0; i + 1 < ops.size(); ++i) {
        const DrawOp &a = ops[i], &b = ops[i + 1];
        // A grid counts only when a vertical line is followed at once by a horizontal line from
        // the same point, and both have the same length divisible by 9. For example, lines from
        // 800,800 down to 800,7100 and right to 7100,800 are 6300 long, which gives a cell of 700.
        if (a.kind == DrawOp::Line && b.kind == DrawOp::Line && a.x1 == b.x1 && a.y1 == b.y1 && a.x1 == a.x2 &&
            b.y1 == b.y2 && a.y2 - a.y1 == b.x2 - b.x1 && (a.y2 - a.y1) % 9 == 0)
            out.push_back({a.x1, a.y1, (a.y2 - a.y1) / 9});
    }
    return out;
}

// Keeps the Text operations in drawing order. Tests index into the result by position, for example
// the answers taken 81 at a time, so that order matters.
std::vector<DrawOp> textsOf(const std::vector<DrawOp>& ops) {
    std::vector<DrawOp> out;
    for (const auto& op : ops)
        if (op.kind == DrawOp::Text) out.push_back(op);
    return out;
}

// Only a single character 1 to 9 counts. Multi-digit candidate lines such as "12345", a "0" and
// the titles are all rejected.
bool isDigit(const std::string& t) { return t.size() == 1 && t[0] >= '1' && t[0] <= '9'; }

// Binary mode keeps the '\r' of each CR LF, so every line still ends in it. A missing file gives
// an empty vector, because the stream fails and the loop never runs.
std::vector<std::string> fileLines(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Form_Load runs first, and then the printer record is cleared. Each test therefore sees only what
// its own command sends to the printer.
struct PrintFixture : BoardFixture {
    void SetUp() override {
        f.Form_Load();
        platform.printed.clear();
    }
    // printed() is the printer's recording sink. pzLines reads the temporary bank pz.txt from the
    // test's own directory.
    ui::RecordingSink& printed() { return platform.printed; }
    std::vector<std::string> pzLines() const { return fileLines(dir.path() / "pz.txt"); }
    // The last text of the status strip.
    DrawOp status() const {
        // A default-constructed DrawOp is returned when nothing was drawn at the status position.
        // The screen sink is searched here, not the printer.
        DrawOp last;
        for (const auto& op : sink.ops)
            if (op.kind == DrawOp::Text && op.x1 == 100 && op.y1 == 9 * f.cellSize + 300) last = op;
        return last;
    }
    // The message-box answers are queued in the order the command will ask. The booklet, for
    // instance, consumes two of them.
    void answer(std::initializer_list<int> a) { platform.answers.assign(a.begin(), a.end()); }
};

// ---- the sheets' layouts ----

struct SheetCase {
    const char* name;
    std::function<void(PrintFixture&)> run;
    // One entry per expected page, each giving the number of grids on that page. The booklet's {2,
    // 2} is two pages of two puzzles each.
    std::vector<int> puzzlesPerPage;
    print::SheetLayout layout;  // rows and columns unused for the single puzzles
    // dx and dy are a given's offset from the top-left corner of its cell. date says whether the
    // date is printed to the right of each title.
    int digitSize, dx, dy;
    bool date;
};

// Queues the answers and then calls the command through its member pointer, so every table row can
// share one way to run a sheet.
void withAnswers(PrintFixture& t, std::initializer_list<int> a, void (board::Formpz::*cmd)()) {
    t.answer(a);
    (t.f.*cmd)();
}

// The half-page and third-page rows use 28 and 20 points, matching the half page's cell of 700 and
// the third page's cell of 600 in DigitSizes.
const SheetCase kSheets[] = {
    {"half page", [](PrintFixture& t) { withAnswers(t, {ui::ID_NO}, &board::Formpz::prt_Click); }, {1},
     {1, 1, 700, 800, 0, 800, 0}, 28, 150, 50, true},
    {"half page with solving order", [](PrintFixture& t) { withAnswers(t, {ui::ID_YES}, &board::Formpz::prt_Click); },
     {1}, {1, 1, 700, 800, 0, 800, 0}, 28, 150, 50, true},
    {"third page", [](PrintFixture& t) { withAnswers(t, {ui::ID_OK}, &board::Formpz::prt3_Click); }, {1},
     {1, 1, 600, 100, 0, 100, 0}, 20, 100, 10, true},
    {"six random", [](PrintFixture& t) { withAnswers(t, {ui::ID_OK}, &board::Formpz::prta4_Click); }, {6},
     print::kSixSheet, 16, 130, 35, false},
    {"six of one pattern",
     [](PrintFixture& t) {
         // Fixing a pattern before the six-puzzle sheet gives the one-pattern sheet. That sheet
         // uses a smaller digit in the same layout.
         t.f.fixedPattern = 5;
         withAnswers(t, {ui::ID_OK}, &board::Formpz::prta4_Click);
     },
     // 28 points would not fit the 500-twip cells (DigitSizes, below).
     {6}, print::kSixSheet, 23, 150, 50, false},
    {"twelve", [](PrintFixture& t) { withAnswers(t, {ui::ID_OK}, &board::Formpz::prta415_Click); }, {12},
     print::kTwelveSheet, 14, 110, 30, false},
    {"twenty without answers", [](PrintFixture& t) { withAnswers(t, {ui::ID_NO}, &board::Formpz::prta416_Click); },
     {20}, print::kTwentySheet, 12, 80, 20, false},
    {"booklet of two pages",
     [](PrintFixture& t) {
         t.f.bankPos = 7;
         withAnswers(t, {ui::ID_OK, ui::ID_YES}, &board::Formpz::prta4ord_Click);
     },
     {2, 2}, print::kBookletSheet, 28, 150, 50, false},
};

class SheetLayoutTest : public PrintFixture, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(SheetLayoutTest, PuzzlesSitWhereTheSheetPutsThem) {
    const SheetCase& c = GetParam();
    c.run(*this);
    const auto pages = printed().pages();
    // The number of pages must equal the number of entries in puzzlesPerPage.
    ASSERT_EQ(pages.size(), c.puzzlesPerPage.size());
    // The last recorded operation must be EndDoc, so the job was closed and not merely drawn.
    EXPECT_EQ(printed().ops.back().kind, DrawOp::EndDoc);
    const auto& L = c.layout;
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const auto origins = gridOrigins(pages[p]);
        ASSERT_EQ(origins.size(), static_cast<size_t>(c.puzzlesPerPage[p]));
        // Row by row, left to right.
        for (size_t k = 0; k < origins.size(); ++k) {
            // max guards the division below against a layout whose column count is 0. On a
            // three-column layout the fifth grid (k = 4) falls in row 1, column 1.
            const int columns = std::max(L.columns, 1);
            const int m = static_cast<int>(k) / columns, n = static_cast<int>(k) % columns;
            EXPECT_EQ(origins[k].x, L.originX(n)) << k;
            EXPECT_EQ(origins[k].y, L.originY(m)) << k;
            EXPECT_EQ(origins[k].cell, L.cell) << k;
        }
        // Givens: black, in the mode's size, at the mode's offset inside a cell of some grid.
        int givens = 0;
        for (const auto& op : textsOf(pages[p])) {
            // Only black single digits of at least 9 points are counted as givens. The 8-point
            // titles and dates and the blue candidates are skipped.
            if (!isDigit(op.text) || op.colour != 0 || op.fontSize < 9) continue;
            ++givens;
            EXPECT_EQ(op.fontSize, c.digitSize) << op.text;
            const bool inCell = std::any_of(origins.begin(), origins.end(), [&](const Origin& o) {
                // The mode's offset is removed, and what remains must be a whole number of cells
                // from 0 to 8 inside some grid. On the half page (origin 800, cell 700, dx 150) a
                // given at x = 2350 leaves cx = 1400, which is column 2.
                const int cx = op.x1 - o.x - c.dx, cy = op.y1 - o.y - c.dy;
                return cx >= 0 && cy >= 0 && cx % o.cell == 0 && cy % o.cell == 0 && cx / o.cell <= 8 &&
                       cy / o.cell <= 8;
            });
            EXPECT_TRUE(inCell) << op.text << " at " << op.x1 << "," << op.y1;
        }
        // A puzzle with a unique solution has at least 17 givens, so each grid on the page must
        // contribute at least that many.
        EXPECT_GE(givens, 17 * c.puzzlesPerPage[p]);
        // Title under each grid; the date at its right on the single-puzzle sheets.
        for (const Origin& o : origins) {
            // Titles sit 30 twips below the grid's bottom edge. A title starts 50 twips in from
            // the grid's left edge and contains a dash, and the date sits 8 cells to the right.
            const int y = o.y + 9 * o.cell + 30;
            const auto texts = textsOf(pages[p]);
            const bool title = std::any_of(texts.begin(), texts.end(), [&](const DrawOp& op) {
                return op.x1 == o.x + 50 && op.y1 == y && op.fontSize == 8 && vb::InStr(op.text, "-") > 0;
            });
            EXPECT_TRUE(title) << o.x << "," << o.y;
            const bool date = std::any_of(texts.begin(), texts.end(), [&](const DrawOp& op) {
                return op.x1 == o.x + 8 * o.cell && op.y1 == y && op.fontSize == 8 && op.text == "93/05/06";
            });
            // The date must be present exactly on the sheets that expect it and absent on all
            // others. The fixture's date prints as "93/05/06", which is what rocDate gives for
            // 2004-05-06.
            EXPECT_EQ(date, c.date);
        }
    }
    // One temporary-bank line per printed puzzle.
    size_t puzzles = 0;
    // Every printed puzzle must leave exactly one line in pz.txt, so the line total is the sum of
    // the per-page counts.
    for (int n : c.puzzlesPerPage) puzzles += static_cast<size_t>(n);
    EXPECT_EQ(pzLines().size(), puzzles);
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetLayoutTest, ::testing::ValuesIn(kSheets),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // Spaces become underscores, because gtest parameter names may hold
                             // only letters, digits and underscores.
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

TEST_F(PrintFixture, TemporaryBankLinesHaveA50CharacterHeaderAndTheGivens) {
    answer({ui::ID_OK});
    f.prta4_Click();
    const auto lines = pzLines();
    ASSERT_EQ(lines.size(), 6u);
    std::set<std::string> records;
    for (const auto& line : lines) {
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.back(), '\r');  // CR LF line ends
        // getline has already removed the '\n'. Dropping the '\r' leaves the 50-character header
        // followed by the record.
        const std::string body = line.substr(0, line.size() - 1);
        const std::string header = body.substr(0, 50);
        // The record is a run of 3-character groups, each holding a column, a row and a digit, in
        // the form that puzzleText builds.
        const std::string record = body.substr(50);
        EXPECT_EQ(vb::Left(header, 2), "# ");
        // Rebuilding the header from itself must return the same text, so the header is already in
        // its final form.
        EXPECT_EQ(header, puzl::tempBankHeader(header));
        // The header's two numbers: the record's groups and a bank line counted from 1.
        const std::string tail = header.substr(2 + puzl::tempBankStamp().size());
        EXPECT_EQ(vb::Left(tail, 4), "    ");
        // The first number counts the record's groups. A record of 75 characters must show 25.
        EXPECT_EQ(vb::ValInt(tail), static_cast<long long>(record.size() / 3)) << tail;
        // The second number follows a further four-space gap. The search starts at 4 so that it
        // skips the gap at the front.
        const size_t gap = tail.find("    ", 4);
        ASSERT_NE(gap, std::string::npos);
        EXPECT_GE(vb::ValInt(tail.substr(gap)), 1);
        // The record holds only the groups. No "///" separator and no tail after it may reach the
        // bank.
        EXPECT_EQ(record.find("///"), std::string::npos);
        EXPECT_GE(record.size(), 17u * 3);
        records.insert(record);
    }
    // One random sequence, seeded once: six picks of one second are six different puzzles.
    EXPECT_EQ(records.size(), 6u);
}

TEST_F(PrintFixture, SixPicksWithAFrozenClockAreStillDifferent) {
    // With the clock stuck at one value, six picks must still give six different lines. The test
    // fails if the generator is reseeded with that value before each pick.
    platform.clockSeconds = 4321;
    answer({ui::ID_OK});
    f.prta4_Click();
    const auto lines = pzLines();
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 6u);
}

TEST_F(PrintFixture, TwentyWithAnswersPrintsCompactAnswersOnASecondPage) {
    answer({ui::ID_YES});
    f.prta416_Click();
    const auto pages = printed().pages();
    ASSERT_EQ(pages.size(), 2u);
    // The question page shows the puzzles unsolved: fewer digits than cells.
    size_t questionDigits = 0;
    // The question page must hold fewer 12-point digits than half of its 1620 cells, that is fewer
    // than 810. This shows the puzzles were not printed already solved.
    for (const auto& op : textsOf(pages[0])) questionDigits += isDigit(op.text) && op.fontSize == 12;
    EXPECT_LT(questionDigits, 20u * 81 / 2);
    // Each answer: 81 digits of 8 points in a 150-twip pitch at the puzzle's origin, no grid.
    const auto& L = print::kAnswersSheet;
    const auto answers = textsOf(pages[1]);
    // The answer page draws no grid lines, only digit texts.
    EXPECT_TRUE(gridOrigins(pages[1]).empty());
    // The page must hold exactly 20 × 81 texts, in order one answer after another. The indexing k
    // * 81 + i relies on that order.
    ASSERT_EQ(answers.size(), 20u * 81);
    for (size_t k = 0; k < 20; ++k) {
        // Answer k sits at column k % 4 and row k / 4 of the answers layout. Answer 6, for
        // example, is at column 2, row 1.
        const int x0 = L.originX(static_cast<int>(k % 4)), y0 = L.originY(static_cast<int>(k / 4));
        std::set<std::pair<int, int>> cells;
        for (size_t i = 0; i < 81; ++i) {
            const DrawOp& op = answers[k * 81 + i];
            EXPECT_EQ(op.fontSize, 8);
            EXPECT_TRUE(isDigit(op.text));
            // After the 50 by 10 offset is removed, every digit must fall on the 150-twip pitch.
            const int cx = op.x1 - x0 - 50, cy = op.y1 - y0 - 10;
            EXPECT_EQ(cx % 150, 0);
            EXPECT_EQ(cy % 150, 0);
            cells.insert({cx / 150, cy / 150});
        }
        // The set orders by column first. Its first and last entries therefore show that the
        // columns run from 0 to 8, and its size shows that all 81 cells are distinct.
        EXPECT_EQ(cells.size(), 81u) << k;
        EXPECT_EQ(cells.begin()->first, 0);
        EXPECT_EQ(cells.rbegin()->first, 8);
    }
    // The answers add nothing to the temporary bank.
    EXPECT_EQ(pzLines().size(), 20u);
}

TEST_F(PrintFixture, AnIncompleteAnswerIsAGridOfSmallCellsAndIsRecorded) {
    // Only six groups are given, too few to make a full answer, so the record stays shorter than a
    // compact answer.
    f.dataloading("005885113775221667///", 0);
    const std::string partial = f.Getss();
    ASSERT_LT(vb::Len(partial), print::kCompactAnswerLength);
    f.lastBankLine = 4;
    // Mode 4 uses a cell of 200 placed at 100,100, and that is the only grid the test expects.
    f.prtqust(200, 100, 100, f.cellDigit, f.givenFlag, partial, 4);
    const auto origins = gridOrigins(printed().ops);
    ASSERT_EQ(origins.size(), 1u);
    EXPECT_EQ(origins[0].cell, 200);
    // A plain puzzle in mode 4 gets no title.
    for (const auto& op : printed().texts()) EXPECT_EQ(vb::InStr(op, "-"), 0) << op;
    // The bank line is written when the job ends. Before endPrintJob, pz.txt holds nothing from
    // this call.
    f.endPrintJob();
    EXPECT_EQ(pzLines().size(), 1u);
}

TEST_F(PrintFixture, BookletPrintsConsecutiveLinesAndMovesTheBankLabel) {
    f.bankPos = 7;
    answer({ui::ID_OK, ui::ID_YES});
    f.prta4ord_Click();
    std::vector<long long> titles;
    for (const auto& op : printed().ops)
        if (op.kind == DrawOp::Text && op.fontSize == 8 && op.x1 == 1050) titles.push_back(vb::ValInt(op.text));
    EXPECT_EQ(titles, (std::vector<long long>{7, 8, 9, 10}));
    EXPECT_EQ(f.Label3.caption(), "1------11------" + std::to_string(f.Listsort.listCount()));
    EXPECT_EQ(f.fixedPattern, 0);
    EXPECT_EQ(f.bankPos, 11);
}

// ---- dialogs, refusal, cancel, failure ----

struct CancelCase {
    const char* name;
    void (board::Formpz::*cmd)();
    std::vector<int> answers;
};

// booklet_second answers the first question with OK and then cancels the second one, so cancelling
// late must also leave everything untouched.
const CancelCase kCancels[] = {
    {"half", &board::Formpz::prt_Click, {ui::ID_CANCEL}},
    {"third", &board::Formpz::prt3_Click, {ui::ID_CANCEL}},
    {"six", &board::Formpz::prta4_Click, {ui::ID_CANCEL}},
    {"twelve", &board::Formpz::prta415_Click, {ui::ID_CANCEL}},
    {"twenty", &board::Formpz::prta416_Click, {ui::ID_CANCEL}},
    {"booklet_first", &board::Formpz::prta4ord_Click, {ui::ID_CANCEL}},
    {"booklet_second", &board::Formpz::prta4ord_Click, {ui::ID_OK, ui::ID_CANCEL}},
    {"explanations", &board::Formpz::prtmark_Click, {ui::ID_CANCEL}},
};

class CancelTest : public PrintFixture, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelTest, PrintsNothingRecordsNothingAndKeepsTheFixedPattern) {
    const CancelCase& c = GetParam();
    // These values are set before the command so the test can check that a cancel leaves them, the
    // checked mark and the board exactly as they were.
    f.fixedPattern = 3;
    f.bankPos = 9;
    f.prtsame->setChecked(true);
    platform.answers.assign(c.answers.begin(), c.answers.end());
    const std::string board = f.Getss();
    (f.*c.cmd)();
    EXPECT_TRUE(printed().ops.empty());
    // Neither temporary file may be created, which covers the explanation print-out as well.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "pz.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "pz2temp.txt"));
    EXPECT_EQ(f.fixedPattern, 3);
    EXPECT_TRUE(f.prtsame->checked());
    EXPECT_EQ(f.Getss(), board);
}

INSTANTIATE_TEST_SUITE_P(Commands, CancelTest, ::testing::ValuesIn(kCancels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintFixture, DialogsAskAsTheCommandsSay) {
    // The level chosen here and the fixed pattern 5 both appear in the six-sheet prompt checked
    // below.
    f.ranqt[1]->click();
    f.fixedPattern = 5;
    answer({ui::ID_CANCEL});
    f.prta4_Click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, "隨機  列印 Level 2  初級(同型 5)\rA4 六題  ?");
    EXPECT_EQ(platform.messages[0].title, "列印");
    f.fixedPattern = 0;
    f.hint[0]->click();
    answer({ui::ID_CANCEL});
    f.prt_Click();
    EXPECT_EQ(platform.messages.back().prompt, "列印本題 ?  A4  1/2  不提示\r<是>  提示解題順序 ");
    // The half-page question offers Yes, No and Cancel, with the second button as the default.
    EXPECT_EQ(platform.messages.back().buttons, ui::MB_YESNOCANCEL | ui::MB_DEFBUTTON2);
}

TEST_F(PrintFixture, RegionVariantsAndOverlapsAreRefusedByTheMultiSheets) {
    // Each multi-puzzle sheet is tried twice. The variant is refused with its own message, and the
    // overlap mode adds one more message, so the count reaches 2. Neither attempt may print
    // anything.
    for (auto cmd : {&board::Formpz::prta4_Click, &board::Formpz::prta415_Click, &board::Formpz::prta416_Click,
                     &board::Formpz::prta4ord_Click}) {
        platform.messages.clear();
        f.variantLoaded = true;
        (f.*cmd)();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].prompt, "不支援 非標準數獨");
        f.variantLoaded = false;
        module.overlapMode = true;
        (f.*cmd)();
        EXPECT_EQ(platform.messages.size(), 2u);
        module.overlapMode = false;
    }
    EXPECT_TRUE(printed().ops.empty());
}

TEST_F(PrintFixture, AFailedJobSaysSoAndRecordsNothing) {
    printed().failDocuments = true;
    for (auto cmd : {&board::Formpz::prt_Click, &board::Formpz::prta4_Click}) {
        // The half page is answered No. The six sheet overwrites that answer with OK.
        answer({ui::ID_NO});
        if (cmd == &board::Formpz::prta4_Click) answer({ui::ID_OK});
        (f.*cmd)();
        // A failed job turns the status colour to 0xFF and shows the expected failure text.
        EXPECT_EQ(status().colour, 0xFFu);
        EXPECT_NE(vb::InStr(status().text, "列印失敗"), 0) << status().text;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "pz.txt"));
    printed().failDocuments = false;
    answer({ui::ID_NO});
    f.prt_Click();
    // Once the failure is switched off, the same half page prints with a black status and writes
    // its one bank line.
    EXPECT_EQ(status().colour, 0u);
    EXPECT_EQ(pzLines().size(), 1u);
}

// The sheets of bank puzzles move the bank bar to the last line they print, once it printed: a
// job that did not reach the printer leaves the bar, its position and the fixed pattern as they were.
struct BankBarCase {
    const char* name;
    void (board::Formpz::*cmd)();
    std::vector<int> answers;
    int pattern;  // the fixed pattern before the sheet, with its mark
};

const BankBarCase kBankBars[] = {
    {"six", &board::Formpz::prta4_Click, {ui::ID_OK}, 0},
    {"six_of_one_pattern", &board::Formpz::prta4_Click, {ui::ID_OK}, 3},
    {"twelve", &board::Formpz::prta415_Click, {ui::ID_OK}, 0},
    {"twenty", &board::Formpz::prta416_Click, {ui::ID_NO}, 0},
    {"twenty_with_answers", &board::Formpz::prta416_Click, {ui::ID_YES}, 0},
    {"booklet", &board::Formpz::prta4ord_Click, {ui::ID_OK, ui::ID_YES}, 0},
    {"booklet_over_a_fixed_pattern", &board::Formpz::prta4ord_Click, {ui::ID_OK, ui::ID_YES}, 3},
};

// gtest uses this to show the case by its name in failure reports, instead of dumping the struct's
// bytes.
void PrintTo(const BankBarCase& c, std::ostream* os) { *os << c.name; }

class BankBarTest : public PrintFixture, public ::testing::WithParamInterface<BankBarCase> {
protected:
    // Builds the bar caption in the same form as the code under test: "1------", the line,
    // "------", then the number of Listsort entries.
    std::string bar(int line) const { return "1------" + std::to_string(line) + "------" + std::to_string(f.Listsort.listCount()); }
    void run() {
        const BankBarCase& c = GetParam();
        platform.answers.assign(c.answers.begin(), c.answers.end());
        (f.*c.cmd)();
    }
};

TEST_P(BankBarTest, OnlyAPrintedSheetMovesTheBankBar) {
    const BankBarCase& c = GetParam();
    f.ranqt[6]->click();  // the random picks come from the last band, far from line 1
    f.bankPos = 1;
    f.Label3.setCaption(bar(1));
    f.fixedPattern = c.pattern;
    // The checked mark goes with the fixed pattern, and a failed job must leave both as they were.
    f.prtsame->setChecked(c.pattern > 0);

    printed().failDocuments = true;
    run();
    // The failure text is four CJK characters, 12 bytes in UTF-8, so the first 12 bytes hold
    // exactly that text.
    EXPECT_EQ(status().text.substr(0, 12), "列印失敗");
    EXPECT_EQ(f.Label3.caption(), bar(1));
    EXPECT_EQ(f.bankPos, 1);
    EXPECT_EQ(f.fixedPattern, c.pattern);
    EXPECT_EQ(f.prtsame->checked(), c.pattern > 0);

    printed().failDocuments = false;
    run();
    EXPECT_EQ(status().text.substr(0, 9), "已列印");
    EXPECT_NE(f.bankPos, 1);
    EXPECT_EQ(f.Label3.caption(), bar(f.bankPos));
}

INSTANTIATE_TEST_SUITE_P(Sheets, BankBarTest, ::testing::ValuesIn(kBankBars),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintFixture, AnUnwritableTemporaryBankIsReportedAfterThePrint) {
    // A directory named pz.txt cannot be opened as a file. The page still prints, and the error is
    // reported in red afterwards.
    std::filesystem::create_directory(dir.path() / "pz.txt");
    answer({ui::ID_NO});
    f.prt_Click();
    EXPECT_EQ(printed().pages().size(), 1u);
    EXPECT_EQ(status().colour, 0xFFu);
    EXPECT_NE(vb::InStr(status().text, "pz.txt"), 0) << status().text;
}

// ---- what one puzzle shows ----

struct CandCase {
    const char* name;
    int hintLevel;
    int mode;
    std::vector<std::string> want;  // texts at the cell's two candidate lines
};

// Cell (2,1) is given distinct rule and working candidates. Hint level 1 prints the rule set split
// after five, level 3 prints the working set, and level 0 prints nothing. Mode 6 prints the split
// at a smaller size, and mode 5 prints none.
const CandCase kCands[] = {
    {"rule candidates", 1, 0, {"12345", "678"}},
    {"working candidates with full hints", 3, 0, {"13"}},
    {"none without hints", 0, 0, {}},
    {"third page, smaller", 1, 6, {"12345", "678"}},
    {"large sheets show none", 1, 5, {}},
};

class CandidateTest : public PrintFixture, public ::testing::WithParamInterface<CandCase> {};

TEST_P(CandidateTest, EmptyCellsShowTheirCandidatesSplitAfterFive) {
    const CandCase& c = GetParam();
    // hint[level] is clicked directly, so it selects the same hint index as the level number.
    f.hint[static_cast<size_t>(c.hintLevel)]->click();
    f.cellDigit(2, 1).clear();
    f.candRules(2, 1) = "12345678";
    f.candText(2, 1) = "13";
    const int cell = 600, x0 = 100, y0 = 100;
    f.prtqust(cell, x0, y0, f.cellDigit, f.givenFlag, f.printRecord(), c.mode);
    // This is the top-left corner of cell (2,1): 100 + 2 × 600 = 1300 and 100 + 600 = 700.
    const int X = x0 + 2 * cell, Y = y0 + cell;
    std::vector<std::string> got;
    for (const auto& op : textsOf(printed().ops)) {
        // Only texts at the two candidate lines of that cell count: x + 50, and y + 10 or y + 160.
        if (op.x1 != X + 50 || (op.y1 != Y + 10 && op.y1 != Y + 160)) continue;
        got.push_back(op.text);
        EXPECT_EQ(op.colour, print::kBlue);
        EXPECT_EQ(op.fontSize, c.mode == 6 ? 8 : 10);
        // The first text found must be on the upper line, so the split order is checked as well.
        EXPECT_EQ(op.y1, got.size() == 1 ? Y + 10 : Y + 160);
    }
    EXPECT_EQ(got, c.want);
}

INSTANTIATE_TEST_SUITE_P(HintLevels, CandidateTest, ::testing::ValuesIn(kCands), [](const auto& info) {
    std::string n = info.param.name;
    std::replace(n.begin(), n.end(), ' ', '_');
    std::replace(n.begin(), n.end(), ',', '_');
    return n;
});

TEST_F(PrintFixture, SolvingOrderNumbersTheCellsGrey) {
    answer({ui::ID_YES});
    f.prt_Click();
    int numbered = 0;
    for (const auto& op : textsOf(printed().ops)) {
        if (op.colour != print::kOrderGrey) continue;
        ++numbered;
        EXPECT_EQ(op.fontSize, 8);
        // The grid starts at 800,800 with a pitch of 700, and a number sits 50 in and 500 down
        // from its cell's corner. A number at y = 2700 gives r = (2700 − 1300) / 700 = 2.
        const int c = (op.x1 - 800 - 50) / 700, r = (op.y1 - 800 - 700 + 200) / 700;
        EXPECT_EQ((op.x1 - 850) % 700, 0);
        EXPECT_EQ((op.y1 - 800 - 500) % 700, 0);
        // The number is that of the first log line about this cell.
        const std::string head = "(" + std::to_string(c + 1) + "," + std::to_string(r + 1) + ")-";
        const auto items = f.List3.items();
        const auto it = std::find_if(items.begin(), items.end(), [&](const std::string& l) { return vb::Left(l, 6) == head; });
        ASSERT_NE(it, items.end()) << head;
        EXPECT_EQ(op.text, std::to_string(vb::ValInt(vb::Right(*it, 3))));
    }
    EXPECT_GT(numbered, 0);
    // Printing the solving order leaves the list under the board shown.
    EXPECT_TRUE(f.List3.visible());
}

TEST_F(PrintFixture, RegionVariantsNeverGetTheSolvingOrder) {
    f.variantLoaded = true;
    f.List3.clear();
    answer({ui::ID_YES});
    f.prt_Click();
    ASSERT_EQ(printed().pages().size(), 1u);
    for (const auto& op : printed().ops) EXPECT_NE(op.colour, print::kOrderGrey) << op.text;
    // The variant gets no grey numbers, and no log is built for it either.
    EXPECT_EQ(f.List3.listCount(), 0);
}

TEST_F(PrintFixture, ColourRegionsFillCellsAndInnerSquares) {
    f.variantLoaded = true;
    f.form.tag = "c";
    // Three codes are set: a one-character code, a two-character code and a third one. Every other
    // cell keeps its default code and adds no fill.
    f.regionCode(0, 0) = "1";
    f.regionCode(1, 0) = "35";
    f.regionCode(2, 0) = "x";
    f.prtqust(700, 800, 800, f.cellDigit, f.givenFlag, f.printRecord(), 0);
    std::vector<DrawOp> fills;
    for (const auto& op : printed().ops)
        if (op.kind == DrawOp::FilledBox && op.colour != 0 && op.colour != print::kBoxShade) fills.push_back(op);
    ASSERT_EQ(fills.size(), 4u);
    auto expectFill = [](const DrawOp& op, int x, int y, int side, ui::Colour colour) {
        EXPECT_EQ(op.x1, x);
        EXPECT_EQ(op.y1, y);
        EXPECT_EQ(op.x2 - op.x1, side);
        EXPECT_EQ(op.y2 - op.y1, side);
        EXPECT_EQ(op.colour, colour);
    };
    expectFill(fills[0], 800, 800, 700, static_cast<ui::Colour>(vb::RGB(208, 255, 255)));
    expectFill(fills[1], 1500, 800, 700, static_cast<ui::Colour>(vb::RGB(192, 255, 192)));
    // The second character of "35" adds an inner square of 280 in the middle of the cell, since
    // 210 + 280 + 210 = 700. It is drawn after that cell's own fill and before the next cell.
    expectFill(fills[2], 1500 + 210, 800 + 210, 280, static_cast<ui::Colour>(vb::RGB(255, 128, 128)));
    expectFill(fills[3], 2200, 800, 700, static_cast<ui::Colour>(vb::RGB(255, 255, 0)));
    const auto texts = printed().texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "彩色數獨  c"), texts.end());
}

TEST_F(PrintFixture, IrregularRegionsGetBordersAndAnOuterFrameOnly) {
    f.variantLoaded = true;
    f.noBoxes = true;
    f.form.tag = "p";
    // Two regions split between columns 4 and 5; row 8 carries no code.
    for (int i = 0; i <= 8; ++i)
        for (int j = 0; j <= 8; ++j) f.regionCode(i, j) = j == 8 ? "" : (i <= 4 ? "1" : "2");
    // w is the width of a region border.
    const int c = 700, x0 = 800, y0 = 800, w = 20;
    f.prtqust(c, x0, y0, f.cellDigit, f.givenFlag, f.printRecord(), 0);
    std::multiset<std::tuple<int, int, int, int>> got, want;
    for (const auto& op : printed().ops)
        if (op.kind == DrawOp::FilledBox) {
            EXPECT_EQ(op.colour, 0u);
            got.insert({op.x1, op.y1, op.x2 - op.x1, op.y2 - op.y1});
        }
    for (int j = 0; j <= 7; ++j) {
        // Each border between the two regions is drawn on both sides of the boundary, once inside
        // column 4 and once inside column 5. The second is shifted down by w / 2 = 10.
        want.insert({x0 + 4 * c + c - w, y0 + j * c, w, c});    // right side of column 4
        want.insert({x0 + 5 * c, y0 + j * c + w / 2, w, c});    // left side of column 5
    }
    // Row 7 borders the uncoded row 8 in all nine columns, so all nine cells get a bottom border.
    for (int i = 0; i <= 8; ++i) want.insert({x0 + i * c, y0 + 7 * c + c - w, c, w});  // above the uncoded row
    // The outer frame is 25 wide and starts 10 before the edges at 0 and 9 cells. No box bars are
    // expected, because noBoxes is set.
    for (int k : {0, 9}) {
        want.insert({x0 + c * k - 10, y0, 25, 9 * c});
        want.insert({x0, y0 + c * k - 10, 9 * c, 25});
    }
    EXPECT_EQ(got, want);
    const auto texts = printed().texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "拼圖數獨  p"), texts.end());
}

struct TitleCase {
    const char* name;
    bool noBoxes, oddEven;
    std::string variantLine;
    std::string want;
};

// The text after "///" in each line is parsed by the code under test. The form tag "t" ends every
// title. The two no-boxes rows share one title whether or not the tag part is empty.
const TitleCase kTitles[] = {
    {"irregular", true, false, "001///pp00z9", "拼圖數獨  t"},
    {"no boxes, empty tag part", true, false, "001///", "無九宮格 數獨  t"},
    {"no boxes, own tag", true, false, "001///qq", "無九宮格 數獨  t"},
    {"odd and even", false, true, "001///bb00", "奇偶數獨  t"},
    {"colours", false, false, "001///cc00", "彩色數獨  t"},
    {"disjoint", false, false, "001///zz00", "Disjoint 數獨  t"},
    {"diagonals", false, false, "001///xx", "Diagonal 數獨  t"},
};

class VariantTitleTest : public PrintFixture, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(VariantTitleTest, TheTitleNamesTheVariant) {
    const TitleCase& c = GetParam();
    f.variantLoaded = true;
    f.noBoxes = c.noBoxes;
    f.oddEvenMode = c.oddEven;
    f.form.tag = "t";
    f.List5.clear();
    f.List5.addItem(c.variantLine);
    f.List5.setListIndex(0);
    f.prtqust(700, 800, 800, f.cellDigit, f.givenFlag, f.printRecord(), 0);
    std::string title;
    for (const auto& op : textsOf(printed().ops))
        if (op.x1 == 850 && op.y1 == 800 + 9 * 700 + 30) title = op.text;
    EXPECT_EQ(title, c.want);
}

INSTANTIATE_TEST_SUITE_P(Variants, VariantTitleTest, ::testing::ValuesIn(kTitles), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST_F(PrintFixture, EnteredDigitsPrintBlueAndTheTitleNamesTheBankLine) {
    f.lastBankLine = 41;
    f.puzzleLevel = 0;
    f.bankClass = "#";
    f.cellDigit(0, 0) = "5";
    f.givenFlag(0, 0) = 0;
    f.cellDigit(1, 0) = "6";
    f.givenFlag(1, 0) = 1;
    // Cell (0,0) carries a digit with given flag 0 and cell (1,0) one with flag 1. Only the first
    // must print blue.
    f.prtqust(700, 800, 800, f.cellDigit, f.givenFlag, f.printRecord(), 0);
    auto colourAt = [&](int x, int y) {
        for (const auto& op : textsOf(printed().ops))
            if (op.x1 == x && op.y1 == y) return static_cast<long long>(op.colour);
        return -1LL;
    };
    EXPECT_EQ(colourAt(950, 850), static_cast<long long>(print::kBlue));
    EXPECT_EQ(colourAt(1650, 850), 0);
    const auto texts = printed().texts();
    // With lastBankLine 41 and level 0, the title reads "42-0" followed by spaces.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "42-0     "), texts.end());
    // Printing clears bankClass, and the printer is left at 8 points in black.
    EXPECT_EQ(f.bankClass, "");
    EXPECT_EQ(platform.printer().fontSize, 8);
    EXPECT_EQ(platform.printer().foreColour, 0u);
}

// A digit keeps the mode's size where that fits the cell, and the largest whole size that does
// elsewhere: its ink stays off the thick bars, which reach 15 twips into the cell after a grid
// line and 10 before the next. The recording printer's digits take the em from a fifth down to
// 0.95 and half its width.
TEST(DigitSizes, TheLargestUpToTheModesOwnThatFitsTheCell) {
    struct Case {
        const char* sheet;
        int mode, cell, size;
    };
    // Each case gives the print mode, the cell in twips and the expected size. The sizes match the
    // sheets that use the same cells above.
    const Case cases[] = {
        {"half page", 0, 700, 28},        {"half page, solving order", 10, 700, 28},
        {"third page", 6, 600, 20},       {"booklet", 5, 700, 28},
        {"six random", 1, 500, 16},       {"twelve", 2, 390, 14},
        {"twenty", 3, 290, 12},           {"unfinished answer", 4, 200, 8},
        // 50 + 0.95 × 20 × size must stay within 500 − 10.
        {"six of one pattern", 5, 500, 23},
    };
    // A bare Surface on its own recording sink is enough to measure digits, so no board or fixture
    // is involved.
    ui::RecordingSink sink;
    ui::Surface printer;
    printer.setSink(&sink);
    for (const Case& c : cases)
        EXPECT_EQ(print::digitSizeIn(printer, print::styleOf(c.mode), c.cell), c.size) << c.sheet;
}

TEST(PrintedDate, YearOfTheRepublic) {
    // The year becomes 2004 − 1911 = 93, with month and day padded to two digits. Years past 99,
    // such as 115, are not padded.
    EXPECT_EQ(print::rocDate({2004, 5, 6}), "93/05/06");
    EXPECT_EQ(print::rocDate({2026, 12, 31}), "115/12/31");
}

// ---- the record ----

struct RecordCase {
    const char* name;
    std::string givens, tail, want;
};

// Builds the column, row and digit groups of a complete solved grid, in row order. With
// withoutFirst the group "001" for cell (0,0) is left out.
std::string solutionGroups(bool withoutFirst) {
    // The first character is 1, so the left-out group is exactly "001", the givens of the cases
    // below.
    const std::string solved = "123456789456789123789123456214365897365897214897214365531642978642978531978531642";
    std::string out;
    for (int i = withoutFirst ? 1 : 0; i < 81; ++i)
        out += std::to_string(i % 9) + std::to_string(i / 9) + solved[static_cast<size_t>(i)];
    return out;
}

// When the givens and the tail cover the 81 cells once between them, only the givens are kept. A
// tail that repeats a given cell is joined onto the givens instead.
const RecordCase kRecords[] = {
    {"plain", "005885", "", "005885"},
    {"bank line with a tail is joined", "005885", "113775", "005885113775"},
    {"random fill keeps the givens only", "001", solutionGroups(true), "001"},
    {"a tail that overlaps the givens is joined", "001", solutionGroups(false), "001" + solutionGroups(false)},
};

class RecordTest : public BoardFixture, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordTest, RecordOfThePuzzleOnTheBoard) {
    const RecordCase& c = GetParam();
    f.givenText = c.givens;
    f.tailText = c.tail;
    EXPECT_EQ(f.printRecord(), c.want);
}

INSTANTIATE_TEST_SUITE_P(Texts, RecordTest, ::testing::ValuesIn(kRecords), [](const auto& info) {
    std::string n = info.param.name;
    std::replace(n.begin(), n.end(), ' ', '_');
    return n;
});

// ---- the explanation print-out ----

TEST_F(PrintFixture, ExplanationsPrintInTwoColumnsOf70Rows) {
    f.List3.clear();
    // 141 lines fill one page of 2 × 70 and put one line on a second page.
    for (int i = 0; i < 141; ++i) f.List3.addItem("line " + std::to_string(i));
    answer({ui::ID_YES});
    f.prtmark_Click();
    // The question's default is the third button, Cancel. Its prompt lists the lines after the
    // heading, each ending in '\r'.
    EXPECT_EQ(platform.messages[0].buttons, ui::MB_YESNOCANCEL | ui::MB_DEFBUTTON3);
    EXPECT_EQ(platform.messages[0].title, "列印或存檔  註解 資料");
    const std::string head = "<是>列印    <否> 存檔  pz2temp.txt\rline 0\rline 1\r";
    EXPECT_EQ(platform.messages[0].prompt.substr(0, head.size()), head);
    const auto pages = printed().pages();
    ASSERT_EQ(pages.size(), 2u);
    const auto first = textsOf(pages[0]);
    ASSERT_EQ(first.size(), 140u);
    struct At { size_t k; int x, y; };
    for (const At& a : {At{0, 100, 100}, At{1, 5100, 100}, At{138, 100, 69 * 250 + 100}, At{139, 5100, 69 * 250 + 100}}) {
        EXPECT_EQ(first[a.k].text, "line " + std::to_string(a.k));
        EXPECT_EQ(first[a.k].x1, a.x);
        EXPECT_EQ(first[a.k].y1, a.y);
        EXPECT_EQ(first[a.k].fontSize, 10);
    }
    const auto second = textsOf(pages[1]);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].text, "line 140");
    EXPECT_EQ(second[0].x1, 100);
    EXPECT_EQ(second[0].y1, 100);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "pz.txt"));
}

// A Level 7 puzzle's whole explained solution has lines wider than a column. Each is wrapped
// within its column: no printed text runs into another, the pages keep their width, and every
// character of every line is printed, the even lines down the left column and the odd down the right.
TEST_F(PrintFixture, LongExplanationLinesWrapWithinTheirColumn) {
    f.ranqt[6]->click();
    // Loads a Level 7 puzzle whose explained solution fills List3 with lines long enough to wrap.
    f.sf005case_Click(1);
    const std::vector<std::string> items = f.List3.items();
    ui::Surface& pr = platform.printer();
    pr.fontSize = 10;
    // Measuring at 10 points, at least one line must be wider than 5000 twips, the distance
    // between the two columns. Otherwise the test would not exercise wrapping.
    ASSERT_TRUE(std::any_of(items.begin(), items.end(), [&](const std::string& l) { return pr.textWidth(l) > 5000; }));
    answer({ui::ID_YES});
    f.prtmark_Click();

    // Blanks are removed before comparing, because wrapping may drop or move them.
    auto unblanked = [](std::string s) {
        s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
        return s;
    };
    std::string columns[2], expected[2];
    for (size_t k = 0; k < items.size(); ++k) expected[k % 2] += unblanked(items[k]);
    const int roomWidth = 11906 - 2 * 360;  // A4 less the margins
    const auto pages = printed().pages();
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const auto boxes = testing_support::textBoxes(pages[p], printed());
        EXPECT_EQ(testing_support::overprinted(boxes), "");
        for (const auto& b : boxes) {
            EXPECT_GE(b.left, 0) << b.text;
            EXPECT_LE(b.right, roomWidth) << b.text;
            EXPECT_GE(b.top, 0) << b.text;
            // Every printed box must stay within 70 rows of 250 twips below the top margin of 100.
            EXPECT_LE(b.bottom, 100 + 70 * 250) << b.text;
        }
        // Texts left of x = 5100 belong to the left column. The concatenated text must rebuild
        // each column's lines in order.
        for (const auto& op : textsOf(pages[p])) columns[op.x1 < 5100 ? 0 : 1] += unblanked(op.text);
    }
    EXPECT_EQ(columns[0], expected[0]);
    EXPECT_EQ(columns[1], expected[1]);
}

TEST_F(PrintFixture, ExplanationsSavedToATextFileThatTheEditorOpens) {
    f.List3.clear();
    f.List3.addItem("(1,2)-3 甲");
    f.List3.addItem("乙");
    // A longer old file is written first, so leftover bytes would show if the save did not replace
    // it.
    dir.write("pz2temp.txt", "old content that is longer than the new one\r\n");
    answer({ui::ID_NO});
    f.prtmark_Click();
    std::ifstream in(dir.path() / "pz2temp.txt", std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Each line is written as it stands, followed by CR LF.
    EXPECT_EQ(content, "(1,2)-3 甲\r\n乙\r\n");
    ASSERT_EQ(platform.openedFiles.size(), 1u);
    EXPECT_EQ(std::filesystem::path(platform.openedFiles[0]).filename(), "pz2temp.txt");
    EXPECT_TRUE(printed().ops.empty());
}

TEST_F(PrintFixture, AnExplanationFileWithoutAnEditorIsSavedAndSaysSo) {
    f.List3.clear();
    f.List3.addItem("甲");
    // With no editor able to open the file, it is still saved and a red status says so.
    platform.canOpen = false;
    answer({ui::ID_NO});
    f.prtmark_Click();
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "pz2temp.txt"));
    EXPECT_EQ(status().colour, 0xFFu);
    EXPECT_EQ(status().text, "pz2temp.txt 已存檔, 無法開啟");
}

TEST_F(PrintFixture, AnUnwritableExplanationFileOpensNothing) {
    // A directory named pz2temp.txt blocks the save. Nothing is then opened, and the status names
    // the file in red.
    std::filesystem::create_directory(dir.path() / "pz2temp.txt");
    answer({ui::ID_NO});
    f.prtmark_Click();
    EXPECT_TRUE(platform.openedFiles.empty());
    EXPECT_EQ(status().colour, 0xFFu);
    EXPECT_NE(vb::InStr(status().text, "pz2temp.txt"), 0);
}

// ---- the overlapping boards' sheet ----

struct OverlapFixture : PrintFixture {
    void setBoards(int count) {
        module.overlapMode = true;
        module.subBoardCount = count;
        // Board 0 sits at (0,0) and board 1 at (3,3) when there are two boards, or at (3,6) when
        // there are three. Board 2 sits at (0,12).
        module.subBoardX = {0, 3, 0};
        module.subBoardY = {0, count == 2 ? 3 : 6, 12};
        module.subBoardText[0] = "001///115";  // a given, then an entered digit
        module.subBoardText[1] = "007///";
        module.subBoardText[2] = "889///";
        module.sharedCand.clear();
        // One shared cell, (5,5), holds all nine candidates, so the split of candidates can be
        // checked.
        module.sharedCand(5, 5) = "123456789";
        f.List5.clear();
        for (int i = 0; i < 3; ++i) f.List5.addItem("record " + std::to_string(i));
        f.List5.setListIndex(1);
    }
    // Returns the first text drawn exactly at x and y, or nullptr when there is none.
    const DrawOp* textAt(int x, int y) const {
        for (const auto& op : platform.printed.ops)
            if (op.kind == DrawOp::Text && op.x1 == x && op.y1 == y) return &op;
        return nullptr;
    }
};

TEST_F(OverlapFixture, PrintCommandsPrintEveryBoardOnOneCanvas) {
    setBoards(2);
    answer({ui::ID_YES});  // the solving order makes no difference here
    f.prt_Click();
    // Two boards use 550-twip cells with a 200-twip margin. The title goes below nine rows.
    const int s = 550;
    ASSERT_EQ(printed().pages().size(), 1u);
    const DrawOp* title = textAt(200, 9 * s + 300);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "重疊數獨  1");
    struct Digit { int x, y; const char* text; };
    // The given 1 and the entered 5 of board 0, and board 1's given at (0,0), which lands on
    // canvas cell (3,3). Each digit is 350 in and 250 down at 20 points.
    for (const Digit& d : {Digit{0, 0, "1"}, Digit{1, 1, "5"}, Digit{3, 3, "7"}}) {
        const DrawOp* op = textAt(d.x * s + 350, d.y * s + 250);
        ASSERT_NE(op, nullptr) << d.x << "," << d.y;
        EXPECT_EQ(op->text, d.text);
        EXPECT_EQ(op->fontSize, 20);
    }
    const DrawOp* upper = textAt(5 * s + 220, 5 * s + 220);
    const DrawOp* lower = textAt(5 * s + 220, 5 * s + 390);
    ASSERT_TRUE(upper && lower);
    // On this sheet the candidates split after four: "1234" at +220 and "56789" at +390, in blue.
    EXPECT_EQ(upper->text, "1234");
    EXPECT_EQ(lower->text, "56789");
    EXPECT_EQ(upper->colour, print::kBlue);
    // Board 1's thick left edge and thin second line.
    bool bar = false, thin = false;
    for (const auto& op : printed().ops) {
        // Board 1's left edge is a bar 20 wide and 9 cells tall at 3 × 550 + 200. Its next column
        // line is thin.
        bar |= op.kind == DrawOp::FilledBox && op.x1 == 3 * s + 200 && op.y1 == 3 * s + 200 && op.x2 - op.x1 == 20 &&
               op.y2 - op.y1 == 9 * s;
        thin |= op.kind == DrawOp::Line && op.x1 == 4 * s + 200 && op.y1 == 3 * s + 200 && op.y2 == 12 * s + 200;
    }
    EXPECT_TRUE(bar);
    EXPECT_TRUE(thin);
    // The overlap sheet writes nothing to the temporary bank.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "pz.txt"));
}

TEST_F(OverlapFixture, ThreeBoardsUseSmallerCellsAndNoHintsHideCandidates) {
    setBoards(3);
    f.hint[0]->click();
    answer({ui::ID_OK});
    f.prt3_Click();
    // Three boards shrink the cells to 500.
    const int s = 500;
    EXPECT_NE(textAt(200, 9 * s + 300), nullptr);
    // Board 2's "889" puts 9 in its own cell (8,8), which is canvas cell (8,20) because the board
    // starts at row 12.
    const DrawOp* last = textAt(8 * s + 350, 20 * s + 250);  // board 2's (8, 8)
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->text, "9");
    // With hints off, nothing on the sheet may be blue.
    for (const auto& op : printed().ops) EXPECT_NE(op.colour, print::kBlue) << op.text;
}

// ---- the game in play ----

// What the player sees of the game and what undo and retry work from.
std::map<std::string, std::string> gameView(board::Formpz& f) {
    std::map<std::string, std::string> v;
    // Every cell is written row by row and followed by "|", so an empty cell still keeps its place
    // in the string.
    auto table = [&](const char* name, auto cell) {
        std::string t;
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c) t += cell(c, r) + "|";
        v[name] = t;
    };
    v["board"] = f.Getss();
    table("digits", [&](int c, int r) { return f.cellDigit(c, r) + std::to_string(f.givenFlag(c, r)); });
    table("candidates", [&](int c, int r) { return f.candText(c, r); });
    table("rule candidates", [&](int c, int r) { return f.candRules(c, r); });
    table("struck", [&](int c, int r) { return f.candExcluded(c, r); });
    std::string moves;
    // The move arrays are read from index 1 to moveCount.
    for (int k = 1; k <= f.moveCount; ++k)
        moves += std::to_string(f.moveCol[static_cast<size_t>(k)]) + std::to_string(f.moveRow[static_cast<size_t>(k)]) + " ";
    v["moves"] = moves;
    v["score"] = std::to_string(f.diffScore);
    v["cursor"] = std::to_string(f.curCol) + "," + std::to_string(f.curRow);
    v["puzzle"] = f.givenText + "|" + f.tailText + "|" + f.loadedText + "|" + std::to_string(f.puzzleLevel);
    v["caption"] = f.form.caption();
    v["tag"] = f.form.tag;
    v["level bar"] = f.lvl->caption();
    std::string marks;
    // The marks string is the hint checks, then " F12" or " -" for the next-step mark, then the
    // other mark group.
    for (auto* item : f.hint) marks += item->checked() ? "1" : "0";
    marks += f.ansone->checked() ? " F12" : " -";
    for (auto* item : f.wtht) marks += item->checked() ? "1" : "0";
    v["marks"] = marks;
    v["list under the board"] = std::to_string(f.List3.listCount()) + (f.List3.visible() ? " shown" : " hidden");
    v["window height"] = std::to_string(f.form.height);
    return v;
}

struct KeepCase {
    const char* name;
    void (board::Formpz::*cmd)();
    std::vector<int> answers;
    bool solveLogStays;  // the solving order of the game itself is left under the board
};

const KeepCase kKeeps[] = {
    {"half", &board::Formpz::prt_Click, {ui::ID_NO}, false},
    {"half_with_solving_order", &board::Formpz::prt_Click, {ui::ID_YES}, true},
    {"third", &board::Formpz::prt3_Click, {ui::ID_OK}, false},
    {"six", &board::Formpz::prta4_Click, {ui::ID_OK}, false},
    {"twelve", &board::Formpz::prta415_Click, {ui::ID_OK}, false},
    {"twenty", &board::Formpz::prta416_Click, {ui::ID_NO}, false},
    {"twenty_with_answers", &board::Formpz::prta416_Click, {ui::ID_YES}, false},
    {"booklet", &board::Formpz::prta4ord_Click, {ui::ID_OK, ui::ID_YES}, false},
    {"explanations_printed", &board::Formpz::prtmark_Click, {ui::ID_YES}, false},
    {"explanations_saved", &board::Formpz::prtmark_Click, {ui::ID_NO}, false},
};

void PrintTo(const KeepCase& c, std::ostream* os) { *os << c.name; }

// Each command is run at hint levels 1 and 3. Only level 3 strikes a candidate during play.
struct KeepTest : PrintFixture, ::testing::WithParamInterface<std::tuple<KeepCase, int>> {
    // Two digits, an erase, a third digit, a candidate struck by hand at full hints, then the
    // first press of F12. Returns the cells of the first and the last digit.
    std::pair<std::pair<int, int>, std::pair<int, int>> play() {
        std::vector<std::pair<int, int>> typed;
        // Picks the first empty cell with candidates, in row order, and types its first candidate
        // there. The cell is recorded in typed.
        auto typeNext = [&] {
            for (int r = 0; r <= 8; ++r)
                for (int c = 0; c <= 8; ++c)
                    if (f.cellDigit(c, r).empty() && !f.candText(c, r).empty()) {
                        f.curCol = c;
                        f.curRow = r;
                        f.Form_KeyUp(f.candText(c, r)[0], 0);
                        typed.push_back({c, r});
                        return;
                    }
        };
        typeNext();
        typeNext();
        // The second digit's cell is erased with '0'.
        f.curCol = typed[1].first;
        f.curRow = typed[1].second;
        f.Form_KeyUp('0', 0);
        f.curCol = 8;
        f.curRow = 8;
        typeNext();
        // From the bottom right, the first empty cell with at least three candidates and none
        // struck has its second candidate struck with button 2.
        if (f.hint[3]->checked())
            for (int r = 8; r >= 0; --r)
                for (int c = 8; c >= 0; --c)
                    if (f.cellDigit(c, r).empty() && f.candText(c, r).size() >= 3 && f.candExcluded(c, r).empty()) {
                        f.curCol = c;
                        f.curRow = r;
                        f.Label2.setCaption(f.candText(c, r).substr(1, 1));
                        f.Label2_MouseUp(2, 0, 10, 10);
                        // break leaves the inner loop. Setting r to −1 stops the outer loop after
                        // its decrement, so only one candidate is struck.
                        r = -1;
                        break;
                    }
        // This is the first press of the next-step command, which circles a cell and places
        // nothing.
        f.ansone_Click();
        // The first and third typed cells are returned. The second was erased.
        return {typed[0], typed[2]};
    }
};

TEST_P(KeepTest, PrintingLeavesTheGameAsItWas) {
    const auto& [c, hintLevel] = GetParam();
    f.hint[static_cast<size_t>(hintLevel)]->click();
    f.sf005case_Click(0);  // a deduction list for the explanation print-out
    const auto [first, last] = play();
    // Three digits and one erase must leave moveCount at 3.
    ASSERT_EQ(f.moveCount, 3);
    const auto before = gameView(f);
    // Level 3 checks only the fourth hint item, and level 1 only the second. F12 is still
    // unchecked.
    ASSERT_EQ(before.at("marks").substr(0, 4), hintLevel == 3 ? "0001" : "0100");
    // The screen record is cleared so that only what the command draws on screen is checked below.
    sink.clear();
    f.bankPos = 7;
    platform.answers.assign(c.answers.begin(), c.answers.end());
    (f.*c.cmd)();
    // A command either put something on paper or saved the explanation file.
    const bool paper = !printed().ops.empty();
    ASSERT_TRUE(paper || std::filesystem::exists(dir.path() / "pz2temp.txt"));

    auto after = gameView(f);
    // When the solving order is printed, the list under the board stays shown and the window
    // height changes. Those two entries are copied over before every view is compared.
    if (c.solveLogStays) {
        EXPECT_TRUE(f.List3.visible());
        EXPECT_GT(f.List3.listCount(), 0);
        after["list under the board"] = before.at("list under the board");
        after["window height"] = before.at("window height");
    }
    for (const auto& [name, value] : before) EXPECT_EQ(after[name], value) << name;
    // The screen still shows the game: only the status line tells of the printout.
    for (const auto& op : sink.ops) EXPECT_GE(op.y1, 9 * f.cellSize + 300) << op.kind << " " << op.text;
    if (paper) {
        // A printed job starts the status with three characters, 9 bytes in UTF-8.
        EXPECT_EQ(status().text.substr(0, 9), "已列印");
    }

    // Undo takes back the player's last digit, and the digits before it stay.
    f.backone_Click();
    EXPECT_TRUE(f.cellDigit(last.first, last.second).empty());
    EXPECT_FALSE(f.cellDigit(first.first, first.second).empty());
    // Undo removes only the last digit, bringing moveCount from 3 to 2.
    EXPECT_EQ(f.moveCount, 2);
}

// 10 commands × 2 hint levels make 20 cases, with names such as "half_hint1".
INSTANTIATE_TEST_SUITE_P(Commands, KeepTest, ::testing::Combine(::testing::ValuesIn(kKeeps), ::testing::Values(1, 3)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_hint" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST_F(PrintFixture, RetryAfterAPrintBringsBackTheLoadedPuzzle) {
    const std::string puzzle = f.Getss();
    f.curCol = 0;
    f.curRow = 0;
    // The move count in both loop conditions stops the search after the first digit typed.
    for (int r = 0; r <= 8 && f.moveCount == 0; ++r)
        for (int c = 0; c <= 8 && f.moveCount == 0; ++c)
            if (f.cellDigit(c, r).empty()) {
                f.curCol = c;
                f.curRow = r;
                f.Form_KeyUp(f.candText(c, r)[0], 0);
            }
    answer({ui::ID_OK});
    f.prta4_Click();
    answer({ui::ID_YES});
    f.prt_Click();
    // After two different sheets have printed, retry must bring back the loaded puzzle with no
    // moves.
    f.again_Click();
    EXPECT_EQ(f.Getss(), puzzle);
    EXPECT_EQ(f.moveCount, 0);
}

TEST_F(PrintFixture, SheetsMoveTheBankPositionAndKeepTheBoardsOwnLine) {
    const int gameLine = f.lastBankLine;
    f.fixedPattern = 0;
    answer({ui::ID_OK});
    f.prta4_Click();
    // The bar shows the last printed line; the board's puzzle keeps its own.
    EXPECT_EQ(f.Label3.caption(), "1------" + std::to_string(f.bankPos) + "------" + std::to_string(f.Listsort.listCount()));
    // The bar follows bankPos, while lastBankLine, the board's own line, stays unchanged.
    EXPECT_EQ(f.lastBankLine, gameLine);
}

}  // namespace
