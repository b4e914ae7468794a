// Box tests, assumption propagation and contradiction tests on one digit's map, and the text map
// printed for the digit label.
#include "solver/digit_map_ops.h"

#include "board/formpz.h"

namespace solver {

namespace mapmask {

namespace {

// Top-left cell of the box holding (c, r); callers pass board cells only.
int boxCol(int c) { return c / 3 * 3; }
int boxRow(int r) { return r / 3 * 3; }

bool single(const Mask& m, int c, int r) {
    const int bc = boxCol(c), br = boxRow(r);
    int count = 0;
    for (int j = 0; j <= 8; ++j)
        if (m.p[bc + j % 3][br + j / 3]) ++count;
    return count == 1;
}

// Shared scan of the row and column tests: `byRow` keys places on their row, else on their column.
int line(const Mask& m, int c, int r, int mode, bool byRow) {
    const int bc = boxCol(c), br = boxRow(r);
    int first = 0, second = 0;
    for (int j = 0; j <= 8; ++j) {
        const int x = bc + j % 3, y = br + j / 3;
        if (!m.p[x][y]) continue;
        const int key = (byRow ? y : x) + 1;
        if (first == 0) {
            first = key;
        } else if (key != first) {
            first = second = 0;
            break;
        } else {
            second = first;
        }
    }
    if (mode == 0) return first;
    if (mode == 1) return second;
    return 0;
}

// Two lines over one stack (rows) or band (columns): the positions where line C has places when
// both lines have places at the same positions, and at least one.
std::string twoLines(const Mask& m, int b, int cLine, int across, bool rows) {
    if (b < 0 || b > 8 || cLine < 0 || cLine > 8 || across < 0 || across > 8) return {};
    const int start = across / 3 * 3;
    std::string patB, patC, digits;
    for (int k = start; k < start + 3; ++k) {
        const bool inB = rows ? m.p[k][b] : m.p[b][k];
        const bool inC = rows ? m.p[k][cLine] : m.p[cLine][k];
        patB += inB ? '+' : '=';
        patC += inC ? '+' : '=';
        if (inC) digits += static_cast<char>('0' + k);
    }
    if (patB == patC && patB != "===") return digits;
    return {};
}

void clearRowAndColumnBut(Mask& m, int c, int r) {
    for (int k = 0; k <= 8; ++k) {
        if (k != r) m.p[c][k] = false;
        if (k != c) m.p[k][r] = false;
    }
}

// Places confined to one column (row) of the box leave that column (row) outside the box.
void lineRules(Mask& m, int bc, int br) {
    const int c = line(m, bc, br, 0, false);
    if (c > 0)
        for (int y = 0; y <= 8; ++y)
            if (y / 3 != br / 3) m.p[c - 1][y] = false;
    const int r = line(m, bc, br, 0, true);
    if (r > 0)
        for (int x = 0; x <= 8; ++x)
            if (x / 3 != bc / 3) m.p[x][r - 1] = false;
}

// Two boxes of a band whose places sit in one column each, over the same two rows: those rows
// hold the digit in those columns only.
void twoBoxColumns(Mask& m, int br, int c1, int otherBc) {
    const int c2 = line(m, otherBc, br, 1, false);
    if (c2 <= 0) return;
    const std::string s = twoLines(m, c1 - 1, c2 - 1, br, false);
    if (s.size() != 2) return;
    for (char rowCh : s) {
        const int y = rowCh - '0';
        for (int x = 0; x <= 8; ++x)
            if (x != c1 - 1 && x != c2 - 1) m.p[x][y] = false;
    }
}

void twoBoxRows(Mask& m, int bc, int r1, int otherBr) {
    const int r2 = line(m, bc, otherBr, 1, true);
    if (r2 <= 0) return;
    const std::string s = twoLines(m, r1 - 1, r2 - 1, bc, true);
    if (s.size() != 2) return;
    for (char colCh : s) {
        const int x = colCh - '0';
        for (int y = 0; y <= 8; ++y)
            if (y != r1 - 1 && y != r2 - 1) m.p[x][y] = false;
    }
}

// One visit of box b: a single place takes its row and column, otherwise the line rules; the
// two-box rules only when asked.
void boxVisit(Mask& m, int b, bool twoBox) {
    const int bc = 3 * (b % 3), br = 3 * (b / 3);
    if (single(m, bc, br)) {
        for (int j = 0; j <= 8; ++j) {
            const int x = bc + j % 3, y = br + j / 3;
            if (m.p[x][y]) { clearRowAndColumnBut(m, x, y); break; }
        }
        return;
    }
    lineRules(m, bc, br);
    if (!twoBox) return;

    // Every pair of boxes is met from its right-hand (lower) box.
    const int c1 = line(m, bc, br, 1, false);
    if (c1 > 0 && bc > 0) {
        twoBoxColumns(m, br, c1, bc - 3);
        if (bc == 6) twoBoxColumns(m, br, c1, 0);
    }
    const int r1 = line(m, bc, br, 1, true);
    if (r1 > 0 && br > 0) {
        twoBoxRows(m, bc, r1, br - 3);
        if (br == 6) twoBoxRows(m, bc, r1, 0);
    }
}

bool regionHasNoPlace(const MainBoardState& s, const Mask& m, int n) {
    const std::string nt(1, static_cast<char>('0' + n));
    bool member = false;
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r) {
            if (!ScIsSame(s.regionCode(c, r), nt)) continue;
            if (m.p[c][r]) return false;
            member = true;
        }
    return member;
}

}  // namespace

Mask fromMap(const DigitMap& map) {
    Mask m;
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r) m.p[c][r] = !map(c, r).empty();
    return m;
}

