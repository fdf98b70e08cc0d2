/*
 * Turns each load into three keys, sorts them, adds the margins, and then lays six rounded steps
 * into every gap wider than the smallest gap.
 */
#include "frontend/graphics/section/coarse_axis.h"

#include <algorithm>
#include <cmath>

namespace torvi::graphics {

std::vector<FixedPoint4> buildCoarseAxis(const std::vector<LoadOnAxis>& loads) {
    std::vector<double> keys;
    keys.reserve(3 * loads.size() + 2);
    for (const LoadOnAxis& load : loads) {
        for (int k = -1; k <= 1; ++k) keys.push_back(k * load.radius + load.centre);
    }
    std::sort(keys.begin(), keys.end());
    // No loads give an empty axis, with no margins.
    if (keys.empty()) return {};
    // The margin goes on after sorting.
    keys.insert(keys.begin(), keys.front() - kAxisMargin);
    keys.push_back(keys.back() + kAxisMargin);

    const int steps = static_cast<int>(std::nearbyint(kAxisDivisions));
    std::vector<FixedPoint4> axis;
    for (std::size_t j = 0; j + 1 < keys.size(); ++j) {
        const double gap = keys[j + 1] - keys[j];
        if (!(gap > kSmallestGap)) continue;
        const double step = gap / kAxisDivisions;
        // Example: one load, centre 0, radius 10, gives keys -30, -10, 0, 10, 30. That is four
        // gaps, so 1 + 24 = 25 coordinates; a 20 cm gap steps 3.3333.
        if (j == 0) axis.push_back(FixedPoint4::fromDouble(keys[0]));
        for (int m = 1; m <= steps; ++m) axis.push_back(FixedPoint4::fromDouble(keys[j] + m * step));
    }
    return axis;
}

}  // namespace torvi::graphics
