// Place maps of one symbol: built from the board, reduced by box-and-line interactions, tested
// for units with one place or none, and followed through a hypothesis.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "nbox_solver/steps.h"

namespace nbsolve {

void removeCand(Host& h, int x, int y, int n) {
    BoxBoardState& st = h.board();
    SymSet c = st.candSet(x, y);
    c.reset(n);
    st.setCandSet(x, y, c);
    h.drawnumb(x, y, st.nbValue(x, y));
}

std::string cellHead(const BoxBoardState& st, int x, int y) {
    return "(" + std::to_string(x + 1) + "," + std::to_string(y + 1) + ")  [" + st.nbCand(x, y);
}

bool explainedRemoval(Host& h, int x, int y, int n, const std::string& words, const std::string& tail,
                      MsgOrder order) {
    BoxBoardState& st = h.board();
    removeCand(h, x, y, n);
    const std::string t = cellHead(st, x, y) + words + tail;
    if (order == MsgOrder::MessageFirst && st.nbStepPause) h.stepMessage(t);
    h.prtstatus(100, t);
    if (order == MsgOrder::StatusFirst && st.nbStepPause) h.stepMessage(t);
    if (st.candCount(x, y) == 1) st.nbSingle = true;
    return true;
}

PlaceMap placeMapOf(const BoxBoardState& st, int n) {
    PlaceMap m;
    const int N = st.side();
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const int v = st.valueNum(x, y);
            if (v != 0 ? v == n : st.candSet(x, y).has(n)) m.set(x, y);
        }
    return m;
}

PlaceMap reloadsf05ry(const BoxBoardState& st, const std::string& d) {
    const int n = st.symNum(d);
    if (n == 0) {
        // A character that is no symbol of the board stands only where it is placed.
        PlaceMap m;
        const int N = st.side();
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x)
                if (st.nbValue(x, y) == d) m.set(x, y);
        return m;
    }
    return placeMapOf(st, n);
}

PlaceMap reloadsf050(const BoxBoardState& st, PlaceMap v) {
    reduceInPlace(st, v);
    return v;
}

void reduceInPlace(const BoxBoardState& st, PlaceMap& v) { reduceInPlace(st, v, SymSet::upTo(81), SymSet::upTo(81)); }

namespace {

// A row of a map on boards up to 63 a side: one machine word, the same interface as SymSet.
struct Row64 {
    std::uint64_t v = 0;
    Row64& operator|=(Row64 o) { v |= o.v; return *this; }
    Row64& operator&=(Row64 o) { v &= o.v; return *this; }
    Row64 operator&(Row64 o) const { return {v & o.v}; }
    Row64 operator~() const { return {~v}; }
    bool operator==(const Row64&) const = default;
    bool empty() const { return v == 0; }
    bool single() const { return v != 0 && (v & (v - 1)) == 0; }
    int first() const { return v ? std::countr_zero(v) + 1 : 0; }
    bool has(int n) const { return (v >> (n - 1)) & 1; }
    void reset(int n) { v &= ~(std::uint64_t{1} << (n - 1)); }
    static Row64 of(int n) { return {std::uint64_t{1} << (n - 1)}; }
    static Row64 from(SymSet s) { return {s.low()}; }
};

struct RowWide : SymSet {
    RowWide() = default;
    RowWide(SymSet s) : SymSet(s) {}
    static RowWide from(SymSet s) { return s; }
    bool single() const { return !empty() && next(first()) == 0; }
};

template <class Row>
void reduceRows(std::array<Row, 82>& row, int N, int h, int w, SymSet bands0, SymSet stacks0, const BoxBoardState& st);

}  // namespace

