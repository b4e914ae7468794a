// The temporary bank: the saved record and its header, the board picture, the list read back
// with its duplicate rules, the load of a chosen entry, the last saved puzzle, the clear command.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "library/text_files.h"
#include "tests/bank_fixture.h"
#include "ui/vb.h"

namespace {

using testing_support::BankFixture;
using testing_support::groupSet;
using namespace std::string_literals;

// The colour that lastStatus() must report with every failure note checked in these tests.
constexpr ui::Colour kRed = 0xFF;
// The single entry read_Click lists, and the status lastqt_Click shows, when pz.txt does not
// exist.
const std::string kNoSaved = "尚無存檔資料, 可由編輯欄 自行存檔";

// The characters of s from character n on (counted from 1, code points).
std::string fromChar(const std::string& s, long long n) {
    // k counts UTF-8 lead bytes, that is, bytes whose top two bits are not 10. For s = "數a" and n
    // = 2, 數 takes bytes 0 to 2 and sets k to 1, its continuation bytes are skipped, and 'a' at
    // byte 3 makes k == 2, so "a" is returned.
    long long k = 0;
    for (size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && ++k == n) return s.substr(i);
    // When n is past the last character, or n < 1, no byte matches and the result is empty.
    return {};
}

// The first 50 characters: the byte length minus the bytes from character 51 on. A line of 50
// characters or fewer comes back whole.
std::string header50(const std::string& line) { return line.substr(0, line.size() - fromChar(line, 51).size()); }

// Adds to BankFixture a snapshot of the game in play and a way to set up a board.
struct TempBankTest : BankFixture {
    // What the player has of the game in play: the board and its candidates and regions, the
    // moves, the score, the captions, the Tag, the variant flags and the generator marks.
    std::string gameState() const {
        // Moves are read from index 1 to moveCount, so a save that changes the move list changes
        // this string.
        std::string s = f.Getss() + "|moves";
        for (int k = 1; k <= f.moveCount; ++k)
            s += " " + std::to_string(f.moveCol[static_cast<size_t>(k)]) + std::to_string(f.moveRow[static_cast<size_t>(k)]);
        s += "|cands";
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c) s += " " + f.candText(c, r);
        s += "|regions";
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c) s += " " + f.regionCode(c, r);
        s += "|score " + std::to_string(f.diffScore) + "|caption " + f.form.caption() + "|level " + f.lvl->caption() +
             "|tag " + f.form.tag + "|line " + std::to_string(f.lastBankLine) + "|flags " +
             std::to_string(f.variantLoaded) + std::to_string(f.noBoxes) + std::to_string(f.oddEvenMode) +
             std::to_string(f.regionUnits) + "|marks";
        // The checked state of every item in both menu lists, then of three single items, so any
        // menu mark a save touched shows up.
        for (const auto* items : {&f.ranqt, &f.colorpuzlku})
            for (const ui::MenuItem* item : *items) s += item->checked() ? "1" : "0";
        for (const ui::MenuItem* item : {f.colors, f.pztriple, f.puzldouble}) s += item->checked() ? "1" : "0";
        return s;
    }
    // Givens first, then the player's digits, on a plain board in play.
    void setBoard(const std::string& givens, const std::string& entered) {
        // With nothing to load, the board is cleared instead of calling dataloading with an empty
        // string.
        if (givens.empty() && entered.empty()) return f.fullClear();
        // Entries go after "///", so ("005885", "113") loads "005885///113" and ("", "113") loads
        // "///113".
        f.dataloading(givens.empty() && !entered.empty() ? "///" + entered : givens + (entered.empty() ? "" : "///" + entered), 0);
    }
};

