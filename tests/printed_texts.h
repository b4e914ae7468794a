// Where the texts of a printed page put their ink, as the printer measures them, and which two of
// them run into each other.
#pragma once

#include <string>
#include <vector>

#include "ui/controls.h"

namespace testing_support {

struct TextBox {
    std::string text;
    int left, top, right, bottom;  // twips, in the page's own coordinates
    bool meets(const TextBox& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

inline std::vector<TextBox> textBoxes(const std::vector<ui::DrawOp>& page, const ui::DrawSink& printer) {
    std::vector<TextBox> out;
    for (const ui::DrawOp& op : page) {
        if (op.kind != ui::DrawOp::Text || op.text.find_first_not_of(' ') == std::string::npos) continue;
        const ui::TextInk ink = printer.textInk(op.text, op.fontSize);
        out.push_back({op.text, op.x1 + ink.left, op.y1 + ink.top, op.x1 + ink.right, op.y1 + ink.bottom});
    }
    return out;
}

// The first pair of texts whose ink boxes meet, as "a" over "b"; "" when none does.
inline std::string overprinted(const std::vector<TextBox>& boxes) {
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].meets(boxes[j])) return "\"" + boxes[i].text + "\" over \"" + boxes[j].text + "\"";
    return {};
}

}  // namespace testing_support
