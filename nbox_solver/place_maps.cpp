// Place maps of one symbol: built from the board, reduced by box-and-line interactions, tested
// for units with one place or none, and followed through a hypothesis.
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

void reduceInPlace(const BoxBoardState& st, PlaceMap& v) {
    const int N = st.side();
    const int h = st.nbBoxH, bands = st.nbBoxW;
    if (N <= 0 || h <= 0) return;
    auto& row = v.row;
    auto R = [&](int y) -> SymSet& { return row[static_cast<size_t>(y)]; };
    // Each band's rows joined, kept up to date as rows change: the places outside a box's band
    // are the other bands' unions.
    std::array<SymSet, 82> bandOr{};
    // Every change passes here; a box that saw the map as it stands changes nothing on a second look.
    long edits = 0;
    std::array<long, 82> seenAt;
    seenAt.fill(-1);
    auto rebuildBand = [&](int band) {
        SymSet u;
        for (int y = band * h; y < band * h + h; ++y) u |= R(y);
        bandOr[static_cast<size_t>(band)] = u;
        ++edits;
    };
    for (int j = 0; j < bands; ++j) rebuildBand(j);
    for (bool changed = true; changed;) {
        changed = false;
        for (int b = 0; b < N; ++b) {
            if (seenAt[static_cast<size_t>(b)] == edits) continue;
            seenAt[static_cast<size_t>(b)] = edits;
            const SymSet cols = boxColumns(st, b);
            const int band = b / h, y0 = band * h;
            SymSet inBox;
            int rowsWithPlaces = 0, onlyRow = -1;
            for (int y = y0; y < y0 + h; ++y) {
                const SymSet p = R(y) & cols;
                if (!p.empty()) { ++rowsWithPlaces; onlyRow = y; }
                inBox |= p;
            }
            if (inBox.empty()) continue;
            // Column pointing: the box's places in one column close the rest of that column.
            if (inBox.count() == 1) {
                const int bit = inBox.first();
                for (int j = 0; j < bands; ++j) {
                    if (j == band || !bandOr[static_cast<size_t>(j)].has(bit)) continue;
                    for (int y = j * h; y < j * h + h; ++y) R(y).reset(bit);
                    rebuildBand(j);
                    changed = true;
                }
            }
            // Row pointing.
            if (rowsWithPlaces == 1) {
                const SymSet kept = R(onlyRow) & cols;
                if (!(kept == R(onlyRow))) {
                    R(onlyRow) = kept;
                    rebuildBand(band);
                    changed = true;
                }
            }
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
                if (any) { rebuildBand(band); changed = true; }
            }
            // Row claiming: the first row of the band whose places all lie in the box.
            for (int y = y0; y < y0 + h; ++y) {
                if ((R(y) & cols).empty() || !(R(y) & ~cols).empty()) continue;
                bool any = false;
                for (int y2 = y0; y2 < y0 + h; ++y2)
                    if (y2 != y && !(R(y2) & cols).empty()) { R(y2) &= ~cols; any = true; }
                if (any) { rebuildBand(band); changed = true; }
                break;
            }
        }
    }
}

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
    return stZVar(st, v, -1) || stYVar(st, v, -1) || stXVar(st, v, -1);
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
    for (int b = 0; b < N; ++b) {
        const SymSet cols = boxColumns(st, b);
        const int y0 = (b / st.nbBoxH) * st.nbBoxH;
        int count = 0, lx = -1, ly = -1;
        for (int y = y0; y < y0 + st.nbBoxH && count < 2; ++y) {
            const SymSet p = v.row[static_cast<size_t>(y)] & cols;
            count += p.count();
            if (!p.empty()) { lx = p.first() - 1; ly = y; }
        }
        if (count == 1) f(lx, ly);
    }
}

}  // namespace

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

bool stErr1Var(const BoxBoardState& st, PlaceMap v, const std::string& d, MapCache* cache) {
    const int N = st.side();
    const int dn = st.symNum(d);
    reduceInPlace(st, v);
    // The symbol that the hypothesis forces on a cell, by cell; the forced cells in a list.
    std::vector<int> forced(static_cast<size_t>(N * N), 0);
    std::vector<int> forcedCells;
    // Counts the changes to V and the forced table: a symbol whose last look saw the same count
    // would see the same map again and change nothing.
    long version = 0;
    std::vector<long> seen(static_cast<size_t>(N + 1), -1);
    auto record = [&](int x, int y, int n) {
        int& f = forced[static_cast<size_t>(y * N + x)];
        if (f == n) return false;
        if (f == 0) forcedCells.push_back(y * N + x);
        f = n;
        ++version;
        return true;
    };
    eachLonePlace(st, v, [&](int x, int y) { record(x, y, dn); });
    if (stErrVar(st, v)) return true;
    for (bool changed = true; changed;) {
        changed = false;
        for (int e = 1; e <= N; ++e) {
            if (seen[static_cast<size_t>(e)] == version) continue;
            seen[static_cast<size_t>(e)] = version;
            if (cache && e != dn) {
                // A map no forced cell touches reduces as the board's own map does.
                const PlaceMap& b = cache->base(e);
                bool touched = false;
                for (int cell : forcedCells) {
                    const int f = forced[static_cast<size_t>(cell)];
                    touched = touched || (f != e && b.get(cell % N, cell / N));
                }
                if (!touched) {
                    if (cache->contradictory(e)) return true;
                    for (int cell : cache->lonePlaces(e))
                        if (record(cell % N, cell / N, e)) changed = true;
                    continue;
                }
            }
            PlaceMap m = e != dn ? (cache ? cache->base(e) : placeMapOf(st, e)) : v;
            if (e == dn) reduceInPlace(st, m);
            for (int cell : forcedCells) {
                const int x = cell % N, y = cell / N;
                const int f = forced[static_cast<size_t>(cell)];
                if (f != 0 && f != e && m.get(x, y)) {
                    m.clear(x, y);
                    if (e == dn) {
                        v.clear(x, y);
                        ++version;
                        changed = true;
                    }
                }
            }
            reduceInPlace(st, m);
            if (stErrVar(st, m)) return true;
            eachLonePlace(st, m, [&](int x, int y) {
                if (record(x, y, e)) changed = true;
            });
        }
    }
    return false;
}

}  // namespace nbsolve
