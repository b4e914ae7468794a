// Adding the player's puzzle to the banks: a plain puzzle in its canonical code, checked for a
// duplicate and rated, into the level list and puzl1.txt (too hard: the problem log); a region
// variant with its layout into puzlother2.txt.
#include <string>

#include "board/formpz.h"
#include "board/rule_grid.h"
#include "library/text_files.h"
#include "variants/variant_kinds.h"
#include "ui/vb.h"

namespace board {

namespace {

constexpr ui::Colour kRed = 0xFF;
constexpr int kTooHard = 8000;
// What a rating adds for a board on which it finds no further step.
constexpr int kDeadEnd = 30000;

std::string group(int c, int r, const std::string& d) { return std::to_string(c) + std::to_string(r) + d; }

int filledCells(const Formpz& f) {
    int n = 0;
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r) n += !f.cellDigit(c, r).empty();
    return n;
}

bool ticked(const std::vector<ui::MenuItem*>& items, size_t i) { return i < items.size() && items[i]->checked(); }

// The cells of every region, region 1 first, each row by row: a cell of two regions is listed
// under both.
std::string regionCells(const Formpz& f) {
    std::string out;
    for (char k = '1'; k <= '9'; ++k)
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c)
                if (f.regionCode(c, r).find(k) != std::string::npos) out += std::to_string(c) + std::to_string(r);
    return out;
}

// The variant on the board, as its index in the variant menu: the letter the variant loader left
// in the Tag, which holds whichever list or bank the puzzle came from; else the ticked item; else
// what the rule flags tell. Past the end: none of the six.
size_t variantKindOnBoard(const Formpz& f) {
    const auto& kinds = variants::variantKinds();
    for (size_t i = 0; i < kinds.size(); ++i)
        if (!f.form.tag.empty() && f.form.tag[0] == kinds[i].letter[0]) return i;
    for (size_t i = 0; i < kinds.size(); ++i)
        if (ticked(f.colorpuzlku, i)) return i;
    if (f.oddEvenMode) return 2;
    if (f.noBoxes) return 4;
    return kinds.size();
}

// The layout part of a banked variant, as the variant loader reads it: "cc" and "bb" ahead of
// their cells ("bb" reads only the cells after it), the irregular regions before "pp". Fewer
// than nine region cells make no irregular layout: the kind without boxes is then "qq".
std::string layoutTag(const Formpz& f, size_t kind) {
    switch (kind) {
        case 0: return "cc" + regionCells(f);
        case 1: return "xx";
        case 2: return "bb" + regionCells(f);
        case 3: return "zz";
        case 4:
        case 5: {
            const std::string cells = regionCells(f);
            return cells.size() < 2 * 9 ? "qq" : cells + "pp";
        }
        default: return "";
    }
}

}  // namespace

bool Formpz::appendChecked(const std::string& file, const std::string& line) {
    if (puzl::appendLine(mod.path(file), line, true)) return true;
    prtstatus("無法寫入 " + file + "  未存檔", kRed);
    return false;
}

void Formpz::randqust_Click() {
    if (mod.overlapMode) {
        platform.msgBox("不支援 重疊 數獨", ui::MB_OK, "");
        return;
    }
    if (variantLoaded && !editMode) {
        platform.msgBox("請先改為 修改模式", ui::MB_OK, "");
        return;
    }

    if (variantLoaded) {
        // Every digit on the board is part of the variant puzzle: a second "///" would make the
        // loaders take the player's digits for region cells.
        std::string t;
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c)
                if (!cellDigit(c, r).empty()) t += group(c, r, cellDigit(c, r));
        if (t.empty()) {
            platform.msgBox("盤面上 沒有數字, 無法存檔", ui::MB_OK, "");
            return;
        }
        const size_t kind = variantKindOnBoard(*this);
        if (kind < variants::variantKinds().size()) {
            noBoxes = variants::variantKinds()[kind].noBoxes;
            oddEvenMode = variants::variantKinds()[kind].oddEven;
        }
        const std::string tag = layoutTag(*this, kind);
        const std::string line = t + "///" + tag;
        // Checked as the variant's list checks its lines: a line it would leave out is not banked,
        // and the player, still in edit mode, can mend the digits.
        if (const std::string clash = variantClash(line, noBoxes, oddEvenMode); !clash.empty()) {
            platform.msgBox("題目不合規則: " + clash + ", 無法存檔", ui::MB_OK, "");
            return;
        }
        if (!appendChecked("puzlother2.txt", line)) return;
        dataloadcolor(line);
        return;
    }

    // Refused before the puzzle is confirmed, so that the player can go on typing it.
    if (filledCells(*this) < kMinGivens) {
        platform.msgBox("題目數字 少於 17 個, 無法併入題庫", ui::MB_OK, "");
        return;
    }
    moveCount = 0;
    if (!edittopic_Click()) {
        drawMarks = false;
        return;
    }
    std::string t;
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r)
            if (!cellDigit(c, r).empty() && givenFlag(c, r) == 1) t += group(c, r, cellDigit(c, r));
    const std::string orig = t;
    const std::string code = Fix2str(t);
    if (code.empty()) {
        prtstatus("題目格式錯誤, 未存檔", kRed);
        return;
    }
    dataloading(code, 0);

    for (int i = 0; i < Listsort.listCount(); ++i)
        if (vb::Mid(Listsort.list(i), 7) == code) {
            dataloading(orig, 0);
            prtstatus(" 已是 題庫中 第 " + std::to_string(i + 1) + " 題", kRed);
            return;
        }

    const std::string canonical = Getss();
    // Whether the steps fill the board tells a puzzle with one solution the solver can reach.
    // At "完整提示" the rating is not quiet and a dead end adds nothing to it: a puzzle with many
    // solutions, or one the steps cannot finish, gets the points that the quiet rating adds for
    // its dead end, and the problem log as at every other hint level.
    bool solved = false;
    int level = levelno3AndSolve(solved);
    if (!solved && level <= kTooHard) level += kDeadEnd;
    puzzleLevel = level;
    const std::string line = vb::Left(vb::ZeroPad(level, 5), 5) + "s" + code;

    if (level > kTooHard) {
        // The two lines go in one write, so that a full disk never keeps one without the other.
        const bool logged = appendChecked("pz_Err.txt", line + "\r\n" + canonical);
        dataloading(orig, 0);
        if (logged) prtstatus("無確定解答", kRed);
        else prtstatus("無確定解答  無法寫入 pz_Err.txt", kRed);
        return;
    }
    if (level > 1) {
        if (!appendChecked("puzl1.txt", line)) {
            dataloading(orig, 0);
            prtstatus("無法寫入 puzl1.txt  未存檔", kRed);
            return;
        }
        Listsort.addItem(line);
        const std::string caption =
            "存檔: " + std::to_string(Listsort.listCount()) + "       難度: " + std::to_string(level);
        form.setCaption(caption);
        // Loading clears the whole board picture, status strip included: the report comes after.
        dataloading(orig, 0);
        prtstatus(caption, kRed);
        return;
    }
    // The steps filled the board for next to no points: it was all but full, which is no puzzle
    // for the banks.
    dataloading(orig, 0);
    prtstatus("難度: " + std::to_string(level) + "  題目已近完成, 未存入題庫", kRed);
}

}  // namespace board
