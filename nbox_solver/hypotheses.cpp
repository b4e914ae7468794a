// Hypotheses: a symbol put on one place of a box, followed through the place maps.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "nbox_solver/steps.h"

namespace nbsolve {

namespace {

// The place string of symbol n in box b: one letter per place, ascending.
std::string placesIn(const BoxBoardState& st, const PlaceMap& a, int b) {
    std::string s;
    for (int p = 0; p < st.side(); ++p)
        if (a.get(placeX(st, b, p), placeY(st, b, p))) s += static_cast<char>(65 + p);
    return s;
}

// For each symbol k and box b in order, with the symbol's map and its place string in the box,
// until f returns true.
template <class F>
bool eachSymbolBox(const BoxBoardState& st, MapCache& cache, F&& f) {
    const int N = st.side();
    for (int k = 1; k <= N; ++k) {
        const PlaceMap& a = cache.base(k);
        for (int b = 0; b < N; ++b) {
            // Both steps pass over a box with fewer than two or more than five places: only the
            // count is needed there.
            const SymSet cols = boxColumns(st, b);
            const int y0 = (b / st.nbBoxH) * st.nbBoxH;
            int count = 0;
            for (int y = y0; y < y0 + st.nbBoxH && count <= 5; ++y) count += (a.row[static_cast<size_t>(y)] & cols).count();
            if (f(k, a, b, count >= 2 && count <= 5 ? placesIn(st, a, b) : std::string())) return true;
        }
    }
    return false;
}

// stVar(a, b, i, ps) for the symbol k whose map on the board is a. A case that leaves every unit
// a place reduces to the same map from the board's reduced map; one that empties a unit is
// rebuilt as it stands, since its open cells count.
PlaceMap caseMap(const BoxBoardState& st, MapCache& cache, int k, const PlaceMap& a, int b, int i, const std::string& ps) {
    PlaceMap m = cache.reduced(k);
    for (int j = 1; j <= static_cast<int>(ps.size()); ++j) {
        if (j == i) continue;
        const int p = GetPs(ps, j);
        if (p >= 0 && p < st.side()) m.clear(placeX(st, b, p), placeY(st, b, p));
    }
    reduceInPlace(st, m, SymSet::of(b / st.nbBoxH + 1), SymSet::of(b % st.nbBoxH + 1));
    return stErrVar(st, m) ? stVar(st, a, b, i, ps) : m;
}

// What a box-place or case hypothesis about symbol k shows depends on nothing but the box shape
// and k's map, and the solve loop asks the same questions pass after pass while most maps stay as
// they were. The answers are kept per symbol with the map they were found for; a different map or
// shape starts afresh, so what is kept can never change an answer.
class SymbolAnswers {
public:
    static constexpr int kMaxSide = 36;  // larger boards keep no reduced hypothesis maps

