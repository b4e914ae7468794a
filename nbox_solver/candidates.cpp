// Candidates, hidden singles, the candidate count and the solve loop with its score.
#include <array>
#include <functional>
#include <vector>

#include "nbox_solver/solver.h"
#include "ui/vb.h"

namespace nbsolve {

namespace {

// Column and row of cell k of the box that holds (x, y).
void boxCell(const BoxBoardState& st, int x, int y, int k, int& c, int& r) {
    // The box's first column is (x / nbBoxW) * nbBoxW and its first row (y / nbBoxH) * nbBoxH, and
    // k runs across nbBoxW columns before moving down a row. For example, with nbBoxW 3, nbBoxH 2,
    // x 4, y 3 and k 4, the cell is c 3 + 1 = 4 and r 2 + 1 = 3.
    c = (x / st.nbBoxW) * st.nbBoxW + k % st.nbBoxW;
    r = (y / st.nbBoxH) * st.nbBoxH + k / st.nbBoxW;
}

SymSet usedAround(const BoxBoardState& st, int x, int y) {
    // These are the symbols already used by the cell's row, column and box; a cell's candidates
    // are the full set minus this union.
    return st.rowUsed(y) | st.colUsed(x) | st.boxUsed(st.boxOf(x, y));
}

}  // namespace

std::string fromDisplay(int side, const std::string& s0) {
    std::string s = s0;
    // These checks run before the upper-casing, so a lower-case "k" becomes "B" rather than "K".
    if (side < 20 && (s == "k" || s == "K")) s = "B";
    if (side < 20 && (s == "s" || s == "S")) s = "G";
    // From 40 a side upward, lower-case letters are left as they are.
    if (side < 40)
        for (char& ch : s)
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return s;
}

std::string drawState(BoxBoardState& st, int c, int r, const std::string& s0) {
    const std::string s = fromDisplay(st.side(), s0);
    // A one-character string is a placed value, so the cell is given that value and its candidates
    // are cleared.
    if (vb::Len(s) == 1) {
        st.storeValue(c, r, s);
        st.setCandSet(c, r, SymSet());
        return s;
    }
    st.storeValue(c, r, "");
    // Candidates are rebuilt only when the set is empty, so a cell that already has candidates
    // keeps the removals earlier steps made.
    if (st.candSet(c, r).empty()) st.setCandSet(c, r, SymSet::upTo(st.side()) & ~usedAround(st, c, r));
    return s;
}

std::string nb0pz(const BoxBoardState& st, int x, int y, int k, int which) {
    int c, r;
    boxCell(st, x, y, k, c, r);
    const int N = st.side();
    // A computed cell that falls off the board gives an empty string instead of reading out of
    // range.
    if (c < 0 || c >= N || r < 0 || r >= N) return {};
    return which == 0 ? st.nbValue(c, r) : st.nbCand(c, r);
}

std::string getLb(const BoxBoardState& st, int x, int y) {
    // The symbols not yet used around (x, y), joined in ascending symbol order.
    const SymSet left = SymSet::upTo(st.side()) & ~usedAround(st, x, y);
    std::string out;
    for (int n = left.first(); n != 0; n = left.next(n)) out += st.sym(n);
    return out;
}

void candidatesFromBoard(BoxBoardState& st) {
    const int N = st.side();
    const SymSet all = SymSet::upTo(N);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            if (st.isEmpty(x, y)) st.setCandSet(x, y, all & ~usedAround(st, x, y));
}

bool getnumb(BoxBoardState& st, int x, int y) {
    // An empty cell with no candidates first gets the full set, so the subtraction below rebuilds
    // it; a placed cell has a value and is left empty.
    if (st.nbValue(x, y).empty() && st.candSet(x, y).empty()) st.setCandSet(x, y, SymSet::upTo(st.side()));
    const SymSet before = st.candSet(x, y);
    const SymSet after = before & ~usedAround(st, x, y);
    st.setCandSet(x, y, after);
    // True only when the rules took something away, which tells solveRun to repaint the cell.
    return !(after == before);
}

bool IsOnly(const BoxBoardState& st, int x, int y, const std::string& d) {
    const int n = st.symNum(d);
    const int N = st.side();
    bool other = false;
    // The cell (x, y) itself is skipped in the row and column scans, but the box count below
    // includes it.
    for (int i = 0; i < N && !other; ++i) other = i != x && st.candSet(i, y).has(n);
    if (!other) return true;
    other = false;
    for (int i = 0; i < N && !other; ++i) other = i != y && st.candSet(x, i).has(n);
    if (!other) return true;
    int holders = 0;
    for (int k = 0; k < N; ++k) {
        int c, r;
        boxCell(st, x, y, k, c, r);
        if (c < N && r < N && st.candSet(c, r).has(n)) ++holders;
    }
    // True when exactly one cell of the box holds the symbol.
    return holders == 1;
}

CandCount getnn(BoxBoardState& st) {
    st.nbSingle = false;
    CandCount out;
    const int N = st.side();
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            if (!st.isEmpty(x, y)) continue;
            const int k = st.candCount(x, y);
            if (k == 0) {
                // A cell with no candidates stops the count at once, so sum holds only the cells
                // scanned before it.
                out.dead = true;
                return out;
            }
            if (k == 1) st.nbSingle = true;
            // For example, three empty cells with 2, 1 and 3 candidates give sum 6 and set
            // nbSingle.
            out.sum += k;
        }
    return out;
}

