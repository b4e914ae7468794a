/*
 * Prints a non-3x3 board: sides 36, 49, 64 and 81 are cut by pageCalls into blocks that PrtPage
 * draws one per page, and any other side goes on one sheet through printSheet, with candidates in
 * empty cells when asked. Both draw grids from 500 twips with thick bars at box borders, givens in
 * black and other symbols in blue, then the title, and end the document.
 */
#include "nbox/box_print.h"

#include <type_traits>

#include "board/module.h"
#include "nbox/box_display.h"
#include "ui/vb.h"

namespace nbox {

namespace {

constexpr ui::Colour kBlack = 0, kWhite = 16777215;
const std::string kBlackText = "0", kBlueText = "16711680";

// Filled rectangle from a corner with an extent; a zero extent is a hairline.
void bar(ui::Surface& p, int x, int y, int dx, int dy) { p.fillRect(x, y, dx, dy, kBlack); }
void line(ui::Surface& p, int x, int y, int dx, int dy, ui::Colour c = kBlack) { p.line(x, y, x + dx, y + dy, c); }

// Ends the document and tells whether it reached its output, on printers that can tell.
template <class Printer>
bool endPrintJob(Printer& printer) {
    // A printer whose endDoc returns nothing is taken to have printed.
    if constexpr (std::is_same_v<decltype(printer.endDoc()), bool>) return printer.endDoc();
    else return printer.endDoc(), true;
}

}  // namespace

std::string printPrompt(int side) {
    std::string pages;
    if (side == 36) pages = "A4  兩張 ";
    else if (side == 49 || side == 64) pages = "A4  四張 ";
    else if (side == 81) pages = "A4  九張 ";
    return "列印  " + pages;
}

std::vector<PageCall> pageCalls(int side) {
    // Side 36 goes on two pages of 18 columns, 49 as 25 and 24 columns and rows, 64 as four
    // 32-cell quarters, 81 as nine 27-cell blocks at offsets 27*(k%3) and 27*(k/3).
    switch (side) {
        case 36: return {{18, 36, 6, 430, 0, 0, 0}, {18, 36, 6, 430, 18, 0, 1}};
        case 49:
            return {{25, 25, 7, 420, 0, 0, 0}, {24, 25, 7, 420, 25, 0, 1},
                    {25, 24, 7, 420, 0, 25, 2}, {24, 24, 7, 420, 25, 25, 3}};
        case 64:
            return {{32, 32, 8, 330, 0, 0, 0}, {32, 32, 8, 330, 32, 0, 1},
                    {32, 32, 8, 330, 0, 32, 2}, {32, 32, 8, 330, 32, 32, 3}};
        case 81: {
            std::vector<PageCall> calls;
            for (int k = 0; k < 9; ++k) calls.push_back({27, 27, 9, 400, 27 * (k % 3), 27 * (k / 3), k});
            return calls;
        }
        default: return {};
    }
}

// Side 25 is fixed at 420 twips; others lose 10 per step above 16: side 16 gives 600, side 20
// gives 560, side 6 gives 700.
int sheetCellSize(int side) { return side == 25 ? 420 : (16 - side) * 10 + 600; }
int sheetSymbolSize(int side) { return side == 25 ? 14 : 20; }

bool printSheet(ui::Surface& p, const PrintBoard& b) {
    const int n = b.side, S = sheetCellSize(n), size = sheetSymbolSize(n);
    for (int i = 0; i <= n; ++i) {
        // Line i is a 20-twip bar when it starts a box: with boxes 3 wide and 2 high on side 6,
        // rows 0, 2, 4, 6 and columns 0, 3, 6.
        if (b.h > 0 && i % b.h == 0) bar(p, 500, 500 + i * S, n * S, 20);
        else line(p, 500, 500 + i * S, n * S, 0);
        if (b.w > 0 && i % b.w == 0) bar(p, 500 + i * S, 500, 20, n * S);
        else line(p, 500 + i * S, 500, 0, n * S);
    }
    puzl::prnAt(p, 500, 600 + n * S, 8, kBlackText, b.title);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const std::string v = b.value(c, r);
            if (!v.empty()) {
                puzl::prnAt(p, 650 + c * S, 550 + r * S, size, b.given(c, r) == 1 ? kBlackText : kBlueText,
                            LUcase(n, v));
            } else if (b.hint) {
                const std::string q = b.cand(c, r);
                puzl::prnAt(p, 520 + c * S, 520 + r * S, 8, kBlueText, LUcase(n, vb::Mid(q, 1, 5)));
                puzl::prnAt(p, 520 + c * S, 690 + r * S, 8, kBlueText, LUcase(n, vb::Mid(q, 6, 5)));
                puzl::prnAt(p, 520 + c * S, 780 + r * S, 8, kBlueText, LUcase(n, vb::Mid(q, 11)));
            }
        }
    return endPrintJob(p);
}

