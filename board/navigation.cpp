// Walking over moves and puzzles: edit mode with its symmetry test, undo, retry, the next step
// in two presses, the next block of an overlapping puzzle, and the previous/next puzzle.
#include <algorithm>
#include <string>
#include <vector>

#include "board/formpz.h"
#include "solver/solver.h"
#include "ui/vb.h"

namespace board {

namespace {

constexpr ui::Colour kBlack = 0;
constexpr ui::Colour kRed = 0xFF;
constexpr ui::Colour kBlue = 0xFF0000;
constexpr const char* kNothingToUndo = "沒有可退回的一手";

ui::MenuItem* childNamed(ui::MenuItem& menu, const std::string& name) {
    for (const auto& item : menu.children())
        if (item->name() == name) return item.get();
    return nullptr;
}

ui::MenuItem& menuNamed(ui::MenuItem& bar, const std::string& name, const std::string& caption) {
    if (ui::MenuItem* m = childNamed(bar, name)) return *m;
    return bar.add(name, caption);
}

void press(const std::function<void()>& button) {
    if (button) button();
}

void circleCell(Formpz& f, int c, int r) {
    const double cs = f.cellSize;
    f.form.surface.circle(static_cast<int>(vb::RoundEven(200 + cs * (c + 0.5))),
                          static_cast<int>(vb::RoundEven(200 + cs * (r + 0.5))),
                          static_cast<int>(vb::RoundEven(0.4 * cs)), kBlue);
}

std::string delStatus(int c, int r) {
    return "Del:   (" + std::to_string(c + 1) + "," + std::to_string(r + 1) + ") ";
}

}  // namespace

void Formpz::buildPlayMenus() {
    ui::MenuItem& bar = form.menuBar;

    levelMenu->addSeparator();
    nexttop.push_back(&levelMenu->add("nexttop", "上一題", "Ctrl+U", 0));
    nexttop.push_back(&levelMenu->add("nexttop", "下一題", "Ctrl+N", 1));

    editmenu = &menuNamed(bar, "edit", "編輯...");
    backone = &editmenu->add("backone", "回一手", "Shift+F12");
    editmode = &editmenu->add("editmode", "修改題目");
    edittp = &editmode->add("edittp", "修改模式");
    edittopic = &editmode->add("edittopic", "確定題目");

    ui::MenuItem& hintmn = menuNamed(bar, "hintmn", "提示....");
    helpwd = &hintmn.add("helpwd", "註解", "Ctrl+F1");
    hintnext = &hintmn.add("hintnext", "提示 下一手位置", "F11");
    ansone = &hintmn.add("ansone", "下一手  解答及解說", "F12");
    wtrfresh = &hintmn.add("wtrfresh", "重整   提示資料");

    again = &bar.add("again", "重試");

    for (int i = 0; i < 2; ++i)
        nexttop[static_cast<size_t>(i)]->onClick = [this, i] { runCommand([this, i] { nexttop_Click(i); }); };
    backone->onClick = [this] { runCommand([this] { backone_Click(); }); };
    edittp->onClick = [this] { runCommand([this] { edittp_Click(); }); };
    // The menu has no use for a cancel: it must not leave the techniques drawing.
    edittopic->onClick = [this] { runCommand([this] { if (!edittopic_Click()) drawMarks = false; }); };
    helpwd->onClick = [this] { runCommand([this] { helpwd_Click(); }); };
    hintnext->onClick = [this] { runCommand([this] { hintnext_Click(); }); };
    ansone->onClick = [this] { runCommand([this] { ansone_Click(); }); };
    wtrfresh->onClick = [this] { runCommand([this] { wtrfresh_Click(); }); };
    again->onClick = [this] { runCommand([this] { again_Click(); }); };
    lvl->onClick = [this] { runCommand([this] { lvl_Click(); }); };
}

void Formpz::runCommand(const std::function<void()>& body) {
    // A command can only arrive mid-run while a handler lets pending events run, and such a
    // handler holds `busy` itself. (A message box's own loop is modal: it feeds nothing here.)
    if (busy) return;
    body();
}

// ---- edit mode ----

void Formpz::edittp_Click() {
    editMode = true;
    // A variant keeps its regions: the edited puzzle is still that variant, and saving or banking
    // writes them. They count as painted, so that painting goes on with the next region.
    int painted = 0;
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r) {
            if (!variantLoaded) regionCode(c, r).clear();
            painted += static_cast<int>(regionCode(c, r).size());
            candExcluded(c, r).clear();
            if (givenFlag(c, r) == 1) {
                givenFlag(c, r) = 0;
                drawnumb(c, r, cellDigit(c, r));
            } else if (noBoxes && !regionCode(c, r).empty()) {
                // Regions without boxes show only as borders in play: while editing, every
                // region cell shows its colour, as a painted one does.
                drawnumb(c, r, cellDigit(c, r));
            }
        }
    if (variantLoaded) paintCount = painted;
}

