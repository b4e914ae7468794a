// Keyboard and mouse entry on the non-3x3 board, the magnified input window of the large boards
// and the print command.
#include "nbox/box_entry.h"
#include "nbox/box_print.h"
#include "nbox/pz4.h"
#include "print/print_layout.h"
#include "ui/vb.h"

namespace nbox {

namespace {

// Boards up to this side take entry directly; larger ones through the magnified window.
constexpr int kDirectEntry = 30;

}  // namespace

void pz4::Form_KeyUp(int keyCode, int shift) {
    const int N = side();
    if (N > kDirectEntry) return;
    // Only typing moves the cursor, and the frame with it: entry is on release, so a Shift let go
    // before its letter would move it first, and the release of F11 or F12 would take the frame
    // off the cell they have just framed.
    if (!isTypingKey(keyCode, shift)) return;
    const int c = nbCurCol, r = nbCurRow;
    if (nbGiven(c, r) == 1 && !nbValue(c, r).empty()) return;
    const std::string k = keySymbol(keyCode, N);
    if (k == " " || k == "0") {
        enterSymbol(c, r, "");
    } else if (!k.empty() && nbDigits.find(k) != std::string::npos) {
        enterSymbol(c, r, k);
        if (hint->checked()) solveRun();
    }
    const auto [nc, nr] = nextCursor(c, r, N);
    frameCell(nc, nr);
    form.setCaption(keyCaption(nbCurCol, nbCurRow));
}

void pz4::Form_MouseDown(int button, int, double x, double y) {
    const int N = side(), S = nbCellSize;
    const int c = pointerCell(x, S, N), r = pointerCell(y, S, N);
    if (N > kDirectEntry) {
        pz5DrawBox(c / nbBoxW * nbBoxW, r / nbBoxH * nbBoxH);
        return;
    }
    if ((c != nbCurCol || r != nbCurRow) && nbGiven(nbCurCol, nbCurRow) == 0) frameCell(c, r);
    const int cc = nbCurCol, cr = nbCurRow;
    const std::string cand = nbCand(cc, cr);
    if (button == 1 && Label2.visible() && !Label2.caption().empty()) enterSymbol(cc, cr, Label2.caption());
    else if (button == 1 && !cand.empty()) enterSymbol(cc, cr, cand.substr(0, 1));
    else if (button == 2 && vb::Len(cand) == 2) enterSymbol(cc, cr, cand.substr(1, 1));
    if (hint->checked()) solveRun();
}

void pz4::Form_MouseMove(int button, int, double x, double y) {
    const int N = side(), S = nbCellSize;
    if (N > kDirectEntry) return;
    const int c = pointerCell(x, S, N), r = pointerCell(y, S, N);
    if (nbGiven(c, r) == 1 && button == 0) {
        // Keys now fall on the given, which takes none: no frame, no label.
        Label2.setVisible(false);
        Shape1.setVisible(false);
        nbCurCol = c;
        nbCurRow = r;
        return;
    }
    frameCell(c, r);
    Label2.move(Shape1.left + S - 200, N > 15 ? Shape1.top - 10 : Shape1.top + 50);
    Label2.setVisible(true);
    if (button & 2) enterSymbol(c, r, "");
    const std::string cand = LUcase(offeredCandidates(c, r));
    form.setCaption(pointerCaption(c, r, nbValue(c, r), cand));
    const long long i = labelStrip(static_cast<int>(vb::Len(cand)), x, Shape1.left, Shape1.width);
    if (i > 0) Label2.setCaption(vb::Mid(cand, i, 1));
}

void pz4::Label2_Click() {
    if (!nbCand(nbCurCol, nbCurRow).empty() && !Label2.caption().empty()) enterSymbol(nbCurCol, nbCurRow, Label2.caption());
    if (hint->checked()) solveRun();
}

void pz4::enterSymbol(int c, int r, const std::string& s) {
    const std::string before = nbValue(c, r);
    if (nbGiven(c, r) == 1 && !before.empty()) return;
    if (!before.empty()) drawnumb(c, r, "");
    if (!s.empty()) drawnumb(c, r, s);
    if (before.empty() || nbValue(c, r) == before) return;
    // What the solver ruled out with the symbol that left may hold no more: the candidates start
    // again from the board as it stands, as the main board's do after an erase.
    nbsolve::candidatesFromBoard(*this);
    if (!hint->checked()) return;
    const int N = side();
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            if (isEmpty(x, y)) drawnumb(x, y, "");
}

std::string pz4::offeredCandidates(int c, int r) const { return hint->checked() ? nbCand(c, r) : getLb(c, r); }

BoxCells pz4::cells() {
    BoxCells b;
    b.value = [this](int c, int r) { return nbValue(c, r); };
    b.cand = [this](int c, int r) { return nbCand(c, r); };
    b.given = [this](int c, int r) { return nbGiven(c, r); };
    return b;
}

void pz4::pz5DrawBox(int x, int y) {
    const int S = nbCellSize;
    Shape1.move(200 + x * S, 200 + y * S, S * nbBoxW, S * nbBoxH);
    Shape1.setVisible(true);
    ZoomSource box;
    static_cast<BoxCells&>(box) = cells();
    box.cand = [this](int c, int r) { return nbGiven(c, r) == 1 ? std::string() : offeredCandidates(c, r); };
    box.x0 = x;
    box.y0 = y;
    box.w = nbBoxW;
    box.h = nbBoxH;
    pz5.open(box, platform.windowArea());
}

void pz4::Command2_Click() {
    const auto [c, r] = zoomPickCell(pz5.form.tag, Command2Tag, nbBoxW, nbBoxH);
    const int N = side();
    if (c < 0 || r < 0 || c >= N || r >= N) return;
    const std::string symbol = Command2Tag.substr(2, 1);
    enterSymbol(c, r, symbol);
    // As after an entry on the smaller boards: the candidates follow the new symbol.
    if (!symbol.empty() && hint->checked()) solveRun();
}

void pz4::prtdat_Click() {
    const int N = side();
    if (platform.msgBox(printPrompt(N), ui::MB_OKCANCEL | ui::MB_DEFBUTTON2, "列印") != ui::ID_OK) return;
    PrintBoard b;
    static_cast<BoxCells&>(b) = cells();
    b.side = N;
    b.w = nbBoxW;
    b.h = nbBoxH;
    b.title = nbTitle;
    b.hint = hint->checked();
    ui::Surface& printer = platform.printer();
    prtstatus(100, printBoard(printer, b) ? print::printedMessage(printedDocumentName(printer)) : "列印失敗");
}

}  // namespace nbox
