// The mark of a read-out, drawn into the picture's persistent image (so SAVE PICTURE keeps it): a "+"
// of 10 points centred on the clicked point and, in 8 points, the value ("0.0E-0", e.g. -1.2E-4)
// centred under it, half a text height below the point, both in (250, 250, 250), neither bold nor
// italic. The font settings stay on the picture afterwards.
#pragma once

#include "frontend/graphics/picture/picture_box.h"

namespace torvi::graphics {

inline constexpr ColorValue kReadoutColor = rgb(250, 250, 250);

void drawReadoutMark(PictureBox& picture, double x, double y, double value);

}  // namespace torvi::graphics