TEST_F(TempBankTest, SavedRecordsAndTheirHeaders) {
    struct Case {
        const char* what;
        std::string givens, entered;
        bool editTyped;         // every digit typed in edit mode: no given at all
        std::string tag;        // window Tag
        std::string regions;    // cells "cr" with their region codes, as "cr=code,"
        std::string record;
        int count;
        const char* mark;
    };
    // The record is the line from character 51 on. count is the givens part's length over 3:
    // "005885" is 2 triples and "005113885" is 3. " (O)" marks a record with entries.
    const Case cases[] = {
        {"empty board", "", "", false, "", "", "///", 0, " (X)"},
        {"givens only", "005885", "", false, "", "", "005885///", 2, " (X)"},
        {"givens and entries", "005885", "113", false, "", "", "005885///113", 2, " (O)"},
        {"typed in edit mode", "", "005113885", true, "", "", "005113885///", 3, " (X)"},
        {"colour variant with entries", "005885", "113", false, "c  1/7", "00=1,10=12,20=2,",
         "005885///113///cc00101020", 2, " (O)"},
        {"diagonal variant", "005885", "", false, "x", "", "005885///xx", 2, " (X)"},
        {"no-box variant with entries", "005885", "113", false, "q", "", "005885///113///qq", 2, " (O)"},
    };
    // pz.txt grows across the cases, so each save must add exactly one line.
    int saved = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.editTyped) type(c.entered);
        else setBoard(c.givens, c.entered);
        f.form.tag = c.tag;
        // Each "cr=code" entry must end with a comma. The loop steps past the comma it finds, and
        // the final comma brings p to size(), which ends the loop. An empty string runs no step.
        for (size_t p = 0; p < c.regions.size(); p = c.regions.find(',', p) + 1) {
            const size_t eq = c.regions.find('=', p);
            // The first digit is the column and the second the row. The code after '=' runs up to
            // the comma.
            f.regionCode(c.regions[p] - '0', c.regions[p + 1] - '0') = c.regions.substr(eq + 1, c.regions.find(',', p) - eq - 1);
        }
        // This level is what the header shows as "150".
        f.puzzleLevel = 150;
        platform.answers = {ui::ID_OK};
        f.save_Click();
        const auto lines = fileLines("pz.txt");
        ASSERT_EQ(lines.size(), static_cast<size_t>(++saved));
        const std::string& line = lines.back();
        EXPECT_EQ(fromChar(line, 51), c.record);
        const std::string head = header50(line);
        EXPECT_EQ(vb::Len(head), 50);
        EXPECT_EQ(head.rfind("# ", 0), 0u);
        // The header after "# " and the 19-character stamp, e.g. "  2    150 (X)". Only blanks may
        // follow it, up to character 50.
        const std::string tail = "  " + std::to_string(c.count) + "    150" + c.mark;
        EXPECT_EQ(head.substr(2 + 19, tail.size()), tail);
        EXPECT_EQ(head.find_first_not_of(' ', 2 + 19 + tail.size()), std::string::npos);
        EXPECT_EQ(platform.messages.back().prompt, "存檔 至  暫存題庫  pz.txt?");
        EXPECT_EQ(platform.messages.back().title.rfind("存檔: ", 0), 0u);
        // Saving also appends the same line to the visible list.
        EXPECT_EQ(f.List1.list(f.List1.listCount() - 1), line);
        // Tag and variant flag are reset so the next case saves a plain board.
        f.form.tag.clear();
        f.variantLoaded = false;
    }
    // Plain records come back exactly, every digit in its place.
    setBoard("005885", "113");
    platform.answers = {ui::ID_OK};
    f.save_Click();
    // Another board is loaded first, so that lastqt_Click has to bring back the saved record from
    // the file.
    f.dataloading("001889", 0);
    f.lastqt_Click();
    EXPECT_EQ(f.Getss(), "005885///113");
    EXPECT_EQ(f.form.caption(), "存檔題庫");
}

