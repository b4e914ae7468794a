// The map of one digit's places, built together with the region-line reductions and the hidden
// singles of that digit, so that every per-digit technique applies them on its way.
#include <array>
#include <string>

#include "solver/digit_map_ops.h"
#include "solver/solver.h"
#include "solver/technique_util.h"

namespace solver {

namespace {

// Returns the label that tech::appendHead writes for the cell as a new string, so callers can join
// it into one expression.
std::string cellHead(int c, int r) {
    std::string head;
    tech::appendHead(head, c, r);
    return head;
}

// Only the first character of dt is tested; every caller builds dt as a single digit character.
bool has(const std::string& cand, const std::string& dt) { return tech::holds(cand, dt[0]); }

void cut(std::string& cand, const std::string& dt) { tech::cutDigit(cand, dt[0]); }

// A region cut leaves "-" before the candidates when one is left, two blanks otherwise.
std::string separator(const std::string& cand) { return cand.size() == 1 ? "-" : "  "; }

// Only the explanation is gated by explainMode; the board edits made around each call happen
// either way.
void appendLine(MainBoardState& s, const std::string& line) {
    if (s.explainMode != 0) s.explainText += line + tech::kLineEnd;
}

// mark[c][r] is nonzero for a place of the digit inside the region group being reduced; it is
// indexed column first, like the map.
struct RegionPlaces {
    int mark[9][9] = {};
    bool inRegion(int c, int r) const { return mark[c][r] != 0; }
};

// Line reductions of region group g: the digit's places in the group fix a line, or a line's
// places all lie in the group.
void regionReductions(MainBoardState& s, DigitMap& map, const std::string& dt, int g) {
    // The group number as text, matched against each cell's region code by ScIsSame.
    const std::string gt = std::to_string(g);
    RegionPlaces places;
    bool anchored = false;
    int ac = 0, ar = 0;
    auto inGroup = [&](int c, int r) { return ScIsSame(s.regionCode(c, r), gt); };

    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r) {
            if (!inGroup(c, r) || map(c, r) != dt) continue;
            places.mark[c][r] = 1;
            // A cell whose candidate text is the digit alone fixes the digit's place in the group.
            // If several such cells exist, the last one in column-major scan order becomes the
            // anchor.
            if (s.candText(c, r) == dt) { anchored = true; ac = c; ar = r; }
        }

    bool haveRef = false, oneCol = false, oneRow = false;
    int rc = 0, rr = 0;
    // With an anchor, both the anchor's column and its row count as the line, so each cell of
    // either line that lies outside the group loses the digit.
    if (anchored) {
        haveRef = oneCol = oneRow = true;
        rc = ac;
        rr = ar;
    } else {
        // Without an anchor, the first place in scan order is the reference. oneCol survives only
        // if every place shares its column, and oneRow only if every place shares its row.
        // Example: places (2,4) and (2,5) give rc=2, with oneCol true and oneRow false.
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) {
                if (!places.inRegion(c, r)) continue;
                if (!haveRef) {
                    haveRef = oneCol = oneRow = true;
                    rc = c;
                    rr = r;
                    continue;
                }
                if (c != rc) oneCol = false;
                if (r != rr) oneRow = false;
            }
    }
    // A group with no place of the digit gives nothing to reduce.
    if (!haveRef) return;

    const std::string refText = gt + cellHead(rc, rr);
    // The map entry is cleared even when the cell's text lacks the digit, so the counts below see
    // the narrowed map. The text and the explanation change only when the digit was present.
    auto reduce = [&](int c, int r, const char* words) {
        map(c, r).clear();
        std::string& cand = s.candText(c, r);
        if (!has(cand, dt)) return;
        cut(cand, dt);
        appendLine(s, cellHead(c, r) + separator(cand) + cand + "  " + "  彩色格 " + refText + words + dt + "  ");
    };
    if (oneCol)
        for (int r = 0; r <= 8; ++r)
            if (!inGroup(rc, r)) reduce(rc, r, " 延伸直行刪除 ");
    if (oneRow)
        for (int c = 0; c <= 8; ++c)
            if (!inGroup(c, rr)) reduce(c, rr, " 延伸橫列刪除 ");

    if (anchored) return;

