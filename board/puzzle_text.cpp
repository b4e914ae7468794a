// Board to text and text to board: the writers, the plain loader, the variant loader.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "board/formpz.h"
#include "board/region_layout.h"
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

// Places the group at k: column, row, value. A group that names no cell of the board or holds
// no digit 1..9 (also an incomplete one at the end) is passed over. Returns whether it was placed.
bool placeGroup(Formpz& f, const Chars& t, size_t k, int flag, int& c, int& r) {
    if (!isIndex(t.ch(k)) || !isIndex(t.ch(k + 1)) || !isDigit19(t.ch(k + 2))) return false;
    c = t.ch(k)[0] - '0';
    r = t.ch(k + 1)[0] - '0';
    f.givenFlag(c, r) = flag;
    f.drawnumb(c, r, std::string(t.ch(k + 2)));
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

// Reads the region layout of a variant text, from the anchor (c, r).
class LayoutReader {
public:
    LayoutReader(Formpz& f, int c, int r) : f_(f), c_(c), r_(r) {}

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
                    if (isIndex(t.ch(q)) && isIndex(t.ch(q + 1))) f_.draw2numb(t.ch(q)[0] - '0', t.ch(q + 1)[0] - '0', 0);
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
        if (onBoard(c, r) && n_ / 9 <= 8) f_.draw2numb(c, r, n_ / 9);
        ++n_;
    }

    void kind(const char* tag, bool noBoxes, bool oddEven) {
        f_.form.tag = tag;
        f_.noBoxes = noBoxes;
        f_.oddEvenMode = oddEven;
    }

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

    Formpz& f_;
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

}  // namespace

void readRegionLayout(Formpz& f, const std::string& tags, int c, int r) {
    LayoutReader(f, c, r).read(Chars(tags));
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
    const Chars t(text);
    tailText.clear();
    int c = 0, r = 0;  // the anchor: the last cell read
    for (size_t p = 0; p < t.size(); p += 3) {
        if (t.separatorAt(p)) {
            givenText = t.sub(0, p);
            tailText = t.sub(p + 3);
            break;
        }
        placeGroup(*this, t, p, 1, c, r);
    }

    std::string tags = tailText;
    const size_t q = tailText.find("///");
    if (q != std::string::npos) {
        tags = tailText.substr(q + 3);
        tailText = tailText.substr(0, q);
        const Chars e(tailText);
        for (size_t p = 0; p < e.size(); p += 3) placeGroup(*this, e, p, 0, c, r);
    }

    form.tag = "p";
    if (tags.empty()) form.tag = "q";
    else regionUnits = true;
    readRegionLayout(*this, tags, c, r);

    if (!text.empty()) reloadsf00(0);
    reapplyHintLevel(*this);
}

void Formpz::reloadBoard() {
    const std::string t = Getss();
    if (variantLoaded || mod.overlapMode) candSavedValid = true;
    dataloading(t, 1);
    if (!wtht.empty() && wtht[0]->checked()) wtht_Click(0);
}

}  // namespace board
