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
    EXPECT_EQ(vb::Len("●○"), 2);
}
