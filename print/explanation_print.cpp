// The deduction list under the board, printed two columns to an A4 page or saved to a text file
// that the desktop's text editor opens.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "board/formpz.h"
#include "board/module.h"
#include "library/text_files.h"
#include "ui/vb.h"

namespace board {

namespace {

// 70 rows of two columns: 140 items a page while none needs a second line.
constexpr int kRowsPerPage = 70;
constexpr int kRowPitch = 250;
constexpr int kTop = 100;
constexpr std::array<int, 2> kColumnLeft{100, 5100};
// Each column keeps a 100-twip gap before the next one, or before the page's right margin.
constexpr int kColumnWidth = 4900;
// The further lines of a wrapped item stand indented, so that they read as its continuation.
constexpr int kIndent = 200;

// Byte length of the UTF-8 character that starts at `i`.
size_t charLength(const std::string& s, size_t i) {
    size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

std::string withoutTrailingBlanks(const std::string& s) {
    const size_t last = s.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}

std::string withoutLeadingBlanks(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

// An item as the lines it takes in its column at the printer's current font: cut at the last
// blank that leaves a fitting line, or inside a word that alone is wider than the column.
std::vector<std::string> columnLines(const ui::Surface& pr, const std::string& item) {
    std::vector<std::string> lines;
    std::string rest = item;
    int room = kColumnWidth;
    while (pr.textWidth(rest) > room) {
        // The longest head that fits, and at least one character.
        size_t fit = charLength(rest, 0);
        for (size_t i = fit; i < rest.size();) {
            const size_t next = i + charLength(rest, i);
            if (pr.textWidth(rest.substr(0, next)) > room) break;
            fit = i = next;
        }
        size_t cut = fit;
        const size_t blank = rest.rfind(' ', fit);
        if (blank != std::string::npos && !withoutTrailingBlanks(rest.substr(0, blank)).empty()) cut = blank;
        lines.push_back(withoutTrailingBlanks(rest.substr(0, cut)));
        rest = withoutLeadingBlanks(rest.substr(cut));
        room = kColumnWidth - kIndent;
        if (rest.empty()) return lines;
    }
    lines.push_back(rest);
    return lines;
}

}  // namespace

void Formpz::prtmark_Click() {
    std::string prompt = "<是>列印    <否> 存檔  pz2temp.txt\r";
    for (const std::string& item : List3.items()) prompt += item + "\r";
    const int answer =
        platform.msgBox(prompt, ui::MB_YESNOCANCEL | ui::MB_DEFBUTTON3, prtmark ? prtmark->caption() : std::string());
    if (answer == ui::ID_CANCEL) return;
    if (answer == ui::ID_YES) {
        ui::Surface& pr = platform.printer();
        pr.fontSize = 10;
        const std::vector<std::string>& items = List3.items();
        // Items alternate left and right, row by row; a row is as tall as its longer item, and a
        // row that does not fit the rest of the page starts the next.
        int row = 0;
        for (size_t k = 0; k < items.size(); k += 2) {
            std::array<std::vector<std::string>, 2> cells;
            size_t rows = 0;
            for (size_t side = 0; side < 2 && k + side < items.size(); ++side) {
                cells[side] = columnLines(pr, items[k + side]);
                rows = std::max(rows, cells[side].size());
            }
            if (row > 0 && row + static_cast<int>(rows) > kRowsPerPage) {
                pr.newPage();
                row = 0;
            }
            for (size_t j = 0; j < rows; ++j, ++row) {
                if (row == kRowsPerPage) {  // an item longer than a page
                    pr.newPage();
                    row = 0;
                }
                for (size_t side = 0; side < 2; ++side)
                    if (j < cells[side].size())
                        puzl::prnAt(pr, kColumnLeft[side] + (j > 0 ? kIndent : 0), row * kRowPitch + kTop, 10, "0",
                                    cells[side][j]);
            }
        }
        endPrintJob();
        return;
    }
    const std::string name = "pz2temp.txt";
    std::string text;
    for (const std::string& item : List3.items()) text += item + "\r\n";
    if (!puzl::writeWholeFile(mod.path(name), text)) {
        prtstatus(name + " 無法寫入", 0xFF);
        return;
    }
    if (!platform.openTextFile(mod.path(name).string())) prtstatus(name + " 已存檔, 無法開啟", 0xFF);
}

}  // namespace board
