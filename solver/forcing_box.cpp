// Forcing over the places of a digit in a box: when a digit has two or three places in a box, one
// of them holds it, so a cell outside the box that every one of these assumptions rules out
// cannot hold the digit.
#include <array>
#include <string>

#include "solver/digit_map_ops.h"
#include "solver/solver.h"
#include "solver/technique_util.h"

namespace solver {

namespace {

constexpr ui::Colour kRed = 255;

int placeColumn(int b, int p) { return 3 * (b % 3) + p % 3; }
int placeRow(int b, int p) { return 3 * (b / 3) + p / 3; }

void markPlace(Ctx& x, int c, int r) {
    const double cs = x.s.cellSize;
    const double left = 200 + cs * c + 0.3 * cs, top = 200 + cs * r + 0.3 * cs;
    x.screen.box(tech::twips(left), tech::twips(top), tech::twips(left + 0.3 * cs), tech::twips(top + 0.3 * cs), kRed);
}

void removeDigit(Ctx& x, int c, int r, char d, int b, const std::string& places) {
    MainBoardState& s = x.s;
    std::string& cand = s.candText(c, r);
    const std::string old = cand;
    tech::cutDigit(cand, d);
    const bool single = cand.size() == 1;
    if (s.cellDigit(c, r).empty() && single) ++s.placedCount;
    const bool three = places.size() == 3;
    if (s.explainMode != 0) {
        std::string line;
        tech::appendHead(line, c, r);
        if (single) line += "-" + cand;
        line += "  " + old;
        line += three ? "  假設 三組數字 " : "   假設 兩組數字 ";
        line += d;
        line += three ? " 起點測試   " : " 起點測試  ";
        for (const char pc : places) {
            const int p = pc - '0';
            tech::appendHead(line, placeColumn(b, p), placeRow(b, p));
            if (s.drawMarks && s.placedCount < 2) markPlace(x, placeColumn(b, p), placeRow(b, p));
        }
        line += "  此位置都不可 ";
        if (single) line += " /  800";
        s.explainText += line + tech::kLineEnd;
        s.diffScore += 30;
    }
    if (s.ratingMode) s.diffScore += three ? 500 : 200;
}

// The assumptions at the n places of `places` in box b; true after the first removal.
bool caseTest(Ctx& x, mapmask::FreshMaps& source, int d, int b, const std::string& places) {
    MainBoardState& s = x.s;
    const size_t n = places.size();
    std::array<mapmask::Mask, 3> cases;
    // All fresh maps are fetched before the first assumption is followed.
    for (size_t k = 0; k < n; ++k) cases[k] = source.fetch();
    // Fetches only ever narrow the board, so a cell that holds the digit now is a place of the
    // last fetched map.
    const mapmask::Mask lastFetched = cases[n - 1];
    for (size_t k = 0; k < n; ++k) mapmask::assume(s, cases[k], b, places[k] - '0', places);
    const char dc = static_cast<char>('0' + d);
    // Cells some assumption leaves open, and the box itself, are passed over.
    std::array<unsigned, 9> skip{};
    unsigned left = 0;  // columns with a place outside skip
    for (int r = 0; r <= 8; ++r) {
        auto& row = skip[static_cast<size_t>(r)];
        for (size_t k = 0; k < n; ++k) row |= cases[k].rows[static_cast<size_t>(r)];
        if (r / 3 == b / 3) row |= 7u << (3 * (b % 3));
        row |= ~static_cast<unsigned>(lastFetched.rows[static_cast<size_t>(r)]) & 0x1FFu;
        left |= ~row & 0x1FFu;
    }
    if (left == 0) return false;
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r) {
            if ((skip[static_cast<size_t>(r)] >> c) & 1u) continue;
            const std::string& cand = s.candText(c, r);
            if (!tech::holds(cand, dc) || !s.cellDigit(c, r).empty() || cand.size() < 2) continue;
            removeDigit(x, c, r, dc, b, places);
            return true;
        }
    return false;
}

}  // namespace

bool reloadsf07(Ctx& x) {
    MainBoardState& s = x.s;
    if (s.noBoxes) return false;
    // The board is written only by the removal that ends the call.
    mapmask::BoardPlaces board(x);
    for (int d = 1; d <= 9; ++d) {
        if (s.placedCount >= 1 && s.explainMode != 2) return false;
        mapmask::FreshMaps source(x, d, &board);
        const mapmask::Mask base = source.fetch();
        for (int b = 0; b <= 8; ++b) {
            std::string places;
            for (int p = 0; p <= 8; ++p)
                if (base.at(placeColumn(b, p), placeRow(b, p))) places += static_cast<char>('0' + p);
            if (places.size() != 2 && places.size() != 3) continue;
            if (caseTest(x, source, d, b, places)) return true;
        }
    }
    return false;
}

}  // namespace solver
