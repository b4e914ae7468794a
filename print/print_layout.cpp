/*
 * Turns a print mode into its drawing style, shrinks the digit font until every digit fits inside
 * a cell, and formats the printed date and the status message. The sheet printer calls styleOf for
 * its mode and then passes that style and its cell side to digitSizeIn.
 */
#include "print/print_layout.h"

#include "ui/vb.h"

namespace print {

// The styles are static, so the returned reference stays valid. Unknown modes, and mode 1, fall to
// the six-puzzle style. Each initializer holds digit size, dx, dy, candidate size and date.
const ModeStyle& styleOf(int mode) {
    static constexpr ModeStyle kHalf{28, 150, 50, 10, true};
    static constexpr ModeStyle kThird{20, 100, 10, 8, true};
    static constexpr ModeStyle kLarge{28, 150, 50, 0, false};
    static constexpr ModeStyle kSix{16, 130, 35, 0, false};
    static constexpr ModeStyle kTwelve{14, 110, 30, 0, false};
    static constexpr ModeStyle kTwenty{12, 80, 20, 0, false};
    static constexpr ModeStyle kAnswers{8, 50, 10, 0, false};
    switch (mode) {
        case 0:
        case 10: return kHalf;
        case 6: return kThird;
        case 5: return kLarge;
        case 2: return kTwelve;
        case 3: return kTwenty;
        case 4: return kAnswers;
        default: return kSix;
    }
}

int digitSizeIn(const ui::Surface& printer, const ModeStyle& style, int cell) {
    // A thick bar runs 10 twips before its grid line and 15 after it.
    constexpr int kBarBefore = 10, kBarAfter = 15;
    // The ink box of every digit from '1' to '9' must start at least 15 twips into the cell and
    // end at least 10 before its far edge. For kSix in a 500 cell, dx + ink.right ≤ 490, so
    // ink.right ≤ 360.
    auto fits = [&](int size) {
        for (char d = '1'; d <= '9'; ++d) {
            const ui::TextInk ink = printer.textInk(std::string(1, d), size);
            if (style.dx + ink.left < kBarAfter || style.dy + ink.top < kBarAfter ||
                style.dx + ink.right > cell - kBarBefore || style.dy + ink.bottom > cell - kBarBefore)
                return false;
        }
        return true;
    };
    int size = style.digitSize;
    while (size > 1 && !fits(size)) --size;
    return size;
}

std::string rocDate(const ui::Platform::Date& d) {
    return vb::Str(d.year - 1911) + "/" + vb::ZeroPad(d.month, 2) + "/" + vb::ZeroPad(d.day, 2);
}

std::string printedMessage(const std::string& documentName) {
    // With an empty document name only the bare phrase is returned.
    return documentName.empty() ? "已列印" : "已列印  " + documentName;
}

}  // namespace print
