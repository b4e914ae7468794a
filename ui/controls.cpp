/*
 * Turns drawing calls into DrawOp records for a pluggable DrawSink, and keeps the menu tree, list
 * box and window state that the front end watches. Surface keeps a text cursor that each drawing
 * call moves and print reads, and it stamps the active clip onto each op before passing it on.
 * Without a sink, ops are dropped and text metrics come from a local NullSink, so the same layout
 * code runs headless. MenuItem passes its two observers down to every child, and ListBox keeps
 * unused strings past count_ so refills can reuse their buffers.
 */
#include "ui/controls.h"

#include <algorithm>
#include <cstddef>

namespace ui {

int DrawSink::textWidth(const std::string& text, double fontSize) const {
    // For backends without font metrics: a generous average advance of 0.6 em for Latin letters,
    // digits and blanks, and the full em of a CJK character (three bytes and more in UTF-8).
    long narrow = 0, wide = 0;
    // Each UTF-8 byte is classified on its own: a lead byte of 0xE0 or more marks a
    // three-or-four-byte character, continuation bytes are skipped, and two-byte characters count
    // as narrow.
    for (unsigned char c : text) {
        if (c >= 0xE0) ++wide;
        else if ((c & 0xC0) != 0x80) ++narrow;
    }
    // Units are twips (20 per point), so 12 is 0.6 em. "ab" at 10 pt gives 2*12*10 = 240, and one
    // CJK character at 10 pt gives 200.
    return static_cast<int>((narrow * 12 + wide * 20) * fontSize);
}

TextInk DrawSink::textInk(const std::string& text, double fontSize) const {
    // A digit of a common sans-serif face: from a fifth of the em below the line's top to the
    // baseline, and a tenth of the em inside its advance.
    auto twips = [fontSize](double perPoint) { return static_cast<int>(perPoint * fontSize + 0.5); };
    // twips rounds to the nearest twip. At 10 pt the four values are 10, 40, the advance minus 20,
    // and 190.
    return {twips(1), twips(4), textWidth(text, fontSize) - twips(2), twips(19)};
}

void Surface::emit(DrawOp op) {
    if (!sink_) return;
    // The clip is copied into each op at emit time, so every later op carries the clip that was
    // active when it was drawn.
    if (clip_.clipped) {
        op.clipped = true;
        op.cx1 = clip_.cx1;
        op.cy1 = clip_.cy1;
        op.cx2 = clip_.cx2;
        op.cy2 = clip_.cy2;
    }
    sink_->draw(op, backColour);
}

void Surface::clipTo(int x, int y, int w, int h) {
    clip_.clipped = true;
    clip_.cx1 = x;
    clip_.cy1 = y;
    // The clip is stored as corners, so a width of w ends at x + w.
    clip_.cx2 = x + w;
    clip_.cy2 = y + h;
}

void Surface::cls() {
    currentX = currentY = 0;
    emit({DrawOp::Cls, 0, 0, 0, 0, backColour, 0, {}});
}

void Surface::line(int x1, int y1, int x2, int y2, Colour c) {
    emit({DrawOp::Line, x1, y1, x2, y2, c, 0, {}});
    // The cursor follows the second corner, the same as for box and fillBox, while circle leaves
    // it at the centre.
    currentX = x2;
    currentY = y2;
}

void Surface::box(int x1, int y1, int x2, int y2, Colour c) {
    emit({DrawOp::Box, x1, y1, x2, y2, c, 0, {}});
    currentX = x2;
    currentY = y2;
}

void Surface::fillBox(int x1, int y1, int x2, int y2, Colour c) {
    emit({DrawOp::FilledBox, x1, y1, x2, y2, c, 0, {}});
    currentX = x2;
    currentY = y2;
}

void Surface::circle(int x, int y, int r, Colour c) {
    emit({DrawOp::Circle, x, y, r, 0, c, 0, {}});
    currentX = x;
    currentY = y;
}

void Surface::print(const std::string& text) {
    emit({DrawOp::Text, currentX, currentY, 0, 0, foreColour, fontSize, text});
    currentX = 0;
    // The next print starts at the left edge one text height lower, so consecutive prints stack
    // like lines.
    currentY += textHeight();
}

void Surface::newPage() {
    currentX = currentY = 0;
    emit({DrawOp::NewPage, 0, 0, 0, 0, 0, 0, {}});
}

bool Surface::endDoc() {
    currentX = currentY = 0;
    emit({DrawOp::EndDoc, 0, 0, 0, 0, 0, 0, {}});
    // Without a sink the document is reported as failed.
    return sink_ && sink_->documentOk();
}

namespace {
struct NullSink : DrawSink {
    void draw(const DrawOp&, Colour) override {}
};
}  // namespace

int Surface::textHeight() const {
    // NullSink draws nothing, so it supplies only DrawSink's default metrics for layout without a
    // backend.
    return sink_ ? sink_->textHeight(fontSize) : NullSink().textHeight(fontSize);
}

int Surface::textWidth(const std::string& text) const {
    return sink_ ? sink_->textWidth(text, fontSize) : NullSink().textWidth(text, fontSize);
}

TextInk Surface::textInk(const std::string& text, double size) const {
    return sink_ ? sink_->textInk(text, size) : NullSink().textInk(text, size);
}

void MenuItem::setCaption(const std::string& c) { caption_ = c; notify(); }
// These three setters notify only on a real change, while setCaption always notifies.
void MenuItem::setChecked(bool on) { if (checked_ != on) { checked_ = on; notify(); } }
void MenuItem::setVisible(bool on) { if (visible_ != on) { visible_ = on; notify(); } }
void MenuItem::setEnabled(bool on) { if (enabled_ != on) { enabled_ = on; notify(); } }

MenuItem& MenuItem::add(std::string name, std::string caption, std::string shortcut, int index) {
    children_.push_back(std::make_unique<MenuItem>(std::move(name), std::move(caption), std::move(shortcut), index));
    MenuItem& item = *children_.back();
    item.parent_ = this;
    // A new child inherits the parent's observers, and the structure notice is raised by the
    // parent.
    item.changed_ = changed_;
    item.structure_ = structure_;
    notifyStructure();
    return item;
}

MenuItem& MenuItem::addSeparator() { return add("-", "-"); }

MenuItem& MenuItem::addAfter(const MenuItem& sibling, std::string name, std::string caption, std::string shortcut,
                             int index) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &sibling; });
    // If the sibling is not a child, it stays at end() and the new item is appended.
    if (it != children_.end()) ++it;
    it = children_.insert(it, std::make_unique<MenuItem>(std::move(name), std::move(caption), std::move(shortcut), index));
    MenuItem& item = **it;
    item.parent_ = this;
    item.changed_ = changed_;
    item.structure_ = structure_;
    notifyStructure();
    return item;
}

