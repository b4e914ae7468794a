// Board to text and text to board: the writers, the plain loader, the variant loader.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "board/formpz.h"
#include "board/region_layout.h"
#include "board/rule_grid.h"
#include "solver/solver.h"
#include "ui/vb.h"

namespace board {

namespace {

// A text seen as characters (UTF-8 sequences), addressed from 0.
class Chars {
public:
    explicit Chars(std::string_view s) : s_(s) {
        for (size_t i = 0; i < s.size();) {
            at_.push_back(i);
            unsigned char b = static_cast<unsigned char>(s[i]);
            size_t n = b >= 0xF0 && b <= 0xF7 ? 4 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xC0 && b < 0xE0 ? 2 : 1;
            i += std::min(n, s.size() - i);
        }
        at_.push_back(s.size());
    }
    size_t size() const { return at_.size() - 1; }
    // The character at k, or the empty text past the end.
    std::string_view ch(size_t k) const { return k < size() ? s_.substr(at_[k], at_[k + 1] - at_[k]) : std::string_view(); }
    // The characters from k on, at most count of them.
    std::string sub(size_t k, size_t count = std::string::npos) const {
        if (k >= size()) return {};
        size_t end = count >= size() - k ? size() : k + count;
        return std::string(s_.substr(at_[k], at_[end] - at_[k]));
    }
    bool separatorAt(size_t k) const { return ch(k) == "/" && ch(k + 1) == "/" && ch(k + 2) == "/"; }

private:
    std::string_view s_;
    std::vector<size_t> at_;
};

bool isIndex(std::string_view ch) { return ch.size() == 1 && ch[0] >= '0' && ch[0] <= '8'; }
bool isDigit19(std::string_view ch) { return ch.size() == 1 && ch[0] >= '1' && ch[0] <= '9'; }

// One group of a text: column, row, value.
struct Group {
    int c, r;
    std::string digit;
};

// Reads the group at k. A group that names no cell of the board or holds no digit 1..9 (also an
// incomplete one at the end) is passed over. Returns whether it names one.
bool readGroup(const Chars& t, size_t k, Group& g) {
    if (!isIndex(t.ch(k)) || !isIndex(t.ch(k + 1)) || !isDigit19(t.ch(k + 2))) return false;
    g = {t.ch(k)[0] - '0', t.ch(k + 1)[0] - '0', std::string(t.ch(k + 2))};
    return true;
}

// Places the group at k, which becomes the last cell read (c, r). Returns whether it was placed.
bool placeGroup(Formpz& f, const Chars& t, size_t k, int flag, int& c, int& r) {
    Group g;
    if (!readGroup(t, k, g)) return false;
    c = g.c;
    r = g.r;
    f.givenFlag(c, r) = flag;
    f.drawnumb(c, r, g.digit);
    return true;
}

void reapplyHintLevel(Formpz& f) {
    for (size_t i = 0; i < f.hint.size() && i <= 3; ++i)
        if (f.hint[i]->checked()) {
            f.hint_Click(static_cast<int>(i));
            return;
        }
}

void redrawDigits(Formpz& f, const std::string& text) {
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r) f.cellDigit(c, r).clear();
    const Chars t(text);
    int flag = 1, c = 0, r = 0;
    for (size_t i = 0; i < t.size(); i += 3) {
        if (t.separatorAt(i)) {
            i += 3;
            flag = 0;
        }
        placeGroup(f, t, i, flag, c, r);
    }
    for (int cc = 0; cc <= 8; ++cc)
        for (int rr = 0; rr <= 8; ++rr)
            if (f.cellDigit(cc, rr).empty()) f.drawnumb(cc, rr, "");
    if (!f.wtht.empty() && f.wtht[0]->checked()) f.wtht_Click(0);
}

// Where a layout goes: the board's own regions, drawn, with the kind in the window's Tag.
class BoardLayout {
public:
    explicit BoardLayout(Formpz& f) : f_(f) {}
    void region(int c, int r, int k) { f_.draw2numb(c, r, k); }
    void kind(const char* tag, bool noBoxes, bool oddEven) {
        f_.form.tag = tag;
        f_.noBoxes = noBoxes;
        f_.oddEvenMode = oddEven;
    }

private:
    Formpz& f_;
};

// A layout read into a scratch board state only, for the rule check of a text before it loads.
class CheckedLayout {
public:
    CheckedLayout(MainBoardState& s, bool diagonalText) : s_(s), diagonalText_(diagonalText) {}
    void region(int c, int r, int k) { addRegion(s_.regionCode(c, r), k, diagonalText_ || diagonal_); }
    void kind(const char* tag, bool noBoxes, bool oddEven) {
        diagonal_ = std::string_view(tag).find('x') != std::string_view::npos;
        s_.noBoxes = noBoxes;
        s_.oddEvenMode = oddEven;
    }

private:
    MainBoardState& s_;
    bool diagonalText_;
    bool diagonal_ = false;
};

// Reads the region layout of a variant text, from the anchor (c, r), into a layout sink.
template <class Sink>
class LayoutReader {
public:
    LayoutReader(Sink& sink, int c, int r) : sink_(sink), c_(c), r_(r) {}