void reduceInPlace(const BoxBoardState& st, PlaceMap& v, SymSet bands0, SymSet stacks0) {
    const int N = st.side();
    const int h = st.nbBoxH, w = st.nbBoxW;
    if (N <= 0 || h <= 0 || w <= 0 || N > 81) return;
    if (N <= 63) {
        std::array<Row64, 82> r;
        for (int y = 0; y < N; ++y) r[static_cast<size_t>(y)] = Row64::from(v.row[static_cast<size_t>(y)]);
        reduceRows(r, N, h, w, bands0, stacks0, st);
        for (int y = 0; y < N; ++y) v.row[static_cast<size_t>(y)] = SymSet::fromLow(r[static_cast<size_t>(y)].v);
        return;
    }
    std::array<RowWide, 82> r;
    for (int y = 0; y < N; ++y) r[static_cast<size_t>(y)] = v.row[static_cast<size_t>(y)];
    reduceRows(r, N, h, w, bands0, stacks0, st);
    for (int y = 0; y < N; ++y) v.row[static_cast<size_t>(y)] = r[static_cast<size_t>(y)];
}

namespace {

template <class Row>
void reduceRows(std::array<Row, 82>& row, int N, int h, int w, SymSet bands0, SymSet stacks0, const BoxBoardState& st) {
    using SymSet = Row;
    const int bands = w;
    auto R = [&](int y) -> SymSet& { return row[static_cast<size_t>(y)]; };
    // Each band's rows joined, kept up to date as rows change: the places outside a box's band
    // are the other bands' unions.
    std::array<SymSet, 82> bandOr;
    // A box reads only the rows of its band and the columns of its stack: when neither changed
    // since its last look, which changed nothing, it would change nothing now. Stamps of the last
    // change of each band and stack, and of each box's last look.
    int clock = 1;
    std::array<int, 82> bandAt, stackAt, lookAt;
    for (int j = 0; j < bands; ++j) bandAt[static_cast<size_t>(j)] = bands0.has(j + 1) ? clock : 0;
    for (int j = 0; j < h; ++j) stackAt[static_cast<size_t>(j)] = stacks0.has(j + 1) ? clock : 0;
    for (int b = 0; b < N; ++b) lookAt[static_cast<size_t>(b)] = 1;
    auto rebuildBand = [&](int band) {
        SymSet u;
        for (int y = band * h; y < band * h + h; ++y) u |= R(y);
        bandOr[static_cast<size_t>(band)] = u;
    };
    for (int j = 0; j < bands; ++j) rebuildBand(j);
    std::array<SymSet, 82> stackCols;  // the columns of each stack as row bits
    for (int j = 0; j < h; ++j) stackCols[static_cast<size_t>(j)] = Row::from(boxColumns(st, j));
    // The stacks that hold some column of a row-bit set.
    auto touchStacks = [&](SymSet colBits) {
        for (int s = 0; s < h; ++s)
            if (!(colBits & stackCols[static_cast<size_t>(s)]).empty()) stackAt[static_cast<size_t>(s)] = clock;
    };
    for (bool changed = true; changed;) {
        changed = false;
        for (int b = 0; b < N; ++b) {
            const int band = b / h, stack = b % h, y0 = band * h;
            const auto ib = static_cast<size_t>(b);
            if (lookAt[ib] > bandAt[static_cast<size_t>(band)] && lookAt[ib] > stackAt[static_cast<size_t>(stack)]) continue;
            lookAt[ib] = ++clock;
            const SymSet cols = stackCols[static_cast<size_t>(stack)];
            SymSet inBox;
            int rowsWithPlaces = 0, onlyRow = -1;
            for (int y = y0; y < y0 + h; ++y) {
                const SymSet p = R(y) & cols;
                if (!p.empty()) { ++rowsWithPlaces; onlyRow = y; }
                inBox |= p;
            }
            if (inBox.empty()) continue;
            // Column pointing: the box's places in one column close the rest of that column.
            if (inBox.single()) {
                const int bit = inBox.first();
                for (int j = 0; j < bands; ++j) {
                    if (j == band || !bandOr[static_cast<size_t>(j)].has(bit)) continue;
                    for (int y = j * h; y < j * h + h; ++y) R(y).reset(bit);
                    rebuildBand(j);
                    ++clock;
                    bandAt[static_cast<size_t>(j)] = stackAt[static_cast<size_t>(stack)] = clock;
                    changed = true;
                }
            }
            // Row pointing.
            if (rowsWithPlaces == 1) {
                const SymSet kept = R(onlyRow) & cols;
                if (!(kept == R(onlyRow))) {
                    const SymSet dropped = R(onlyRow) & ~cols;
                    R(onlyRow) = kept;
                    rebuildBand(band);
                    ++clock;
                    bandAt[static_cast<size_t>(band)] = clock;
                    touchStacks(dropped);
                    changed = true;
                }
            }
            auto inside = [&] {
                rebuildBand(band);
                ++clock;
                bandAt[static_cast<size_t>(band)] = stackAt[static_cast<size_t>(stack)] = clock;
                changed = true;
            };
            // Column claiming: the first box column whose places all lie in the box.
            SymSet outside;
            for (int j = 0; j < bands; ++j)
                if (j != band) outside |= bandOr[static_cast<size_t>(j)];
            const SymSet claimed = inBox & ~outside;
            if (!claimed.empty()) {
                const SymSet drop = cols & ~SymSet::of(claimed.first());
                bool any = false;
                for (int y = y0; y < y0 + h; ++y)
                    if (!(R(y) & drop).empty()) { R(y) &= ~drop; any = true; }
                if (any) inside();
            }
            // Row claiming: the first row of the band whose places all lie in the box.
            for (int y = y0; y < y0 + h; ++y) {
                if ((R(y) & cols).empty() || !(R(y) & ~cols).empty()) continue;
                bool any = false;
                for (int y2 = y0; y2 < y0 + h; ++y2)
                    if (y2 != y && !(R(y2) & cols).empty()) { R(y2) &= ~cols; any = true; }
                if (any) inside();
                break;
            }
        }
    }
}

}  // namespace

