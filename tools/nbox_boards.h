// Generated puzzles of tools/nbox_gen.h as the non-3x3 window holds them: a board state with the
// givens placed, or a box-board record.
#pragma once

#include <string>

#include "board/module.h"
#include "nbox/box_record.h"
#include "nbox_solver/box_board_state.h"
#include "nbox_solver/host.h"
#include "tools/nbox_gen.h"

namespace nboxgen {

inline nbox::BoxBoardState stateOf(const Puzzle& p) {
    nbox::BoxBoardState st;
    st.nbBoxW = p.w;
    st.nbBoxH = p.h;
    st.resetCells();
    const int N = p.side();
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            if (int v = p.givens[static_cast<size_t>(y * N + x)]) {
                st.nbGiven(x, y) = 1;
                nbsolve::drawState(st, x, y, puzl::symOf(N, v));
            }
    return st;
}

inline std::string recordOf(const Puzzle& p) {
    const int N = p.side();
    std::string r = std::to_string(p.w) + std::to_string(p.h) + "____";
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            if (int v = p.givens[static_cast<size_t>(y * N + x)]) r += nbox::recordTriple(N, x, y, puzl::symOf(N, v));
    return r;
}

}  // namespace nboxgen