// Saving writes the board away and leaves the game as it was: the same board, candidates and
// regions (a variant is not disguised anew), the moves for undo, the captions and the marks.
TEST_F(TempBankTest, SavingKeepsTheGameInPlay) {
    struct Case {
        const char* what;
        std::function<void()> load;
    };
    const Case cases[] = {
        {"a level puzzle", [this] { f.ranqt_Click(2); }},
        {"a colour variant", [this] { f.colorpuzlku_Click(0); }},
        {"an irregular variant", [this] { f.colorpuzlku_Click(4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.load();
        // Unchecked first, so that the presses that follow place digits and record moves.
        f.ansone->setChecked(false);
        for (int press = 0; press < 6; ++press) f.ansone_Click();  // three digits placed
        ASSERT_EQ(f.moveCount, 3);
        // The snapshot is taken after the moves, so it compares the board, the undo list and the
        // marks exactly.
        const std::string before = gameState();
        const size_t saved = fileLines("pz.txt").size();

        platform.answers = {ui::ID_OK};
        f.save_Click();
        EXPECT_EQ(gameState(), before);
        const auto lines = fileLines("pz.txt");
        ASSERT_EQ(lines.size(), saved + 1);
        EXPECT_EQ(f.List1.list(f.List1.listCount() - 1), lines.back());

        // Undo goes on with the moves made before the save.
        const int col = f.moveCol[3], row = f.moveRow[3];
        ASSERT_FALSE(f.cellDigit(col, row).empty());
        f.backone_Click();
        EXPECT_TRUE(f.cellDigit(col, row).empty());
        EXPECT_EQ(f.moveCount, 2);
    }
}

TEST_F(TempBankTest, ThePictureGoesToTheClipboardEvenOnCancel) {
    setBoard("005885", "113");
    platform.answers = {ui::ID_CANCEL};
    f.save_Click();
    // Cancel writes nothing, yet the clipboard still gets the picture.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "pz.txt"));
    // Nine rows of nine characters plus CRLF, 11 × 9 = 99 bytes. Triples are column, row, digit:
    // "005" puts 5 at row 0 column 0, the entry "113" puts 3 at row 1 column 1, and "885" puts 5
    // at row 8 column 8. Every other cell is X.
    const std::string row = "XXXXXXXXX\r\n";
    std::string expected = "5XXXXXXXX\r\nX3XXXXXXX\r\n";
    for (int r = 2; r < 8; ++r) expected += row;
    expected += "XXXXXXXX5\r\n";
    EXPECT_EQ(platform.clipboard, expected);
    EXPECT_EQ(platform.clipboard.size(), 99u);

    // An empty board still gives a picture: nine rows of X.
    f.fullClear();
    platform.answers = {ui::ID_CANCEL};
    f.save_Click();
    std::string empty;
    for (int r = 0; r < 9; ++r) empty += row;
    EXPECT_EQ(platform.clipboard, empty);
}

TEST_F(TempBankTest, ReadBackListsAndDropsBareDuplicates) {
    const std::string h = "# 2026-12-12 16:05:09  2    150 (X)";
    // Padded or cut to 50 characters, as a saved line's header is.
    const std::string hl = puzl::tempBankHeader(h);
    struct Case {
        const char* what;
        std::vector<std::string> file;
        std::vector<std::string> entries;
    };
    // A line without a header is listed with a header made from its count. "0058851///" has 7
    // givens characters, 7 / 3 = 2.33333333333333.
    auto counted = [](const std::string& head, const std::string& line) { return puzl::tempBankHeader(head) + line; };
    const Case cases[] = {
        {"header lines, listed unchanged", {hl + "005885///", "# short", hl + "005885///113"},
         {hl + "005885///", "# short", hl + "005885///113"}},
        {"two bare copies: the later stays", {"005885///", "005885///"}, {counted("2字數   (X)", "005885///")}},
        {"bare, then with entries: only the entries", {"005885///", "005885///113"}, {counted("2字數   (O)", "005885///113")}},
        {"two with entries: both stay", {"005885///113", "005885///113"},
         {counted("2字數   (O)", "005885///113"), counted("2字數   (O)", "005885///113")}},
        {"lines without a record are skipped", {"just text", "", "005885///"}, {counted("2字數   (X)", "005885///")}},
        {"a count with a fraction", {"0058851///"}, {counted("2.33333333333333字數   (X)", "0058851///")}},
        {"a file with no puzzle", {"just text"}, {"pz.txt 中 沒有可讀的題目 (1 行不是合規則的題目)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text;
        // Lines are joined with CRLF, as save_Click writes them.
        for (const auto& l : c.file) text += l + "\r\n";
        dir.write("pz.txt", text);
        // Hidden first, so that the check after reading proves read_Click shows the list.
        f.List1.setVisible(false);
        f.read_Click();
        EXPECT_EQ(f.List1.items(), c.entries);
        EXPECT_TRUE(f.List1.visible());
    }
    // The list is visible from the last case, so this read refills it and hides it.
    f.read_Click();
    EXPECT_FALSE(f.List1.visible());  // the second read hides the refilled list
    EXPECT_GT(f.List1.listCount(), 0);

    // With the file gone, the list holds only the no-save note.
    std::filesystem::remove(dir.path() / "pz.txt");
    f.read_Click();
    EXPECT_EQ(f.List1.items(), std::vector<std::string>{kNoSaved});
}

// Which earlier entries a headerless line takes the place of: exactly those whose record (from
// character 51 on) is the line up to its first "///". Each case lists the lines of pz.txt and the
// lines whose entries stay, in order.
TEST_F(TempBankTest, TheDuplicateRuleOfTheReadBack) {
    const std::string h = puzl::tempBankHeader("# 2026-12-12 16:05:09    2    7");
    // A header of 50 characters, not bytes: the record still starts at character 51.
    const std::string wide = puzl::tempBankHeader("# 數獨 存檔題庫");
    ASSERT_NE(wide.size(), 50u);
    struct Case {
        const char* what;
        std::vector<std::string> file;
        // The positions in `file` of the lines whose entries remain, in listed order.
        std::vector<int> kept;  // indexes into `file`
    };
    const Case cases[] = {
        {"three bare copies: the last stays", {"005885///", "005885///", "005885///"}, {2}},
        {"a bare copy gives way across other lines", {"005885///", "001889///", h + "003333///", "005885///113"}, {1, 2, 3}},
        {"a header line holding the bare record gives way too", {h + "005885///", "005885///"}, {1}},
        {"counted in characters, not bytes", {wide + "005885///", "005885///113"}, {1}},
        {"a header line removes nothing", {"005885///", h + "005885///"}, {0, 1}},
        {"two header lines both stay", {h + "005885///", h + "005885///"}, {0, 1}},
        {"the same givens in another order stay", {"885005///", "005885///"}, {0, 1}},
        {"an earlier record with entries stays", {"005885///113", "005885///"}, {0, 1}},
        {"an earlier variant record stays", {"005885///xx", "005885///"}, {0, 1}},
        {"only up to the first \"///\" counts", {"005885///", "005885///113///cc0010", "005885//////"}, {1, 2}},
        {"an earlier record longer than the head stays", {"005885//////", "005885///"}, {0, 1}},
        {"a head that is a prefix of a longer givens part", {"005885001///", "005885///"}, {0, 1}},
        {"blanks belong to the record", {"005885/// ", h + " 005885///", "005885///"}, {0, 1, 2}},
        {"only the earlier entries give way", {"005885///", "001889///", "005885///", "001889///", "005885///"}, {3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text;
        for (const auto& l : c.file) text += l + "\r\n";
        dir.write("pz.txt", text);
        f.read_Click();
        const auto& items = f.List1.items();
        EXPECT_EQ(items.size(), c.kept.size());
        // Bounded by both sizes, so a wrong count is reported by the check above without reading
        // past either vector.
        for (size_t i = 0; i < std::min(items.size(), c.kept.size()); ++i) {
            const std::string& line = c.file[static_cast<size_t>(c.kept[i])];
            // Header lines are listed as they stand. Headerless lines gain a made-up header, so
            // only their part from character 51 is compared.
            if (line.rfind("# ", 0) == 0) EXPECT_EQ(items[i], line);
            else EXPECT_EQ(fromChar(items[i], 51), line);
        }
    }
}

// Neither entry has a record from character 51 on, so choosing it must only close the list.
TEST_F(TempBankTest, EntriesWithoutARecordLoadNothing) {
    const std::string before = f.Getss();
    for (const std::string& entry : {kNoSaved, std::string("# a header of fewer than fifty characters")}) {
        f.List1.clear();
        f.List1.addItem(entry);
        f.List1.setVisible(true);
        f.List1_Click();
        // Setting the index is the choice. The list must close and the board stay as it was.
        f.List1.setListIndex(0);
        EXPECT_FALSE(f.List1.visible());
        EXPECT_EQ(f.Getss(), before);
    }
}

TEST_F(TempBankTest, TheLastSavedPuzzle) {
    const std::string before = f.Getss();
    f.lastqt_Click();
    // Nothing has been saved yet, so the board stays and the no-save note shows in red.
    EXPECT_EQ(f.Getss(), before);  // nothing saved yet: nothing loaded
    EXPECT_EQ(lastStatus(), std::make_pair(kNoSaved, kRed));
    EXPECT_FALSE(f.List1.visible());

    // The last line has blanks around its record. The check below expects them gone once it is
    // loaded.
    dir.write("pz.txt", puzl::tempBankHeader("# one") + "005885///\r\n" + puzl::tempBankHeader("# two") + "  001889///113  \r\n");
    // Set to a non-zero value so the load can be seen resetting the move count.
    f.moveCount = 5;
    f.lastqt_Click();
    EXPECT_EQ(f.Getss(), "001889///113");
    EXPECT_FALSE(f.List1.visible());
    EXPECT_EQ(f.moveCount, 0);
    // The loaded record is also put on the clipboard.
    EXPECT_EQ(platform.clipboard, "001889///113");
    EXPECT_EQ(f.form.caption(), "存檔題庫");
    EXPECT_EQ(f.lvl->caption(), "");
}

TEST_F(TempBankTest, AListWithoutAPuzzleSaysWhy) {
    enum Kind { Missing, File, Folder };
    struct Case {
        const char* what;
        Kind kind;
        std::string content;
        std::string note;
    };
    // The s suffix keeps the embedded NUL byte in the garbage content. The note counts 2 of its
    // lines as not valid puzzles.
    const Case cases[] = {
        {"missing", Missing, "", kNoSaved},
        {"a folder", Folder, "", "無法讀取 pz.txt"},
        {"empty", File, "", "pz.txt 中 沒有可讀的題目"},
        {"garbage", File, "no puzzle here\r\n\r\n" + "\0\x01\xff\xfe \xc3\x28 binary\n"s + "   \n",
         "pz.txt 中 沒有可讀的題目 (2 行不是合規則的題目)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = dir.path() / "pz.txt";
        // remove_all clears either a file or a folder left by the previous case.
        std::filesystem::remove_all(path);
        if (c.kind == Folder) std::filesystem::create_directory(path);
        if (c.kind == File) dir.write("pz.txt", c.content);
        // A board in play, so that any accidental load from the list would change Getss().
        f.ranqt_Click(0);
        const std::string before = f.Getss();

        f.List1.setVisible(false);
        f.read_Click();
        EXPECT_EQ(f.List1.items(), std::vector<std::string>{c.note});
        EXPECT_TRUE(f.List1.visible());
        // Choosing the note closes the list and loads nothing.
        f.List1.setListIndex(0);
        EXPECT_FALSE(f.List1.visible());
        EXPECT_EQ(f.Getss(), before);

        // lastqt_Click shows the same note as the list did, in red, and keeps the board.
        f.lastqt_Click();
        EXPECT_EQ(f.Getss(), before);
        EXPECT_EQ(lastStatus(), std::make_pair(c.note, kRed));
        EXPECT_FALSE(f.List1.visible());
    }
}

TEST_F(TempBankTest, TheClearCommand) {
    std::string many;  // 76 givens: every cell but (0,0), (4,4), (8,8) and two more
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            const int i = 9 * r + c;
            // Skips indexes 0, 1, 40, 79 and 80, that is cells (0,0), (1,0), (4,4), (7,8) and
            // (8,8), leaving 81 − 5 = 76.
            if (i == 0 || i == 40 || i == 80 || i == 1 || i == 79) continue;
            // Writes the triple as column, row, digit. Value v = c + 3·(r%3) + r/3 mod 9 gives
            // each row, column and box every digit once. For example, r = 0 and c = 2 gives 3.
            many += std::to_string(c) + std::to_string(r) + std::to_string((c + 3 * (r % 3) + r / 3) % 9 + 1);
        }
    struct Case {
        const char* what;
        std::string givens, entered;
        int answer;  // 0: no question expected
        bool empty;  // the board ends empty in edit mode
        std::string after;
    };
    // The first triple of many ("203"). It is entered over the 75 givens that many.substr(3)
    // leaves.
    const std::string entered74 = many.substr(0, 3);
    const Case cases[] = {
        {"givens only: cleared at once", "005885", "", 0, true, ""},
        {"76 givens: nothing changes", many, "", 0, false, many},
        {"75 filled with entries: entries go, no question", many.substr(3), entered74, 0, false, many.substr(3)},
        {"No keeps the givens", "005885", "113", ui::ID_NO, false, "005885"},
        {"Cancel brings the entries back", "005885", "113", ui::ID_CANCEL, false, "005885///113"},
        {"Yes empties the board", "005885", "113", ui::ID_YES, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setBoard(c.givens, c.entered);
        // Non-zero values, so the test can see renew_Click reset the move count, the bank line and
        // the cursor.
        f.moveCount = 3;
        f.lastBankLine = 7;
        f.curCol = f.curRow = 5;
        platform.messages.clear();
        // An answer is queued only where a question is expected. The count check below shows that
        // the other cases ask nothing.
        if (c.answer) platform.answers = {c.answer};
        f.renew_Click();
        EXPECT_EQ(platform.messages.size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(platform.messages[0].prompt, "<是>全部清除 ?    <否> 清除藍字部分");
            // Yes, No and Cancel are offered, and the second button (No) is the default.
            EXPECT_EQ(platform.messages[0].buttons, ui::MB_YESNOCANCEL | ui::MB_DEFBUTTON2);
            EXPECT_EQ(platform.messages[0].title, "清除");
        }
        EXPECT_EQ(f.moveCount, 0);
        if (c.empty) {
            EXPECT_EQ(f.Getss(), "");
            EXPECT_TRUE(f.editMode);
            EXPECT_EQ(f.lastBankLine, -1);
            EXPECT_EQ(f.curCol + f.curRow, 0);
        } else {
            // Compared through groupSet rather than as ordered strings. The next check also
            // requires the entry part to be present exactly when it was expected.
            EXPECT_EQ(groupSet(f.Getss()), groupSet(c.after));
            EXPECT_EQ(f.Getss().find("///") != std::string::npos, c.after.find("///") != std::string::npos);
        }
    }
}

TEST_F(TempBankTest, AFolderThatTakesNoWritesLosesNothingAndSaysSo) {
    // pz.txt cannot be written from here until makeWritable.
    makeUnwritable({"pz.txt"});
    setBoard("005885", "113");
    f.List1.clear();
    platform.answers = {ui::ID_OK};
    f.save_Click();
    // Write access is given back before the checks, so a failing check still leaves the folder
    // writable.
    makeWritable();
    // The failed save adds nothing to the list, shows the write error in red, and keeps the board.
    EXPECT_EQ(f.List1.listCount(), 0);
    EXPECT_EQ(lastStatus().second, kRed);
    EXPECT_NE(lastStatus().first.find("無法寫入 pz.txt"), std::string::npos);
    EXPECT_EQ(f.Getss(), "005885///113");
}

TEST_F(TempBankTest, AddedAndSavedPuzzlesAreAllThereAfterARestart) {
    // A new puzzle is typed and added to the bank in puzl1.txt. Its line must appear in the
    // restarted list.
    const std::string added = newPuzzle(60);
    type(added);
    f.randqust_Click();
    const std::string bankLine = fileLines("puzl1.txt").at(0);
    setBoard("005885", "113");
    // One OK for each of the two saves below.
    platform.answers = {ui::ID_OK, ui::ID_OK};
    f.save_Click();
    setBoard("001889", "");
    f.save_Click();

    // A second platform, module and form on the same folder stand for a restart. Only the files
    // carry anything over.
    ui::MemoryPlatform p2;
    puzl::Module m2;
    m2.workDir = dir.path();
    board::Formpz g(p2, m2);
    puzl::Main(g);
    const auto& items = g.Listsort.items();
    EXPECT_NE(std::find(items.begin(), items.end(), bankLine), items.end());
    g.read_Click();
    // Both saves are read back, in the order they were saved.
    ASSERT_EQ(g.List1.listCount(), 2);
    EXPECT_EQ(fromChar(g.List1.list(0), 51), "005885///113");
    EXPECT_EQ(fromChar(g.List1.list(1), 51), "001889///");
    // Choosing the first entry loads it.
    g.List1.setListIndex(0);
    EXPECT_EQ(g.Getss(), "005885///113");
    g.lastqt_Click();
    // lastqt_Click takes the last line. A record without entries loads as bare givens, with no
    // trailing "///".
    EXPECT_EQ(g.Getss(), "001889");
}

}  // namespace
