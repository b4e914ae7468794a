// Rung k1: box/line intersections. Where a box meets a row or column, a digit held by every
// candidate cell of the three shared cells either points out of the box along the line (no other
// cell of the box takes it) or claims the box (no other cell of the line takes it).
#include <cstdint>
#include <string>

#include "solver/solver.h"
#include "solver/technique_util.h"

namespace solver {
namespace {

constexpr ui::Colour kGrey = 0x808080;
constexpr ui::Colour kRed = 0x0000FF;

enum Kind { kRowPointing, kRowClaiming, kColPointing, kColClaiming };

struct WordPair {
    const char* before;  // between the old candidates and the segment label
    const char* after;   // between the segment label and the removed digit
};
constexpr WordPair kWords[] = {
    {" 依據九宮格 ", " 橫向延伸刪除 "},
    {" 依據橫向", " 九宮格內刪除 "},
    {" 依據九宮格 ", " 直向延伸刪除 "},
    {" 依據直向", " 九宮格內刪除 "},
};

// The three cells of a segment as "(c,r)(c,r)(c,r)", counted from 1.
std::string segmentLabel(int c, int r, int dc, int dr) {
    std::string label;
    for (int i = 0; i < 3; ++i) tech::appendHead(label, c + i * dc, r + i * dr);
    return label;
}

class BoxLine {
public:
    explicit BoxLine(Ctx& x) : x_(x), s_(x.s) {}

    bool run() {
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 9; ++r) {
                tech::copyIfChanged(s_.candBoxLine(c, r), s_.candText(c, r));
                read(c, r);
            }
        if (s_.noBoxes) return false;
        joinParts();
        if (rowScan()) return true;
        colScan();
        return result_;
    }

private:
    // The search reads the digits '1'..'9' of each cell as bits (bit d - 1), refreshed after
    // every cut; a filled cell may still carry the candidates it had before it was filled: it
    // holds none.
    void read(int c, int r) {
        unsigned m = 0;
        const bool open = s_.cellDigit(c, r).empty();
        if (open)
            for (const char ch : s_.candText(c, r)) m |= tech::digitBits(ch);
        held_[c][r] = static_cast<std::uint16_t>((m >> 1) & 0x1FFu);
        textless_[c][r] = !open || s_.candText(c, r).empty();
    }
    void readAll() {
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 9; ++r) read(c, r);
        joinParts();
    }
    // The digits of each three-cell part of a row or column, for the quick test of a segment.
    void joinParts() {
        for (int i = 0; i < 9; ++i)
            for (int k = 0; k < 3; ++k) joinPart(i, i, k);
    }
    // Part k of row r and of column c.
    void joinPart(int c, int r, int k) {
        rowPart_[r][k] = held_[3 * k][r] | held_[3 * k + 1][r] | held_[3 * k + 2][r];
        colPart_[c][k] = held_[c][3 * k] | held_[c][3 * k + 1] | held_[c][3 * k + 2];
    }
    bool has(int c, int r, unsigned bit) const { return (held_[c][r] & bit) != 0; }
    // get3same of the three cells: a cell without candidate text holds back no digit.
    unsigned common3(int c, int r, int dc, int dr) const {
        unsigned all = 0x1FFu;
        bool anyText = false;
        for (int i = 0; i < 3; ++i) {
            const int cc = c + i * dc, rr = r + i * dr;
            if (textless_[cc][rr]) continue;
            anyText = true;
            all &= held_[cc][rr];
        }
        return anyText ? all : 0;
    }
    // Digits of the segment that point out of the box or claim it: the box without the segment
    // lacks the digit while the line outside the box holds it, or the other way round.
    static unsigned actionable(unsigned common, unsigned boxRest, unsigned lineRest) {
        return common & ((~boxRest & lineRest) | (~lineRest & boxRest));
    }

    // True when the call has to end at once.
    bool rowScan() {
        for (int y0 = 0; y0 < 9; y0 += 3)
            for (int x0 = 0; x0 < 9; x0 += 3)
                for (int r = 0; r < 3; ++r) {
                    const int y = y0 + r;
                    // Taken once per segment: later cuts inside the segment do not narrow it.
                    const unsigned common = common3(x0, y, 1, 0);
                    if (common == 0) continue;
                    const int bx = x0 / 3;
                    const unsigned lineRest = rowPart_[y][(bx + 1) % 3] | rowPart_[y][(bx + 2) % 3];
                    const unsigned boxRest = rowPart_[y0 + (r + 1) % 3][bx] | rowPart_[y0 + (r + 2) % 3][bx];
                    if (actionable(common, boxRest, lineRest) == 0) continue;
                    for (unsigned rest = common; rest != 0; rest &= rest - 1) {
                        const int digit = __builtin_ctz(rest);
                        const unsigned bit = 1u << digit;
                        const char d = static_cast<char>('1' + digit);
                        bool inBox = false;
                        for (int t = 1; t <= 2 && !inBox; ++t)
                            for (int a = 0; a < 3 && !inBox; ++a) inBox = has(x0 + a, y0 + (r + t) % 3, bit);
                        if (!inBox)
                            for (int k = 0; k < 9; ++k)
                                if (k / 3 != x0 / 3 && has(k, y, bit) && cut(k, y, d, kRowPointing, x0, y))
                                    return true;

                        bool inLine = false;
                        for (int k = 0; k < 9 && !inLine; ++k) inLine = k / 3 != x0 / 3 && has(k, y, bit);
                        if (!inLine)
                            for (int a = 0; a < 3; ++a)
                                for (int t = 1; t <= 2; ++t) {
                                    const int c = x0 + a, rr = y0 + (r + t) % 3;
                                    if (has(c, rr, bit) && cut(c, rr, d, kRowClaiming, x0, y)) return true;
                                }
                    }
                }
        return false;
    }

