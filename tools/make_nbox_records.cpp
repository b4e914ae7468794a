// make_nbox_records: generates the built-in puzzles of the non-3x3 window (nbox/builtin_records.inc).
//
//   make_nbox_records [-o FILE] [--seed N]
//
// For each box shape 0 to 7 (two puzzles each, one of 5x5 boxes) a full grid is filled at random
// by backtracking, then givens are taken away in point-symmetric pairs for as long as naked and
// hidden singles still finish the puzzle. A puzzle that singles finish has exactly one solution,
// and the player's hint and answer commands can finish it too. The output is deterministic for a
// given seed; the records are the window's box-board record lines, cells row by row.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "board/module.h"
#include "nbox/box_record.h"

namespace {

struct Shape {
    int index, w, h, count;
};
// Box width and height as the record headers give them; the index is the shape menu's.
const Shape kShapes[] = {{0, 3, 2, 2}, {1, 4, 2, 2}, {2, 5, 2, 2}, {3, 4, 3, 2},
                         {4, 5, 3, 2}, {5, 4, 4, 2}, {6, 3, 3, 2}, {7, 5, 5, 1}};

class Board {
public:
    Board(int w, int h) : w_(w), h_(h), n_(w * h), cell_(static_cast<size_t>(n_ * n_), 0) {}
    int side() const { return n_; }
    int& at(int i) { return cell_[static_cast<size_t>(i)]; }
    int at(int i) const { return cell_[static_cast<size_t>(i)]; }
    int box(int c, int r) const { return (r / h_) * h_ + c / w_; }

    // Candidate bits (bit v-1 for symbol v) of every cell, 0 for a filled cell.
    std::vector<std::uint32_t> candidates() const {
        std::vector<std::uint32_t> row(static_cast<size_t>(n_)), col(row), bx(row), out(cell_.size());
        for (int i = 0; i < n_ * n_; ++i)
            if (int v = at(i)) {
                const std::uint32_t b = 1u << (v - 1);
                row[static_cast<size_t>(i / n_)] |= b;
                col[static_cast<size_t>(i % n_)] |= b;
                bx[static_cast<size_t>(box(i % n_, i / n_))] |= b;
            }
        const std::uint32_t all = n_ == 32 ? ~0u : (1u << n_) - 1;
        for (int i = 0; i < n_ * n_; ++i)
            if (!at(i))
                out[static_cast<size_t>(i)] = all & ~(row[static_cast<size_t>(i / n_)] | col[static_cast<size_t>(i % n_)] |
                                                      bx[static_cast<size_t>(box(i % n_, i / n_))]);
        return out;
    }

    // The cells of unit u: rows 0..N-1, columns N..2N-1, boxes 2N..3N-1.
    std::vector<int> unit(int u) const {
        std::vector<int> cells;
        for (int k = 0; k < n_; ++k) {
            if (u < n_) cells.push_back(u * n_ + k);
            else if (u < 2 * n_) cells.push_back(k * n_ + (u - n_));
            else {
                const int b = u - 2 * n_;
                const int c = (b % h_) * w_ + k % w_, r = (b / h_) * h_ + k / w_;
                cells.push_back(r * n_ + c);
            }
        }
        return cells;
    }

    // Fills the board with naked and hidden singles; true when every cell is filled.
    bool solveBySingles() {
        for (bool progress = true; progress;) {
            progress = false;
            std::vector<std::uint32_t> cand = candidates();
            for (int i = 0; i < n_ * n_; ++i)
                if (!at(i)) {
                    if (cand[static_cast<size_t>(i)] == 0) return false;
                    if (std::has_single_bit(cand[static_cast<size_t>(i)])) {
                        at(i) = std::countr_zero(cand[static_cast<size_t>(i)]) + 1;
                        progress = true;
                    }
                }
            if (progress) continue;
            for (int u = 0; u < 3 * n_ && !progress; ++u) {
                const std::vector<int> cells = unit(u);
                for (int v = 1; v <= n_ && !progress; ++v) {
                    int place = -1, places = 0;
                    for (int i : cells)
                        if (!at(i) && (cand[static_cast<size_t>(i)] >> (v - 1) & 1)) { place = i; ++places; }
                    if (places == 1) { at(place) = v; progress = true; }
                }
            }
        }
        return std::find(cell_.begin(), cell_.end(), 0) == cell_.end();
    }

