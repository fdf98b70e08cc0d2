// Reading the grid solver's results file "TORVI_PX.BRE": the report lines before the result rows are
// passed over (their number depends on the language, the unit system, the layer count and whether the
// file already carries its version line), then one row of 18 numbers per grid point is read:
//   X Y Z Ux Uy Uz STRx STRy STRz STRxy STRxz STRyz EPSx EPSy EPSz EPSxy EPSxz EPSyz
// Rows beyond the grid's point count are not read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/analysis/analysis_problem.h"

namespace torvi::graphics {

struct GridResultRow {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double epsX = 0.0;  // number 13 of the row
    double epsZ = 0.0;  // number 15 of the row
};

struct GridResultsLayout {
    analysis::Language language = analysis::Language::English;
    int unitSystem = 3;
    int layerCount = 0;
    int pointCount = 0;
    bool hasVersionLine = false;
};

// Lines before the layer rows: 5, one more for the English report of unit system 1 (three header
// lines), one more when the version line is on top.
int LinesBeforeLayerRows(const GridResultsLayout& layout);

// True when the first line of the file is the front-end's version line.
bool StartsWithVersionLine(std::string_view bytes);

// The rows of the file, or empty when it does not have the expected shape: fewer result rows than the
// point count, a row with fewer than 18 numbers, or a field that is not a number (a coordinate written
// as asterisks included). Numbers are read without the process locale.
std::optional<std::vector<GridResultRow>> ReadGridResults(std::string_view bytes, const GridResultsLayout& layout);

}  // namespace torvi::graphics