    void read(const Chars& t) {
        for (size_t p = 0; p + 1 < t.size(); p += 2) {  // a trailing odd character is no item
            const std::string_view a = t.ch(p), b = t.ch(p + 1);
            const std::string item = std::string(a) + std::string(b);
            if (item == "z9") {
                block(3);
            } else if (item == "z4") {
                block(2);
            } else if (item == "bb") {
                kind("b", false, true);
                for (size_t q = p + 2; q + 1 < t.size(); q += 2)
                    if (isIndex(t.ch(q)) && isIndex(t.ch(q + 1))) sink_.region(t.ch(q)[0] - '0', t.ch(q + 1)[0] - '0', 0);
                return;
            } else if (item == "xx") {
                kind("x", false, false);
                n_ = 0;
                for (int k = 0; k <= 8; ++k) put(k, k);
                for (int k = 0; k <= 8; ++k) put(k, 8 - k);
            } else if (item == "cc") {
                kind("c", false, false);
            } else if (item == "pp") {
                kind("p", true, false);
            } else if (item == "qq") {
                kind("q", true, false);
            } else if (item == "zz") {
                kind("z", false, false);
                n_ = 0;
                for (int c = 0; c <= 2; ++c)
                    for (int r = 0; r <= 2; ++r)
                        for (int x = 0; x <= 6; x += 3)
                            for (int y = 0; y <= 6; y += 3) put(c + x, r + y);
                c_ = 3;
                r_ = 3;
            } else if (a == "\\") {
                run(b, 1, 1);
            } else if (a == "/") {
                run(b, 1, -1);
            } else if (a == "x") {
                run(b, 1, 0);
            } else if (a == "y") {
                run(b, 0, 1);
            } else if (isIndex(a) && isIndex(b)) {
                c_ = a[0] - '0';
                r_ = b[0] - '0';
                put(c_, r_);
            }
            // Anything else names no cell of the board and is passed over.
        }
    }

private:
    static bool onBoard(int c, int r) { return c >= 0 && c <= 8 && r >= 0 && r <= 8; }

    // Numbers the cell; numbers past the ninth region have no one-character code.
    void put(int c, int r) {
        if (onBoard(c, r) && n_ / 9 <= 8) sink_.region(c, r, n_ / 9);
        ++n_;
    }

    void kind(const char* tag, bool noBoxes, bool oddEven) { sink_.kind(tag, noBoxes, oddEven); }

    // The side x side block whose top-left cell is the anchor; the anchor keeps its number.
    void block(int side) {
        if (!onBoard(c_ + side - 1, r_ + side - 1)) return;
        if (n_ > 0) --n_;
        for (int a = 0; a < side; ++a)
            for (int b = 0; b < side; ++b) put(c_ + a, r_ + b);
    }

    // A run of count cells from the anchor (which is already numbered) in direction (dc, dr).
    void run(std::string_view count, int dc, int dr) {
        const int k = vb::DigitVal(count.empty() ? '\0' : count[0]) - 1;
        if (k <= 0) return;
        if (!onBoard(c_ + k * dc, r_ + k * dr)) return;
        for (int a = 1; a <= k; ++a) put(c_ + a * dc, r_ + a * dr);
    }

