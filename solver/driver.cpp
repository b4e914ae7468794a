// The ladder driver: a singles phase until the candidate count settles, then fourteen rungs of
// techniques, with a copy of the candidates kept between calls so that the next call resumes.
#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <string_view>

#include "board/formpz.h"
#include "solver/solver.h"
#include "solver/technique_util.h"

namespace solver {

std::array<Rung, 14>& ladderRungs() {
    static std::array<Rung, 14> rungs{reloadsf02, reloadsf03, reloadsf042, reloadsf04,  reloadsf06,
                                      reloadsf063, reloadsf064, reloadsf05, reloadsf08,  reloadsf055,
                                      reloadsf056, reloadsf072, reloadsf07, reloadsf067};
    return rungs;
}

}  // namespace solver

namespace board {

namespace {

// Trail letters of the rungs k1..k14.
constexpr std::array<char, 14> kRungLetter{'a', 'b', 'c', 'c', 'e', 'f', 'g', 'h', 'k', 'm', 'm', 'p', 'q', 'x'};

// A count getnn never returns: the singles phase always makes its first pass, so a fresh start
// recomputes the board even when an erased cell, emptied by an earlier recomputation while it was
// filled, makes the count -1 before anything ran.
constexpr int kNoCount = std::numeric_limits<int>::min();

// A singles mark is not repeated right after itself.
void appendMark(std::string& trail, char mark) {
    if (trail.empty() || trail.back() != mark) trail += mark;
}

// Two overlapping boards hold the same digits on the parts of a shared line outside their
// common block, so the current board's part limits what the partner's part may keep.
void applyStripRule(Formpz& f) {
    const puzl::Module& m = f.mod;
    const int n = m.subBoardCount, cur = m.curSubBoard;
    const int bx = m.subBoardX[1], by = m.subBoardY[1];
    // Column a (a0..a1), rows r1..r2 of the current board trims canvas cells (a + dx, y0..) downwards.
    auto columns = [&f](int a0, int a1, int r1, int r2, int dx, int y0) {
        for (int a = a0; a <= a1; ++a) {
            const std::string keep = f.getGBry(a, a, r1, r2);
            for (int i = 0; i <= r2 - r1; ++i) f.trimGbry(a + dx, y0 + i, keep);
        }
    };
    // Row b (b0..b1), columns c1..c2 trims canvas cells (x0.., b + dy) rightwards.
    auto rows = [&f](int b0, int b1, int c1, int c2, int x0, int dy) {
        for (int b = b0; b <= b1; ++b) {
            const std::string keep = f.getGBry(c1, c2, b, b);
            for (int i = 0; i <= c2 - c1; ++i) f.trimGbry(x0 + i, b + dy, keep);
        }
    };
    if (bx == 3 && by == 3 && n == 2) {  // diagonal pair
        if (cur == 1) {
            columns(0, 5, 6, 8, 3, 0);
            rows(0, 5, 6, 8, 0, 3);
        } else if (cur == 0) {
            columns(3, 8, 0, 2, 0, 9);
            rows(3, 8, 0, 2, 9, 0);
        }
    } else if (bx == 3 && by == 6) {  // stacked pair, or a chain of three
        if (cur == 1 && n >= 2) {
            columns(0, 5, 3, 8, 3, 0);
            rows(0, 2, 6, 8, 0, 6);
            if (n == 3) {
                columns(0, 5, 0, 5, 3, 15);
                rows(6, 8, 6, 8, 0, 6);
            }
        } else if (cur == 0 && n == 2) {
            columns(3, 8, 0, 5, 0, 9);
            rows(6, 8, 0, 2, 9, 0);
        } else if (cur == 2 && n == 3) {
            columns(3, 8, 3, 8, 0, 6);
            rows(0, 2, 0, 2, 9, 12);
        }
    }
}

// Overlapping boards keep the lines of their earlier runs, which tell how the shared candidates
// came about; a line whose cell has been filled since is done with, as it is on a plain board,
// whose next run starts its text afresh.
void dropLinesOfFilledCells(Formpz& f) {
    std::string& text = f.explainText;
    auto digit = [](char ch) { return ch >= '1' && ch <= '9'; };
    std::string kept;
    bool dropped = false;
    size_t pos = 0;
    for (size_t end; (end = text.find('\r', pos)) != std::string::npos; pos = end + 1) {
        const std::string_view line(text.data() + pos, end - pos);
        const bool names = line.size() >= 5 && line[0] == '(' && digit(line[1]) && line[2] == ',' && digit(line[3]) &&
                           line[4] == ')';
        if (names && !f.cellDigit(line[1] - '1', line[3] - '1').empty()) {
            dropped = true;
            continue;
        }
        kept.append(line).push_back('\r');
    }
    if (!dropped) return;
    kept.append(text, pos);
    text = std::move(kept);
}

}  // namespace

float Formpz::reloadsf00(int limit) {
    if (loadedText.empty() || editMode) return 0;
    const float weight = runLadder(limit);
    // Whichever exit the run took, the shared canvas drops what the boards' digits forbid, and
    // the overlapping window, which draws a board's candidates when the board is handed over,
    // shows what has changed since.
    if (mod.overlapMode) followOverlapCanvas();
    return weight;
}

float Formpz::runLadder(int limit) {
    auto checked = [this](int i) {
        return static_cast<size_t>(i) < hint.size() && hint[static_cast<size_t>(i)] && hint[static_cast<size_t>(i)]->checked();
    };
    if (checked(0) || checked(1)) MeHeight(0);

    solver::Ctx x{*this, form.surface};
    const bool overlap = mod.overlapMode;
    const int cur = (mod.curSubBoard >= 0 && mod.curSubBoard <= 9) ? mod.curSubBoard : 0;
    const int offX = mod.subBoardX[static_cast<size_t>(cur)];
    const int offY = mod.subBoardY[static_cast<size_t>(cur)];

    // The tables are stored row by row: the copies walk them in that order.
    auto savingExit = [&]() -> float {
        candSavedValid = true;
        ratingSaveInSync = ratingMode && !overlap;
        for (int r = 0; r <= 8; ++r) {
            std::string* to = candSaved.row(r);
            const std::string* from = candText.row(r);
            for (int c = 0; c <= 8; ++c) solver::tech::copyIfChanged(to[c], from[c]);
        }
        if (overlap)
            for (int r = 0; r <= 8; ++r)
                for (int c = 0; c <= 8; ++c) {
                    std::string& canvas = mod.sharedCand(c + offX, r + offY);
                    if (canvas.size() > candText(c, r).size()) canvas = candText(c, r);
                }
        return 0;
    };
    const bool stopEarly = explainMode != 2;
    auto pastLimit = [&] { return stopEarly && placedCount > limit; };

    // Where this call's candidates come from.
    if (overlap) {
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c) {
                const std::string& canvas = mod.sharedCand(c + offX, r + offY);
                if (cellDigit(c, r).empty() && !canvas.empty()) candText(c, r) = canvas;
            }
        dropLinesOfFilledCells(*this);
        placedCount = 0;
    } else if (candSavedValid) {
        if (!(ratingSaveInSync && ratingMode))
            for (int r = 0; r <= 8; ++r) {
                std::string* to = candText.row(r);
                const std::string* from = candSaved.row(r);
                for (int c = 0; c <= 8; ++c) solver::tech::copyIfChanged(to[c], from[c]);
            }
        placedCount = calsfno(candText, 3);
    } else {
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) candExcluded(c, r).clear();
        explainText.clear();
        placedCount = 0;
    }

    // Kept candidates went on past the last change of the board: the hint levels' snapshots
    // must not go on offering a digit that a unit of their cell holds since. The quiet rating
    // shows none of them and brings them up to date once at its end.
    if ((overlap || candSavedValid) && !ratingMode) solver::narrowHintTables(*this);

    ratingSaveInSync = false;  // this call changes the candidates from here on

    // Singles until the count settles.
    int prev = kNoCount;
    for (;;) {
        const int n = getnn();
        if (n == prev) break;
        prev = n;
        const bool resumed = candSavedValid;
        if (resumed ? solver::reloadsf002(x) : solver::reloadsf004(x)) appendMark(techTrail, resumed ? '.' : 'i');
        if (limit == 0 && stopEarly && placedCount > 0) return savingExit();
        if (solver::reloadsf003(x)) appendMark(techTrail, candSavedValid ? ',' : 'j');
        if (pastLimit()) return savingExit();
    }
    if (limit == 0 && prev < 5) {
        techTrail += '/';
        return savingExit();
    }
    if (pastLimit()) return savingExit();

    if (overlap) applyStripRule(*this);

    if (placedCount > 0 && stopEarly) return savingExit();

    auto& rungs = solver::ladderRungs();
    // Every uncounted restart needs a smaller count, so at most 729 can happen with sound rungs;
    // the cap only keeps a faulty rung that adds candidates back from looping for ever.
    int restarts = 0;
    // The count of the board as it is, kept from one reading to the next until a rung or a
    // singles pass runs: most rungs find nothing, and each reading walks the whole board.
    // The singles phase ended on a reading of the board as it stands (the strip rule of
    // overlapping boards changes it after).
    int known = overlap ? kNoCount : prev;
    auto count = [&] {
        if (known == kNoCount) known = getnn();
        return known;
    };
    for (int pass = 1; pass <= 19; ++pass) {
        if (overlap && pass == 5) return 0;
        const int start = count();
        for (int k = 1; k <= 14; ++k) {
            int before = -1;
            for (;;) {
                const int n = count();
                if (n == before) break;
                before = n;
                known = kNoCount;
                const bool found = rungs[static_cast<size_t>(k - 1)](x);
                if (found) techTrail += kRungLetter[static_cast<size_t>(k - 1)];
                // The hypothesis rungs hand over to the next rung at once after a success.
                if (found && k >= 12) break;
                if (pastLimit()) return savingExit();
                if (solver::reloadsf002(x)) techTrail += ':';
                if (pastLimit()) return savingExit();
                if (solver::reloadsf003(x)) techTrail += ';';
                if (pastLimit()) return savingExit();
                if (count() == before) break;
            }
            const bool moved = start != before;
            if (overlap && k == 9) break;
            if ((k == 2 || k == 4 || k == 6) && moved) {
                if (++restarts <= 1000) --pass;  // start again at k1 without counting the pass
                break;
            }
            if (k >= 8 && moved) break;
        }
        if (count() == start) return 0;
    }
    return 0;
}

