// Whatever a bank file, a puzzle file or the clipboard holds, the loaders and the level pick never
// read or write outside the board, never crash, and leave only digits 1..9 on the board. Random
// texts built from the characters the formats use find what hand-written cases miss.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "board/module.h"
#include "tests/fixture.h"

namespace {

using testing_support::BoardFixture;

// Mostly format characters, so that texts get deep into the parsers.
std::string hostileText(std::mt19937& rng) {
    static const std::string kAlphabet = "0123456789012345678//////zzxxbbccppqq\\yx9\x7f\xff<*=E3Pd#~ \r\n中";
    std::uniform_int_distribution<int> len(0, 300), pick(0, static_cast<int>(kAlphabet.size()) - 1);
    std::string s;
    for (int n = len(rng); n > 0; --n) s += kAlphabet[static_cast<size_t>(pick(rng))];
    return s;
}

struct HostileInputTest : BoardFixture {
    void expectSoundBoard(const std::string& text) const {
        for (int a = 0; a <= 10; ++a)
            for (int b = 0; b <= 10; ++b) {
                const std::string& d = f.cellDigit(a, b);
                if (a > 8 || b > 8) {
                    ASSERT_TRUE(d.empty() && f.regionCode(a, b).empty() && f.givenFlag(a, b) == 0)
                        << "off the board at " << a << "," << b << " after " << text;
                } else {
                    ASSERT_TRUE(d.empty() || (d.size() == 1 && d[0] >= '1' && d[0] <= '9'))
                        << "cell " << a << "," << b << " holds \"" << d << "\" after " << text;
                }
            }
    }
};

TEST_F(HostileInputTest, LoadersKeepTheBoardSound) {
    std::mt19937 rng(20261212);
    for (int round = 0; round < 400; ++round) {
        const std::string text = hostileText(rng);
        f.variantLoaded = false;
        f.dataloading(text, 0);
        expectSoundBoard(text);
        f.dataloading(text, 1);
        expectSoundBoard(text);
        f.dataloadcolor(text);
        expectSoundBoard(text);
        f.variantLoaded = false;
        (void)puzl::expandPairs(text);
        (void)f.Exangestr(text);
        if (HasFatalFailure()) return;
    }
}

// Bank files full of junk lines: start-up and every level item still end on a sound board.
TEST_F(HostileInputTest, JunkBankFilesAndLevelPicks) {
    std::mt19937 rng(7);
    std::string bank;
    for (int n = 0; n < 300; ++n) bank += hostileText(rng) + "\n";
    dir.write("puzl.txt", bank);
    dir.write("puzlcolors.txt", bank);
    f.Form_Load();
    expectSoundBoard("start-up");
    for (int level = 0; level <= 6; ++level)
        for (int k = 0; k < 20; ++k) {
            f.ranqt_Click(level);
            expectSoundBoard("level " + std::to_string(level + 1));
            if (HasFatalFailure()) return;
        }
    for (int k = 0; k < 20; ++k) {
        f.colors_Click();
        expectSoundBoard("Colors");
    }
}

}  // namespace