void MenuItem::click() {
    // A click on a hidden or disabled item does nothing.
    if (visible_ && enabled_ && onClick) onClick();
}

void MenuItem::setObserver(MenuObserver changed, MenuObserver structure) {
    changed_ = changed;
    structure_ = structure;
    for (auto& c : children_) c->setObserver(changed, structure);
}

void MenuItem::notify() { if (changed_) changed_(*this); }
void MenuItem::notifyStructure() { if (structure_) structure_(*this); }

namespace {
// Spare strings kept past a list's items; a long list emptied gives the rest back.
constexpr size_t kSpareStrings = 64;
}  // namespace

void ListBox::ensureSorted() const {
    if (dirty_) {
        // Appends are sorted lazily: a stable sort puts a new item after equal ones, exactly as
        // inserting each item at its place would, and keeps bulk loading linear-logarithmic.
        std::stable_sort(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(count_));
        dirty_ = false;
    }
}

void ListBox::addItem(std::string item) {
    // The list is only marked for sorting here, and ensureSorted does the sort on the next read.
    if (sorted_ && count_ > 0 && item < items_[count_ - 1]) dirty_ = true;
    if (count_ == items_.size()) {
        items_.push_back(std::move(item));
    } else {
        std::string& spare = items_[count_];
        // Assigning into a spare string that is already large enough keeps its buffer, and moving
        // replaces it.
        if (spare.capacity() >= item.size()) spare.assign(item);
        else spare = std::move(item);
    }
    ++count_;
    notify();
}

