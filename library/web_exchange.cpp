// The board as web text on the clipboard (nine rows of "1" to "9" and "-") both ways, and the
// program's web pages: its home page and the web solver with the board in the address.
#include <cstdlib>
#include <string>

#include "board/formpz.h"
#include "ui/vb.h"

namespace board {

namespace {

// Shorter clipboard texts are not taken for a board.
constexpr long long kMinWebText = 70;

// One character per cell, rows from the top: the digit or "-"; `rowEnd` after each row.
std::string boardString(const Formpz& f, const std::string& rowEnd) {
    std::string s;
    for (int r = 0; r <= 8; ++r) {
        for (int c = 0; c <= 8; ++c) {
            const std::string& d = f.cellDigit(c, r);
            s += d.empty() ? "-" : d;
        }
        s += rowEnd;
    }
    return s;
}

}  // namespace

std::string Formpz::webSite() const {
    const char* env = std::getenv("SHUDU_SITE");
    std::string site = env && *env ? env : "https://example.org";
    while (!site.empty() && site.back() == '/') site.pop_back();
    return site;
}

void Formpz::saveweb_Click() { platform.setClipboardText(boardString(*this, "\r")); }

void Formpz::readweb_Click() {
    const std::string text = platform.clipboardText();
    if (vb::Len(text) < kMinWebText) return;

    // A new puzzle: no overlapping boards, no variant, no moves of the previous one.
    mod.overlapMode = false;
    form.tag.clear();
    clearVariantFlags();
    moveCount = 0;
    fullClear();

    // Bytes of other characters are never "-" or a digit, so reading bytes skips them whole.
    Table9 cells;
    int n = 0;
    for (char ch : text) {
        if (n >= 81) break;
        if (ch == '-') {
            ++n;
        } else if (ch >= '1' && ch <= '9') {
            cells(n % 9, n / 9) = ch - '0';
            ++n;
        }
    }
    // Loaded as any puzzle is, so that retry, rating, notes, saving and printing work on this
    // puzzle and not on the one shown before.
    const std::string puzzle = Get2ss(cells);
    techTrail.clear();
    diffScore = 0;
    puzzleLevel = 0;
    bankClass.clear();
    tailText.clear();
    loadedText = puzzle;
    givenText = puzzle;
    if (!puzzle.empty()) dataloading(puzzle, 0);
    editMode = false;
    form.setCaption("數獨");
    lvl->setCaption("");
    if (wtht[0]->checked()) wtht_Click(0);
}

// Where the desktop has no browser the command would do nothing visible: it says so instead.
void Formpz::siteweb_Click() {
    if (!platform.openAddress(webSite() + "/puzl/puzl.htm")) prtstatus("無法開啟網頁 " + webSite(), 0xFF);
}

void Formpz::link2web_Click() {
    if (!platform.openAddress(webSite() + "/puzl/puzl.php?txterea=" + boardString(*this, "")))
        prtstatus("無法開啟網頁 " + webSite(), 0xFF);
}

}  // namespace board