namespace {

int boxPlaces(const BoxBoardState& st, const PlaceMap& v, int b) {
    const SymSet cols = boxColumns(st, b);
    const int y0 = (b / st.nbBoxH) * st.nbBoxH;
    int n = 0;
    for (int y = y0; y < y0 + st.nbBoxH; ++y) n += (v.row[static_cast<size_t>(y)] & cols).count();
    return n;
}

int columnPlaces(const BoxBoardState& st, const PlaceMap& v, int x) {
    int n = 0;
    for (int y = 0; y < st.side(); ++y) n += v.row[static_cast<size_t>(y)].has(x + 1) ? 1 : 0;
    return n;
}

}  // namespace

bool stZVar(const BoxBoardState& st, const PlaceMap& v, int b) {
    if (b == -1) {
        for (int i = 0; i < st.side(); ++i)
            if (boxPlaces(st, v, i) == 0) return true;
        return false;
    }
    return boxPlaces(st, v, b) == 1;
}

bool stYVar(const BoxBoardState& st, const PlaceMap& v, int x) {
    if (x == -1) {
        SymSet any;
        for (int y = 0; y < st.side(); ++y) any |= v.row[static_cast<size_t>(y)];
        return !((any & SymSet::upTo(st.side())) == SymSet::upTo(st.side()));
    }
    return columnPlaces(st, v, x) == 1;
}

bool stXVar(const BoxBoardState& st, const PlaceMap& v, int y) {
    if (y == -1) {
        for (int i = 0; i < st.side(); ++i)
            if (v.row[static_cast<size_t>(i)].empty()) return true;
        return false;
    }
    return v.row[static_cast<size_t>(y)].count() == 1;
}

bool stErrVar(const BoxBoardState& st, const PlaceMap& v) {
    // One pass over the rows answers all three tests: only whether some unit is empty counts.
    const int N = st.side(), h = st.nbBoxH, w = st.nbBoxW;
    if (N <= 0 || h <= 0 || w <= 0) return stZVar(st, v, -1) || stYVar(st, v, -1) || stXVar(st, v, -1);
    SymSet all;
    for (int y0 = 0; y0 < N; y0 += h) {
        SymSet band;
        for (int y = y0; y < y0 + h; ++y) {
            const SymSet r = v.row[static_cast<size_t>(y)];
            if ((r & SymSet::upTo(N)).empty()) return true;
            band |= r;
        }
        for (int x0 = 0; x0 < N; x0 += w)
            if ((band & SymSet::upTo(x0 + w) & ~SymSet::upTo(x0)).empty()) return true;
        all |= band;
    }
    return !((all & SymSet::upTo(N)) == SymSet::upTo(N));
}

