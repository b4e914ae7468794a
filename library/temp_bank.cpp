// The temporary bank pz.txt: saving the board with its picture on the clipboard, the list of
// saved puzzles over the board and the load of a chosen one, the last saved puzzle, and the
// clear command with the full clear of the board.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "board/formpz.h"
#include "board/rule_grid.h"
#include "library/text_files.h"
#include "ui/text_reader.h"
#include "ui/vb.h"

namespace board {

namespace {

constexpr ui::Colour kRed = 0xFF;
const char* const kBankFile = "pz.txt";
const char* const kNoSaved = "尚無存檔資料, 可由編輯欄 自行存檔";
// A list entry carries its record from this character on, after the 50-character header.
constexpr long long kRecordStart = 51;

// The characters of s from the 1-based character position `from` on (code points, not bytes).
std::string fromChar(const std::string& s, long long from) {
    long long k = 1;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        if (k++ == from) return s.substr(i);
    }
    return {};
}

std::string trimBlanks(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A number as the classic toolkit writes it: whole numbers plainly, fractions with up to
// fifteen significant digits.
std::string plainNumber(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

// The header of a line without one: its givens count, "字數" and whether it goes on after "///".
std::string countHeader(const std::string& line) {
    const size_t p = line.find("///");
    const double count = static_cast<double>(vb::Len(line.substr(0, p))) / 3;
    return puzl::tempBankHeader(plainNumber(count) + "字數   " + (p + 3 >= line.size() ? "(X)" : "(O)"));
}

// An entry of the list that stands for no saved puzzle: the note of a file that is missing,
// cannot be read or holds no puzzle. Every entry for a line of the file begins with "# " or
// carries its record after a header of 50 characters.
bool isNotice(const std::string& entry) { return entry.rfind("# ", 0) != 0 && fromChar(entry, kRecordStart).empty(); }

const char* tagOfKind(char kind) {
    switch (kind) {
        case 'x': return "xx";
        case 'z': return "zz";
        case 'q': return "qq";
        case 'c': return "cc";
        case 'b': return "bb";
        case 'p': return "pp";
        default: return "";
    }
}

}  // namespace

void Formpz::save_Click() {
    if (mod.overlapMode) {
        platform.msgBox("不支援 重疊 數獨", ui::MB_OK, "");
        return;
    }
    std::string givens, entered, picture;
    for (int r = 0; r <= 8; ++r) {
        for (int c = 0; c <= 8; ++c) {
            const std::string& d = cellDigit(c, r);
            if (d.empty()) {
                picture += "X";
                continue;
            }
            (givenFlag(c, r) == 1 ? givens : entered) += std::to_string(c) + std::to_string(r) + d;
            picture += d;
        }
        picture += "\r\n";
    }
    platform.setClipboardText(picture);
    std::error_code ec;
    std::string folder = std::filesystem::absolute(mod.workDir, ec).lexically_normal().string();
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (platform.msgBox("存檔 至  暫存題庫  pz.txt?", ui::MB_OKCANCEL, "存檔: " + folder) != ui::ID_OK) return;

    const char kind = form.tag.empty() ? '\0' : form.tag[0];
    std::string tag = tagOfKind(kind);
    if (givens.empty()) std::swap(givens, entered);
    if (!entered.empty() && !tag.empty()) tag = "///" + tag;
    if (kind == 'p' || kind == 'b' || kind == 'c')
        for (char k = '1'; k <= '9'; ++k)
            for (int r = 0; r <= 8; ++r)
                for (int c = 0; c <= 8; ++c)
                    if (regionCode(c, r).find(k) != std::string::npos) tag += std::to_string(c) + std::to_string(r);

    const std::string header = "# " + puzl::tempBankStamp() + "  " + std::to_string(givens.size() / 3) + "    " +
                               std::to_string(puzzleLevel) + (entered.empty() ? " (X)" : " (O)");
    const std::string line = puzl::tempBankLine(header, givens + "///" + entered + tag);
    if (!appendChecked(kBankFile, line)) return;
    platform.setClipboardText(givens + "///" + entered);
    // The entry is the file line itself, so that a region variant comes back with its regions.
    // It is not chosen: loading it would start the saved puzzle afresh, without the moves of the
    // game in play, and disguise a variant anew.
    List1.addItem(line);
    prtstatus("存檔題庫", 0);
    if (wtht[0]->checked()) wtht_Click(0);
}

void Formpz::read_Click() {
    List1.clear();
    // What the list says when it holds no puzzle: the file is missing, cannot be read, or holds
    // no line that the list takes.
    std::string notice = kNoSaved;
    if (!ui::TextReader::missing(mod.path(kBankFile))) {
        ui::TextReader in(mod.path(kBankFile));
        // The entries so far, with the places of the live ones under their record: a line that
        // drops the earlier entries holding exactly its head finds them without a pass over all.
        std::vector<std::string> entries;
        std::vector<bool> dropped;
        std::unordered_map<std::string, std::vector<size_t>> byRecord;
        auto add = [&](std::string entry) {
            byRecord[fromChar(entry, kRecordStart)].push_back(entries.size());
            entries.push_back(std::move(entry));
            dropped.push_back(false);
        };
        int leftOut = 0;
        std::string line;
        while (in.getLine(line)) {
            if (line.rfind("# ", 0) == 0) {
                add(line);
                continue;
            }
            const size_t p = line.find("///");
            if (p == std::string::npos) {
                leftOut += line.find_first_not_of(" \t") != std::string::npos;
                continue;
            }
            // A bare copy of the same givens listed earlier gives way to this line.
            const auto same = byRecord.find(line.substr(0, p + 3));
            if (same != byRecord.end()) {
                for (size_t i : same->second) dropped[i] = true;
                same->second.clear();
            }
            add(countHeader(line) + line);
        }
        if (in.failed()) {
            notice = "無法讀取 " + std::string(kBankFile);
        } else {
            std::vector<std::string_view> kept;
            kept.reserve(entries.size());
            for (size_t i = 0; i < entries.size(); ++i)
                if (!dropped[i]) kept.push_back(entries[i]);
            List1.setItems(kept);
            notice = noPuzzleNote(kBankFile, leftOut);
        }
    }
    if (List1.listCount() == 0) List1.addItem(notice);
    List1.setVisible(!List1.visible());
    List1.move(120, 120, form.width - 360, form.height - 800);
}

void Formpz::lastqt_Click() {
    read_Click();
    List1.setVisible(false);
    // The list holds no puzzle but the note why: the status line shows the note.
    if (List1.listCount() == 1 && isNotice(List1.list(0))) {
        prtstatus(List1.list(0), kRed);
        return;
    }
    List1.setListIndex(List1.listCount() - 1);
}

void Formpz::List1_Click() {
    const std::string line = List1.text();
    const std::string rest = fromChar(line, kRecordStart);
    const std::string text = trimBlanks(rest);
    if (text.empty()) {
        // The placeholder, or a header without a record: there is nothing to load.
        List1.setVisible(false);
        return;
    }
    bool variant = false;
    for (const char* tag : {"///cc", "///xx", "///bb", "///zz", "///pp", "///qq"})
        variant |= text.find(tag) != std::string::npos;
    // A line edited by hand may name no cell at all: it would leave an empty board for a game.
    if (textCells(text, variant) == 0) {
        List1.setVisible(false);
        prtstatus(noCellRefusal("暫存題庫這一行", "每格: 直行 橫列 數字"), kRed);
        return;
    }
    // A line edited by hand may break the rules: the game in play stays.
    if (const std::string clash = variant ? variantClash(text, false, false) : textClash(text); !clash.empty()) {
        List1.setVisible(false);
        prtstatus("暫存題庫題目不合規則: " + clash + ", 未讀取", kRed);
        return;
    }
    clearVariantFlags();
    unloadPz3();
    dropNextBlockCaption();
    freshGame();
    candSavedValid = false;
    Label3.setCaption("");
    givenText.clear();
    tailText.clear();
    bankClass.clear();
    platform.setClipboardText(text);
    if (variant) {
        dataloadcolor(text);
    } else {
        // A variant's letter left in the Tag would save this plain board as that variant.
        form.tag.clear();
        dataloading(text, 0);
    }
    markPuzzleSource();
    const bool saved = rest.find("///") != std::string::npos;
    const std::string caption = saved ? "存檔題庫" : "數獨";
    form.setCaption(caption);
    if (saved) lvl->setCaption("");
    prtstatus(caption, 0);
    rememberPuzzleCaption();
    List1.setVisible(false);
    lastBankLine = -1;
    if (wtht[0]->checked()) wtht_Click(0);
}

void Formpz::renew_Click() {
    if (mod.overlapMode) {
        platform.msgBox("不支援 重疊 數獨", ui::MB_OK, "");
        return;
    }
    moveCount = 0;
    diffScore = 0;
    const std::string kept = Getss();
    bool erased = false;
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c)
            if (!cellDigit(c, r).empty() && givenFlag(c, r) == 0) {
                drawnumb(c, r, "");
                erased = true;
            }
    candSavedValid = false;
    techTrail.clear();
    reloadsf00(0);
    // From 75 filled cells on the board is taken to be all but solved: clearing it whole would
    // throw the work away, so only the player's digits go.
    if (vb::Len(kept) > 225) {
        dropFinishedClaims();
        return;
    }
    if (!erased) {
        fullClear();
        dropFinishedClaims();
        return;
    }
    const int answer = platform.msgBox("<是>全部清除 ?    <否> 清除藍字部分", ui::MB_YESNOCANCEL | ui::MB_DEFBUTTON2, "清除");
    if (answer == ui::ID_CANCEL) {
        dataloading(kept, 0);
        dropFinishedClaims();
        return;
    }
    if (answer == ui::ID_YES) fullClear();
    dropFinishedClaims();
}

void Formpz::fullClear() {
    lastBankLine = -1;
    variantLoaded = false;
    clrBoard();
    variantLoaded = false;
    editMode = true;
    curCol = 0;
    curRow = 0;
    List3.setVisible(false);
    // The board holds no puzzle now, nor does a puzzle typed from here on have a caption of its own.
    form.setCaption("數獨");
    puzzleCaption = "數獨";
    puzzleStatus.clear();
    puzzleStatusColour = 0;
}

}  // namespace board