    bool colScan() {
        for (int x0 = 0; x0 < 9; x0 += 3)
            for (int y0 = 0; y0 < 9; y0 += 3)
                for (int c = 0; c < 3; ++c) {
                    const int x = x0 + c;
                    const unsigned common = common3(x, y0, 0, 1);
                    if (common == 0) continue;
                    const int by = y0 / 3;
                    const unsigned lineRest = colPart_[x][(by + 1) % 3] | colPart_[x][(by + 2) % 3];
                    const unsigned boxRest = colPart_[x0 + (c + 1) % 3][by] | colPart_[x0 + (c + 2) % 3][by];
                    if (actionable(common, boxRest, lineRest) == 0) continue;
                    for (unsigned rest = common; rest != 0; rest &= rest - 1) {
                        const int digit = __builtin_ctz(rest);
                        const unsigned bit = 1u << digit;
                        const char d = static_cast<char>('1' + digit);
                        bool inBox = false;
                        for (int u = 1; u <= 2 && !inBox; ++u)
                            for (int t = 0; t < 3 && !inBox; ++t) inBox = has(x0 + (c + u) % 3, y0 + t, bit);
                        if (!inBox)
                            for (int k = 0; k < 9; ++k)
                                if (k / 3 != y0 / 3 && has(x, k, bit) && cut(x, k, d, kColPointing, x, y0))
                                    return true;

                        bool inLine = false;
                        for (int k = 0; k < 9 && !inLine; ++k) inLine = k / 3 != y0 / 3 && has(x, k, bit);
                        if (!inLine)
                            for (int t = 0; t < 3; ++t)
                                for (int u = 1; u <= 2; ++u) {
                                    const int cc = x0 + (c + u) % 3, r = y0 + t;
                                    if (has(cc, r, bit) && cut(cc, r, d, kColClaiming, x, y0)) return true;
                                }
                    }
                }
        return false;
    }

    // Removes d from (c, r); (sc, sr) is the first cell of the segment. True when the
    // propagation of a new single produced a further single, which ends the call.
    bool cut(int c, int r, char d, Kind kind, int sc, int sr) {
        std::string& cand = s_.candText(c, r);
        const std::string old = cand;
        tech::cutDigit(cand, d);
        result_ = true;
        const bool single = cand.size() == 1;
        if (single && s_.cellDigit(c, r).empty()) ++s_.placedCount;
        if (s_.explainMode != 0) {
            std::string& out = s_.explainText;
            tech::appendCutHead(out, c, r, cand, old);
            out += kWords[kind].before;
            out += kind == kRowPointing || kind == kRowClaiming ? segmentLabel(sc, sr, 1, 0) : segmentLabel(sc, sr, 0, 1);
            out += kWords[kind].after;
            out += d;
            if (single) out += "  剩此數  /  50";
            out += tech::kLineEnd;
            if (s_.drawMarks && s_.placedCount < 2) draw(kind, sc, sr, d - '0');
        }
        s_.candBoxLine(c, r) = cand;
        const bool ends = single && getnumb2(x_, c, r);
        // A new single's propagation may have cut its peers too.
        if (single) {
            readAll();
        } else {
            read(c, r);
            joinPart(c, r, c / 3);
            joinPart(c, r, r / 3);
        }
        return ends;
    }

    void draw(Kind kind, int sc, int sr, int d) {
        ui::Surface& g = x_.screen;
        const double cs = s_.cellSize;
        const double along = (0.2 + 0.2 * d) * cs;
        const bool claiming = kind == kRowClaiming || kind == kColClaiming;
        double tx, ty;
        if (kind == kRowPointing || kind == kRowClaiming) {
            const double bx = 300 + sc * cs, by = 200 + sr * cs + 0.8 * cs;
            g.fillBox(tech::twips(bx), tech::twips(by), tech::twips(bx + 2.75 * cs), tech::twips(by + 50), kGrey);
            if (claiming) g.circle(tech::twips(250 + sc * cs + along), tech::twips(200 + sr * cs + 0.7 * cs), 100, kRed);
            tx = 200 + sc * cs + along;
            ty = 100 + sr * cs + 0.7 * cs;
        } else {
            const double bx = 200 + sc * cs + 0.8 * cs, by = 300 + sr * cs;
            g.fillBox(tech::twips(bx), tech::twips(by), tech::twips(bx + 50), tech::twips(by + 2.75 * cs), kGrey);
            if (claiming) g.circle(tech::twips(250 + sc * cs + 0.7 * cs), tech::twips(300 + sr * cs + along), 100, kRed);
            tx = 200 + sc * cs + 0.7 * cs;
            ty = 200 + sr * cs + along;
        }
        g.fontSize = 10;
        g.foreColour = kRed;
        g.currentX = tech::twips(tx);
        g.currentY = tech::twips(ty);
        g.print(std::string(1, static_cast<char>('0' + d)));
    }

    Ctx& x_;
    MainBoardState& s_;
    std::uint16_t held_[9][9];
    bool textless_[9][9];
    unsigned rowPart_[9][3], colPart_[9][3];  // [row][stack], [column][band]
    bool result_ = false;
};

}  // namespace

bool reloadsf02(Ctx& x) { return BoxLine(x).run(); }

}  // namespace solver
