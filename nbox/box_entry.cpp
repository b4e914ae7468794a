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

long long zoomSlot(int count, double dx, double dy, int side) {
    if (count <= 0 || side <= 0) return 0;
    constexpr int kAcross = 9;
    const int rows = (count + kAcross - 1) / kAcross, across = (count + rows - 1) / rows;
    const long long col = std::clamp<long long>(vb::Int(across * dx / side), 0, across - 1);
    const long long row = std::clamp<long long>(vb::Int(rows * dy / side), 0, rows - 1);
    return row * across + col + 1;
}

bool isTypingKey(int keyCode, int shift) {
    if (shift & 6) return false;  // Ctrl, Alt
    return keyCode == ' ' || (keyCode >= '0' && keyCode <= '9') || (keyCode >= 'A' && keyCode <= 'Z') ||
           (keyCode >= kKeypad0 && keyCode <= kKeypad0 + 9);
}

std::string keySymbol(int keyCode, int side) {
    // Keypad digits type the digits on their keys, as the top row does; the keypad's signs and
    // the function keys, whose codes are those of lower-case letters and braces, type nothing.
    if (keyCode >= kKeypad0 && keyCode <= kKeypad0 + 9) return std::string(1, static_cast<char>('0' + keyCode - kKeypad0));
    if (keyCode > kKeypad0 + 9 && keyCode <= kLastFunctionKey) return {};
    if (keyCode <= 0 || keyCode > 127) return {};
    char k = static_cast<char>(keyCode);
    // The letters shown for B and G on the small boards type them.
    if (side < 20 && k == 'K') k = 'B';
    if (side < 20 && k == 'S') k = 'G';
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