bool Formpz::edittopic_Click() {
    bool symmetric = true;
    for (int c = 0; c <= 8 && symmetric; ++c)
        for (int r = 0; r <= 8; ++r)
            if (cellDigit(c, r).empty() && !cellDigit(8 - c, 8 - r).empty()) {
                symmetric = false;
                break;
            }
    if (!symmetric) {
        prtstatus(" 此題  數字 不對稱", kRed);
        if (platform.msgBox("此題 出題數字 不對稱 是否繼續 ?", ui::MB_OKCANCEL, "數獨") != ui::ID_OK) {
            drawMarks = true;  // callers that test the flag stop on it
            return false;
        }
    }
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r)
            if (!cellDigit(c, r).empty() && givenFlag(c, r) == 0) {
                givenFlag(c, r) = 1;
                drawnumb(c, r, cellDigit(c, r));
            }
    editMode = false;
    // A new puzzle: its candidates start afresh, as after a load, and the digits typed before
    // are its givens now, no moves to take back.
    moveCount = 0;
    candSavedValid = false;
    techTrail.clear();
    reloadsf00(0);
    if (!wtht.empty() && wtht[0]->checked()) wtht_Click(0);
    return true;
}

// ---- undo and retry ----

void Formpz::backone_Click() {
    const int slots = static_cast<int>(std::min(moveCol.size(), moveRow.size()));
    if (slots == 0) return;

    if (!mod.overlapMode) {
        // Every press takes back a digit the player has on the board: moves whose cell was
        // emptied since, or whose digit became a given, are passed over.
        if (!dropStaleMoves()) {
            prtstatus(kNothingToUndo, kRed);
            return;
        }
        const size_t k = static_cast<size_t>(moveCount);
        curCol = moveCol[k];
        curRow = moveRow[k];
        prtstatus(delStatus(curCol, curRow), kBlack);
        --moveCount;
        candSavedValid = false;
        techTrail.clear();
        // The digit the move replaced is not brought back.
        drawnumb(curCol, curRow, "");
        reloadsf00(0);
        if (wtht[0]->checked()) wtht_Click(0);
        dropFinishedClaims();
        return;
    }

    // Overlapping boards: the latest move whose digit is still on the boards.
    if (const auto cell = backoneOverlap()) prtstatus(delStatus(cell->first, cell->second), kBlack);
    else prtstatus(kNothingToUndo, kRed);
    dropFinishedClaims();
}

void Formpz::again_Click() {
    if (mod.overlapMode) {
        againOverlap();
        dropFinishedClaims();
        return;
    }
    moveCount = 0;
    diffScore = 0;
    if (loadedText.empty()) loadedText = givenText;
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c)
            if (givenFlag(c, r) == 0) drawnumb(c, r, "");
    candSavedValid = false;
    reloadsf00(0);
    if (wtht[0]->checked()) wtht_Click(0);
    dropFinishedClaims();
}

// ---- next step and next block ----

void Formpz::ansone_Click() {
    // The step goes on whatever the player answers; a cancel must not leave patterns drawing.
    if (editMode && !edittopic_Click()) drawMarks = false;
    ansone->setChecked(!ansone->checked());
    if (ansone->checked()) {
        hintnext_Click();
        return;
    }
    reloadBoard();
    explainMode = 1;
    drawMarks = true;
    candSavedValid = mod.overlapMode;
    reloadsf00(0);
    drawMarks = false;
    explainMode = 0;
    if (mod.overlapMode && !solver::Chksf1(*this)) press(pz3Command4);
    solveStep(0);
    // The candidates follow the placed digit before they are written into the cells again.
    if (mod.overlapMode) candSavedValid = true;
    reloadsf00(0);
    if (variantLoaded) {
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) {
                const std::string& code = regionCode(c, r);
                if (!code.empty()) draw2numb(c, r, vb::DigitVal(code[0]) - 1);
            }
        if (noBoxes) PrtBorder(0);
    }
    if (wtht[0]->checked()) wtht_Click(0);
    if (!hint[0]->checked() && List3.listCount() > 0) MeHeight(1);
    circleCell(*this, curCol, curRow);
}

void Formpz::lvl_Click() {
    if (!mod.overlapMode) return;
    press(pz3Command4);
    candSavedValid = true;
    reloadsf00(10);
}

// ---- previous and next puzzle ----

void Formpz::nexttop_Click(int index) {
    listPos += index == 0 ? -1 : 1;
    useListPos = true;
    struct ListPosOff {
        bool& flag;
        ~ListPosOff() { flag = false; }
    } off{useListPos};

    if (variantLoaded) {
        for (size_t i = 0; i < colorpuzlku.size(); ++i)
            if (colorpuzlku[i]->checked()) {
                if (colorpuzlkuCommand) colorpuzlkuCommand(static_cast<int>(i));
                break;
            }
        return;
    }
    if (puzldouble->checked()) {
        press(puzldoubleCommand);
        return;
    }
    if (pztriple->checked()) {
        press(pztripleCommand);
        return;
    }
    if (colors->checked()) {
        colors_Click();
        return;
    }
    // A level-bank puzzle: step through the bank by fixed pattern. The first press reloads the
    // line on the board; "上一題" also steps forward here.
    if (!prtsame->checked()) fixedPattern = lastBankLine;
    fixedPattern += 1;
    prtsame->setChecked(true);
    pickLvlQust(0);
    prtstatus("固定題型: " + std::to_string(fixedPattern), kBlack);
}

}  // namespace board
