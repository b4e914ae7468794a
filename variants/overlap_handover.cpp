// Opening an overlapping puzzle from the main window, and the hand-over of the board in play to
// the main window with the merge of its candidates into the shared canvas.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/formpz.h"
#include "variants/overlap_sync.h"
#include "variants/pz3.h"

namespace variants {

void mergeWithCanvas(board::Formpz& f) {
    puzl::Module& m = f.mod;
    const size_t cur = static_cast<size_t>(std::clamp(m.curSubBoard, 0, 9));
    const int ox = m.subBoardX[cur], oy = m.subBoardY[cur];
    for (int x = 0; x <= 8; ++x)
        for (int y = 0; y <= 8; ++y) {
            std::string& canvas = m.sharedCand(ox + x, oy + y);
            std::string& cand = f.candText(x, y);
            if (!f.cellDigit(x, y).empty()) {
                canvas.clear();
                cand.clear();
            } else if (canvas.empty()) {
                canvas = cand;
            } else {
                std::string common;
                for (char d : cand)
                    if (canvas.find(d) != std::string::npos) common += d;
                canvas = common;
                cand = common;
            }
        }
}

std::vector<std::pair<int, int>> dropHeldDigits(puzl::Module& m) {
    constexpr int kW = 13, kH = 22;
    // The digit of every canvas cell, from the givens and entries of every board that holds it.
    std::array<char, kW * kH> digit{};
    const int count = std::clamp(m.subBoardCount, 1, static_cast<int>(m.subBoardText.size()));
    for (int b = 0; b < count; ++b) {
        const size_t ub = static_cast<size_t>(b);
        const std::string& t = m.subBoardText[ub];
        for (size_t i = 0; i + 3 <= t.size(); i += 3) {
            const int c = t[i] - '0', r = t[i + 1] - '0';
            const char d = t[i + 2];
            const int X = m.subBoardX[ub] + c, Y = m.subBoardY[ub] + r;
            if (c < 0 || c > 8 || r < 0 || r > 8 || d < '1' || d > '9' || !puzl::SharedCanvas::valid(X, Y)) continue;
            digit[static_cast<size_t>(X + kW * Y)] = d;
        }
    }
    // What the row, column and box of each cell hold, on each board that holds it: one bit a digit.
    std::array<unsigned, kW * kH> held{};
    for (int b = 0; b < count; ++b) {
        const size_t ub = static_cast<size_t>(b);
        const int ox = m.subBoardX[ub], oy = m.subBoardY[ub];
        auto at = [&](int c, int r) -> unsigned {
            const int X = ox + c, Y = oy + r;
            if (!puzl::SharedCanvas::valid(X, Y)) return 0;
            const char d = digit[static_cast<size_t>(X + kW * Y)];
            return d ? 1u << (d - '0') : 0;
        };
        std::array<unsigned, 9> row{}, col{}, box{};
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c) {
                const unsigned bit = at(c, r);
                row[static_cast<size_t>(r)] |= bit;
                col[static_cast<size_t>(c)] |= bit;
                box[static_cast<size_t>(r / 3 * 3 + c / 3)] |= bit;
            }
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c) {
                const int X = ox + c, Y = oy + r;
                if (!puzl::SharedCanvas::valid(X, Y)) continue;
                held[static_cast<size_t>(X + kW * Y)] |=
                    row[static_cast<size_t>(r)] | col[static_cast<size_t>(c)] | box[static_cast<size_t>(r / 3 * 3 + c / 3)];
            }
    }
    std::vector<std::pair<int, int>> changed;
    for (int Y = 0; Y < kH; ++Y)
        for (int X = 0; X < kW; ++X) {
            std::string& entry = m.sharedCand(X, Y);
            if (entry.empty()) continue;
            const size_t k = static_cast<size_t>(X + kW * Y);
            const size_t before = entry.size();
            if (digit[k]) entry.clear();
            else std::erase_if(entry, [&](char ch) { return ch >= '1' && ch <= '9' && (held[k] >> (ch - '0') & 1u); });
            if (entry.size() != before) changed.emplace_back(X, Y);
        }
    return changed;
}

}  // namespace variants

namespace board {

namespace {
constexpr const char* kNextBlock = "下一區塊";
constexpr const char* kOverlapCaption = "重疊";
}  // namespace

variants::Pz3& Formpz::pz3Window() {
    if (!pz3win) {
        pz3win = std::make_shared<variants::Pz3>(*this);
        pz3win->printSheet = [this] { runCommand([this] { MultiBoardSheet(); }); };
        if (pz3Created) pz3Created(*pz3win);
    }
    return *pz3win;
}

void Formpz::unloadPz3() {
    // Every puzzle that takes the main board leaves the overlapping boards this way, the window
    // with them: left open, a click on it would hand one of the old boards over.
    if (pz3win && (mod.overlapMode || pz3win->form.visible())) pz3win->Form_Unload();
    mod.overlapMode = false;
}

void Formpz::dropNextBlockCaption() {
    if (lvl->caption() == kNextBlock) lvl->setCaption("");
}

void Formpz::dropOverlapCaptions() {
    auto namesOverlap = [](const std::string& caption) { return caption.rfind(kOverlapCaption, 0) == 0; };
    if (namesOverlap(form.caption())) form.setCaption("數獨");
    if (namesOverlap(puzzleCaption)) puzzleCaption = "數獨";
}

void Formpz::puzldouble_Click() {
    for (auto* item : colorpuzlku) item->setChecked(false);
    pztriple->setChecked(false);
    colors->setChecked(false);
    for (auto* item : ranqt) item->setChecked(false);
    puzldouble->setChecked(true);
    for (size_t i = 0; i < hint.size(); ++i) hint[i]->setChecked(i == 3);
    lvl->setCaption(kNextBlock);
    lvl->setEnabled(true);

    Listload("DB");
    const int n = List5.listCount();
    if (n == 0) return;
    const int k = pickListLine(n);
    List5.setListIndex(k);
    List5.tag = Exange3str(List5.list(k));
    freshGame();

    // The window is shown only once the whole record is loaded and handed over.
    auto keep = pz3Window().shared_from_this();
    keep->Command1_Click();
    keep->form.setCaption("重疊 數獨  " + std::to_string(k + 1) + "/" + std::to_string(n));
    // Not the caption of the puzzle before, a variant perhaps, under a plain board.
    form.setCaption(keep->form.caption());
    rememberPuzzleCaption();
    keep->form.moveBeside(keep->besideMain(), 100);
    keep->form.keepInside(platform.windowArea());
    // Beside the main window, which keeps the keyboard: the boards are played there.
    keep->form.showInactive();
    form.show();
}

void Formpz::Command1_Click() {
    clearVariantFlags();
    // A variant's letter left in the Tag would save this plain board as that variant.
    form.tag.clear();
    // The moves stay: undo reaches them on whichever board they were made.
    candSavedValid = false;
    // The steps explained are this board's: the lines of the board before name its cells.
    explainText.clear();
    Label3.setCaption("");
    givenText.clear();
    tailText.clear();
    bankClass.clear();

    const size_t cur = static_cast<size_t>(std::clamp(mod.curSubBoard, 0, 9));
    dataloading(mod.subBoardText[cur], 0);

    variants::mergeWithCanvas(*this);
    wtht_Click(0);
    if (pz3win) pz3win->Command2_Click();
}

void Formpz::followOverlapCanvas() {
    const auto trimmed = variants::dropHeldDigits(mod);
    if (pz3win) pz3win->followCanvas(trimmed);
}

}  // namespace board
