// A label that is also a slider: its caption over a sunken groove with a thumb at a position
// from 0 (left) to 1 (right), so that dragging over it reads as moving along a list.
#pragma once

#include <QLabel>

#include <functional>

namespace ui::qt {

class SliderLabel : public QLabel {
    Q_OBJECT

public:
    explicit SliderLabel(QWidget* parent = nullptr);
    // Where the thumb stands, 0 to 1; read at every repaint. Unset: no thumb.
    std::function<double()> position;

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace ui::qt
