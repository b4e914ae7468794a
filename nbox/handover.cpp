// Opening and leaving the non-3x3 window, and the boards handed between it and the main window.
#include "board/formpz.h"
#include "nbox/box_record.h"
#include "nbox/pz4.h"

namespace board {

void Formpz::buildNboxMenus() {
    puzl12x12 = &levelMenu->add("puzl12x12", "非 3 x 3 數獨  ");
    turnto3x3 = &editmenu->add("turnto3x3", "轉至 非 3 x 3 數獨  ");
    puzl12x12->onClick = [this] { runCommand([this] { puzl12x12_Click(); }); };
    turnto3x3->onClick = [this] { runCommand([this] { turnto3x3_Click(); }); };
}

nbox::pz4& Formpz::pz4Window() {
    if (!pz4win) {
        pz4win = std::make_shared<nbox::pz4>(platform, *this);
        auto keep = pz4win;
        if (pz4Created) pz4Created(*keep);
        keep->Form_Load();
        return *keep;
    }
    return *pz4win;
}

void Formpz::puzl12x12_Click() {
    if (mod.overlapMode) unloadPz3();
    auto keep = pz4Window().shared_from_this();
    keep->form.show();
    form.hide();
}

void Formpz::turnto3x3_Click() {
    std::string givens = "33____", entries;
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c) {
            const std::string& d = cellDigit(c, r);
            if (d.empty()) continue;
            const std::string t = nbox::recordTriple(9, c, r, d);
            (givenFlag(c, r) == 1 ? givens : entries) += t;
        }
    const std::string text = entries.empty() ? givens : givens + "///" + entries;
    auto keep = pz4Window().shared_from_this();
    keep->List5.tag = text;
    keep->Command1_Click();
    keep->form.setCaption("3 X 3 數獨");
    keep->form.show();
    form.hide();
}

void Formpz::Command2_Click() {
    const std::string text = Command2Tag;
    // The bank bar of a variant names a puzzle that is no longer in play.
    if (variantLoaded) Label3.setCaption("");
    clearVariantFlags();
    unloadPz3();
    // A variant's letter left in the Tag would save this plain board as that variant.
    form.tag.clear();
    dropNextBlockCaption();
    freshGame();
    dataloading(text, 0);
    markPuzzleSource();
    // The board may have been changed in the other window: the caption that stood (a variant's, a
    // level's, a step's) would name a puzzle that is no longer in play.
    form.setCaption("數獨");
    rememberPuzzleCaption();
    // A status line that called the board before it finished.
    dropFinishedClaims();
}

}  // namespace board

namespace nbox {

void pz4::stand_Click() { mainForm.form.show(); }

void pz4::quitend_Click() {
    mainForm.Form_Unload();
    if (endProgram) endProgram();
}

void pz4::turn3x3_Click() {
    if (side() != 9) return;
    std::string givens, entries;
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c) {
            const std::string& v = nbValue(c, r);
            if (v.empty()) continue;
            const std::string t = std::to_string(c) + std::to_string(r) + v;
            (nbGiven(c, r) == 1 ? givens : entries) += t;
        }
    if (givens.empty()) std::swap(givens, entries);
    mainForm.Command2Tag = entries.empty() ? givens : givens + "///" + entries;
    mainForm.Command2_Click();
    mainForm.form.show();
    Form_Unload();
}

void pz4::Form_Unload() {
    if (unloaded) return;
    auto keep = shared_from_this();
    unloaded = true;
    mainForm.form.show();
    form.hide();
    if (pz5Unload) pz5Unload();
    if (onUnload) onUnload();
    if (mainForm.pz4win.get() == this) mainForm.pz4win.reset();
}

}  // namespace nbox
