// Formpz: the main window. Its state is MainBoardState; its commands are the methods named after
// the controls and events that reach them. Method bodies live with their subject: board/ for the
// board, text and drawing, solver/ for the step solver, library/ for the banks.
#pragma once

#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/board_state.h"
#include "board/module.h"
#include "board/pending_lines.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace nbox { class pz4; }
namespace variants { class Pz3; }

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
    // What in the digits of a text breaks the rules of the board it loads as, named for the
    // player; "" when nothing does. A text read as the plain loader reads it; a variant text as
    // the variant loader does, its kind's flags preset as the caller presets them.
    static std::string textClash(const std::string& text);
    static std::string variantClash(const std::string& text, bool noBoxes, bool oddEven);
    // How many cells of the board the loader places from a text (a plain text, a pair code
    // expanded, or a variant text's givens and entries); 0 when no group names a cell.
    static int textCells(const std::string& text, bool variant);
    void reloadBoard();

    // ---- drawing, window size, status line ----
    void drawnumb(int c, int r, const std::string& t);
    void draw2numb(int c, int r, int k);
    static ui::Colour clrkk(int index);
    static bool IN08(int x, int y);
    void PrtBorder(int mode);
    void prtstatus(const std::string& msg, ui::Colour colour);
    std::string statusText;          // what the status line shows; empty when it shows nothing
    ui::Colour statusColour = 0;
    // The caption and status line the puzzle on the board came with, for a board put back to it.
    std::string puzzleCaption = "數獨", puzzleStatus;
    ui::Colour puzzleStatusColour = 0;
    void rememberPuzzleCaption();
    // A board put back to its givens, or emptied, is no longer finished: a caption or status line
    // that says so gives way to the puzzle's own.
    void dropFinishedClaims();
    void setSizeMode(int mode);
    void MeHeight(int mode);
    void siezmd_Click(int index);

    // ---- rules helpers used by the drawing ----
    static bool ScIsSame(const std::string& s, const std::string& t);
    static bool instr3(const std::string& text, const std::string& group);

    // ---- step solver ----
    float reloadsf00(int limit);             // the ladder driver
    float runLadder(int limit);              // the driver's run itself, without what follows it
    int getnn() const;                       // progress count: candidate lengths, -1 for a dead cell
    int calsfno(StrTable& cand, int mode);   // single-candidate counts, pending explanation lines
    // Where the last count of pending lines stopped.
    PendingScan pendingScan;
    // Set by the driver when it saves the candidates during a silent rating; the steps between
    // two calls only read them, so the next call has nothing to restore.
    bool ratingSaveInSync = false;
    // Overlapping boards: the current board's cells as text, and a trim of a canvas entry.
    std::string getGBry(int c1, int c2, int r1, int r2) const;
    void trimGbry(int x, int y, const std::string& keep);
    void checkAll();
    std::string bw07(double score) const;    // the seven-symbol difficulty bar
    void Pic1Print(const std::string& digit); // the digit's text map into the hidden Picture1

    // ---- hints ----
    void hint_Click(int index);
    void wtht_Click(int index);
    void wrt_Click(int index);
    void drawHints(int t);

    // ---- banks, level pick, disguise ----
    void pickLvlQust(int lvl);
    void showLoading();                      // hourglass, "讀取中" and the loading label
    void ranqt_Click(int index);
    void colors_Click();
    std::string Exangestr(const std::string& text);
    std::string Exange2str(const std::string& text);
    std::string Exange3str(const std::string& text);

    // ---- bank position bar and fixed pattern ----
    void Label3_Change();                    // keeps the bar right-aligned under the board
    void Label3_MouseMove(int button, int shift, double x, double y);  // X, Y in twips inside the bar
    void Label3_Click();                     // the shown position becomes the fixed pattern
    void prtsame_Click();                    // "設定 採用  同型 題目": the fixed-pattern mode on and off

    // ---- mouse and keyboard entry, move record ----
    void buildEntryMenus();
    // Key and mouse handlers; X and Y in twips, Button 1 left and 2 right.
    void Form_KeyUp(int keyCode, int shift);
    void List3_KeyUp(int keyCode, int shift);
    void Picture1_KeyUp(int keyCode, int shift);
    void List1_LostFocus();
    void Form_MouseMove(int button, int shift, double x, double y);
    void Form_MouseUp(int button, int shift, double x, double y);
    void Label2_MouseMove(int button, int shift, double x, double y);
    void Label2_MouseDown(int button, int shift, double x, double y);
    void Label2_MouseUp(int button, int shift, double x, double y);
    bool keyDigit(int keyCode);               // places the digit on the cursor cell under the rule check
    bool lockedGiven(int c, int r) const;     // a given in play mode: no entry, erase or undo changes it
    void StpN__Wrt(const std::string& digit); // records a move of the cursor cell
    void setMoveSlot(int k, int col, int row); // history slot k, the history grown to hold it
    // Drops from the top of the history the moves whose digit the player no longer has on the
    // board (emptied since, or made a given); true when a move is left to take back.
    bool dropStaleMoves();
    // A puzzle load: the moves and the score of the puzzle before do not carry over.
    void freshGame() {
        moveCount = 0;
        diffScore = 0;
    }
