// The contour setting: the >> / << button opens and closes the frame that holds the number of contour
// lines (Enter in the count box closes it too). A count below 5 becomes 5 when the frame is closed, and the
// count box then shows it. While the frame is open the box takes any text and the count is left as typed:
// RE-DRAW (offered by a change of a limit or of a display item) draws it as it stands, 2 to 4 levels as
// typed and no line for a count below 2. No upper bound is applied: the count holds what its box says, up to
// 32767 (the frame's hint "(5 - 200)" is text only).
#pragma once

#include <optional>

namespace torvi::graphics {

inline constexpr int kFewestContourLines = 5;

// The count raised to 5; nothing when it is 5 or more.
std::optional<int> boundedContourLineCount(int contourLineCount);

struct ContourSettingToggle {
    bool frameOpen = false;           // ContourFrameOpen after the toggle
    bool showFrame = false;           // the frame is shown (caption "<<") or hidden (">>")
    std::optional<int> boundedCount;  // closing with a count below 5: the count box shows this
    bool redrawEnabled = false;       // opening disables RE-DRAW, closing enables it
    bool focusCountBox = false;       // opening: focus to the count box; closing: to RE-DRAW
};

ContourSettingToggle toggledContourSetting(bool frameOpen, int contourLineCount);

}  // namespace torvi::graphics
