// The game in play, held while a print command loads, solves and prints puzzles on the board.
#pragma once

#include <string>
#include <vector>

#include "board/formpz.h"

namespace board {

// For the life of the scope the window's screen is left as it is; at its end the board, the
// player's digits, candidates and strikes, the move history, the window's caption and Tag, the
// menu marks and the lists come back as they were. What the sheets do to the bank position (the
// bar and bankPos) and to the fixed pattern and its mark stays. The status line is left to the
// command, which names the printout after the scope.
class KeptGame {
public:
    enum class Printed {
        OtherPuzzles,  // the sheet loads puzzles of the bank in the game's place
        TheGame,       // the game itself with its solving order: the solve log stays in the list
    };
    KeptGame(Formpz& f, Printed printed);
    ~KeptGame();
    KeptGame(const KeptGame&) = delete;
    KeptGame& operator=(const KeptGame&) = delete;

private:
    struct ListState {
        std::vector<std::string> items;
        int index;
        std::string tag;
        bool visible;
    };
    static ListState take(const ui::ListBox& list);
    static void put(ui::ListBox& list, const ListState& s);

    // Drawing is dropped; the text measures still come from the screen.
    class Discard : public ui::DrawSink {
    public:
        explicit Discard(ui::DrawSink* screen) : screen_(screen) {}
        void draw(const ui::DrawOp&, ui::Colour) override {}
        int textHeight(double size) const override { return screen_ ? screen_->textHeight(size) : DrawSink::textHeight(size); }
        int textWidth(const std::string& text, double size) const override {
            return screen_ ? screen_->textWidth(text, size) : DrawSink::textWidth(text, size);
        }

    private:
        ui::DrawSink* screen_;
    };

    Formpz& f_;
    Printed printed_;
    MainBoardState state_;
    PendingScan pendingScan_;
    bool ratingSaveInSync_;
    std::string caption_, tag_, levelBar_;
    int formWidth_, formHeight_;
    ListState list1_, list3_;
    struct LabelState {
        std::string caption;
        bool visible;
        int left, top;
    } label1_, label2_;
    std::vector<std::pair<ui::MenuItem*, bool>> marks_;
    ui::Surface pen_;  // the screen's current position, font size and colours
    ui::DrawSink* screen_;
    Discard discard_;
};

}  // namespace board