private:
    void advanceCursor();
    void moveLabel2ToCursor();
    void writeStepLine(const std::string& digit);
    void writeRefusal(const std::string& digit);  // a digit the rules refused: no move
    void eraseCursorCell();                   // the erase of key "0" and the right button
    void eraseInOverlap();                    // the same in overlapping mode, on every board
    void paintRegion(int c, int r, bool release);
public:

    // ---- edit mode, undo, retry, navigation, hints and notes ----
    void buildPlayMenus();
    void edittp_Click();
    bool edittopic_Click();                  // false when the player cancelled the asymmetry question
    void backone_Click();
    void again_Click();
    void ansone_Click();
    void lvl_Click();
    void nexttop_Click(int index);
    void hintnext_Click();
    void showNextCell();
    void helpwd_Click();
    std::string helpwdClick() const;         // the rules text of the notes
    void wtrfresh_Click();
    // Set while a handler lets pending events run: the board must not change under it, so input
    // and commands arriving meanwhile are dropped (Esc still asks a running solve to stop).
    bool busy = false;
    // Holds `busy` for the life of a scope and puts back what it held, so guards may nest.
    class BusyScope {
    public:
        explicit BusyScope(Formpz& f) : flag_(f.busy), old_(f.busy) { flag_ = true; }
        ~BusyScope() { flag_ = old_; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        bool& flag_;
        bool old_;
    };
    // Every menu command of the window goes through here; ignored while busy.
    void runCommand(const std::function<void()>& body);
    ui::MenuItem* editmenu = nullptr;        // "編輯..."
    ui::MenuItem* editmode = nullptr;        // "修改題目"
    ui::MenuItem* edittp = nullptr;
    ui::MenuItem* edittopic = nullptr;
    ui::MenuItem* backone = nullptr;
    ui::MenuItem* again = nullptr;
    ui::MenuItem* ansone = nullptr;          // checked: the next press places the circled cell
    std::vector<ui::MenuItem*> nexttop;      // 0 "上一題", 1 "下一題"
    ui::MenuItem* helpwd = nullptr;
    ui::MenuItem* hintnext = nullptr;
    ui::MenuItem* wtrfresh = nullptr;
    // Commands of windows and lists built elsewhere; pressed only when set.
    std::function<void()> pz3Command1, pz3Command4;  // the overlapping window's "Load" and "Next"
    std::function<void()> pztripleCommand, puzldoubleCommand;
    std::function<void(int)> colorpuzlkuCommand;

    // ---- explained step, solve commands, rating ----
    void buildSolveMenus();
    void Lst3fsh(int group);                 // List3 from explainText; non-zero groups lines by cell
    void solveStep(int locateOnly);          // one explained step; non-zero only moves the cursor
    void look2_Click(int index);             // "直接解答": solve to the end, step by step
    void sf005case_Click(int index);         // the deduction list, or a whole explained solution
    int levelno3();                          // silent rating; puts the board back
    // The rating of levelno3, and in `solved` whether "直接解答" fills the board (a single board,
    // not the overlapping ones): the solve takes the rating's steps, so it goes on from where the
    // rating stopped instead of starting again. The board stays where the solve stopped, for a
    // batch that loads the next puzzle anyway.
    int levelno3AndSolve(bool& solved);
    std::vector<ui::MenuItem*> sf005case;    // 0 "解答 詳述說明", 1 "全部 解答 詳述說明"
    std::vector<ui::MenuItem*> look2;        // 0 "直接解答"

    // ---- bank code, adding to the banks, temporary bank, exchange, random filling ----
    void buildBankMenus();
    // Canonical code of a puzzle: a pair code for point-symmetric givens, otherwise the smallest
    // of the eight symmetric forms as puzzle text; a text with "///" comes back as it is. Empty
    // for a text that holds something other than cell groups.
    static std::string Fix2str(const std::string& s);
    // The groups of a puzzle text as a table, digits relabelled by first appearance with mode 0;
    // no value for a text that is not made of whole groups naming cells and digits 1 to 9.
    static std::optional<Table9> Get2nn(const std::string& text, int mode);
    void randqust_Click();
    void lastqt_Click();
    void save_Click();
    void read_Click();
    void renew_Click();
    void fullClear();                        // empty board in edit mode, cursor at the top left
    void List1_Click();
    void saveweb_Click();
    void readweb_Click();
    void siteweb_Click();
    void link2web_Click();
    std::string webSite() const;             // scheme and host of the program's web pages
    void ranqt44_Click();
    void pztriple_Click();
    void upsame_Click();
    // A random line (or line listPos while useListPos is set) of a bank-line file, disguised and
    // loaded, its level shown after the caption prefix; false, with a message, without a puzzle.
    bool loadListLine(const std::string& file, const std::string& captionPrefix);
    void showLevelBar(const std::string& captionPrefix);
    bool appendChecked(const std::string& file, const std::string& line);  // says so on failure
    ui::MenuItem* randqust = nullptr;        // "併入隨機出題題庫"
    ui::MenuItem* lastqt = nullptr;
    ui::MenuItem* save = nullptr;
    ui::MenuItem* read = nullptr;
    ui::MenuItem* renew = nullptr;
    ui::MenuItem* saveweb = nullptr;
    ui::MenuItem* readweb = nullptr;
    ui::MenuItem* siteweb = nullptr;
    ui::MenuItem* link2web = nullptr;
    ui::MenuItem* ranqt44 = nullptr;         // hidden; reached by its shortcut
    ui::MenuItem* upsame = nullptr;

    // ---- printing (print/): the sheet printer, the sheets, the explanation print-out ----
    void buildPrintMenus();
    // One puzzle on the printer's current page: cell side c, grid corner (x0, y0), print mode.
    void prtqust(int c, int x0, int y0, StrTable digits, IntTable flags, const std::string& record, int mode);
    void prt_Click();                        // "列印 本題  A4  1/2"
    void prt3_Click();                       // "列印 本題  A4  1/3"
    void prta4_Click();                      // six puzzles
    void prta415_Click();                    // twelve puzzles
    void prta416_Click();                    // twenty puzzles, optionally their answers
    void prta4ord_Click();                   // two-puzzle booklet pages
    void prtmark_Click();                    // the deduction list printed or saved
    void MultiBoardSheet();                  // every board of the overlapping puzzle in play
    // The puzzle on the board as the temporary bank keeps a printed one.
    std::string printRecord() const;
    // Ends the document. The records of its puzzles reach pz.txt only when the document reached
    // the printer; the status line tells either way. False when the document failed.
    bool endPrintJob();
    ui::MenuItem* prt = nullptr;
    ui::MenuItem* prt3 = nullptr;
    ui::MenuItem* prta4 = nullptr;
    ui::MenuItem* prta415 = nullptr;
    ui::MenuItem* prta416 = nullptr;
    ui::MenuItem* prta4ord = nullptr;
    ui::MenuItem* prtmark = nullptr;
    std::vector<std::string> printRecords;   // temporary-bank lines of the document under way

    // Adds the built-in level bank to Listsort.
    void loadBuiltinBank();

    // Next number of the program's random sequence, drawn with rndArg.
    double rnd();

    // ---- the window for boards with non-3x3 boxes, and the hand-over to and from it ----
    void buildNboxMenus();
    void puzl12x12_Click();
    void turnto3x3_Click();
    void Command2_Click();                   // hidden button "Load": takes Command2Tag as the puzzle
    std::string Command2Tag;
    ui::MenuItem* puzl12x12 = nullptr;       // "非 3 x 3 數獨  "
    ui::MenuItem* turnto3x3 = nullptr;       // "轉至 非 3 x 3 數獨  "
    // Exists from its first opening until it is unloaded; created (and loaded) on first use.
    std::shared_ptr<nbox::pz4> pz4win;
    nbox::pz4& pz4Window();
    std::function<void(nbox::pz4&)> pz4Created;  // the backend shows a new window
    // ---- region variants (variants/) ----
    // A plain 9x9 board follows: no regions, parity marks or missing boxes of a variant.
    void clearVariantFlags() { regionUnits = oddEvenMode = noBoxes = variantLoaded = false; }
    void buildVariantMenus();
    // Fills List5: a kind's variant list, or "DB". Returns a note on the lines of the kind left
    // out for breaking its rules, "" when none was.
    std::string Listload(const std::string& kind);
    void colorpuzlku_Click(int index);
    // Line listPos of a list of n lines while useListPos asks for it, else a random line (kept).
    int pickListLine(int n);
    // The generator marks after a puzzle that no list command loaded: a region variant ticks its
    // own item, any other puzzle drops the marks of the lists, so that "上一題" and "下一題" step
    // through the kind on the board. The level items keep their mark for "同上次 Level".
    void markPuzzleSource();

    // ---- overlapping boards (variants/): the window pz3 and the hand-over of its boards ----
    void puzldouble_Click();
    void Command1_Click();                   // hidden button: takes the current sub-board
    void unloadPz3();                        // leaves the overlapping boards: their window closes
    variants::Pz3& pz3Window();              // made on first use
    std::shared_ptr<variants::Pz3> pz3win;
    std::function<void(variants::Pz3&)> pz3Created;  // the backend shows a new window
    // "下一區塊" off the level menu item once no overlapping puzzle is in play.
    void dropNextBlockCaption();
    // Once the overlapping boards are left, the window's caption and the one 重試 brings back
    // name none of them.
    void dropOverlapCaptions();
    std::function<void()> pz3Command2;  // the overlapping window's "hint", while it is open
    // After each run of the driver on the overlapping boards: the canvas loses the digits that the
    // boards hold, and the overlapping window shows the board in play's entries as they stand.
    void followOverlapCanvas();
    // The player's digit in cell (c, r) of overlapping board b; empty for none (a given is none).
    std::string overlapEntry(int b, int c, int r) const;
    // The player's digit in cell (c, r) of board b becomes `digit` ("" takes it off) on every
    // board that holds the cell; the boards are loaded again and the board in play stays.
    void rewriteOverlapEntry(int b, int c, int r, const std::string& digit);
    // Undo on the overlapping boards: the cell it emptied, as the board in play has it when it
    // holds the cell; nothing when no move's digit is left.
    std::optional<std::pair<int, int>> backoneOverlap();
    void againOverlap();                     // retry on the overlapping boards
    // The hint levels' tables of the empty cells start from their working candidates.
    void hintTablesFromCandidates();

private:
    void buildMenus();
    int rate(bool* solved);  // levelno3, and with `solved` the rest of the solve
};

}  // namespace board
