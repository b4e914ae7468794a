// Shows the non-3x3 window (nbox::pz4) on Qt: its form as a main-window frame, its floating
// label, and its cursor frame drawn over the board. It lives as long as the window model is
// loaded and deletes itself when the model unloads.
#pragma once

#include <QObject>

#include <memory>

namespace nbox { class pz4; }
namespace board { class Formpz; }

namespace ui::qt {

class MainWindow;
class ShapeWidget;

class Pz4Window : public QObject {
    Q_OBJECT

public:
    explicit Pz4Window(std::shared_ptr<nbox::pz4> model);
    ~Pz4Window() override;
    MainWindow& window() { return *window_; }
    nbox::pz4& model() { return *model_; }

private:
    std::shared_ptr<nbox::pz4> model_;
    std::unique_ptr<MainWindow> window_;
    ShapeWidget* shape_ = nullptr;
};

// Makes the main window's board show each new non-3x3 window on Qt.
void showPz4Windows(board::Formpz& f);

}  // namespace ui::qt
