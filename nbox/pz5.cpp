#include "nbox/pz5.h"

#include <algorithm>

#include "nbox/box_entry.h"
#include "ui/symbols.h"
#include "ui/vb.h"

namespace nbox {

namespace {
constexpr ui::Colour kBlack = 0, kBlue = 16711680, kGreen = 49152, kRed = 255, kDarkGrey = 4210752;

int digit(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }
}  // namespace

std::string ZoomBox(int x0, int y0, int w, int h) {
    if (w <= 0 || h <= 0) return {};
    return std::to_string(x0 / w) + std::to_string(y0 / h) + std::to_string(w);
}

std::string ZoomPick(int a, int b, const std::string& symbol) {
    return std::to_string(a) + std::to_string(b) + symbol;
}

std::pair<int, int> zoomPickCell(const std::string& zoomBox, const std::string& pick, int w, int h) {
    if (zoomBox.size() < 2 || (pick.size() != 3 && pick.size() != 2)) return {-1, -1};
    const int bx = digit(zoomBox[0]), by = digit(zoomBox[1]), a = digit(pick[0]), b = digit(pick[1]);
    if (bx < 0 || by < 0 || a < 0 || b < 0 || a >= w || b >= h) return {-1, -1};
    return {bx * w + a, by * h + b};
}

Pz5::Pz5() {
    Label2.foreColour = kRed;
    Label2.fontSize = 9.75;
    Label2.resize(120, 195);
    Label2.setCaption("?");
    Label2.setVisible(false);
    Shape1.borderColour = kGreen;
    Shape1.setVisible(false);
}

bool Pz5::inBox(int a, int b) const { return a >= 0 && b >= 0 && a < boxSide_ && b < boxSide_; }

std::string Pz5::cand(int a, int b) const {
    if (!inBox(a, b) || !box_.cand) return {};
    return box_.cand(box_.x0 + a, box_.y0 + b);
}

bool Pz5::holdsGiven(int a, int b) const {
    return inBox(a, b) && box_.given && box_.given(box_.x0 + a, box_.y0 + b) == 1;
}

void Pz5::open(const ZoomSource& box, const ui::Area& room) {
    if (!loaded) {
        zoomCol = zoomRow = 0;
        Label2.setCaption("?");
        loaded = true;
    }
    // The frame and the label belong to the box of the last use: they come back with the pointer.
    Shape1.setVisible(false);
    Label2.setVisible(false);
    const int n = box.w > 0 && box.w <= kMaxBox && box.h == box.w ? box.w : 0;
    boxSide_ = n;
    form.tag = ZoomBox(box.x0, box.y0, box.w, box.h);
    box_ = box;
    const int W = n * kCell + 500;
    // Put back in its normal state, so that a minimised window takes the box and the keys.
    form.setNormalState();
    form.move(room.left + room.width - W, 100);
    form.resize(W, W + 400);
    // Placed before it is shown: a window on screen but not yet framed would be placed by its inside.
    form.keepInside(room);
    ui::Surface& s = form.surface;
    s.cls();
    form.show();
    form.setCaption("放大輸入視窗");
    s.fontSize = 18;
    for (int k = 0; k <= n; ++k) {
        s.line(200 + kCell * k, 200, 200 + kCell * k, 200 + n * kCell, kDarkGrey);
        s.line(200, 200 + kCell * k, 200 + n * kCell, 200 + kCell * k, kDarkGrey);
        if (k == n) break;
        for (int a = 0; a < n; ++a) {
            s.currentX = 350 + kCell * a;
            s.currentY = 250 + kCell * k;
            s.foreColour = box.given(box.x0 + a, box.y0 + k) == 0 ? kBlue : kBlack;
            const std::string v = box.value(box.x0 + a, box.y0 + k);
            if (!v.empty()) s.print(v);
        }
    }
}

void Pz5::showCell(int c, int r) {
    const int a = c - box_.x0, b = r - box_.y0;
    if (!loaded || !inBox(a, b)) return;
    drawCell(a, b);
    // The label offers what the framed cell now offers.
    if (Shape1.visible()) showCandidate();
}

void Pz5::showAll() {
    if (!loaded) return;
    for (int b = 0; b < boxSide_; ++b)
        for (int a = 0; a < boxSide_; ++a) drawCell(a, b);
}

void Pz5::drawCell(int a, int b) {
    // The whole square with its four lines, as the board window redraws a cell: nothing of a
    // symbol that left the cell stays.
    ui::Surface& s = form.surface;
    const int x = 200 + kCell * a, y = 200 + kCell * b;
    s.clipTo(x, y, kCell, kCell);
    s.fillRect(x, y, kCell, kCell, s.backColour);
    s.line(x, y, x, y + kCell, kDarkGrey);
    s.line(x + kCell, y, x + kCell, y + kCell, kDarkGrey);
    s.line(x, y, x + kCell, y, kDarkGrey);
    s.line(x, y + kCell, x + kCell, y + kCell, kDarkGrey);
    const std::string v = box_.value(box_.x0 + a, box_.y0 + b);
    if (!v.empty()) {
        s.fontSize = 18;
        s.currentX = 150 + x;
        s.currentY = 50 + y;
        s.foreColour = box_.given(box_.x0 + a, box_.y0 + b) == 0 ? kBlue : kBlack;
        s.print(v);
    }
    s.noClip();
}

void Pz5::unload() {
    loaded = false;
    form.hide();
    Shape1.setVisible(false);
    Label2.setVisible(false);
}

void Pz5::Form_MouseMove(int button, int, double x, double y) {
    pointerX_ = x;
    pointerY_ = y;
    const int a = static_cast<int>(std::max<long long>(0, vb::Int((x - 200) / kCell)));
    const int b = static_cast<int>(std::max<long long>(0, vb::Int((y - 200) / kCell)));
    // Beside or below the box, and over a given, there is no cell to type into: no frame, no
    // label, and keys and presses do nothing.
    if (!inBox(a, b) || holdsGiven(a, b)) {
        Shape1.setVisible(false);
        Label2.setVisible(false);
        return;
    }
    Shape1.setVisible(true);
    Label2.setVisible(true);
    Shape1.move(200 + kCell * a, 200 + kCell * b, kCell, kCell);
    Label2.move(Shape1.left + 300, Shape1.top);
    zoomCol = a;
    zoomRow = b;
    showCandidate();
    // Dragging with the right button held erases entries, as on the smaller boards.
    if (button & 2) drawnumb(a, b, "");
}

void Pz5::showCandidate() {
    const std::string c = cand(zoomCol, zoomRow);
    Label2.setCaption(vb::Mid(c, zoomSlot(static_cast<int>(c.size()), pointerX_ - Shape1.left, pointerY_ - Shape1.top, kCell), 1));
}

void Pz5::Form_MouseDown(int button, int, double, double) {
    if (!Shape1.visible()) return;
    const std::string c = cand(zoomCol, zoomRow);
    const std::string& shown = Label2.caption();
    // As on the smaller boards: the left button enters the candidate shown, the right one the
    // second of exactly two.
    if (button == 1 && shown.size() == 1 && c.find(shown) != std::string::npos) drawnumb(zoomCol, zoomRow, shown);
    else if (button == 2 && c.size() == 2) drawnumb(zoomCol, zoomRow, c.substr(1, 1));
}

void Pz5::Form_KeyUp(int keyCode, int, const std::string& typed) {
    if (!Shape1.visible()) return;
    const int N = boxSide_ * boxSide_;
    auto isSymbol = [N](const std::string& t) {
        const int n = puzl::symVal(N, t);
        return t.size() == 1 && n >= 1 && n <= N && puzl::symOf(N, n) == t;
    };
    // Space, Delete, Backspace, and 0 where it is no symbol, erase, as Space and 0 do on the
    // smaller boards.
    if (typed == " " || keyCode == kDeleteKey || keyCode == kBackspaceKey || (typed == "0" && !isSymbol(typed))) {
        drawnumb(zoomCol, zoomRow, "");
        return;
    }
    // The text the key typed, never its code: the keypad's digits type digits and the function
    // keys nothing, and every symbol of the largest board has the key that types it. A key types
    // any symbol of the board, as on the smaller boards.
    std::string t = typed;
    // Below 40 a side the board has no lower-case symbols: a letter types its capital.
    if (N < 40 && t.size() == 1 && t[0] >= 'a' && t[0] <= 'z') t[0] = static_cast<char>(t[0] - 'a' + 'A');
    if (isSymbol(t)) drawnumb(zoomCol, zoomRow, t);
}

void Pz5::drawnumb(int x, int y, const std::string& ch) {
    if (!inBox(x, y) || holdsGiven(x, y) || ch.size() > 1) return;
    // The board window places the pick, or erases the cell for "", and redraws the magnified cell
    // as the board then holds it.
    if (handBack) handBack(ZoomPick(x, y, ch));
}

}  // namespace nbox
