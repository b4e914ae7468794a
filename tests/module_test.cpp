// The module's shared procedures: string helpers, symbol codes, combinations, the wait, printing.
#include <gtest/gtest.h>

#include <string>

#include "board/module.h"
#include "tests/fixture.h"
#include "ui/memory_backend.h"

namespace {

TEST(ModuleStrings, DelCharRemovesOneCharacterWhereTheTextOccurs) {
    struct Case { const char* s; const char* c; const char* want; };
    const Case cases[] = {
        {"4567", "6", "457"},
        {"4567", "8", "4567"},
        {"4567", "", "4567"},
        {"4567", "67", "457"},   // only the first character of c goes
        {"4567", "68", "4567"},  // c as a whole must occur
        {"1213", "1", "213"},
        {"", "1", ""},
        {"●○●", "○", "●●"},
    };
    for (const Case& k : cases) EXPECT_EQ(puzl::delChar(k.s, k.c), k.want) << k.s << " / " << k.c;
}

TEST(ModuleStrings, UniqCharsKeepsFirstOccurrences) {
    struct Case { const char* s; const char* want; };
    const Case cases[] = {{"1213", "123"}, {"3223", "32"}, {"aAa", "aA"}, {"", ""}, {"●●○●", "●○"}};
    for (const Case& k : cases) EXPECT_EQ(puzl::uniqChars(k.s), k.want) << k.s;
}

TEST(ModuleSymbols, SymOfAndSymValByBoardSide) {
    struct Case { int side; int n; const char* sym; };
    const Case cases[] = {
        {9, 0, "0"},   {9, 7, "7"},   {9, 12, "C"},  {9, 35, "Z"},  {9, 36, "["}, {70, 70, "}"},
        {81, 0, "#"},  {81, 9, ","},  {81, 10, "-"}, {81, 12, "/"}, {81, 81, "t"},
    };
    for (const Case& k : cases) {
        puzl::Module m;
        m.boardSide = k.side;
        EXPECT_EQ(puzl::symOf(m, k.n), k.sym) << k.side << ":" << k.n;
        EXPECT_EQ(puzl::symVal(m, k.sym), k.n) << k.side << ":" << k.sym;
    }
}

TEST(ModuleSymbols, SymValOfEmptyAndOddTexts) {
    struct Case { int side; const char* s; int want; };
    const Case cases[] = {
        {9, "", 0}, {81, "", 0}, {9, "A", 10}, {9, "10", 10}, {9, "9A", 2}, {81, "#", 0}, {81, "5", 18},
    };
    for (const Case& k : cases) {
        puzl::Module m;
        m.boardSide = k.side;
        EXPECT_EQ(puzl::symVal(m, k.s), k.want) << k.side << ":" << k.s;
    }
}

TEST(ModuleSymbols, SymbolsRoundTripOverEveryBoardSize) {
    for (int side : {9, 16, 70, 71, 81}) {
        puzl::Module m;
        m.boardSide = side;
        for (int n = 0; n <= (side > 70 ? 81 : 70); ++n) EXPECT_EQ(puzl::symVal(m, puzl::symOf(m, n)), n) << side << ":" << n;
    }
}

TEST(ModuleSymbols, SortSymsOrdersDistinctSymbolsOneTo81) {
    struct Case { int side; const char* s; const char* want; };
    const Case cases[] = {
        {9, "931", "139"}, {9, "0", ""}, {9, "3113", "13"}, {16, "G1A", "1AG"}, {9, "", ""}, {81, "$#t", "$t"},
    };
    for (const Case& k : cases) {
        puzl::Module m;
        m.boardSide = k.side;
        EXPECT_EQ(puzl::sortSyms(m, k.s), k.want) << k.side << ":" << k.s;
    }
}

TEST(ModuleCombos, AllKCharacterChoicesInPositionOrder) {
    struct Case { int k; const char* s; const char* want; };
    const Case cases[] = {
        {2, "123", "121323"},
        {3, "1234", "123124134234"},
        {4, "12345", "12341235124513452345"},
        {5, "12345", "12345"},
        {2, "112", "111212"},  // repeats are separate positions
        {6, "1234567", ""},
        {1, "123", ""},
        {2, "1", ""},
        {3, "12", ""},
        {2, "●○", "●○"},
    };
    for (const Case& k : cases) EXPECT_EQ(puzl::combos(k.k, k.s), k.want) << k.k << ":" << k.s;
}

// The pair code: first character the cell (code - 60 = 9 column + row), second the value of the
// cell and of its point-symmetric partner (code - 35 = 10 (value - 1) + partner - 1).
TEST(ModulePairs, ExpandPairsDecodesCellAndPartner) {
    struct Case { const char* s; const char* want; };
    const Case cases[] = {
        {"<M", "005883"},               // (0,0)=5, partner (8,8)=3
        {"d_", "447"},                  // centre: no partner
        {"_#", "381501"},               // (3,8)=1, partner (5,0)=1
        {"<M_#", "005883381501"},
        {"\xC2\x8C#", "881001"},        // code 140: cell (8,8)
        {"d,", "441"},                  // the centre ignores the partner digit
        {"", ""},
    };
    for (const Case& k : cases) EXPECT_EQ(puzl::expandPairs(k.s), k.want) << k.s;
}

TEST(ModulePairs, ExpandPairsSkipsMalformedPairs) {
    struct Case { const char* s; const char* want; };
    const Case cases[] = {
        {"<", ""},                      // a lone character
        {"<M<", "005883"},              // a trailing odd character
        {";M", ""},                     // cell code below the range
        {"\xC2\x8D#", ""},              // cell code 141, past (8,8)
        {"<~", ""},                     // value code past the range
        {"<\"", ""},                    // value code below the range
        {"<,", ""},                     // partner value would be 10
        {"●M<M", "005883"},             // a character far outside the range
    };
    for (const Case& k : cases) EXPECT_EQ(puzl::expandPairs(k.s), k.want) << k.s;
}

TEST(ModuleFiles, FileExistsAsksForTheLength) {
    testing_support::TempDir dir;
    puzl::Module m;
    m.workDir = dir.path();
    dir.write("empty.txt", "");
    dir.write("some.txt", "x\n");
    EXPECT_TRUE(puzl::fileExists(m, "empty.txt"));
    EXPECT_TRUE(puzl::fileExists(m, "some.txt"));
    EXPECT_FALSE(puzl::fileExists(m, "missing.txt"));
    EXPECT_FALSE(puzl::fileExists(m, "nodir/some.txt"));
    EXPECT_FALSE(puzl::fileExists(m, ""));
}

// A platform whose monotonic clock moves a tenth of a second on every reading, while the clock of
// the day stands just before midnight.
struct SteppingPlatform : ui::MemoryPlatform {
    mutable double t = 1000.0;
    mutable int readings = 0;
    double monotonicSeconds() const override { ++readings; t += 0.1; return t; }
    double secondsSinceMidnight() const override { return 86399.95; }
};

TEST(ModulePause, WaitsOnTheMonotonicClockAndPumpsOnlyWhenAsked) {
    struct Case { int secs; bool pump; bool waits; };
    const Case cases[] = {{1, false, true}, {2, true, true}, {0, true, false}, {-3, true, false}};
    for (const Case& k : cases) {
        SteppingPlatform p;
        const double start = p.t;
        puzl::pauseSecs(p, k.secs, k.pump);
        if (k.waits) {
            EXPECT_GE(p.t, start + k.secs) << k.secs;
            EXPECT_LT(p.t, start + k.secs + 0.5) << k.secs;
        }
        EXPECT_EQ(p.eventPumps > 0, k.pump && k.waits) << k.secs;
    }
}

TEST(ModulePrint, PrnAtKeepsSizeBelowSixAndAnEmptyColour) {
    ui::RecordingSink sink;
    ui::Surface printer;
    printer.setSink(&sink);
    printer.fontSize = 12;
    printer.foreColour = 0x123456;

    puzl::prnAt(printer, 700, 800, 5, "", "甲");
    puzl::prnAt(printer, 900, 1000, 20, "255", "乙");
    puzl::prnAt(printer, 100, 200, 6, "&HFF0000", "丙");

    ASSERT_EQ(sink.ops.size(), 3u);
    const ui::DrawOp& a = sink.ops[0];
    EXPECT_EQ(a.text, "甲");
    EXPECT_EQ(a.x1, 700);
    EXPECT_EQ(a.y1, 800);
    EXPECT_EQ(a.fontSize, 12);
    EXPECT_EQ(a.colour, 0x123456u);
    EXPECT_EQ(sink.ops[1].fontSize, 20);
    EXPECT_EQ(sink.ops[1].colour, 255u);
    EXPECT_EQ(sink.ops[2].fontSize, 6);
    EXPECT_EQ(sink.ops[2].colour, 0xFF0000u);
    // The line is ended: the position moves to the start of the next line.
    EXPECT_EQ(printer.currentX, 0);
    EXPECT_GT(printer.currentY, 200);
}

}  // namespace
