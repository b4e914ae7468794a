// Whatever the clipboard or the temporary bank holds, the web-text read, the temporary-bank list
// and the canonical code never leave the board unsound or emit a code that cannot be decoded.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/bank_fixture.h"

namespace {

using testing_support::BankFixture;

std::string junk(std::mt19937& rng, const std::string& alphabet, int maxLen) {
    std::uniform_int_distribution<int> len(0, maxLen), pick(0, static_cast<int>(alphabet.size()) - 1);
    std::string s;
    for (int n = len(rng); n > 0; --n) s += alphabet[static_cast<size_t>(pick(rng))];
    return s;
}

struct BankHostileTest : BankFixture {
    void expectSound() {
        for (int c = 0; c <= 10; ++c)
            for (int r = 0; r <= 10; ++r) {
                const std::string& d = f.cellDigit(c, r);
                if (c > 8 || r > 8) ASSERT_TRUE(d.empty());
                else ASSERT_TRUE(d.empty() || (d.size() == 1 && d[0] >= '1' && d[0] <= '9')) << d;
            }
    }
};

TEST_F(BankHostileTest, ClipboardAndTemporaryBankJunk) {
    std::mt19937 rng(1212);
    for (int round = 0; round < 150; ++round) {
        platform.clipboard = junk(rng, "123456789-0. \r\n#/字X", 200);
        f.readweb_Click();
        expectSound();

        std::string file;
        for (int k = 0; k < 4; ++k) file += junk(rng, "# 012345678///ccxxbbzzppqq字 \r", 120) + "\r\n";
        dir.write("pz.txt", file);
        f.read_Click();
        for (int i = 0; i < f.List1.listCount(); ++i) {
            f.read_Click();
            f.List1.setListIndex(i);
            expectSound();
            f.variantLoaded = false;
        }
        if (HasFatalFailure()) return;
    }
}

TEST(BankCodeHostile, EveryCodeDecodesOrThereIsNone) {
    std::mt19937 rng(77);
    for (int round = 0; round < 2000; ++round) {
        const std::string text = junk(rng, "0123456789012345678", 60);
        const std::string code = board::Formpz::Fix2str(text);
        if (code.empty() || static_cast<unsigned char>(code[0]) <= '9') continue;
        // A pair code holds its givens whole: decoding and coding again gives it back.
        EXPECT_EQ(board::Formpz::Fix2str(puzl::expandPairs(code)), code) << text;
    }
}

}  // namespace
