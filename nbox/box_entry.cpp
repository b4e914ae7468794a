#include "nbox/box_entry.h"

#include <algorithm>

#include "ui/vb.h"

namespace nbox {

int pointerCell(double twips, int cellSize, int side) {
    if (cellSize <= 0 || side <= 0) return 0;
    const long long c = vb::Int((twips - 200) / cellSize);
    return static_cast<int>(std::clamp<long long>(c, 0, side - 1));
}

long long labelStrip(int count, double x, int left, int width) {
    if (width <= 0) return 0;
    return vb::Int(count * (x - left) / width) + 1;
}

std::string keySymbol(int keyCode, int side) {
    if (keyCode <= 0 || keyCode > 127) return {};
    char k = static_cast<char>(keyCode);
    if (side < 30 && k >= 'a' && k <= 'z') k = static_cast<char>(k - 32);
    return std::string(1, k);
}

std::pair<int, int> nextCursor(int col, int row, int side) {
    if (++col < side) return {col, row};
    return {0, row + 1 < side ? row + 1 : 0};
}

std::string keyCaption(int col, int row) {
    return "(" + std::to_string(col + 1) + "," + std::to_string(row + 1) + ")";
}

std::string pointerCaption(int col, int row, const std::string& symbol, const std::string& cand) {
    std::string s = keyCaption(col, row) + " ";
    if (!symbol.empty()) s += "[" + symbol + "]  ";
    return s + cand;
}

}  // namespace nbox