    // This works like reduce except for the explanation wording. It cuts places that lie inside
    // the group.
    auto claim = [&](int c, int r, const char* words) {
        map(c, r).clear();
        std::string& cand = s.candText(c, r);
        if (!has(cand, dt)) return;
        cut(cand, dt);
        appendLine(s, cellHead(c, r) + separator(cand) + cand + "  " + words + dt + "  ");
    };
    // A line whose places all lie in the group claims the digit for the group.
    for (int x = 0; x <= 8; ++x) {
        // The map is read as it stands, so cuts made for an earlier column change the counts for
        // later columns. Example: if column 4's only places are rows 1 and 2 and both are in the
        // group, the group's places in every other column are cleared.
        int inside = 0, outside = 0;
        for (int y = 0; y <= 8; ++y) {
            if (map(x, y) != dt) continue;
            if (places.inRegion(x, y)) ++inside; else ++outside;
        }
        if (inside == 0 || outside != 0) continue;
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r)
                if (c != x && places.inRegion(c, r)) claim(c, r, "   直行延伸 彩色格 刪除 ");
    }
    // This is the row form of the claim above, with rows and columns swapped.
    for (int y = 0; y <= 8; ++y) {
        int inside = 0, outside = 0;
        for (int x = 0; x <= 8; ++x) {
            if (map(x, y) != dt) continue;
            if (places.inRegion(x, y)) ++inside; else ++outside;
        }
        if (inside == 0 || outside != 0) continue;
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c)
                if (r != y && places.inRegion(c, r)) claim(c, r, "   橫列延伸 彩色格 刪除 ");
    }
}

// Hidden single of the digit among the nine cells of one unit, given in scan order.
void unitHiddenSingle(MainBoardState& s, const DigitMap& map, const std::string& dt, const int (&cells)[9][2],
                      const char* words) {
    // Only empty cells that still have a place are counted; a single can be given only when
    // exactly one such cell exists.
    int count = 0;
    for (const auto& cell : cells)
        if (s.cellDigit(cell[0], cell[1]).empty() && !map(cell[0], cell[1]).empty()) ++count;
    if (count != 1) return;
    for (const auto& cell : cells) {
        const int c = cell[0], r = cell[1];
        std::string& cand = s.candText(c, r);
        if (cand.size() <= 1 || map(c, r).empty()) continue;
        // placedCount grows only for an empty cell whose text is cut down to the digit.
        if (s.cellDigit(c, r).empty()) ++s.placedCount;
        appendLine(s, cellHead(c, r) + "-" + dt + "  " + cand + words + dt + "  /  70");
        cand = dt;
    }
}

// With noBoxes, the nine colour-region groups take the place of boxes, and their count reads the
// candidate texts rather than the map. With regionPartOnly the call ends before the column and row
// scans.
void hiddenSingles(MainBoardState& s, const DigitMap& map, const std::string& dt, bool regionPartOnly = false) {
    if (s.noBoxes) {
        for (int g = 1; g <= 9; ++g) {
            const std::string gt = std::to_string(g);
            int count = 0, hc = 0, hr = 0;
            for (int c = 0; c <= 8; ++c)
                for (int r = 0; r <= 8; ++r)
                    if (ScIsSame(s.regionCode(c, r), gt) && has(s.candText(c, r), dt)) {
                        ++count;
                        hc = c;
                        hr = r;
                    }
            if (count != 1) continue;
            std::string& cand = s.candText(hc, hr);
            if (cand.size() > 1) appendLine(s, cellHead(hc, hr) + "-" + dt + "  " + "  彩色格  唯一值 " + dt + "  /  70");
            cand = dt;
            if (s.cellDigit(hc, hr).empty()) ++s.placedCount;
        }
        if (regionPartOnly) return;
    } else {
        for (int b = 0; b <= 8; ++b) {
            int cells[9][2];
            for (int k = 0; k <= 8; ++k) {
                // b%3 picks the stack and b/3 the band, and k runs row by row through the box.
                // Example: b=5 covers columns 6..8 and rows 3..5.
                cells[k][0] = 3 * (b % 3) + k % 3;
                cells[k][1] = 3 * (b / 3) + k / 3;
            }
            unitHiddenSingle(s, map, dt, cells, "  九宮格  唯一值 ");
        }
    }
    for (int c = 0; c <= 8; ++c) {
        int cells[9][2];
        for (int r = 0; r <= 8; ++r) { cells[r][0] = c; cells[r][1] = r; }
        unitHiddenSingle(s, map, dt, cells, "  直行 唯一值 ");
    }
    for (int r = 0; r <= 8; ++r) {
        int cells[9][2];
        for (int c = 0; c <= 8; ++c) { cells[c][0] = c; cells[c][1] = r; }
        unitHiddenSingle(s, map, dt, cells, "  橫列  唯一值 ");
    }
}

