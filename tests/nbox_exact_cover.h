// An exact-cover (dancing links) solver for boards of w x h boxes, independent of the generator
// and of the window's solver: it counts solutions up to a limit and keeps the first.
#pragma once

#include <vector>

namespace exact_cover {

// Instances are made only inside solve, so each call builds and searches a fresh matrix.
class Dlx {
public:
    // cells: N*N row by row, 0 for empty. Returns the number of solutions found, at most limit.
    static int solve(int w, int h, const std::vector<int>& cells, int limit, std::vector<int>* first = nullptr) {
        Dlx d(w, h);
        return d.run(cells, limit, first);
    }

private:
    // n_ is the side N = w * h. Boxes are w cells wide and h cells tall.
    Dlx(int w, int h) : w_(w), h_(h), n_(w * h) {}
    // Nodes are linked in circular rings both across and down. col is the column header's index,
    // and row is (cell * N + value - 1), or -1 for headers.
    struct Node { int l, r, u, d, col, row; };
    std::vector<Node> nd_;
    // The count of live nodes in each column, used to branch on the constraint with the fewest
    // choices.
    std::vector<int> size_;
    int w_, h_, n_;

    // The node goes at the bottom of column col's ring. Its own l and r point to itself until run
    // splices it into its row.
    int addNode(int col, int row) {
        const int i = static_cast<int>(nd_.size());
        nd_.push_back({i, i, nd_[static_cast<size_t>(col)].u, col, col, row});
        nd_[static_cast<size_t>(nd_[static_cast<size_t>(col)].u)].d = i;
        nd_[static_cast<size_t>(col)].u = i;
        ++size_[static_cast<size_t>(col)];
        return i;
    }
    // Unlinks the header, then takes every other node of each row in this column out of its
    // column, so those rows can no longer be chosen.
    void cover(int c) {
        Node& cn = nd_[static_cast<size_t>(c)];
        nd_[static_cast<size_t>(cn.r)].l = cn.l;
        nd_[static_cast<size_t>(cn.l)].r = cn.r;
        for (int i = cn.d; i != c; i = nd_[static_cast<size_t>(i)].d)
            for (int j = nd_[static_cast<size_t>(i)].r; j != i; j = nd_[static_cast<size_t>(j)].r) {
                Node& jn = nd_[static_cast<size_t>(j)];
                nd_[static_cast<size_t>(jn.d)].u = jn.u;
                nd_[static_cast<size_t>(jn.u)].d = jn.d;
                --size_[static_cast<size_t>(jn.col)];
            }
    }
    // Restores exactly in reverse, upward and leftward, which the link restores depend on.
    void uncover(int c) {
        Node& cn = nd_[static_cast<size_t>(c)];
        for (int i = cn.u; i != c; i = nd_[static_cast<size_t>(i)].u)
            for (int j = nd_[static_cast<size_t>(i)].l; j != i; j = nd_[static_cast<size_t>(j)].l) {
                Node& jn = nd_[static_cast<size_t>(j)];
                ++size_[static_cast<size_t>(jn.col)];
                nd_[static_cast<size_t>(jn.d)].u = j;
                nd_[static_cast<size_t>(jn.u)].d = j;
            }
        nd_[static_cast<size_t>(cn.r)].l = c;
        nd_[static_cast<size_t>(cn.l)].r = c;
    }

    int run(const std::vector<int>& cells, int limit, std::vector<int>* first) {
        // There are four groups of N * N constraints: each cell is filled, and each row, column
        // and box holds each value. On a 6-board that makes 144 columns.
        const int N = n_, cols = 4 * N * N;
        nd_.clear();
        size_.assign(static_cast<size_t>(cols + 1), 0);
        // Node 0 is the root; columns 1..cols.
        for (int i = 0; i <= cols; ++i) nd_.push_back({i - 1, i + 1, i, i, i, -1});
        nd_[0].l = cols;
        nd_[static_cast<size_t>(cols)].r = 0;
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x)
                for (int v = 0; v < N; ++v) {
                    const int given = cells[static_cast<size_t>(y * N + x)];
                    // A given cell adds only the row of its own value, which forces it into every
                    // solution.
                    if (given != 0 && given != v + 1) continue;
                    // For w = 3, h = 2, cell x = 4, y = 3 lies in box (3 / 2) * 2 + 4 / 3 = 3.
                    const int b = (y / h_) * h_ + x / w_;
                    const int c[4] = {1 + y * N + x, 1 + N * N + y * N + v, 1 + 2 * N * N + x * N + v,
                                      1 + 3 * N * N + b * N + v};
                    // For N = 6, cell 9 with value 3 is row 9 * 6 + 2 = 56; the solution decode
                    // reads it back as r / N and r % N + 1.
                    const int row = (y * N + x) * N + v;
                    int firstNode = -1;
                    for (int k : c) {
                        const int id = addNode(k, row);
                        if (firstNode < 0) firstNode = id;
                        else {
                            Node& fn = nd_[static_cast<size_t>(firstNode)];
                            nd_[static_cast<size_t>(id)].l = fn.l;
                            nd_[static_cast<size_t>(id)].r = firstNode;
                            nd_[static_cast<size_t>(fn.l)].r = id;
                            fn.l = id;
                        }
                    }
                }
        std::vector<int> stack;
        int found = 0;
        auto search = [&](auto&& self) -> void {
            if (found >= limit) return;
            // An empty header ring means every constraint is covered, so the stack holds a
            // solution.
            if (nd_[0].r == 0) {
                // Only the first solution is written out; later ones are only counted.
                if (found++ == 0 && first) {
                    first->assign(static_cast<size_t>(N * N), 0);
                    for (int r : stack) (*first)[static_cast<size_t>(r / N)] = r % N + 1;
                }
                return;
            }
            int best = nd_[0].r;
            for (int c = nd_[0].r; c != 0; c = nd_[static_cast<size_t>(c)].r)
                if (size_[static_cast<size_t>(c)] < size_[static_cast<size_t>(best)]) best = c;
            // A column with no rows left is a constraint that cannot be met, so this branch is
            // dropped.
            if (size_[static_cast<size_t>(best)] == 0) return;
            cover(best);
            for (int i = nd_[static_cast<size_t>(best)].d; i != best && found < limit; i = nd_[static_cast<size_t>(i)].d) {
                stack.push_back(nd_[static_cast<size_t>(i)].row);
                // Covering the chosen row's other columns rightward and uncovering them leftward
                // afterwards keeps the undo in reverse order.
                for (int j = nd_[static_cast<size_t>(i)].r; j != i; j = nd_[static_cast<size_t>(j)].r) cover(nd_[static_cast<size_t>(j)].col);
                self(self);
                for (int j = nd_[static_cast<size_t>(i)].l; j != i; j = nd_[static_cast<size_t>(j)].l) uncover(nd_[static_cast<size_t>(j)].col);
                stack.pop_back();
            }
            uncover(best);
        };
        search(search);
        return found;
    }
};

}  // namespace exact_cover
