// The non-3x3 window: record loading, sizes, display forms, the grid, hand-over to and from the
// main window, and the solve commands' guards.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "nbox/box_record.h"
#include "nbox/pz4.h"
#include "tests/nbox_fixture.h"

namespace {

using testing_support::Pz4Fixture;

TEST_F(Pz4Fixture, LoaderSizesCellsAndWindowByBoardSide) {
    struct Case { const char* record; int side; int cell; int width; int height; };
    // Width is side × cell + 500 and height side × cell + 1400: for "43____" the side is 4 × 3 =
    // 12, and 12 × 720 = 8640 gives 9140 and 10040. An empty record falls back to the 12-side
    // board.
    const Case cases[] = {
        {"43____", 12, 720, 9140, 10040},
        {"32____", 6, 1152, 7412, 8312},
        {"66____", 36, 258, 9788, 10688},
        {"77____", 49, 192, 9908, 10808},
        {"88____", 64, 149, 10036, 10936},
        // The screen height would give cells of 135 and a window 12335 high: taller than the screen.
        {"99____", 81, 124, 10544, 11444},
        {"", 12, 720, 9140, 10040},
    };
    for (const Case& k : cases) {
        // Each call to load replaces the board in the same window, so every case starts from the
        // record alone.
        nbox::pz4& p = load(k.record);
        EXPECT_EQ(p.side(), k.side) << k.record;
        EXPECT_EQ(p.nbCellSize, k.cell) << k.record;
        EXPECT_EQ(p.form.width, k.width) << k.record;
        EXPECT_EQ(p.form.height, k.height) << k.record;
        // A large board opens the magnified window on its first box, which the frame then surrounds.
        EXPECT_EQ(p.Shape1.width, k.side > 30 ? k.cell * p.nbBoxW : k.cell) << k.record;
    }
}

TEST_F(Pz4Fixture, WindowSizesOfATallScreenStayExact) {
    // The screen size feeds the loader's choice of cell size, so it is set before load.
    platform.screenW = 300000;
    platform.screenH = 200000;
    nbox::pz4& p = load("99____");
    EXPECT_EQ(p.nbCellSize, 2352);
    EXPECT_EQ(p.form.height, 2352 * 81 + 1400);  // past the 16-bit range
}

TEST_F(Pz4Fixture, RecordPlacesGivensAndEntries) {
    // Each triple after the header is a column letter, a row letter and a symbol: "aa1" puts 1 at
    // (0, 0) and "cb4" puts 4 at (2, 1). "fe6" comes after "///", so it loads as an entry with
    // given flag 0.
    nbox::pz4& p = load("32____aa1cb4///fe6");
    EXPECT_EQ(p.side(), 6);
    EXPECT_EQ(p.nbDigits, "123456");
    struct Cell { int x, y; const char* v; int given; };
    const Cell cells[] = {{0, 0, "1", 1}, {2, 1, "4", 1}, {5, 4, "6", 0}, {1, 0, "", 0}};
    for (const Cell& c : cells) {
        EXPECT_EQ(p.nbValue(c.x, c.y), c.v) << c.x << "," << c.y;
        EXPECT_EQ(p.nbGiven(c.x, c.y), c.given) << c.x << "," << c.y;
    }
    // A given is drawn black, an entry blue.
    bool black1 = false, blue6 = false;
    // Only the text and colour of each draw op are checked here, not which cell it lands in.
    for (const auto& op : pz4Sink.ops) {
        if (op.kind != ui::DrawOp::Text) continue;
        black1 = black1 || (op.text == "1" && op.colour == 0);
        blue6 = blue6 || (op.text == "6" && op.colour == 16711680);
    }
    EXPECT_TRUE(black1);
    EXPECT_TRUE(blue6);
}

TEST_F(Pz4Fixture, LoaderSkipsWhatLiesOutsideTheBoard) {
    struct Case { const char* record; int x, y; const char* want; bool entered; };
    const Case cases[] = {
        {"66____Z05", 35, 0, "5", false},      // column 35 on a 36-board
        {"55____Z05", 25, 0, "", false},       // letters code columns there: "Z" is out
        {"32____aa1///", 0, 0, "1", false},    // a trailing separator loads nothing as entered
        {"32____aa1///bb2///cc3", 2, 2, "3", true},  // after a second separator: still entered
        {"32____aa7", 0, 0, "", false},        // symbol outside the board
        {"32____aa1g", 0, 0, "1", false},      // a character left over
        {"43____aaa", 0, 0, "A", false},       // a symbol in display form
        {"44____aak", 0, 0, "B", false},
        {"9x____aa1", 0, 0, "", false},        // no height: no board at all
    };
    for (const Case& k : cases) {
        // Only the cell each record names is checked; whatever else the loader skipped stays
        // empty.
        nbox::pz4& p = load(k.record);
        EXPECT_EQ(p.nbValue(k.x, k.y), k.want) << k.record;
        // An empty expectation checks just that nothing was placed; the given flag matters only
        // where a symbol landed.
        if (*k.want) {
            EXPECT_EQ(p.nbGiven(k.x, k.y), k.entered ? 0 : 1) << k.record;
        }
    }
}

TEST_F(Pz4Fixture, HostileRecordsLeaveASoundBoard) {
    // A fixed seed makes every generated record the same on each run, so a failure can be
    // reproduced from the printed record.
    std::mt19937 rng(11);
    const std::string alphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_/~#$%&'()*+,-.[]^`{|}";
    for (int trial = 0; trial < 200; ++trial) {
        std::string rec;
        // Half the trials get a two-digit header, possibly with a zero or a shape the loader
        // refuses; the other half have no header at all.
        if (trial % 2 == 0) {
            rec += static_cast<char>('0' + rng() % 10);
            rec += static_cast<char>('0' + rng() % 10);
            rec += "____";
        }
        const int len = static_cast<int>(rng() % 200);
        for (int i = 0; i < len; ++i) {
            if (rng() % 40 == 0) rec += "\xe6\x95\xb8";  // a multi-byte character
            else if (rng() % 30 == 0) rec += "///";
            else rec += alphabet[rng() % alphabet.size()];
        }
        nbox::pz4& p = load(rec);
        const int N = p.side();
        // However broken the record, the side never exceeds the largest board of 81.
        ASSERT_LE(N, 81) << rec;
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                const std::string& v = p.nbValue(x, y);
                if (!v.empty()) {
                    // Every symbol the loader kept must be one the board knows, which symNum
                    // reports as a number above zero.
                    ASSERT_GT(p.symNum(v), 0) << rec;
                }
            }
        // Boards above side 16 stop after the load checks; smaller ones must also get through the
        // answer and retry commands.
        if (N > 16) continue;
        p.answer_Click();
        p.retry_Click();
    }
}

