// The drawing area of a main window: shows the backing image and reports mouse events in twips.
#pragma once

#include <QWidget>

#include <functional>

#include "qt/painter_sink.h"

namespace ui::qt {

class BoardView : public QWidget {
    Q_OBJECT

public:
    BoardView(ImageSink& sink, QWidget* parent = nullptr);

    enum class Mouse { Down, Up, Move };
    std::function<void(Mouse, QMouseEvent*)> mouse;
    // The surface's background colour, for the parts of the image grown on a resize.
    std::function<Colour()> backColour;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    ImageSink& sink_;
};

}  // namespace ui::qt
