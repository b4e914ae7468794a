#include "nbox/pz4.h"

#include <algorithm>

#include "nbox/box_display.h"
#include "nbox/box_record.h"
#include "ui/vb.h"

namespace nbox {

namespace {

constexpr ui::Colour kBlack = 0;
constexpr ui::Colour kRed = 255;
constexpr ui::Colour kGreen = 49152;
constexpr ui::Colour kLightGrey = 12632256;
constexpr ui::Colour kBlue = 16711680;

}  // namespace

pz4::pz4(ui::Platform& p, board::Formpz& m) : platform(p), mainForm(m) {
    form.setCaption("12x12 數獨");
    List5.setVisible(false);
    Label2.foreColour = kRed;
    Label2.fontSize = 9.75;
    Label2.resize(120, 200);
    Label2.setCaption("?");
    Shape1.borderColour = kGreen;
    Shape1.move(600, 600, 975, 975);
    buildMenus();
    buildPlayMenus();
}

void pz4::buildMenus() {
    ui::MenuItem& bar = form.menuBar;
    read = &bar.add("read", "讀取...     ");
    static const char* shapeCaptions[] = {"2 x 3", "2 x 4", "2 x 5", "3 x 4", "3 x 5", "4 x 4", "3 x 3"};
    for (int i = 0; i < 7; ++i) {
        newtopic.push_back(&read->add("newtopic", shapeCaptions[i], {}, i));
        newtopic.back()->onClick = [this, i] { runCommand([this, i] { if (newtopicCommand) newtopicCommand(i); }); };
    }
    read->addSeparator();
    nexttop.push_back(&read->add("nexttop", "上一題", "Ctrl+U", 0));
    nexttop.push_back(&read->add("nexttop", "下一題", "Ctrl+N", 1));
    lastsave = &read->add("lastsave", "最後存檔題");
    read->addSeparator();
    stand = &read->add("stand", "離開 回標準數獨");
    quitend = &read->add("quitend", "結束數獨程式");

    edit = &bar.add("edit", "編輯...   ");
    pastedat = &edit->add("pastedat", "貼上");
    hint = &edit->add("hint", "提示");
    hint->setChecked(true);
    nextone = &edit->add("nextone", "下一手  唯一解 位置", "F11");
    turn3x3 = &edit->add("turn3x3", "3x3 轉回標準畫面");
    save = &edit->add("save", "存檔");
    clsdat = &edit->add("clsdat", "清除");
    edit->addSeparator();
    oneanswer = &edit->add("oneanswer", "下一解答", "F12");
    answer = &edit->add("answer", "全部解答", "Ctrl+F12");
    prtdat = &edit->add("prtdat", "列印");
    retry = &bar.add("retry", "重試");

    stand->onClick = [this] { runCommand([this] { stand_Click(); }); };
    quitend->onClick = [this] { runCommand([this] { quitend_Click(); }); };
    hint->onClick = [this] { runCommand([this] { hint_Click(); }); };
    nextone->onClick = [this] { runCommand([this] { nextone_Click(); }); };
    turn3x3->onClick = [this] { runCommand([this] { turn3x3_Click(); }); };
    // The board is cleared without drawing a cell: with 提示 on, the empty cells then show their
    // candidates.
    clsdat->onClick = [this] { runCommand([this] {
        clsdat_Click();
        if (hint->checked()) redrawAll();
    }); };
    oneanswer->onClick = [this] { runCommand([this] { oneanswer_Click(); }); };
    answer->onClick = [this] { runCommand([this] { answer_Click(); }); };
    retry->onClick = [this] { runCommand([this] { retry_Click(); }); };
}

void pz4::runCommand(const std::function<void()>& body) {
    if (busy || unloaded) return;
    body();
}

void pz4::Form_Load() {
    pastedat->setEnabled(false);
    nbCellSize = static_cast<int>(vb::Int(platform.screenHeight() / 16.0));
    Shape1.move(200, 200, nbCellSize, nbCellSize);
    nbBoxW = 4;
    nbBoxH = 3;
    nbDigits = "123456789ABC";
    resetCells();
    if (newtopicCommand) {
        newtopicCommand(0);
    } else {
        // Until the shape lists exist the window opens on a built-in puzzle of 4 x 3 boxes.
        List5.tag = kFirstRecord;
        Command1_Click();
    }
}

void pz4::clsdat_Click() {
    ui::Surface& s = form.surface;
    s.cls();
    const int N = side();
    for (int i = 0; i <= N; ++i) {
        gridLine(true, i, 0, N);
        gridLine(false, i, 0, N);
    }
    resetCells();
    pz5.showAll();
}

void pz4::gridLine(bool vertical, int i, int from, int to) {
    ui::Surface& s = form.surface;
    const int S = nbCellSize;
    const ui::Colour colour = side() <= 30 ? kBlack : kLightGrey;
    const int unit = vertical ? nbBoxW : nbBoxH;
    const bool thick = unit > 0 && i % unit == 0;
    const int at = 200 + i * S, a = 200 + from * S, length = (to - from) * S;
    if (vertical) {
        if (thick) s.fillRect(at, a, 30, length, colour);
        else s.line(at, a, at, a + length, colour);
    } else {
        if (thick) s.fillRect(a, at, length, 30, colour);
        else s.line(a, at, a + length, at, colour);
    }
}

void pz4::drawnumb(int c, int r, const std::string& s0) {
    const std::string s = nbsolve::drawState(*this, c, r, s0);
    const int N = side();
    const int S = nbCellSize;
    ui::Surface& g = form.surface;
    const int x0 = 200 + c * S, y0 = 200 + r * S;
    // Everything of a cell is painted inside its square, and the square is wiped whole with its
    // grid lines put back: a glyph that reaches over a line or past the cell (the large boards
    // draw from the cell's very corner) leaves nothing behind once the cell is emptied.
    g.clipTo(x0, y0, S, S);
    g.fillRect(x0, y0, S, S, g.backColour);
    gridLine(true, c, r, r + 1);
    gridLine(true, c + 1, r, r + 1);
    gridLine(false, r, c, c + 1);
    gridLine(false, r + 1, c, c + 1);
    if (vb::Len(s) == 1) {
        int size, x, y;
        if (N > 70) { size = 8; x = 0; y = 0; }
        else if (N > 60) { size = 8; x = 10; y = 10; }
        else if (N > 40) { size = 10; x = 50; y = 10; }
        else if (N > 30) { size = 12; x = 50; y = 10; }
        else if (N > 20) { size = 16; x = 150; y = 40; }
        else { size = 24; x = 150 + (16 - N) * 10; y = 40 + (16 - N) * 10; }
        // Cells made smaller to fit the screen take their symbols smaller alike.
        g.fontSize = size * symbolScale;
        g.currentX = x0 + static_cast<int>(x * symbolScale);
        g.currentY = y0 + static_cast<int>(y * symbolScale);
        g.foreColour = nbGiven(c, r) == 0 ? kBlue : kBlack;
        g.print(LUcase(s));
        g.noClip();
        frameCell(c, r);
        Label2.setVisible(false);
    } else {
        if (hint->checked()) {
            const std::string cand = nbCand(c, r);
            g.fontSize = 8;
            g.foreColour = kBlue;
            for (int line = 0; line < 3; ++line) {
                const std::string part = vb::Mid(cand, 1 + 5 * line, 5);
                if (part.empty()) break;
                g.currentX = 250 + c * S;
                g.currentY = 250 + r * S + 150 * line;
                g.print(LUcase(part));
            }
        }
        g.noClip();
    }
    pz5.showCell(c, r);
}

std::string pz4::LUcase(const std::string& s) const { return nbox::LUcase(side(), s); }

void pz4::redrawAll() {
    const int N = side();
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) {
            if (hint->checked()) getnumb(c, r);
            drawnumb(c, r, nbValue(c, r));
        }
}