TEST_F(Pz4Fixture, SlashTripleOfAn81BoardSurvivesTheRecord) {
    // On an 81-side board a cell triple can itself start with slashes, as this one at (12, 12)
    // holding "/" does.
    const std::string t = nbox::recordTriple(81, 12, 12, "/");
    EXPECT_EQ(t, "//~");
    // The loader must read "//~" as a cell, not as a separator. "##$" then gives the given "$" at
    // (0, 0), and after the real "///" the entry "%" lands at (1, 1).
    nbox::pz4& p = load("99____" + t + "##$///$$%");
    EXPECT_EQ(p.nbValue(12, 12), "/");
    EXPECT_EQ(p.nbGiven(12, 12), 1);
    EXPECT_EQ(p.nbValue(0, 0), "$");
    EXPECT_EQ(p.nbGiven(0, 0), 1);
    EXPECT_EQ(p.nbValue(1, 1), "%");
    EXPECT_EQ(p.nbGiven(1, 1), 0);
}

// Keys go to the cell the frame shows: after a load the first cell, or the last the record placed.
TEST_F(Pz4Fixture, TheCursorOfEachNewBoardIsItsFramedCell) {
    nbox::pz4& p = load("99____");
    // The cursor is moved far outside any 6-side board, so the next load must reset it rather than
    // keep it.
    p.nbCurCol = 70;
    p.nbCurRow = 40;
    load("32____");
    EXPECT_EQ(std::make_pair(p.nbCurCol, p.nbCurRow), std::make_pair(0, 0));
    load("32____aa1cb4");
    EXPECT_EQ(std::make_pair(p.nbCurCol, p.nbCurRow), std::make_pair(2, 1));
    // The frame's corner is the board origin at 200 plus the cursor's column and row times the
    // cell size.
    EXPECT_EQ(std::make_pair(p.Shape1.left, p.Shape1.top), std::make_pair(200 + 2 * p.nbCellSize, 200 + p.nbCellSize));
}

