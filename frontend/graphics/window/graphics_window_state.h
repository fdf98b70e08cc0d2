// The graphics window's own state beside its controls: the component chosen, whether a value grid is
// loaded, the contour-line count, the sub-steps per coarse step, whether the contour-setting frame is
// open, and the extent of the drawing surface in twips.
#pragma once

#include <cstdint>

#include "frontend/graphics/section/section_grid.h"

namespace torvi::graphics {

inline constexpr int kDefaultContourLineCount = 20;

struct GraphicsWindowState {
    OutputComponentId OutputComponent = OutputComponentId::None;
    int GridState = 0;  // 1 while a value grid is loaded
    int ContourLineCount = kDefaultContourLineCount;
    int SubdivisionFactor = kRefinementSteps;
    int ContourFrameOpen = 0;
    double PictureScaleLeft = 0.0;
    double PictureScaleTop = 0.0;
    double PictureScaleWidth = 0.0;
    double PictureScaleHeight = 0.0;
    // What the CSV grid file last handed to the contour display belongs to, recorded when it was
    // written (never re-read from the option buttons or the list, which the user may have changed since).
    SectionKind ConvertedSection = SectionKind::None;
    OutputComponentId ConvertedComponent = OutputComponentId::None;
};

}  // namespace torvi::graphics
