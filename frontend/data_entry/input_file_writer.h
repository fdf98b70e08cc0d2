// The input files' number writer, shared by the analysis input file (*.eva) and the graphics window's
// grid file, which have one layout: the head up to the point header, and the point rows.
//
// Numbers are right-aligned in fixed fields (widths below); a number whose text fills or exceeds its
// field gets one blank in front of it unless it opens its row, so that it never runs into the field
// before it. Names are written as their bytes, unchanged.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frontend/data_entry/grid_rules.h"
#include "frontend/data_entry/text_source.h"
#include "frontend/shell/grid_editor/grid_numbers.h"
#include "protocol/whole_file.h"

namespace torvi::data_entry {

// Field widths of the numeric rows.
inline constexpr int kCountWidths[3] = {3, 10, 11};              // n, m, p
inline constexpr int kLayerWidths[4] = {13, 17, 17, 16};         // E, mu, h, s (bottom row: E, mu)
inline constexpr int kLoadWidths[6] = {10, 17, 17, 16, 15, 19};  // P, a, X, Y, Q, angle
inline constexpr int kPointWidths[4] = {5, 16, 13, 13};          // L, X, Y, Z

// The widths that differ between the input files that share this layout (the point analysis's file and
// the graphics window's grid file): the counts row and the load rows.
struct InputFileWidths {
    std::array<int, 3> counts{kCountWidths[0], kCountWidths[1], kCountWidths[2]};
    std::array<int, 6> loads{kLoadWidths[0], kLoadWidths[1], kLoadWidths[2],
                             kLoadWidths[3], kLoadWidths[4], kLoadWidths[5]};
};

// Everything of an input file up to and including the point header: the results name of line 2, the
// principal-values name of line 3 followed by an empty line (the grid file has only the empty line 3,
// so that its count label is line 4), the counts, the layer and load rows from their cells (the
// first layerCount and loadCount rows; missing cells count as 0) and the label lines. The layer and
// load headers follow the unit system: 1 and 2 the kgf headers, 3 the metric ones, any other value no
// header line at all.
struct InputFileHead {
    std::string resultsName;
    std::optional<std::string> principalName;
    long long layerCount = 0;
    long long loadCount = 0;
    long long pointCount = 0;
    const std::vector<LayerCells>* layers = nullptr;
    const std::vector<LoadCells>* loads = nullptr;
    InputFileWidths widths;
};
std::string inputFileHeadBytes(const InputFileHead& head, int unitSystem, const TextSource& texts);

// Appends one point row (layer, X, Y, Z as their written texts) ended by CR LF.
void appendPointRow(std::string& out, const std::string& layer, const std::string& x, const std::string& y,
                    const std::string& z);

}  // namespace torvi::data_entry
