// make_bank: generates the built-in level bank (library/builtin_bank.inc).
//
//   make_bank [-o FILE] [--seed N] [-v]
//
// Without -o the include goes to stdout; a summary (with -v every puzzle's measures) to stderr.
//
// Every puzzle is carved from a random full grid by removing point-symmetric pairs of givens while
// the puzzle stays uniquely solvable, so the givens are symmetric under a 180-degree turn. The
// generator fills five classes, sized so that the seven level bands rise, and grades each puzzle
// with a simple logic solver:
//   a  naked singles alone finish it
//   b  hidden singles are needed
//   c  box/line intersections or naked/hidden pairs are needed
//   d  triples, X-Wing, Swordfish or XY-wing are needed
//   e  none of these finish it; graded by the exact solver's search size
// The levels are provisional; the step solver of the program gives the final ones. The output is
// deterministic for a given seed and lists the bank lines in ascending text (and so level) order.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/exact_solver.h"

namespace {

using exact::Grid;
using exact::Solver;
using Mask = std::uint16_t;

constexpr Mask kAll = 0x1FF;
int bits(Mask m) { return std::popcount(static_cast<unsigned>(m)); }
Mask bit(int v) { return static_cast<Mask>(1u << (v - 1)); }

// splitmix64: small, fast and the same on every platform (unlike the std distributions).
struct Rng {
    std::uint64_t s;
    std::uint64_t next() {
        std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    template <class T> void shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[static_cast<size_t>(below(static_cast<int>(i)))]);
    }
};

// ---------------------------------------------------------------- units

struct Units {
    std::array<std::array<int, 9>, 27> unit{};   // rows 0-8, columns 9-17, boxes 18-26
    std::array<std::array<int, 20>, 81> peer{};
    Units() {
        for (int k = 0; k < 9; ++k)
            for (int j = 0; j < 9; ++j) {
                unit[static_cast<size_t>(k)][static_cast<size_t>(j)] = 9 * k + j;
                unit[static_cast<size_t>(9 + k)][static_cast<size_t>(j)] = 9 * j + k;
                unit[static_cast<size_t>(18 + k)][static_cast<size_t>(j)] = 27 * (k / 3) + 3 * (k % 3) + 9 * (j / 3) + j % 3;
            }
        for (int i = 0; i < 81; ++i) {
            int n = 0;
            for (int p = 0; p < 81; ++p)
                if (p != i && (exact::rowOf(p) == exact::rowOf(i) || exact::colOf(p) == exact::colOf(i) ||
                               exact::boxOf(p) == exact::boxOf(i)))
                    peer[static_cast<size_t>(i)][static_cast<size_t>(n++)] = p;
        }
    }
};
const Units U;

bool sees(int a, int b) {
    return a != b && (exact::rowOf(a) == exact::rowOf(b) || exact::colOf(a) == exact::colOf(b) ||
                      exact::boxOf(a) == exact::boxOf(b));
}

// ---------------------------------------------------------------- full grids

bool fill(Grid& g, int at, Rng& rng) {
    while (at < 81 && g[static_cast<size_t>(at)]) ++at;
    if (at == 81) return true;
    Mask used = 0;
    for (int p : U.peer[static_cast<size_t>(at)]) if (g[static_cast<size_t>(p)]) used |= bit(g[static_cast<size_t>(p)]);
    std::vector<int> digits;
    for (int v = 1; v <= 9; ++v) if (!(used & bit(v))) digits.push_back(v);
    rng.shuffle(digits);
    for (int v : digits) {
        g[static_cast<size_t>(at)] = static_cast<std::uint8_t>(v);
        if (fill(g, at + 1, rng)) return true;
    }
    g[static_cast<size_t>(at)] = 0;
    return false;
}

Grid randomSolution(Rng& rng) {
    Grid g{};
    fill(g, 0, rng);
    return g;
}

// ---------------------------------------------------------------- logic grader

struct Grade {
    bool solved = false;
    int tier = 0;           // highest technique class used: 0 naked singles ... 3 wings and fish
    int hidden = 0;         // hidden singles taken while no naked single was there
    int pairsEtc = 0;       // tier-2 steps
    int fishEtc = 0;        // tier-3 steps
    Grid stuck{};           // the board when the logic gave up
};