    Sink& sink_;
    int c_, r_;
    int n_ = 0;
};

// Whether the layout of a variant text (after its givens and any entered groups) names a kind
// without boxes: "pp" or "qq" among its items.
bool namesNoBoxes(const std::string& text) {
    size_t p = text.find("///");
    if (p == std::string::npos) return false;
    std::string layout = text.substr(p + 3);
    for (size_t i = 0; i + 3 <= layout.size(); i += 3)
        if (layout.compare(i, 3, "///") == 0) {
            layout.erase(0, i + 3);
            break;
        }
    for (size_t i = 0; i + 2 <= layout.size(); i += 2)
        if (layout.compare(i, 2, "pp") == 0 || layout.compare(i, 2, "qq") == 0) return true;
    return false;
}

// A variant text as its loader reads it: the givens before the first "///", then either the tag
// part, or the entered groups, a second "///" and the tag part.
struct VariantParts {
    bool separated = false;  // the text holds a "///"
    std::string givenText;
    std::string tailText;    // the entered groups, or the tag part when there are none
    std::string tags;
    std::vector<Group> givens, entries;
    int c = 0, r = 0;  // the anchor of the layout: the last cell read
};

VariantParts readVariantParts(const std::string& text) {
    VariantParts v;
    auto groups = [&v](const Chars& t, size_t from, size_t to, std::vector<Group>& out) {
        Group g;
        for (size_t p = from; p < to; p += 3)
            if (readGroup(t, p, g)) {
                v.c = g.c;
                v.r = g.r;
                out.push_back(g);
            }
    };
    const Chars t(text);
    size_t sep = 0;
    while (sep < t.size() && !t.separatorAt(sep)) sep += 3;
    groups(t, 0, sep, v.givens);
    if (sep >= t.size()) return v;
    v.separated = true;
    v.givenText = t.sub(0, sep);
    v.tailText = t.sub(sep + 3);
    v.tags = v.tailText;
    const size_t q = v.tailText.find("///");
    if (q == std::string::npos) return v;
    v.tags = v.tailText.substr(q + 3);
    v.tailText.erase(q);
    const Chars e(v.tailText);
    groups(e, 0, e.size(), v.entries);
    return v;
}

// "(3,5) 的 7": a digit of a group, its cell counted from 1 as the step texts count it.
std::string cellNamed(const Group& g) {
    return "(" + std::to_string(g.c + 1) + "," + std::to_string(g.r + 1) + ") 的 " + g.digit;
}

}  // namespace

void readRegionLayout(Formpz& f, const std::string& tags, int c, int r) {
    BoardLayout sink(f);
    LayoutReader<BoardLayout>(sink, c, r).read(Chars(tags));
}

void addRegion(std::string& code, int k, bool diagonal) {
    const std::string region = std::to_string(k + 1);
    if (code.empty()) code = region;
    else if (diagonal && code.find(region) == std::string::npos) code += region;
}

std::string Formpz::Getss() const {
    // Called after every step of a solve: the groups are appended in place, without temporaries.
    std::string given, entered;
    given.reserve(3 * 81 + 3);
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c) {
            const std::string& d = cellDigit(c, r);
            if (d.empty()) continue;
            const int flag = givenFlag(c, r);
            if (flag != 0 && flag != 1) continue;
            std::string& to = flag == 1 ? given : entered;
            to += static_cast<char>('0' + c);
            to += static_cast<char>('0' + r);
            to += d;
        }
    if (entered.empty()) return given;
    given += "///";
    given += entered;
    return given;
}

std::string Formpz::Get2ss(const Table9& a) {
    std::string out;
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c)
            if (a(c, r) > 0) out += std::to_string(c) + std::to_string(r) + std::to_string(a(c, r));
    return out;
}

void Formpz::dataloading(const std::string& textIn, int mode) {
    if (mode == 1 || variantLoaded) {
        redrawDigits(*this, textIn);
        return;
    }
    if (textIn.empty()) return;
    std::string text = textIn;
    if (static_cast<unsigned char>(text[0]) > '9') text = puzl::expandPairs(text);
    loadedText = text;
    clrBoard();
    givenText = text;
    editMode = false;
    if (text.find("///") == std::string::npos) placedCount = 0;
    candSavedValid = false;

    const Chars t(text);
    int flag = 1, c = 0, r = 0;
    for (size_t i = 0; i < t.size(); i += 3) {
        if (t.separatorAt(i)) {
            givenText = t.sub(0, i);
            tailText = t.sub(i + 3);
            i += 3;
            flag = 0;
        }
        if (i >= t.size()) break;
        placeGroup(*this, t, i, flag, c, r);
    }
    if (vb::Len(loadedText) > 225) loadedText = givenText;
    if (mod.overlapMode) candSavedValid = true;
    if (mode == 0) reloadsf00(0);
    // Overlapping boards start from the shared candidates, not from a recomputation that fills
    // the hint levels' tables: they start from the candidates taken.
    if (mod.overlapMode && mode == 0) hintTablesFromCandidates();
    reapplyHintLevel(*this);
}

