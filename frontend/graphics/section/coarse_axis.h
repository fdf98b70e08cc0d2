// The coarse coordinates of one horizontal axis of a section grid, built around the loads: each load
// gives the keys centre - radius, centre and centre + radius; the sorted keys are widened by a margin of
// 20 cm at both ends, and every gap between neighbouring keys wider than 0.01 cm is cut into six equal
// steps. Gaps of 0.01 cm or less add nothing, so equal keys never give repeated coordinates.
#pragma once

#include <vector>

#include "frontend/graphics/section/fixed_point4.h"

namespace torvi::graphics {

inline constexpr double kAxisMargin = 20.0;
inline constexpr double kAxisDivisions = 6.0;
inline constexpr double kSmallestGap = 0.01;

struct LoadOnAxis {
    double centre = 0.0;
    double radius = 0.0;
};

// The coordinates, ascending, each kept to four decimals (1 + 6 x the gaps wider than 0.01 of them).
std::vector<FixedPoint4> buildCoarseAxis(const std::vector<LoadOnAxis>& loads);

}  // namespace torvi::graphics
