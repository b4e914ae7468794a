// Reading the program's text files: what a line is, and a byte-order mark at the start of a file,
// which every reader passes over so that the file reads as it would without one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/startup.h"
#include "library/text_files.h"
#include "nbox/box_lists.h"
#include "tests/fixture.h"
#include "ui/text_reader.h"

namespace {

using testing_support::TempDir;

// The UTF-8 byte-order mark. The cases put it in front of the content or elsewhere, to show that
// only a leading one is passed over.
const std::string kBom = "\xEF\xBB\xBF";

// Each case writes its content to a file and collects every line getLine yields. LF and CR LF both
// end a line, and a last line without an end still counts. An empty file yields no line, while a
// file holding only the mark yields one empty line.
TEST(TextReader, ALineEndsAtLfOrCrLfAndTheFirstLosesItsByteOrderMark) {
    struct Case {
        const char* what;
        std::string content;
        std::vector<std::string> lines;
    };
    // Worked example: "a\r\r\nb\n" gives "a" and "b", so all CRs right before the LF belong to the
    // line end. "a\rb\n" keeps its CR and gives the single line "a\rb".
    const Case cases[] = {
        {"LF", "a\nb\n", {"a", "b"}},
        {"CRLF, last line without an end", "a\r\nb", {"a", "b"}},
        {"a mark in front of the first line", kBom + "a\r\nb\r\n", {"a", "b"}},
        {"a mark elsewhere is text", "a\n" + kBom + "b\n", {"a", kBom + "b"}},
        {"a mark and nothing else", kBom, {""}},
        {"a lone CR ends no line", "a\rb\n", {"a\rb"}},
        {"CRs before the LF are line end", "a\r\r\nb\n", {"a", "b"}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.write("f.txt", c.content);
        ui::TextReader in(dir.path() / "f.txt");
        ASSERT_TRUE(in);
        std::vector<std::string> lines;
        for (std::string line; in.getLine(line);) lines.push_back(line);
        EXPECT_EQ(lines, c.lines);
    }
    // A path naming no file makes the reader test false, unlike the empty file above, which
    // opened.
    TempDir dir;
    EXPECT_FALSE(ui::TextReader(dir.path() / "missing.txt"));
}

// A started main window over a folder that holds one file.
struct World {
    ui::MemoryPlatform platform;
    puzl::Module module;
    TempDir dir;
    // Members are built in declaration order, so platform and module exist before the form that
    // takes them.
    board::Formpz f{platform, module};
    ui::RecordingSink sink;

    // The file is written before puzl::Main runs, so anything read at start-up, like the list the
    // puzl.txt cases count, already finds it.
    World(const std::string& name, const std::string& content) {
        module.workDir = dir.path();
        f.form.surface.setSink(&sink);
        f.cellSize = 822;
        dir.write(name, content);
        puzl::Main(f);
    }
};

// Each item is followed by "|": {"a","b"} gives "a|b|" and no items give "". So a search for "|x|"
// finds x only as a whole item that is not the first.
std::string joined(const std::vector<std::string>& items) {
    std::string s;
    for (const auto& i : items) s += i + "|";
    return s;
}

// Two worlds get the same file and the same command, one with the mark in front. The fragment is
// sought in the unmarked result, so a command that read nothing cannot pass by matching an equally
// empty marked one.
TEST(TextReader, EveryFileReadsTheSameWithAByteOrderMarkInFront) {
    const std::string bankLine = "00040s005884113776221669";
    const std::string saved = puzl::tempBankLine("# 2026-01-01 10:00:00  2    0 (X)", "005885///");
    const std::string diagonal = "005884///xx";
    const std::string boxRecord = "32____aa1bb2cc3";
    struct Case {
        const char* file;
        std::string content;
        std::function<std::string(World&)> seen;  // what the player gets from the file
        std::string expected;                      // part of what is seen without the mark
    };
    const Case cases[] = {
        {"pz.txt", saved + "\r\n005///\r\n",
         [](World& w) {
             // The result is the list text followed by the board after choosing the first entry,
             // so a mark left on the first line would show in either part.
             w.f.read_Click();
             const std::string list = joined(w.f.List1.items());
             w.f.List1.setListIndex(0);
             return list + w.f.Getss();
         },
         saved + "|"},
        {"pz.txt", saved + "\r\n",
         [](World& w) {
             w.f.lastqt_Click();
             return w.f.Getss();
         },
         "005885"},
        {"puzlother.txt", diagonal + "\r\n",
         [](World& w) {
             w.f.colorpuzlku_Click(1);
             return joined(w.f.List5.items());
         },
         "|" + diagonal + "|"},
        {"puzlother2.txt", diagonal + "\r\n",
         [](World& w) {
             w.f.colorpuzlku_Click(1);
             return joined(w.f.List5.items());
         },
         "|" + diagonal + "|"},
        {"puzltriple.txt", bankLine + "\r\n",
         [](World& w) {
             w.f.pztriple_Click();
             return joined(w.f.List1.items());
         },
         bankLine + "|"},
        {"puzlcolors.txt", bankLine + "\r\n",
         [](World& w) {
             w.f.colors_Click();
             return joined(w.f.List1.items());
         },
         bankLine + "|"},
        {"puzl.txt", bankLine + "\r\n",
         [](World& w) { return std::to_string(w.f.Listsort.listCount()); },
         "207"},
        {"puzl1.txt", bankLine + "\r\n",
         [](World& w) { return std::to_string(w.f.Listsort.listCount()); },
         "207"},
        {"puzl16x16.txt", boxRecord + "\r\n",
         [](World& w) { return joined(nbox::Lst5add(w.dir.path(), 0, -1).items); },
         "|" + boxRecord + "|"},
        {"puzl12x12.txt", boxRecord + "\r\n",
         [](World& w) { return joined(nbox::Lst5add(w.dir.path(), 0, -1).items); },
         "|" + boxRecord + "|"},
        {"puzl12x12.txt", boxRecord + "\r\n",
         [](World& w) { return nbox::lastSavedLine(w.dir.path()).value_or("none"); },
         boxRecord},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.expected);
        World plain(c.file, c.content);
        World marked(c.file, kBom + c.content);
        const std::string without = c.seen(plain);
        EXPECT_NE(without.find(c.expected), std::string::npos) << without;
        // The marked result is compared with the whole unmarked result, not just the fragment, so
        // the mark may change nothing the player sees.
        EXPECT_EQ(c.seen(marked), without);
    }
}

}  // namespace
