// Rung k8, one digit at a time: the box/line reductions read from the digit's map, then X-Wing
// rectangles. Two rows (columns) that allow the digit in exactly the same two columns (rows)
// must hold it in those two places, so the two columns (rows) lose it everywhere else.
#include <optional>
#include <string>

#include "solver/digit_map_ops.h"
#include "solver/solver.h"
#include "solver/technique_util.h"

namespace solver {
namespace {

constexpr ui::Colour kDarkGrey = 0x404040;
constexpr ui::Colour kRed = 0x0000FF;

class XWing {
public:
    explicit XWing(Ctx& x) : x_(x), s_(x.s) {}

    bool run() {
        // Every write of this rung sets changed_.
        mapmask::BoardPlaces places(x_);
        for (int d = 1; d <= 9; ++d) {
            if (s_.placedCount >= 1 && s_.explainMode != 2) return result_;
            dc_ = static_cast<char>('0' + d);
            mapmask::Mask map = places.fetch(d);
            changed_ = false;
            if (!s_.noBoxes) boxLinePass(map);
            if (changed_) {
                result_ = true;
                places.markWritten();
                map = places.fetch(d);
            }
            changed_ = false;
            // Both forms read the same map: the column form does not see the row form's cuts.
            if (rectangles(map, true) || rectangles(map, false)) return true;
            if (changed_) {
                result_ = true;
                places.markWritten();
                places.fetch(d);  // for the hidden singles the cuts may have left
            }
        }
        return result_;
    }

private:
    // The map is not refetched during the pass, so later cells still see places already cut.
    // The four tests read the places as row masks, which the cuts leave alone.
    void boxLinePass(const mapmask::Mask& places) {
        unsigned rows[9] = {};
        for (int y = 0; y <= 8; ++y) rows[y] = places.rows[static_cast<size_t>(y)];
        // The cuts read the places as a table of texts, made only when a test asks for a cut.
        std::optional<DigitMap> map;
        auto cut = [&](int x, int y, int kind) {
            if (!map) {
                map.emplace();
                for (int r = 0; r <= 8; ++r)
                    for (int c = 0; c <= 8; ++c)
                        if (places.at(c, r)) (*map)(c, r) = std::string(1, dc_);
            }
            if (reloadsf052(x_, *map, x, y, kind)) changed_ = true;
        };
        const unsigned bands[3] = {rows[0] | rows[1] | rows[2], rows[3] | rows[4] | rows[5], rows[6] | rows[7] | rows[8]};
        for (int y = 0; y <= 8; ++y) {
            const int band = y / 3, r0 = 3 * band;
            const unsigned outsideBand = bands[(band + 1) % 3] | bands[(band + 2) % 3];
            const unsigned boxOtherRows = rows[r0 + (y + 1) % 3] | rows[r0 + (y + 2) % 3];
            const unsigned box = bands[band];
            for (unsigned rest = rows[y]; rest != 0; rest &= rest - 1) {
                const int x = __builtin_ctz(rest);
                const unsigned stack = 7u << (3 * (x / 3));
                // Row y outside the box; the box outside row y; column x outside the band; the
                // box outside column x.
                const bool t1 = (rows[y] & ~stack) == 0, t3 = (boxOtherRows & stack) == 0;
                if (t1 && !t3) {
                    cut(x, y, 7);
                } else if (t3 && !t1) {
                    cut(x, y, 5);
                }
                const bool t2 = ((outsideBand >> x) & 1u) == 0, t4 = (box & stack & ~(1u << x)) == 0;
                if (t2 && !t4) {
                    cut(x, y, 8);
                } else if (t4 && !t2) {
                    cut(x, y, 6);
                }
            }
        }
    }

