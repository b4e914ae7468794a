// The sheet printer: one puzzle on the printer's page at a given place and scale, and the two
// commands that print the puzzle on the board alone, on half or a third of an A4 page.
#include <optional>
#include <string>

#include "board/formpz.h"
#include "board/module.h"
#include "library/text_files.h"
#include "print/kept_game.h"
#include "print/print_layout.h"
#include "ui/vb.h"

namespace board {

namespace {

constexpr ui::Colour kBlack = 0;
constexpr ui::Colour kRed = 0xFF;

// prnAt takes its colour as text, so the numeric colour is written out in decimal.
std::string colourText(ui::Colour c) { return vb::Str(static_cast<long long>(c)); }

// An index past the end of the menu items counts as unchecked.
bool checked(const std::vector<ui::MenuItem*>& items, size_t i) { return i < items.size() && items[i]->checked(); }

// True when the groups of `tail` fill exactly the cells that `givens` leaves empty: the tail is
// then the puzzle's solution, not entries that belong to it.
bool tailIsSolution(const std::string& givens, const std::string& tail) {
    // The filled array is indexed [column][row]. mark returns false on a digit out of range, on a
    // cell named twice (in one text, or once in the givens and again in the tail), or on a
    // trailing partial group. For example, 30 givens plus 51 tail groups reach 81, so the tail
    // counts as a solution.
    bool filled[9][9] = {};
    int count = 0;
    auto mark = [&](const std::string& text) {
        for (size_t i = 0; i + 3 <= text.size(); i += 3) {
            const char c = text[i], r = text[i + 1], v = text[i + 2];
            if (c < '0' || c > '8' || r < '0' || r > '8' || v < '1' || v > '9') return false;
            bool& cell = filled[c - '0'][r - '0'];
            if (cell) return false;
            cell = true;
            ++count;
        }
        return text.size() % 3 == 0;
    };
    // An empty tail is never a solution, and the tail is marked only after the givens parsed.
    return !tail.empty() && mark(givens) && mark(tail) && count == 81;
}

}  // namespace

std::string Formpz::printRecord() const {
    // A random-filled puzzle carries its solution after the givens: recording both would keep a
    // solved grid. Bank lines join their two parts, and their readers rely on that.
    if (tailIsSolution(givenText, tailText)) return givenText;
    return givenText + tailText;
}

// Every print command runs through runCommand, and the entries appear in the menu in the order
// they are added.
void Formpz::buildPrintMenus() {
    ui::MenuItem& menu = form.menuBar.add("prtmn", "列印");
    prt = &menu.add("prt", "列印 本題  A4  1/2");
    prt3 = &menu.add("prt3", "列印 本題  A4  1/3");
    menu.addSeparator();
    prta4 = &menu.add("prta4", "列印A4 六題 ");
    prta415 = &menu.add("prta415", "列印A4 十二題 ");
    prta416 = &menu.add("prta416", "列印A4 二十題");
    prta4ord = &menu.add("prta4ord", "依序 列印A4  兩題成冊");
    menu.addSeparator();
    prtmark = &menu.add("prtmark", "列印或存檔  註解 資料");
    prt->onClick = [this] { runCommand([this] { prt_Click(); }); };
    prt3->onClick = [this] { runCommand([this] { prt3_Click(); }); };
    prta4->onClick = [this] { runCommand([this] { prta4_Click(); }); };
    prta415->onClick = [this] { runCommand([this] { prta415_Click(); }); };
    prta416->onClick = [this] { runCommand([this] { prta416_Click(); }); };
    prta4ord->onClick = [this] { runCommand([this] { prta4ord_Click(); }); };
    prtmark->onClick = [this] { runCommand([this] { prtmark_Click(); }); };
}

void Formpz::prtqust(int c, int x0, int y0, StrTable digits, IntTable flags, const std::string& record, int mode) {
    ui::Surface& pr = platform.printer();
    const print::ModeStyle& style = print::styleOf(mode);

    // A long mode-4 record prints bare digits at a fixed pitch. The group "357" goes to x0 + 150·3
    // + 50 and y0 + 150·5 + 10, and prints 7. It returns before the log push, so these answers add
    // no pz.txt line.
    if (mode == 4 && vb::Len(record) >= print::kCompactAnswerLength) {
        // A complete answer: its digits alone, in a fixed pitch, and no record.
        pr.fontSize = 8;
        for (size_t i = 0; i + 3 <= record.size(); i += 3) {
            const std::string group = record.substr(i, 3);
            if (group == "///") continue;
            pr.currentX = x0 + print::kAnswerPitch * vb::DigitVal(group[0]) + 50;
            pr.currentY = y0 + print::kAnswerPitch * vb::DigitVal(group[1]) + 10;
            pr.print(group.substr(2, 1));
        }
        return;
    }

    // Each other print queues one log line holding the stamp, the number of groups and the next
    // bank line number. endPrintJob writes it only if the document ends successfully.
    printRecords.push_back(puzl::tempBankLine("# " + puzl::tempBankStamp() + "    " +
                                                  vb::Str(vb::Len(record) / 3) + "    " + vb::Str(lastBankLine + 1),
                                              record));
    pr.fontSize = 10;

    // The shaded boxes sit at box positions (3,0), (0,3), (6,3) and (3,6) in units of c; with c =
    // 700 the top-middle box starts at x0 + 2100.
    if (!noBoxes)
        for (const auto& [bc, br] : {std::pair{3, 0}, {0, 3}, {6, 3}, {3, 6}})
            pr.fillRect(x0 + bc * c, y0 + br * c, 3 * c, 3 * c, print::kBoxShade);

    // The first code character picks the cell's fill. A nonzero second character adds an inner
    // square: with c = 700 it is offset 210 and has side 280.
    if (variantLoaded && !noBoxes) {
        for (int i = 0; i <= 8; ++i)
            for (int j = 0; j <= 8; ++j) {
                const std::string& code = regionCode(i, j);
                if (code.empty()) continue;
                const int X = x0 + c * i, Y = y0 + c * j;
                pr.fillRect(X, Y, c, c, clrkk(static_cast<int>(vb::Val(vb::Left(code, 1))) - 1 + 10));
                const int second = static_cast<int>(vb::Val(vb::Mid(code, 2, 1)));
                if (second > 0) {
                    const int off = static_cast<int>(vb::RoundEven(0.3 * c));
                    const int side = static_cast<int>(vb::RoundEven(0.4 * c));
                    pr.fillRect(X + off, Y + off, side, side, clrkk(second - 1 + 10));
                }
            }
    }

    // The thin lines are drawn after the fills so the shading cannot cover them; the thick bars
    // come last.
    for (int k = 0; k <= 9; ++k) {
        pr.line(x0 + c * k, y0, x0 + c * k, y0 + 9 * c, kBlack);
        pr.line(x0, y0 + c * k, x0 + 9 * c, y0 + c * k, kBlack);
    }

    // This runs before the cell loop, whose mode-10 branch reads the order numbers from the List3
    // lines.
    if (mode == 10) sf005case_Click(1);

    const int digitSize = print::digitSizeIn(pr, style, c);
    const bool showCands = style.candidateSize > 0 && !checked(hint, 0);
    const bool working = checked(hint, 3);
    for (int i = 0; i <= 8; ++i)
        for (int j = 0; j <= 8; ++j) {
            const int X = x0 + c * i, Y = y0 + c * j;
            // Flag 1 prints black and flag 0 blue; any other flag keeps the colour left by the
            // previous cell.
            if (!digits(i, j).empty()) {
                pr.fontSize = digitSize;
                if (flags(i, j) == 1) pr.foreColour = kBlack;
                else if (flags(i, j) == 0) pr.foreColour = print::kBlue;
                pr.currentX = X + style.dx;
                pr.currentY = Y + style.dy;
                pr.print(digits(i, j));
                continue;
            }
            // The first List3 line that starts with the cell's "(column,row)-" is used, for
            // example "(3,5)-" for i = 2 and j = 4. Since i and j never pass 8, the head is always
            // six characters. Its last three characters print in grey as a whole number.
            if (mode == 10) {
                const std::string head = "(" + vb::Str(i + 1) + "," + vb::Str(j + 1) + ")-";
                for (const std::string& line : List3.items()) {
                    if (vb::Left(line, 6) != head) continue;
                    puzl::prnAt(pr, X + 50, Y + c - 200, 8, colourText(print::kOrderGrey),
                                vb::Str(static_cast<long long>(vb::Val(vb::Right(line, 3)))));
                    break;
                }
            }
            // Hint item 3 chooses candText over candRules. The first five characters print at the
            // top, and the rest from the sixth character 150 twips lower.
            if (showCands) {
                pr.foreColour = print::kBlue;
                pr.fontSize = style.candidateSize;
                const std::string& cand = working ? candText(i, j) : candRules(i, j);
                pr.currentX = X + 50;
                pr.currentY = Y + 10;
                pr.print(vb::Left(cand, 5));
                if (cand.size() > 5) {
                    pr.currentX = X + 50;
                    pr.currentY = Y + 160;
                    pr.print(vb::Mid(cand, 6));
                }
            }
        }

    pr.foreColour = kBlack;
    pr.fontSize = 8;
    const std::string variant = List5.text();
    std::string title;
    bool hasTitle = true;
    // The title is chosen in this order: no-box, odd-even, region variant, bank puzzle outside
    // mode 4, and otherwise none.
    if (noBoxes) {
        // A no-box puzzle ends in an empty tag part, or in its own tag "qq".
        const bool noBoxTag = vb::Right(variant, 3) == "///" || vb::Right(variant, 5) == "///qq";
        title = (noBoxTag ? "無九宮格 數獨" : "拼圖數獨") + std::string("  ") + form.tag;
    } else if (oddEvenMode) {
        title = "奇偶數獨  " + form.tag;
    } else if (variantLoaded) {
        title = "彩色數獨";
        // If both tags are present, "///xx" overrides "///zz".
        if (vb::InStr(variant, "///zz") > 0) title = "Disjoint 數獨";
        if (vb::InStr(variant, "///xx") > 0) title = "Diagonal 數獨";
        title += "  " + form.tag;
    } else if (lastBankLine >= 0 && mode != 4) {
        if (bankClass == "#") bankClass.clear();
        title = vb::Str(lastBankLine + 1) + "-" + vb::Str(puzzleLevel) + "   " + bw07(puzzleLevel) + "  " + bankClass;
    } else {
        hasTitle = false;
    }
    if (hasTitle) {
        pr.currentX = x0 + 50;
        pr.currentY = y0 + 9 * c + 30;
        pr.print(title);
    }

    // The date shares the title's baseline, eight cells to the right.
    if (style.date) puzl::prnAt(pr, x0 + 8 * c, y0 + 9 * c + 30, 8, "0", print::rocDate(platform.today()));

    auto bar = [&](int x, int y, int w, int h) { pr.fillRect(x, y, w, h, kBlack); };
    // Each bar is 25 twips wide and starts 10 twips before grid line k, the same margins that
    // digitSizeIn keeps digits clear of.
    auto frame = [&](int k) {
        bar(x0 + c * k - 10, y0, 25, 9 * c);
        bar(x0, y0 + c * k - 10, 9 * c, 25);
    };
    // Standard grids get box bars and return. No-box grids get region borders where neighbouring
    // codes differ, then only the outer frame.
    if (!noBoxes) {
        for (int k : {0, 3, 6, 9}) frame(k);
        return;
    }
    if (variantLoaded) {
        constexpr int w = 20;
        for (int i = 0; i <= 8; ++i)
            for (int j = 0; j <= 8; ++j) {
                const std::string& code = regionCode(i, j);
                if (code.empty()) continue;
                const int X = x0 + c * i, Y = y0 + c * j;
                auto differs = [&](int ni, int nj) { return !ScIsSame(code, regionCode(ni, nj)); };
                if (i > 0 && differs(i - 1, j)) bar(X, Y + w / 2, w, c);
                if (j > 0 && differs(i, j - 1)) bar(X + w / 2, Y, c, w);
                if (i < 8 && differs(i + 1, j)) bar(X + c - w, Y, w, c);
                if (j < 8 && differs(i, j + 1)) bar(X, Y + c - w, c, w);
            }
    }
    frame(0);
    frame(9);
}

// The records are swapped out first, so the queue is empty whatever happens next. A failed
// document discards them. Appending stops at the first failed write and still returns true,
// because the page did print.
bool Formpz::endPrintJob() {
    std::vector<std::string> records;
    records.swap(printRecords);
    ui::Surface& pr = platform.printer();
    if (!pr.endDoc()) {
        prtstatus("列印失敗  (未寫入 pz.txt)", kRed);
        return false;
    }
    for (const std::string& line : records)
        if (!puzl::appendLine(mod.path("pz.txt"), line, true)) {
            prtstatus("已列印, 但 pz.txt 無法寫入", kRed);
            return true;
        }
    prtstatus(print::printedMessage(pr.documentName()), kBlack);
    return true;
}

void Formpz::prt_Click() {
    const std::string hintText = checked(hint, 0) ? "不提示" : "有提示";
    const int answer = platform.msgBox("列印本題 ?  A4  1/2  " + hintText + "\r<是>  提示解題順序 ",
                                       ui::MB_YESNOCANCEL | ui::MB_DEFBUTTON2, "列印");
    if (answer == ui::ID_CANCEL) return;
    int mode = answer == ui::ID_YES ? 10 : 0;
    if (mod.overlapMode) {
        MultiBoardSheet();
        return;
    }
    // Region variants never get the solving order.
    if (mode == 10 && variantLoaded) mode = 0;
    {
        // The solving order solves the game through the board.
        std::optional<KeptGame> keep;
        // The KeptGame is held only for mode 10. It is destroyed at the closing brace, so the
        // board comes back before endPrintJob sets the status line.
        if (mode == 10) keep.emplace(*this, KeptGame::Printed::TheGame);
        // Half a page uses cells of 700 twips with the grid at (800,800).
        prtqust(700, 800, 800, cellDigit, givenFlag, printRecord(), mode);
    }
    endPrintJob();
}

void Formpz::prt3_Click() {
    if (platform.msgBox("列印本題 ? A4  1/3   ", ui::MB_OKCANCEL, "列印") != ui::ID_OK) return;
    if (mod.overlapMode) {
        MultiBoardSheet();
        return;
    }
    // A third of a page uses cells of 600 twips at (100,100) in mode 6. This mode solves nothing,
    // so no KeptGame is needed.
    prtqust(600, 100, 100, cellDigit, givenFlag, printRecord(), 6);
    endPrintJob();
}

}  // namespace board
