// A started main window in its own work folder, with the helpers the bank and exchange tests
// share: typing a puzzle in edit mode, reading the files back, a folder that takes no writes.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "board/startup.h"
#include "tests/fixture.h"
#include "tools/exact_solver.h"

namespace testing_support {

// The groups of a text as a set: the same cells and digits whatever their order.
inline std::set<std::string> groupSet(const std::string& text) {
    std::set<std::string> out;
    for (size_t i = 0; i + 2 < text.size(); i += 3)
        if (text.compare(i, 3, "///") != 0) out.insert(text.substr(i, 3));
    return out;
}

inline exact::Grid gridOfGroups(const std::string& groups) {
    exact::Grid g{};
    for (size_t i = 0; i + 2 < groups.size(); i += 3)
        g[static_cast<size_t>((groups[i + 1] - '0') * 9 + groups[i] - '0')] = static_cast<std::uint8_t>(groups[i + 2] - '0');
    return g;
}

inline std::string groupsOfGrid(const exact::Grid& g) {
    std::string s;
    for (int i = 0; i < 81; ++i)
        if (g[static_cast<size_t>(i)])
            s += std::to_string(i % 9) + std::to_string(i / 9) + std::to_string(g[static_cast<size_t>(i)]);
    return s;
}

struct BankFixture : BoardFixture {
    void SetUp() override { puzl::Main(f); }

    // The puzzle typed into an empty board in edit mode, as a player does.
    void type(const std::string& groups) {
        f.fullClear();
        for (size_t i = 0; i + 2 < groups.size(); i += 3)
            f.drawnumb(groups[i] - '0', groups[i + 1] - '0', groups.substr(i + 2, 1));
    }

    // The text on the status line now, and its colour: the last one written since the window's
    // picture was last cleared.
    std::pair<std::string, ui::Colour> lastStatus() const {
        std::pair<std::string, ui::Colour> out{"", 0};
        for (const auto& op : sink.ops) {
            if (op.kind == ui::DrawOp::Cls) out = {"", 0};
            if (op.kind == ui::DrawOp::Text && op.x1 == 100 && op.y1 == 9 * f.cellSize + 300) out = {op.text, op.colour};
        }
        return out;
    }

    std::string fileText(const std::string& name) const {
        std::ifstream in(dir.path() / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::vector<std::string> fileLines(const std::string& name) const {
        std::vector<std::string> out;
        std::istringstream in(fileText(name));
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            out.push_back(line);
        }
        return out;
    }

    // The folder takes no more writes. A user who may write anywhere (root) still cannot append
    // to a file that is a folder, so the named files become folders then.
    void makeUnwritable(const std::vector<std::string>& names) {
        ::chmod(dir.path().c_str(), 0555);
        const auto probe = dir.path() / "probe";
        if (std::ofstream(probe).good()) {
            std::filesystem::remove(probe);
            for (const auto& n : names)
                if (!std::filesystem::exists(dir.path() / n)) std::filesystem::create_directory(dir.path() / n);
        }
    }
    void makeWritable() { ::chmod(dir.path().c_str(), 0755); }

    // A new unique point-symmetric puzzle: a built-in one with one more pair of its solution's
    // digits, so it is in no bank yet.
    std::string newPuzzle(int line = 100) const {
        const std::string base = puzl::expandPairs(f.Listsort.list(line).substr(6));
        const exact::Grid g = gridOfGroups(base);
        const exact::Grid sol = exact::Solver::solve(g).solution;
        exact::Grid out = g;
        for (int i = 0; i < 40; ++i)
            if (!g[static_cast<size_t>(i)]) {
                out[static_cast<size_t>(i)] = sol[static_cast<size_t>(i)];
                out[static_cast<size_t>(80 - i)] = sol[static_cast<size_t>(80 - i)];
                break;
            }
        return groupsOfGrid(out);
    }
    // A diagonal-variant board typed in edit mode, then Ctrl+W: it goes to puzlother2.txt.
    void addDiagonalVariant() {
        type("005886113777");  // nothing twice on a diagonal
        f.givenFlag(0, 0) = 1;
        for (auto* item : f.colorpuzlku) item->setChecked(false);
        f.colorpuzlku[1]->setChecked(true);
        f.form.tag = "x";
        f.variantLoaded = true;
        f.editMode = true;
        f.randqust_Click();
    }
    exact::Grid solutionOf(const std::string& groups) const {
        return exact::Solver::solve(gridOfGroups(groups)).solution;
    }
};

}  // namespace testing_support
