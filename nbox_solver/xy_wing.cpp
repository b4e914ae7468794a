// XY-wing: two two-candidate pincers that share one symbol, and a pivot that sees both.
#include <vector>

#include "nbox_solver/steps.h"
#include "ui/symbols.h"

namespace nbsolve {

bool reloadsf081(const BoxBoardState& st, int c1, int c2) {
    const int N = st.side();
    if (N <= 0) return false;
    const int x1 = c1 % N, y1 = c1 / N, x2 = c2 % N, y2 = c2 / N;
    return x1 == x2 || y1 == y2 || st.boxOf(x1, y1) == st.boxOf(x2, y2);
}

std::string reloadsf082(int side, const std::string& p1, const std::string& p2) {
    if (p1 == p2 || p1.size() != 2 || p2.size() != 2) return {};
    auto wing = [&](char a, char b, char shared) {
        return puzl::sortSyms(side, std::string{a, b}) + std::string(1, shared);
    };
    if (p1[0] == p2[0]) return wing(p1[1], p2[1], p1[0]);
    if (p1[1] == p2[1]) return wing(p1[0], p2[0], p1[1]);
    if (p1[1] == p2[0]) return wing(p1[0], p2[1], p1[1]);
    if (p2[1] == p1[0]) return wing(p1[1], p2[0], p2[1]);
    return {};
}

bool reloadsf08(Host& h) {
    BoxBoardState& st = h.board();
    const int N = st.side();
    // Only two-candidate cells can be pincers or pivots; their linear order is kept.
    std::vector<int> pairs;
    for (int c = 0; c < N * N; ++c)
        if (st.isEmpty(c % N, c / N) && st.candCount(c % N, c / N) == 2) pairs.push_back(c);
    for (size_t a = 0; a < pairs.size(); ++a)
        for (size_t b = a + 1; b < pairs.size(); ++b) {
            const int i = pairs[a], j = pairs[b];
            if (reloadsf081(st, i, j)) continue;
            const SymSet ci = st.candSet(i % N, i / N), cj = st.candSet(j % N, j / N);
            if ((ci & cj).count() != 1) continue;
            // Two two-symbol strings that share exactly one symbol always make a wing string of
            // three, so it is only written out for a removal.
            auto wingText = [&] { return reloadsf082(N, st.nbCand(i % N, i / N), st.nbCand(j % N, j / N)); };
            const int x = (ci & cj).first();
            const SymSet ends = (ci | cj) & ~SymSet::of(x);
            for (int p : pairs) {
                if (!reloadsf081(st, p, i) || !reloadsf081(st, p, j)) continue;
                if (!(st.candSet(p % N, p / N) == ends)) continue;
                for (int m = 0; m < N * N; ++m) {
                    if (m == p || !reloadsf081(st, m, i) || !reloadsf081(st, m, j)) continue;
                    if (!st.candSet(m % N, m / N).has(x)) continue;
                    const std::string w = wingText();
                    if (w.size() != 3) continue;
                    return explainedRemoval(h, m % N, m / N, x, "]   三組數對 ", w + "/" + st.sym(x),
                                            MsgOrder::MessageFirst);
                }
            }
        }
    return false;
}

}  // namespace nbsolve