TEST_F(Pz4Fixture, SymbolsOfEachBoardSide) {
    struct Case { const char* record; const char* first; const char* last; };
    const Case cases[] = {
        {"32____", "1", "6"}, {"52____", "1", "A"}, {"44____", "1", "G"}, {"55____", "1", "P"},
        {"66____", "1", "["}, {"99____", "$", "t"},
    };
    for (const Case& k : cases) {
        const nbox::pz4& p = load(k.record);
        // There is one symbol for each value on the board, so the symbol string's length equals
        // the side.
        ASSERT_EQ(static_cast<int>(p.nbDigits.size()), p.side()) << k.record;
        EXPECT_EQ(p.nbDigits.substr(0, 1), k.first) << k.record;
        EXPECT_EQ(p.nbDigits.substr(p.nbDigits.size() - 1), k.last) << k.record;
        // sym and symNum are inverses for every value 1 to side, so a typed symbol maps back to
        // the same number.
        for (int n = 1; n <= p.side(); ++n) EXPECT_EQ(p.symNum(p.sym(n)), n) << k.record << " " << n;
    }
}

TEST_F(Pz4Fixture, DisplayFormOfSymbols) {
    struct Case { const char* record; const char* in; const char* shown; };
    const Case cases[] = {
        {"44____", "ABCDEFG", "akcdefs"}, {"44____", "1BG", "1ks"}, {"55____", "ABK", "ABK"},
        {"43____", "bgbg", "ksbg"},
    };
    for (const Case& k : cases) EXPECT_EQ(load(k.record).LUcase(k.in), k.shown) << k.record << " " << k.in;
}

TEST_F(Pz4Fixture, DrawnumbTakesDisplayFormsBack) {
    struct Case { const char* record; const char* typed; const char* stored; };
    const Case cases[] = {
        {"44____", "k", "B"}, {"44____", "s", "G"}, {"55____", "k", "K"}, {"43____", "a", "A"}, {"77____", "a", "a"},
    };
    for (const Case& k : cases) {
        nbox::pz4& p = load(k.record);
        // drawnumb takes the shown form back to the stored symbol. On the 49-side board "a" is
        // itself a symbol, so it stays "a".
        p.drawnumb(3, 3, k.typed);
        EXPECT_EQ(p.nbValue(3, 3), k.stored) << k.record << " " << k.typed;
    }
}

TEST_F(Pz4Fixture, EmptyingACellGivesItTheSymbolsItsUnitsLeave) {
    // The givens are 1, 2 and 3 along row 0 and 4 at (0, 1), with the entry 5 at (1, 1). The
    // 3-wide, 2-high box of (1, 1) holds 1 to 4, so emptying it leaves 5 and 6.
    nbox::pz4& p = load("32____aa1ba2ca3ab4///bb5");
    p.drawnumb(1, 1, "");
    EXPECT_EQ(p.nbValue(1, 1), "");
    EXPECT_EQ(p.nbCand(1, 1), "56");
}

TEST_F(Pz4Fixture, GridLinesAndBoxBorders) {
    nbox::pz4& p = load("43____");
    pz4Sink.clear();
    p.clsdat_Click();
    int thickV = 0, thickH = 0, thin = 0;
    for (const auto& op : pz4Sink.ops) {
        // A 30-wide filled box is a thick vertical line and a 30-high one a thick horizontal line.
        if (op.kind == ui::DrawOp::FilledBox && op.x2 - op.x1 == 30) ++thickV;
        if (op.kind == ui::DrawOp::FilledBox && op.y2 - op.y1 == 30) ++thickH;
        if (op.kind == ui::DrawOp::Line) ++thin;
        if (op.kind == ui::DrawOp::Line || op.kind == ui::DrawOp::FilledBox) {
            EXPECT_EQ(op.colour, 0u);
        }
    }
    EXPECT_EQ(thickV, 4);  // lines 0, 4, 8, 12
    EXPECT_EQ(thickH, 5);  // lines 0, 3, 6, 9, 12
    // A 12-side board has 13 line positions each way, 26 in all; the 9 thick ones are boxes, so 17
    // are thin lines.
    EXPECT_EQ(thin, 26 - 9);
    load("66____");
    pz4Sink.clear();
    p.clsdat_Click();
    for (const auto& op : pz4Sink.ops) {
        if (op.kind == ui::DrawOp::Line || op.kind == ui::DrawOp::FilledBox) {
            // On the 36-side board every line and border is drawn in one colour other than black.
            EXPECT_EQ(op.colour, 12632256u);
        }
    }
}

