// Whole A4 pages of bank puzzles: six, twelve or twenty random puzzles of the marked level (the
// twenty optionally with an answers page), and the two-puzzle booklet pages of consecutive lines.
#include <algorithm>
#include <string>
#include <vector>

#include "board/formpz.h"
#include "print/kept_game.h"
#include "print/print_layout.h"
#include "ui/vb.h"

namespace board {

namespace {

// Region variants and overlapping puzzles have no place on these sheets.
bool refused(Formpz& f) {
    if (!f.variantLoaded && !f.mod.overlapMode) return false;
    f.platform.msgBox("不支援 非標準數獨", ui::MB_OK, "");
    return true;
}

// The first marked level item, or -1.
int markedLevel(const Formpz& f) {
    for (size_t i = 0; i < f.ranqt.size(); ++i)
        if (f.ranqt[i]->checked()) return static_cast<int>(i);
    return -1;
}

std::string levelName(const Formpz& f) {
    const int k = markedLevel(f);
    std::string name = k >= 0 ? f.ranqt[static_cast<size_t>(k)]->caption() : std::string();
    if (f.fixedPattern >= 1) name += "(同型 " + vb::Str(f.fixedPattern) + ")";
    return name;
}

// The bank bar as a sheet found it. The picks move it on; a sheet that did not print puts it back.
class BankBar {
public:
    explicit BankBar(const Formpz& f) : caption_(f.Label3.caption()), pos_(f.bankPos) {}
    void putBack(Formpz& f) const {
        f.bankPos = pos_;
        if (f.Label3.caption() != caption_) f.Label3.setCaption(caption_);
    }

private:
    std::string caption_;
    int pos_;
};

// Picks and prints every puzzle of a sheet, row by row; `after` runs after each puzzle.
template <class After>
void printSheet(Formpz& f, const print::SheetLayout& sheet, int mode, bool withTail, After after) {
    const int level = std::max(markedLevel(f), 0);
    for (int m = 0; m < sheet.rows; ++m)
        for (int n = 0; n < sheet.columns; ++n) {
            f.pickLvlQust(level);
            f.prtqust(sheet.cell, sheet.originX(n), sheet.originY(m), f.cellDigit, f.givenFlag,
                      withTail ? f.printRecord() : f.givenText, mode);
            after();
        }
}

}  // namespace

void Formpz::prta4_Click() {
    if (refused(*this)) return;
    const std::string name = levelName(*this);
    List1.setVisible(false);
    if (platform.msgBox("隨機  列印 " + name + "\rA4 六題  ?", ui::MB_OKCANCEL, "列印") != ui::ID_OK) return;
    const BankBar bar(*this);
    {
        KeptGame keep(*this, KeptGame::Printed::OtherPuzzles);
        printSheet(*this, print::kSixSheet, fixedPattern >= 1 ? 5 : 1, true, [] {});
    }
    if (!endPrintJob()) bar.putBack(*this);
}

void Formpz::prta415_Click() {
    if (refused(*this)) return;
    const std::string name = levelName(*this);
    List1.setVisible(false);
    if (platform.msgBox("隨機  列印 " + name + "\rA4 十二題 (無解答) ?", ui::MB_OKCANCEL, "列印") != ui::ID_OK)
        return;
    const BankBar bar(*this);
    {
        KeptGame keep(*this, KeptGame::Printed::OtherPuzzles);
        printSheet(*this, print::kTwelveSheet, 2, true, [] {});
    }
    if (!endPrintJob()) bar.putBack(*this);
}

void Formpz::prta416_Click() {
    if (refused(*this)) return;
    const std::string name = levelName(*this);
    List1.setVisible(false);
    const int answer = platform.msgBox(
        "隨機  列印 " + name + "\r A4 二十題 ?\r\r<是> 加印 第二頁解答  <否> 不印 解答", ui::MB_YESNOCANCEL, "列印");
    if (answer == ui::ID_CANCEL) return;
    const bool answers = answer == ui::ID_YES;
    const BankBar bar(*this);
    {
        KeptGame keep(*this, KeptGame::Printed::OtherPuzzles);
        // Each puzzle is solved after it is printed, so the question page shows none solved.
        std::vector<std::string> solved;
        printSheet(*this, print::kTwentySheet, 3, false, [&] {
            if (!answers) return;
            look2_Click(0);
            solved.push_back(Getss());
        });
        if (answers) {
            ui::Surface& pr = platform.printer();
            pr.newPage();
            const print::SheetLayout& sheet = print::kAnswersSheet;
            size_t k = 0;
            for (int m = 0; m < sheet.rows; ++m)
                for (int n = 0; n < sheet.columns && k < solved.size(); ++n, ++k) {
                    dataloading(solved[k], 0);
                    prtqust(sheet.cell, sheet.originX(n), sheet.originY(m), cellDigit, givenFlag, solved[k], 4);
                }
        }
    }
    if (!endPrintJob()) bar.putBack(*this);
}

void Formpz::prta4ord_Click() {
    if (refused(*this)) return;
    // A cancelled or failed booklet leaves the fixed pattern and the bank bar as it found them.
    const BankBar bar(*this);
    const int oldPattern = fixedPattern;
    const bool oldSame = prtsame && prtsame->checked();
    auto cancel = [&] {
        fixedPattern = oldPattern;
        if (prtsame) prtsame->setChecked(oldSame);
    };
    fixedPattern = bankPos;
    List1.setVisible(false);
    if (platform.msgBox("由第 " + vb::Str(fixedPattern) + " 型 開始 列印 \rA4 兩題成冊 ?",
                        ui::MB_OKCANCEL | ui::MB_DEFBUTTON2, "列印") != ui::ID_OK)
        return cancel();
    const int pages = platform.msgBox("<是>  兩張   <否>  十張   <取消>", ui::MB_YESNOCANCEL | ui::MB_DEFBUTTON3, "列印");
    if (pages == ui::ID_CANCEL) return cancel();
    {
        KeptGame keep(*this, KeptGame::Printed::OtherPuzzles);
        const print::SheetLayout& sheet = print::kBookletSheet;
        ui::Surface& pr = platform.printer();
        for (int page = 0; page < (pages == ui::ID_YES ? 2 : 10); ++page) {
            for (int m = 0; m < sheet.rows; ++m) {
                pickLvlQust(0);
                prtqust(sheet.cell, sheet.originX(0), sheet.originY(m), cellDigit, givenFlag, printRecord(), 5);
                ++fixedPattern;
            }
            pr.newPage();
        }
    }
    bankPos = fixedPattern;
    Label3.setCaption("1------" + vb::Str(bankPos) + "------" + vb::Str(Listsort.listCount()));
    if (!endPrintJob()) {
        bar.putBack(*this);
        return cancel();
    }
    fixedPattern = 0;
}

}  // namespace board
