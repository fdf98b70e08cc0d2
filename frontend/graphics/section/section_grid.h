// The section grid: what the last START ANALYSIS of the graphics window generated. The X-Y and X-Z
// runs fill it, the results conversion and the contour display read it. When the window opens every
// count and coordinate is empty; CLEAR FORM leaves it alone.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "frontend/graphics/section/fixed_point4.h"

namespace torvi::graphics {

// Which kind of section a grid (and every picture drawn from it) belongs to, recorded when the grid is
// produced, never re-read from the option buttons afterwards.
enum class SectionKind { None, Plan /* X-Y at a depth */, Vertical /* X-Z at a position Y */ };

// The strain component shown: 1 = EPSx, 2 = EPSz (0 until one is chosen).
enum class OutputComponentId : std::int16_t { None = 0, EpsX = 1, EpsZ = 2 };

struct SectionGrid {
    SectionKind Kind = SectionKind::None;
    double Position = 0.0;            // the plane's position the points were made at (Z of X-Y, Y of X-Z)
    std::int16_t LayerCount = 0;      // layers including the subgrade, at the last START ANALYSIS
    std::int32_t GridPointCount = 0;  // ColumnCount x RowCount, at most 100000
    std::int16_t ColumnCount = 0;     // coarse coordinates on the horizontal plot axis (X)
    std::int16_t RowCount = 0;        // coarse coordinates on the vertical plot axis (Y, or depth)
    // Coarse coordinates, ascending: CoarseX[i - 1] is coordinate i = 1..ColumnCount, CoarseY[j - 1] is
    // coordinate j = 1..RowCount (Y in a plan section, the depths layer by layer in a vertical one).
    std::vector<FixedPoint4> CoarseX;
    std::vector<FixedPoint4> CoarseY;
    double DivisionsX = 0.0;  // equal steps per gap between key coordinates (6 for every run)
    double DivisionsY = 0.0;
    std::optional<std::int16_t> LayerOfInterest;  // the layer holding an X-Y plane; empty until one is run
    OutputComponentId OutputComponent = OutputComponentId::None;
};

// Limits of the grid and of what can be drawn of it.
inline constexpr std::int32_t kMaxGridPoints = 100000;
inline constexpr int kRefinementSteps = 10;                                  // plotted steps per coarse step
inline constexpr int kMaxPlottedLines = 3000;                                // per axis
inline constexpr int kMaxCoarseLines = kMaxPlottedLines / kRefinementSteps;  // 300 per axis
inline constexpr int kDepthsPerLayer = 7;      // DivisionsY + 1 rows per layer in a vertical section
inline constexpr int kMaxVerticalLayers = 49;  // 61 plotted rows per layer

}  // namespace torvi::graphics
