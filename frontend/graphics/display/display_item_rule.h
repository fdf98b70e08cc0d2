// The five display items of the graphics window and the rule that keeps them consistent: value labels
// (ANALYTICAL RESULTS) are only drawn over the point markers and never together with the legend, so
// ticking them switches ANALYTICAL POINTS on and LEGEND off with a notice; an attempt to tick LEGEND or
// untick ANALYTICAL POINTS while the values are shown is undone the same way. The rule also says whether
// the picture can be drawn again (RE-DRAW: something besides the colour fill is ticked) and whether the
// contour-line setting can be opened (>>: contour lines are ticked).
#pragma once

#include <array>

namespace torvi::graphics {

enum DisplayItem : int {
    kColorFillItem = 0,     // CONTOUR (COLORFILL)
    kContourLinesItem = 1,  // CONTOUR (LINE)
    kLegendItem = 2,        // LEGEND
    kPointsItem = 3,        // ANALYTICAL POINTS
    kValuesItem = 4,        // ANALYTICAL RESULTS
};
inline constexpr int kDisplayItemCount = 5;

// The ticks of the five items, in the order above.
using DisplayTicks = std::array<bool, kDisplayItemCount>;

// The ticks after every reset of the window: colour fill and legend.
inline constexpr DisplayTicks kDefaultDisplayTicks{true, false, true, false, false};

struct DisplayItemOutcome {
    DisplayTicks ticks{};               // the ticks once the rule has corrected them
    bool notice = false;                // show the notice "ANALYTICAL RESULTS (ON) -> ..." (once per click)
    bool redrawWanted = false;          // RE-DRAW usable: one of CONTOUR (LINE) .. ANALYTICAL RESULTS ticked
    bool contourToggleEnabled = false;  // >> usable: CONTOUR (LINE) ticked
};

// The rule for the ticks as a click (or a change made by the window) left them.
DisplayItemOutcome applyDisplayItemRule(const DisplayTicks& ticks);

}  // namespace torvi::graphics
