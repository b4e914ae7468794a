// The seven-symbol difficulty bar: a level placed among six thresholds read from the sorted level
// bank, so that each step holds about a seventh of the bank.
#include "board/formpz.h"

#include <array>

#include "ui/vb.h"

namespace board {

std::string Formpz::bw07(double score) const {
    if (score == 0) return {};

    const int count = Listsort.listCount();
    const int step = static_cast<int>(vb::Int(count / 7.0)) + 1;
    std::array<long long, 7> thr{};  // thr[1..6]
    for (int i = 1; i <= 6; ++i) {
        // A bank smaller than the built-in one would reach past its end; its last line stands in.
        int index = i * step;
        if (index > count - 1) index = count - 1;
        // Five-digit levels may exceed the 16-bit range; keep them whole.
        thr[static_cast<size_t>(i)] = index >= 0 ? vb::ValInt(vb::Left(Listsort.list(index), 5)) : 0;
    }

    int n = 7;
    for (int i = 6; i >= 1; --i)
        if (score <= static_cast<double>(thr[static_cast<size_t>(i)])) n = i;

    std::string bar;
    for (int i = 0; i < 7; ++i) bar += i < n ? "●" : "○";
    return bar;
}

}  // namespace board
