// The widget of the graphics window's picture box: it shows the picture's persistent image and reports
// mouse-button presses with the button (1 left, 2 right, 4 middle, added up when several are down) and
// the position in the picture's user coordinates. Painting only copies the image; it never redraws.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "frontend/graphics/picture/picture_box.h"

namespace torvi::graphics {

class PictureBoxWidget : public QWidget {
public:
    explicit PictureBoxWidget(QWidget* parent = nullptr);

    // The picture, as large as the widget. A new size (the window's scaling at load) gives a new, cleared
    // picture of that size; the picture's initial scale is read after it.
    PictureBox& picture() {
        fitPictureToWidget();
        return *picture_;
    }

    // Called on every mouse-button press: button, then X and Y in user coordinates.
    std::function<void(int button, double x, double y)> onMouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void fitPictureToWidget();

    std::unique_ptr<PictureBox> picture_;
};

// The button code of a mouse press: 1 left, 2 right, 4 middle, added up.
int mouseButtonCode(Qt::MouseButtons buttons);

}  // namespace torvi::graphics