void ListBox::addText(std::string_view text) {
    if (count_ == items_.size()) {
        // With no spare string left, a new one is built through addItem.
        addItem(std::string(text));
        return;
    }
    if (sorted_ && count_ > 0 && text < std::string_view(items_[count_ - 1])) dirty_ = true;
    items_[count_].assign(text);
    ++count_;
    notify();
}

void ListBox::clear() {
    count_ = 0;
    // Up to 64 emptied strings stay as spares, and longer tails are freed.
    if (items_.size() > kSpareStrings) items_.resize(kSpareStrings);
    dirty_ = false;
    listIndex_ = -1;
    notify();
}

void ListBox::setItems(const std::vector<std::string_view>& texts) {
    if (sorted_) {
        // A sorted list goes through addItem so the dirty flag is set where needed.
        clear();
        for (const auto& t : texts) addItem(std::string(t));
        return;
    }
    // The vector grows to fit, or keeps at most 64 spares past the new items.
    if (items_.size() < texts.size()) items_.resize(texts.size());
    else if (items_.size() > texts.size() + kSpareStrings) items_.resize(texts.size() + kSpareStrings);
    // Cleared and appended: cheaper than a general assign when the storage suffices.
    for (size_t i = 0; i < texts.size(); ++i) {
        items_[i].clear();
        items_[i].append(texts[i]);
    }
    count_ = texts.size();
    dirty_ = false;
    listIndex_ = -1;
    notify();
}

void ListBox::removeItem(int i) {
    // Sorting first makes i refer to the same order that list and items show.
    ensureSorted();
    if (i < 0 || i >= listCount()) return;
    items_.erase(items_.begin() + i);
    --count_;
    // A selection past the new end is dropped. Other indexes are kept as they are.
    if (listIndex_ >= listCount()) listIndex_ = -1;
    notify();
}

int ListBox::listCount() const { return static_cast<int>(count_); }

const std::string& ListBox::list(int i) const {
    static const std::string empty;
    ensureSorted();
    if (i < 0 || i >= listCount()) return empty;
    return items_[static_cast<size_t>(i)];
}

const std::vector<std::string>& ListBox::items() const {
    ensureSorted();
    // The callers see exactly the items.
    items_.resize(count_);
    return items_;
}

void ListBox::setListIndex(int i) {
    // Any index outside 0..count-1 becomes -1, and onClick fires only for a real selection.
    if (i < -1 || i >= listCount()) i = -1;
    listIndex_ = i;
    notify();
    if (i >= 0 && onClick) onClick();
}

void ListBox::setVisible(bool on) { visible_ = on; notify(); }

void ListBox::move(int l, int t, int w, int h) {
    left = l; top = t; width = w; height = h;
    notify();
}

void Window::keepInside(const Area& area) {
    // A window the player placed, still at the size it had then, keeps its place even if that is
    // off the area.
    const bool asPlayerLeftIt = playersPlace_ && width == playersWidth_ && height == playersHeight_;
    // Right and bottom first: a window too large for the area keeps its title bar on the screen.
    const int l = asPlayerLeftIt ? homeLeft_ : std::max(area.left, std::min(homeLeft_, area.left + area.width - width));
    // Example: area left 0 and width 800, window width 1000, home 50. min gives -200 and max gives
    // 0, so the left edge stays visible.
    const int t = asPlayerLeftIt ? homeTop_ : std::max(area.top, std::min(homeTop_, area.top + area.height - height));
    if (l != left || t != top) {
        left = l;
        top = t;
        notify();
    }
}

}  // namespace ui
