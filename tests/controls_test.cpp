#include <gtest/gtest.h>

#include "ui/controls.h"
#include "ui/vb.h"

TEST(SortedListBox, KeepsCharacterOrderAndAddsEqualItemsAfterTheirTwins) {
    ui::ListBox l(true);
    for (const char* s : {"00300b", "00100a", "00300a", "00100a", "00200z"}) l.addItem(s);
    std::vector<std::string> want = {"00100a", "00100a", "00200z", "00300a", "00300b"};
    EXPECT_EQ(l.items(), want);
    l.addItem("00150x");
    EXPECT_EQ(l.list(2), "00150x");
    EXPECT_EQ(l.list(99), "");
    // Emptied, the list sorts only what it holds again.
    l.clear();
    l.addItem("00200b");
    l.addText("00200a");
    EXPECT_EQ(l.list(0), "00200a");
    EXPECT_EQ(l.items(), (std::vector<std::string>{"00200a", "00200b"}));
}

TEST(ListBoxSetItems, EndsAsClearingAndAddingEachText) {
    // Plain and sorted lists, from a longer and a shorter list with a selection.
    for (bool sorted : {false, true}) {
        for (const std::vector<std::string>& before :
             {std::vector<std::string>{"a long first item of the old list", "b", "c", "d"}, std::vector<std::string>{"x"}}) {
            ui::ListBox set(sorted), rebuilt(sorted);
            for (const auto& t : before) {
                set.addItem(t);
                rebuilt.addItem(t);
            }
            set.setListIndex(0);
            int notified = 0;
            set.changed = [&] { ++notified; };
            const std::vector<std::string_view> texts = {"(3,4)-5 later", "(1,1) 23", "(3,4)-5 first"};
            set.setItems(texts);
            rebuilt.clear();
            for (auto t : texts) rebuilt.addItem(std::string(t));
            EXPECT_EQ(set.items(), rebuilt.items()) << sorted;
            EXPECT_EQ(set.listIndex(), -1);
            EXPECT_GE(notified, 1);
        }
    }
}

TEST(ListBoxSetItems, ShrinkingAndGrowingAgainShowsOnlyTheNewTexts) {
    // The lines a shorter list dropped come back as storage only, never as text.
    ui::ListBox l;
    const std::vector<std::vector<std::string_view>> steps = {
        {"(1,1)-5 a line longer than the short-string buffer", "(2,2) 34 another long line of the list", "c"},
        {"(9,9)-1"},
        {},
        {"x", "a new second line, long enough to need its own storage", "z", "w", "(4,4)-4 the fifth"},
        {"(1,1)-5"}};
    for (const auto& texts : steps) {
        l.setItems(texts);
        ASSERT_EQ(l.listCount(), static_cast<int>(texts.size()));
        for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(l.list(static_cast<int>(i)), texts[i]);
        // A line added after them, as the check command adds its summary.
        l.addText("   summary");
        std::vector<std::string> want(texts.begin(), texts.end());
        want.emplace_back("   summary");
        EXPECT_EQ(l.items(), want);
    }
}

TEST(ClassicSemantics, IntRoundValMidInStr) {
    EXPECT_EQ(vb::Int(-0.5), -1);
    EXPECT_EQ(vb::RoundEven(2.5), 2);
    EXPECT_EQ(vb::RoundEven(3.5), 4);
    EXPECT_EQ(vb::Val("00120s<abc"), 120);
    EXPECT_EQ(vb::Val("x1"), 0);
    EXPECT_EQ(vb::Mid("abcdef", 2, 3), "bcd");
    EXPECT_EQ(vb::Mid("abc", 5), "");
    EXPECT_EQ(vb::InStr("305///027", "///"), 4);
    EXPECT_EQ(vb::InStr(5, "305///027", "///"), 0);
}

// Characters as an editor counts them: a byte that begins no well-formed character counts one.
TEST(ClassicSemantics, LenCountsEveryByteOfInvalidUtf8) {
    std::string garbage;
    for (int b = 0x80; b <= 0x95; ++b) garbage += static_cast<char>(b);
    const struct {
        std::string text;
        long long len;
    } cases[] = {
        {"", 0},
        {"●○", 2},
        {"數獨 7", 4},
        {"\xf0\x9f\x98\x80!", 2},           // four bytes, one character
        {garbage, 22},                        // continuation bytes alone
        {"\xc3\x28", 2},                       // a lead byte whose follower is no continuation
        {"\xe6\x95", 2},                       // a character cut short
        {"\xc0\xaf\xe0\x80\xaf", 5},           // overlong forms
        {"\xed\xa0\x80", 3},                   // a surrogate
        {"\xf4\x90\x80\x80", 4},               // past U+10FFFF
        {"a\xff\xfe數", 4},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::Len(c.text), c.len) << c.text;
}