bool PrtPage(ui::Surface& p, const PrintBoard& b, const PageCall& g, bool last) {
    const int S = g.S;
    // Lines are counted from the whole board's edge (i + r0), so box borders line up across pages;
    // the others are hairlines of zero extent.
    for (int i = 0; i <= g.R; ++i) bar(p, 500, 500 + i * S, g.C * S, (i + g.r0) % g.n == 0 ? 20 : 0);
    for (int i = 0; i <= g.C; ++i) bar(p, 500 + i * S, 500, (i + g.c0) % g.n == 0 ? 20 : 0, g.R * S);
    const int size = S < 350 ? 10 : 12;
    for (int j = 0; j < g.R; ++j)
        for (int i = 0; i < g.C; ++i) {
            const std::string v = b.value(g.c0 + i, g.r0 + j);
            // Large boards print the numbers their symbols stand for.
            const int number = v.size() == 1 ? puzl::symVal(b.side, v) : 0;
            // A cell whose value is not one character or codes no positive number stays blank.
            if (number > 0)
                puzl::prnAt(p, 550 + i * S, 510 + j * S, size,
                            b.given(g.c0 + i, g.r0 + j) == 1 ? kBlackText : kBlueText, std::to_string(number));
        }
    const int fw = g.C * S + 110, fh = g.R * S + 110;
    // Only side 36 has boxes of 6, and there the page side facing the other half is erased,
    // leaving an open edge.
    if (g.n == 6) {
        // The outline, then its side inside the board wiped again.
        p.boxRect(450, 450, fw, fh, kBlack);
        if (g.c0 > 0) line(p, 450, 450, 0, fh, kWhite);
        if (g.c0 + g.C < b.side) line(p, 560 + g.C * S, 450, 0, fh, kWhite);
    } else {
        // Other pages draw only the edges of the whole board: the middle block of side 81 draws
        // none.
        if (g.c0 == 0) line(p, 450, 450, 0, fh);
        if (g.r0 == 0) line(p, 450, 450, fw, 0);
        if (g.c0 + g.C == b.side) line(p, 560 + g.C * S, 450, 0, fh);
        if (g.r0 + g.R == b.side) line(p, 450, 560 + g.R * S, fw, 0);
    }
    // Only the last page prints the title and ends the document, so all pages form one job;
    // earlier pages report success.
    if (last) {
        puzl::prnAt(p, 500, 600 + g.R * S, 8, kBlackText, b.title);
        return endPrintJob(p);
    }
    p.newPage();
    return true;
}

namespace {

// Where the last document went (a file name), on printers that tell.
template <class Printer>
std::string documentNameOf(const Printer& printer) {
    if constexpr (requires { printer.documentName(); }) return printer.documentName();
    else return {};
}

}  // namespace

std::string printedDocumentName(const ui::Surface& printer) { return documentNameOf(printer); }

bool printBoard(ui::Surface& printer, const PrintBoard& board) {
    const std::vector<PageCall> pages = pageCalls(board.side);
    if (pages.empty()) return printSheet(printer, board);
    bool ok = true;
    // PrtPage is called before the && so a failed page does not stop the remaining pages from
    // printing.
    for (size_t i = 0; i < pages.size(); ++i) ok = PrtPage(printer, board, pages[i], i + 1 == pages.size()) && ok;
    return ok;
}

}  // namespace nbox
