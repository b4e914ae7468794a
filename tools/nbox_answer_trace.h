// Everything a player sees of "全部解答" on a non-3x3 board, as one text: every repaint, status
// line and step message in order, each placement of the sweeps, then the score and the final
// board with its candidates. Two runs that differ in anything visible give different texts.
#pragma once

#include <string>

#include "nbox_solver/solver.h"

namespace nboxgen {

class TraceHost : public nbsolve::Host {
public:
    explicit TraceHost(nbox::BoxBoardState& st) : st_(st) {}
    nbox::BoxBoardState& board() override { return st_; }
    void drawnumb(int c, int r, const std::string& s) override {
        text += "d" + std::to_string(c) + "," + std::to_string(r) + "," + s + "\n";
        nbsolve::drawState(st_, c, r, s);
    }
    void prtstatus(int x, const std::string& s) override { text += "s" + std::to_string(x) + "," + s + "\n"; }
    void stepMessage(const std::string& t) override { text += "m" + t + "\n"; }
    long long recordLength() const override { return 1000; }
    std::string text;

private:
    nbox::BoxBoardState& st_;
};

// The trace of "全部解答" from the board as it stands; step messages on when pause is set.
inline std::string answerTrace(nbox::BoxBoardState& st, bool pause) {
    st.nbStepPause = pause;
    TraceHost h(st);
    nbsolve::answerAll(h, [&] {
        h.text += "placed\n";
        return true;
    });
    std::string out = std::move(h.text);
    out += "score " + std::to_string(st.nbScore) + "\n";
    const int N = st.side();
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) out += (st.isEmpty(x, y) ? "." + st.nbCand(x, y) : st.nbValue(x, y)) + " ";
        out += "\n";
    }
    return out;
}

}  // namespace nboxgen