TEST_F(Pz4Fixture, CandidateSwitchOnlyOnSmallBoards) {
    nbox::pz4& p = load("44____");
    ASSERT_TRUE(p.hint->checked());
    p.hint_Click();
    EXPECT_FALSE(p.hint->checked());
    // The second click turns the switch back on. The unchanged state after the 25-side click then
    // comes from that board ignoring it, not from a leftover off state.
    p.hint_Click();
    load("55____");
    p.hint_Click();
    EXPECT_TRUE(p.hint->checked());
}

TEST_F(Pz4Fixture, MainBoardGoesOverAsABoxRecord) {
    struct Case { const char* puzzle; const char* record; };
    const Case cases[] = {
        {"005///217", "33____aa5///cb7"},
        {"", "33____"},
        {"///005", "33____///aa5"},
    };
    for (const Case& k : cases) {
        f.clrBoard();
        f.editMode = false;
        // In the main window's text, "005" is digit 5 at (0, 0) and "217" is 7 at (2, 1). The
        // converter turns these into letter coordinates, keeping the separator in the same place.
        f.dataloading(k.puzzle, 0);
        f.turnto3x3_Click();
        nbox::pz4& p = pz4();
        EXPECT_EQ(p.List5.tag, k.record) << k.puzzle;
        EXPECT_EQ(p.form.caption(), "3 X 3 數獨");
        EXPECT_TRUE(p.form.visible());
        EXPECT_FALSE(f.form.visible());
    }
    // The last case put 5 after the separator, so it arrives as an entry.
    EXPECT_EQ(pz4().nbValue(0, 0), "5");
    EXPECT_EQ(pz4().nbGiven(0, 0), 0);
}

TEST_F(Pz4Fixture, NineByNineBoardComesBack) {
    struct Case { const char* record; const char* text; };
    const Case cases[] = {
        {"33____aa5///cb7", "005///217"},
        {"33____///aa5cb7", "005217"},
        {"33____", ""},
    };
    for (const Case& k : cases) {
        load(k.record).turn3x3_Click();
        EXPECT_EQ(f.Command2Tag, k.text) << k.record;
        // Handing a 9×9 board back destroys the box window and shows the main window.
        EXPECT_EQ(f.pz4win, nullptr);
        EXPECT_TRUE(f.form.visible());
    }
    load("33____aa5///cb7").turn3x3_Click();
    // The given before the separator comes back with given flag 1, the entry after it with 0.
    EXPECT_EQ(f.cellDigit(0, 0), "5");
    EXPECT_EQ(f.givenFlag(0, 0), 1);
    EXPECT_EQ(f.cellDigit(2, 1), "7");
    EXPECT_EQ(f.givenFlag(2, 1), 0);
}

TEST_F(Pz4Fixture, TwelveByTwelveBoardStaysWhereItIs) {
    nbox::pz4& p = load("43____aa1");
    f.form.hide();
    p.turn3x3_Click();
    // A board of another side cannot go to the main window, so the box window survives and the
    // main window stays hidden.
    EXPECT_NE(f.pz4win, nullptr);
    EXPECT_FALSE(f.form.visible());
}

TEST_F(Pz4Fixture, EachWindowKeepsItsOwnSide) {
    nbox::pz4& p = load("44____aaG");
    // Loading a 16-side board into the box window leaves the module's board side at 9.
    EXPECT_EQ(module.boardSide, 9);
    p.stand_Click();
    EXPECT_TRUE(f.form.visible());
    // The board of the other window is as it was left when it is opened again.
    f.puzl12x12_Click();
    // Reopening from the menu returns the same window object with its board untouched.
    EXPECT_EQ(&f.pz4Window(), &p);
    EXPECT_EQ(p.nbValue(0, 0), "G");
    p.Form_Unload();
    EXPECT_EQ(f.pz4win, nullptr);
    EXPECT_TRUE(f.form.visible());
    EXPECT_EQ(module.boardSide, 9);
}

// A window that a command shows comes to the front, also one that was shown already.
TEST_F(Pz4Fixture, ShownWindowsComeToTheFront) {
    f.puzl12x12_Click();
    nbox::pz4& p = pz4();
    for (int round = 0; round < 2; ++round) {
        const unsigned before = f.form.frontRequests();
        p.stand_Click();
        EXPECT_TRUE(f.form.visible());
        EXPECT_EQ(f.form.frontRequests(), before + 1);
    }
    const unsigned before = p.form.frontRequests();
    f.puzl12x12_Click();
    EXPECT_EQ(p.form.frontRequests(), before + 1);
}

