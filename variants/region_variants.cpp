// The six region variants on the main board: their lists (a built-in puzzle, then the matching
// lines of the variant files) and the menu command that picks, relabels and loads one.
#include <string>

#include "board/formpz.h"
#include "board/rule_grid.h"
#include "variants/pz3.h"
#include "variants/variant_kinds.h"
#include "ui/text_reader.h"
#include "ui/vb.h"

namespace board {

namespace {
constexpr ui::Colour kRed = 0xFF;
}

void Formpz::buildVariantMenus() {
    for (size_t i = 0; i < colorpuzlku.size(); ++i) {
        const int k = static_cast<int>(i);
        colorpuzlku[i]->setVisible(true);
        colorpuzlku[i]->onClick = [this, k] { runCommand([this, k] { colorpuzlku_Click(k); }); };
    }
    colorpuzlkuCommand = [this](int k) { colorpuzlku_Click(k); };

    puzldouble->setVisible(true);
    puzldouble->onClick = [this] { runCommand([this] { puzldouble_Click(); }); };
    puzldoubleCommand = [this] { puzldouble_Click(); };
    // The main window presses the overlapping window's hidden buttons only while it is open.
    pz3Command1 = [this] {
        if (pz3win) pz3win->Command1_Click();
    };
    pz3Command4 = [this] {
        if (pz3win) pz3win->Command4_Click();
    };
    pz3Command2 = [this] {
        if (pz3win) pz3win->Command2_Click();
    };
}

std::string Formpz::Listload(const std::string& kind) {
    List5.setVisible(false);
    if (kind == "DB") {
        List5.clear();
        for (const auto& record : variants::builtinOverlapRecords()) List5.addItem(record);
        return {};
    }
    // The banked puzzles count even where no "puzlother.txt" was ever made: nothing writes it.
    if (!puzl::fileExists(mod, "puzlother.txt") && !puzl::fileExists(mod, "puzlother2.txt")) return {};

    auto has = [&kind](char letter) { return kind.find(letter) != std::string::npos; };
    auto tick = [this](int i) { colorpuzlku[static_cast<size_t>(i)]->setChecked(true); };
    if (has('c') || has('z') || has('x')) {
        if (has('c')) tick(0);
        if (has('z')) tick(3);
        if (has('x')) tick(1);
        oddEvenMode = false;
        noBoxes = false;
    } else if (has('b')) {
        tick(2);
        oddEvenMode = true;
        noBoxes = false;
    } else {
        if (has('p')) tick(4);
        if (has('q')) tick(5);
        oddEvenMode = false;
        noBoxes = true;
    }

    std::string leftOut;
    int refused = 0;
    for (const char* name : {"puzlother.txt", "puzlother2.txt"}) {
        if (!puzl::fileExists(mod, name)) continue;
        ui::TextReader in(mod.path(name));
        std::string line;
        const int before = refused;
        while (in.getLine(line)) {
            const std::string t = variants::trimBlanks(line);
            if (!variants::listLineMatches(kind, t)) continue;
            // A line edited by hand may break the rules: a pick must never land on it.
            if (!variantClash(t, noBoxes, oddEvenMode).empty()) ++refused;
            else List5.addItem(t);
        }
        if (refused > before) leftOut += (leftOut.empty() ? "" : ", ") + std::string(name);
    }
    return leftOutNote(leftOut, refused);
}

void Formpz::markPuzzleSource() {
    const auto& kinds = variants::variantKinds();
    size_t kind = kinds.size();
    if (variantLoaded && !form.tag.empty())
        for (size_t i = 0; i < kinds.size(); ++i)
            if (form.tag[0] == kinds[i].letter[0]) kind = i;
    for (size_t i = 0; i < colorpuzlku.size(); ++i) colorpuzlku[i]->setChecked(i == kind);
    puzldouble->setChecked(false);
    pztriple->setChecked(false);
    colors->setChecked(false);
    if (kind < kinds.size())
        for (auto* item : ranqt) item->setChecked(false);
}

int Formpz::pickListLine(int n) {
    if (useListPos && listPos >= 0 && listPos < n) return listPos;
    int k = static_cast<int>(vb::Int(rnd() * n));
    if (k >= n) k = n - 1;
    listPos = k;
    return k;
}

void Formpz::colorpuzlku_Click(int index) {
    if (index < 0 || index > 5 || static_cast<size_t>(index) >= colorpuzlku.size()) return;
    const variants::VariantKind& kind = variants::variantKinds()[static_cast<size_t>(index)];
    if (mod.overlapMode) unloadPz3();

    for (size_t i = 0; i < colorpuzlku.size(); ++i) colorpuzlku[i]->setChecked(static_cast<int>(i) == index);
    puzldouble->setChecked(false);
    pztriple->setChecked(false);
    colors->setChecked(false);
    for (auto* item : ranqt) item->setChecked(false);

    mod.overlapMode = false;
    dropNextBlockCaption();
    oddEvenMode = kind.oddEven;
    noBoxes = kind.noBoxes;
    List5.clear();
    List5.addItem(variants::builtinVariantText(index));
    const std::string note = Listload(kind.letter);
    form.setCaption(kind.windowCaption);
    // Undo must never reach back into the previous puzzle, nor its score go on here.
    freshGame();

    const int n = List5.listCount();
    const int k = pickListLine(n);
    List5.setListIndex(k);
    std::string text = List5.list(k);
    // Relabelled digits would break the odd/even marks.
    if (index != 2) text = Exange2str(text);
    dataloadcolor(text);

    form.tag += "  " + std::to_string(k + 1) + "/" + std::to_string(n);
    form.setCaption(std::string(kind.windowCaption) + "  " + form.tag);
    Label3.setCaption(form.tag);
    if (note.empty()) prtstatus(form.caption(), 0);
    else prtstatus(form.caption() + "   " + note, kRed);
    rememberPuzzleCaption();
    lastBankLine = -1;
    PrtBorder(0);
}

}  // namespace board
