// A board for the step-solver techniques: pictured candidate grids, the explanation split into
// lines, and checks of the recorded drawing.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "solver/solver.h"
#include "tests/fixture.h"

namespace testing_support {

// Nine rows from the top, nine space-separated tokens a row: "*" all nine digits, "-xy" all
// digits but x and y, "#" a filled cell, anything else the candidate string itself.
using PicturedGrid = std::array<const char*, 9>;

struct CellText {
    int col, row;
    const char* text;
};

struct RegionCell {
    int col, row;
    const char* code;
};

struct TechniqueFixture : BoardFixture {
    solver::Ctx x{f, f.form.surface};

    // Digits, candidates and region codes cleared over the whole table, margins included.
    void clearBoard() {
        for (int r = 0; r < 11; ++r)
            for (int c = 0; c < 11; ++c) {
                f.cellDigit(c, r).clear();
                f.candText(c, r).clear();
                f.regionCode(c, r).clear();
            }
    }

    // Writes the grid's cells (rows and columns swapped with `transpose`); other cells stay.
    void fillPictured(const PicturedGrid& grid, bool transpose = false) {
        for (int r = 0; r < 9; ++r) {
            std::istringstream in(grid[static_cast<size_t>(r)]);
            std::string tok;
            for (int c = 0; c < 9; ++c) {
                ASSERT_TRUE(in >> tok) << "row " << r << " is short";
                const int cc = transpose ? r : c, rr = transpose ? c : r;
                if (tok == "#") {
                    f.cellDigit(cc, rr) = "0";
                } else if (tok == "*") {
                    f.candText(cc, rr) = "123456789";
                } else if (tok[0] == '-') {
                    std::string cand;
                    for (char d = '1'; d <= '9'; ++d)
                        if (tok.find(d) == std::string::npos) cand += d;
                    f.candText(cc, rr) = cand;
                } else {
                    f.candText(cc, rr) = tok;
                }
            }
        }
    }

    void setCandidates(const std::vector<CellText>& cells) {
        for (const auto& ct : cells) f.candText(ct.col, ct.row) = ct.text;
    }

    void setRegions(const std::vector<RegionCell>& cells) {
        for (const auto& rc : cells) f.regionCode(rc.col, rc.row) = rc.code;
    }

    void expectCandidates(const std::vector<CellText>& cells) const {
        for (const auto& ct : cells)
            EXPECT_EQ(f.candText(ct.col, ct.row), ct.text) << "cell (" << ct.col << "," << ct.row << ")";
    }

    // explainText cut at its carriage returns; nothing may follow the last one.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        std::string rest = f.explainText;
        for (size_t p; (p = rest.find('\r')) != std::string::npos; rest.erase(0, p + 1)) out.push_back(rest.substr(0, p));
        EXPECT_EQ(rest, "") << "text after the last line end";
        return out;
    }

    // Kind, corners, colour and text of recorded op i; its font size too where `want` names one.
    void expectOp(size_t i, const ui::DrawOp& want) const {
        ASSERT_LT(i, sink.ops.size());
        const ui::DrawOp& got = sink.ops[i];
        EXPECT_EQ(got.kind, want.kind) << i;
        EXPECT_EQ(got.x1, want.x1) << i;
        EXPECT_EQ(got.y1, want.y1) << i;
        EXPECT_EQ(got.x2, want.x2) << i;
        EXPECT_EQ(got.y2, want.y2) << i;
        EXPECT_EQ(got.colour, want.colour) << i;
        EXPECT_EQ(got.text, want.text) << i;
        if (want.fontSize != 0) {
            EXPECT_EQ(got.fontSize, want.fontSize) << i;
        }
    }

    // Every recorded op: `pattern` drawn `times` times over.
    void expectOps(const std::vector<ui::DrawOp>& pattern, size_t times = 1) const {
        ASSERT_EQ(sink.ops.size(), pattern.size() * times);
        for (size_t i = 0; i < sink.ops.size(); ++i) expectOp(i, pattern[i % pattern.size()]);
    }
};

}  // namespace testing_support
