// The plotted rows of a vertical (X-Z) section, layer by layer: the one routine by which the loader
// places the computed rows, the refinement takes its cells and the point marks find the computed depths.
//
// Each layer holds DivisionsY + 1 computed depths (7), from its top; the section grid stores them layer
// after layer in CoarseY. Every sub-interval between two neighbouring depths of a layer becomes
// kRefinementSteps plotted steps. The first sub-interval placed in a layer starts a new row at the
// layer's top, so that an interface depth has one row for each of its two layers and no cell spans an
// interface. A sub-interval whose depths differ by 0.001 cm or less is skipped: it adds no rows, and the
// rows after it still take the values of their own depths (the CSV grid file holds every depth of every
// layer, whether it is drawn or not). A layer whose every sub-interval is skipped adds no rows.
#pragma once

#include <cstddef>
#include <vector>

#include "frontend/graphics/section/section_grid.h"

namespace torvi::graphics {

struct PlacedSubInterval {
    int layer = 0;             // 1-based
    int upperDepth = 0;        // 1-based depth of the layer at its top; the bottom is upperDepth + 1
    int firstRow = 0;          // plotted row at the top of the sub-interval
    int lastRow = 0;           // plotted row at its bottom, firstRow + steps
    bool startsLayer = false;  // the layer's first placed sub-interval: firstRow is a row of its own
    double top = 0.0;          // depths (cm)
    double bottom = 0.0;
};

struct VerticalRowLayout {
    std::vector<PlacedSubInterval> subIntervals;  // in order from the surface down
    int rowCount = 0;
    int depthsPerLayer = 0;  // DivisionsY + 1
};

// The layout of the section grid's depths for `steps` plotted steps per sub-interval. Reads LayerCount,
// DivisionsY and CoarseY; CoarseY must hold LayerCount x depthsPerLayer depths (an empty layout
// otherwise).
VerticalRowLayout buildVerticalRowLayout(const SectionGrid& section, int steps);

// Index, counted from 0 in the CSV grid file's data lines, of the value at depth `depth` (1-based) of
// layer `layer` (1-based) and coarse column `column` (1-based).
inline std::size_t verticalDataIndex(const VerticalRowLayout& layout, int columnCount, int layer, int depth,
                                     int column) {
    const std::size_t depthRow = static_cast<std::size_t>(layer - 1) * static_cast<std::size_t>(layout.depthsPerLayer) +
                                 static_cast<std::size_t>(depth - 1);
    return depthRow * static_cast<std::size_t>(columnCount) + static_cast<std::size_t>(column - 1);
}

}  // namespace torvi::graphics
