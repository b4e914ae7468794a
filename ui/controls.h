// Plain models of the controls the program talks to: drawing surfaces in twips, menu items,
// list boxes, labels and windows. They hold state only; a backend (Qt, or the in-memory one of
// the tests) shows them by listening to their change notifications.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Colours are red + 256 green + 65536 blue; 0x80000000 + n names the platform's system colour n.
using Colour = std::uint32_t;
constexpr Colour SysColour(int n) { return 0x80000000u + static_cast<Colour>(n); }
constexpr Colour kButtonFace = SysColour(15);
constexpr Colour kActiveBorder = SysColour(10);
constexpr bool IsSysColour(Colour c) { return (c & 0x80000000u) != 0; }

// One drawing call, in twips.
struct DrawOp {
    enum Kind { Cls, Line, Box, FilledBox, Circle, Text, NewPage, EndDoc };
    Kind kind = Cls;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Circle: (x1, y1) centre, x2 radius
    Colour colour = 0;
    double fontSize = 0;
    std::string text;
    // Set: the call paints nothing outside the rectangle (cx1, cy1)-(cx2, cy2).
    bool clipped = false;
    int cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
};

// Where a text's ink lies, in twips from its position (the top left corner of its line).
struct TextInk {
    int left, top, right, bottom;
};

// Where a surface's drawing goes: a backing image on screen, a printed page, or a recorder.
class DrawSink {
public:
    virtual ~DrawSink() = default;
    virtual void draw(const DrawOp& op, Colour backColour) = 0;
    virtual int textHeight(double fontSize) const { return static_cast<int>(fontSize * 24 + 0.5); }
    virtual int textWidth(const std::string& text, double fontSize) const;
    virtual TextInk textInk(const std::string& text, double fontSize) const;
    // A printing sink says after EndDoc whether the document reached its output, and where it
    // went (a file name) when that is worth telling.
    virtual bool documentOk() const { return true; }
    virtual std::string documentName() const { return {}; }
};

// A drawing surface that keeps what is drawn on it (the sink holds the pixels or the record).
class Surface {
public:
    void setSink(DrawSink* sink) { sink_ = sink; }
    DrawSink* sink() const { return sink_; }

    int currentX = 0, currentY = 0;
    double fontSize = 18;
    Colour foreColour = 0;
    Colour backColour = kButtonFace;

    void cls();
    void line(int x1, int y1, int x2, int y2, Colour c);
    void box(int x1, int y1, int x2, int y2, Colour c);        // outline between two corners
    void fillBox(int x1, int y1, int x2, int y2, Colour c);    // filled, between two corners
    void fillRect(int x, int y, int w, int h, Colour c) { fillBox(x, y, x + w, y + h, c); }
    void boxRect(int x, int y, int w, int h, Colour c) { box(x, y, x + w, y + h, c); }
    void circle(int x, int y, int r, Colour c);
    // Until noClip, every call paints only inside this rectangle.
    void clipTo(int x, int y, int w, int h);
    void noClip() { clip_.clipped = false; }
    // Text at the current position in the current size and colour; the position then moves to
    // the start of the next line.
    void print(const std::string& text);
    void newPage();
    // Ends the document; false when it did not reach the printer or its file.
    bool endDoc();
    std::string documentName() const { return sink_ ? sink_->documentName() : std::string(); }
    int textHeight() const;
    int textWidth(const std::string& text) const;
    TextInk textInk(const std::string& text, double size) const;

private:
    void emit(DrawOp op);
    DrawSink* sink_ = nullptr;
    DrawOp clip_;  // only its clip fields are used
};

class MenuItem;
using MenuObserver = std::function<void(MenuItem&)>;

// A menu item or a menu (an item with children). Items of one array share a name and carry
// their index.
class MenuItem {
public:
    MenuItem(std::string name, std::string caption, std::string shortcut = {}, int index = -1)
        : name_(std::move(name)), caption_(std::move(caption)), shortcut_(std::move(shortcut)), index_(index) {}

    const std::string& name() const { return name_; }
    int index() const { return index_; }
    const std::string& caption() const { return caption_; }
    const std::string& shortcut() const { return shortcut_; }
    bool checked() const { return checked_; }
    bool visible() const { return visible_; }
    bool enabled() const { return enabled_; }
    void setCaption(const std::string& c);
    void setChecked(bool on);
    void setVisible(bool on);
    void setEnabled(bool on);

    // Adds a child item; the menu structure changed.
    MenuItem& add(std::string name, std::string caption, std::string shortcut = {}, int index = -1);
    MenuItem& addSeparator();
    // Adds a child right after the given one (a menu array grows in place).
    MenuItem& addAfter(const MenuItem& sibling, std::string name, std::string caption, std::string shortcut = {},
                       int index = -1);
    bool isSeparator() const { return caption_ == "-"; }
    const std::vector<std::unique_ptr<MenuItem>>& children() const { return children_; }
    MenuItem* parent() const { return parent_; }

    std::function<void()> onClick;
    // The shortcut reaches the handler while the item is hidden (enabled still counts).
    bool shortcutWhileHidden = false;
    // Runs the handler as a click of the player does: only while visible and enabled.
    void click();

    void setObserver(MenuObserver changed, MenuObserver structure);

private:
    void notify();
    void notifyStructure();
    std::string name_, caption_, shortcut_;
    int index_;
    bool checked_ = false, visible_ = true, enabled_ = true;
    MenuItem* parent_ = nullptr;
    std::vector<std::unique_ptr<MenuItem>> children_;
    MenuObserver changed_, structure_;
};

