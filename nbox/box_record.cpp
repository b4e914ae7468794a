#include "nbox/box_record.h"

#include "board/module.h"
#include "nbox_solver/host.h"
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
        if (i + 2 >= len) break;
        const int x = recordCoordVal(N, ch[i]);
        const int y = recordCoordVal(N, ch[i + 1]);
        std::string sym = ch[i + 2];
        if (N > 70 && ch[i] == "/" && ch[i + 1] == "/" && sym == "~") sym = "/";
        if (x < 0 || x >= N || y < 0 || y >= N) continue;
        sym = nbsolve::fromDisplay(N, sym);
        const int n = puzl::symVal(N, sym);
        if (n < 1 || n > N || puzl::symOf(N, n) != sym) continue;
        out.push_back({x, y, sym, given});
    }
    return out;
}

}  // namespace nbox
