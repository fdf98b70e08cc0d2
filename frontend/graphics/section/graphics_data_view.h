// What the graphics window reads of the graphics data window at each START ANALYSIS: the texts of the
// two count labels and of the two grids, as they stand (the graphics window takes the leading number of
// each text itself). The graphics data window fills it from its controls; tests fill it directly.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace torvi::graphics {

struct GraphicsDataView {
    std::string layerCountCaption;  // the data window's caption of the layer count, e.g. " 3"
    std::string loadCountCaption;   // its caption of the load count
    // Rows 1..n of the layer grid, columns 1..4: modulus, Poisson ratio, thickness, slip rate.
    std::vector<std::array<std::string, 4>> layerRows;
    // Rows 1..m of the load grid, columns 1..6: vertical load, radius, X, Y, horizontal load, angle.
    std::vector<std::array<std::string, 6>> loadRows;
};

}  // namespace torvi::graphics