// A list box used as a visible list or as a hidden string store. A sorted list keeps its items
// in ascending character-code order, equal items in the order they were added.
class ListBox {
public:
    explicit ListBox(bool sorted = false) : sorted_(sorted) {}
    bool sorted() const { return sorted_; }

    void addItem(std::string item);
    // The same as addItem(std::string(text)), copying into the storage of a spare string.
    void addText(std::string_view text);
    void clear();
    // The same as clear() and addItem() of each text in turn, reusing the items' storage.
    void setItems(const std::vector<std::string_view>& texts);
    void removeItem(int i);
    int listCount() const;
    const std::string& list(int i) const;  // "" outside 0..count-1
    const std::vector<std::string>& items() const;

    // Selecting an entry from code runs the click handler at once, as the toolkit does.
    int listIndex() const { return listIndex_; }
    void setListIndex(int i);
    std::string text() const { return listIndex_ >= 0 ? list(listIndex_) : std::string(); }

    std::string tag;
    bool visible() const { return visible_; }
    void setVisible(bool on);
    int left = 0, top = 0, width = 0, height = 0;
    void move(int l, int t, int w, int h);

    std::function<void()> onClick;
    std::function<void()> changed;

private:
    void ensureSorted() const;
    void notify() { if (changed) changed(); }
    bool sorted_;
    mutable bool dirty_ = false;
    // The items are the first count_ strings. A list refilled after every step grows and shrinks
    // by a few lines: the strings past them keep their storage for the lines it gains next.
    mutable std::vector<std::string> items_;
    size_t count_ = 0;
    int listIndex_ = -1;
    bool visible_ = true;
};

class Label {
public:
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c) {
        caption_ = c;
        notify();
        if (onChange) onChange();
    }
    bool visible() const { return visible_; }
    void setVisible(bool on) { visible_ = on; notify(); }
    int left = 0, top = 0, width = 0, height = 0;
    void move(int l, int t) { left = l; top = t; notify(); }
    void resize(int w, int h) { width = w; height = h; notify(); }
    double fontSize = 18;
    Colour foreColour = 0;
    Colour backColour = kButtonFace;
    // Repaint at once (the toolkit's Refresh): the backend may let the screen catch up.
    void refresh() { notify(); }
    std::function<void()> changed;
    // The Change event of the program: the caption was set.
    std::function<void()> onChange;

private:
    void notify() { if (changed) changed(); }
    std::string caption_;
    bool visible_ = true;
};

// A rectangle of the screen in twips.
struct Area {
    int left = 0, top = 0, width = 0, height = 0;
};

// A top-level window: caption, outer geometry in twips, a tag, a drawing surface and a menu bar.
class Window {
public:
    Window() : menuBar("menubar", "") {}
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c) { caption_ = c; notify(); }
    std::string tag;
    // Where the window stands, its outer top left corner, and the size of its inside.
    int left = 0, top = 0, width = 0, height = 0;
    // A command puts the window there: from now on it stands there whenever it fits.
    void move(int l, int t) {
        left = homeLeft_ = l;
        top = homeTop_ = t;
        playersPlace_ = false;
        notify();
    }
    // A command puts the window beside the window it belongs to, which it should leave in sight:
    // a backend that knows the windows' frames places it by them; `l`, `t` is where it stands on
    // one that does not.
    void moveBeside(int l, int t) {
        ++besideRequests_;
        move(l, t);
    }
    // How many times the window was put beside its owner; the backend acts on each new one.
    unsigned besideRequests() const { return besideRequests_; }
    void resize(int w, int h) { width = w; height = h; notify(); }
    // The player moved the window there (the backend reports it): it stays there, as if a command
    // had put it there, and nothing needs showing.
    void reportMove(int l, int t) {
        left = homeLeft_ = l;
        top = homeTop_ = t;
        playersPlace_ = true;
        playersWidth_ = width;
        playersHeight_ = height;
    }
    // Stands where it was last put, moved as little as it takes to lie inside `area`, as far as its
    // size allows; a window larger than the area keeps its left or top edge on the area's. A window
    // moved up for a tall size thus comes back down when it is short again. At the size it had when
    // the player put it somewhere, it stands there, partly off the screen too.
    void keepInside(const Area& area);
    // It stands where the player put it, at the size it had then: nothing fits it into the screen.
    bool atPlayersPlace() const {
        return playersPlace_ && left == homeLeft_ && top == homeTop_ && width == playersWidth_ && height == playersHeight_;
    }
    bool visible() const { return visible_; }
    // Shows the window and brings it to the front, active, also when it was shown already.
    void show() { visible_ = true; ++frontRequests_; notify(); }
    // Shows the window where it stands: the keyboard stays with the window that has it.
    void showInactive() { visible_ = true; notify(); }
    void hide() { visible_ = false; notify(); }
    // How many times the window was asked to come to the front; the backend acts on each new one.
    unsigned frontRequests() const { return frontRequests_; }

    // The window's state: the player changes it (the backend reports that), a command can only
    // put the window back in its normal state.
    enum class State { Normal, Minimised, Maximised };
    State state() const { return state_; }
    void setNormalState() { state_ = State::Normal; notify(); }
    void reportState(State s) { state_ = s; }

    Surface surface;
    MenuItem menuBar;
    std::function<void()> changed;

private:
    void notify() { if (changed) changed(); }
    std::string caption_;
    int homeLeft_ = 0, homeTop_ = 0;
    bool playersPlace_ = false;  // the player put it there, and no command has put it elsewhere since
    int playersWidth_ = 0, playersHeight_ = 0;  // its size then
    bool visible_ = false;
    unsigned frontRequests_ = 0;
    unsigned besideRequests_ = 0;
    State state_ = State::Normal;
};

}  // namespace ui
