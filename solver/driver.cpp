// The ladder driver: a singles phase until the candidate count settles, then fourteen rungs of
// techniques, with a copy of the candidates kept between calls so that the next call resumes.
#include <algorithm>
#include <array>
#include <limits>
#include <string>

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

}  // namespace

float Formpz::reloadsf00(int limit) {
    if (loadedText.empty() || editMode) return 0;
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
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c) solver::tech::copyIfChanged(candSaved(c, r), candText(c, r));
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
        placedCount = 0;
    } else if (candSavedValid) {
        if (!(ratingSaveInSync && ratingMode))
            for (int r = 0; r <= 8; ++r)
                for (int c = 0; c <= 8; ++c) solver::tech::copyIfChanged(candText(c, r), candSaved(c, r));
        placedCount = calsfno(candText, 3);
    } else {
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) candExcluded(c, r).clear();
        explainText.clear();
        placedCount = 0;
    }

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
    int sum = 0;
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r) {
            if (!cellDigit(c, r).empty()) continue;
            const std::string& t = candText(c, r);
            if (t.empty()) return -1;
            sum += static_cast<int>(t.size());
        }
    return sum;
}

int Formpz::calsfno(StrTable& cand, int mode) {
    if (mode != 3) {
        int count = 0;
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 8; ++r) {
                if (!cellDigit(c, r).empty()) continue;
                const size_t len = cand(c, r).size();
                if (len == 0) return -1;
                if (mode == 1 && len == 1) ++count;
                if (mode == 2 && len > 1) ++count;
            }
        return count;
    }
    // Pending single-candidate lines: the first line of each head whose cell is still empty.
    // Lines up to the last one whose cell has been filled since are dropped.
    // "Seen" means anywhere in the lines before, not only at their starts. A head "(c,r)-" can
    // only begin at a "(", so the heads of that form met so far are kept in a table; any other
    // head is looked for in the text itself.
    // The count goes on from where the last one stopped when the text still begins with the lines
    // it read: the rating calls it again after each step adds lines or fills a cell.
    PendingScan& st = pendingScan;
    int count = 0;
    std::array<bool, 100> seenHead{};
    auto headSlot = [](std::string_view t, size_t i) -> int {
        auto dig = [](char ch) { return ch >= '0' && ch <= '9'; };
        if (i + 6 > t.size() || t[i] != '(' || !dig(t[i + 1]) || t[i + 2] != ',' || !dig(t[i + 3]) || t[i + 4] != ')' ||
            t[i + 5] != '-')
            return -1;
        return (t[i + 1] - '0') * 10 + (t[i + 3] - '0');
    };
    size_t pos = 0;
    size_t dropTo = 0;
    const std::string& text = explainText;
    size_t scanFrom = 0;  // the first "(" whose window of six is not complete yet
    const bool resumed = st.valid && text.size() >= st.text.size() && text.compare(0, st.text.size(), st.text) == 0;
    if (resumed) {
        count = st.count;
        seenHead = st.seenHead;
        scanFrom = st.scanFrom;
        pos = st.text.size();
        for (const PendingScan::Head& h : st.heads)
            if (!cellDigit(h.c, h.r).empty()) {
                --count;
                dropTo = std::max(dropTo, h.end + 1);
            }
    } else {
        st.heads.clear();
    }
    std::string seen;  // the lines before, joined; only built when an unusual head needs it
    bool seenBuilt = false;
    for (;;) {
        const size_t end = text.find('\r', pos);
        if (end == std::string::npos) break;
        const std::string_view line(text.data() + pos, end - pos);
        if (line.size() >= 6 && line[5] == '-') {
            const int slot = headSlot(line, 0);
            bool wasSeen;
            if (slot >= 0) {
                wasSeen = seenHead[static_cast<size_t>(slot)];
            } else {
                if (!seenBuilt) {
                    // Everything before this line, without the line ends.
                    for (size_t p = 0, e; p < pos && (e = text.find('\r', p)) != std::string::npos; p = e + 1)
                        seen.append(text, p, e - p);
                    seenBuilt = true;
                }
                wasSeen = seen.find(line.substr(0, 6)) != std::string::npos;
            }
            if (!wasSeen) {
                const int c = (line[1] >= '0' && line[1] <= '9' ? line[1] - '0' : 0) - 1;
                const int r = (line[3] >= '0' && line[3] <= '9' ? line[3] - '0' : 0) - 1;
                // A head that names no board cell is neither pending nor filled.
                if (c >= 0 && c <= 8 && r >= 0 && r <= 8) {
                    if (cellDigit(c, r).empty()) {
                        ++count;
                        st.heads.push_back({c, r, end});
                    } else {
                        dropTo = end + 1;
                    }
                }
            }
        }
        // The heads this line brings into the joined text, also those that began in an earlier
        // line and run on into this one (the joined text has no line ends).
        if (seenBuilt) seen.append(line);
        size_t pending = end + 1;  // the first "(" whose window runs past this line
        const std::string_view upToEnd(text.data(), end);
        for (size_t i = upToEnd.find('(', scanFrom); i != std::string::npos; i = upToEnd.find('(', i + 1)) {
            int s;
            if (i + 6 <= end && i >= pos) {
                s = headSlot(upToEnd, i);  // the window lies in this line
            } else {
                char w[6];
                size_t n = 0;
                for (size_t k = i; k < end && n < 6; ++k)
                    if (text[k] != '\r') w[n++] = text[k];
                if (n < 6) {
                    pending = i;
                    break;
                }
                s = headSlot(std::string_view(w, 6), 0);
            }
            if (s >= 0) seenHead[static_cast<size_t>(s)] = true;
        }
        scanFrom = pending;
        pos = end + 1;
    }
    // Dropped lines or a head read from the joined text leave nothing to go on from.
    st.valid = dropTo == 0 && !seenBuilt;
    if (st.valid) {
        if (resumed) st.text.append(text, st.text.size(), pos - st.text.size());
        else st.text.assign(text, 0, pos);
        st.count = count;
        st.seenHead = seenHead;
        st.scanFrom = scanFrom;
    } else {
        st.text.clear();
        st.heads.clear();
    }
    if (dropTo > 0) explainText.erase(0, dropTo);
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