// The hidden singles on the digit's places as bits (bit c of rows[r]); the same scans as
// unitHiddenSingle, with the counts read from the bits, as neither the places nor the placed
// digits change on the way.
// True when it wrote a candidate text.
bool unitHiddenSingleBits(MainBoardState& s, unsigned unitOpen, const int (&cells)[9][2], const mapmask::Mask& map,
                          const std::string& dt, const char* words) {
    // v & (v-1) clears the lowest set bit, so a zero result with v nonzero means exactly one open
    // place. Example: 0b100 & 0b011 is 0.
    if (unitOpen == 0 || (unitOpen & (unitOpen - 1)) != 0) return false;
    bool wrote = false;
    for (const auto& cell : cells) {
        const int c = cell[0], r = cell[1];
        if (!map.at(c, r)) continue;
        std::string& cand = s.candText(c, r);
        if (cand.size() <= 1) continue;
        if (s.cellDigit(c, r).empty()) ++s.placedCount;
        appendLine(s, cellHead(c, r) + "-" + dt + "  " + cand + words + dt + "  /  70");
        cand = dt;
        wrote = true;
    }
    return wrote;
}

// open: the places on empty cells, the ones the counts see; only a unit with exactly one of
// them can give a single. False when it wrote nothing; the colour-region part without boxes
// is not followed and counts as a write.
bool hiddenSinglesBits(MainBoardState& s, const mapmask::Mask& map, const std::array<unsigned, 9>& open,
                       const std::string& dt) {
    bool wrote = false;
    if (s.noBoxes) {
        // The noBoxes branch of hiddenSingles never reads the map, so an empty one is enough.
        // regionPartOnly stops that call before its own column and row scans, which follow here
        // from the bits.
        hiddenSingles(s, DigitMap{}, dt, true);
        wrote = true;
    }
    auto oneBit = [](unsigned v) { return v != 0 && (v & (v - 1)) == 0; };
    if (!s.noBoxes)
        for (int b = 0; b <= 8; ++b) {
            const int c0 = 3 * (b % 3), r0 = 3 * (b / 3);
            // The box's three 3-bit row slices are packed into nine bits, so bit j is place j of
            // the box, counted row by row. Example: b=4 reads columns 3..5 of rows 3..5.
            const unsigned bits = ((open[static_cast<size_t>(r0)] >> c0) & 7u) |
                                  ((open[static_cast<size_t>(r0 + 1)] >> c0) & 7u) << 3 |
                                  ((open[static_cast<size_t>(r0 + 2)] >> c0) & 7u) << 6;
            if (!oneBit(bits)) continue;
            int cells[9][2];
            for (int k = 0; k <= 8; ++k) {
                cells[k][0] = c0 + k % 3;
                cells[k][1] = r0 + k / 3;
            }
            if (unitHiddenSingleBits(s, bits, cells, map, dt, "  九宮格  唯一值 ")) wrote = true;
        }
    // After the loop, ones has bit c when any row has column c open, and twos has it when two or
    // more rows do. Example: rows 0b01 and 0b11 give ones=0b11 and twos=0b01, so only column 1
    // qualifies.
    unsigned ones = 0, twos = 0;
    for (const unsigned row : open) {
        twos |= ones & row;
        ones |= row;
    }
    const unsigned singleColumns = ones & ~twos;
    for (int c = 0; c <= 8; ++c) {
        if (!((singleColumns >> c) & 1u)) continue;
        int cells[9][2];
        for (int r = 0; r <= 8; ++r) {
            cells[r][0] = c;
            cells[r][1] = r;
        }
        // The column was already checked through singleColumns; 1u just passes the one-bit test
        // inside unitHiddenSingleBits.
        if (unitHiddenSingleBits(s, 1u, cells, map, dt, "  直行 唯一值 ")) wrote = true;
    }
    for (int r = 0; r <= 8; ++r) {
        if (!oneBit(open[static_cast<size_t>(r)])) continue;
        int cells[9][2];
        for (int c = 0; c <= 8; ++c) { cells[c][0] = c; cells[c][1] = r; }
        if (unitHiddenSingleBits(s, open[static_cast<size_t>(r)], cells, map, dt, "  橫列  唯一值 ")) wrote = true;
    }
    return wrote;
}

// Colour-region units apply only outside odd-even mode.
bool regionsOn(const MainBoardState& s) { return !s.oddEvenMode && s.regionUnits; }

}  // namespace

