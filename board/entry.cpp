// The player's input on the main board: keys, the pointer over the board, the floating digit
// label, region painting while a variant is edited; and the move record with its blue circle.
#include <algorithm>
#include <string>

#include "board/formpz.h"
#include "solver/solver.h"
#include "ui/vb.h"

namespace board {

namespace {

constexpr int kOrigin = 200;        // the board's top-left corner, in twips
constexpr int kHitShift = 100;      // a cell's hit area lies this far up and left of the drawn cell
constexpr int kEsc = 27, kLeft = 37, kUp = 38, kDown = 40;
constexpr int kLeftButton = 1, kRightButton = 2;
constexpr ui::Colour kBlue = 0xFF0000;
constexpr ui::Colour kRed = 0xFF;
constexpr const char* kCaption = "數獨 (";
constexpr const char* kGivenKept = "題目數字 不可更改";

bool ticked(const std::vector<ui::MenuItem*>& items, size_t i) { return i < items.size() && items[i]->checked(); }

// The character of a key code when it is a digit key of the main keyboard, else 0. The keypad's
// digit keys have other codes and enter nothing.
char digitKey(int keyCode) { return keyCode >= '0' && keyCode <= '9' ? static_cast<char>(keyCode) : 0; }

bool isDigit19(char d) { return d >= '1' && d <= '9'; }

int twips(double v) { return static_cast<int>(vb::RoundEven(v)); }

}  // namespace

void Formpz::buildEntryMenus() {}

// ---- placing a digit and the move record ----

bool Formpz::lockedGiven(int c, int r) const { return !editMode && IN08(c, r) && givenFlag(c, r) != 0; }

bool Formpz::keyDigit(int keyCode) {
    const char d = digitKey(keyCode);
    if (!isDigit19(d)) return false;
    if (lockedGiven(curCol, curRow)) return false;
    const std::string digit(1, d);
    // The cursor cell's own digit counts as a clash, so re-typing a digit is refused.
    if (solver::Errnumb(*this, curCol, curRow, digit)) return false;
    if (mod.overlapMode) {
        // A shared cell obeys every board that holds it.
        if (puzl::partnerClash(mod, mod.curSubBoard, curCol, curRow, d)) return false;
        if (!cellDigit(curCol, curRow).empty()) {
            // Over the player's digit: every board that holds the cell takes the new one.
            rewriteOverlapEntry(mod.curSubBoard, curCol, curRow, digit);
            Label2.setVisible(false);
            return true;
        }
    }
    drawnumb(curCol, curRow, digit);
    Label2.setVisible(false);
    return true;
}

void Formpz::setMoveSlot(int k, int col, int row) {
    if (k < 0) return;
    const size_t need = static_cast<size_t>(k) + 1;
    if (need > moveCol.size() || need > moveRow.size() || need > moveBoard.size()) {
        // Past the first 99 moves the history grows, so undo can walk every move back.
        const size_t size = std::max(need, 2 * std::max(moveCol.size(), moveRow.size()));
        moveCol.resize(size);
        moveRow.resize(size);
        moveBoard.resize(size);
    }
    moveCol[need - 1] = col;
    moveRow[need - 1] = row;
    moveBoard[need - 1] = mod.curSubBoard;
}

void Formpz::StpN__Wrt(const std::string& /*digit: the history keeps only the cell*/) {
    ui::Surface& sf = form.surface;
    const int s = cellSize;
    auto centre = [s](int k) { return twips(k * s + kOrigin + s / 2.0); };
    const int radius = twips(0.4 * s);
    if (moveCount > 0 && static_cast<size_t>(moveCount) < std::min(moveCol.size(), moveRow.size())) {
        const int c = moveCol[static_cast<size_t>(moveCount)];
        const int r = moveRow[static_cast<size_t>(moveCount)];
        const bool light = (vb::Int(c / 3.0) + vb::Int(r / 3.0)) % 2 == 0 || noBoxes;
        sf.circle(centre(c), centre(r), radius, light ? ui::kButtonFace : ui::kActiveBorder);
        // The ring crosses the digit of its cell, so painting it over took a sliver of the glyph:
        // the digit is drawn again.
        if (const std::string d = cellDigit(c, r); !d.empty()) drawnumb(c, r, d);
    }
    ++moveCount;
    setMoveSlot(moveCount, curCol, curRow);
    sf.circle(centre(curCol), centre(curRow), radius, kBlue);
}

void Formpz::writeStepLine(const std::string& digit) {
    prtstatus("Step:" + std::to_string(moveCount) + "  (" + std::to_string(curCol + 1) + "," +
                  std::to_string(curRow + 1) + ")  [" + digit + "]",
              0);
}

void Formpz::writeRefusal(const std::string& digit) {
    prtstatus("(" + std::to_string(curCol + 1) + "," + std::to_string(curRow + 1) + ")  [" + digit + "]  不合規則, 未填入",
              kRed);
}

bool Formpz::dropStaleMoves() {
    const int slots = static_cast<int>(std::min(moveCol.size(), moveRow.size()));
    if (moveCount > slots - 1) moveCount = std::max(slots - 1, 0);
    while (moveCount >= 1) {
        const size_t k = static_cast<size_t>(moveCount);
        const int c = moveCol[k], r = moveRow[k];
        if (IN08(c, r) && !cellDigit(c, r).empty() && givenFlag(c, r) == 0) return true;
        --moveCount;
    }
    return false;
}

// ---- cursor and the digit label ----

void Formpz::advanceCursor() {
    // Past the last cell the cursor comes back to the first: it never leaves the board.
    if (++curCol > 8) {
        curCol = 0;
        if (++curRow > 8) curRow = 0;
    }
}

void Formpz::moveLabel2ToCursor() { Label2.move(curCol * cellSize + kOrigin, curRow * cellSize + kOrigin); }

// ---- erasing ----

void Formpz::eraseInOverlap() {
    // The digit leaves every board that holds the cell; the moves stay for undo, which passes
    // over a move whose digit is gone.
    if (!overlapEntry(mod.curSubBoard, curCol, curRow).empty()) rewriteOverlapEntry(mod.curSubBoard, curCol, curRow, "");
    dropFinishedClaims();
}

void Formpz::eraseCursorCell() {
    drawnumb(curCol, curRow, "");
    candSavedValid = false;
    techTrail.clear();
    reloadsf00(0);
    dropFinishedClaims();
}

// ---- keys ----

void Formpz::Form_KeyUp(int keyCode, int /*shift*/) {
    const char c = digitKey(keyCode);
    if (busy) {
        // Only the stop request gets through while a command is running.
        if (!editMode && keyCode == kEsc) stopRequest = true;
        return;
    }

    if (editMode) {
        // Typing the puzzle itself: no rule check, no history, no driver run.
        if (c == '0') {
            drawnumb(curCol, curRow, "");
            dropFinishedClaims();
        } else if (c != 0) {
            drawnumb(curCol, curRow, std::string(1, c));
        }

        if (c == 0 && keyCode == kLeft) curCol = std::max(curCol - 1, 0);
        else if (c == 0 && keyCode == kUp) curRow = std::max(curRow - 1, 0);
        else if (c == 0 && keyCode == kDown) curRow = std::min(curRow + 1, 8);
        else advanceCursor();
        return;
    }

    if (keyCode == kEsc) stopRequest = true;
    if (c == 0) return;
    if (lockedGiven(curCol, curRow)) {
        // The puzzle stays as loaded: nothing is erased or placed, and no move is counted. The
        // cursor still goes on, so typing along a row passes over the given.
        prtstatus(kGivenKept, kRed);
        if (c == '0' && mod.overlapMode) return;
    } else if (c == '0') {
        if (mod.overlapMode) {
            eraseInOverlap();
            return;
        }
        eraseCursorCell();
    } else {
        const bool placed = keyDigit(keyCode);
        reloadsf00(0);
        // A refused digit is no move: undo must not spend a press on it.
        const std::string digit(1, c);
        if (placed) {
            StpN__Wrt(digit);
            writeStepLine(digit);
        } else {
            writeRefusal(digit);
        }
    }
    if (ticked(wtht, 0)) wtht_Click(0);
    advanceCursor();
    moveLabel2ToCursor();
}

void Formpz::List3_KeyUp(int keyCode, int shift) { Form_KeyUp(keyCode, shift); }

void Formpz::Picture1_KeyUp(int keyCode, int shift) { Form_KeyUp(keyCode, shift); }

void Formpz::List1_LostFocus() { List1.setVisible(false); }

// ---- the pointer over the board ----

void Formpz::paintRegion(int c, int r, bool release) {
    if (!regionCode(c, r).empty()) return;
    int t = static_cast<int>(vb::Int(paintCount / 9.0)) + 1;
    if (release && oddEvenMode) t = 1;
    if (t < 1 || t > 9) return;
    ++paintCount;
    regionCode(c, r) = std::to_string(t);
    ui::Surface& sf = form.surface;
    const int s = cellSize;
    sf.fillRect(c * s + 220, r * s + 220, s - 50, s - 50, clrkk(t - 1));
    const double size = sf.fontSize;
    sf.currentX = c * s + 410;
    sf.currentY = r * s + 310;
    sf.fontSize = 26;
    sf.foreColour = 0;
    sf.print(cellDigit(c, r));
    sf.fontSize = size;
}

void Formpz::Form_MouseMove(int button, int /*shift*/, double X, double Y) {
    // A running command owns the caption and the cursor.
    if (busy) return;
    const bool paintingVariant = editMode && variantLoaded;
    if (paintingVariant) Label2.setVisible(false);

    const int s = cellSize;
    const int x = s > 0 ? static_cast<int>(vb::Int((X - kHitShift) / s)) : -1;
    const int y = s > 0 ? static_cast<int>(vb::Int((Y - kHitShift) / s)) : -1;
    if (!IN08(x, y)) {
        form.setCaption("數獨   ");
        Label2.setVisible(false);
        return;
    }
    std::string caption = kCaption + std::to_string(x + 1) + "," + std::to_string(y + 1) + ") ";
    if (!cellDigit(x, y).empty()) caption += " [" + cellDigit(x, y) + "] ";
    form.setCaption(caption);

    // The rest happens once, when the pointer enters another cell.
    if (x == curCol && y == curRow) return;
    curCol = x;
    curRow = y;

    if (paintingVariant && (button == kRightButton || ticked(colorpuzlku, 4))) {
        paintRegion(x, y, false);
        return;
    }
    if (paintingVariant) {
        Label2.setVisible(false);
        return;
    }
    Label2.setCaption("?");
    if (givenFlag(x, y) == 1) {
        Label2.setVisible(false);
        return;
    }
    Label2.setVisible(true);
    if (cellDigit(x, y).empty() || !givenText.empty()) moveLabel2ToCursor();
}

void Formpz::Form_MouseUp(int button, int /*shift*/, double X, double Y) {
    if (busy) return;
    if (!IN08(curCol, curRow)) return;
    if (button == kRightButton && editMode && variantLoaded) {
        paintRegion(curCol, curRow, true);
        return;
    }
    if (button == kRightButton && givenFlag(curCol, curRow) == 0) {
        if (mod.overlapMode) {
            eraseInOverlap();
            return;
        }
        drawnumb(curCol, curRow, "");
        {
            // A command arriving while pending events run is dropped rather than run in the
            // middle of this one.
            BusyScope guard(*this);
            platform.doEvents();
        }
        candSavedValid = false;
        techTrail.clear();
        reloadsf00(0);
        dropFinishedClaims();
    }
    if (ticked(wtht, 0)) wtht_Click(0);
    if (givenText.empty()) {
        const int s = cellSize;
        const int x = s > 0 ? static_cast<int>(vb::Int((X - kHitShift) / s)) : -1;
        const int y = s > 0 ? static_cast<int>(vb::Int((Y - kHitShift) / s)) : -1;
        if (IN08(x, y)) {
            curCol = x;
            curRow = y;
        }
    }
}

// ---- the digit label ----

void Formpz::Label2_MouseMove(int /*button*/, int /*shift*/, double X, double /*Y*/) {
    if (busy) return;
    if (editMode && (noBoxes || oddEvenMode)) Label2.setVisible(false);

    std::string caption = kCaption + std::to_string(curCol + 1) + "," + std::to_string(curRow + 1) + ") ";
    const std::string& digit = cellDigit(curCol, curRow);
    if (!digit.empty()) {
        form.setCaption(caption + " [" + digit + "] ");
        return;
    }

    const std::string& rules = candRules(curCol, curRow);
    const std::string& hidden = candHidden(curCol, curRow);
    const std::string& boxLine = candBoxLine(curCol, curRow);
    const std::string& singles = candSingles(curCol, curRow);
    const std::string& pairs = candPairs(curCol, curRow);
    const std::string& cand = candText(curCol, curRow);
    // Each snapshot is shown only where it says more than the one before it.
    if (ticked(hint, 1)) caption += " - " + rules;
    if (ticked(hint, 2)) {
        caption += " - " + rules;
        if (hidden != rules) caption += " * " + hidden;
        if (boxLine.size() < hidden.size()) caption += " * " + boxLine;
        if (singles.size() < boxLine.size()) caption += " # " + singles;
    }
    if (ticked(hint, 3)) {
        caption += " - " + rules;
        if (hidden.size() < rules.size()) caption += " $ " + hidden;
        if (boxLine.size() < hidden.size()) caption += " * " + boxLine;
        if (singles.size() < boxLine.size()) caption += " # " + singles;
        if (pairs.size() < singles.size()) caption += " & " + pairs;
        if (cand.size() != pairs.size()) caption += " @ " + cand;
        caption += "  ";
        if (cand.empty()) caption += "  (無解) ";
    }
    form.setCaption(caption);

    // The cell is cut into strips of equal width from the left, one per rule candidate.
    std::string offered = "?";
    const int n = static_cast<int>(rules.size());
    if (n > 0) {
        const int w = static_cast<int>(vb::Int(static_cast<double>(cellSize) / n));
        if (w > 0) {
            const long long k = vb::Int(X / w);
            if (k >= 0 && k < n) offered = rules.substr(static_cast<size_t>(k), 1);
        }
    }
    Label2.setCaption(offered);
}

void Formpz::Label2_MouseDown(int button, int /*shift*/, double /*X*/, double /*Y*/) {
    if (busy) return;
    const char d = Label2.caption().empty() ? 0 : Label2.caption()[0];
    if (button != kLeftButton || !isDigit19(d)) return;
    if (lockedGiven(curCol, curRow)) {
        // The label can stand over a given after the keys moved the cursor there.
        prtstatus(kGivenKept, kRed);
        return;
    }
    const std::string digit(1, d);
    if (keyDigit(d)) {
        StpN__Wrt(digit);
        writeStepLine(digit);
    } else {
        writeRefusal(digit);  // as with the keys, no move
    }
    reloadsf00(0);
    if (ticked(wtht, 0)) wtht_Click(0);
}

void Formpz::Label2_MouseUp(int button, int /*shift*/, double /*X*/, double /*Y*/) {
    if (busy) return;
    const std::string& caption = Label2.caption();
    const std::string d = caption.empty() ? std::string() : caption.substr(0, 1);
    const bool filled = !cellDigit(curCol, curRow).empty();

    if (filled && button == kLeftButton) {
        Pic1Print(cellDigit(curCol, curRow));
        return;
    }
    std::string& cand = candText(curCol, curRow);
    const size_t k = d.empty() ? std::string::npos : cand.find(d);
    if (ticked(hint, 3) && k != std::string::npos && !filled && button == kRightButton) {
        // Strike the candidate by hand and let the simple techniques follow it up.
        candExcluded(curCol, curRow) += d;
        cand.erase(k, 1);
        solver::Ctx x{*this, form.surface};
        solver::reloadsf002(x);
        solver::reloadsf003(x);
        solver::reloadsf02(x);
        solver::reloadsf03(x);
        wtht_Click(0);
        return;
    }
    if (filled && givenFlag(curCol, curRow) == 0 && button == kRightButton) {
        if (mod.overlapMode) {
            eraseInOverlap();
            return;
        }
        eraseCursorCell();
        if (vb::Val(caption) > 0) Pic1Print(caption);
        if (ticked(wtht, 0)) wtht_Click(0);
    }
}

}  // namespace board