PlaceMap stVar(const BoxBoardState& st, PlaceMap v, int b, int k, const std::string& s) {
    const int N = st.side();
    if (s.empty()) {
        for (int p = 0; p < N; ++p)
            if (p != k) v.clear(placeX(st, b, p), placeY(st, b, p));
    } else {
        for (int i = 1; i <= static_cast<int>(s.size()); ++i) {
            if (i == k) continue;
            const int p = static_cast<unsigned char>(s[static_cast<size_t>(i - 1)]) - 65;
            if (p >= 0 && p < N) v.clear(placeX(st, b, p), placeY(st, b, p));
        }
    }
    reduceInPlace(st, v);
    return v;
}

int GetPs(const std::string& s, int i) {
    if (i < 1 || i > static_cast<int>(s.size())) return 0;
    return static_cast<unsigned char>(s[static_cast<size_t>(i - 1)]) - 65;
}

namespace {

// The single place of each box that has exactly one, as (x, y) pairs.
template <class F>
void eachLonePlace(const BoxBoardState& st, const PlaceMap& v, F&& f) {
    const int N = st.side();
    if (st.nbBoxH <= 0) return;
    std::array<SymSet, 82> stackCols;
    for (int j = 0; j < st.nbBoxH && j < 82; ++j) stackCols[static_cast<size_t>(j)] = boxColumns(st, j);
    for (int b = 0; b < N; ++b) {
        const SymSet cols = stackCols[static_cast<size_t>(b % st.nbBoxH)];
        const int y0 = (b / st.nbBoxH) * st.nbBoxH;
        int count = 0, lx = -1, ly = -1;
        for (int y = y0; y < y0 + st.nbBoxH && count < 2; ++y) {
            const SymSet p = v.row[static_cast<size_t>(y)] & cols;
            if (p.empty()) continue;
            lx = p.first() - 1;
            ly = y;
            count += p.next(lx + 1) == 0 ? 1 : 2;
        }
        if (count == 1) f(lx, ly);
    }
}

}  // namespace

MapCache::MapCache(const BoxBoardState& st) : st_(st) {
    const auto n = static_cast<size_t>(std::clamp(st.side(), 0, 81) + 1);
    base_.resize(n);
    reduced_.resize(n);
    haveBase_.assign(n, 0);
    haveReduced_.assign(n, 0);
    err_.assign(n, 0);
    lones_.resize(n);
    // Every symbol's map in one pass over the board.
    const int N = st.side();
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const int v = st.valueNum(x, y);
            if (v > 0 && static_cast<size_t>(v) < n) base_[static_cast<size_t>(v)].set(x, y);
            if (v != 0) continue;
            const SymSet c = st.candSet(x, y);
            for (int k = c.first(); k != 0 && static_cast<size_t>(k) < n; k = c.next(k)) base_[static_cast<size_t>(k)].set(x, y);
        }
    haveBase_.assign(n, 1);
}

const PlaceMap& MapCache::base(int n) {
    const auto i = static_cast<size_t>(n);
    if (!haveBase_[i]) {
        base_[i] = placeMapOf(st_, n);
        haveBase_[i] = true;
    }
    return base_[i];
}

void MapCache::fill(int n) {
    const auto i = static_cast<size_t>(n);
    if (haveReduced_[i]) return;
    reduced_[i] = reloadsf050(st_, base(n));
    err_[i] = stErrVar(st_, reduced_[i]);
    lones_[i].clear();
    eachLonePlace(st_, reduced_[i], [&](int x, int y) { lones_[i].push_back(y * st_.side() + x); });
    haveReduced_[i] = true;
}

const PlaceMap& MapCache::reduced(int n) {
    fill(n);
    return reduced_[static_cast<size_t>(n)];
}

