/*
 * Owns a picture box kept the size of the widget: it is replaced whenever the sizes differ, on
 * resize or on any picture() access. Painting copies its image, and mouse presses are turned into
 * user coordinates through its current scale.
 */
#include "frontend/graphics/picture/picture_box_widget.h"

#include <QMouseEvent>
#include <QPainter>

namespace torvi::graphics {

PictureBoxWidget::PictureBoxWidget(QWidget* parent)
    : QWidget(parent), picture_(std::make_unique<PictureBox>(std::max(width(), 1), std::max(height(), 1))) {
    // The image covers the whole widget, so no background needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBoxWidget::fitPictureToWidget() {
    if (picture_->widthPixels() != std::max(width(), 1) || picture_->heightPixels() != std::max(height(), 1)) {
        // The replacement is a cleared picture in twips; earlier drawing and scale are lost.
        picture_ = std::make_unique<PictureBox>(std::max(width(), 1), std::max(height(), 1));
    }
}

void PictureBoxWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture().image());
}

void PictureBoxWidget::resizeEvent(QResizeEvent*) { fitPictureToWidget(); }

int mouseButtonCode(Qt::MouseButtons buttons) {
    // Example: left and middle down gives 5.
    return (buttons & Qt::LeftButton ? 1 : 0) + (buttons & Qt::RightButton ? 2 : 0) +
           (buttons & Qt::MiddleButton ? 4 : 0);
}

void PictureBoxWidget::mousePressEvent(QMouseEvent* event) {
    if (!onMouseDown) return;
    const QPointF at = event->position();
    // buttons() gives every button held at the press. The image sits at (0,0), so widget positions
    // equal device positions.
    onMouseDown(mouseButtonCode(event->buttons()), picture().userX(at.x()), picture().userY(at.y()));
}

}  // namespace torvi::graphics
