// pz4: the window for boards whose boxes are not 3x3 ("12x12 數獨"). Its state is BoxBoardState;
// its commands are the methods named after the controls that reach them. The solver it runs
// lives in nbox_solver/ (namespace nbsolve), reached through the Host interface.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "nbox/box_lists.h"
#include "nbox/pz5.h"
#include "nbox_solver/box_board_state.h"
#include "nbox_solver/host.h"
#include "nbox_solver/solver.h"
#include "ui/controls.h"
#include "ui/platform.h"
#include "ui/shape.h"

namespace board { class Formpz; }

namespace nbox {

// The rating text of "全部解答": "難度 ", the score and six blanks, the seconds with two decimals, " 秒".
std::string ratingText(std::int32_t score, double seconds);

class pz4 : public BoxBoardState, public nbsolve::Host, public std::enable_shared_from_this<pz4> {
public:
    pz4(ui::Platform& platform, board::Formpz& mainForm);
    pz4(const pz4&) = delete;
    pz4& operator=(const pz4&) = delete;

    ui::Platform& platform;
    board::Formpz& mainForm;

    // ---- controls ----
    ui::Window form;
    ui::ListBox List5;             // hidden; its Tag holds the current box-board record
    ui::Label Label2;              // floating candidate label
    ui::Shape Shape1;              // cursor frame

    // Menu items, named as the window names them.
    ui::MenuItem* read = nullptr;                // "讀取...     "
    std::vector<ui::MenuItem*> newtopic;         // the shape items
    std::vector<ui::MenuItem*> nexttop;          // 0 "上一題", 1 "下一題"
    ui::MenuItem* lastsave = nullptr;
    ui::MenuItem* stand = nullptr;
    ui::MenuItem* quitend = nullptr;
    ui::MenuItem* edit = nullptr;                // "編輯...   "
    ui::MenuItem* pastedat = nullptr;
    ui::MenuItem* hint = nullptr;                // checked: candidates are drawn
    ui::MenuItem* nextone = nullptr;
    ui::MenuItem* turn3x3 = nullptr;
    ui::MenuItem* save = nullptr;
    ui::MenuItem* clsdat = nullptr;
    ui::MenuItem* oneanswer = nullptr;           // checked: the next F12 fills the framed cell
    ui::MenuItem* answer = nullptr;
    ui::MenuItem* prtdat = nullptr;
    ui::MenuItem* retry = nullptr;

    // ---- creation, grid, drawing, status strip ----
    void Form_Load();
    void clsdat_Click();
    void drawnumb(int c, int r, const std::string& s) override;
    std::string LUcase(const std::string& s) const;
    void redrawAll();
    void hint_Click();
    void prtstatus(int x, const std::string& s) override;

    // ---- the record loader ----
    void Command1_Click();

    // ---- opening, leaving, hand-over ----
    void stand_Click();
    void quitend_Click();
    void turn3x3_Click();
    void Form_Unload();
    bool unloaded = false;                       // the window has been unloaded

    // ---- candidates and the solve loop ----
    std::string getLb(int x, int y) const;
    bool getnumb(int x, int y);
    bool IsOnly(int x, int y, const std::string& d) const;
    nbsolve::CandCount getnn();
    void solveRun();

    // ---- solve commands ----
    void answer_Click();
    void nextone_Click();
    void oneanswer_Click();
    void retry_Click();

    // Commands that other parts of the window supply (shapes and files, entry, the magnified
    // window, printing); called only when set.
    std::function<void(int)> newtopicCommand;        // loads a random puzzle of shape i
    std::function<void(int, int)> pz5Draw;           // opens the magnified window on a box
    std::function<void()> pz5Unload;                 // closes the magnified window
    // Backend hooks: the window was unloaded; the program is to end.
    std::function<void()> onUnload;
    std::function<void()> endProgram;

    // ---- entry, shape lists and files, the magnified input window, printing ----
    void buildPlayMenus();                       // the shape menu and the commands below
    void countShape(int shape);                  // the shape item's caption with the files' count
    void Form_KeyUp(int keyCode, int shift);
    void Form_MouseDown(int button, int shift, double x, double y);
    void Form_MouseMove(int button, int shift, double x, double y);
    void Label2_Click();
    // The player's entry of s into cell (c, r), "" to erase it; a given never changes. A symbol
    // that leaves the board goes back into the candidates of the empty cells.
    void enterSymbol(int c, int r, const std::string& s);
    // The candidates the pointer offers in a cell: the solver's with 提示 on, else those of the
    // rules.
    std::string offeredCandidates(int c, int r) const;
    void newtopic_Click(int index);
    void nexttop_Click(int index);
    void lastsave_Click();
    void save_Click();
    std::string Exangestr(const std::string& body, int side);
    void pz5DrawBox(int x, int y);               // opens pz5 on the box with top-left cell (x, y)
    void Command2_Click();                       // hidden button: places the ZoomPick in Command2Tag
    std::string Command2Tag;
    void prtdat_Click();
    BoxCells cells();                            // this board's cells for pz5 and the printer
    // The cell size over the one the screen height gives: below 1 where the window would not
    // fit the screen at that size; the symbols are drawn smaller alike.
    double symbolScale = 1.0;
    Pz5 pz5;                                     // the magnified input window
    ShapeList shapeList;                         // the puzzles of the shape last chosen

    // Every menu command goes through here: dropped while a solve lets events run, and never
    // after the window was unloaded.
    void runCommand(const std::function<void()>& body);
    bool busy = false;

    // nbsolve::Host
    nbox::BoxBoardState& board() override { return *this; }
    void stepMessage(const std::string& text) override;
    long long recordLength() const override;

private:
    void buildMenus();
    // Grid line i (0 to N) down (vertical) or across, along cells from to to - 1: a 30-twip bar
    // on a box border, a hairline elsewhere.
    void gridLine(bool vertical, int i, int from, int to);
    // The frame onto a cell, which becomes the cursor: keys go to the cell the frame shows.
    void frameCell(int x, int y);
    bool findSingle(int& x, int& y) const;
};

}  // namespace nbox
