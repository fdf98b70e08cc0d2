// The front-end's few program-wide variables. All start at 0 or empty.
#pragma once

#include <cstdint>

namespace torvi {

extern std::int16_t gTwipsPerPixelX;   // horizontal twips per screen pixel (set by each scaled window)
extern std::int16_t gTwipsPerPixelY;   // vertical twips per screen pixel
extern std::int16_t gScreenWidthPx;    // screen width in pixels
extern std::int16_t gScreenHeightPx;   // screen height in pixels
extern bool gScaleFormToo;             // scaleFormControls also moves and sizes the window itself

}  // namespace torvi
