/*
 * Keeps each cell's placed text, its symbol number, its candidate set and the row, column and box
 * tallies in step. storeValue takes the old number out of the tallies through count, stores the
 * new text and number, then adds the new number, so each unit's used set always shows which
 * symbols it holds. Symbols and numbers convert through the board side N.
 */
#include "nbox_solver/box_board_state.h"

#include "ui/symbols.h"

namespace nbox {

BoxBoardState::BoxBoardState() { resetCells(); }

std::string BoxBoardState::sym(int n) const { return puzl::symOf(side(), n); }

// The number must spell back to the same text, so a character the table maps but this board does
// not use gives 0.
int BoxBoardState::symNum(const std::string& s) const {
    if (s.empty()) return 0;
    const int n = puzl::symVal(side(), s);
    if (n < 1 || n > side()) return 0;
    return sym(n) == s ? n : 0;
}

std::string BoxBoardState::nbCand(int c, int r) const {
    std::string out;
    const SymSet s = cand_(c, r);
    for (int n = s.first(); n != 0; n = s.next(n)) out += sym(n);
    return out;
}

void BoxBoardState::setCand(int c, int r, const std::string& s) {
    SymSet set;
    // Symbols are single characters of up to one byte on every board.
    for (char ch : s) set.set(symNum(std::string(1, ch)));
    cand_(c, r) = set;
}

void BoxBoardState::count(int c, int r, int n, int delta) {
    const int N = side();
    // Empty cells (0) and non-symbols (-1) are never counted.
    if (n < 1 || c < 0 || r < 0 || c >= N || r >= N) return;
    const int units[3] = {r, c, boxOf(c, r)};
    for (int k = 0; k < 3; ++k) {
        auto& cnt = used_[static_cast<size_t>(k)][static_cast<size_t>(units[k])][static_cast<size_t>(n)];
        // Counts, not flags: with two 5s in a row the count is 2, and removing one leaves the 5 in
        // the used set.
        cnt = static_cast<std::uint8_t>(cnt + delta);
        SymSet& set = usedSet_[static_cast<size_t>(k)][static_cast<size_t>(units[k])];
        if (cnt) set.set(n);
        else set.reset(n);
    }
}

void BoxBoardState::storeValue(int c, int r, const std::string& s) {
    if (!BoxTable<int>::valid(c, r)) return;
    count(c, r, num_(c, r), -1);
    value_(c, r) = s;
    num_(c, r) = s.empty() ? 0 : (symNum(s) > 0 ? symNum(s) : -1);
    count(c, r, num_(c, r), +1);
}

SymSet BoxBoardState::unitSet(int kind, int i) const {
    if (i < 0 || i > 81) return {};
    return usedSet_[static_cast<size_t>(kind)][static_cast<size_t>(i)];
}

void BoxBoardState::resetCells() {
    value_.fill(std::string());
    num_.fill(0);
    nbGiven.fill(0);
    // The full set is taken from the side at the time of the call.
    cand_.fill(SymSet::upTo(side()));
    for (auto& k : used_)
        for (auto& u : k) u.fill(0);
    for (auto& k : usedSet_) k.fill(SymSet());
}

}  // namespace nbox
