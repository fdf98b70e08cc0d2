// The three small sketches of the section choice: a block seen obliquely (front and back squares joined
// at their corners) with the section plane filled in: a horizontal plane through the middle (X-Y, red),
// the front face (X-Z), a vertical plane from front to back (Y-Z, red).
#pragma once

#include <QPixmap>

namespace torvi::graphics {

enum class SketchPlane { Horizontal, Front, Lengthwise };

// A sketch of the given size in pixels (drawn at 52 x 52 and stretched by the picture control).
QPixmap sectionSketch(SketchPlane plane, int size = 52);

}  // namespace torvi::graphics
