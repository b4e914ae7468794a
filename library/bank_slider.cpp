// The bank position bar under the board, which works as a slider over the level list, and the
// fixed-pattern mode, in which every level pick loads one chosen line of the list.
#include <climits>
#include <string>

#include "board/formpz.h"
#include "ui/vb.h"

namespace board {

namespace {

std::string barCaption(long long p, long long n) { return "1------" + vb::Str(p) + "------" + vb::Str(n); }

// The leading digits of a text as a number; 0 when there are none. A run too long for the
// field stops at its largest value instead of wrapping.
int leadingNumber(const std::string& s) {
    long long v = 0;
    for (char ch : s) {
        if (ch < '0' || ch > '9') break;
        v = v * 10 + (ch - '0');
        if (v > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(v);
}

}  // namespace

void Formpz::Label3_Change() {
    // Right-aligned under the board whatever its width.
    Label3.move(9 * cellSize + 150 - Label3.width, 9 * cellSize + 250);
}

void Formpz::Label3_MouseMove(int button, int /*shift*/, double x, double y) {
    if (button != 1) return;
    const long long n = Listsort.listCount();
    const double w = Label3.width + 50.0;
    long long p = vb::Int(x * static_cast<double>(n + 17) / w) - 8;
    if (y > Label3.height / 2.0) ++p;
    if (p < 1) p = 1;
    if (p > n) p = n;
    bankPos = static_cast<int>(p);
    Label3.setCaption(barCaption(p, n));
}

void Formpz::Label3_Click() {
    if (!prtsame->checked()) return;
    fixedPattern = leadingNumber(vb::Mid(Label3.caption(), 8));
    prtstatus("使用題型: " + std::to_string(fixedPattern), 0);
}

void Formpz::prtsame_Click() {
    if (variantLoaded) {
        platform.msgBox("不支援 非標準數獨", ui::MB_OK, "");
        return;
    }
    if (prtsame->checked()) {
        fixedPattern = 0;
        prtsame->setChecked(false);
        prtstatus("取消固定題型 ", 0);
        for (auto* item : ranqt) item->setEnabled(true);
        return;
    }
    for (auto* item : ranqt) item->setEnabled(false);
    prtsame->setChecked(true);
    if (fixedPattern == 0) {
        if (lastBankLine < 0) {
            for (size_t i = 0; i < ranqt.size(); ++i)
                if (ranqt[i]->checked()) {
                    pickLvlQust(static_cast<int>(i));
                    break;
                }
        }
        fixedPattern = lastBankLine + 1;
    }
    prtstatus("固定題型: " + std::to_string(fixedPattern), 0);
}

}  // namespace board
