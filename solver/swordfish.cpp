// Rungs k10 and k11: Swordfish. Three lines (rows or columns) that allow a digit only in the
// same three positions hold it there, one each, so every other line loses the digit at those
// positions. k10 starts from a line of exactly three places; k11 joins three lines of two places.
#include <cstdint>
#include <array>
#include <bit>
#include <string>

#include "solver/digit_map_ops.h"
#include "solver/solver.h"
#include "solver/technique_util.h"

namespace solver {
namespace {

constexpr ui::Colour kDarkRed = 64;

enum class Form { BaseLine, TwoPlace };

class Swordfish {
public:
    Swordfish(Ctx& x, Form form) : x_(x), s_(x.s), form_(form) {}

    bool run() {
        // The base line form looks at rows first, the two-place form at columns first.
        const bool rowsFirst = form_ == Form::BaseLine;
        mapmask::BoardPlaces places(x_);
        for (int d = 1; d <= 9; ++d) {
            if (s_.placedCount >= 1 && s_.explainMode != 2) return result_;
            dc_ = static_cast<char>('0' + d);
            bool wrote = true;
            const mapmask::Mask first = places.fetch(d, &wrote);
            const int cutsBefore = cuts_;
            pass(first, rowsFirst);
            if (cuts_ != cutsBefore) places.markWritten();
            // A board left as it was gives the same map again, without writing.
            pass(wrote || cuts_ != cutsBefore ? places.fetch(d) : first, !rowsFirst);
        }
        return result_;
    }

private:
    // The map is read once: removals of this pass do not change the places it tests.
    void pass(const mapmask::Mask& map, bool rows) {
        rows_ = rows;
        unsigned places[9] = {};
        for (int r = 0; r <= 8; ++r) {
            const unsigned bits = map.rows[static_cast<size_t>(r)];
            if (rows) places[r] = bits;
            else
                for (unsigned rest = bits; rest != 0; rest &= rest - 1) places[__builtin_ctz(rest)] |= 1u << r;
        }
        if (form_ == Form::BaseLine) {
            for (int a = 0; a <= 8; ++a) {
                if (tech::bits9(places[a]) != 3) continue;
                const unsigned three = places[a];
                // A line passes when none of its places lies outside the three positions.
                for (int b = 0; b <= 8; ++b) {
                    if (b == a || (places[b] & ~three) != 0) continue;
                    for (int c = 0; c <= 8; ++c)
                        if (c != a && c != b && (places[c] & ~three) == 0) clearOthers(a, b, c, three);
                }
            }
        } else {
            for (int a = 0; a <= 8; ++a) {
                if (tech::bits9(places[a]) != 2) continue;
                for (int b = 0; b <= 8; ++b) {
                    if (b == a || tech::bits9(places[b]) != 2) continue;
                    for (int c = 0; c <= 8; ++c) {
                        if (c == a || c == b || tech::bits9(places[c]) != 2) continue;
                        const unsigned joined = places[a] | places[b] | places[c];
                        if (tech::bits9(joined) == 3) clearOthers(a, b, c, joined);
                    }
                }
            }
        }
    }

    int cellCol(int line, int pos) const { return rows_ ? pos : line; }
    int cellRow(int line, int pos) const { return rows_ ? line : pos; }

    void clearOthers(int a, int b, int c, unsigned positions) {
        int pos[3], n = 0;
        for (int p = 0; p <= 8; ++p)
            if (positions & (1u << p)) pos[n++] = p;
        for (int e = 0; e <= 8; ++e) {
            if (e == a || e == b || e == c) continue;
            bool lineChanged = false;
            for (int p : pos) {
                const int col = cellCol(e, p), row = cellRow(e, p);
                std::string& cand = s_.candText(col, row);
                if (!s_.cellDigit(col, row).empty() || !tech::holds(cand, dc_)) continue;
                std::string old;
                if (s_.explainMode != 0) old = cand;
                // No look at how many candidates are left: a contradictory board can lose its last.
                tech::cutDigit(cand, dc_);
                ++cuts_;
                result_ = true;
                lineChanged = true;
                if (s_.explainMode != 0) {
                    explain(col, row, old, a, b, c, pos);
                    if (s_.drawMarks && s_.placedCount < 2) draw(a, b, c, pos);
                }
            }
            if (s_.ratingMode && lineChanged) s_.diffScore += 300;
        }
    }

    static void appendList(std::string& out, int n0, int n1, int n2) {
        out += static_cast<char>('1' + n0);
        out += ',';
        out += static_cast<char>('1' + n1);
        out += ',';
        out += static_cast<char>('1' + n2);
        out += "  ";
    }

    void explain(int col, int row, const std::string& old, int a, int b, int c, const int* pos) {
        const std::string& cand = s_.candText(col, row);
        const bool single = cand.size() == 1;
        std::string& out = s_.explainText;
        tech::appendHead(out, col, row);
        if (single) {
            out += '-';
            out += cand;
        }
        out += "   ";
        out += old;
        out += "  刪除 ";
        out += dc_;
        if (form_ == Form::BaseLine && rows_) {
            out += " 三鏈式橫列  位置 X: ";
            appendList(out, pos[0], pos[1], pos[2]);
            out += " Y: ";
            appendList(out, c, b, a);
        } else if (form_ == Form::BaseLine) {
            out += " 三鏈式直行  位置X: ";
            appendList(out, c, b, a);
            out += "  Y: ";
            appendList(out, pos[0], pos[1], pos[2]);
        } else if (!rows_) {
            out += " 三鏈2式直行  位置X: ";
            appendList(out, c, b, a);
            out += "  Y: ";
            appendList(out, pos[0], pos[1], pos[2]);
        } else {
            out += " 三鏈2式橫列  位置Y: ";
            appendList(out, c, b, a);
            out += "  X: ";
            appendList(out, pos[0], pos[1], pos[2]);
        }
        if (single) out += " /  500";
        s_.diffScore += 30;
        out += tech::kLineEnd;
    }

    // A bar in every cell of the three lines that still holds the digit.
    void draw(int a, int b, int c, const int* pos) {
        ui::Surface& g = x_.screen;
        const double cs = s_.cellSize;
        for (int line : {c, b, a})
            for (int k = 0; k < 3; ++k) {
                const int col = cellCol(line, pos[k]), row = cellRow(line, pos[k]);
                if (!tech::holds(s_.candText(col, row), dc_)) continue;
                const double x1 = cs * col + 400, y1 = cs * row + 400;
                const double w = rows_ ? cs * 0.5 : 50, h = rows_ ? 50 : cs * 0.5;
                g.box(tech::twips(x1), tech::twips(y1), tech::twips(x1 + w), tech::twips(y1 + h), kDarkRed);
            }
    }

    Ctx& x_;
    MainBoardState& s_;
    const Form form_;
    bool rows_ = true;
    char dc_ = '1';
    int cuts_ = 0;
    bool result_ = false;
};

}  // namespace

bool reloadsf055(Ctx& x) { return Swordfish(x, Form::BaseLine).run(); }
bool reloadsf056(Ctx& x) { return Swordfish(x, Form::TwoPlace).run(); }

}  // namespace solver
