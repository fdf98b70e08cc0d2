// Loading the CSV grid file "TORVI_PX.CSV" for the section grid it was computed on: the values land on
// the coarse nodes of a new plot grid, which is then refined.
//
// The file is checked against the section grid before anything is built: "#" lines are skipped
// wherever they stand; every other line is a data line of exactly four numbers separated by commas
// (X, Y, Z, value), none beyond 1e300 in magnitude; a plan section needs ColumnCount x RowCount data
// lines (row by row, all columns of the first Y first), a vertical section (DivisionsY + 1) x LayerCount x ColumnCount
// (layer after layer, each layer's depths from its top, each depth with all columns). A file that fails any check gives
// no plot grid at all: the caller shows "ANALYSIS UNCOMPLETED" and draws nothing, and nothing of an earlier load is
// reused.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "frontend/graphics/contour/plot_grid.h"
#include "frontend/graphics/section/section_grid.h"

namespace torvi::graphics {

enum class CsvGridProblem {
    None,
    Unreadable,     // the file cannot be read
    WrongShape,     // a line is not four numbers, the count of data lines does not fit, no point at all
    TooLarge,       // more than kMaxPlottedLines plotted lines on an axis, or more than kMaxGridPoints lines
    ValueTooLarge,  // a number beyond kLargestPlottedMagnitude (grid_results_reader.h), which the refinement
                    // could not interpolate finitely
};

struct CsvGridLoad {
    std::optional<PlotGrid> grid;  // present exactly when problem is None
    CsvGridProblem problem = CsvGridProblem::None;
};

// The smallest and largest of values(1..n): both start at values(1) and change only on a strictly
// smaller or larger value. Nothing changes for an empty list.
void getMinMax(double& minimum, double& maximum, const std::vector<double>& values);

// The plot grid of the CSV text for the section grid (its Kind decides the layout), `steps` plotted
// steps per coarse step.
CsvGridLoad parseCsvGrid(std::string_view text, const SectionGrid& section, int steps = kRefinementSteps);
CsvGridLoad readCsvGridFile(const std::filesystem::path& file, const SectionGrid& section,
                            int steps = kRefinementSteps);

}  // namespace torvi::graphics
