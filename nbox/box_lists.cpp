/*
 * Puzzle lists of the twelve box shapes come from a compiled-in table and two record files, a file
 * line being admitted only when its six-character header names the shape and a board can be read
 * behind it. saveRefusal applies the same test to the record saveRecord builds, so a refused
 * record is one Lst5add would not list. Exangestr treats a record body as triples of column, row
 * and symbol characters.
 */
#include "nbox/box_lists.h"

#include <cmath>

#include "nbox/box_display.h"
#include "nbox/box_record.h"
#include "ui/symbols.h"
#include "ui/text_reader.h"
#include "ui/vb.h"

namespace nbox {

namespace {

struct BuiltinRecord {
    int shape;
    const char* record;
};
const BuiltinRecord kBuiltin[] = {
#include "nbox/builtin_records.inc"
};

// Indexed by shape; the first digit is the box width and the second the box height, as saveRecord
// writes them: "32____" is boxes 3 by 2 on a board of side 6.
const char* const kHeaders[kShapeCount] = {"32____", "42____", "52____", "43____", "53____", "44____",
                                           "33____", "55____", "66____", "77____", "88____", "99____"};

// Six characters: a header with no cells, the placeholder of a shape without built-in records.
bool isBareHeader(const std::string& item) { return item.size() == 6; }

}  // namespace

std::string LstTP(int shape) { return shape >= 0 && shape < kShapeCount ? kHeaders[shape] : ""; }

int shapeOfRecord(const std::string& record) {
    for (int i = 0; i < kShapeCount; ++i)
        if (record.compare(0, 6, kHeaders[i]) == 0) return i;
    return -1;
}

bool isBoardLine(const std::string& line) {
    if (shapeOfRecord(line) < 0) return false;
    // Editors leave blanks at line ends; they name no cell and the loader passes over them.
    std::string record = line;
    while (!record.empty() && (record.back() == ' ' || record.back() == '\t')) record.pop_back();
    return readBoardCells(record, readRecordHeader(record)).has_value();
}

bool listedUnder(const std::string& line, int shape) {
    // The whole header, not only its first three characters, and a board behind it: a line that
    // names another box shape, or none, or holds no board of its shape never reaches the board,
    // nor the count of the shape's puzzles.
    const std::string header = LstTP(shape);
    return vb::Len(line) > 10 && !header.empty() && line.compare(0, 6, header) == 0 && isBoardLine(line);
}

std::string saveRefusal(const std::string& record, bool entriesAsGivens) {
    // A record whose header names no shape gives -1, and the empty header of -1 fails this test
    // too.
    if (listedUnder(record, shapeOfRecord(record))) return {};
    const BoxRecordHeader h = readRecordHeader(record);
    const std::vector<RecordCell> cells = readRecordCells(record, h);
    const int N = h.w * h.h;
    if (cells.empty()) return "盤面上 沒有符號, 無法存檔";
    // A one-cell record is too short for the lists, which pass over such lines.
    if (cells.size() == 1) return "盤面上 只有一個符號, 無法存檔";
    if (const auto clash = givenClash(cells, h)) {
        const RecordCell& a = clash->first;
        const RecordCell& b = clash->second;
        auto at = [](const RecordCell& c) { return "(" + std::to_string(c.x + 1) + "," + std::to_string(c.y + 1) + ")"; };
        // Cells (0,2) and (4,2) share y, so this names a row and shows them from 1 as (1,3) and
        // (5,3); a shared x names a column, anything else a box.
        const char* unit = a.y == b.y ? "同一橫列" : a.x == b.x ? "同一直行" : "同一區塊";
        return std::string(entriesAsGivens ? "盤面上 沒有題目, 所填的符號 存為題目:  " : "題目 ") + at(a) + " 與 " + at(b) +
               " " + unit + " 都是 " + LUcase(N, a.sym) + ", 無法存檔";
    }
    // Readable cells and no clash, yet still not listed: for instance a record of 10 characters or
    // fewer.
    return "存檔的題目 無法讀回, 無法存檔";
}

std::vector<std::string> builtinItems(int shape) {
    std::vector<std::string> out;
    for (const BuiltinRecord& b : kBuiltin)
        if (b.shape == shape) out.emplace_back(b.record);
    if (out.empty() && shape >= 0 && shape < kShapeCount) out.push_back(LstTP(shape));
    return out;
}

int ShapeList::puzzleCount() const {
    return count() - (!items.empty() && isBareHeader(items.front()) ? 1 : 0);
}

ShapeList Lst5add(const std::filesystem::path& dir, int shape, int stop) {
    ShapeList list;
    for (const std::string& item : builtinItems(shape)) {
        list.items.push_back(item);
        list.lines.push_back(item);
    }
    for (const char* name : {kExtraFile, kSaveFile}) {
        ui::TextReader in(dir / name);
        if (!in) continue;
        std::string line;
        while (in.getLine(line)) {
            if (!listedUnder(line, shape)) continue;
            // The first listed file line replaces the bare-header placeholder before the stop
            // test, so the placeholder never counts toward `stop`.
            if (!list.items.empty() && isBareHeader(list.items.front())) {
                list.items.erase(list.items.begin());
                list.lines.erase(list.lines.begin());
            }
            list.tag = line;
            // When three items are held and stop is 3, the next listed line is left in `tag` only;
            // a negative stop never matches, so both files are read through.
            if (list.count() == stop) {
                list.stopped = true;
                return list;
            }
            // Such a line is shown as its header and its 0-based index, e.g. "32____4" for the
            // fifth item, while `lines` keeps it whole.
            list.items.push_back(vb::Len(line) > kLongLine ? line.substr(0, 6) + std::to_string(list.count()) : line);
            list.lines.push_back(line);
        }
    }
    return list;
}

std::string shapeMenuCaption(int shape, const ShapeList& list) {
    const std::string h = LstTP(shape);
    if (h.empty()) return {};
    return std::string(1, h[0]) + " x " + h[1] + " 數獨   " + std::to_string(list.puzzleCount()) + " 題";
}

std::string puzzleTitle(const std::string& record, int index, int count) {
    // vb::Mid counts from 1, so the box height, character 2, comes first.
    return vb::Mid(record, 2, 1) + " x " + vb::Mid(record, 1, 1) + "  數獨   " + std::to_string(index + 1) + "/" +
           std::to_string(count);
}

std::string lastSavedTitle(const std::string& record) {
    return vb::Mid(record, 2, 1) + " x " + vb::Mid(record, 1, 1) + "  數獨   最後存檔題";
}

std::string Exangestr(const std::string& body, int side, const std::function<double()>& rnd) {
    if (body.find("///") != std::string::npos) return body;
    std::string out = body;
    // The escaped cell (12, 12) holding symbol 12 of the largest board takes part as that cell.
    auto eachTriple = [&](auto&& fn) {
        for (size_t i = 0; i + 3 <= out.size(); i += 3) fn(i);
    };
    // On boards over 70 a side "//~" becomes "///" here so that cell is mirrored and swapped as
    // one; the last step escapes every "///" triple again.
    if (side > 70) eachTriple([&](size_t i) { if (out.compare(i, 3, "//~") == 0) out[i + 2] = '/'; });
    // A mirror leaves a character that names no cell of the board as it is: the loader skips it.
    auto mirror = [&](size_t from) {
        // From offset 0 this rewrites column characters, from 1 row characters; position v becomes
        // side-1-v, so 0 becomes 5 on a side of 6.
        for (size_t i = from; i < out.size(); i += 3) {
            const int v = recordCoordVal(side, std::string(1, out[i]));
            if (v >= 0 && v < side) out[i] = recordCoord(side, side - 1 - v)[0];
        }
    };
    // True exactly when rnd() is below 0.5; draws come in a fixed order: column mirror, row
    // mirror, then two per swap attempt.
    if (vb::Int(2 * rnd() + 1) == 1) mirror(0);
    if (vb::Int(2 * rnd() + 1) == 1) mirror(1);
    for (int k = 0; k < side / 2; ++k) {
        // Symbol numbers run from 1 to side; equal picks waste the attempt, so fewer than N/2
        // swaps can happen.
        const char a = puzl::symOf(side, static_cast<int>(vb::Int(rnd() * side + 1)))[0];
        const char b = puzl::symOf(side, static_cast<int>(vb::Int(rnd() * side + 1)))[0];
        if (a == b) continue;
        for (size_t i = 2; i < out.size(); i += 3) {
            if (out[i] == a) out[i] = b;
            else if (out[i] == b) out[i] = a;
        }
    }
    eachTriple([&](size_t i) { if (out.compare(i, 3, "///") == 0) out[i + 2] = '~'; });
    return out;
}

std::string saveRecord(int w, int h, const std::function<std::string(int, int)>& value,
                       const std::function<int(int, int)>& given) {
    const int n = w * h;
    std::string givens, entries;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const std::string v = value(x, y);
            if (vb::Len(v) != 1) continue;
            (given(x, y) == 1 ? givens : entries) += recordTriple(n, x, y, v);
        }
    // With no givens the entries become the givens and no "///" part follows.
    if (givens.empty()) std::swap(givens, entries);
    if (!entries.empty()) givens += "///" + entries;
    return std::to_string(w) + std::to_string(h) + "____" + givens;
}

std::optional<std::string> lastSavedLine(const std::filesystem::path& dir) {
    // Only the save file is read, and the line found is not checked to be a board.
    ui::TextReader in(dir / kSaveFile);
    if (!in) return std::nullopt;
    std::optional<std::string> last;
    std::string line;
    // Blank lines, such as an editor leaves after the last save, are no save.
    while (in.getLine(line))
        if (!line.empty()) last = line;
    return last;
}

}  // namespace nbox
