// The shape menu of the non-3x3 window and the commands that choose, step through, save and reload
// its puzzles.
#include "board/formpz.h"
#include "library/text_files.h"
#include "nbox/box_lists.h"
#include "nbox/box_record.h"
#include "nbox/pz4.h"
#include "ui/vb.h"

namespace nbox {

namespace {

// The record of a list line with its body disguised for the side of the line's own header.
std::string disguised(pz4& w, const std::string& line) {
    const BoxRecordHeader h = readRecordHeader(line);
    return line.substr(0, 6) + w.Exangestr(line.substr(6), h.w * h.h);
}

}  // namespace

void pz4::buildPlayMenus() {
    newtopicCommand = [this](int i) { newtopic_Click(i); };
    pz5Draw = [this](int x, int y) { pz5DrawBox(x, y); };
    pz5Unload = [this] { pz5.unload(); };
    // A pick is dropped while a solve of this window lets events run, as every command is.
    pz5.handBack = [this](const std::string& pick) {
        runCommand([&] {
            Command2Tag = pick;
            Command2_Click();
        });
    };
    for (int i = 0; i < 2; ++i)
        nexttop[static_cast<size_t>(i)]->onClick = [this, i] { runCommand([this, i] { nexttop_Click(i); }); };
    lastsave->onClick = [this] { runCommand([this] { lastsave_Click(); }); };
    save->onClick = [this] { runCommand([this] { save_Click(); }); };
    prtdat->onClick = [this] { runCommand([this] { prtdat_Click(); }); };

    // The shape menu: every shape with the number of its puzzles, counted once at start-up.
    for (int i = 0; i < kShapeCount; ++i) {
        if (i >= static_cast<int>(newtopic.size())) {
            newtopic.push_back(&read->addAfter(*newtopic.back(), "newtopic", "", {}, i));
            newtopic.back()->onClick = [this, i] { runCommand([this, i] { newtopic_Click(i); }); };
        }
        countShape(i);
    }
}

void pz4::countShape(int shape) {
    if (shape < 0 || shape >= static_cast<int>(newtopic.size())) return;
    newtopic[static_cast<size_t>(shape)]->setCaption(shapeMenuCaption(shape, Lst5add(mainForm.mod.workDir, shape, -1)));
}

std::string pz4::Exangestr(const std::string& body, int n) {
    return nbox::Exangestr(body, n, [this] { return platform.random().next(); });
}

void pz4::newtopic_Click(int index) {
    if (index >= 7) hint->setChecked(false);
    const int N = side();
    // The window is placed anew for the new board, in its normal state: maximised, it would keep a
    // size its status line is not drawn for, and the board of another shape would not fit it.
    form.setNormalState();
    form.move(800, 100);
    form.resize(nbCellSize * N + 500, nbCellSize * N + 1400);
    shapeList = Lst5add(mainForm.mod.workDir, index, -1);
    List5.clear();
    for (const std::string& item : shapeList.items) List5.addItem(item);
    nbTitle.clear();
    const int count = shapeList.count();
    if (count == 0) return;
    const int pick = static_cast<int>(vb::Int(platform.random().next() * count));
    List5.setListIndex(pick);
    nbListIdx = pick;
    // Long lines are listed by reference; the list keeps every full line, so none is read again.
    const std::string record = disguised(*this, shapeList.lines[static_cast<size_t>(pick)]);
    List5.tag = record;
    nbTitle = puzzleTitle(record, nbListIdx, count);
    form.setCaption(nbTitle);
    Command1_Click();
    prtstatus(100, nbTitle);
}

void pz4::nexttop_Click(int index) {
    const int count = shapeList.count();
    if (index == 0 && nbListIdx > 0) --nbListIdx;
    else if (index == 1 && nbListIdx < count - 1) ++nbListIdx;
    else return;
    if (nbListIdx < 0 || nbListIdx >= count) return;
    List5.setListIndex(nbListIdx);
    // Disguised for the side of the item's own header, whichever board is on display.
    const std::string record = disguised(*this, shapeList.lines[static_cast<size_t>(nbListIdx)]);
    List5.tag = record;
    nbTitle = puzzleTitle(record, nbListIdx, count);
    form.setCaption(nbTitle);
    Command1_Click();
    prtstatus(100, nbTitle);
}

void pz4::lastsave_Click() {
    const std::optional<std::string> line = lastSavedLine(mainForm.mod.workDir);
    if (!line) return;
    // Only a board of one of the twelve shapes reaches the board.
    if (!isBoardLine(*line)) {
        prtstatus(100, "最後存檔題 不是 可讀取的題目");
        return;
    }
    List5.tag = *line;
    // The board is no longer the list's puzzle: the caption and the print name the one shown.
    nbTitle = lastSavedTitle(*line);
    form.setCaption(nbTitle);
    Command1_Click();
    prtstatus(100, nbTitle);
}

void pz4::save_Click() {
    bool anyGiven = false;
    for (int y = 0; y < side(); ++y)
        for (int x = 0; x < side(); ++x) anyGiven = anyGiven || (nbGiven(x, y) == 1 && !nbValue(x, y).empty());
    const std::string record = saveRecord(
        nbBoxW, nbBoxH, [this](int x, int y) { return nbValue(x, y); }, [this](int x, int y) { return nbGiven(x, y); });
    // Only what the window reads back is written: a line it would pass over is no save.
    if (const std::string why = saveRefusal(record, !anyGiven); !why.empty()) {
        platform.msgBox(why, ui::MB_OK, "存檔");
        return;
    }
    if (!puzl::appendLine(mainForm.mod.path(kSaveFile), record, true)) {
        prtstatus(100, std::string("存檔失敗  ") + kSaveFile);
        return;
    }
    countShape(shapeOfRecord(record));
    List5.tag = record;
    Command1_Click();
}

}  // namespace nbox