namespace {

// The first hidden single in scan order: a symbol of a cell's candidates that no other cell of
// its row or column holds, or that only it holds in its box; the cell's first such symbol.
bool hiddenSingle(const BoxBoardState& st, int& hx, int& hy, int& hn) {
    const int N = st.side();
    // Slots 0 to N-1 are rows, N to 2N-1 columns and 2N to 3N-1 boxes; twice collects symbols that
    // an earlier cell of the unit already held.
    std::vector<SymSet> once(static_cast<size_t>(3 * N)), twice(static_cast<size_t>(3 * N));
    // The row, column and box of a cell as indexes into the unit tables.
    auto units = [&](int x, int y) {
        return std::array<size_t, 3>{static_cast<size_t>(y), static_cast<size_t>(N + x),
                                     static_cast<size_t>(2 * N + st.boxOf(x, y))};
    };
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const SymSet c = st.candSet(x, y);
            if (c.empty()) continue;
            for (size_t i : units(x, y)) {
                twice[i] |= once[i] & c;
                once[i] |= c;
            }
        }
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const SymSet c = st.candSet(x, y);
            if (c.empty()) continue;
            SymSet lone;
            // once & ~twice is the set of symbols held by exactly one cell of a unit; intersecting
            // with c keeps the ones this cell is that holder of.
            for (size_t i : units(x, y)) lone |= once[i] & ~twice[i];
            lone &= c;
            if (!lone.empty()) {
                hx = x;
                hy = y;
                hn = lone.first();
                return true;
            }
        }
    return false;
}

}  // namespace

void solveRun(Host& h) {
    BoxBoardState& st = h.board();
    // Records shorter than 20 characters are not solved at all.
    if (h.recordLength() < 20) return;
    const int N = st.side();
    // Every pass that goes on removes a candidate of a consistent board, so the count bounds the
    // passes; the cap only ends a board whose contradictions keep refilling cells.
    const long maxPasses = static_cast<long>(N) * N * N + 2;
    // The sum of -1 cannot equal a real count, so the first pass always proceeds.
    CandCount remembered{-1, false};
    for (long pass = 0; pass < maxPasses; ++pass) {
        CandCount now = getnn(st);
        // An unchanged count since the last look means the pass before changed nothing.
        if (now == remembered) return;
        remembered = now;
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x)
                if (st.isEmpty(x, y) && getnumb(st, x, y)) h.drawnumb(x, y, st.nbValue(x, y));
        remembered = getnn(st);
        if (st.nbSingle) return;
        int hx, hy, hn;
        if (hiddenSingle(st, hx, hy, hn)) {
            // Narrowing the cell to the one symbol turns it into a naked single, which the check
            // after the next count catches.
            st.setCandSet(hx, hy, SymSet::of(hn));
            h.drawnumb(hx, hy, st.nbValue(hx, hy));
        }
        remembered = getnn(st);
        if (st.nbSingle) return;
        // A consistent board with fewer than three candidates left is treated as done; a dead
        // board goes on to the steps.
        if (!remembered.dead && remembered.sum < 3) return;
        // Each step tried adds to the score, and a step that finds something adds more and starts
        // a new pass. A pass in which no step finds anything adds 9.
        st.nbScore += 1;
        bool found = false;
        // The loop stops at the first symbol whose reduction left a cell with a single candidate.
        for (int k = 1; k <= N && !found; ++k) found = reloadsf051(h, k);
        if (!found) st.nbScore += 1;
        found = false;
        for (int k = 1; k <= N && !found; ++k) found = reloadsf054(h, k);
        st.nbScore += found ? 5 : 1;
        if (reloadsf06(h)) { st.nbScore += 5; continue; }
        st.nbScore += 1;
        if (reloadsf064(h)) { st.nbScore += 5; continue; }
        st.nbScore += 1;
        // explainedRemoval sets nbSingle when a removal leaves one candidate, so each check
        // returns to let that single be placed.
        if (st.nbSingle) return;
        if (reloadsf08(h)) { st.nbScore += 10; continue; }
        if (st.nbSingle) return;
        st.nbScore += 1;
        if (reloadsf072(h)) { st.nbScore += 30; continue; }
        if (st.nbSingle) return;
        st.nbScore += 1;
        if (reloadsf07(h)) { st.nbScore += 30; continue; }
        if (st.nbSingle) return;
        st.nbScore += 1;
        if (reloadsf067(h)) { st.nbScore += 60; continue; }
        if (st.nbSingle) return;
        st.nbScore += 1;
    }
}

void placeSingles(Host& h, const std::function<bool()>& afterEach) {
    BoxBoardState& st = h.board();
    const int N = st.side();
    for (bool placed = true; placed;) {
        placed = false;
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                if (!st.isEmpty(x, y) || st.candCount(x, y) != 1) continue;
                // The cell is drawn with its only candidate, which places it, and then solveRun
                // runs again on the changed board.
                h.drawnumb(x, y, st.nbCand(x, y));
                solveRun(h);
                placed = true;
                // When afterEach returns false, placing stops; otherwise the scan repeats until a
                // full scan places nothing.
                if (!afterEach()) return;
            }
    }
}

bool findSingle(const BoxBoardState& st, int& x, int& y) {
    const int N = st.side();
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            if (st.isEmpty(c, r) && st.candCount(c, r) == 1) {
                x = c;
                y = r;
                return true;
            }
    return false;
}

void answerAll(Host& h, const std::function<bool()>& afterEach) {
    int x, y;
    // solveRun runs first only when no naked single is already waiting.
    if (!findSingle(h.board(), x, y)) solveRun(h);
    placeSingles(h, afterEach);
}

}  // namespace nbsolve
