// The contour setting: the >> / << button opens and closes the frame that holds the number of contour
// lines (Enter in the count box closes it too). The count is at least 5 once the frame is closed; no
// upper bound is applied (the hint "(5 - 200)" is advice only).
#pragma once

#include <optional>

namespace torvi::graphics {

inline constexpr int kFewestContourLines = 5;

struct ContourSettingToggle {
    int frameOpen = 0;                 // ContourFrameOpen after the toggle
    bool showFrame = false;            // the frame is shown (caption "<<") or hidden (">>")
    std::optional<int> raisedCount;    // closing with fewer than 5 lines: the count box shows this
    bool redrawEnabled = false;        // opening disables RE-DRAW, closing enables it
    bool focusCountBox = false;        // opening: focus to the count box; closing: to RE-DRAW
};

ContourSettingToggle ToggleContourSetting(int frameOpen, int contourLineCount);

}  // namespace torvi::graphics
