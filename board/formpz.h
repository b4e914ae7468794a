// Formpz: the main window. Its state is MainBoardState; its commands are the methods named after
// the controls and events that reach them. Method bodies live with their subject: board/ for the
// board, text and drawing, solver/ for the step solver, library/ for the banks.
#pragma once

#include <string>
#include <vector>

#include "board/board_state.h"
#include "board/module.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace board {

using Table9 = CellTable<int>;

class Formpz : public MainBoardState {
public:
    Formpz(ui::Platform& platform, puzl::Module& module);
    Formpz(const Formpz&) = delete;
    Formpz& operator=(const Formpz&) = delete;

    ui::Platform& platform;
    puzl::Module& mod;

    // ---- controls ----
    ui::Window form;                 // caption, Tag, drawing surface, menu bar
    ui::ListBox Listsort{true};      // the level bank, sorted
    ui::ListBox List1;               // list shown over the board / special-puzzle store
    ui::ListBox List2{true};         // sorted work list
    ui::ListBox List3;               // the deduction list under the board
    ui::ListBox List5;               // variant store
    ui::Label Label1;                // "讀取中"
    ui::Label Label2;                // floating digit beside the cursor cell
    ui::Label Label3;                // bank position bar
    ui::Surface Picture1;            // hidden picture box

    // Menu items; arrays are addressed by index as the menus name them.
    ui::MenuItem* readss = nullptr;
    std::vector<ui::MenuItem*> ranqt;        // 0..6, items 3..6 made at start-up
    ui::MenuItem* colors = nullptr;
    ui::MenuItem* pztriple = nullptr;
    ui::MenuItem* puzldouble = nullptr;
    std::vector<ui::MenuItem*> colorpuzlku;  // 0..5
    std::vector<ui::MenuItem*> hint;         // 0..3, the hint level
    std::vector<ui::MenuItem*> wtht;         // 0..1
    std::vector<ui::MenuItem*> wrt;          // 0..8, the digit filter
    ui::MenuItem* prtsame = nullptr;
    ui::MenuItem* lvl = nullptr;
    ui::MenuItem* sizemode = nullptr;
    std::vector<ui::MenuItem*> siezmd;       // 0 "正常", 1 "縮小"
    ui::MenuItem* levelMenu = nullptr;       // the menu that holds the level items

    // ---- start-up and reset ----
    void Form_Load();
    void Form_Unload();
    bool unloaded = false;                   // the program has ended
    void clrBoard();

    // ---- puzzle text and loading ----
    std::string Getss() const;
    static std::string Get2ss(const Table9& a);
    void dataloading(const std::string& text, int mode);
    void dataloadcolor(const std::string& text);
    void reloadBoard();

    // ---- drawing, window size, status line ----
    void drawnumb(int c, int r, const std::string& t);
    void draw2numb(int c, int r, int k);
    static ui::Colour clrkk(int index);
    static bool IN08(int x, int y);
    void PrtBorder(int mode);
    void prtstatus(const std::string& msg, ui::Colour colour);
    void setSizeMode(int mode);
    void MeHeight(int mode);
    void siezmd_Click(int index);

    // ---- rules helpers used by the drawing ----
    static bool ScIsSame(const std::string& s, const std::string& t);
    static bool instr3(const std::string& text, const std::string& group);

    // ---- step solver ----
    float reloadsf00(int limit);             // the ladder driver
    int getnn() const;                       // progress count: candidate lengths, -1 for a dead cell
    int calsfno(StrTable& cand, int mode);   // single-candidate counts, pending explanation lines
    // Overlapping boards: the current board's cells as text, and a trim of a canvas entry.
    std::string getGBry(int c1, int c2, int r1, int r2) const;
    void trimGbry(int x, int y, const std::string& keep);
    void checkAll();
    std::string bw07(double score) const;    // the seven-symbol difficulty bar

    // ---- hints ----
    void hint_Click(int index);
    void wtht_Click(int index);
    void wrt_Click(int index);
    void drawHints(int t);

    // ---- banks, level pick, disguise ----
    void pickLvlQust(int lvl);
    void ranqt_Click(int index);
    void colors_Click();
    std::string Exangestr(const std::string& text);
    std::string Exange2str(const std::string& text);
    std::string Exange3str(const std::string& text);

    // ---- mouse and keyboard entry, move record ----
    void buildEntryMenus();

    // ---- edit mode, undo, retry, navigation, hints and notes ----
    void buildPlayMenus();

    // ---- explained step, solve commands, rating ----
    void buildSolveMenus();

    // Adds the built-in level bank to Listsort.
    void loadBuiltinBank();

    // Next number of the program's random sequence, drawn with rndArg.
    double rnd();

private:
    void buildMenus();
};

}  // namespace board
