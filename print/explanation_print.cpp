// The deduction list under the board, printed two columns to an A4 page or saved to a text file
// that the desktop's text editor opens.
#include <string>

#include "board/formpz.h"
#include "board/module.h"
#include "library/text_files.h"
#include "ui/vb.h"

namespace board {

namespace {

constexpr int kItemsPerPage = 140;  // 70 rows of two columns

}  // namespace

void Formpz::prtmark_Click() {
    std::string prompt = "<是>列印    <否> 存檔  pz2temp.txt\r";
    for (const std::string& item : List3.items()) prompt += item + "\r";
    const int answer =
        platform.msgBox(prompt, ui::MB_YESNOCANCEL | ui::MB_DEFBUTTON3, prtmark ? prtmark->caption() : std::string());
    if (answer == ui::ID_CANCEL) return;
    if (answer == ui::ID_YES) {
        ui::Surface& pr = platform.printer();
        int k = 0;
        for (const std::string& item : List3.items()) {
            puzl::prnAt(pr, (k % 2) * 5000 + 100, (k / 2) * 250 + 100, 10, "0", item);
            if (++k == kItemsPerPage) {
                k = 0;
                pr.newPage();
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
