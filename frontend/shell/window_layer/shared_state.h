// The front-end's few program-wide variables. All start at 0 or empty.
#pragma once

#include <QString>
#include <cstdint>

namespace torvi {

extern std::int16_t gTwipsPerPixelX;   // horizontal twips per screen pixel (set by each scaled window)
extern std::int16_t gTwipsPerPixelY;   // vertical twips per screen pixel
extern std::int16_t gScreenWidthPx;    // screen width in pixels
extern std::int16_t gScreenHeightPx;   // screen height in pixels
extern QString gWorkingFolder;         // working folder as last stored by the setting or analysis window
extern std::int16_t gLanguageBase;     // base of the chosen language (100 or 273), set at the choice
extern bool gScaleFormToo;             // ScaleFormControls also moves and sizes the window itself

}  // namespace torvi
