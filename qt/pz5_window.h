// The Qt face of the magnified input window: its surface, caption and label through a MainWindow,
// its hover frame as an outline over the drawing, and its mouse and keys handed to the model.
#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class QFrame;
class QWidget;

namespace nbox { class Pz5; class pz4; }
namespace ui { class Shape; }

namespace ui::qt {

class MainWindow;

// Shows an outline shape as a child of `parent`; the frame lets the mouse through.
class FrameView {
public:
    FrameView(Shape& model, QWidget* parent);
    ~FrameView();
    FrameView(const FrameView&) = delete;
    FrameView& operator=(const FrameView&) = delete;

private:
    void sync();
    Shape& model_;
    QPointer<QFrame> widget_;
};

class Pz5Window : public QObject {
public:
    explicit Pz5Window(nbox::Pz5& model, QObject* owner = nullptr);
    ~Pz5Window();
    MainWindow& window() { return *window_; }

private:
    nbox::Pz5& model_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<FrameView> frame_;
};

// Hands the non-3x3 window's keys, pointer and label clicks to its entry handlers, and shows its
// magnified input window for as long as `window` lives.
void connectPz4Play(MainWindow& window, nbox::pz4& model);

}  // namespace ui::qt
