#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "library/text_files.h"
#include "tests/file_size_limit.h"
#include "tests/fixture.h"
#include "tests/write_only_file.h"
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

std::string contents(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Whatever the file's last bytes, the new line starts a line of its own and the bytes before it
// stay; an empty file, or one of only a byte-order mark, gets no blank line first. A lone CR at the
// end gets its LF, since the reader ends a line only there. A file that may only be written gets a
// line end first whatever its end: a blank line is harmless, a joined one is not.
TEST(AppendLine, TheNewLineStartsALineOfItsOwn) {
    const std::string bom = "\xEF\xBB\xBF";
    const struct {
        const char* what;
        std::string before;
        bool crlf;
        std::string after;
        bool writeOnly = false;
    } cases[] = {
        {"empty", "", true, "new\r\n"},
        {"ended by CRLF", "old\r\n", true, "old\r\nnew\r\n"},
        {"ended by LF", "old\n", true, "old\nnew\r\n"},
        {"unended", "one\r\nold", true, "one\r\nold\r\nnew\r\n"},
        {"unended, LF lines", "old", false, "old\nnew\n"},
        {"a lone CR at the end", "one\rold\r", true, "one\rold\r\nnew\r\n"},
        {"binary", std::string("\0\xff\x01", 3), true, std::string("\0\xff\x01\r\nnew\r\n", 10)},
        {"only a byte-order mark", bom, true, bom + "new\r\n"},
        {"only a byte-order mark, LF lines", bom, false, bom + "new\n"},
        {"write-only, unended", "one\r\nold", true, "one\r\nold\r\nnew\r\n", true},
        {"write-only, unended, LF lines", "old", false, "old\nnew\n", true},
        {"write-only, ended by CRLF", "one\r\nold\r\n", true, "one\r\nold\r\n\r\nnew\r\n", true},
        {"write-only, empty", "", true, "new\r\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir dir;
        const auto file = dir.path() / "pz.txt";
        dir.write("pz.txt", c.before);
        {
            std::optional<testing_support::WriteOnlyFile> writeOnly;
            if (c.writeOnly) writeOnly.emplace(file);
            ASSERT_TRUE(puzl::appendLine(file, "new", c.crlf));
        }
        EXPECT_EQ(contents(file), c.after);
    }
    // A full disk takes back the line end written for the old line too, seen or not.
    for (const bool writeOnly : {false, true}) {
        SCOPED_TRACE(writeOnly ? "full, write-only" : "full");
        testing_support::TempDir dir;
        const auto file = dir.path() / "puzl12x12.txt";
        dir.write("puzl12x12.txt", "32____aa1cb4");
        {
            std::optional<testing_support::WriteOnlyFile> unreadable;
            if (writeOnly) unreadable.emplace(file);
            testing_support::FileSizeLimit full(12 + 5);
            EXPECT_FALSE(puzl::appendLine(file, "32____aa1ba2///fe6", true));
        }
        EXPECT_EQ(contents(file), "32____aa1cb4");
    }
}

// A disk that fills up in the middle of a line: the line is taken back whole, so that the file
// still ends where its last whole line ended and the next line does not join a fragment.
TEST(AppendLine, ALineThatDoesNotFitIsNotWrittenAtAll) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "pz.txt";
    const std::string line = "# 2026-12-12 16:05:09    27    5" + std::string(18, ' ') + std::string(81, '1');
    ASSERT_TRUE(puzl::appendLine(file, line, true));
    const std::string before = contents(file);
    {
        testing_support::FileSizeLimit full(before.size() + 40);
        EXPECT_FALSE(puzl::appendLine(file, line, true));
        EXPECT_EQ(contents(file), before);
    }
    EXPECT_FALSE(puzl::appendLine("/dev/full", line, true));
    // Room again: the next line follows the last whole one.
    ASSERT_TRUE(puzl::appendLine(file, "next", true));
    EXPECT_EQ(contents(file), before + "next\r\n");
}

// A full disk and a file that was not there: the failed append does not leave it behind, empty.
// A file that was there, empty or not, keeps its bytes.
TEST(AppendLine, AFailedAppendLeavesTheFolderAsItWas) {
    const struct { const char* what; bool existing; std::string before; size_t room; } cases[] = {
        {"new, no room", false, "", 0},
        {"new, room for part of the line", false, "", 10},
        {"there but empty", true, "", 0},
        {"there with a line", true, "kept\r\n", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir dir;
        const auto file = dir.path() / "puzl12x12.txt";
        if (c.existing) dir.write("puzl12x12.txt", c.before);
        {
            testing_support::FileSizeLimit full(c.before.size() + c.room);
            EXPECT_FALSE(puzl::appendLine(file, "43____aa1ba2ca3", true));
        }
        EXPECT_EQ(std::filesystem::exists(file), c.existing);
        EXPECT_EQ(contents(file), c.before);
        ASSERT_TRUE(puzl::appendLine(file, "43____aa1ba2ca3", true));
        EXPECT_EQ(contents(file), c.before + "43____aa1ba2ca3\r\n");
    }
}

TEST(WriteWholeFile, AFileThatDoesNotFitIsNotLeftBehind) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "out.pdf";
    const std::string bytes(10000, 'x');
    {
        testing_support::FileSizeLimit full(4096);
        EXPECT_FALSE(puzl::writeWholeFile(file, bytes));
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(puzl::writeWholeFile("/dev/full", bytes));
    ASSERT_TRUE(puzl::writeWholeFile(file, bytes));
    EXPECT_EQ(contents(file), bytes);
}

TEST(WriteWholeFile, AnOldFileKeepsItsBytesAndModeWhenTheNewOnesDoNotFit) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "pz2temp.txt";
    dir.write("pz2temp.txt", "(1,1) 5\n");
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    {
        testing_support::FileSizeLimit full(4096);
        EXPECT_FALSE(puzl::writeWholeFile(file, std::string(10000, 'x')));
    }
    EXPECT_EQ(contents(file), "(1,1) 5\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no file left beside it";
    ASSERT_TRUE(puzl::writeWholeFile(file, "(2,2) 6\n"));
    EXPECT_EQ(contents(file), "(2,2) 6\n");
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