void Formpz::dataloadcolor(const std::string& textIn) {
    List1.tag = textIn;
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r) {
            candExcluded(c, r).clear();
            regionCode(c, r).clear();
        }
    regionUnits = false;
    variantLoaded = false;
    // The disguise drops "pp" and "qq": the text as received tells a kind without boxes, set
    // before the board is drawn, as the menu command presets it.
    if (namesNoBoxes(textIn)) {
        noBoxes = true;
        oddEvenMode = false;
    }
    loadedText = textIn;
    clrBoard();
    variantLoaded = true;
    editMode = false;
    givenText = textIn;
    if (textIn.find("///") == std::string::npos) placedCount = 0;
    candSavedValid = false;

    const std::string text = Exangestr(textIn);
    const VariantParts v = readVariantParts(text);
    if (v.separated) givenText = v.givenText;
    tailText = v.tailText;
    for (const Group& g : v.givens) {
        givenFlag(g.c, g.r) = 1;
        drawnumb(g.c, g.r, g.digit);
    }
    for (const Group& g : v.entries) {
        givenFlag(g.c, g.r) = 0;
        drawnumb(g.c, g.r, g.digit);
    }

    form.tag = "p";
    if (v.tags.empty()) form.tag = "q";
    else regionUnits = true;
    readRegionLayout(*this, v.tags, v.c, v.r);

    if (!text.empty()) reloadsf00(0);
    reapplyHintLevel(*this);
}

std::string Formpz::textClash(const std::string& textIn) {
    if (textIn.empty()) return {};
    const std::string text = static_cast<unsigned char>(textIn[0]) > '9' ? puzl::expandPairs(textIn) : textIn;
    const Chars t(text);
    RuleGrid grid;
    Group g;
    for (size_t i = 0; i < t.size(); i += 3) {
        if (t.separatorAt(i)) i += 3;
        if (readGroup(t, i, g) && !grid.place(g.c, g.r, g.digit[0] - '0')) return grid.clash();
    }
    return {};
}

std::string Formpz::variantClash(const std::string& text, bool noBoxes, bool oddEven) {
    MainBoardState s;
    s.noBoxes = noBoxes;
    s.oddEvenMode = oddEven;
    if (namesNoBoxes(text)) {
        s.noBoxes = true;
        s.oddEvenMode = false;
    }
    const VariantParts v = readVariantParts(text);
    s.variantLoaded = true;
    s.regionUnits = !v.tags.empty();
    CheckedLayout layout(s, text.find("///xx") != std::string::npos);
    LayoutReader<CheckedLayout>(layout, v.c, v.r).read(Chars(v.tags));

    // Rows, columns and boxes named as any reader names them; then the units and marks of the
    // kind, as the board checks a digit the player enters.
    RuleGrid grid(!s.noBoxes);
    for (const auto* part : {&v.givens, &v.entries})
        for (const Group& g : *part) {
            if (!grid.place(g.c, g.r, g.digit[0] - '0')) return grid.clash();
            if (solver::Errnumb(s, g.c, g.r, g.digit)) return cellNamed(g) + " 不合規則";
            s.cellDigit(g.c, g.r) = g.digit;
        }
    return {};
}

int Formpz::textCells(const std::string& textIn, bool variant) {
    if (variant) {
        const VariantParts v = readVariantParts(textIn);
        return static_cast<int>(v.givens.size() + v.entries.size());
    }
    if (textIn.empty()) return 0;
    const std::string text = static_cast<unsigned char>(textIn[0]) > '9' ? puzl::expandPairs(textIn) : textIn;
    const Chars t(text);
    int n = 0;
    Group g;
    // Read as the plain loader reads: a "///" stands where a group would.
    for (size_t i = 0; i < t.size(); i += 3) {
        if (t.separatorAt(i)) i += 3;
        n += readGroup(t, i, g);
    }
    return n;
}

void Formpz::reloadBoard() {
    const std::string t = Getss();
    if (variantLoaded || mod.overlapMode) candSavedValid = true;
    dataloading(t, 1);
    if (!wtht.empty() && wtht[0]->checked()) wtht_Click(0);
}

}  // namespace board
