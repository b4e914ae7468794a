// The hidden single of one cell: a candidate that no other empty cell of one of the cell's
// units can take becomes the cell's only candidate.
#include <string>

#include "solver/solver.h"
#include "solver/technique_util.h"

namespace solver {
namespace {

constexpr const char* kRegionText = "  不可填於其他 彩色格 /  20";
constexpr const char* kBoxText = "  不可填於其他 九宮格 /  20";
constexpr const char* kColText = "  不可填於其他 直線格 /  20";
constexpr const char* kRowText = "  不可填於其他 橫線格 /  20";

class HiddenSingle {
public:
    HiddenSingle(Ctx& x, int col, int row) : x_(x), s_(x.s), col_(col), row_(row) {}

    bool run() {
        const std::string entry = s_.candText(col_, row_);
        s_.candHidden(col_, row_) = entry;
        if (entry.size() < 2) return false;
        const std::string code = s_.regionCode(col_, row_);
        const bool regions = !s_.oddEvenMode && s_.regionUnits;
        // Every unit in which d is hidden gives its own line and count; the tests go on after
        // a success, as the units that follow normally confirm it once the peers are struck.
        for (char d : entry) {
            if (regions)
                for (char ch : code)
                    if (!regionBlocked(std::string(1, ch), d)) found(d, kRegionText);
            if (!s_.noBoxes) {
                bool blocked = false;
                for (int k = 0; k < 9 && !blocked; ++k)
                    blocked = blocks(3 * (col_ / 3) + k % 3, 3 * (row_ / 3) + k / 3, d);
                if (!blocked) found(d, kBoxText);
            }
            bool blocked = false;
            for (int k = 0; k < 9 && !blocked; ++k) blocked = blocks(col_, k, d);
            if (!blocked) found(d, kColText);
            blocked = false;
            for (int k = 0; k < 9 && !blocked; ++k) blocked = blocks(k, row_, d);
            if (!blocked) found(d, kRowText);
        }
        return result_;
    }

private:
    bool blocks(int c, int r, char d) const {
        return !(c == col_ && r == row_) && s_.cellDigit(c, r).empty() && tech::holds(s_.candText(c, r), d);
    }

    bool regionBlocked(const std::string& group, char d) const {
        for (int i = 0; i < 9; ++i)
            for (int j = 0; j < 9; ++j)
                if (ScIsSame(group, s_.regionCode(i, j)) && blocks(i, j, d)) return true;
        return false;
    }

    void found(char d, const char* text) {
        if (s_.cellDigit(col_, row_).empty()) ++s_.placedCount;
        if (s_.explainMode != 0) {
            std::string& out = s_.explainText;
            tech::appendHead(out, col_, row_);
            out += '-';
            out += d;
            out += text;
            out += tech::kLineEnd;
        }
        std::string& cand = s_.candText(col_, row_);
        cand.assign(1, d);
        getnumb2(x_, col_, row_);
        s_.candHidden(col_, row_) = s_.candText(col_, row_);
        result_ = true;
    }

    Ctx& x_;
    MainBoardState& s_;
    const int col_, row_;
    bool result_ = false;
};

}  // namespace

bool reloadsf01(Ctx& x, int col, int row) {
    if (col < 0 || col > 8 || row < 0 || row > 8) return false;
    return HiddenSingle(x, col, row).run();
}

}  // namespace solver
