// An exact-cover solver (Knuth's dancing links) for boards of side N = w * h with boxes w wide and
// h high: it counts solutions up to a limit. Written apart from every generator and solver of the
// program so that it can check them.
#pragma once

#include <vector>

namespace testing_support {

// Nodes live in parallel arrays L, R, U, D (ring links), C (column of a node) and S (options left
// in a column); nodes 0..4N² are headers, 0 the root, then four nodes per option.
class BoxExactCover {
public:
    // cells[c + N * r]: 0 for an empty cell, 1..N a given. Givens that clash give no solution.
    static int countSolutions(int w, int h, const std::vector<int>& cells, int limit = 2) {
        // Givens are taken before the search by covering their option; cells must hold N² entries,
        // and a value outside 0..N gives 0.
        BoxExactCover x(w, h);
        for (int i = 0; i < x.n_ * x.n_; ++i) {
            const int v = cells[static_cast<size_t>(i)];
            if (v < 0 || v > x.n_) return 0;
            if (v && !x.coverRow(i, v)) return 0;
        }
        // Set after the givens; the search stops adding solutions at the limit, so 2 tells one
        // solution from several.
        x.limit_ = limit;
        x.search();
        return x.found_;
    }

private:
    // Columns: cell filled, row has v, column has v, box has v; 4 N^2 in all, header 0.
    BoxExactCover(int w, int h) : w_(w), h_(h), n_(w * h) {
        // For 9×9 (w = h = 3) N is 9 and there are 324 constraint columns.
        const int cols = 4 * n_ * n_;
        for (int c = 0; c <= cols; ++c) node(c, c);
        for (int c = 0; c <= cols; ++c) {
            L[static_cast<size_t>(c)] = c == 0 ? cols : c - 1;
            R[static_cast<size_t>(c)] = c == cols ? 0 : c + 1;
        }
        rowStart_.assign(static_cast<size_t>(n_ * n_ * n_), 0);
        for (int i = 0; i < n_ * n_; ++i)
            for (int v = 1; v <= n_; ++v) {
                // Box index in reading order: with w = 3, h = 2 (N = 6), cell r = 3, c = 4 gives b
                // = (3/2)*2 + 4/3 = 3.
                const int r = i / n_, c = i % n_, b = (r / h_) * h_ + c / w_;
                // For N = 9, i = 10, v = 5 (r = 1, c = 1, b = 0) the columns are 11, 95, 176 and
                // 248.
                const int cols4[4] = {1 + i, 1 + n_ * n_ + r * n_ + v - 1, 1 + 2 * n_ * n_ + c * n_ + v - 1,
                                      1 + 3 * n_ * n_ + b * n_ + v - 1};
                int first = -1;
                for (int col : cols4) {
                    const int k = node(col, -1);
                    // The new node goes at the bottom of its column, just above the header in the
                    // vertical ring.
                    U[static_cast<size_t>(k)] = U[static_cast<size_t>(col)];
                    D[static_cast<size_t>(k)] = col;
                    D[static_cast<size_t>(U[static_cast<size_t>(col)])] = k;
                    U[static_cast<size_t>(col)] = k;
                    ++S[static_cast<size_t>(col)];
                    // The first node rings alone; later ones are put before it, so going right
                    // follows the order of cols4.
                    if (first < 0) {
                        first = k;
                        L[static_cast<size_t>(k)] = R[static_cast<size_t>(k)] = k;
                    } else {
                        L[static_cast<size_t>(k)] = L[static_cast<size_t>(first)];
                        R[static_cast<size_t>(k)] = first;
                        R[static_cast<size_t>(L[static_cast<size_t>(first)])] = k;
                        L[static_cast<size_t>(first)] = k;
                    }
                }
                rowStart_[static_cast<size_t>(i * n_ + v - 1)] = first;
            }
    }