bool MapCache::contradictory(int n) {
    fill(n);
    return err_[static_cast<size_t>(n)];
}

const std::vector<int>& MapCache::lonePlaces(int n) {
    fill(n);
    return lones_[static_cast<size_t>(n)];
}

PlaceMap& MapCache::work(int n) {
    if (work_.empty()) work_.resize(base_.size());
    return work_[static_cast<size_t>(n)];
}

PlaceMap onePlace(const BoxBoardState& st, PlaceMap v, int b, int p) {
    const int N = st.side();
    for (int q = 0; q < N; ++q)
        if (q != p) v.clear(placeX(st, b, q), placeY(st, b, q));
    SymSet band, stack;
    if (st.nbBoxH > 0) {
        band.set(b / st.nbBoxH + 1);
        stack.set(b % st.nbBoxH + 1);
    }
    reduceInPlace(st, v, band, stack);
    return v;
}

bool endStillHolds(const BoxBoardState& st, MapCache& cache, const PlaceMap& v, int dn, const PropagationEnd& end) {
    const int N = st.side();
    if (end.rows.size() != static_cast<size_t>((N + 1) * N)) return false;
    for (int e = 1; e <= N; ++e) {
        const PlaceMap& now = e == dn ? v : cache.base(e);
        const SymSet* was = &end.rows[static_cast<size_t>(e * N)];
        for (int y = 0; y < N; ++y)
            if (!(was[y] & ~now.row[static_cast<size_t>(y)]).empty()) return false;
    }
    return true;
}

