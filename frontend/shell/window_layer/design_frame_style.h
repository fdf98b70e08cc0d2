// The look of the designed windows' frames (QGroupBox): the platform style's frame line, and inside it
// the frame's own background, its palette's Window colour (the light orange of the designs) as it is.
// The Fusion style lays a faint grey over a group box's interior (its frame picture is translucent
// inside), which would turn RGB(255, 192, 128) into RGB(252, 190, 126); this style draws the same frame
// line and corners without it, and without the one-pixel shade the picture has just inside its line.
// Every frame a window registers (DesignedWindow::registerControl) gets it.
#pragma once

class QStyle;

namespace torvi {

// The one style of the frames: the application's style with the frame drawn as above. Made on first use,
// after the application, and kept for the life of the program.
QStyle* designFrameStyle();

}  // namespace torvi