class Logic {
public:
    explicit Logic(const Grid& puzzle) {
        cand_.fill(kAll);
        for (int i = 0; i < 81; ++i)
            if (puzzle[static_cast<size_t>(i)]) place(i, puzzle[static_cast<size_t>(i)]);
    }

    // Solves with the techniques up to maxTier.
    Grade run(int maxTier) {
        Grade gr;
        while (left_ > 0 && !broken_) {
            if (nakedSingle()) continue;
            if (maxTier >= 1 && hiddenSingle()) { ++gr.hidden; gr.tier = std::max(gr.tier, 1); continue; }
            if (maxTier >= 2 && (locked() || nakedSubset(2) || hiddenSubset(2))) {
                ++gr.pairsEtc; gr.tier = std::max(gr.tier, 2); continue;
            }
            if (maxTier >= 3 && (nakedSubset(3) || hiddenSubset(3) || fish(2) || fish(3) || xyWing())) {
                ++gr.fishEtc; gr.tier = 3; continue;
            }
            break;
        }
        gr.solved = left_ == 0 && !broken_;
        gr.stuck = g_;
        return gr;
    }

private:
    Grid g_{};
    std::array<Mask, 81> cand_{};
    int left_ = 81;
    bool broken_ = false;

    void place(int i, int v) {
        g_[static_cast<size_t>(i)] = static_cast<std::uint8_t>(v);
        cand_[static_cast<size_t>(i)] = 0;
        --left_;
        for (int p : U.peer[static_cast<size_t>(i)]) cand_[static_cast<size_t>(p)] &= static_cast<Mask>(~bit(v));
    }
    bool remove(int i, Mask m) {
        Mask& c = cand_[static_cast<size_t>(i)];
        if (g_[static_cast<size_t>(i)] || !(c & m)) return false;
        c &= static_cast<Mask>(~m);
        if (!c) broken_ = true;
        return true;
    }
    bool empty(int i) const { return g_[static_cast<size_t>(i)] == 0; }

    bool nakedSingle() {
        for (int i = 0; i < 81; ++i) {
            if (!empty(i)) continue;
            Mask c = cand_[static_cast<size_t>(i)];
            if (c == 0) { broken_ = true; return false; }
            if (bits(c) == 1) { place(i, std::countr_zero(static_cast<unsigned>(c)) + 1); return true; }
        }
        return false;
    }

    bool hiddenSingle() {
        for (const auto& u : U.unit)
            for (int v = 1; v <= 9; ++v) {
                int n = 0, at = -1;
                for (int i : u) {
                    if (g_[static_cast<size_t>(i)] == v) { n = 9; break; }
                    if (empty(i) && (cand_[static_cast<size_t>(i)] & bit(v))) { ++n; at = i; }
                }
                if (n == 1) { place(at, v); return true; }
            }
        return false;
    }

    // Box/line intersections, both ways.
    bool locked() {
        bool any = false;
        for (int v = 1; v <= 9; ++v) {
            for (int b = 0; b < 9; ++b) {
                Mask rows = 0, cols = 0;
                for (int i : U.unit[static_cast<size_t>(18 + b)])
                    if (empty(i) && (cand_[static_cast<size_t>(i)] & bit(v))) {
                        rows |= bit(exact::rowOf(i) + 1);
                        cols |= bit(exact::colOf(i) + 1);
                    }
                if (bits(rows) == 1) {
                    int r = std::countr_zero(static_cast<unsigned>(rows));
                    for (int i : U.unit[static_cast<size_t>(r)]) if (exact::boxOf(i) != b) any |= remove(i, bit(v));
                }
                if (bits(cols) == 1) {
                    int c = std::countr_zero(static_cast<unsigned>(cols));
                    for (int i : U.unit[static_cast<size_t>(9 + c)]) if (exact::boxOf(i) != b) any |= remove(i, bit(v));
                }
            }
            for (int k = 0; k < 18; ++k) {
                Mask boxes = 0;
                for (int i : U.unit[static_cast<size_t>(k)])
                    if (empty(i) && (cand_[static_cast<size_t>(i)] & bit(v))) boxes |= bit(exact::boxOf(i) + 1);
                if (bits(boxes) == 1) {
                    int b = std::countr_zero(static_cast<unsigned>(boxes));
                    for (int i : U.unit[static_cast<size_t>(18 + b)]) {
                        bool inLine = k < 9 ? exact::rowOf(i) == k : exact::colOf(i) == k - 9;
                        if (!inLine) any |= remove(i, bit(v));
                    }
                }
            }
            if (any) return true;
        }
        return false;
    }