bool stErr1Var(const BoxBoardState& st, PlaceMap v, const std::string& d, MapCache* cache, const PropagationEnd* from,
               PropagationEnd* end, bool reduced) {
    std::unique_ptr<MapCache> own;
    if (!cache) {
        own = std::make_unique<MapCache>(st);
        cache = own.get();
    }
    const int N = st.side();
    const int h = st.nbBoxH, w = st.nbBoxW;
    const int dn = st.symNum(d);
    if (from && (from->forced.size() != static_cast<size_t>(N * N) || from->rows.size() != static_cast<size_t>((N + 1) * N)))
        from = nullptr;
    if (!reduced) reduceInPlace(st, v);
    // The symbol that the hypothesis forces on a cell, by cell. A recorded cell is closed to every
    // other symbol before their lone places are looked for, so it is never recorded again for
    // another: the forced cells only grow.
    std::vector<int> forced(static_cast<size_t>(N * N), 0);
    PlaceMap forcedAll;  // every forced cell
    auto record = [&](int x, int y, int n) {
        int& f = forced[static_cast<size_t>(y * N + x)];
        if (f == n) return false;
        f = n;
        forcedAll.set(x, y);
        return true;
    };
    // Each symbol's map is kept reduced from look to look, with the forced cells of the other
    // symbols closed as they come: the same map that rebuilding it from the board, closing every
    // forced cell and reducing gives. A look that closes nothing new sees the map of the last look
    // and changes nothing. State: 0 not looked at, 1 the board's reduced map (V for d itself),
    // 2 a map of its own.
    std::vector<int> state(static_cast<size_t>(N + 1), 0);
    // Bands and stacks where a map lost places before its first look.
    std::vector<SymSet> pendBands(static_cast<size_t>(N + 1)), pendStacks(static_cast<size_t>(N + 1));
    auto intersect = [&](PlaceMap& m, const SymSet* old, const PlaceMap& now, int e) {
        for (int y = 0; y < N; ++y) {
            const SymSet kept = old[y] & now.row[static_cast<size_t>(y)];
            const SymSet lost = old[y] & ~kept;
            m.row[static_cast<size_t>(y)] = kept;
            if (lost.empty()) continue;
            pendBands[static_cast<size_t>(e)].set(y / h + 1);
            for (int bit = lost.first(); bit != 0; bit = lost.next(bit)) pendStacks[static_cast<size_t>(e)].set((bit - 1) / w + 1);
        }
    };
    if (from) {
        // Every place the last run closed, and every cell it forced, follows from the board as it
        // was; the board's maps have only lost places since, so they follow from this board too.
        // Starting there reaches the same end: the closing and forcing rules only ever act more
        // on maps with fewer places, until some unit is empty.
        forced = from->forced;
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x)
                if (forced[static_cast<size_t>(y * N + x)] != 0) forcedAll.set(x, y);
        for (int e = 1; e <= N; ++e) {
            const SymSet* old = &from->rows[static_cast<size_t>(e * N)];
            if (e == dn) {
                PlaceMap hyp;
                std::copy(v.row.begin(), v.row.begin() + N, hyp.row.begin());
                intersect(v, old, hyp, e);
            } else {
                intersect(cache->work(e), old, cache->base(e), e);
            }
            state[static_cast<size_t>(e)] = 2;
        }
        if (dn >= 1 && dn <= N) {
            reduceInPlace(st, v, pendBands[static_cast<size_t>(dn)], pendStacks[static_cast<size_t>(dn)]);
            pendBands[static_cast<size_t>(dn)] = pendStacks[static_cast<size_t>(dn)] = SymSet();
        }
    }
    eachLonePlace(st, v, [&](int x, int y) { record(x, y, dn); });
    if (stErrVar(st, v)) return true;
    PlaceMap hits;  // the forced cells of other symbols that a map still holds
    for (bool changed = true; changed;) {
        changed = false;
        for (int e = 1; e <= N; ++e) {
            const auto ie = static_cast<size_t>(e);
            const PlaceMap& now = e == dn ? v : state[ie] == 2 ? cache->work(e) : cache->reduced(e);
            SymSet bands = pendBands[ie], stacks = pendStacks[ie], anyHit;
            const bool pending = !bands.empty();
            pendBands[ie] = pendStacks[ie] = SymSet();
            for (int y = 0; y < N; ++y) {
                SymSet c = forcedAll.row[static_cast<size_t>(y)] & now.row[static_cast<size_t>(y)];
                for (int bit = c.first(); bit != 0; bit = c.next(bit))
                    if (forced[static_cast<size_t>(y * N + bit - 1)] == e) c.reset(bit);
                hits.row[static_cast<size_t>(y)] = c;
                if (!c.empty() && h > 0) {
                    bands.set(y / h + 1);
                    anyHit |= c;
                }
            }
            const bool first = state[ie] == 0;
            if (first) state[ie] = 1;
            if (anyHit.empty() && !pending) {
                // V was reduced, tested and its lone places recorded above.
                if (!first || e == dn) continue;
                if (cache->contradictory(e)) return true;
                for (int cell : cache->lonePlaces(e))
                    if (record(cell % N, cell / N, e)) changed = true;
                continue;
            }
            if (e != dn && state[ie] == 1) {
                PlaceMap& m = cache->work(e);
                const PlaceMap& r = cache->reduced(e);
                std::copy(r.row.begin(), r.row.begin() + N, m.row.begin());
                state[ie] = 2;
            }
            PlaceMap& m = e == dn ? v : cache->work(e);
            if (!anyHit.empty()) {
                for (int y = 0; y < N; ++y) m.row[static_cast<size_t>(y)] &= ~hits.row[static_cast<size_t>(y)];
                for (int bit = anyHit.first(); bit != 0; bit = anyHit.next(bit)) stacks.set((bit - 1) / w + 1);
                if (e == dn) changed = true;
            }
            reduceInPlace(st, m, bands, stacks);
            if (stErrVar(st, m)) return true;
            eachLonePlace(st, m, [&](int x, int y) {
                if (record(x, y, e)) changed = true;
            });
        }
    }
    if (end) {
        end->forced = std::move(forced);
        end->rows.resize(static_cast<size_t>((N + 1) * N));
        for (int e = 1; e <= N; ++e) {
            const PlaceMap& m = e == dn ? v : state[static_cast<size_t>(e)] == 2 ? cache->work(e) : cache->reduced(e);
            std::copy(m.row.begin(), m.row.begin() + N, end->rows.begin() + e * N);
        }
    }
    return false;
}

}  // namespace nbsolve
