// Locked candidates (the reduction of a symbol's place map) and two-line rectangles.
#include <vector>

#include "nbox_solver/steps.h"

namespace nbsolve {

bool reloadsf051(Host& h, int n) {
    BoxBoardState& st = h.board();
    const PlaceMap a = placeMapOf(st, n);
    // b is a's map after the box-and-line reduction; every place that a has and b lacks is a
    // candidate the reduction rules out.
    const PlaceMap b = reloadsf050(st, a);
    const int N = st.side();
    for (int r = 0; r < N; ++r) {
        const SymSet gone = a.row[static_cast<size_t>(r)] & ~b.row[static_cast<size_t>(r)];
        for (int bit = gone.first(); bit != 0; bit = gone.next(bit)) {
            const int c = bit - 1;
            removeCand(h, c, r, n);
            // The step stops at the first removal that leaves a cell with one candidate.
            if (st.candCount(c, r) == 1) return true;
        }
    }
    return false;
}

namespace {

struct PairRecord {
    // The two column (or row) indexes of a line with exactly two places, together with that line's
    // index.
    int p1, p2, line;
};

}  // namespace

bool reloadsf054(Host& h, int k) {
    BoxBoardState& st = h.board();
    const int N = st.side();
    const std::string d = st.sym(k);
    const PlaceMap a = placeMapOf(st, k);
    std::vector<PairRecord> pairs;
    // Row half: two rows with the same two columns.
    for (int r = 0; r < N; ++r) {
        const SymSet p = a.row[static_cast<size_t>(r)];
        if (p.count() != 2) continue;
        const int c1 = p.first() - 1, c2 = p.next(p.first()) - 1;
        for (const PairRecord& rec : pairs) {
            // Only the earliest earlier line with the same pair is tested; for example, if rows 1
            // and 4 both have k only in columns 2 and 7, k is removed from the first other cell of
            // column 2 or 7 that holds it.
            if (rec.p1 != c1 || rec.p2 != c2) continue;
            for (int c : {c1, c2})
                for (int y = 0; y < N; ++y)
                    if (y != rec.line && y != r && st.candSet(c, y).has(k))
                        return explainedRemoval(h, c, y, k, "]   直矩形 ", d, MsgOrder::MessageFirst);
            // Each two-place line is recorded whether it matched or not.
            break;
        }
        pairs.push_back({c1, c2, r});
    }
    // Column half: two columns with the same two rows.
    pairs.clear();
    for (int x = 0; x < N; ++x) {
        int y1 = -1, y2 = -1, count = 0;
        // The scan stops once a third place is seen, since the column then cannot form a pair.
        for (int y = 0; y < N && count <= 2; ++y)
            if (a.get(x, y)) {
                ++count;
                if (count == 1) y1 = y;
                else y2 = y;
            }
        if (count != 2) continue;
        for (const PairRecord& rec : pairs) {
            if (rec.p1 != y1 || rec.p2 != y2) continue;
            for (int y : {y1, y2})
                for (int c = 0; c < N; ++c)
                    if (c != rec.line && c != x && st.candSet(c, y).has(k))
                        return explainedRemoval(h, c, y, k, "]  橫矩形 ", d, MsgOrder::StatusFirst);
            break;
        }
        pairs.push_back({y1, y2, x});
    }
    return false;
}

}  // namespace nbsolve