mapmask::Mask mapmask::digitPlaces(Ctx& x, int d, bool* wrote) {
    MainBoardState& s = x.s;
    // The region path does not report writes, so callers must assume the board changed unless the
    // mask path below clears the flag.
    if (wrote) *wrote = true;  // until shown otherwise
    if (regionsOn(s)) return fromMap(reloadsf051(x, d));
    Mask m;
    // A digit outside 1..9 yields an empty mask and leaves wrote true.
    if (d < 1 || d > 9) return m;
    const char dc = static_cast<char>('0' + d);
    std::array<unsigned, 9> open{};
    for (int r = 0; r <= 8; ++r) {
        unsigned bits = 0, openBits = 0;
        for (int c = 0; c <= 8; ++c) {
            const std::string& placed = s.cellDigit(c, r);
            if (placed.empty()) {
                // A place is an empty cell whose candidates hold the digit, or a cell whose placed
                // digit is exactly the digit. open keeps only the empty cells.
                if (tech::holds(s.candText(c, r), dc)) openBits |= 1u << c;
            } else if (placed.size() == 1 && placed[0] == dc) {
                bits |= 1u << c;
            }
        }
        m.rows[static_cast<size_t>(r)] = static_cast<std::uint16_t>(bits | openBits);
        open[static_cast<size_t>(r)] = openBits;
    }
    // The hidden singles are read from the mask built before them. The mask is not updated by
    // their writes, which change only candidate texts.
    const bool any = hiddenSinglesBits(s, m, open, std::string(1, dc));
    if (wrote) *wrote = any;
    return m;
}

void mapmask::readPlaces(const MainBoardState& s, DigitRows& all, DigitRows& open) {
    all = {};
    open = {};
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 8; ++c) {
            const auto bit = static_cast<std::uint16_t>(1u << c);
            const std::string& placed = s.cellDigit(c, r);
            if (placed.empty()) {
                unsigned digits = 0;
                for (const char ch : s.candText(c, r)) digits |= tech::digitBits(ch);
                // 0x3FE keeps bits 1 to 9, which are the digit indexes of all and open. Each pass
                // takes the lowest set bit with __builtin_ctz and then clears it with digits &
                // (digits-1).
                for (digits &= 0x3FEu; digits != 0; digits &= digits - 1) {
                    const auto d = static_cast<size_t>(__builtin_ctz(digits));
                    all[d][static_cast<size_t>(r)] |= bit;
                    open[d][static_cast<size_t>(r)] |= bit;
                }
            } else if (placed.size() == 1 && placed[0] >= '1' && placed[0] <= '9') {
                all[static_cast<size_t>(placed[0] - '0')][static_cast<size_t>(r)] |= bit;
            }
        }
}

void mapmask::BoardPlaces::read() {
    readPlaces(x_.s, all_, open_);
    read_ = true;
}

mapmask::Mask mapmask::BoardPlaces::fetch(int d, bool* wrote) {
    MainBoardState& s = x_.s;
    // Region mode and out-of-range digits skip the cached reading and take the full per-digit
    // path.
    if (regionsOn(s) || d < 1 || d > 9) return digitPlaces(x_, d, wrote);
    if (!read_) read();
    Mask m;
    std::array<unsigned, 9> open{};
    for (size_t r = 0; r <= 8; ++r) {
        m.rows[r] = all_[static_cast<size_t>(d)][r];
        open[r] = open_[static_cast<size_t>(d)][r];
    }
    const bool any = hiddenSinglesBits(s, m, open, std::string(1, static_cast<char>('0' + d)));
    // A write cuts candidate texts, so the stored reading no longer matches the board. Clearing
    // read_ makes the next fetch read it again.
    if (any) read_ = false;
    if (wrote) *wrote = any;
    return m;
}

DigitMap reloadsf051(Ctx& x, int d) {
    MainBoardState& s = x.s;
    DigitMap map;
    if (d < 1 || d > 9) return map;  // no digit, no places
    const std::string dt(1, static_cast<char>('0' + d));
    // Without regions the map is copied from the mask, so both forms share the same hidden-single
    // writes and places.
    if (!regionsOn(s)) {
        const mapmask::Mask m = mapmask::digitPlaces(x, d);
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r)
                if (m.at(c, r)) map(c, r) = dt;
        return map;
    }

    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r) {
            const std::string& placed = s.cellDigit(c, r);
            // A placed cell is a place only when its digit text equals dt; an empty cell is a
            // place when its candidates hold the digit.
            if (placed.empty() ? has(s.candText(c, r), dt) : placed == dt) map(c, r) = dt;
        }

    if (!s.oddEvenMode && s.regionUnits)
        for (int g = 1; g <= 9; ++g) regionReductions(s, map, dt, g);

    // Hidden singles run after every group's reductions, so they count places on the narrowed map.
    hiddenSingles(s, map, dt);
    return map;
}

}  // namespace solver