    // Row form (rows as lines, columns as positions) or column form. True when a propagated
    // single ends the whole call.
    bool rectangles(const mapmask::Mask& map, bool rowForm) {
        // The earliest line recorded for each pair of positions; a later line with the same pair
        // is always matched with it.
        int earliest[9][9];
        for (auto& row : earliest)
            for (int& v : row) v = -1;
        // The places by position of each line with exactly two; the columns with two are found
        // by counting in bit planes before any is taken apart.
        unsigned lines[9] = {};
        if (rowForm) {
            for (int r = 0; r <= 8; ++r) lines[r] = map.rows[static_cast<size_t>(r)] & 0x1FFu;
        } else {
            unsigned ones = 0, twos = 0, more = 0;
            for (const auto row : map.rows) {
                more |= twos & row;
                twos |= ones & row;
                ones |= row;
            }
            for (unsigned two = twos & ~more & 0x1FFu; two != 0; two &= two - 1) {
                const int c = __builtin_ctz(two);
                for (int r = 0; r <= 8; ++r) lines[c] |= ((map.rows[static_cast<size_t>(r)] >> c) & 1u) << r;
            }
        }
        for (int a = 0; a <= 8; ++a) {
            if (tech::bits9(lines[a]) != 2) continue;
            const int pos[2] = {__builtin_ctz(lines[a]), __builtin_ctz(lines[a] & (lines[a] - 1))};
            const int a0 = earliest[pos[0]][pos[1]];
            if (a0 >= 0)
                for (int m = 0; m < 2; ++m) {
                    const int c = pos[m], o = pos[1 - m];
                    for (int b = 0; b <= 8; ++b) {
                        if (b == a0 || b == a) continue;
                        const int col = rowForm ? c : b, row = rowForm ? b : c;
                        if (!s_.cellDigit(col, row).empty() || !tech::holds(s_.candText(col, row), dc_)) continue;
                        if (remove(col, row, rowForm, a0, a, c, o, pos[0], pos[1])) return true;
                    }
                }
            if (a0 < 0) earliest[pos[0]][pos[1]] = a;
        }
        return false;
    }

    // One removal; true when its propagation produced a further single, which ends the call.
    // It does not ask for a second candidate: on a contradictory board a cell can go dead here.
    bool remove(int col, int row, bool rowForm, int a0, int a, int c, int o, int lo, int hi) {
        std::string& cand = s_.candText(col, row);
        std::string old;
        if (s_.explainMode != 0) old = cand;
        tech::cutDigit(cand, dc_);
        const bool single = cand.size() == 1;
        if (single && s_.cellDigit(col, row).empty()) ++s_.placedCount;
        if (s_.explainMode != 0) {
            std::string& out = s_.explainText;
            tech::appendCutHead(out, col, row, cand, old);
            out += '>';
            out += cand;
            if (rowForm) {
                out += " 橫式矩型頂點(";
                appendPair(out, c, a0);
                out += ")-(";
                appendPair(out, o, a);
                out += ") ";
            } else {
                out += "  直式矩型頂點(";
                appendPair(out, a0, c);
                out += ")-(";
                appendPair(out, a, o);
                out += ")  ";
            }
            out += "  刪除: ";
            out += dc_;
            if (single) {
                if (s_.drawMarks && s_.placedCount < 2) draw(rowForm, a0, a, lo, hi);
                out += "  /  150";
            }
            out += tech::kLineEnd;
        }
        changed_ = true;
        if (!single) return false;
        result_ = true;
        return getnumb2(x_, col, row);
    }

    static void appendPair(std::string& out, int i, int j) {
        out += static_cast<char>('1' + i);
        out += ',';
        out += static_cast<char>('1' + j);
    }

    // A bar in each corner of the rectangle (along the bottom of the cell in the row form, the
    // right side in the column form) and the digit beside it.
    void draw(bool rowForm, int a0, int a, int lo, int hi) {
        ui::Surface& g = x_.screen;
        const double cs = s_.cellSize;
        const int corners[4][2] = {{lo, a0}, {lo, a}, {hi, a0}, {hi, a}};  // (position, line)
        auto cellOf = [&](const int* k, double& left, double& top) {
            const int col = rowForm ? k[0] : k[1], row = rowForm ? k[1] : k[0];
            left = 200 + col * cs;
            top = 200 + row * cs;
        };
        for (const auto& k : corners) {
            double left, top;
            cellOf(k, left, top);
            const double bx = rowForm ? left + 0.1 * cs : left + 0.8 * cs;
            const double by = rowForm ? top + 0.8 * cs : top + 0.1 * cs;
            const double w = rowForm ? 0.75 * cs : 50, h = rowForm ? 50 : 0.75 * cs;
            g.box(tech::twips(bx), tech::twips(by), tech::twips(bx + w), tech::twips(by + h), kDarkGrey);
        }
        g.fontSize = 10;
        g.foreColour = kRed;
        const std::string digit(1, dc_);
        for (const auto& k : corners) {
            double left, top;
            cellOf(k, left, top);
            g.currentX = tech::twips(rowForm ? left + 0.5 * cs : left + 0.6 * cs + 100);
            g.currentY = tech::twips(rowForm ? top + 0.6 * cs + 50 : top + 0.3 * cs);
            g.print(digit);
        }
    }

    Ctx& x_;
    MainBoardState& s_;
    char dc_ = '1';
    bool result_ = false;
    bool changed_ = false;
};

}  // namespace

bool reloadsf05(Ctx& x) { return XWing(x).run(); }

}  // namespace solver