    // n empty cells of a unit whose candidates together are n digits.
    bool nakedSubset(int n) {
        for (const auto& u : U.unit) {
            std::vector<int> cells;
            for (int i : u) if (empty(i) && bits(cand_[static_cast<size_t>(i)]) <= n) cells.push_back(i);
            if (static_cast<int>(cells.size()) < n) continue;
            std::vector<int> pick(static_cast<size_t>(n));
            bool any = false;
            auto rec = [&](auto& self, int from, int depth, Mask uni) -> void {
                if (any) return;
                if (depth == n) {
                    if (bits(uni) != n) return;
                    for (int i : u)
                        if (std::find(pick.begin(), pick.end(), i) == pick.end()) any |= remove(i, uni);
                    return;
                }
                for (int k = from; k < static_cast<int>(cells.size()); ++k) {
                    Mask m = uni | cand_[static_cast<size_t>(cells[static_cast<size_t>(k)])];
                    if (bits(m) > n) continue;
                    pick[static_cast<size_t>(depth)] = cells[static_cast<size_t>(k)];
                    self(self, k + 1, depth + 1, m);
                }
            };
            rec(rec, 0, 0, 0);
            if (any) return true;
        }
        return false;
    }

    // n digits of a unit whose places together are n cells.
    bool hiddenSubset(int n) {
        for (const auto& u : U.unit) {
            std::array<Mask, 10> where{};  // bit j = cell u[j]
            std::vector<int> digits;
            for (int v = 1; v <= 9; ++v) {
                for (int j = 0; j < 9; ++j)
                    if (empty(u[static_cast<size_t>(j)]) && (cand_[static_cast<size_t>(u[static_cast<size_t>(j)])] & bit(v)))
                        where[static_cast<size_t>(v)] |= static_cast<Mask>(1u << j);
                int c = bits(where[static_cast<size_t>(v)]);
                if (c >= 2 && c <= n) digits.push_back(v);
            }
            if (static_cast<int>(digits.size()) < n) continue;
            bool any = false;
            auto rec = [&](auto& self, int from, int depth, Mask places, Mask ds) -> void {
                if (any) return;
                if (depth == n) {
                    if (bits(places) != n) return;
                    for (int j = 0; j < 9; ++j)
                        if (places & (1u << j)) any |= remove(u[static_cast<size_t>(j)], static_cast<Mask>(kAll & ~ds));
                    return;
                }
                for (int k = from; k < static_cast<int>(digits.size()); ++k) {
                    int v = digits[static_cast<size_t>(k)];
                    Mask p = places | where[static_cast<size_t>(v)];
                    if (bits(p) > n) continue;
                    self(self, k + 1, depth + 1, p, static_cast<Mask>(ds | bit(v)));
                }
            };
            rec(rec, 0, 0, 0, 0);
            if (any) return true;
        }
        return false;
    }

