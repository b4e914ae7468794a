// Naked and hidden subsets of two to five members in the columns, rows and boxes.
#include <array>
#include <vector>

#include "nbox_solver/steps.h"

namespace nbsolve {

namespace {

enum Kind { Column, Row, Box };

void unitCell(const BoxBoardState& st, Kind kind, int u, int pos, int& x, int& y) {
    if (kind == Column) { x = u; y = pos; }
    else if (kind == Row) { x = pos; y = u; }
    else { x = placeX(st, u, pos); y = placeY(st, u, pos); }
}

// The k-combinations of 0..m-1 in lexicographic order, skipping every combination that starts
// with a prefix the test rejects: a cell with more than k candidates is in no naked k-subset, a
// symbol in more than k cells in no hidden one, and a prefix rejected stays rejected when it
// grows, so the combinations that can act are visited in the same order. visit returns true to
// stop.
template <class Ok, class Visit>
bool combinationsFrom(int m, int k, int start, int level, int* idx, Ok& prefixOk, Visit& visit) {
    for (int i = start; i <= m - (k - level); ++i) {
        idx[level] = i;
        bool stop = false;
        if (prefixOk(idx, level + 1))
            stop = level + 1 == k ? visit(idx, k) : combinationsFrom(m, k, i + 1, level + 1, idx, prefixOk, visit);
        if (stop) return true;
    }
    return false;
}

// prefixOk and visit take the indexes chosen so far and their count.
template <class Ok, class Visit>
bool combinations(int m, int k, Ok&& prefixOk, Visit&& visit) {
    int idx[5] = {};
    if (k < 1 || k > 5) return false;
    return combinationsFrom(m, k, 0, 0, idx, prefixOk, visit);
}

// Position letter of a unit position; past the printable ASCII letters the count goes on in the
// printable Latin-1 range.
std::string positionLetter(int pos) {
    int code = 65 + pos;
    if (code >= 127) code += 34;
    if (code < 128) return std::string(1, static_cast<char>(code));
    std::string out;
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
    return out;
}

const char* nakedWords(Kind kind) { return kind == Column ? "]  直向 " : kind == Row ? "]  橫列 " : "] 宮格 "; }
const char* hiddenWords(Kind kind) { return kind == Column ? "]  直向 " : kind == Row ? "]  橫列 " : "]  宮格 "; }

// Removes symbol n from (x, y) with its text; true when the cell is left with one candidate.
bool subsetRemoval(Host& h, int x, int y, int n, const std::string& words, const std::string& tail) {
    BoxBoardState& st = h.board();
    removeCand(h, x, y, n);
    const std::string t = cellHead(st, x, y) + words + tail;
    h.prtstatus(100, t);
    if (st.nbStepPause) h.stepMessage(t);
    return st.candCount(x, y) == 1;
}

bool nakedInUnit(Host& h, Kind kind, int u, int k) {
    BoxBoardState& st = h.board();
    const int N = st.side();
    // The empty cells' positions and coordinates; their candidates are read as they stand, since
    // a removal for one combination is seen by the next.
    std::array<int, 82> e, ex, ey;
    int count = 0;
    for (int p = 0; p < N && p < 82; ++p) {
        int x, y;
        unitCell(st, kind, u, p, x, y);
        if (!st.isEmpty(x, y)) continue;
        e[static_cast<size_t>(count)] = p;
        ex[static_cast<size_t>(count)] = x;
        ey[static_cast<size_t>(count)] = y;
        ++count;
    }
    if (count <= k) return false;
    auto candOf = [&](int i) { return st.candSet(ex[static_cast<size_t>(i)], ey[static_cast<size_t>(i)]); };
    // The union of each prefix's candidates, built on its parent's: removals only ever touch cells
    // outside the combination being visited, so a parent's union stays as it was.
    std::array<SymSet, 6> pre{};
    return combinations(
        count, k,
        [&](const int* idx, int len) {
            pre[static_cast<size_t>(len)] = pre[static_cast<size_t>(len - 1)] | candOf(idx[len - 1]);
            return pre[static_cast<size_t>(len)].count() <= k;
        },
        [&](const int* idx, int len) {
            if (pre[static_cast<size_t>(len)].count() != k) return false;
            // The symbols in the order the joined candidate strings first show them.
            std::vector<int> order;
            SymSet seen;
            for (int j = 0; j < len; ++j) {
                const SymSet c = candOf(idx[j]);
                for (int n = c.first(); n != 0; n = c.next(n))
                    if (!seen.has(n)) { seen.set(n); order.push_back(n); }
            }
            std::string text;
            for (int n : order) text += st.sym(n);
            const std::string words = nakedWords(kind) + std::to_string(k) + " 格固定數" + text;
            for (int p = 0; p < N; ++p) {
                bool inC = false;
                for (int j = 0; j < len; ++j) inC = inC || e[static_cast<size_t>(idx[j])] == p;
                int x, y;
                unitCell(st, kind, u, p, x, y);
                if (inC || !st.isEmpty(x, y) || st.candCount(x, y) < 2) continue;
                for (int n : order)
                    if (st.candSet(x, y).has(n) && subsetRemoval(h, x, y, n, words, "")) return true;
            }
            return false;
        });
}

bool hiddenInUnit(Host& h, Kind kind, int u, int k) {
    BoxBoardState& st = h.board();
    const int N = st.side();
    // The unit's open symbols in the order the joined candidate strings first show them.
    std::array<int, 82> open;
    int opens = 0;
    SymSet seen;
    std::array<SymSet, 82> where;  // positions (bit p + 1) of each symbol's cells
    auto refresh = [&] {
        for (int n = 0; n <= N && n < 82; ++n) where[static_cast<size_t>(n)] = SymSet();
        for (int p = 0; p < N; ++p) {
            int x, y;
            unitCell(st, kind, u, p, x, y);
            const SymSet c = st.candSet(x, y);
            for (int n = c.first(); n != 0; n = c.next(n)) where[static_cast<size_t>(n)].set(p + 1);
        }
    };
    for (int p = 0; p < N; ++p) {
        int x, y;
        unitCell(st, kind, u, p, x, y);
        if (!st.isEmpty(x, y)) continue;
        const SymSet c = st.candSet(x, y);
        for (int n = c.first(); n != 0; n = c.next(n))
            if (!seen.has(n) && opens < 82) { seen.set(n); open[static_cast<size_t>(opens++)] = n; }
    }
    if (opens <= k) return false;
    refresh();
    const std::array<int, 82>& s = open;
    // The positions of each prefix's symbols, built on its parent's: removals only ever take
    // symbols outside the combination being visited, so a parent's positions stay as they were.
    std::array<SymSet, 6> pre{};
    return combinations(
        opens, k,
        [&](const int* idx, int len) {
            pre[static_cast<size_t>(len)] = pre[static_cast<size_t>(len - 1)] | where[static_cast<size_t>(s[static_cast<size_t>(idx[len - 1])])];
            return pre[static_cast<size_t>(len)].count() <= k;
        },
        [&](const int* idx, int len) {
            const SymSet pos = pre[static_cast<size_t>(len)];
            if (pos.count() != k) return false;
            SymSet q;
            for (int j = 0; j < len; ++j) q.set(s[static_cast<size_t>(idx[j])]);
            std::string letters;
            for (int b = pos.first(); b != 0; b = pos.next(b)) letters += positionLetter(b - 1);
            const std::string words = hiddenWords(kind) + std::to_string(k) + " 數固定格 " + letters;
            bool removed = false;
            for (int b = pos.first(); b != 0; b = pos.next(b)) {
                int x, y;
                unitCell(st, kind, u, b - 1, x, y);
                if (!st.isEmpty(x, y)) continue;
                const SymSet c = st.candSet(x, y);
                for (int n = c.last(); n != 0; n = (c & SymSet::upTo(n - 1)).last()) {
                    if (q.has(n) || st.candCount(x, y) < 2) continue;
                    removed = true;
                    if (subsetRemoval(h, x, y, n, words, "")) return true;
                }
            }
            if (removed) refresh();
            return false;
        });
}

template <class Step>
bool eachUnit(Host& h, Step&& step) {
    const int N = h.board().side();
    for (int k = 2; k <= 5; ++k)
        for (Kind kind : {Column, Row, Box})
            for (int u = 0; u < N; ++u)
                if (step(h, kind, u, k)) return true;
    return false;
}

}  // namespace

bool reloadsf06(Host& h) { return eachUnit(h, nakedInUnit); }
bool reloadsf064(Host& h) { return eachUnit(h, hiddenInUnit); }

}  // namespace nbsolve
