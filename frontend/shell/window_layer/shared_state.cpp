/*
 * Defines the front-end's program-wide screen and scale variables, each starting at zero or false.
 */
#include "frontend/shell/window_layer/shared_state.h"

namespace torvi {

std::int16_t gTwipsPerPixelX = 0;
std::int16_t gTwipsPerPixelY = 0;
std::int16_t gScreenWidthPx = 0;
std::int16_t gScreenHeightPx = 0;
bool gScaleFormToo = false;

}  // namespace torvi
