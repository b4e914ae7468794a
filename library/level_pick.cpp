// The level commands: a random line of one seventh of the sorted level bank, disguised and
// loaded; and the "Colors" command, the same from the file of hard puzzles.
#include <cmath>
#include <string>

#include "board/formpz.h"
#include "library/bank_line.h"
#include "ui/vb.h"

namespace board {

namespace {

constexpr int kBands = 7;


}  // namespace

void Formpz::showLoading() {
    platform.setMousePointer(ui::PointerHourglass);
    form.setCaption("讀取中");
    Label1.setVisible(true);
    Label1.refresh();
    puzzleLevel = 0;
    rndArg = static_cast<int>(vb::RoundEven(platform.secondsSinceMidnight()));
}

void Formpz::pickLvlQust(int lvlIndex) {
    tailText.clear();
    // The sequence was seeded once at start-up: reseeding here from a clock that ticks in
    // seconds would hand every pick of one second (a printed sheet) the same puzzle.
    const int b = lvlIndex % 10;
    showLoading();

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
    // Whichever command picks the line, the moves and the score start with the puzzle, and the
    // overlapping boards are left.
    unloadPz3();
    freshGame();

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
    rememberPuzzleCaption();
    platform.setMousePointer(ui::PointerDefault);
}

void Formpz::ranqt_Click(int index) {
    if (mod.overlapMode) unloadPz3();
    form.tag.clear();
    clearVariantFlags();
    mod.overlapMode = false;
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
    clearVariantFlags();

    loadListLine("puzlcolors.txt", "特殊題 數獨  ");
}

}  // namespace board
