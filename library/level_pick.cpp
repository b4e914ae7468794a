// The level commands: a random line of one seventh of the sorted level bank, disguised and
// loaded; and the "Colors" command, the same from the file of hard puzzles.
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "board/formpz.h"
#include "ui/vb.h"

namespace board {

namespace {

constexpr int kBands = 7;

// A line that can carry a puzzle: the bank readers' rule, more than 20 characters.
bool usableLine(const std::string& line) { return vb::Len(line) > 20; }

}  // namespace

void Formpz::pickLvlQust(int lvlIndex) {
    tailText.clear();
    // The sequence was seeded once at start-up: reseeding here from a clock that ticks in
    // seconds would hand every pick of one second (a printed sheet) the same puzzle.
    const int b = lvlIndex % 10;
    platform.setMousePointer(ui::PointerHourglass);
    form.setCaption("讀取中");
    Label1.setVisible(true);
    Label1.refresh();
    puzzleLevel = 0;
    rndArg = static_cast<int>(vb::RoundEven(platform.secondsSinceMidnight()));

    const int n = Listsort.listCount();
    if (n == 0) {  // nothing to pick from: leave the board as it is
        Label1.setVisible(false);
        platform.setMousePointer(ui::PointerDefault);
        return;
    }
    // Positions are whole numbers of 32 bits: a bank may hold more than 32,767 lines.
    long long k;
    if (fixedPattern >= 1) {
        k = fixedPattern - 1;
    } else {
        // Band, products and sum in single precision: that rounding decides the line near
        // every whole-number border.
        const float band = static_cast<float>(n) / kBands;
        float r = static_cast<float>(rnd());
        if (r >= 1.0f) r = std::nextafter(1.0f, 0.0f);
        const float part = r * band;
        const float start = static_cast<float>(b) * band;
        const float at = part + start;
        k = vb::Int(at);
        // The last position below the next band's start, should rounding reach it.
        const long long bandEnd = static_cast<long long>(std::ceil(static_cast<double>(b + 1) * n / kBands)) - 1;
        if (k > bandEnd) k = bandEnd;
    }
    if (k >= n) k = n - 1;
    if (k < 0) k = 0;

    lastBankLine = static_cast<int>(k);
    Label3.setCaption("1------" + vb::Str(k + 1) + "------" + vb::Str(n));
    bankPos = static_cast<int>(k + 1);

    const std::string& line = Listsort.list(static_cast<int>(k));
    puzzleLevel = static_cast<int>(vb::ValInt(vb::Left(line, 5)));
    bankClass = vb::Mid(line, 6, 1);
    std::string code = Exangestr(vb::Mid(line, 7));

    std::string givens = code;
    const long long p = vb::InStr(code, "///");
    if (p >= 1) {
        givens = vb::Left(code, p - 1);
        tailText = vb::Mid(code, p + 3);
    }
    List2.clear();
    techTrail.clear();
    dataloading(givens, 0);

    Label1.setVisible(false);
    const std::string name = bw07(puzzleLevel);
    form.setCaption("數獨  " + name);
    lvl->setCaption(name);
    prtstatus(name, 0);
    platform.setMousePointer(ui::PointerDefault);
}

void Formpz::ranqt_Click(int index) {
    if (mod.overlapMode) unloadPz3();
    form.tag.clear();
    oddEvenMode = false;
    noBoxes = false;
    mod.overlapMode = false;
    variantLoaded = false;
    regionUnits = false;
    moveCount = 0;
    diffScore = 0;
    explainMode = 0;
    for (size_t i = 0; i < ranqt.size(); ++i) ranqt[i]->setChecked(static_cast<int>(i) == index);
    puzldouble->setChecked(false);
    pztriple->setChecked(false);
    colors->setChecked(false);
    for (auto* item : colorpuzlku) item->setChecked(false);
    List1.setVisible(false);

    pickLvlQust(index);

    if (wtht[0]->checked()) wtht_Click(0);
    if (hint[2]->checked() || hint[3]->checked()) {
        explainMode = 1;
        candSavedValid = false;
        techTrail.clear();
        checkAll();
    } else {
        MeHeight(0);
    }
    PrtBorder(0);
}

void Formpz::colors_Click() {
    for (auto* item : colorpuzlku) item->setChecked(false);
    puzldouble->setChecked(false);
    pztriple->setChecked(false);
    colors->setChecked(true);
    for (auto* item : ranqt) item->setChecked(false);
    form.tag.clear();
    oddEvenMode = false;
    variantLoaded = false;
    mod.overlapMode = false;
    regionUnits = false;
    noBoxes = false;

    const std::string file = "puzlcolors.txt";
    std::vector<std::string> lines;
    if (puzl::fileExists(mod, file)) {
        std::ifstream in(mod.path(file), std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // Blank and short lines hold no puzzle; a draw must never land on one.
            if (usableLine(line)) lines.push_back(line);
        }
    }
    if (lines.empty()) {  // missing, unreadable, or without a single puzzle: the same message
        platform.msgBox("無 資料檔   " + file, ui::MB_OK | ui::MB_ICONSTOP, "無 資料檔 ");
        return;
    }
    List1.clear();
    for (const auto& line : lines) List1.addItem(line);
    const int n = List1.listCount();

    int k;
    if (useListPos && n > listPos && listPos > -1) {
        k = listPos;
    } else {
        k = static_cast<int>(vb::Int(rnd() * n));
        if (k >= n) k = n - 1;
        listPos = k;
    }
    const std::string& line = List1.list(k);
    puzzleLevel = static_cast<int>(vb::ValInt(vb::Left(line, 5)));
    bankClass = vb::Mid(line, 6, 1);
    const std::string code = Exangestr(vb::Mid(line, 7));
    dataloading(code, 0);

    Label1.setVisible(false);
    const std::string name = bw07(puzzleLevel);
    form.setCaption("特殊題 數獨  " + name);
    lvl->setCaption(name);
    prtstatus(name, 0);
    platform.setMousePointer(ui::PointerDefault);
}

}  // namespace board
