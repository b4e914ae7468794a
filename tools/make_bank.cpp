// make_bank: generates the built-in level bank (library/builtin_bank.inc).
//
//   make_bank [-o FILE] [--seed N] [-v]
//
// Without -o the include goes to stdout; a summary per band (with -v every usable puzzle's level,
// class and givens) to stderr. Takes about 15 seconds.
//
// Every puzzle is carved from a random full grid by removing point-symmetric pairs of givens while
// the puzzle stays uniquely solvable, so the givens are symmetric under a 180-degree turn: some
// carved only as far as singles still finish them, the rest down to minimal puzzles. Each one is
// rated as the bank commands rate a puzzle, by the main window's levelno3 on the complete ladder,
// and kept only when the ladder finishes it with a level of 2 to 8000. Of these the bank takes
// singles-only puzzles for the first seventh, the hardest for the last seventh, and between them
// levels spread evenly on a log scale. The class letter names the hardest rungs the rating needed
// (see classOf). The output is deterministic for a given seed and lists the bank lines in
// ascending text (and so level) order.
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

#include "board/formpz.h"
#include "tools/exact_solver.h"
#include "tools/random_grid.h"
#include "ui/memory_backend.h"

namespace {

using exact::Grid;
using exact::Solver;
using Mask = std::uint16_t;

constexpr Mask kAll = 0x1FF;
int bits(Mask m) { return std::popcount(static_cast<unsigned>(m)); }
Mask bit(int v) { return static_cast<Mask>(1u << (v - 1)); }

using tools::Rng;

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

// ---------------------------------------------------------------- rating by the step solver

// The program's own rating: the puzzle loaded as the level commands load a bank line, then the
// silent rating of the main window. `finished` says whether a complete run of the ladder leaves
// every empty cell with one candidate.
struct Rating {
    int level = 0;
    bool finished = false;
    char cls = 'a';
};

// Class letter from the rungs the rating run needed (their marks in the technique trail):
//   a  the singles phase alone
//   b  box/line intersections and pairs (rungs k1-k4)
//   c  triples, quads, box/line per digit (rungs k5-k8)
//   d  X-Wing, XY-wing, Swordfish (rungs k9-k11)
//   e  the hypothesis rungs (k12-k14)
char classOf(const std::string& trail) {
    char cls = 'a';
    for (char ch : trail) {
        char k = 0;
        if (ch == 'a' || ch == 'b' || ch == 'c') k = 'b';
        else if (ch == 'e' || ch == 'f' || ch == 'g' || ch == 'h') k = 'c';
        else if (ch == 'k' || ch == 'm') k = 'd';
        else if (ch == 'p' || ch == 'q' || ch == 'x') k = 'e';
        cls = std::max(cls, k);
    }
    return cls;
}

class Rater {
public:
    Rater() { f_.cellSize = 822; }
    Rating rate(const std::string& code) { return rateOn(f_, code); }

    // The same in a window that has rated nothing before, to be sure nothing carries over.
    static Rating rateFresh(const std::string& code) {
        ui::MemoryPlatform platform;
        puzl::Module module;
        board::Formpz f(platform, module);
        f.cellSize = 822;
        return rateOn(f, code);
    }

private:
    ui::MemoryPlatform platform_;
    puzl::Module module_;
    board::Formpz f_{platform_, module_};

