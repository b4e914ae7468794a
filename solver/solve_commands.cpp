// The driver turned into commands: the deduction list under the board, one explained step, the
// solve-to-the-end command, the explained solution, and the silent rating built on the step.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "board/formpz.h"
#include "solver/solver.h"
#include "library/text_files.h"
#include "ui/vb.h"

namespace board {

namespace {

constexpr ui::Colour kRed = 0xFF;
constexpr ui::Colour kBlack = 0;
constexpr int kSolveLogCap = 5000;
// A solve step waits for the clock to move on; a clock that never moves (a frozen test clock)
// must not hold the command forever.
constexpr int kMaxPumpsPerWait = 1000;

// Byte offset of character n (0-based) of a UTF-8 text, or its size when it has fewer.
size_t charOffset(std::string_view s, size_t n) {
    // The usual head: no byte of the first n characters' tails continues a character.
    if (n < s.size()) {
        size_t k = 1;
        while (k <= n && (static_cast<unsigned char>(s[k]) & 0xC0) != 0x80) ++k;
        if (k > n) return n;
    }
    size_t i = 0;
    for (; i < s.size() && n > 0; --n) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

std::string_view leftChars(std::string_view s, size_t n) { return s.substr(0, charOffset(s, n)); }

std::string_view rightChars(std::string_view s, size_t n) {
    // From the end: the n-th byte that begins a character. A text that begins inside a character
    // is measured from the front, byte by byte.
    if (n == 0) return s.substr(s.size());
    if (!s.empty() && (static_cast<unsigned char>(s[0]) & 0xC0) != 0x80) {
        for (size_t p = s.size(), seen = 0; p-- > 0;)
            if ((static_cast<unsigned char>(s[p]) & 0xC0) != 0x80 && ++seen == n) return s.substr(p);
        return s;
    }
    const auto len = static_cast<size_t>(vb::Len(s));
    return len <= n ? s : s.substr(charOffset(s, len - n));
}

// Column or row digit of an explanation line's head, counted from 0; -1 when not a digit.
int headIndex(const std::string& line, int pos) { return vb::DigitVal(vb::CharAt(line, pos)) - 1; }

bool boardFull(const MainBoardState& s) {
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r)
            if (s.cellDigit(c, r).empty()) return false;
    return true;
}

// The solve log copied into the deduction list, each item numbered from 001.
void showNumberedLog(Formpz& f) {
    std::vector<std::string> items = f.List1.items();
    f.List3.clear();
    for (size_t j = 0; j < items.size(); ++j)
        f.List3.addItem(items[j] + "   " + vb::ZeroPad(static_cast<long long>(j) + 1, 3));
}

// Solves the board step by step, as far as the steps go, without pauses.
void solveWithoutPauses(Formpz& f) {
    long long len = vb::Len(f.Getss());
    const double n = 80 - static_cast<double>(len) / 3;
    f.List1.clear();
    for (int i = 1; i <= n + 10; ++i) {
        f.solveStep(0);
        const long long now = vb::Len(f.Getss());
        if (now == len) break;
        len = now;
        if (boardFull(f)) break;
    }
}

}  // namespace

void Formpz::buildSolveMenus() {
    ui::MenuItem& hintmn = *hint[0]->parent();
    hintmn.addSeparator();
    sf005case.push_back(&hintmn.add("sf005case", "解答 詳述說明", "Ctrl+F2", 0));
    sf005case.push_back(&hintmn.add("sf005case", "全部 解答 詳述說明", {}, 1));
    look2.push_back(&hintmn.add("look2", "直接解答", "Ctrl+F12", 0));
    for (int i = 0; i < 2; ++i)
        sf005case[static_cast<size_t>(i)]->onClick = [this, i] { runCommand([this, i] { sf005case_Click(i); }); };
    look2[0]->onClick = [this] { runCommand([this] { look2_Click(0); }); };
}

void Formpz::Lst3fsh(int group) {
    const std::string& text = explainText;
    if (group == 0) {
        List3.clear();
        size_t pos = 0;
        for (size_t end; (end = text.find('\r', pos)) != std::string::npos; pos = end + 1)
            List3.addItem(text.substr(pos, end - pos));
        if (List3.listCount() > 0) MeHeight(1);
        return;
    }
    // A line joins the first line of its cell, right after it; a line equal to that first line
    // is dropped. So the lines of one head stay together: the first, then the later ones newest
    // first, and the heads keep the order in which they first came.
    // A head of up to seven bytes is compared as one number, its bytes from the lowest up, found
    // in a small table marked afresh on each call; a long list past its room searches in a row.
    auto keyOf = [](std::string_view head) -> std::uint64_t {
        if (head.size() > 7) return 0;
        std::uint64_t k = std::uint64_t{1} << 63 | std::uint64_t{head.size()} << 56;
        for (size_t i = 0; i < head.size(); ++i) k |= std::uint64_t{static_cast<unsigned char>(head[i])} << (8 * i);
        return k;
    };
    struct Line {
        std::string_view text;
        size_t prev;  // the line of the same group before this one; the group's first has none
    };
    struct Group {
        std::string_view head;
        size_t first, last;
    };
    // Rebuilt after every step of a rating: the buffers keep their room from one call to the next.
    thread_local std::vector<Line> lines;
    thread_local std::vector<Group> groups;      // in the order they first came
    thread_local std::vector<std::uint64_t> keys;  // of each group; 0 for a long head, compared as text
    thread_local std::vector<std::string_view> items;
    struct Slot {
        std::uint64_t key;
        std::uint32_t mark, group;
    };
    constexpr size_t kSlots = 128, kTabled = 64;
    thread_local std::array<Slot, kSlots> table{};
    thread_local std::uint32_t mark = 0;
    if (++mark == 0) {
        table.fill({});
        mark = 1;
    }
    lines.clear();
    groups.clear();
    keys.clear();
    items.clear();
    // Overlapping boards keep the lines of their earlier runs, so a later run can bring back any
    // line of a group, not only its first: there every repeat is dropped. A plain board's text is
    // written afresh by each run, and its list stays as the steps and ratings have always read it.
    const bool anyRepeat = mod.overlapMode;
    auto repeatsGroupLine = [](const Group& grp, std::string_view item) {
        for (size_t k = grp.last; k != grp.first; k = lines[k].prev)
            if (lines[k].text == item) return true;
        return false;
    };
    size_t pos = 0;
    const char* const data = text.data();
    for (const char* e; (e = static_cast<const char*>(std::memchr(data + pos, '\r', text.size() - pos))) != nullptr;
         pos = static_cast<size_t>(e - data) + 1) {
        const std::string_view item(data + pos, static_cast<size_t>(e - data) - pos);
        std::string_view head;
        std::uint64_t key = 0;
        // Most heads are six single-byte characters: then the bytes after the first are plain ASCII.
        // Eight bytes can be read: the line end follows the seventh.
        std::uint64_t w = 0;
        bool plain = false;
        if constexpr (std::endian::native == std::endian::little) {
            if (item.size() >= 7) {
                std::memcpy(&w, item.data(), 8);
                plain = (w & 0x0080808080808000) == 0;
            }
        }
        if (plain) {
            head = item.substr(0, 6);
            key = std::uint64_t{1} << 63 | std::uint64_t{6} << 56 | (w & 0xFFFFFFFFFFFF);
        } else {
            head = leftChars(item, 6);
            key = keyOf(head);
        }
        const size_t count = keys.size();
        size_t g = 0;
        Slot* vacant = nullptr;
        if (key != 0 && count < kTabled) {
            for (size_t h = (key * 0x9E3779B97F4A7C15) >> 57;; h = (h + 1) % kSlots) {
                Slot& s = table[h];
                if (s.mark != mark) {
                    vacant = &s;
                    g = count;
                    break;
                }
                if (s.key == key) {
                    g = s.group;
                    break;
                }
            }
        } else if (key != 0) {
            while (g < count && keys[g] != key) ++g;
        } else {
            while (g < count && !(keys[g] == 0 && groups[g].head == head)) ++g;
        }
        if (g == count) {
            if (vacant) *vacant = {key, mark, static_cast<std::uint32_t>(count)};
            keys.push_back(key);
            groups.push_back({head, lines.size(), lines.size()});
            lines.push_back({item, 0});
            continue;
        }
        Group& grp = groups[g];
        if (lines[grp.first].text == item) continue;
        if (anyRepeat && repeatsGroupLine(grp, item)) continue;
        lines.push_back({item, grp.last});
        grp.last = lines.size() - 1;
    }
    for (const Group& grp : groups) {
        items.push_back(lines[grp.first].text);
        for (size_t k = grp.last; k != grp.first; k = lines[k].prev) items.push_back(lines[k].text);
    }
    List3.setItems(items);
    if (List3.listCount() > 0) MeHeight(1);
}

void Formpz::checkAll() {
    if (explainMode == 0) explainMode = 1;
    reloadsf00(0);
    placedCount = calsfno(candText, 3);
    Lst3fsh(1);
    if (List3.listCount() > 0) {
        const int u = calsfno(candText, 2);
        // Built after every step of a rating: the buffer keeps its room.
        thread_local std::string line;
        if (u == -1) {
            List3.addItem("   有 無解空格 ");
        } else if (u == 0) {
            List3.addItem("   可得全部確定解答");
        } else {
            List3.addText(line.assign("   有   ").append(vb::Str(placedCount)).append("   確定空格 "));
            List3.addText(line.assign("   尚有 ").append(vb::Str(u)).append(" 未確定空格 "));
        }
        prtstatus(line.assign("有   ").append(vb::Str(placedCount)).append("   確定空格 "), kRed);
    } else {
        prtstatus(boardFull(*this) ? "   完成" : "無確定解答", kRed);
    }
    explainMode = 0;
}

void Formpz::solveStep(int locateOnly) {
    explainMode = 1;
    checkAll();
    explainMode = 0;

    const int count = List3.listCount();
    for (int i = 0; i < count; ++i) {
        // Read in place: most lines are passed over; the one acted on is copied below before the
        // entry can touch the list.
        const std::string& line = List3.list(i);
        if (List1.listCount() < kSolveLogCap) List1.addText(line);
        const int c = headIndex(line, 2), r = headIndex(line, 4);
        if (c < 0 || r < 0) continue;  // the summary lines name no cell

        const bool empty = cellDigit(c, r).empty();
        const std::string cand = candText(c, r);
        if (empty && cand.empty()) {
            // A cell that nothing fits: the puzzle or an earlier step is wrong.
            if (diffScore < 20000) diffScore += 32000;
            if (!puzl::appendLine(mod.path("pz_Err.txt"), Getss() + "32000x"))
                prtstatus("pz_Err.txt 無法寫入", kRed);
            continue;
        }
        if (!empty || vb::CharAt(line, 6) != '-' || cand.size() != 1) continue;

        curCol = c;
        curRow = r;
        if (locateOnly != 0) return;
        const int old = diffScore;
        double pts = vb::Val(rightChars(line, 3));
        // A single found first is cheap: its points are shared among the listed lines.
        if (i == 0 && (line.find("剩此數") != std::string::npos || line.find("不可填於") != std::string::npos))
            pts /= count;
        diffScore = static_cast<int>(vb::RoundEven(diffScore + pts));
        const std::string placedLine = ratingMode ? std::string() : line;
        const bool placed = keyDigit(static_cast<unsigned char>(cand[0]));
        placedCount = calsfno(candText, 3);
        if (ratingMode) return;
        form.setCaption(placedLine + "           " + vb::Str(old) + "/" + vb::Str(diffScore) + "/");
        List3.setListIndex(i);
        // A digit the rules refused is no move, here as for the player.
        if (placed) StpN__Wrt(cand);
        prtstatus(form.caption(), kRed);
        return;
    }

    platform.setMousePointer(ui::PointerHourglass);
    if (!boardFull(*this)) {
        MeHeight(1);
        if (ratingMode) diffScore += 30000;
        else form.setCaption("電腦 無法提供 確定的數字  ");
    } else {
        form.setCaption("完成");
    }
    platform.setMousePointer(ui::PointerDefault);
    prtstatus(form.caption(), kRed);
}

void Formpz::look2_Click(int) {
    if (busy) return;
    // Events run between the steps: commands and entries arriving then are ignored (Esc still stops).
    BusyScope guard(*this);

    if (editMode) edittopic_Click();
    hint_Click(3);
    const double t0 = platform.monotonicSeconds();
    stopRequest = false;

    if (mod.overlapMode) {
        for (;;) {
            if (!solver::Chksf1(*this)) lvl_Click();
            if (mod.overlapMode) {
                explainMode = 1;
                candSavedValid = true;
                reloadsf00(0);
                explainMode = 0;
                platform.setMousePointer(ui::PointerHourglass);
                solveStep(0);
                platform.doEvents();
                form.show();
                reloadsf00(0);
            } else {
                ansone_Click();
            }
            form.show();
            platform.doEvents();
            if (stopRequest || unloaded) break;
            if (!solver::Chksf1(*this)) {
                explainMode = 2;
                bool found = false;
                for (int k = 0; k < 5 && !found; ++k) {
                    lvl_Click();
                    found = solver::Chksf1(*this);
                }
                if (!found) {
                    explainMode = 0;
                    platform.setMousePointer(ui::PointerDefault);
                    return;
                }
            }
            explainMode = 0;
        }
        // Left by Esc (or the window closing). The driver ran after the last step, but the
        // candidates written into the cells are older: they are written again.
        explainMode = 0;
        platform.setMousePointer(ui::PointerDefault);
        if (!wtht.empty() && wtht[0]->checked()) wtht_Click(0);
        form.setCaption("數獨  中斷 解答  ");
        prtstatus(form.caption(), kRed);
        stopRequest = false;
        return;
    }

    if (vb::Left(Getss(), 3) == "///") edittopic_Click();
    platform.setMousePointer(ui::PointerDefault);
    candSavedValid = false;
    techTrail.clear();
    form.setCaption("數獨    解答中 .......  (按 ESC 退出) ");
    for (size_t i = 0; i < hint.size() && i <= 3; ++i) hint[i]->setChecked(i == 3);

    long long len = vb::Len(Getss());
    const double n = 80 - static_cast<double>(len) / 3;
    stopRequest = false;
    List1.clear();
    for (int i = 1; i <= n + 10; ++i) {
        solveStep(0);
        if (stopRequest || unloaded) break;
        // Let the board show each step: wait for the clock to move on, serving events meanwhile.
        const double t = platform.monotonicSeconds();
        for (int pumps = 0; pumps < kMaxPumpsPerWait; ++pumps) {
            platform.doEvents();
            if (platform.monotonicSeconds() > t || unloaded) break;
        }
        // An Esc during the wait is seen after the next step.
        if (unloaded) break;
        const long long now = vb::Len(Getss());
        if (now == len) break;  // nothing was placed
        len = now;
        if (boardFull(*this)) break;
    }

    PrtBorder(0);
    platform.setMousePointer(ui::PointerDefault);
    if (boardFull(*this)) {
        const double elapsed = platform.monotonicSeconds() - t0;
        form.setCaption("數獨   解答完成  " + vb::Str(vb::RoundEven(elapsed * 100)));
        showNumberedLog(*this);
        MeHeight(1);
    } else if (stopRequest) {
        // The last step placed its digit after its own driver run: the candidates follow it, as
        // after F12, before they are written into the cells again.
        reloadsf00(0);
        if (!wtht.empty() && wtht[0]->checked()) wtht_Click(0);
        form.setCaption("數獨  中斷 解答  ");
    } else {
        if (!wtht.empty() && wtht[0]->checked()) wtht_Click(0);
        form.setCaption("電腦檢查技巧  無確定解答");
    }
    prtstatus(form.caption(), kRed);
    stopRequest = false;
}

void Formpz::sf005case_Click(int index) {
    if (busy) return;
    BusyScope guard(*this);

    if (editMode) edittopic_Click();
    // As F12 does: overlapping boards go on from the shared candidates, which hold what the other
    // boards found, rather than from this board's rules alone.
    candSavedValid = mod.overlapMode;
    if (index == 0) {
        checkAll();
        return;
    }
    const std::string text = Getss();
    solveWithoutPauses(*this);
    dataloading(text, 0);
    showNumberedLog(*this);
    MeHeight(1);
}

int Formpz::levelno3() { return rate(nullptr); }

int Formpz::levelno3AndSolve(bool& solved) { return rate(&solved); }

int Formpz::rate(bool* solved) {
    BusyScope guard(*this);

    // The steps move the cursor to each cell they fill; the player's next digit belongs to the
    // cell they had chosen.
    const int cursorCol = curCol, cursorRow = curRow;
    diffScore = 1;
    candSavedValid = false;
    ratingSaveInSync = false;
    techTrail.clear();
    List1.clear();
    ui::Surface& s = form.surface;
    const int side = 9 * cellSize;
    s.box(150, 150, 245 + side, 245 + side, kRed);
    s.box(200, 200, 200 + side, 200 + side, kRed);
    const int list3Top = List3.top;
    List3.move(List3.left, 15 * cellSize, List3.width, List3.height);
    platform.doEvents();

    const std::string text = Getss();
    ratingMode = false;
    if (!(hint.size() > 3 && hint[3]->checked())) ratingMode = true;
    // One step less than the empty cells: the last cell adds nothing to the difficulty.
    const double limit = 80 - static_cast<double>(vb::Len(text)) / 3;
    // "直接解答" starts afresh from the same board and takes the same steps: the quiet mode only
    // adds points and shows nothing. It stops at the first step that places nothing (its text
    // keeps its length) or fills the board, and may go on for ten steps past the rating's limit.
    // A step fills no cell but the one it moves the cursor to, so that cell alone tells.
    bool solveEnded = false;
    auto stepStopsSolve = [&] {
        const int col = curCol, row = curRow;
        const bool wasEmpty = cellDigit(col, row).empty();
        solveStep(0);
        const bool filled = (curCol != col || curRow != row || wasEmpty) && !cellDigit(curCol, curRow).empty();
        return !filled || boardFull(*this);
    };
    int steps = 0;
    for (int i = 1; i <= limit; ++i) {
        ++steps;
        if (!solved || solveEnded) {
            solveStep(0);
        } else if (stepStopsSolve()) {
            solveEnded = true;
            *solved = boardFull(*this);
        }
        if (diffScore > 30000) break;
    }
    const int result = diffScore;
    if (solved && !solveEnded) {
        for (int i = steps + 1; i <= limit + 10; ++i)
            if (stepStopsSolve()) break;
        *solved = boardFull(*this);
    }
    // A rating that also solves leaves the board as its quiet steps left it: the hint levels'
    // snapshots follow that board.
    if (ratingMode && solved) solver::narrowHintTables(*this);
    ratingMode = false;
    ratingSaveInSync = false;
    if (!solved) dataloading(text, 0);
    curCol = cursorCol;
    curRow = cursorRow;
    List3.move(List3.left, list3Top, List3.width, List3.height);
    s.box(150, 150, 245 + side, 245 + side, kBlack);
    s.box(200, 200, 200 + side, 200 + side, kBlack);
    diffScore = 0;
    return result;
}

}  // namespace board
