// The plot grid: the fine, regular grid of plotted nodes from which the contour display draws. Every
// coarse step of the section grid is drawn as kRefinementSteps plotted steps; the nodes on the coarse
// lines carry the computed values and the nodes between them are interpolated (grid_refinement.h).
// Nodes are numbered from 1 along both axes; the values lie in one contiguous array, row after row.
#pragma once

#include <cstddef>
#include <vector>

#include "frontend/graphics/grid_run/unwritten_allocator.h"
#include "frontend/graphics/section/section_grid.h"

namespace torvi::graphics {

class PlotGrid {
public:
    PlotGrid() = default;
    // Columns 1..columnCount, rows 1..rowCount, every coordinate and value 0.
    PlotGrid(SectionKind kind, int columnCount, int rowCount)
        : kind_(kind),
          nx_(columnCount),
          ny_(rowCount),
          columnX_(static_cast<std::size_t>(columnCount), 0.0),
          rowY_(static_cast<std::size_t>(rowCount), 0.0),
          values_(static_cast<std::size_t>(columnCount) * static_cast<std::size_t>(rowCount), 0.0) {}
    // The same with the values not yet written: the caller writes every one of them.
    struct UnwrittenValues {};
    PlotGrid(SectionKind kind, int columnCount, int rowCount, UnwrittenValues)
        : kind_(kind),
          nx_(columnCount),
          ny_(rowCount),
          columnX_(static_cast<std::size_t>(columnCount), 0.0),
          rowY_(static_cast<std::size_t>(rowCount), 0.0),
          values_(static_cast<std::size_t>(columnCount) * static_cast<std::size_t>(rowCount)) {}

    SectionKind sectionKind() const { return kind_; }
    int plottedColumnCount() const { return nx_; }
    int plottedRowCount() const { return ny_; }

    // Coordinate (cm) of plotted column i and row j, 1-based: X; Y in a plan, depth in a vertical section.
    double& columnX(int i) { return columnX_[static_cast<std::size_t>(i - 1)]; }
    double columnX(int i) const { return columnX_[static_cast<std::size_t>(i - 1)]; }
    double& rowY(int j) { return rowY_[static_cast<std::size_t>(j - 1)]; }
    double rowY(int j) const { return rowY_[static_cast<std::size_t>(j - 1)]; }

    // Value at plotted node (i, j), 1-based.
    double& valueAt(int i, int j) { return values_[offsetOf(i, j)]; }
    double valueAt(int i, int j) const { return values_[offsetOf(i, j)]; }
    // Row j as nx contiguous values (column 1 first).
    const double* rowValues(int j) const { return values_.data() + offsetOf(1, j); }
    double* rowValues(int j) { return values_.data() + offsetOf(1, j); }

    // Plot area (cm): the smallest and largest coordinates found in the CSV grid file.
    double PlotXMin = 0.0, PlotXMax = 0.0, PlotYMin = 0.0, PlotYMax = 0.0;
    // Smallest and largest value of the CSV grid file.
    double DataMin = 0.0, DataMax = 0.0;
    // The plotted columns and rows that carry computed values, in order: every kRefinementSteps-th line
    // of a plan; in a vertical section the rows of the computed depths layer by layer, an interface
    // once for each of its two layers.
    std::vector<int> ComputedColumns, ComputedRows;

private:
    std::size_t offsetOf(int i, int j) const {
        return static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(i - 1);
    }

    SectionKind kind_ = SectionKind::None;
    int nx_ = 0;
    int ny_ = 0;
    std::vector<double> columnX_;
    std::vector<double> rowY_;
    std::vector<double, UnwrittenAllocator<double>> values_;
};

}  // namespace torvi::graphics
