// The look of the controls the data windows (the analysis window, its result viewer, the graphics
// data window) have alike: their fonts, colours and frames.
#pragma once

#include <QColor>
#include <QFont>

#include "frontend/shell/window_layer/design_colors.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace torvi {

// Arial, bold, at the point size (counts and the graphics file's name).
QFont arialBold(double pointSize);
// The window's title: bold at the point size, centred, navy on light orange.
void styleWindowTitle(QLabel& title, double pointSize);
// A frame: bold 12 points, its caption in the colour on light orange.
void styleDesignFrame(QGroupBox& frame, const QColor& caption = kDesignFrameCaption);
// An option button or a caption beside one: bold 11.25 points, black on light orange.
void styleOptionCaption(QWidget& control);
// A count shown in a plain box: Arial bold 12 points, centred, black on the background.
void styleCountBox(QLabel& count, const QColor& background);
// A command button: 9.75 points, black text.
void styleCommandButton(QPushButton& button);

}  // namespace torvi