int Formpz::getnn() const {
    if (mod.overlapMode) {
        int sum = 0;
        for (int y = 0; y <= 21; ++y)
            for (int xx = 0; xx <= 12; ++xx) sum += static_cast<int>(mod.sharedCand(xx, y).size());
        return sum;
    }
    // Without a branch per cell: which cells are open changes from one call to the next, and
    // the driver reads the count before and after every pass.
    size_t sum = 0;
    bool dead = false;
    for (int r = 0; r <= 8; ++r) {
        const std::string* digits = cellDigit.row(r);
        const std::string* cand = candText.row(r);
        for (int c = 0; c <= 8; ++c) {
            const size_t n = cand[c].size();
            const bool open = digits[c].empty();
            sum += open ? n : 0;
            dead |= open & (n == 0);
        }
    }
    return dead ? -1 : static_cast<int>(sum);
}

int Formpz::calsfno(StrTable& cand, int mode) {
    if (mode != 3) {
        int open = 0, ones = 0;
        // The tables are stored row by row; the order does not change the result.
        for (int r = 0; r <= 8; ++r)
#pragma GCC unroll 9
            for (int c = 0; c <= 8; ++c) {
                if (!cellDigit(c, r).empty()) continue;
                const size_t len = cand(c, r).size();
                if (len == 0) return -1;
                ++open;
                ones += len == 1;
            }
        return mode == 1 ? ones : mode == 2 ? open - ones : 0;
    }
    // Pending single-candidate lines: the first line of each head whose cell is still empty.
    // Lines up to the last one whose cell has been filled since are dropped.
    // "Seen" means anywhere in the lines before, joined without their ends, not only at their
    // starts. A head "(c,r)-" ends at a "-", so the "-" of the new lines are looked up and each
    // head found is marked; a line's head is its first appearance when no mark of its slot comes
    // before. Any other head is looked for in the text itself.
    // The count goes on from where the last one stopped when the text still begins with the lines
    // it read: the rating calls it again after each step adds lines, fills a cell or trims.
    PendingScan& st = pendingScan;
    std::string& text = explainText;
    const bool resumed = st.valid && text.size() >= st.text.size() && text.compare(0, st.text.size(), st.text) == 0;
    if (!resumed) st = PendingScan{};
    auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
    auto digit = [&](char ch) { return isDigit(ch) ? ch - '0' : 0; };
    auto headBody = [&](const char* w) { return w[0] == '(' && isDigit(w[1]) && w[2] == ',' && isDigit(w[3]) && w[4] == ')'; };
    const size_t from = st.text.size();
    const size_t lastEnd = text.rfind('\r');
    const size_t to = lastEnd == std::string::npos ? from : std::max(from, lastEnd + 1);  // past the last whole line
    const std::string_view lines(text.data(), to);
    for (size_t j = from < to ? lines.find('-', from) : std::string::npos; j != std::string::npos; j = lines.find('-', j + 1)) {
        // The five characters before, skipping line ends; k ends at the first of them. Most are
        // the rest of a head within one line.
        char w[5];
        size_t k = j, n = 5;
        const bool plain = j >= 5 && headBody(text.data() + j - 5);
        if (plain) {
            k = j - 5;
            n = 0;
            std::copy_n(text.data() + k, 5, w);
        }
        while (n > 0 && k > 0)
            if (text[--k] != '\r') w[--n] = text[k];
        if (n > 0) continue;
        const bool opensLine = j - k == 5 && (k == 0 || text[k - 1] == '\r');
        if (plain || headBody(w)) {
            const int slot = (w[1] - '0') * 10 + (w[3] - '0');
            // A head naming no board cell is neither pending nor filled.
            const bool cell = opensLine && w[1] != '0' && w[3] != '0';
            const auto c = static_cast<signed char>(cell ? w[1] - '1' : -1), r = static_cast<signed char>(cell ? w[3] - '1' : -1);
            st.marks.push_back({k, static_cast<unsigned char>(slot), c, r});
            if (st.seenHead[static_cast<size_t>(slot)]) continue;
            st.seenHead[static_cast<size_t>(slot)] = true;
            if (cell) st.heads.push_back({c, r, k});
        } else if (opensLine) {
            st.unusualHead = true;
            const int c = digit(w[1]) - 1, r = digit(w[3]) - 1;
            if (c < 0 || c > 8 || r < 0 || r > 8) continue;
            std::string seen;  // the lines before, joined
            for (size_t p = 0, e; p < k && (e = text.find('\r', p)) != std::string::npos; p = e + 1)
                seen.append(text, p, e - p);
            if (seen.find(std::string_view(text.data() + k, 6)) == std::string::npos) st.heads.push_back({c, r, k});
        }
    }
    if (from < to) st.text.append(text, from, to - from);
    st.valid = true;

    int count = 0;
    size_t lastFilled = std::string::npos;  // the start of the last line whose cell is filled
    for (const PendingScan::Head& h : st.heads) {
        if (cellDigit(h.c, h.r).empty()) ++count;
        else if (lastFilled == std::string::npos || h.start > lastFilled) lastFilled = h.start;
    }
    if (lastFilled == std::string::npos) return count;
    const size_t dropTo = text.find('\r', lastFilled) + 1;
    text.erase(0, dropTo);
    if (st.unusualHead) {
        st.valid = false;
        return count;
    }
    // The lines kept: their marks tell again which heads come first.
    st.text.erase(0, dropTo);
    st.seenHead = {};
    st.heads.clear();
    st.marks.erase(st.marks.begin(), std::partition_point(st.marks.begin(), st.marks.end(), [&](const PendingScan::Mark& m) {
                       return m.start < dropTo;
                   }));
    for (PendingScan::Mark& m : st.marks) {
        m.start -= dropTo;
        if (st.seenHead[m.slot]) continue;
        st.seenHead[m.slot] = true;
        if (m.c >= 0) st.heads.push_back({m.c, m.r, m.start});
    }
    return count;
}

std::string Formpz::getGBry(int c1, int c2, int r1, int r2) const {
    std::string out;
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) {
            if (c < 0 || c > 8 || r < 0 || r > 8) continue;
            const std::string& d = cellDigit(c, r);
            out += d.empty() ? candText(c, r) : d;
        }
    return out;
}

void Formpz::trimGbry(int x, int y, const std::string& keep) {
    if (!puzl::SharedCanvas::valid(x, y)) return;
    std::string& entry = mod.sharedCand(x, y);
    // From the end, so that a cut never moves a character still to be visited.
    for (size_t k = entry.size(); k-- > 0;) {
        if (k >= entry.size()) continue;
        const char ch = entry[k];
        if (keep.find(ch) == std::string::npos) entry.erase(entry.find(ch), 1);
    }
}

}  // namespace board