    // X-Wing (n = 2) and Swordfish (n = 3), rows as base and then columns.
    bool fish(int n) {
        for (int v = 1; v <= 9; ++v)
            for (int base = 0; base < 2; ++base) {
                std::array<Mask, 9> cover{};
                std::vector<int> lines;
                for (int k = 0; k < 9; ++k) {
                    for (int j = 0; j < 9; ++j) {
                        int i = base == 0 ? 9 * k + j : 9 * j + k;
                        if (empty(i) && (cand_[static_cast<size_t>(i)] & bit(v))) cover[static_cast<size_t>(k)] |= static_cast<Mask>(1u << j);
                    }
                    int c = bits(cover[static_cast<size_t>(k)]);
                    if (c >= 2 && c <= n) lines.push_back(k);
                }
                bool any = false;
                std::vector<int> pick;
                auto rec = [&](auto& self, int from, Mask uni) -> void {
                    if (any) return;
                    if (static_cast<int>(pick.size()) == n) {
                        if (bits(uni) != n) return;
                        for (int k = 0; k < 9; ++k) {
                            if (std::find(pick.begin(), pick.end(), k) != pick.end()) continue;
                            for (int j = 0; j < 9; ++j)
                                if (uni & (1u << j)) any |= remove(base == 0 ? 9 * k + j : 9 * j + k, bit(v));
                        }
                        return;
                    }
                    for (int k = from; k < static_cast<int>(lines.size()); ++k) {
                        int line = lines[static_cast<size_t>(k)];
                        Mask m = uni | cover[static_cast<size_t>(line)];
                        if (bits(m) > n) continue;
                        pick.push_back(line);
                        self(self, k + 1, m);
                        pick.pop_back();
                    }
                };
                rec(rec, 0, 0);
                if (any) return true;
            }
        return false;
    }

    bool xyWing() {
        for (int p = 0; p < 81; ++p) {
            Mask pc = cand_[static_cast<size_t>(p)];
            if (!empty(p) || bits(pc) != 2) continue;
            for (int a : U.peer[static_cast<size_t>(p)]) {
                Mask ac = cand_[static_cast<size_t>(a)];
                if (!empty(a) || bits(ac) != 2 || bits(ac & pc) != 1) continue;
                Mask z = static_cast<Mask>(ac & ~pc);
                Mask want = static_cast<Mask>((pc & ~ac) | z);
                for (int b : U.peer[static_cast<size_t>(p)]) {
                    if (b == a || !empty(b) || cand_[static_cast<size_t>(b)] != want) continue;
                    bool any = false;
                    for (int i = 0; i < 81; ++i)
                        if (i != p && sees(i, a) && sees(i, b)) any |= remove(i, z);
                    if (any) return true;
                }
            }
        }
        return false;
    }
};

// ---------------------------------------------------------------- carving

int givens(const Grid& g) {
    return static_cast<int>(std::count_if(g.begin(), g.end(), [](std::uint8_t v) { return v != 0; }));
}

// Removes symmetric pairs (cell i and 80 - i) in random order while the puzzle stays acceptable,
// down to `target` givens or until no pair can go. logicTier < 0 asks only for uniqueness.
Grid carve(const Grid& solution, Rng& rng, int logicTier, int target) {
    Grid p = solution;
    std::vector<int> order;
    for (int i = 0; i <= 40; ++i) order.push_back(i);
    rng.shuffle(order);
    for (int i : order) {
        if (givens(p) <= target) break;
        Grid keep = p;
        p[static_cast<size_t>(i)] = 0;
        p[static_cast<size_t>(80 - i)] = 0;
        bool ok = logicTier < 0 ? Solver::isUnique(p) : Logic(p).run(logicTier).solved;
        if (!ok) p = keep;
    }
    return p;
}

// ---------------------------------------------------------------- bank code

// The eight turns and reflections of the grid, as (column, row) -> (column', row').
void transform(int t, int c, int r, int& c2, int& r2) {
    int a = t >= 5 || t == 1 ? r : c;  // variants 1, 5, 6, 7 start from the transpose
    int b = t >= 5 || t == 1 ? c : r;
    bool flipC = t == 2 || t == 4 || t == 5 || t == 7;
    bool flipR = t == 3 || t == 4 || t == 6 || t == 7;
    c2 = flipC ? 8 - a : a;
    r2 = flipR ? 8 - b : b;
}

