// A rectangle-outline control: moved, sized, shown and hidden by the program; drawn by a backend.
#pragma once

#include <functional>

#include "ui/controls.h"

namespace ui {

class Shape {
public:
    int left = 0, top = 0, width = 0, height = 0;  // twips
    Colour borderColour = 0;
    bool visible() const { return visible_; }
    void setVisible(bool on) { visible_ = on; notify(); }
    void move(int l, int t, int w, int h) { left = l; top = t; width = w; height = h; notify(); }
    std::function<void()> changed;

private:
    void notify() { if (changed) changed(); }
    bool visible_ = true;
};

}  // namespace ui