    // The entry of symbol k for this shape and map. A map that only lost places since keeps what
    // was found: a contradiction stays one on a map with fewer places, and a reduced hypothesis
    // map, with the lost places closed, reduces to what a fresh start reaches.
    SymbolAnswers& forMap(const BoxBoardState& st, const PlaceMap& a) {
        const int N = st.side();
        const bool sameShape = w_ == st.nbBoxW && h_ == st.nbBoxH && placeErr_.size() == static_cast<size_t>(N * N);
        if (sameShape && map_ == a) return *this;
        bool shrunk = sameShape;
        for (int y = 0; y < N && shrunk; ++y)
            shrunk = (a.row[static_cast<size_t>(y)] & ~map_.row[static_cast<size_t>(y)]).empty();
        const auto n = static_cast<size_t>(N);
        if (shrunk) {
            for (std::uint8_t& e : placeErr_)
                if (e == 1) e = 3;
        } else {
            placeErr_.assign(n * n, 0);
            finals_.assign(N <= kMaxSide ? n * n : 0, {});
        }
        w_ = st.nbBoxW;
        h_ = st.nbBoxH;
        map_ = a;
        open_.clear();
        return *this;
    }
    // Whether k on place p of box b empties a unit of k's map.
    bool placeContradicts(const BoxBoardState& st, MapCache& cache, int k, int b, int p) {
        const int N = st.side();
        const auto i = static_cast<size_t>(b * N + p);
        std::uint8_t& e = placeErr_[i];
        if (e == 1 || e == 2) return e == 2;
        PlaceMap m;
        if (e == 3 && i < finals_.size() && !finals_[i].empty()) {
            SymSet bands, stacks;
            for (int y = 0; y < N; ++y) {
                const SymSet was = finals_[i][static_cast<size_t>(y)];
                const SymSet kept = was & map_.row[static_cast<size_t>(y)];
                const SymSet lost = was & ~kept;
                m.row[static_cast<size_t>(y)] = kept;
                if (lost.empty()) continue;
                bands.set(y / st.nbBoxH + 1);
                for (int bit = lost.first(); bit != 0; bit = lost.next(bit)) stacks.set((bit - 1) / st.nbBoxW + 1);
            }
            reduceInPlace(st, m, bands, stacks);
        } else {
            m = onePlace(st, cache.reduced(k), b, p);
        }
        const bool err = stErrVar(st, m);
        e = err ? 2 : 1;
        if (!err && i < finals_.size()) finals_[i].assign(m.row.begin(), m.row.begin() + N);
        return err;
    }
    // Where some case of k's two or three places in box b leaves k.
    const PlaceMap& openCells(const BoxBoardState& st, MapCache& cache, int k, int b, const std::string& ps) {
        for (const auto& [box, m] : open_)
            if (box == b) return m;
        PlaceMap open;
        for (int i = 1; i <= static_cast<int>(ps.size()); ++i) {
            const PlaceMap hi = caseMap(st, cache, k, map_, b, i, ps);
            for (int y = 0; y < st.side(); ++y) open.row[static_cast<size_t>(y)] |= hi.row[static_cast<size_t>(y)];
        }
        open_.emplace_back(b, open);
        return open_.back().second;
    }

private:
    int w_ = 0, h_ = 0;
    PlaceMap map_;
    // By b * N + p: 0 not asked, 1 no, 2 yes, 3 no on a map that has lost places since.
    std::vector<std::uint8_t> placeErr_;
    std::vector<std::vector<SymSet>> finals_;  // by b * N + p: the reduced map of a "no", N rows
    std::vector<std::pair<int, PlaceMap>> open_;
};

SymbolAnswers& answersOf(const BoxBoardState& st, int k, const PlaceMap& a) {
    thread_local std::array<SymbolAnswers, 82> kept;
    return kept[static_cast<size_t>(k)].forMap(st, a);
}

// The ends of the single-cell hypotheses that found no contradiction, by cell and symbol. The
// solve loop tries the same hypotheses call after call while the board only loses candidates;
// each starts again where it ended, which reaches the answer a fresh start reaches. Any map that
// gained a place, or another box shape, drops them all.
class HypothesisEnds {
public:
    static constexpr int kMaxSide = 36;  // larger boards keep nothing: an end grows as N^2
    static constexpr size_t kMaxBytes = size_t{16} << 20;

