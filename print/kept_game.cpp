// Keeps the game in play through a print command that loads other puzzles or solves the game.
#include "print/kept_game.h"

#include <functional>
#include <utility>

namespace board {

namespace {

void collectMarks(ui::MenuItem& item, std::vector<std::pair<ui::MenuItem*, bool>>& out) {
    for (const auto& child : item.children()) {
        out.emplace_back(child.get(), child->checked());
        collectMarks(*child, out);
    }
}

}  // namespace

KeptGame::ListState KeptGame::take(const ui::ListBox& list) {
    return {list.items(), list.listIndex(), list.tag, list.visible()};
}

void KeptGame::put(ui::ListBox& list, const ListState& s) {
    std::vector<std::string_view> items(s.items.begin(), s.items.end());
    list.setItems(items);
    // Selecting from code would run the list's click handler: a pick list would load its entry.
    std::function<void()> click = std::move(list.onClick);
    list.onClick = nullptr;
    list.setListIndex(s.index);
    list.onClick = std::move(click);
    list.tag = s.tag;
    list.setVisible(s.visible);
}

KeptGame::KeptGame(Formpz& f, Printed printed)
    : f_(f),
      printed_(printed),
      state_(f),
      pendingScan_(f.pendingScan),
      ratingSaveInSync_(f.ratingSaveInSync),
      caption_(f.form.caption()),
      tag_(f.form.tag),
      levelBar_(f.lvl ? f.lvl->caption() : std::string()),
      formWidth_(f.form.width),
      formHeight_(f.form.height),
      list1_(take(f.List1)),
      list3_(take(f.List3)),
      label1_{f.Label1.caption(), f.Label1.visible(), f.Label1.left, f.Label1.top},
      label2_{f.Label2.caption(), f.Label2.visible(), f.Label2.left, f.Label2.top},
      pen_(f.form.surface),
      screen_(f.form.surface.sink()),
      discard_(screen_) {
    collectMarks(f.form.menuBar, marks_);
    f.form.surface.setSink(&discard_);
}

KeptGame::~KeptGame() {
    Formpz& f = f_;
    f.form.surface.setSink(screen_);
    ui::Surface& s = f.form.surface;
    s.currentX = pen_.currentX;
    s.currentY = pen_.currentY;
    s.fontSize = pen_.fontSize;
    s.foreColour = pen_.foreColour;
    s.backColour = pen_.backColour;

    // The bank position and the fixed pattern are the sheets' to move; the printer clears a "#"
    // class letter of the puzzle it prints.
    const int bankPos = f.bankPos, fixedPattern = f.fixedPattern;
    const std::string bankClass = f.bankClass;
    static_cast<MainBoardState&>(f) = state_;
    f.bankPos = bankPos;
    f.fixedPattern = fixedPattern;
    if (printed_ == Printed::TheGame) f.bankClass = bankClass;
    f.pendingScan = pendingScan_;
    f.ratingSaveInSync = ratingSaveInSync_;

    for (const auto& [item, checked] : marks_)
        if (item != f.prtsame && item->checked() != checked) item->setChecked(checked);
    if (f.lvl && f.lvl->caption() != levelBar_) f.lvl->setCaption(levelBar_);
    f.form.tag = tag_;
    f.form.setCaption(caption_);

    put(f.List1, list1_);
    if (printed_ == Printed::OtherPuzzles) {
        put(f.List3, list3_);
        f.form.resize(formWidth_, formHeight_);
    }
    for (auto [label, was] : {std::pair{&f.Label1, &label1_}, std::pair{&f.Label2, &label2_}}) {
        if (label->caption() != was->caption) label->setCaption(was->caption);
        label->move(was->left, was->top);
        label->setVisible(was->visible);
    }
}

}  // namespace board
