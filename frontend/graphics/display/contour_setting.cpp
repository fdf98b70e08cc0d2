#include "frontend/graphics/display/contour_setting.h"

namespace torvi::graphics {

ContourSettingToggle ToggleContourSetting(int frameOpen, int contourLineCount) {
    ContourSettingToggle t;
    if (frameOpen == 0) {
        t.frameOpen = 1;
        t.showFrame = true;
        t.redrawEnabled = false;
        t.focusCountBox = true;
        return t;
    }
    t.frameOpen = 0;
    t.showFrame = false;
    if (contourLineCount < kFewestContourLines) t.raisedCount = kFewestContourLines;
    t.redrawEnabled = true;
    t.focusCountBox = false;
    return t;
}

}  // namespace torvi::graphics
