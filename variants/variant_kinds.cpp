#include "variants/variant_kinds.h"

namespace variants {

namespace {
#include "variants/builtin_puzzles.inc"

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
bool contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }
bool holds(const std::string& kind, char letter) { return kind.find(letter) != std::string::npos; }

// "bb" or "cc" closing a layout of bare cell pairs, as the bank command once wrote its odd/even
// and colour puzzles ("givens///0102bb"): such a line is that kind's, not an irregular one.
char trailingKindTag(const std::string& line, size_t sep) {
    const std::string layout = line.substr(sep + 3);
    if (layout.size() < 4 || layout.size() % 2 != 0) return '\0';
    const std::string tag = layout.substr(layout.size() - 2);
    if (tag != "bb" && tag != "cc") return '\0';
    for (size_t i = 0; i + 2 < layout.size(); ++i)
        if (layout[i] < '0' || layout[i] > '8') return '\0';
    return tag[0];
}

}  // namespace

const std::array<VariantKind, 6>& variantKinds() {
    static const std::array<VariantKind, 6> kinds{{
        {"c", "cc", "彩色數獨", false, false},
        {"x", "xx", "中央數獨", false, false},
        {"b", "bb", "奇偶數獨", true, false},
        {"z", "zz", "Disjoint 數獨", false, false},
        {"p", "pp", "拼圖數獨", false, true},
        {"q", "qq", "無九宮格數獨", false, true},
    }};
    return kinds;
}

std::string builtinVariantText(int index) {
    if (index < 0 || index > 5) return {};
    return kBuiltinVariantTexts[index];
}

const std::vector<std::string>& builtinOverlapRecords() {
    static const std::vector<std::string> records(std::begin(kBuiltinOverlapRecords), std::end(kBuiltinOverlapRecords));
    return records;
}

bool listLineMatches(const std::string& kind, const std::string& line) {
    const size_t sep = line.find("///");
    if (sep == std::string::npos) return false;
    const char t = sep + 3 < line.size() ? line[sep + 3] : '\0';
    const char trailing = trailingKindTag(line, sep);
    // Cell pairs right after the first "///" are an irregular layout only when no second "///"
    // follows: otherwise they are the player's digits, and the tag after them names the kind.
    const bool layoutPairs = t >= '0' && t <= '8' && !trailing && line.find("///", sep + 3) == std::string::npos;
    return (holds(kind, 'x') && endsWith(line, "///xx")) || (holds(kind, 'z') && endsWith(line, "///zz")) ||
           (holds(kind, 'b') && (contains(line, "///bb") || trailing == 'b')) ||
           (holds(kind, 'c') && (contains(line, "///cc") || trailing == 'c')) ||
           (holds(kind, 'p') && contains(line, "///pp")) || (holds(kind, 'q') && contains(line, "///qq")) ||
           (holds(kind, 'q') && endsWith(line, "///")) || (holds(kind, 'p') && layoutPairs);
}

std::string trimBlanks(const std::string& s) {
    const size_t a = s.find_first_not_of(" \r");
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(" \r");
    return s.substr(a, b - a + 1);
}

}  // namespace variants
