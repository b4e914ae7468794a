#include "variants/pz3.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/formpz.h"
#include "variants/multi_board_text.h"

namespace variants {

namespace {

constexpr int kOrigin = 200;
constexpr int kCanvasCell = 450;  // where the screen has room for it
constexpr ui::Colour kBlue = 16711680;
constexpr ui::Colour kBoxLine = 7368816;
constexpr ui::Colour kCellLine = 12632256;
constexpr ui::Colour kRed = 255;

}  // namespace

Pz3::Pz3(board::Formpz& main) : f_(main) { form.setCaption("重疊 數獨"); }

void Pz3::Command1_Click() {
    const auto record = parseMultiBoardText(f_.List5.tag);
    if (!record) return;  // nothing of a record the canvas cannot hold is taken
    puzl::Module& m = f_.mod;
    form.surface.cls();
    shown_ = {};

    m.subBoardCount = record->count;
    for (size_t b = 0; b < 10; ++b) {
        m.subBoardX[b] = record->x[b];
        m.subBoardY[b] = record->y[b];
        m.subBoardText[b] = record->text[b];
    }
    const int lastY = m.subBoardY[static_cast<size_t>(m.subBoardCount - 1)];
    // Smaller cells where the canvas would not fit the screen's room for windows.
    const ui::Area area = f_.platform.windowArea();
    const int fit = static_cast<int>(std::min((area.height - kOrigin) / (lastY + 11.0), (area.width - kOrigin) / 13.0));
    boardCell = std::min(kCanvasCell, fit);
    m.overlapCellSize = boardCell;
    for (int b = 0; b < m.subBoardCount; ++b) {
        const size_t ub = static_cast<size_t>(b);
        const std::string& t = m.subBoardText[ub];
        for (size_t i = 0; i + 3 <= t.size(); i += 3)
            drawnumb(kOrigin + boardCell * m.subBoardX[ub], kOrigin + boardCell * m.subBoardY[ub], t[i] - '0', t[i + 1] - '0',
                     t.substr(i + 2, 1), 0);
    }
    const int last = m.subBoardCount - 1;
    // Placed beside the main window when a puzzle opens; reloaded by undo or 重試, it stays where
    // the player put it.
    form.resize(13 * boardCell + kOrigin, boardCell * lastY + kOrigin + 11 * boardCell);
    form.keepInside(area);

    ui::Surface& s = form.surface;
    for (int b = 0; b <= last; ++b) {
        const size_t ub = static_cast<size_t>(b);
        m.subBoardText[ub] += "///";
        const int bx = m.subBoardX[ub], by = m.subBoardY[ub];
        // Entries kept through an undo stay entries, drawn as the main window mirrors one.
        const std::string& kept = m.keptEntries[ub];
        for (size_t i = 0; i + 3 <= kept.size(); i += 3) {
            const int col = kept[i] - '0', row = kept[i + 1] - '0';
            if (col < 0 || col > 8 || row < 0 || row > 8) continue;
            m.subBoardText[ub] += kept.substr(i, 3);
            s.currentX = kOrigin + boardCell * (bx + col) + 130;
            s.currentY = kOrigin + boardCell * (by + row) + 10;
            s.fontSize = 18;
            s.foreColour = kRed;
            s.print(kept.substr(i + 2, 1));
        }
        for (int k = 0; k <= 9; ++k) {
            const ui::Colour c = k % 3 == 0 ? kBoxLine : kCellLine;
            s.line(kOrigin + boardCell * (bx + k), kOrigin + boardCell * by, kOrigin + boardCell * (bx + k), kOrigin + boardCell * (by + 9), c);
            s.line(kOrigin + boardCell * bx, kOrigin + boardCell * (by + k), kOrigin + boardCell * (bx + 9), kOrigin + boardCell * (by + k), c);
        }
    }
    m.keptEntries = {};
    m.sharedCand.clear();
    m.overlapMode = true;
    m.pz3Surface = &form.surface;
    for (int b = 0; b <= last; ++b) {
        m.curSubBoard = b;
        selBoard(b);
    }
}

int Pz3::besideMain() const {
    // Right of the main window, as far as the screen allows, rather than at the main window's
    // width from the screen's edge: where it stands when the frames are not known. A backend that
    // knows them keeps it off the main window's frame.
    const ui::Window& main = f_.form;
    const ui::Area area = f_.platform.windowArea();
    return std::max(area.left, std::min(main.left + main.width, area.left + area.width - form.width));
}

void Pz3::drawnumb(int x0, int y0, int col, int row, const std::string& s, ui::Colour colour) {
    if (s.empty()) return;
    ui::Surface& sf = form.surface;
    sf.currentX = x0 + boardCell * col + 180;
    sf.currentY = y0 + boardCell * row + 10;
    sf.fontSize = 18;
    sf.foreColour = colour;
    sf.print(s);
}

void Pz3::selBoard(int b) {
    const puzl::Module& m = f_.mod;
    const size_t ub = static_cast<size_t>(std::clamp(b, 0, 9));
    Shape1.place(kOrigin + boardCell * m.subBoardX[ub], kOrigin + boardCell * m.subBoardY[ub], 9 * boardCell, 9 * boardCell);
    f_.Command1_Click();
}

void Pz3::Command4_Click() {
    puzl::Module& m = f_.mod;
    const int n = std::clamp(m.subBoardCount, 1, 10);
    m.curSubBoard = (std::clamp(m.curSubBoard, 0, 9) + 1) % n;
    selBoard(m.curSubBoard);
}

void Pz3::Form_MouseDown(int, int, double x, double y) {
    // A board handed over mid-solve would pull the board from under the running command.
    if (f_.busy) return;
    const int c = static_cast<int>(std::floor((x - kOrigin) / boardCell));
    const int r = static_cast<int>(std::floor((y - kOrigin) / boardCell));
    const puzl::Module& m = f_.mod;
    const int y1 = m.subBoardY[1];
    const bool right = c >= 3 && c <= 11 && r >= y1 && r <= y1 + 8;  // board 1
    const bool left = c >= 0 && c <= 8;
    int presses = 0;
    if (m.subBoardCount == 2) {
        if (m.curSubBoard == 0 && right) presses = 1;
        else if (m.curSubBoard == 1 && left && r >= 0 && r <= 8) presses = 1;
    } else if (m.subBoardCount == 3) {
        if (m.curSubBoard == 0 && right) presses = 1;
        else if (m.curSubBoard == 0 && left && r >= y1 + 9) presses = 2;
        else if (m.curSubBoard == 1 && left && r < y1) presses = 2;
        else if (m.curSubBoard == 1 && left && r >= y1 + 9) presses = 1;
        else if (m.curSubBoard == 2 && right) presses = 2;
        else if (m.curSubBoard == 2 && left && r < y1) presses = 1;
    }
    for (int k = 0; k < presses; ++k) Command4_Click();
}

bool Pz3::noHints() const { return !f_.hint.empty() && f_.hint[0]->checked(); }

void Pz3::drawCandidates(int x, int y) {
    if (!puzl::SharedCanvas::valid(x, y)) return;
    const std::string& cand = f_.mod.sharedCand(x, y);
    std::string& shown = shown_[static_cast<size_t>(x + 13 * y)];
    // An entry emptied by a digit: the digit was drawn over the candidates.
    if (cand.empty()) {
        shown.clear();
        return;
    }
    ui::Surface& s = form.surface;
    const int px = kOrigin + boardCell * x, py = kOrigin + boardCell * y;
    s.fontSize = 8;
    s.foreColour = kBlue;
    s.fillRect(px + 25, py + 25, boardCell - 80, boardCell - 80, s.backColour);
    s.currentX = px + 30;
    s.currentY = py + 30;
    s.print(cand.substr(0, 4));
    s.currentX = px + 30;
    s.currentY = py + 180;
    if (cand.size() > 4) s.print(cand.substr(4));
    shown = cand;
}

void Pz3::Command2_Click() {
    const puzl::Module& m = f_.mod;
    if (noHints()) {
        // "不提示": no board keeps the candidates drawn at its earlier hand-overs.
        ui::Surface& s = form.surface;
        for (int x = 0; x <= 12; ++x)
            for (int y = 0; y <= 21; ++y)
                if (!m.sharedCand(x, y).empty())
                    s.fillRect(kOrigin + boardCell * x + 25, kOrigin + boardCell * y + 25, boardCell - 80, boardCell - 80, s.backColour);
        shown_ = {};
        return;
    }
    const size_t cur = static_cast<size_t>(std::clamp(m.curSubBoard, 0, 9));
    form.surface.fontSize = 8;
    form.surface.foreColour = kBlue;
    for (int x = 0; x <= 8; ++x)
        for (int y = 0; y <= 8; ++y) drawCandidates(m.subBoardX[cur] + x, m.subBoardY[cur] + y);
}

void Pz3::followCanvas(const std::vector<std::pair<int, int>>& trimmed) {
    if (noHints()) return;
    const puzl::Module& m = f_.mod;
    const size_t cur = static_cast<size_t>(std::clamp(m.curSubBoard, 0, 9));
    auto stale = [&](int x, int y) {
        return puzl::SharedCanvas::valid(x, y) && shown_[static_cast<size_t>(x + 13 * y)] != m.sharedCand(x, y);
    };
    for (int x = 0; x <= 8; ++x)
        for (int y = 0; y <= 8; ++y) {
            const int cx = m.subBoardX[cur] + x, cy = m.subBoardY[cur] + y;
            if (stale(cx, cy)) drawCandidates(cx, cy);
        }
    // The other boards keep what they showed in play, less the digits their units hold now.
    for (const auto& [x, y] : trimmed)
        if (stale(x, y) && !shown_[static_cast<size_t>(x + 13 * y)].empty()) drawCandidates(x, y);
}

void Pz3::Command3_Click() {
    if (printSheet) printSheet();
}

void Pz3::Form_Unload() {
    f_.mod.overlapMode = false;
    // The main window's digit writer must not draw into a closed window.
    f_.mod.pz3Surface = nullptr;
    f_.dropNextBlockCaption();
    f_.dropOverlapCaptions();
    form.hide();
}

}  // namespace variants