    static Rating rateOn(board::Formpz& f, const std::string& code) {
        Rating r;
        f.dataloading(code, 0);
        r.level = f.levelno3();
        r.cls = classOf(f.techTrail);
        f.explainMode = 2;
        f.candSavedValid = false;
        f.reloadsf00(0);
        f.explainMode = 0;
        r.finished = true;
        for (int row = 0; row <= 8; ++row)
            for (int col = 0; col <= 8; ++col)
                if (f.cellDigit(col, row).empty() && f.candText(col, row).size() != 1) r.finished = false;
        return r;
    }
};

struct Entry {
    std::string code;
    int givens = 0;
    Rating rating;
};

std::string bankLine(const Entry& e) {
    char head[16];
    std::snprintf(head, sizeof head, "%05d%c", e.rating.level, e.rating.cls);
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

    constexpr int kTotal = 206;
    constexpr int kEasyTries = 120;      // carved for singles: the first band comes from these
    constexpr int kMediumTries = 120;    // carved for hidden singles
    constexpr long kMinimalTries = 6000; // minimal puzzles: the middle and the hardest bands
    Rng rng{seed};
    Rater rater;
    std::set<std::string> codes;
    std::vector<Entry> pool;  // every distinct puzzle the ladder finishes with a usable level
    long rated = 0, unusable = 0;

    auto admit = [&](const Grid& p) {
        Entry e;
        e.code = pairCode(p);
        e.givens = givens(p);
        if (!codes.insert(e.code).second) return;
        e.rating = rater.rate(e.code);
        ++rated;
        // The bank commands take levels 2 to 8000; a run that gets stuck scores above 30000.
        if (!e.rating.finished || e.rating.level < 2 || e.rating.level > 8000) { ++unusable; return; }
        pool.push_back(e);
    };
    for (int k = 0; k < kEasyTries; ++k) admit(carve(randomSolution(rng), rng, 0, rng.between(28, 38)));
    for (int k = 0; k < kMediumTries; ++k) admit(carve(randomSolution(rng), rng, 1, rng.between(22, 32)));
    for (long k = 0; k < kMinimalTries; ++k) admit(carve(randomSolution(rng), rng, -1, 0));

    // The seven level commands pick within sevenths of the sorted list; position k belongs to
    // band b when Int(b * n / 7) <= k < (b + 1) * n / 7.
    const float band = static_cast<float>(kTotal) / 7.0f;
    const int firstBandEnd = static_cast<int>(band);                 // last position of band 1
    const int lastBandStart = static_cast<int>(6.0f * band);         // first position of band 7
    const int firstCount = firstBandEnd + 1, lastCount = kTotal - lastBandStart;
    const int middleCount = kTotal - firstCount - lastCount;

    auto byLevel = [](const Entry& a, const Entry& b) { return bankLine(a) < bankLine(b); };
    std::sort(pool.begin(), pool.end(), byLevel);
    std::vector<bool> used(pool.size(), false);
    std::vector<Entry> chosen;

    // Band 7: the hardest puzzles the ladder still finishes.
    if (pool.size() < static_cast<size_t>(kTotal)) {
        std::cerr << "make_bank: only " << pool.size() << " usable puzzles\n";
        return 1;
    }
    for (int k = 0; k < lastCount; ++k) {
        size_t at = pool.size() - 1 - static_cast<size_t>(k);
        used[at] = true;
        chosen.push_back(pool[at]);
    }
    const int hi = pool[pool.size() - static_cast<size_t>(lastCount)].rating.level;

    // Band 1: singles-only puzzles, the easiest of their class spread evenly by rank over its
    // lower half, so that the band reaches from the easiest level up.
    std::vector<size_t> singles;
    for (size_t i = 0; i < pool.size(); ++i)
        if (!used[i] && pool[i].rating.cls == 'a') singles.push_back(i);
    if (singles.size() < static_cast<size_t>(2 * firstCount)) {
        std::cerr << "make_bank: only " << singles.size() << " singles-only puzzles\n";
        return 1;
    }
    int lo = 0;
    for (int k = 0; k < firstCount; ++k) {
        size_t at = singles[static_cast<size_t>(k) * singles.size() / 2 / static_cast<size_t>(firstCount)];
        used[at] = true;
        chosen.push_back(pool[at]);
        lo = std::max(lo, pool[at].rating.level);
    }

    // The bands between: levels spread evenly on a log scale from the top of band 1 to the foot of
    // band 7, each target taking the nearest puzzle not used yet.
    for (int k = 1; k <= middleCount; ++k) {
        const double target =
            lo * std::pow(static_cast<double>(hi) / lo, static_cast<double>(k) / (middleCount + 1));
        size_t best = pool.size();
        double bestGap = 1e18;
        for (size_t i = 0; i < pool.size(); ++i) {
            const int lv = pool[i].rating.level;
            if (used[i] || lv <= lo || lv > hi) continue;
            const double gap = std::fabs(std::log(lv / target));
            if (gap < bestGap) { bestGap = gap; best = i; }
        }
        if (best == pool.size()) {
            std::cerr << "make_bank: too few puzzles between levels " << lo << " and " << hi << "\n";
            return 1;
        }
        used[best] = true;
        chosen.push_back(pool[best]);
    }

    // Nothing may depend on what the rating window did before.
    for (const Entry& e : chosen) {
        const Rating again = Rater::rateFresh(e.code);
        if (again.level != e.rating.level || again.cls != e.rating.cls || !again.finished) {
            std::cerr << "make_bank: rating of " << e.code << " depends on the window's history\n";
            return 1;
        }
    }

    std::vector<std::string> lines;
    for (const Entry& e : chosen) lines.push_back(bankLine(e));
    std::sort(lines.begin(), lines.end());

    std::ostringstream out;
    out << "// Generated by tools/make_bank --seed " << seed << "; do not edit.\n"
        << "// " << kTotal << " bank lines in ascending order: level, class letter, pair code.\n";
    for (const auto& l : lines) out << cLiteral(l) << ",\n";

    if (verbose)
        for (const Entry& e : pool)
            std::cerr << bankLine(e).substr(0, 6) << " g=" << e.givens << "\n";
    for (int b = 0; b < 7; ++b) {
        const int from = static_cast<int>(static_cast<float>(b) * band);
        int to = static_cast<int>(static_cast<float>(b + 1) * band);
        if (static_cast<float>(to) >= static_cast<float>(b + 1) * band) --to;
        to = std::min(to, kTotal - 1);
        std::string classes;
        for (int k = from; k <= to; ++k)
            if (classes.find(lines[static_cast<size_t>(k)][5]) == std::string::npos) classes += lines[static_cast<size_t>(k)][5];
        std::sort(classes.begin(), classes.end());
        std::cerr << "band " << b + 1 << ": positions " << from + 1 << "-" << to + 1 << ", levels "
                  << std::stoi(lines[static_cast<size_t>(from)].substr(0, 5)) << "-"
                  << std::stoi(lines[static_cast<size_t>(to)].substr(0, 5)) << ", classes " << classes << "\n";
    }
    std::cerr << "rated " << rated << " puzzles, " << unusable << " unusable (stuck or level outside 2-8000), pool "
              << pool.size() << "\n";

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
