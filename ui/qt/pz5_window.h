// The Qt face of the magnified input window: its surface, caption and label through a MainWindow,
// its hover frame as an outline over the drawing, and its mouse and keys handed to the model.
#pragma once

#include <QPointer>

#include <memory>

class QFrame;
class QWidget;

namespace nbox { class Pz5; struct Frame; }

namespace ui::qt {

class MainWindow;

// Shows an outline frame model as a child of `parent`; the frame lets the mouse through.
class FrameView {
public:
    FrameView(nbox::Frame& model, QWidget* parent, const char* colour);
    ~FrameView();
    FrameView(const FrameView&) = delete;
    FrameView& operator=(const FrameView&) = delete;

private:
    void sync();
    nbox::Frame& model_;
    QPointer<QFrame> widget_;
};

class Pz5Window {
public:
    explicit Pz5Window(nbox::Pz5& model);
    ~Pz5Window();
    MainWindow& window() { return *window_; }

private:
    nbox::Pz5& model_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<FrameView> frame_;
};

}  // namespace ui::qt
