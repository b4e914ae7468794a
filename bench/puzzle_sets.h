// Reading the public puzzle sets: 81 characters a line, "." or "0" for an empty cell.
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace bench_data {

// The givens of an 81-character line as the board's own text: one (column, row, digit) group each.
inline std::string puzzleText(const std::string& line) {
    std::string t;
    for (int i = 0; i < 81 && i < static_cast<int>(line.size()); ++i) {
        const char ch = line[static_cast<size_t>(i)];
        if (ch < '1' || ch > '9') continue;
        t += static_cast<char>('0' + i % 9);
        t += static_cast<char>('0' + i / 9);
        t += ch;
    }
    return t;
}

// The first 81 characters of every line that has them.
inline std::vector<std::string> readGrids(const std::string& path) {
    std::vector<std::string> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (line.size() >= 81) out.push_back(line.substr(0, 81));
    return out;
}

#ifdef SHUDU_DATA_DIR
inline std::vector<std::string> readSet(const std::string& name) {
    return readGrids(std::string(SHUDU_DATA_DIR) + "/" + name);
}

inline std::vector<std::string> readPuzzleTexts(const std::string& name) {
    std::vector<std::string> out;
    for (const auto& grid : readSet(name)) out.push_back(puzzleText(grid));
    return out;
}

// Every line of exactly 81 characters (a CR line end dropped) of the three public sets, in order.
inline std::vector<std::string> publicPuzzles() {
    std::vector<std::string> out;
    for (const char* name : {"top95.txt", "hardest11.txt", "17clue-sample1000.txt"}) {
        std::ifstream in(std::string(SHUDU_DATA_DIR) + "/" + name);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.size() == 81) out.push_back(line);
        }
    }
    return out;
}
#endif

}  // namespace bench_data
