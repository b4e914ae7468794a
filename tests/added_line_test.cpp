// A line added to a file whose last line has no line end (saved so by an editor, or cut short)
// starts a line of its own: the old last line and the new one both read back, through the
// command that reads that file, in a program started anew on the folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/startup.h"
#include "library/text_files.h"
#include "nbox/box_lists.h"
#include "nbox/pz4.h"
#include "tests/bank_fixture.h"

namespace {

using testing_support::BankFixture;
using testing_support::groupSet;

bool has(const std::vector<std::string>& items, const std::string& line) {
    return std::find(items.begin(), items.end(), line) != items.end();
}

struct AddedLineTest : BankFixture {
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

TEST_F(AddedLineTest, ALineAddedAfterAnUnendedLastLineStartsALineOfItsOwn) {
    const std::string saved = "005885113774";
    const std::string fresh = newPuzzle(100);
    const std::string unsolvable = "001102203304405506607708" "183284385486587688781882" "045849";
    // Ctrl+R loads the saved board, and the list of the temporary bank holds both lines.
    const auto readTempBank = [&](board::Formpz& g, const std::string& oldLast, const std::string& added) {
        g.lastqt_Click();
        EXPECT_EQ(groupSet(g.Getss()), groupSet(saved));
        g.read_Click();
        EXPECT_EQ(g.List1.items(), (std::vector<std::string>{oldLast, added}));
    };
    struct Case {
        const char* what;
        const char* file;
        std::string oldLast;  // written by hand, without a line end
        int added;            // lines the command adds
        std::function<void()> command;
        // The file's reader in the program started anew finds the old last line and the first
        // added one; empty where nothing reads the file.
        std::function<void(board::Formpz& g, const std::string& oldLast, const std::string& added)> readBack;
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
         [&](board::Formpz& g, const std::string& oldLast, const std::string& added) {
             EXPECT_TRUE(has(g.Listsort.items(), oldLast));
             EXPECT_TRUE(has(g.Listsort.items(), added));
         }},
        {"併入題庫 (Ctrl+W) of a diagonal variant", "puzlother2.txt", "005884///xx", 1, [&] { addDiagonalVariant(); },
         [&](board::Formpz& g, const std::string& oldLast, const std::string& added) {
             g.colorpuzlku_Click(1);
             EXPECT_TRUE(has(g.List5.items(), oldLast));
             EXPECT_TRUE(has(g.List5.items(), added));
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
         [&](board::Formpz& g, const std::string& oldLast, const std::string& added) {
             nbox::pz4& p = g.pz4Window();
             p.lastsave_Click();
             EXPECT_EQ(p.List5.tag, added);
             const nbox::ShapeList list = nbox::Lst5add(dir.path(), 0, -1);
             EXPECT_TRUE(has(list.items, oldLast));
             EXPECT_TRUE(has(list.items, added));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = dir.path() / c.file;
        std::filesystem::remove(path);
        dir.write(c.file, c.oldLast);
        c.command();

        const std::string text = fileText(c.file);
        EXPECT_EQ(text.substr(0, c.oldLast.size() + 2), c.oldLast + "\r\n");
        const auto lines = fileLines(c.file);
        EXPECT_EQ(lines.size(), static_cast<size_t>(1 + c.added)) << text;
        if (lines.size() != static_cast<size_t>(1 + c.added)) continue;
        EXPECT_EQ(lines[0], c.oldLast);
        EXPECT_FALSE(lines[1].empty());
        if (c.readBack) {
            Restarted again(dir.path());
            c.readBack(*again.f, c.oldLast, lines[1]);
        }
    }
}

}  // namespace
