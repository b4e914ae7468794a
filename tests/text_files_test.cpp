#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "library/text_files.h"
#include "ui/vb.h"

namespace {

TEST(TempBankHeader, IsAlwaysFiftyCharacters) {
    const struct { std::string in; std::string startsWith; } cases[] = {
        {"", ""},
        {"# 2026-12-12 16:05:09    27    5", "# 2026-12-12 16:05:09    27    5"},
        {std::string(80, 'x'), std::string(50, 'x')},
        // A cut never splits a multi-byte character.
        {"# " + std::string(47, 'a') + "難題", "# " + std::string(47, 'a') + "難"},
    };
    for (const auto& c : cases) {
        const std::string h = puzl::tempBankHeader(c.in);
        EXPECT_EQ(vb::Len(h), 50) << c.in;
        EXPECT_EQ(h.rfind(c.startsWith, 0), 0u) << c.in;
    }
    EXPECT_EQ(puzl::tempBankLine("# x", "123///").substr(50), "123///");
}

TEST(TempBankStamp, IsAsciiOfFixedWidth) {
    const std::string s = puzl::tempBankStamp();
    ASSERT_EQ(s.size(), 19u);
    EXPECT_EQ(s[4], '-');
    EXPECT_EQ(s[10], ' ');
    EXPECT_EQ(s[13], ':');
}

TEST(AppendLine, AppendsWholeLinesAndReportsFailure) {
    const auto dir = std::filesystem::temp_directory_path() / "shudu_append_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / "pz.txt";
    ASSERT_TRUE(puzl::appendLine(file, "one"));
    ASSERT_TRUE(puzl::appendLine(file, "two", true));
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), "one\ntwo\r\n");
    EXPECT_FALSE(puzl::appendLine(dir / "no_such_folder" / "pz.txt", "x"));
    std::filesystem::remove_all(dir);
}

}  // namespace
