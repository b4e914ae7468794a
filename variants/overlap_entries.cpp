// The player's digits on the overlapping boards. Each one stands in the text of every board that
// holds its cell; typing over it, erasing it and undo rewrite those texts and load the boards
// again from the record, and the board in play stays in the main window.
#include <algorithm>
#include <string>
#include <vector>

#include "board/formpz.h"
#include "variants/pz3.h"

namespace board {

namespace {

// Where a board's text turns from givens to entries: its "///" at a group position, or its end.
size_t separatorAt(const std::string& text) {
    for (size_t p = 0; p + 3 <= text.size(); p += 3)
        if (text.compare(p, 3, "///") == 0) return p;
    return text.size();
}

bool namesCell(const std::string& text, size_t p, int c, int r) { return text[p] == '0' + c && text[p + 1] == '0' + r; }

// Cell (c, r) of board b, and the same cell on every other board that holds it.
std::vector<puzl::BoardCell> holdersOf(const puzl::Module& m, int b, int c, int r) {
    std::vector<puzl::BoardCell> out{{b, c, r}};
    for (const puzl::BoardCell& p : puzl::entryPartners(m, b, c, r)) out.push_back(p);
    return out;
}

int boardCount(const puzl::Module& m) { return std::clamp(m.subBoardCount, 1, static_cast<int>(m.subBoardText.size())); }

// Loads the boards again from their givens, each with the entries its text holds now, and hands
// the board in play over last.
void reloadKeepingEntries(Formpz& f) {
    puzl::Module& m = f.mod;
    const int inPlay = m.curSubBoard;
    const int count = boardCount(m);
    // The record holds each board's givens; the entries go back in after them.
    const std::string saved = f.List5.tag;
    std::string record;
    for (int b = 0; b < count; ++b) {
        const size_t ub = static_cast<size_t>(b);
        const std::string& text = m.subBoardText[ub];
        const size_t sep = separatorAt(text);
        if (b > 0) record += std::to_string(m.subBoardX[ub] / 3) + std::to_string(m.subBoardY[ub] / 3) + "/";
        record += text.substr(0, sep);
        m.keptEntries[ub] = sep < text.size() ? text.substr(sep + 3) : std::string();
        if (b < count - 1) record += "///";
    }
    f.List5.tag = record;
    if (f.pz3Command1) f.pz3Command1();
    m.keptEntries = {};
    f.List5.tag = saved;
    if (f.pz3win && m.overlapMode && m.curSubBoard != inPlay) {
        m.curSubBoard = inPlay;
        f.pz3win->selBoard(inPlay);
    }
}

}  // namespace

std::string Formpz::overlapEntry(int b, int c, int r) const {
    if (b < 0 || b >= boardCount(mod)) return {};
    const std::string& t = mod.subBoardText[static_cast<size_t>(b)];
    std::string found;
    for (size_t p = separatorAt(t) + 3; p + 3 <= t.size(); p += 3)
        if (namesCell(t, p, c, r)) found = t.substr(p + 2, 1);
    return found;
}

void Formpz::rewriteOverlapEntry(int b, int c, int r, const std::string& digit) {
    const int count = boardCount(mod);
    for (const puzl::BoardCell& h : holdersOf(mod, b, c, r)) {
        if (h.board < 0 || h.board >= count) continue;
        std::string& t = mod.subBoardText[static_cast<size_t>(h.board)];
        if (separatorAt(t) == t.size()) t += "///";
        const size_t from = separatorAt(t) + 3;
        std::string kept = t.substr(0, from);
        for (size_t p = from; p + 3 <= t.size(); p += 3)
            if (!namesCell(t, p, h.col, h.row)) kept += t.substr(p, 3);
        if (!digit.empty()) kept += std::to_string(h.col) + std::to_string(h.row) + digit;
        t = kept;
    }
    reloadKeepingEntries(*this);
}

std::optional<std::pair<int, int>> Formpz::backoneOverlap() {
    const int count = boardCount(mod);
    const int slots = static_cast<int>(std::min({moveCol.size(), moveRow.size(), moveBoard.size()}));
    // Slot 0 holds no move; a move whose digit is gone (erased, or of another puzzle) is passed over.
    for (int k = std::min(moveCount, slots - 1); k >= 1; --k) {
        const size_t uk = static_cast<size_t>(k);
        const int b = moveBoard[uk], c = moveCol[uk], r = moveRow[uk];
        if (b < 0 || b >= count || !IN08(c, r) || overlapEntry(b, c, r).empty()) continue;
        moveCount = k - 1;
        std::optional<std::pair<int, int>> here;
        for (const puzl::BoardCell& h : holdersOf(mod, b, c, r))
            if (h.board == mod.curSubBoard) here = std::make_pair(h.col, h.row);
        candSavedValid = false;
        techTrail.clear();
        rewriteOverlapEntry(b, c, r, "");
        if (!here) return std::make_pair(c, r);
        curCol = here->first;
        curRow = here->second;
        return here;
    }
    return std::nullopt;
}

void Formpz::againOverlap() {
    if (pz3Command1) pz3Command1();
    // The boards start again: no move of theirs is left to undo.
    moveCount = 0;
    // The puzzle's own caption, as when it was opened, not the last step of a solve.
    if (pz3win) form.setCaption(pz3win->form.caption());
}

}  // namespace board