void narrowMap(DigitMap& map, const Mask& m) {
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r)
            if (!m.p[c][r]) map(c, r).clear();
}

void assume(const MainBoardState& s, Mask& m, int box, int place, const std::string& places) {
    if (s.noBoxes) return;
    if (box < 0 || box > 8 || place < 0 || place > 8) return;
    const int ox = 3 * (box % 3), oy = 3 * (box / 3);
    for (char ch : places) {
        const int v = ch - '0';
        if (v < 0 || v > 8 || v == place) continue;
        m.p[ox + v % 3][oy + v / 3] = false;
    }

    const int x0 = ox + place % 3, y0 = oy + place / 3;
    const std::string& code = s.regionCode(x0, y0);
    if (!code.empty() && !s.oddEvenMode && s.regionUnits)
        for (int i = 0; i <= 8; ++i)
            for (int j = 0; j <= 8; ++j)
                if ((i != x0 || j != y0) && ScIsSame(code, s.regionCode(i, j))) m.p[i][j] = false;

    // A fixed schedule: four passes over the boxes from the assumed one, and one visit more.
    for (int k = box; k <= box + 36; ++k) boxVisit(m, k % 9, k > box + 24);
}

bool hasEmptyUnit(const MainBoardState& s, const Mask& m) {
    const bool regions = !s.oddEvenMode && s.regionUnits;
    for (int i = 0; i <= 8; ++i) {
        if (!s.noBoxes) {
            const int bc = 3 * (i % 3), br = 3 * (i / 3);
            bool any = false;
            for (int j = 0; j <= 8 && !any; ++j) any = m.p[bc + j % 3][br + j / 3];
            if (!any) return true;
        }
        bool col = false, row = false;
        for (int k = 0; k <= 8; ++k) {
            col = col || m.p[i][k];
            row = row || m.p[k][i];
        }
        if (!col || !row) return true;
        if (regions && regionHasNoPlace(s, m, i + 1)) return true;
    }
    return false;
}

}  // namespace mapmask

using mapmask::Mask;

namespace {

bool onBoardCell(int c, int r) { return c >= 0 && c <= 8 && r >= 0 && r <= 8; }

}  // namespace

// The map forms read the map's places through the mask forms, so both agree.
bool IsSingle(const DigitMap& map, int col, int row) {
    return onBoardCell(col, row) && mapmask::single(mapmask::fromMap(map), col, row);
}

int IsHline(const DigitMap& map, int col, int row, int mode) {
    return onBoardCell(col, row) ? mapmask::line(mapmask::fromMap(map), col, row, mode, true) : 0;
}

int IsVline(const DigitMap& map, int col, int row, int mode) {
    return onBoardCell(col, row) ? mapmask::line(mapmask::fromMap(map), col, row, mode, false) : 0;
}

std::string Is2Hline(const DigitMap& map, int rowB, int rowC, int col) {
    return mapmask::twoLines(mapmask::fromMap(map), rowB, rowC, col, true);
}

std::string Is2Vline(const DigitMap& map, int colB, int colC, int row) {
    return mapmask::twoLines(mapmask::fromMap(map), colB, colC, row, false);
}

DigitMap stVar(const MainBoardState& s, DigitMap map, int box, int place, const std::string& places) {
    if (s.noBoxes) return map;
    Mask m = mapmask::fromMap(map);
    mapmask::assume(s, m, box, place, places);
    mapmask::narrowMap(map, m);
    return map;
}

bool stErrVar(const MainBoardState& s, const DigitMap& map) { return mapmask::hasEmptyUnit(s, mapmask::fromMap(map)); }

bool st2ErrVar(const MainBoardState& s, const PlaceMap& map) {
    for (int i = 0; i <= 8; ++i) {
        if (!s.noBoxes) {
            const int bc = 3 * (i % 3), br = 3 * (i / 3);
            bool any = false;
            for (int j = 0; j <= 8 && !any; ++j) any = map(bc + j % 3, br + j / 3);
            if (!any) return true;
        }
        bool col = false, row = false;
        for (int k = 0; k <= 8; ++k) {
            col = col || map(i, k);
            row = row || map(k, i);
        }
        if (!col || !row) return true;
    }
    return false;
}

namespace {

// Whether text holds digit; the empty digit is found in any non-empty text.
bool contains(const std::string& text, const std::string& digit) {
    if (text.empty()) return false;
    return text.find(digit) != std::string::npos;
}

}  // namespace

DigitMap st2Var(const MainBoardState& s, board::StrTable cand, const std::string& digit) {
    DigitMap map;
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r) {
            std::string entry = cand(c, r);
            if (s.cellDigit(c, r) == digit) entry = digit;
            if (!contains(entry, digit)) entry.clear();
            map(c, r) = entry;
        }
    Mask m = mapmask::fromMap(map);
    for (int k = 0; k <= 17; ++k) mapmask::boxVisit(m, k % 9, false);
    mapmask::narrowMap(map, m);
    return map;
}

std::string show3tab(const MainBoardState& s, const std::string& digit) {
    const DigitMap m = st2Var(s, s.candText, digit);
    std::string text;
    for (int r = 0; r <= 8; ++r) {
        for (int c = 0; c <= 8; ++c) {
            if (contains(m(c, r), digit) || s.cellDigit(c, r) == digit) text += " " + digit + " ";
            else text += " + ";
            if (c % 3 == 2) text += "   ";
        }
        text += '\r';
        if (r % 3 == 2) text += '\r';
    }
    return text;
}

}  // namespace solver

namespace board {

void Formpz::Pic1Print(const std::string& digit) {
    Picture1.cls();
    Picture1.print(solver::show3tab(*this, digit));
}

}  // namespace board