    // A random full grid: backtracking on the cell with the fewest candidates, values in random
    // order; a search that runs too long starts again.
    void fillRandom(std::mt19937& rng) {
        for (;;) {
            std::fill(cell_.begin(), cell_.end(), 0);
            long budget = 200000;
            if (fill(rng, budget)) return;
        }
    }

    std::string record() const {
        std::string s = std::to_string(w_) + std::to_string(h_) + "____";
        for (int r = 0; r < n_; ++r)
            for (int c = 0; c < n_; ++c)
                if (int v = at(r * n_ + c)) s += nbox::recordTriple(n_, c, r, puzl::symOf(n_, v));
        return s;
    }

private:
    bool fill(std::mt19937& rng, long& budget) {
        if (--budget < 0) return false;
        const std::vector<std::uint32_t> cand = candidates();
        int best = -1, bestCount = 99;
        for (int i = 0; i < n_ * n_; ++i)
            if (!at(i)) {
                const int k = std::popcount(cand[static_cast<size_t>(i)]);
                if (k < bestCount) { best = i; bestCount = k; }
            }
        if (best < 0) return true;
        if (bestCount == 0) return false;
        std::vector<int> values;
        for (int v = 1; v <= n_; ++v)
            if (cand[static_cast<size_t>(best)] >> (v - 1) & 1) values.push_back(v);
        std::shuffle(values.begin(), values.end(), rng);
        for (int v : values) {
            at(best) = v;
            if (fill(rng, budget)) return true;
            if (budget < 0) break;
        }
        at(best) = 0;
        return false;
    }

    int w_, h_, n_;
    std::vector<int> cell_;
};

std::string makePuzzle(const Shape& s, std::mt19937& rng) {
    Board full(s.w, s.h);
    full.fillRandom(rng);
    const int cells = full.side() * full.side();
    std::vector<int> order;
    for (int i = 0; i <= (cells - 1) / 2; ++i) order.push_back(i);
    std::shuffle(order.begin(), order.end(), rng);
    Board puzzle = full;
    for (int i : order) {
        const int j = cells - 1 - i;
        Board trial = puzzle;
        trial.at(i) = trial.at(j) = 0;
        Board work = trial;
        if (work.solveBySingles()) puzzle = trial;
    }
    return puzzle.record();
}

}  // namespace

int main(int argc, char** argv) {
    std::string outPath;
    unsigned seed = 20261212;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-o" && i + 1 < argc) outPath = argv[++i];
        else if (a == "--seed" && i + 1 < argc) seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else {
            std::cerr << "usage: make_nbox_records [-o FILE] [--seed N]\n";
            return 2;
        }
    }
    std::mt19937 rng(seed);
    std::ostringstream out;
    out << "// Generated by tools/make_nbox_records --seed " << seed << ": do not edit.\n"
        << "// { shape index, box-board record }, solvable by singles alone and so uniquely solvable.\n";
    for (const Shape& s : kShapes)
        for (int k = 0; k < s.count; ++k) {
            const std::string rec = makePuzzle(s, rng);
            out << "{" << s.index << ", \"" << rec << "\"},\n";
            std::cerr << "shape " << s.index << ": " << (rec.size() - 6) / 3 << " givens of "
                      << s.w * s.h * s.w * s.h << "\n";
        }
    if (outPath.empty()) {
        std::cout << out.str();
    } else {
        std::ofstream f(outPath, std::ios::binary);
        f << out.str();
        if (!f) {
            std::cerr << "cannot write " << outPath << "\n";
            return 1;
        }
    }
    return 0;
}
