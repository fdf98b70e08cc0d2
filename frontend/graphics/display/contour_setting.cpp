/*
 * Decides what the >> / << button does to the contour frame; the window applies the returned flags
 * and, when a raised count is present, writes it into the count box.
 */
#include "frontend/graphics/display/contour_setting.h"

namespace torvi::graphics {

std::optional<int> boundedContourLineCount(int contourLineCount) {
    // 3, 0 or -2 give 5; 5 or 200 give nothing, so the box keeps its text.
    if (contourLineCount < kFewestContourLines) return kFewestContourLines;
    return std::nullopt;
}

ContourSettingToggle toggledContourSetting(bool frameOpen, int contourLineCount) {
    ContourSettingToggle t;
    if (!frameOpen) {
        t.frameOpen = true;
        t.showFrame = true;
        t.redrawEnabled = false;
        t.focusCountBox = true;
        return t;
    }
    t.frameOpen = false;
    t.showFrame = false;
    t.boundedCount = boundedContourLineCount(contourLineCount);
    t.redrawEnabled = true;
    t.focusCountBox = false;
    return t;
}

}  // namespace torvi::graphics