    void sync(const BoxBoardState& st, MapCache& cache) {
        const int N = st.side();
        on_ = N > 0 && N <= kMaxSide;
        if (!on_) {
            clear();
            return;
        }
        bool keep = w_ == st.nbBoxW && h_ == st.nbBoxH && maps_.size() == static_cast<size_t>((N + 1) * N);
        if (!keep) maps_.assign(static_cast<size_t>((N + 1) * N), SymSet());
        for (int e = 1; e <= N; ++e)
            for (int y = 0; y < N; ++y) {
                SymSet& was = maps_[static_cast<size_t>(e * N + y)];
                const SymSet now = cache.base(e).row[static_cast<size_t>(y)];
                if (!((now & ~was).empty())) keep = false;
                was = now;
            }
        w_ = st.nbBoxW;
        h_ = st.nbBoxH;
        const size_t endBytes = static_cast<size_t>(N * N) * 2 * sizeof(int) + static_cast<size_t>((N + 1) * N) * sizeof(SymSet);
        if (!keep || ends_.size() * endBytes > kMaxBytes) ends_.clear();
    }
    bool on() const { return on_; }
    const PropagationEnd* find(int key) const {
        const auto it = ends_.find(key);
        return it == ends_.end() ? nullptr : &it->second;
    }
    void keep(int key, PropagationEnd&& end) { ends_[key] = std::move(end); }

private:
    void clear() {
        ends_.clear();
        maps_.clear();
        w_ = h_ = 0;
    }
    bool on_ = false;
    int w_ = 0, h_ = 0;
    std::vector<SymSet> maps_;  // the board's maps the ends follow from, N rows per symbol
    std::unordered_map<int, PropagationEnd> ends_;
};

}  // namespace

bool reloadsf072(Host& h) {
    BoxBoardState& st = h.board();
    // Only whether a hypothesis empties a unit counts, and that is the same from the board's
    // reduced map as from its own.
    MapCache cache(st);
    SymbolAnswers* answers = nullptr;  // of symbol answersK, looked up once per symbol
    int answersK = 0;
    return eachSymbolBox(st, cache, [&](int k, const PlaceMap& a, int b, const std::string& ps) {
            if (ps.size() < 2 || ps.size() > 5) return false;
            if (answersK != k) {
                answers = &answersOf(st, k, a);
                answersK = k;
            }
            SymbolAnswers& known = *answers;
            for (int m = 1; m <= static_cast<int>(ps.size()); ++m) {
                const int p = GetPs(ps, m);
                if (!known.placeContradicts(st, cache, k, b, p)) continue;
                const int x = placeX(st, b, p), y = placeY(st, b, p);
                if (st.candSet(x, y).has(k) && st.candCount(x, y) >= 2)
                    return explainedRemoval(h, x, y, k, "]   假設數字組 無解排除 ", st.sym(k), MsgOrder::StatusFirst);
            }
            return false;
    });
}

bool reloadsf07(Host& h) {
    BoxBoardState& st = h.board();
    const int N = st.side();
    MapCache cache(st);
    SymbolAnswers* answers = nullptr;  // of symbol answersK, looked up once per symbol
    int answersK = 0;
    return eachSymbolBox(st, cache, [&](int k, const PlaceMap& a, int b, const std::string& ps) {
            const int cases = static_cast<int>(ps.size());
            if (cases != 2 && cases != 3) return false;
            if (answersK != k) {
                answers = &answersOf(st, k, a);
                answersK = k;
            }
            const PlaceMap& open = answers->openCells(st, cache, k, b, ps);  // where some case leaves the symbol
            auto target = [&](int x, int y) {
                return st.boxOf(x, y) != b && st.isEmpty(x, y) && st.candCount(x, y) >= 2 &&
                       st.candSet(x, y).has(k) && !open.get(x, y);
            };
            // Only a cell of k's map that no case leaves open can be one: those are the cells
            // visited, in the same order.
            std::array<SymSet, 82> closed;
            SymSet anyColumn;
            for (int y = 0; y < N; ++y) {
                closed[static_cast<size_t>(y)] = a.row[static_cast<size_t>(y)] & ~open.row[static_cast<size_t>(y)];
                anyColumn |= closed[static_cast<size_t>(y)];
            }
            const std::string words = cases == 2 ? "]  Colors 假設 兩組數字組 " : "]  Colors 假設 三組數字組 ";
            if (cases == 2) {
                for (int y = 0; y < N; ++y) {
                    const SymSet c = closed[static_cast<size_t>(y)];
                    for (int bit = c.first(); bit != 0; bit = c.next(bit))
                        if (target(bit - 1, y)) return explainedRemoval(h, bit - 1, y, k, words, st.sym(k), MsgOrder::StatusFirst);
                }
            } else {
                for (int bit = anyColumn.first(); bit != 0; bit = anyColumn.next(bit))
                    for (int y = 0; y < N; ++y)
                        if (closed[static_cast<size_t>(y)].has(bit) && target(bit - 1, y))
                            return explainedRemoval(h, bit - 1, y, k, words, st.sym(k), MsgOrder::StatusFirst);
            }
            return false;
    });
}

bool reloadsf067(Host& h) {
    BoxBoardState& st = h.board();
    const int N = st.side();
    // The board does not change until the step's one removal.
    MapCache cache(st);
    thread_local HypothesisEnds ends;
    ends.sync(st, cache);
    for (int c = 2; c <= 4; ++c)
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                if (st.candCount(x, y) != c) continue;
                const SymSet cand = st.candSet(x, y);
                const int b = st.boxOf(x, y), p = placeOf(st, x, y);
                for (int n = cand.first(); n != 0; n = cand.next(n)) {
                    const PlaceMap hyp = onePlace(st, cache.reduced(n), b, p);
                    const int key = (y * N + x) * 82 + n;
                    const PropagationEnd* from = ends.find(key);
                    // Nothing its end holds was lost since: it ends there again.
                    if (from && endStillHolds(st, cache, hyp, n, *from)) continue;
                    PropagationEnd end;
                    if (stErr1Var(st, hyp, st.sym(n), &cache, from, ends.on() ? &end : nullptr, true))
                        return explainedRemoval(h, x, y, n, "]   單格直接假設數字 ", st.sym(n), MsgOrder::StatusFirst);
                    if (ends.on()) ends.keep(key, std::move(end));
                }
            }
    return false;
}

}  // namespace nbsolve
