// The Swordfish puzzles of puzltriple.txt, and the command that runs the last puzzle generator
// again, found by the check marks of the generator items.
#include <string>

#include "board/formpz.h"
#include "board/rule_grid.h"
#include "library/bank_line.h"
#include "ui/text_reader.h"
#include "ui/vb.h"

namespace board {

namespace {

const char* const kTripleFile = "puzltriple.txt";

// A new puzzle leaves the variant behind, and its moves start afresh; the overlapping boards are
// left once the puzzle is there to load.
void startNewPuzzle(Formpz& f) {
    f.form.tag.clear();
    f.clearVariantFlags();
    f.moveCount = 0;
}

}  // namespace

void Formpz::pztriple_Click() {
    for (auto* item : colorpuzlku) item->setChecked(false);
    puzldouble->setChecked(false);
    pztriple->setChecked(true);
    colors->setChecked(false);
    for (auto* item : ranqt) item->setChecked(false);
    startNewPuzzle(*this);

    loadListLine(kTripleFile, " 數獨 三鏈式數字組 ");
}

bool Formpz::loadListLine(const std::string& file, const std::string& captionPrefix) {
    if (ui::TextReader::missing(mod.path(file))) {
        platform.msgBox("無 資料檔   " + file, ui::MB_OK | ui::MB_ICONSTOP, "無 資料檔 ");
        return false;
    }
    std::vector<std::string> lines;
    int leftOut = 0;
    ui::TextReader in(mod.path(file));
    for (std::string read; in.getLine(read);) {
        puzl::trimBankLine(read);
        // A draw must never land on a line that holds no puzzle or would load another board;
        // short lines are blank or notes, longer ones were meant as puzzles.
        if (puzl::isReadableBankLine(read)) lines.push_back(read);
        else if (vb::Len(read) > 20) ++leftOut;
    }
    // The file is there: the message says whether it could not be read or holds no puzzle.
    if (in.failed()) {
        platform.msgBox("無法讀取 資料檔   " + file, ui::MB_OK | ui::MB_ICONSTOP, "無法讀取 ");
        return false;
    }
    if (lines.empty()) {
        platform.msgBox(noPuzzleNote(file, leftOut), ui::MB_OK | ui::MB_ICONSTOP, "無 題目 ");
        return false;
    }
    List1.clear();
    for (const auto& line : lines) List1.addItem(line);
    const int n = List1.listCount();
    int k;
    if (useListPos && listPos >= 0 && listPos < n) {
        k = listPos;
    } else {
        k = static_cast<int>(vb::Int(rnd() * n));
        if (k >= n) k = n - 1;
        listPos = k;
    }
    const std::string& line = List1.list(k);
    unloadPz3();
    freshGame();
    puzzleLevel = static_cast<int>(vb::ValInt(vb::Left(line, 5)));
    bankClass = vb::Mid(line, 6, 1);
    // The loader keeps a tail only from a text that has one: the previous puzzle's must go.
    tailText.clear();
    dataloading(Exangestr(vb::Mid(line, 7)), 0);
    showLevelBar(captionPrefix);
    if (leftOut > 0) prtstatus(bw07(puzzleLevel) + "   " + leftOutNote(file, leftOut), 0xFF);
    return true;
}

void Formpz::showLevelBar(const std::string& captionPrefix) {
    Label1.setVisible(false);
    const std::string bar = bw07(puzzleLevel);
    form.setCaption(captionPrefix + bar);
    lvl->setCaption(bar);
    prtstatus(bar, 0);
    rememberPuzzleCaption();
    platform.setMousePointer(ui::PointerDefault);
}

void Formpz::upsame_Click() {
    moveCount = 0;
    List1.setVisible(false);
    for (size_t i = 0; i < ranqt.size(); ++i)
        if (ranqt[i]->checked()) {
            ranqt_Click(static_cast<int>(i));
            return;
        }
    if (puzldouble->checked()) {
        if (puzldoubleCommand) puzldoubleCommand();
        return;
    }
    if (pztriple->checked()) {
        pztriple_Click();
        return;
    }
    if (colors->checked()) {
        startNewPuzzle(*this);
        colors_Click();
        return;
    }
    for (size_t i = 0; i < colorpuzlku.size(); ++i)
        if (colorpuzlku[i]->checked()) {
            startNewPuzzle(*this);
            if (colorpuzlkuCommand) colorpuzlkuCommand(static_cast<int>(i));
            return;
        }
    if (wtht[0]->checked()) wtht_Click(0);
}

}  // namespace board
