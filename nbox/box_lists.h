// The twelve box shapes of the non-3x3 window, their puzzle lists (built-in records and the lines
// of the record files), menu captions and titles, the random disguise of a record, and the record
// text of a board to save. Free of any window: the window's commands call these.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nbox {

constexpr int kShapeCount = 12;
constexpr int kLongLine = 1024;  // file lines longer than this are listed by reference

// The six-character record header of a shape ("32____" for shape 0), "" for any other index.
std::string LstTP(int shape);
// The shape whose header a record begins with, -1 when its first six characters are none of them.
int shapeOfRecord(const std::string& record);

// Whether a line of a record file holds a board of one of the twelve shapes (see readBoardCells);
// blanks at its end are allowed.
bool isBoardLine(const std::string& line);

// Whether a line of a record file is listed under a shape: longer than 10 characters, with the
// shape's header, and a board (isBoardLine).
bool listedUnder(const std::string& line, int shape);

// Why the record that a save of a board writes would not come back as that board, listed under
// its shape: "" when it would. `entriesAsGivens`: the board had no givens, and its entries are
// written as the givens of a new puzzle.
std::string saveRefusal(const std::string& record, bool entriesAsGivens);

// The built-in items of a shape: whole records for shapes 0 to 7, the bare header for 8 to 11.
std::vector<std::string> builtinItems(int shape);

// The puzzle list of one shape, in the order added.
struct ShapeList {
    std::vector<std::string> items;  // a whole record, or a reference (header and index) for a long line
    std::vector<std::string> lines;  // the full record of every item, kept so that no file is read again
    std::string tag;                 // the last line stored while filling: at a stop, the line of item `stop`
    bool stopped = false;
    int count() const { return static_cast<int>(items.size()); }
    // The number shown in the shape menu: a bare header is no puzzle.
    int puzzleCount() const;
};

// Fills the list of a shape: its built-in items, then the lines of puzzl16x16.txt and of
// puzl12x12.txt in `dir` that are longer than 10 characters and hold a board of the shape.
// A first file line replaces a bare-header item. With stop >= 0 the filling ends when the list
// holds `stop` items and a further line comes; that line is then `tag`.
ShapeList Lst5add(const std::filesystem::path& dir, int shape, int stop);

// "3 x 2 數獨   2 題": box width first.
std::string shapeMenuCaption(int shape, const ShapeList& list);
// "2 x 3  數獨   1/2": box height first, the item's number from 1 and the list's count.
std::string puzzleTitle(const std::string& record, int index, int count);
// "2 x 3  數獨   最後存檔題": the title of the last saved board.
std::string lastSavedTitle(const std::string& record);

// The disguise of a record body (the record without its header) on a board of side N: a column
// mirror and a row mirror with odds of one half each, then N/2 attempts to swap two symbols.
// A body with entries ("///") comes back unchanged and draws nothing. `rnd` gives numbers in [0, 1).
std::string Exangestr(const std::string& body, int side, const std::function<double()>& rnd);

// The record of a board: the header of boxes w by h, the givens, and "///" with the entered cells
// when there are givens and entries; a board without givens saves its entries as givens.
// value(c, r) is the cell's symbol ("" when empty), given(c, r) its given flag.
std::string saveRecord(int w, int h, const std::function<std::string(int, int)>& value,
                       const std::function<int(int, int)>& given);

// The last line of puzl12x12.txt in `dir` that is not empty; nothing when the file is missing or
// has no such line.
std::optional<std::string> lastSavedLine(const std::filesystem::path& dir);

inline const char* kSaveFile = "puzl12x12.txt";
inline const char* kExtraFile = "puzl16x16.txt";

}  // namespace nbox