// Canonical pair code: of the eight turns and reflections, each with its digits renamed in order
// of first appearance (when at least eight digits occur), the one whose group text sorts first.
std::string pairCode(const Grid& g) {
    std::string best;
    Grid bestGrid{};
    for (int t = 0; t < 8; ++t) {
        Grid v{};
        for (int i = 0; i < 81; ++i) {
            int c2, r2;
            transform(t, exact::colOf(i), exact::rowOf(i), c2, r2);
            v[static_cast<size_t>(9 * r2 + c2)] = g[static_cast<size_t>(i)];
        }
        std::array<int, 10> label{};
        int seen = 0;
        for (int i = 0; i < 81; ++i)
            if (v[static_cast<size_t>(i)] && !label[v[static_cast<size_t>(i)]]) label[v[static_cast<size_t>(i)]] = ++seen;
        if (seen >= 8)
            for (auto& x : v) if (x) x = static_cast<std::uint8_t>(label[x]);
        std::string text;
        for (int i = 0; i < 81; ++i)
            if (v[static_cast<size_t>(i)]) {
                text += static_cast<char>('0' + exact::colOf(i));
                text += static_cast<char>('0' + exact::rowOf(i));
                text += static_cast<char>('0' + v[static_cast<size_t>(i)]);
            }
        if (t == 0 || text < best) { best = text; bestGrid = v; }
    }
    std::string code;
    for (int x = 0; x <= 4; ++x)
        for (int y = 0; y <= 8 && !(x == 4 && y > 4); ++y) {
            int v = bestGrid[static_cast<size_t>(9 * y + x)];
            if (!v) continue;
            int w = bestGrid[static_cast<size_t>(9 * (8 - y) + (8 - x))];
            code += static_cast<char>(60 + 9 * x + y);
            code += static_cast<char>(35 + 10 * (v - 1) + (w - 1));
        }
    return code;
}

// ---------------------------------------------------------------- grading

struct Entry {
    Grid puzzle{};
    Grade grade;
    double nodes = 0;   // mean search size over the eight turns of the stuck board (class e)
    int level = 0;
    char cls = 'a';
    std::string code;
};

double meanNodes(const Grid& g) {
    double sum = 0;
    for (int t = 0; t < 8; ++t) {
        Grid v{};
        for (int i = 0; i < 81; ++i) {
            int c2, r2;
            transform(t, exact::colOf(i), exact::rowOf(i), c2, r2);
            v[static_cast<size_t>(9 * r2 + c2)] = g[static_cast<size_t>(i)];
        }
        sum += static_cast<double>(Solver::solve(v, 2).nodes);
    }
    return sum / 8;
}

// Level bands by class; within a band fewer givens and more hard steps rank higher.
void assignLevel(Entry& e) {
    const Grade& g = e.grade;
    int empties = 81 - givens(e.puzzle);
    int lv = 0;
    if (!g.solved) {
        e.cls = 'e';
        lv = std::min(7999, 3000 + static_cast<int>(std::lround(400.0 * std::log2(1.0 + e.nodes))));
    } else if (g.tier == 3) {
        e.cls = 'd';
        lv = std::min(2999, 2000 + 6 * empties + 90 * g.fishEtc + 15 * g.pairsEtc);
    } else if (g.tier == 2) {
        e.cls = 'c';
        lv = std::min(1999, 1000 + 6 * empties + 60 * g.pairsEtc);
    } else if (g.tier == 1) {
        e.cls = 'b';
        lv = std::min(999, 300 + 6 * empties + 8 * g.hidden);
    } else {
        e.cls = 'a';
        lv = std::min(299, 4 * empties);
    }
    e.level = lv;
}

std::string bankLine(const Entry& e) {
    char head[16];
    std::snprintf(head, sizeof head, "%05d%c", std::clamp(e.level, 0, 32767), e.cls);
    return head + e.code;
}

