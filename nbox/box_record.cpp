#include "nbox/box_record.h"

#include "nbox_solver/box_board_state.h"
#include "nbox_solver/host.h"
#include "ui/symbols.h"
#include "ui/vb.h"

namespace nbox {

namespace {

// The characters of a text, one UTF-8 sequence each.
std::vector<std::string> charsOf(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        n = std::min(n, s.size() - i);
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// The triples of a record body in their order; `rejected` counts the triples that name no cell or
// no symbol of the board, and one for characters left over after the last whole triple.
std::vector<RecordCell> walkCells(const std::string& record, const BoxRecordHeader& h, int& rejected) {
    std::vector<RecordCell> out;
    const int N = h.w * h.h;
    const std::vector<std::string> ch = charsOf(record.substr(h.bodyStart));
    const size_t len = ch.size();
    bool given = true;
    for (size_t i = 0; i < len; i += 3) {
        if (i + 2 < len && ch[i] == "/" && ch[i + 1] == "/" && ch[i + 2] == "/") {
            given = false;
            i += 3;
        }
        if (i + 2 >= len) {
            if (i < len) ++rejected;
            break;
        }
        const int x = recordCoordVal(N, ch[i]);
        const int y = recordCoordVal(N, ch[i + 1]);
        std::string sym = ch[i + 2];
        if (N > 70 && ch[i] == "/" && ch[i + 1] == "/" && sym == "~") sym = "/";
        if (x < 0 || x >= N || y < 0 || y >= N) {
            ++rejected;
            continue;
        }
        sym = nbsolve::fromDisplay(N, sym);
        const int n = puzl::symVal(N, sym);
        if (n < 1 || n > N || puzl::symOf(N, n) != sym) {
            ++rejected;
            continue;
        }
        out.push_back({x, y, sym, given});
    }
    return out;
}

}  // namespace

// A puzzle made by tools/nbox_gen.h (4 x 3 boxes, seed 20261212).
const char* const kFirstRecord =
    "43____aaAbaCca9ea3fa6bb5gbChbBjb3kb1ac6kcBbd4ed1jd8kd5ld6ce1ie9af2ff9hfClfAcgAfg5igCjg4lg8bh1dh3hh2bi8ci4ii5ki3"
    "gj9hjAak8dk6ekCfkBgk2kkAbl9cl7gl3ilBkl4";

BoxRecordHeader readRecordHeader(const std::string& record) {
    BoxRecordHeader h;
    const std::vector<std::string> ch = charsOf(record);
    if (ch.size() >= 6 && ch[5] == "_") {
        h.w = ch[0].size() == 1 ? vb::DigitVal(ch[0][0]) : 0;
        h.h = ch[1].size() == 1 ? vb::DigitVal(ch[1][0]) : 0;
        size_t off = 0;
        for (int i = 0; i < 6; ++i) off += ch[static_cast<size_t>(i)].size();
        h.bodyStart = off;
    }
    return h;
}

std::string recordCoord(int side, int n) {
    if (side <= 30) return std::string(1, static_cast<char>(97 + n));
    return puzl::symOf(side, n);
}

int recordCoordVal(int side, const std::string& ch) {
    if (side <= 30) return ch.size() == 1 ? static_cast<unsigned char>(ch[0]) - 97 : -1;
    return puzl::symVal(side, ch);
}

std::string recordTriple(int side, int x, int y, const std::string& sym) {
    std::string t = recordCoord(side, x) + recordCoord(side, y) + sym;
    if (t == "///") t = "//~";
    return t;
}

std::vector<RecordCell> readRecordCells(const std::string& record, const BoxRecordHeader& h) {
    int rejected = 0;
    return walkCells(record, h, rejected);
}

std::optional<GivenClash> givenClash(const std::vector<RecordCell>& cells, const BoxRecordHeader& h) {
    const int N = h.w * h.h;
    if (N <= 0) return std::nullopt;
    // Where each symbol stands first in each row, column and box, as an index into cells.
    const auto n = static_cast<size_t>(N);
    std::vector<int> rows(n * (n + 1), -1), cols(rows), boxes(rows);
    for (size_t i = 0; i < cells.size(); ++i) {
        const RecordCell& c = cells[i];
        if (!c.given) continue;
        const auto v = static_cast<size_t>(puzl::symVal(N, c.sym));
        const auto b = static_cast<size_t>(c.y / h.h * h.h + c.x / h.w);
        for (int* at : {&rows[static_cast<size_t>(c.y) * (n + 1) + v], &cols[static_cast<size_t>(c.x) * (n + 1) + v],
                        &boxes[b * (n + 1) + v]}) {
            if (*at >= 0) return GivenClash{cells[static_cast<size_t>(*at)], c};
            *at = static_cast<int>(i);
        }
    }
    return std::nullopt;
}

std::optional<std::vector<RecordCell>> readBoardCells(const std::string& record, const BoxRecordHeader& h) {
    int rejected = 0;
    std::vector<RecordCell> cells = walkCells(record, h, rejected);
    if (rejected > 0) return std::nullopt;
    const int N = h.w * h.h;
    std::vector<char> taken(static_cast<size_t>(N) * static_cast<size_t>(N), 0);
    bool anyGiven = false;
    for (const RecordCell& c : cells) {
        char& t = taken[static_cast<size_t>(c.x + N * c.y)];
        // The writers name every cell once; entries fill only cells that the givens leave empty.
        if (t) return std::nullopt;
        t = 1;
        anyGiven = anyGiven || c.given;
    }
    // A given's symbol stands once in its row, its column and its box.
    if (!anyGiven || givenClash(cells, h)) return std::nullopt;
    return cells;
}

}  // namespace nbox
