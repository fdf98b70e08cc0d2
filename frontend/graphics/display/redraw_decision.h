// RE-DRAW: whether the window offers it, and what it does when pressed.
//
// A picture is always drawn from the plot grid of the last load, and that grid belongs to one section
// kind and one component, recorded when it was produced. RE-DRAW is offered only while that grid is
// loaded (no reset since) and belongs to the section chosen in the window: after an X-Y plot, choosing
// X-Z and leaving its position box empty keeps the X-Y grid loaded, and nothing may then read the X-Y
// results as an X-Z section.
//
// Pressed, RE-DRAW first compares the two colour-scale limit boxes (a box's limit is the leading number of
// its text, 0 for none; a box holding only blanks is not empty, its limit is 0):
//  - MAX. VALUE below MIN. VALUE: nothing is drawn or read and no message is shown; MIN. VALUE gets the
//    loaded minimum back and MAX. VALUE keeps what was typed (equal limits are drawn);
//  - otherwise, a box is empty: the results of the last run are converted and loaded again (for the
//    component chosen, in the section kind of the grid), which puts the loaded range into both boxes, and
//    drawn;
//  - the component chosen is not the one the grid was loaded for: the results are converted and loaded
//    again for it and drawn with the limits typed into the boxes;
//  - otherwise the loaded grid is drawn again with the limits of the boxes.
#pragma once

#include <string_view>

#include "frontend/graphics/section/section_grid.h"

namespace torvi::graphics {

// What the plot grid now loaded was produced for.
struct LoadedGridRecord {
    SectionKind kind = SectionKind::None;
    OutputComponentId component = OutputComponentId::None;
};

// The loaded grid can be drawn for the section now chosen: a grid is loaded and it belongs
// to that section kind.
bool gridBelongsToChosenSection(bool gridLoaded, const LoadedGridRecord& loaded, SectionKind chosen);

enum class RedrawAction {
    NotOffered,           // no grid of the chosen section is loaded: nothing happens
    ResetMinimum,         // MAX. VALUE below MIN. VALUE: MIN. VALUE gets the loaded minimum, nothing drawn
    Reread,               // convert and load the results again, then draw with the loaded range
    RereadKeepingLimits,  // convert and load the results again for the new component, then draw with the typed limits
    Draw,                 // draw the loaded grid with the limits of the boxes
};

struct RedrawInputs {
    std::string_view minText;  // MIN. VALUE box
    std::string_view maxText;  // MAX. VALUE box
    bool gridLoaded = false;
    LoadedGridRecord loaded;
    SectionKind chosenSection = SectionKind::None;
    OutputComponentId chosenComponent = OutputComponentId::None;
};

RedrawAction decideRedraw(const RedrawInputs& in);

}  // namespace torvi::graphics
