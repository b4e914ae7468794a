// The puzzle disguise: reflections, transposition and digit exchanges. Each maps rows, columns
// and boxes onto rows, columns and boxes, so a disguised puzzle has the solutions of the stored
// one, rewritten alike.
#include <string>
#include <utility>

#include "board/formpz.h"
#include "ui/vb.h"

namespace board {

namespace {

constexpr int kExchangeAttempts = 4;

// A coin comes up 1 for u < 0.5; the rewrite it guards is applied on 1.
bool coin(Formpz& f) { return vb::Int(2 * f.rnd() + 1) == 1; }

// A digit "1" to "9".
char digitDraw(Formpz& f) { return static_cast<char>('0' + vb::Int(9 * f.rnd() + 1)); }

// The column or row digit v becomes 8 − v. Anything else names no cell and stays as it is, so
// that a group the loader passes over is still passed over after the disguise.
char mirror(char c) {
    return c >= '0' && c <= '8' ? static_cast<char>('0' + ('8' - c)) : c;
}

bool sortsAbove9(char c) { return static_cast<unsigned char>(c) > '9'; }
bool sortsBelow9(char c) { return static_cast<unsigned char>(c) < '9'; }

bool isSeparatorAt(const std::string& s, size_t i) { return s.compare(i, 3, "///") == 0; }

// A variant text of a puzzle in progress holds the player's digits as groups between its first
// separator (at `first`) and a second one that starts a group after it; the layout follows.
// Returns where that second separator stands, npos when the text carries no entered digits.
size_t enteredEnd(const std::string& s, size_t first) {
    for (size_t i = first + 3; i + 3 <= s.size(); i += 3)
        if (isSeparatorAt(s, i)) return i;
    return std::string::npos;
}

// The region layout after "///" of a variant text, with every block and run written out as
// the cells it covers, so that the reflections move each cell by itself.
struct Layout {
    std::string cells;
    bool oddEven = false;
    bool colour = false;
};

Layout expandLayout(const std::string& tag) {
    Layout out;
    int ac = 0, ar = 0;  // the anchor: the cell of the last pair read
    // A block or run that reaches off the board lists no cell there: such a cell could not be
    // written as two digits, and the board has no place for it.
    auto add = [&out](int c, int r) {
        if (c < 0 || c > 8 || r < 0 || r > 8) return;
        out.cells += static_cast<char>('0' + c);
        out.cells += static_cast<char>('0' + r);
    };
    for (size_t i = 0; i + 1 < tag.size(); i += 2) {
        const std::string item = tag.substr(i, 2);
        const char first = item[0];
        const int runLength = vb::DigitVal(item[1]) - 1;  // the count includes the anchor
        // A block or run that reaches past the edge is passed over whole, as the loader does.
        auto fits = [&](int dc, int dr) { return ac + dc >= 0 && ac + dc <= 8 && ar + dr >= 0 && ar + dr <= 8; };
        if (item == "z9" || item == "z4") {
            const int side = item == "z9" ? 3 : 2;
            if (!fits(side - 1, side - 1)) continue;
            for (int j = 0; j < side; ++j)
                for (int k = 0; k < side; ++k)
                    if (j != 0 || k != 0) add(ac + j, ar + k);
        } else if (item == "zz" || item == "xx") {
            out.cells = item;  // a fixed layout: nothing else of the tag part counts
            return out;
        } else if (item == "bb") {
            out.oddEven = true;
        } else if (item == "pp" || item == "qq") {
            // the kind is told by the layout itself (or by its absence)
        } else if (item == "cc") {
            out.colour = true;
        } else if (first == '\\') {
            if (fits(runLength, runLength))
                for (int j = 1; j <= runLength; ++j) add(ac + j, ar + j);
        } else if (first == '/') {
            if (fits(runLength, -runLength))
                for (int j = 1; j <= runLength; ++j) add(ac + j, ar - j);
        } else if (first == 'x') {
            if (fits(runLength, 0))
                for (int j = 1; j <= runLength; ++j) add(ac + j, ar);
        } else if (first == 'y') {
            if (fits(0, runLength))
                for (int j = 1; j <= runLength; ++j) add(ac, ar + j);
        } else {
            ac = vb::DigitVal(item[0]);
            ar = vb::DigitVal(item[1]);
            add(ac, ar);
        }
    }
    return out;
}

// Applies one exchange of d1 and d2 to the value characters (every third, from the third).
// stopAtSeparator ends the scan at the first "/" found there: only the givens change.
void exchangeDigits(std::string& s, char d1, char d2, bool stopAtSeparator) {
    if (d1 == d2) return;
    for (size_t i = 2; i < s.size(); i += 3) {
        if (s[i] == '/') {
            if (stopAtSeparator) return;
            continue;
        }
        if (s[i] == d1) s[i] = d2;
        else if (s[i] == d2) s[i] = d1;
    }
}

// Four exchanges over the whole text, separators passed over.
std::string exchangeAttempts(Formpz& f, std::string s) {
    for (int a = 0; a < kExchangeAttempts; ++a) {
        const char d1 = digitDraw(f);
        const char d2 = digitDraw(f);
        exchangeDigits(s, d1, d2, false);
    }
    return s;
}

}  // namespace

std::string Formpz::Exangestr(const std::string& text) {
    std::string s = text;
    Layout layout;
    const size_t sep = s.find("///");
    bool entered = false;
    if (sep != std::string::npos && variantLoaded) {
        // A saved puzzle carries the player's digits before its layout ("givens///entered///
        // layout"): they are groups, disguised with the givens, and the layout is what follows.
        const size_t end = enteredEnd(s, sep);
        entered = end != std::string::npos;
        const std::string tag = s.substr(entered ? end + 3 : sep + 3);
        s.erase(entered ? end : sep);
        if (!tag.empty()) layout = expandLayout(tag);
    } else if (!s.empty() && sortsAbove9(s[0])) {
        s = puzl::expandPairs(s);
    }
    std::string& cells = layout.cells;
    // A single cell (or a fixed layout) keeps its text.
    const bool moveLayout = cells.size() > 3;

    if (coin(*this)) {  // left to right
        for (size_t i = 0; i < s.size(); i += 3)
            if (!isSeparatorAt(s, i)) s[i] = mirror(s[i]);
        if (moveLayout)
            for (size_t i = 0; i + 1 < cells.size(); i += 2)
                if (sortsBelow9(cells[i])) cells[i] = mirror(cells[i]);
    }
    if (coin(*this)) {  // top to bottom
        for (size_t i = 0; i + 1 < s.size(); i += 3)
            if (!isSeparatorAt(s, i)) s[i + 1] = mirror(s[i + 1]);
        if (moveLayout)
            for (size_t i = 0; i + 1 < cells.size(); i += 2)
                if (sortsBelow9(cells[i])) cells[i + 1] = mirror(cells[i + 1]);
    }
    if (coin(*this)) {  // columns become rows
        for (size_t i = 0; i + 1 < s.size(); i += 3)
            if (s[i] != '/') std::swap(s[i], s[i + 1]);
        if (moveLayout)
            for (size_t i = 0; i + 1 < cells.size(); i += 2)
                if (sortsBelow9(cells[i])) std::swap(cells[i], cells[i + 1]);
    }
    // Odd/even marks stay true only while every digit keeps its parity: no exchange then.
    if (!layout.oddEven) s = exchangeAttempts(*this, s);

    // The loader finds the player's digits between two separators, even without a layout.
    if (cells.empty()) return entered ? s + "///" : s;
    std::string tagPart = cells;
    if (layout.oddEven) tagPart = "bb" + tagPart;
    if (layout.colour) tagPart = "cc" + tagPart;
    return s + "///" + tagPart;
}

std::string Formpz::Exange2str(const std::string& text) {
    std::string s = text;
    // The player's digits of a puzzle in progress are relabelled with the givens, or they would
    // no longer fit them; the layout after them holds no digit values.
    const size_t first = s.find("///");
    const size_t end = first == std::string::npos ? first : enteredEnd(s, first);
    std::string entered = end == std::string::npos ? "" : s.substr(first + 3, end - first - 3);
    for (int a = 0; a < kExchangeAttempts; ++a) {
        const char d1 = digitDraw(*this);
        const char d2 = digitDraw(*this);
        exchangeDigits(s, d1, d2, true);
        exchangeDigits(entered, d1, d2, false);
    }
    if (end != std::string::npos) s.replace(first + 3, entered.size(), entered);
    return s;
}

std::string Formpz::Exange3str(const std::string& text) { return exchangeAttempts(*this, text); }

}  // namespace board