    // A header (self >= 0) loops U and D to itself, an empty column; option nodes get 0 here,
    // which the constructor overwrites.
    int node(int col, int self) {
        const int k = static_cast<int>(C.size());
        C.push_back(col);
        L.push_back(k);
        R.push_back(k);
        U.push_back(self >= 0 ? k : 0);
        D.push_back(self >= 0 ? k : 0);
        S.push_back(0);
        return k;
    }

    // The column leaves the header ring, and every other node of each of its options leaves its
    // own column; the column's own nodes stay linked so uncover can walk them.
    void cover(int c) {
        R[static_cast<size_t>(L[static_cast<size_t>(c)])] = R[static_cast<size_t>(c)];
        L[static_cast<size_t>(R[static_cast<size_t>(c)])] = L[static_cast<size_t>(c)];
        for (int i = D[static_cast<size_t>(c)]; i != c; i = D[static_cast<size_t>(i)])
            for (int j = R[static_cast<size_t>(i)]; j != i; j = R[static_cast<size_t>(j)]) {
                U[static_cast<size_t>(D[static_cast<size_t>(j)])] = U[static_cast<size_t>(j)];
                D[static_cast<size_t>(U[static_cast<size_t>(j)])] = D[static_cast<size_t>(j)];
                --S[static_cast<size_t>(C[static_cast<size_t>(j)])];
            }
    }

    // Walks up and left, the reverse of cover, so each link comes back in order; calls must undo
    // covers in reverse.
    void uncover(int c) {
        for (int i = U[static_cast<size_t>(c)]; i != c; i = U[static_cast<size_t>(i)])
            for (int j = L[static_cast<size_t>(i)]; j != i; j = L[static_cast<size_t>(j)]) {
                ++S[static_cast<size_t>(C[static_cast<size_t>(j)])];
                U[static_cast<size_t>(D[static_cast<size_t>(j)])] = j;
                D[static_cast<size_t>(U[static_cast<size_t>(j)])] = j;
            }
        R[static_cast<size_t>(L[static_cast<size_t>(c)])] = c;
        L[static_cast<size_t>(R[static_cast<size_t>(c)])] = c;
    }

    // Takes the option "cell i holds v" for a given; false when one of its constraints is gone.
    bool coverRow(int i, int v) {
        const int first = rowStart_[static_cast<size_t>(i * n_ + v - 1)];
        int k = first;
        do {
            const int col = C[static_cast<size_t>(k)];
            bool open = false;
            // A given that clashes with an earlier one finds a column already covered and returns
            // before anything is covered, leaving the structure whole.
            for (int c = R[0]; c != 0; c = R[static_cast<size_t>(c)]) open = open || c == col;
            if (!open) return false;
            k = R[static_cast<size_t>(k)];
        } while (k != first);
        k = first;
        do {
            cover(C[static_cast<size_t>(k)]);
            k = R[static_cast<size_t>(k)];
        } while (k != first);
        return true;
    }

    void search() {
        // An empty header ring means every constraint is met: one more solution.
        if (R[0] == 0) { ++found_; return; }
        // Branching on the column with the fewest options; a column at 0 makes the loop below run
        // no times.
        int best = R[0];
        for (int c = R[0]; c != 0; c = R[static_cast<size_t>(c)])
            if (S[static_cast<size_t>(c)] < S[static_cast<size_t>(best)]) best = c;
        cover(best);
        for (int r = D[static_cast<size_t>(best)]; r != best && found_ < limit_; r = D[static_cast<size_t>(r)]) {
            for (int j = R[static_cast<size_t>(r)]; j != r; j = R[static_cast<size_t>(j)]) cover(C[static_cast<size_t>(j)]);
            search();
            for (int j = L[static_cast<size_t>(r)]; j != r; j = L[static_cast<size_t>(j)]) uncover(C[static_cast<size_t>(j)]);
        }
        // Runs even when the limit stopped the loop early, so every cover is undone.
        uncover(best);
    }

    int w_, h_, n_;
    std::vector<int> L, R, U, D, C, S, rowStart_;
    int found_ = 0, limit_ = 2;
};

}  // namespace testing_support