TEST_F(Pz4Fixture, OpeningFromTheMenuHidesTheMainWindow) {
    f.form.show();
    f.puzl12x12->click();
    ASSERT_NE(f.pz4win, nullptr);
    EXPECT_TRUE(f.pz4win->form.visible());
    EXPECT_FALSE(f.form.visible());
    EXPECT_EQ(f.pz4win->side(), 6) << "a puzzle of the first shape, 3 x 2 boxes";
}

// A board of another side brought into a maximised or minimised window, by whatever command: the
// window is normal again at the board's own size, on the screen, and the status line lies below
// the board. A board of the same side may leave a maximised window maximised.
TEST_F(Pz4Fixture, ABoardOfAnotherSideIsShownWholeWhateverTheWindowsState) {
    using State = ui::Window::State;
    // A 16x16 board saved, for "最後存檔題".
    f.puzl12x12_Click();
    // Shape index 5 gives the 16-side board that save_Click stores for the later "最後存檔題" rows.
    pz4().newtopic_Click(5);
    ASSERT_EQ(pz4().side(), 16);
    pz4().save_Click();
    auto lastSaved = [](nbox::pz4& p) { p.lastsave_Click(); };
    auto sentFromTheMainWindow = [this](nbox::pz4& p) {
        p.stand_Click();
        // The main window's 9×9 board is sent back into the box window, which is why this path
        // ends at side 9.
        f.turnto3x3_Click();
    };
    auto shape16 = [](nbox::pz4& p) { p.newtopic_Click(5); };
    auto next = [](nbox::pz4& p) { p.nexttop_Click(1); };
    struct Row {
        const char* path;
        int shapeBefore;  // the shape menu's index of the board on display
        State state;
        std::function<void(nbox::pz4&)> load;
        int side;
    };
    const Row rows[] = {
        {"最後存檔題, maximised on 6x6", 0, State::Maximised, lastSaved, 16},
        {"最後存檔題, minimised on 6x6", 0, State::Minimised, lastSaved, 16},
        {"最後存檔題, maximised on 25x25", 7, State::Maximised, lastSaved, 16},
        {"轉至 非 3 x 3 數獨, maximised on 6x6", 0, State::Maximised, sentFromTheMainWindow, 9},
        {"轉至 非 3 x 3 數獨, minimised on 6x6", 0, State::Minimised, sentFromTheMainWindow, 9},
        {"a shape choice, maximised on 6x6", 0, State::Maximised, shape16, 16},
        {"a shape choice, minimised on 6x6", 0, State::Minimised, shape16, 16},
        {"下一題, maximised: the same side", 0, State::Maximised, next, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        nbox::pz4& p = pz4();
        // Each row starts from a normal window on its own shape, and only then reports the
        // maximised or minimised state that the load must undo.
        p.form.setNormalState();
        p.newtopic_Click(row.shapeBefore);
        p.form.reportState(row.state);
        row.load(p);
        ASSERT_EQ(p.side(), row.side);
        const int N = row.side, s = p.nbCellSize;
        // Only the row that keeps side 6 may leave the window in the state the player gave it.
        if (p.form.state() != State::Normal) {
            EXPECT_EQ(N, 6) << "only a board of the same side leaves the window as the player left it";
            EXPECT_EQ(p.form.state(), row.state);
        }
        // The size the window has, or takes once it is normal again.
        EXPECT_EQ(p.form.width, s * N + 500);
        EXPECT_EQ(p.form.height, s * N + 1400);
        // The status line is drawn 1050 above the window's bottom, which must lie at or below the
        // board's bottom edge at 200 + s × N.
        EXPECT_GE(p.form.height - 1050, 200 + s * N) << "the status line is drawn below the board";
        const ui::Area room = platform.windowArea();
        EXPECT_TRUE(p.form.left >= room.left && p.form.top >= room.top && p.form.left + p.form.width <= room.left + room.width &&
                    p.form.top + p.form.height <= room.top + room.height)
            << p.form.left << "," << p.form.top << " " << p.form.width << "x" << p.form.height;
    }
}

TEST(Pz4Texts, RatingText) {
    // Seconds are printed with two decimals, so 0.004 rounds to 0.00.
    EXPECT_EQ(nbox::ratingText(57, 1.5), "難度 57      1.50 秒");
    EXPECT_EQ(nbox::ratingText(0, 0.004), "難度 0      0.00 秒");
}

}  // namespace
