// The contour setting: the >> / << button opens and closes the frame that holds the number of contour
// lines (Enter in the count box closes it too). The count is brought into the range of the frame's hint
// "(5 - 200)" when the frame is closed and when RE-DRAW draws: a count below 5 becomes 5, one above 200
// becomes 200, and the count box then shows it, so that box and drawing agree. While the frame is open the
// box takes any text.
#pragma once

#include <optional>

namespace torvi::graphics {

inline constexpr int kFewestContourLines = 5;
inline constexpr int kMostContourLines = 200;

// The count brought into 5 .. 200; nothing when it lies there already.
std::optional<int> boundedContourLineCount(int contourLineCount);

struct ContourSettingToggle {
    int frameOpen = 0;                // ContourFrameOpen after the toggle
    bool showFrame = false;           // the frame is shown (caption "<<") or hidden (">>")
    std::optional<int> boundedCount;  // closing with a count outside 5 .. 200: the count box shows this
    bool redrawEnabled = false;       // opening disables RE-DRAW, closing enables it
    bool focusCountBox = false;       // opening: focus to the count box; closing: to RE-DRAW
};

ContourSettingToggle toggledContourSetting(int frameOpen, int contourLineCount);

}  // namespace torvi::graphics