void pz4::hint_Click() {
    if (side() > 20) return;
    hint->setChecked(!hint->checked());
    redrawAll();
}

void pz4::prtstatus(int x, const std::string& s) {
    ui::Surface& g = form.surface;
    const int H = form.height, W = form.width;
    g.fillRect(x, H - 1050, W, 300, g.backColour);
    g.currentX = x;
    g.currentY = H - 1050;
    g.fontSize = 10;
    g.foreColour = kBlack;
    if (!s.empty()) g.print(s);
}

void pz4::Command1_Click() {
    const std::string rec = List5.tag;
    BoxRecordHeader h = readRecordHeader(rec);
    const int before = side();
    nbBoxW = h.w;
    nbBoxH = h.h;
    const int N = side();
    double cell = vb::Int(platform.screenHeight() / static_cast<double>(N + 4));
    if (N == 36) cell -= 30;
    if (N == 49) cell -= 25;
    if (N == 64) cell -= 20;
    // Smaller cells where the window would not fit the screen's room for windows (its panels,
    // title bar, menu and status strip): the screen height alone leaves the last rows off it.
    const ui::Area area = platform.windowArea();
    const double full = cell;
    if (N > 0) {
        const double fit = std::min((area.height - 1400) / double(N), (area.width - 500) / double(N));
        cell = std::min(cell, static_cast<double>(vb::Int(fit)));
    }
    nbCellSize = static_cast<int>(cell);
    symbolScale = full > 0 ? std::min(1.0, cell / full) : 1.0;
    Shape1.move(200, 200, nbCellSize, nbCellSize);
    nbCurCol = nbCurRow = 0;  // the cell of the frame
    // A maximised or minimised window keeps the size of the board it showed, and the status line is
    // drawn from that size: a board of another side would be cut off and crossed by it. The window
    // takes the new board's own size instead, in its normal state.
    if (N != before && form.state() != ui::Window::State::Normal) form.setNormalState();
    // Window sizes in 32 bits: tall screens give sizes past the 16-bit range.
    if (form.state() == ui::Window::State::Normal) {
        form.resize(nbCellSize * N + 500, nbCellSize * N + 1400);
        form.keepInside(area);
    }
    nbDigits.clear();
    for (int n = 1; n <= N; ++n) nbDigits += sym(n);
    clsdat_Click();
    for (const RecordCell& cell3 : readRecordCells(rec, h)) {
        nbGiven(cell3.x, cell3.y) = cell3.given ? 1 : 0;
        drawnumb(cell3.x, cell3.y, cell3.sym);
    }
    if (N >= 31) {
        if (pz5Draw) pz5Draw(0, 0);
    } else if (pz5Unload) {
        pz5Unload();
    }
    if (hint->checked()) solveRun();
}

void pz4::stepMessage(const std::string& text) { platform.msgBox(text, ui::MB_OK, ""); }

long long pz4::recordLength() const { return vb::Len(List5.tag); }

void pz4::frameCell(int x, int y) {
    Shape1.move(200 + nbCellSize * x, 200 + nbCellSize * y, nbCellSize, nbCellSize);
    Shape1.setVisible(true);
    nbCurCol = x;
    nbCurRow = y;
}

bool pz4::findSingle(int& x, int& y) const { return nbsolve::findSingle(*this, x, y); }

}  // namespace nbox
