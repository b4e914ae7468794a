// The platform operations the program uses beyond its controls: screen size, message boxes,
// clipboard, opening addresses and text files, pending events, clocks, random numbers, printer.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "ui/controls.h"

namespace ui {

// Message box buttons and answers, with the classic toolkit's numbers.
enum MsgButtons { MB_OK = 0, MB_OKCANCEL = 1, MB_YESNOCANCEL = 3, MB_YESNO = 4, MB_ICONSTOP = 16,
                  MB_DEFBUTTON2 = 256, MB_DEFBUTTON3 = 512 };
enum MsgAnswer { ID_OK = 1, ID_CANCEL = 2, ID_YES = 6, ID_NO = 7 };

// The program's one pseudo-random sequence: uniform numbers in [0, 1).
class Random {
public:
    Random() { seedFromClock(); }
    void seed(std::uint64_t s) { gen_.seed(s); }
    void seedFromClock();
    double next() { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }

private:
    std::mt19937_64 gen_;
};

enum MousePointer { PointerDefault = 0, PointerHourglass = 11 };

class Platform {
public:
    virtual ~Platform() = default;

    // Screen size in twips.
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    // Where windows may stand, in twips: the screen less the desktop's panels, and less what a
    // window's frame (title bar, borders) adds around the size a window is given. A window moved to
    // (left, top) and sized (width, height) is whole on the screen while it lies inside.
    virtual Area windowArea() const { return {0, 0, screenWidth(), screenHeight()}; }

    virtual int msgBox(const std::string& prompt, int buttons, const std::string& title) = 0;

    virtual std::string clipboardText() = 0;
    virtual void setClipboardText(const std::string& text) = 0;
    // Both false when the desktop has nothing to open it with.
    virtual bool openAddress(const std::string& url) = 0;
    virtual bool openTextFile(const std::string& path) = 0;

    // Lets pending window events run once.
    virtual void doEvents() = 0;
    virtual void setMousePointer(int pointer) = 0;

    // A clock that never goes back; elapsed times and waits use it.
    virtual double monotonicSeconds() const;
    virtual double secondsSinceMidnight() const;
    // The current date and time in a short regional form.
    virtual std::string nowText() const;
    struct Date { int year, month, day; };
    virtual Date today() const;

    Random& random() { return random_; }

    // The default printer as a drawing surface in twips on an A4 page.
    virtual Surface& printer() = 0;

private:
    Random random_;
};

}  // namespace ui
