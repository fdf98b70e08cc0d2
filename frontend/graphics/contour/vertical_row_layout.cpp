/*
 * Builds the plotted-row layout of a vertical section by walking the stored depths layer by layer.
 * Each drawn sub-interval gets a run of plotted rows, numbered contiguously from 1. A layer's
 * first placed sub-interval takes steps + 1 rows; each later one takes steps rows, because its top
 * row is the previous one's bottom row. Bad counts or a short CoarseY give a layout whose rowCount
 * is 0 and whose subIntervals is empty.
 */
#include "frontend/graphics/contour/vertical_row_layout.h"

#include <cmath>
#include <cstdlib>

namespace torvi::graphics {
namespace {

// Sub-intervals of at most 0.001 cm (10 ten-thousandths) are not drawn.
constexpr std::int64_t kSkippedTicks = 10;

}  // namespace

VerticalRowLayout buildVerticalRowLayout(const SectionGrid& section, int steps) {
    VerticalRowLayout layout;
    const double divisions = std::nearbyint(section.DivisionsY);
    // The negated test also refuses a NaN DivisionsY, since every comparison with NaN is false.
    // More than 1000 divisions are refused.
    if (!(divisions >= 1.0) || divisions > 1000.0 || section.LayerCount < 1 || steps < 1) return layout;
    const int subIntervals = static_cast<int>(divisions);
    layout.depthsPerLayer = subIntervals + 1;
    // For example, 3 layers with DivisionsY 6 need 3 x 7 = 21 stored depths.
    const std::size_t needed =
        static_cast<std::size_t>(section.LayerCount) * static_cast<std::size_t>(layout.depthsPerLayer);
    if (section.CoarseY.size() < needed) {
        layout.depthsPerLayer = 0;
        return layout;
    }
    int rows = 0;
    for (int layer = 1; layer <= section.LayerCount; ++layer) {
        bool layerStarted = false;
        const std::size_t first = static_cast<std::size_t>(layer - 1) * static_cast<std::size_t>(layout.depthsPerLayer);
        for (int t = 1; t <= subIntervals; ++t) {
            const FixedPoint4 top = section.CoarseY[first + static_cast<std::size_t>(t - 1)];
            const FixedPoint4 bottom = section.CoarseY[first + static_cast<std::size_t>(t)];
            // A skipped sub-interval leaves both rows and layerStarted unchanged. The next drawn
            // one therefore reuses the last row as its top, or still starts the layer.
            if (std::llabs(bottom.ticks() - top.ticks()) <= kSkippedTicks) continue;
            PlacedSubInterval p;
            p.layer = layer;
            p.upperDepth = t;
            p.startsLayer = !layerStarted;
            // With steps 4, layer 1 takes rows 1..5 and then 5..9. Layer 2 starts at 10..14, so
            // the interface depth owns rows 9 and 10.
            p.firstRow = layerStarted ? rows : rows + 1;
            rows += layerStarted ? steps : steps + 1;
            p.lastRow = rows;
            p.top = top.toDouble();
            p.bottom = bottom.toDouble();
            layout.subIntervals.push_back(p);
            layerStarted = true;
        }
    }
    layout.rowCount = rows;
    return layout;
}

}  // namespace torvi::graphics
