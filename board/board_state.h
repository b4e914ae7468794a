// MainBoardState: the fields of the main window that the board, the solver and the banks share.
#pragma once

#include <string>
#include <vector>

#include "ui/cell_table.h"

namespace board {

using ui::CellTable;
using StrTable = CellTable<std::string>;
using IntTable = CellTable<int>;

struct MainBoardState {
    std::string loadedText;    // full text last handed to the loaders
    std::string explainText;   // one explanation line per deduction, each ended by "\r"
    int explainMode = 0;       // 0 none, 1 explanations, 2 explanations without stopping
    int paintCount = 0;        // cells painted so far in region painting
    int bankPos = 0;           // 1-based level-bank line last picked
    int listPos = 0;           // index of the puzzle last taken from a special list
    bool useListPos = false;
    bool ratingMode = false;   // quiet rating: no digits drawn, techniques add rating points
    bool drawMarks = false;    // techniques draw their patterns
    bool oddEvenMode = false;
    bool editMode = false;
    bool variantLoaded = false;
    bool noBoxes = false;
    bool regionUnits = false;
    StrTable candPairs, candSingles, candBoxLine, candHidden;  // candidate snapshots
    StrTable candRules;        // what the placement rules allow
    StrTable candText;         // the working candidates
    StrTable cellDigit;        // the board: "1".."9" or ""
    StrTable candExcluded;     // digits struck out by hand
    StrTable candSaved;        // the driver's copy between calls
    bool candSavedValid = false;
    IntTable givenFlag;        // 1 = given
    StrTable regionCode;       // region number, optionally a second one ("12")
    int diffScore = 0;
    int fixedPattern = 0;      // 1-based fixed level-bank line; 0 = random pick
    int lastBankLine = 0;      // 0-based level-bank line last picked; -1 from elsewhere
    std::vector<int> moveCol = std::vector<int>(100), moveRow = std::vector<int>(100);
    std::vector<int> moveBoard = std::vector<int>(100);  // the overlapping board each move was on
    int moveCount = 0;
    std::string techTrail;
    std::string tailText;      // the loaded text after "///"
    std::string givenText;     // the loaded text before "///"
    bool stopRequest = false;
    int puzzleLevel = 0;
    std::string bankClass;
    int rndArg = 0;
    int cellSize = 0;          // side of a cell in twips
    int curCol = 0, curRow = 0;
    int placedCount = 0;       // cells brought down to one candidate in this driver call
    int boxWidth = 3, boxHeight = 3;
};

}  // namespace board
