// Start-up: the built-in bank, the bank files of the working directory, the level menu.
#include <gtest/gtest.h>

#include <string>

#include "board/startup.h"
#include "tests/fixture.h"

namespace {

using testing_support::BoardFixture;
using testing_support::TempDir;

// A valid bank line of the given level: a point-symmetric puzzle as groups, past 20 characters.
std::string bankLine(int level, char cls = 't') {
    char head[8];
    std::snprintf(head, sizeof head, "%05d%c", level, cls);
    return std::string(head) + "005884113776221669";
}

std::string lines(int n, int level) {
    std::string s;
    for (int i = 0; i < n; ++i) s += bankLine(level) + "\n";
    return s;
}

struct StartupTest : BoardFixture {
    int builtin = 0;
    void SetUp() override {
        // Count the built-in lines on a window of its own.
        ui::MemoryPlatform p;
        puzl::Module m;
        board::Formpz g(p, m);
        g.loadBuiltinBank();
        builtin = g.Listsort.listCount();
    }
    void start() { puzl::Main(f); }
    int filled() const {
        int n = 0;
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 9; ++r) n += !f.cellDigit(c, r).empty();
        return n;
    }
};

TEST_F(StartupTest, NoBankFileGivesTheBuiltInBankAndALevelOnePuzzle) {
    start();
    EXPECT_EQ(f.Listsort.listCount(), builtin);
    EXPECT_GE(builtin, 49);
    EXPECT_GT(filled(), 16);
    EXPECT_FALSE(f.readss->visible());
    EXPECT_TRUE(f.form.visible());
    EXPECT_EQ(f.form.caption().rfind("數獨  ", 0), 0u);
    EXPECT_EQ(f.lvl->caption().size(), 7u * 3u);  // seven symbols of three bytes each
}

TEST_F(StartupTest, BankFilesStopAtTheFirstMissingNumber) {
    dir.write("puzl.txt", lines(3, 1));
    dir.write("puzl2.txt", lines(5, 2));  // never reached: puzl1.txt is missing
    start();
    EXPECT_EQ(f.Listsort.listCount(), builtin + 3);
}

TEST_F(StartupTest, LinesOfTwentyCharactersOrFewerAreSkipped) {
    // Two bank lines that would load: a pair code of 20 characters in all, and groups of 21.
    const std::string twenty = "00001a<)=2>;?D@MAVB_", twentyOne = "00001a005884113776221";
    // Characters, not bytes: six CJK characters are 18 bytes but only 6 characters.
    dir.write("puzl.txt", twenty + "\r\n" + twentyOne + "\r\n" + "00001a數獨數獨數獨\n");
    start();
    EXPECT_EQ(f.Listsort.listCount(), builtin + 1);
    bool found = false;
    for (const auto& item : f.Listsort.items()) found |= item == twentyOne;  // CR of CRLF dropped
    EXPECT_TRUE(found);
}

TEST_F(StartupTest, TheLimitIsTestedAfterAWholeFile) {
    dir.write("puzl.txt", lines(10000, 3));
    dir.write("puzl1.txt", lines(8000, 4));  // the list passes 16,000 inside this file
    dir.write("puzl2.txt", lines(7, 5));
    start();
    EXPECT_EQ(f.Listsort.listCount(), builtin + 18000);
}

TEST_F(StartupTest, AnEmptyFileAddsNothingAndTheNextNumberIsRead) {
    dir.write("puzl.txt", "");
    dir.write("puzl1.txt", lines(2, 6));
    start();
    EXPECT_EQ(f.Listsort.listCount(), builtin + 2);
}

TEST_F(StartupTest, ABankFileThatCannotBeReadEndsTheReadingQuietly) {
    std::filesystem::create_directory(dir.path() / "puzl.txt");  // exists, but is no readable file
    // The player's own lines are still read. Their level sorts them past the Level 1 band, so the
    // start-up puzzle (a random line of that band) is a built-in one with more than 16 givens.
    dir.write("puzl1.txt", lines(2, 30000));
    dir.write("puzl2.txt", lines(5, 2));
    start();
    EXPECT_EQ(f.Listsort.listCount(), builtin + 2);
    EXPECT_GT(filled(), 16);
}

TEST_F(StartupTest, ThePlayersBankFileIsReadWhateverComesBeforeIt) {
    struct Case {
        const char* what;
        int puzlLines;  // -1: no puzl.txt
        int expectedExtra;
    };
    for (const Case& c : {Case{"no puzl.txt", -1, 3}, Case{"puzl.txt alone fills the list", 16000, 16003}}) {
        SCOPED_TRACE(c.what);
        board::Formpz g(platform, module);
        TempDir d;
        module.workDir = d.path();
        if (c.puzlLines >= 0) d.write("puzl.txt", lines(c.puzlLines, 3));
        d.write("puzl1.txt", lines(3, 6));
        d.write("puzl2.txt", lines(4, 6));  // the chain itself still ends
        puzl::Main(g);
        EXPECT_EQ(g.Listsort.listCount(), builtin + c.expectedExtra);
    }
}

TEST_F(StartupTest, LevelMenuAfterStartUp) {
    start();
    ASSERT_EQ(f.ranqt.size(), 7u);
    const char* captions[] = {"Level 1  入門", "Level 2  初級", "Level 3  中等", "Level 4", "Level 5", "Level 6",
                              "Level 7"};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(f.ranqt[i]->caption(), captions[i]);
        EXPECT_EQ(f.ranqt[i]->index(), static_cast<int>(i));
        EXPECT_EQ(f.ranqt[i]->checked(), i == 0);
    }
    // The new items follow the design-time ones inside their menu.
    const auto& items = f.levelMenu->children();
    size_t at = 0;
    while (items[at].get() != f.ranqt[2]) ++at;
    for (size_t i = 3; i < 7; ++i) EXPECT_EQ(items[at + i - 2].get(), f.ranqt[i]);
    EXPECT_TRUE(f.hint[1]->checked());
    EXPECT_FALSE(f.prtsame->checked());
    EXPECT_EQ(f.fixedPattern, 0);
    EXPECT_EQ(module.boardSide, 9);
}

TEST_F(StartupTest, ALevelItemLoadsAPuzzleOfItsSeventh) {
    start();
    const int n = f.Listsort.listCount();
    for (int level = 0; level < 7; ++level) {
        f.ranqt[static_cast<size_t>(level)]->click();
        EXPECT_GE(f.lastBankLine, level * n / 7);
        EXPECT_LT(f.lastBankLine, (level + 1) * n / 7 + 1);
        EXPECT_TRUE(f.ranqt[static_cast<size_t>(level)]->checked());
        EXPECT_GT(filled(), 16);
    }
}

}  // namespace
