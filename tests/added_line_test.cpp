// A line added to a file whose last line has no line end (saved so by an editor, or cut short)
// starts a line of its own: the old last line and the new one both read back, through the
// command that reads that file, in a program started anew on the folder. So does a line added to a
// file the program may write but not read, where the blank line an unseen end may leave is passed
// over by every reader, and to a file of only a byte-order mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "board/startup.h"
#include "library/text_files.h"
#include "nbox/box_lists.h"
#include "nbox/pz4.h"
#include "tests/bank_fixture.h"
#include "tests/write_only_file.h"

namespace {

using testing_support::BankFixture;
using testing_support::groupSet;
using testing_support::WriteOnlyFile;

bool has(const std::vector<std::string>& items, const std::string& line) {
    return std::find(items.begin(), items.end(), line) != items.end();
}

const std::string kBom = "\xEF\xBB\xBF";

// How the file ends before the command, given the line written there by hand without a line end.
struct Ending {
    const char* name;
    std::string (*before)(const std::string& old);  // the file the command finds
    std::string (*head)(const std::string& old);    // what then stands before the added lines
    bool writeOnly = false;                         // the command may write the file but not read it
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

struct AddedLineTest : BankFixture, ::testing::WithParamInterface<Ending> {
    // The program started again on the same folder.
    struct Restarted {
        ui::MemoryPlatform platform;
        puzl::Module module;
        std::unique_ptr<board::Formpz> f;
        explicit Restarted(const std::filesystem::path& dir) {
            module.workDir = dir;
            f = std::make_unique<board::Formpz>(platform, module);
            puzl::Main(*f);
        }
    };
};

TEST_P(AddedLineTest, ALineAddedAfterAnUnendedLastLineStartsALineOfItsOwn) {
    const Ending& e = GetParam();
    const std::string saved = "005885113774";
    const std::string fresh = newPuzzle(100);
    const std::string unsolvable = "001102203304405506607708" "183284385486587688781882" "045849";
    using Lines = std::vector<std::string>;
    const auto noBlankItem = [](const Lines& items) { EXPECT_FALSE(has(items, "")) << "a blank line listed"; };
    // Ctrl+R loads the saved board, and the list of the temporary bank holds the file's lines.
    const auto readTempBank = [&](board::Formpz& g, const Lines& old, const std::string& added) {
        g.lastqt_Click();
        EXPECT_EQ(groupSet(g.Getss()), groupSet(saved));
        g.read_Click();
        Lines expected = old;
        expected.push_back(added);
        EXPECT_EQ(g.List1.items(), expected);
    };
    struct Case {
        const char* what;
        const char* file;
        std::string oldLast;  // written by hand
        int added;            // lines the command adds
        std::function<void()> command;
        // The file's reader in the program started anew finds the old line, if the file had one,
        // and the first added one, and lists no blank line; empty where nothing reads the file.
        std::function<void(board::Formpz& g, const Lines& old, const std::string& added)> readBack;
    };
    const Case cases[] = {
        {"存檔 至 暫存題庫 (Ctrl+S)", "pz.txt", puzl::tempBankLine("# 2026-12-01 10:00:00  2    0 (X)", "001889///"), 1,
         [&] {
             type(saved);
             platform.answers = {ui::ID_OK};
             f.save_Click();
         },
         readTempBank},
        {"a printed puzzle's record", "pz.txt", puzl::tempBankLine("# 2026-12-01 10:00:00  2    0 (X)", "001889///"), 1,
         [&] {
             f.dataloading(saved, 0);
             platform.answers = {ui::ID_OK};
             f.prt3_Click();
         },
         readTempBank},
        {"併入題庫 (Ctrl+W)", "puzl1.txt", "00300s" + newPuzzle(200), 1,
         [&] {
             type(fresh);
             f.randqust_Click();
         },
         [&](board::Formpz& g, const Lines& old, const std::string& added) {
             for (const std::string& line : old) EXPECT_TRUE(has(g.Listsort.items(), line));
             EXPECT_TRUE(has(g.Listsort.items(), added));
             noBlankItem(g.Listsort.items());
         }},
        {"併入題庫 (Ctrl+W) of a diagonal variant", "puzlother2.txt", "005884///xx", 1, [&] { addDiagonalVariant(); },
         [&](board::Formpz& g, const Lines& old, const std::string& added) {
             g.colorpuzlku_Click(1);
             for (const std::string& line : old) EXPECT_TRUE(has(g.List5.items(), line));
             EXPECT_TRUE(has(g.List5.items(), added));
             noBlankItem(g.List5.items());
         }},
        {"the problem log", "pz_Err.txt", "30001s kept by hand", 2,
         [&] {
             type(unsolvable);
             f.randqust_Click();
         },
         {}},
        {"the non-3x3 window's 存檔", "puzl12x12.txt", "32____aa1cb4", 1,
         [&] {
             nbox::pz4& p = f.pz4Window();
             p.List5.tag = "32____aa1ba2///fe6";
             p.Command1_Click();
             p.save_Click();
         },
         [&](board::Formpz& g, const Lines& old, const std::string& added) {
             nbox::pz4& p = g.pz4Window();
             p.lastsave_Click();
             EXPECT_EQ(p.List5.tag, added);
             const nbox::ShapeList list = nbox::Lst5add(dir.path(), 0, -1);
             for (const std::string& line : old) EXPECT_TRUE(has(list.items, line));
             EXPECT_TRUE(has(list.items, added));
             noBlankItem(list.items);
             // The count the shape menu shows: the built-in puzzles and the file's.
             EXPECT_EQ(list.puzzleCount(), static_cast<int>(nbox::builtinItems(0).size() + old.size() + 1));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = dir.path() / c.file;
        std::filesystem::remove(path);
        dir.write(c.file, e.before(c.oldLast));
        {
            std::optional<WriteOnlyFile> writeOnly;
            if (e.writeOnly) writeOnly.emplace(path);
            c.command();
        }

        const std::string text = fileText(c.file);
        const std::string head = e.head(c.oldLast);
        EXPECT_EQ(text.substr(0, head.size()), head);
        if (text.rfind(head, 0) != 0) continue;
        Lines lines;
        std::istringstream rest(text.substr(head.size()));
        for (std::string line; std::getline(rest, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        EXPECT_EQ(lines.size(), static_cast<size_t>(c.added)) << text;
        EXPECT_EQ(text.back(), '\n') << text;
        if (lines.empty() || lines[0].empty()) continue;
        if (c.readBack) {
            const Lines old = head.find(c.oldLast) != std::string::npos ? Lines{c.oldLast} : Lines{};
            Restarted again(dir.path());
            c.readBack(*again.f, old, lines[0]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    FileEndings, AddedLineTest,
    ::testing::Values(
        Ending{"Unended", [](const std::string& old) { return old; }, [](const std::string& old) { return old + "\r\n"; }},
        Ending{"UnendedWriteOnly", [](const std::string& old) { return old; },
               [](const std::string& old) { return old + "\r\n"; }, true},
        // The end unseen, a line end goes first all the same: here it leaves a blank line.
        Ending{"EndedWriteOnly", [](const std::string& old) { return old + "\r\n"; },
               [](const std::string& old) { return old + "\r\n\r\n"; }, true},
        // A lone CR unseen gets a whole line end after it: the old line ends in CR CR LF.
        Ending{"LoneCrWriteOnly", [](const std::string& old) { return old + "\r"; },
               [](const std::string& old) { return old + "\r\r\n"; }, true},
        Ending{"OnlyAByteOrderMark", [](const std::string&) { return kBom; }, [](const std::string&) { return kBom; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