std::string cLiteral(const std::string& s) {
    std::string out = "\"";
    for (char ch : s) {
        if (ch == '\\' || ch == '"') out += '\\';
        out += ch;
    }
    return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 20250206;
    std::string outFile;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "-o" && i + 1 < argc) outFile = argv[++i];
        else if (a == "--seed" && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "-v") verbose = true;
        else {
            std::cerr << "usage: make_bank [-o FILE] [--seed N] [-v]\n";
            return 2;
        }
    }

    // How many lines each class gets; the sum is the bank's size.
    const int want[5] = {30, 44, 44, 30, 58};
    const int kTotal = 206;
    Rng rng{seed};
    std::set<std::string> codes;
    std::vector<Entry> byClass[5];
    std::vector<Entry> hardPool;  // every class-e puzzle met; the bank takes a selection
    const long kMinimalTries = 20000;

    auto admit = [&](const Grid& p, int forceClass) {
        Entry e;
        e.puzzle = p;
        e.grade = Logic(p).run(3);
        int k = !e.grade.solved ? 4 : e.grade.tier;
        if (forceClass >= 0 && k != forceClass) return;
        if (k < 4 && static_cast<int>(byClass[k].size()) >= want[k]) return;
        e.code = pairCode(p);
        if (!codes.insert(e.code).second) return;
        if (k == 4) {
            e.nodes = meanNodes(e.grade.stuck);
            hardPool.push_back(e);
        } else {
            byClass[k].push_back(e);
        }
    };

    // Easy classes: carve under singles-only logic, keeping some spare givens.
    while (static_cast<int>(byClass[0].size()) < want[0]) admit(carve(randomSolution(rng), rng, 0, rng.between(28, 38)), 0);
    while (static_cast<int>(byClass[1].size()) < want[1]) admit(carve(randomSolution(rng), rng, 1, rng.between(22, 32)), 1);
    // Harder classes come from minimal puzzles.
    long attempts = 0;
    while ((static_cast<int>(byClass[2].size()) < want[2] || static_cast<int>(byClass[3].size()) < want[3] ||
            attempts < kMinimalTries) && attempts < 200000) {
        ++attempts;
        admit(carve(randomSolution(rng), rng, -1, 0), -1);
    }
    for (int k = 2; k <= 3; ++k)
        if (static_cast<int>(byClass[k].size()) < want[k]) {
            std::cerr << "make_bank: class " << k << " short of puzzles\n";
            return 1;
        }
    if (hardPool.size() < static_cast<size_t>(want[4])) {
        std::cerr << "make_bank: too few hard puzzles\n";
        return 1;
    }

    // The hardest half of the class-e lines are the hardest of the pool; the rest spread over it.
    std::sort(hardPool.begin(), hardPool.end(), [](const Entry& a, const Entry& b) { return a.nodes > b.nodes; });
    int top = want[4] / 2, rest = want[4] - top;
    for (int k = 0; k < top; ++k) byClass[4].push_back(hardPool[static_cast<size_t>(k)]);
    size_t remaining = hardPool.size() - static_cast<size_t>(top);
    for (int k = 0; k < rest; ++k)
        byClass[4].push_back(hardPool[static_cast<size_t>(top) + static_cast<size_t>(k) * remaining / static_cast<size_t>(rest)]);

    std::vector<std::string> lines;
    for (auto& cls : byClass)
        for (Entry& e : cls) {
            assignLevel(e);
            lines.push_back(bankLine(e));
        }
    std::sort(lines.begin(), lines.end());
    if (static_cast<int>(lines.size()) != kTotal) {
        std::cerr << "make_bank: " << lines.size() << " lines instead of " << kTotal << "\n";
        return 1;
    }

    std::ostringstream out;
    out << "// Generated by tools/make_bank --seed " << seed << "; do not edit.\n"
        << "// " << kTotal << " bank lines in ascending order: level, class letter, pair code.\n";
    for (const auto& l : lines) out << cLiteral(l) << ",\n";

    for (int k = 0; k < 5; ++k) {
        int lo = 99999, hi = 0, gl = 99, gh = 0;
        for (auto& e : byClass[k]) {
            lo = std::min(lo, e.level); hi = std::max(hi, e.level);
            gl = std::min(gl, givens(e.puzzle)); gh = std::max(gh, givens(e.puzzle));
        }
        if (verbose)
            for (auto& e : byClass[k])
                std::cerr << k << " g=" << givens(e.puzzle) << " h=" << e.grade.hidden << " p=" << e.grade.pairsEtc
                          << " f=" << e.grade.fishEtc << " n=" << e.nodes << " lv=" << e.level << "\n";
        std::cerr << "class " << static_cast<char>('a' + k) << ": " << byClass[k].size() << " lines, levels " << lo
                  << "-" << hi << ", givens " << gl << "-" << gh << "\n";
    }
    std::cerr << "minimal puzzles tried: " << attempts << ", hard pool " << hardPool.size() << "\n";

    if (outFile.empty()) {
        std::cout << out.str();
    } else {
        std::ofstream f(outFile, std::ios::binary);
        f << out.str();
        if (!f) {
            std::cerr << "make_bank: cannot write " << outFile << "\n";
            return 1;
        }
    }
    return 0;
}
