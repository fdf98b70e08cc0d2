// The graphics window's workflow by enabling: which of its controls each step of the window makes usable
// or unusable. GraphicsWindow applies these steps to its controls; what depends on the display items (RE-DRAW
// and >>, by the display-item rule) and on the loaded grid (RE-DRAW) is worked out when it happens and
// applied to the same groups.
#pragma once

#include "frontend/shell/window_layer/enabling_table.h"

namespace torvi::graphics {

// The window's controls as the workflow groups them.
enum class GraphicsControl {
    Sections,        // X-Y SECTION and X-Z SECTION
    CrossSection,    // Y-Z SECTION, never enabled
    PlanStart,       // START ANALYSIS of the X-Y section
    VerticalStart,   // START ANALYSIS of the X-Z section
    ChosenStart,     // the START ANALYSIS of the section the step is about (one of the two above)
    LimitBoxes,      // MIN. VALUE and MAX. VALUE
    DisplayItems,    // the five display item boxes
    ContourSetting,  // >> / <<
    Redraw,          // RE-DRAW
    SavePicture,     // SAVE PICTURE
    ClearForm,       // CLEAR FORM
    PreviousHelp,    // PREVIOUS and HELP
    Quit,            // QUIT
    Count
};

enum class GraphicsEvent {
    WindowLoaded,          // no component chosen: the list, PREVIOUS, HELP and QUIT
    PictureCleared,        // a drawing failed or its grid was dropped: nothing drawn to save
    SectionsOffered,       // a component chosen without a loaded grid: the section chosen before withdrawn
    FormCleared,           // CLEAR FORM: the section withdrawn and no section offered
    SectionChosen,         // a section chosen: its START ANALYSIS waits for a position
    PositionTyped,         // a position typed: START ANALYSIS usable, the picture's controls withdrawn
    PlanStartPressed,      // START ANALYSIS of the X-Y section pressed
    VerticalStartPressed,  // START ANALYSIS of the X-Z section pressed (QUIT stays usable)
    SolverRunning,         // the grid solver runs
    Converting,            // its results are converted and loaded (also RE-DRAW's re-read)
    RunStopped,            // a run stopped on the way: PREVIOUS, HELP, CLEAR FORM, QUIT and its START ANALYSIS
    PictureDrawn,          // a picture shown: its controls usable, RE-DRAW once something changes
    DrawingFailed,         // a drawing failed: the window usable again
    RedrawPressed,         // RE-DRAW at work: everything withdrawn
    MinimumReset,          // RE-DRAW with MAX. VALUE below MIN. VALUE: the window usable, RE-DRAW withdrawn
};

using GraphicsStep = EnablingStep<GraphicsControl>;

// What a step does: for each group 1 (enable), 0 (disable) or kLeaveEnabling (leave as it is).
GraphicsStep graphicsStep(GraphicsEvent event);

}  // namespace torvi::graphics
