// The solve commands of the non-3x3 window: all answers with the rating, the next cell, the
// show-then-fill key and retry.
#include <cmath>
#include <cstdio>

#include "nbox/pz4.h"
#include "board/module.h"
#include "ui/vb.h"

namespace nbox {

namespace {

// Holds a flag for the life of a scope and puts back what it held.
class FlagScope {
public:
    // Saves the flag's earlier value and sets it, so a command run inside another puts back true
    // on return rather than clearing the outer command's flag.
    explicit FlagScope(bool& f) : flag_(f), old_(f) { flag_ = true; }
    ~FlagScope() { flag_ = old_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool old_;
};

}  // namespace

// Negative times print as 0.00 and seconds keep two decimals: score 350 after 1.234 s gives "難度
// 350      1.23 秒".
std::string ratingText(std::int32_t score, double seconds) {
    char secs[32];
    std::snprintf(secs, sizeof secs, "%.2f", seconds < 0 ? 0.0 : seconds);
    return "難度 " + std::to_string(score) + "      " + secs + " 秒";
}

void pz4::answer_Click() {
    // The window may be unloaded while events run: keep it alive until the command returns.
    auto keep = shared_from_this();
    // The busy flag holds for the whole command and is put back on every return, the early one
    // after an unload included.
    FlagScope guard(busy);
    prtstatus(100, "");
    nbScore = 0;
    const double start = platform.monotonicSeconds();
    int x, y;
    // The solver runs first only when no empty cell with a single candidate is known; placeSingles
    // then lets events run between steps and stops once the window is unloaded.
    if (!findSingle(x, y)) solveRun();
    platform.setMousePointer(ui::PointerHourglass);
    nbsolve::placeSingles(*this, [this] {
        platform.doEvents();
        return !unloaded;
    });
    platform.setMousePointer(ui::PointerDefault);
    if (unloaded) return;
    const nbsolve::CandCount left = getnn();
    // A dead cell or any candidate left means the board did not fill by certain steps.
    if (left.dead || left.sum > 0) prtstatus(100, "無確定解");
    const double secs = platform.monotonicSeconds() - start;
    // The rating goes at the form width less 1800, rounded half to even.
    prtstatus(static_cast<int>(vb::RoundEven(form.width - 1800.0)), ratingText(nbScore, secs));
}

void pz4::nextone_Click() {
    auto keep = shared_from_this();
    FlagScope guard(busy);
    const int N = side();
    // Every empty cell gets all N symbols back as candidates, so the search starts from the full
    // sets rather than earlier eliminations.
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            if (isEmpty(c, r)) setCandSet(c, r, SymSet::upTo(N));
    redrawAll();
    prtstatus(100, "");
    int x, y;
    // A single already on the board is only framed and held for a second; the solver does not run.
    if (findSingle(x, y)) {
        frameCell(x, y);
        Label2.setVisible(false);
        puzl::pauseSecs(platform, 1, false);
        return;
    }
    // While set, the solver's step texts also go to a message box; it is cleared again before the
    // command ends.
    nbStepPause = true;
    solveRun();
    if (findSingle(x, y)) {
        frameCell(x, y);
        Label2.setVisible(false);
        platform.doEvents();
        // With hints checked, the solver runs again once events have run, unless the window was
        // unloaded meanwhile.
        if (!unloaded && hint->checked()) solveRun();
    }
    nbStepPause = false;
}

void pz4::oneanswer_Click() {
    oneanswer->setChecked(!oneanswer->checked());
    if (oneanswer->checked()) {
        nextone_Click();
        return;
    }
    prtstatus(100, "");
    int x, y;
    if (!findSingle(x, y)) {
        solveRun();
        if (!findSingle(x, y)) return;
    }
    // The cell holds one candidate, so its candidate string is the symbol placed.
    drawnumb(x, y, nbCand(x, y));
    if (hint->checked()) solveRun();
}

void pz4::retry_Click() {
    const int N = side();
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            if (nbGiven(c, r) == 0) {
                storeValue(c, r, "");
                setCandSet(c, r, SymSet::upTo(N));
            }
    redrawAll();
}

}  // namespace nbox
