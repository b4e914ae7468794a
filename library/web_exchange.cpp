// The board as web text on the clipboard (nine rows of "1" to "9" and "-") both ways, and the
// program's web pages: its home page and the web solver with the board in the address.
#include <cstdlib>
#include <string>

#include "board/formpz.h"
#include "board/rule_grid.h"
#include "ui/vb.h"

namespace board {

namespace {

// Shorter clipboard texts are not taken for a board.
constexpr long long kMinWebText = 70;

constexpr ui::Colour kRed = 0xFF;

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

// The cells of a web text: "-" an empty cell, "1" to "9" a digit, anything else skipped; only
// the first 81 cells count.
struct WebCells {
    Table9 cells;
    int count = 0;
    int digits = 0;
    bool skippedZeroOrDot = false;
};

WebCells readCells(const std::string& text) {
    // Bytes of other characters are never "-" or a digit, so reading bytes skips them whole.
    WebCells out;
    for (char ch : text) {
        if (out.count >= 81) break;
        if (ch == '-') {
            ++out.count;
        } else if (ch >= '1' && ch <= '9') {
            out.cells(out.count % 9, out.count / 9) = ch - '0';
            ++out.count;
            ++out.digits;
        } else if (ch == '0' || ch == '.') {
            out.skippedZeroOrDot = true;
        }
    }
    return out;
}

// The first digit, in reading order, that breaks a rule, named for the player ("第 1 橫列 兩個
// 5"); "" when the digits keep the rules.
std::string firstClash(const Table9& cells) {
    RuleGrid grid;
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c)
            if (const int v = cells(c, r); v >= 1 && v <= 9 && !grid.place(c, r, v)) return grid.clash();
    return {};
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
    const WebCells read = readCells(text);
    // A text that is not a board the rules allow is refused whole, before anything is cleared.
    std::string refusal;
    if (text.empty()) refusal = "剪貼簿上沒有文字, 未讀取";
    else if (vb::Len(text) < kMinWebText) refusal = "剪貼簿文字不足 70 字, 未讀取";
    else if (read.count == 0) refusal = noCellRefusal("剪貼簿上", "每格 1-9 或 -");
    else if (const std::string clash = firstClash(read.cells); !clash.empty()) {
        refusal = "剪貼簿題目不合規則: " + clash + ", 未讀取";
        // "0" and "." are skipped, not empty cells: the usual cause of such a clash.
        if (read.skippedZeroOrDot) refusal += "  (空格請用 -)";
    } else if (read.digits < kMinGivens) {
        // A note or a list that happens to hold a digit or a dash is no puzzle.
        refusal = "剪貼簿題目只有 " + std::to_string(read.digits) + " 個數字 (至少 " + std::to_string(kMinGivens) +
                  " 個), 未讀取";
    }
    if (!refusal.empty()) {
        prtstatus(refusal, kRed);
        return;
    }

    // A new puzzle: no overlapping boards, no variant, no moves of the previous one.
    unloadPz3();
    form.tag.clear();
    clearVariantFlags();
    freshGame();
    fullClear();

    // Loaded as any puzzle is, so that retry, rating, notes, saving and printing work on this
    // puzzle and not on the one shown before.
    const std::string puzzle = Get2ss(read.cells);
    techTrail.clear();
    puzzleLevel = 0;
    bankClass.clear();
    tailText.clear();
    loadedText = puzzle;
    givenText = puzzle;
    if (!puzzle.empty()) dataloading(puzzle, 0);
    editMode = false;
    markPuzzleSource();
    form.setCaption("數獨");
    lvl->setCaption("");
    rememberPuzzleCaption();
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
