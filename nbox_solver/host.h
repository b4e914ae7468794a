// What the solver of the non-3x3 window needs of its window: the board state, the repaint of one
// cell, the status strip, the message box of an explained step and the current record's length.
#pragma once

#include <string>
#include <vector>

#include "nbox_solver/box_board_state.h"

namespace nbsolve {

class Host {
public:
    virtual ~Host() = default;
    virtual nbox::BoxBoardState& board() = 0;
    // Sets the cell's state and repaints it (a one-character s places it, any other s empties
    // the cell and refills an empty candidate string from the rules).
    virtual void drawnumb(int c, int r, const std::string& s) = 0;
    virtual void prtstatus(int x, const std::string& s) = 0;
    // An explained step's text in a message box with the single button OK.
    virtual void stepMessage(const std::string& text) = 0;
    // Characters in the current box-board record; short records are no puzzle to solve.
    virtual long long recordLength() const = 0;
};

// A symbol back from its display form: "k" and "s" are B and G below 20 a side, and letters are
// upper case below 40 a side.
std::string fromDisplay(int side, const std::string& s);

// The state part of drawnumb: the symbol back from its display form, then the cell's value and
// candidates as the window's drawnumb sets them. Returns the symbol as stored.
std::string drawState(nbox::BoxBoardState& st, int c, int r, const std::string& s);

// A host that keeps the state and draws nothing: tools, benchmarks and tests.
class Headless : public Host {
public:
    explicit Headless(nbox::BoxBoardState& st, long long recordLen = 1000) : st_(st), len_(recordLen) {}
    nbox::BoxBoardState& board() override { return st_; }
    void drawnumb(int c, int r, const std::string& s) override { drawState(st_, c, r, s); }
    void prtstatus(int, const std::string& s) override { if (!s.empty()) status.push_back(s); }
    void stepMessage(const std::string& t) override { messages.push_back(t); }
    long long recordLength() const override { return len_; }
    std::vector<std::string> status, messages;

private:
    nbox::BoxBoardState& st_;
    long long len_;
};

}  // namespace nbsolve
