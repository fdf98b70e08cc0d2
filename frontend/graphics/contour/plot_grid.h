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
    // Columns 1..plottedCountX, rows 1..plottedCountY, every coordinate and value 0.
    PlotGrid(SectionKind kind, int plottedCountX, int plottedCountY)
        : kind_(kind), nx_(plottedCountX), ny_(plottedCountY),
          gridX_(static_cast<std::size_t>(plottedCountX), 0.0),
          gridY_(static_cast<std::size_t>(plottedCountY), 0.0),
          values_(static_cast<std::size_t>(plottedCountX) * static_cast<std::size_t>(plottedCountY), 0.0) {}
    // The same with the values not yet written: the caller writes every one of them.
    struct UnwrittenValues {};
    PlotGrid(SectionKind kind, int plottedCountX, int plottedCountY, UnwrittenValues)
        : kind_(kind), nx_(plottedCountX), ny_(plottedCountY),
          gridX_(static_cast<std::size_t>(plottedCountX), 0.0),
          gridY_(static_cast<std::size_t>(plottedCountY), 0.0),
          values_(static_cast<std::size_t>(plottedCountX) * static_cast<std::size_t>(plottedCountY)) {}

    SectionKind Kind() const { return kind_; }
    int PlottedCountX() const { return nx_; }
    int PlottedCountY() const { return ny_; }

    // Coordinate (cm) of plotted column i and row j, 1-based: X; Y in a plan, depth in a vertical section.
    double& GridX(int i) { return gridX_[static_cast<std::size_t>(i - 1)]; }
    double GridX(int i) const { return gridX_[static_cast<std::size_t>(i - 1)]; }
    double& GridY(int j) { return gridY_[static_cast<std::size_t>(j - 1)]; }
    double GridY(int j) const { return gridY_[static_cast<std::size_t>(j - 1)]; }
    const std::vector<double>& gridXs() const { return gridX_; }
    const std::vector<double>& gridYs() const { return gridY_; }

    // Value at plotted node (i, j), 1-based.
    double& Value(int i, int j) { return values_[Offset(i, j)]; }
    double Value(int i, int j) const { return values_[Offset(i, j)]; }
    // Row j as nx contiguous values (column 1 first).
    const double* Row(int j) const { return values_.data() + Offset(1, j); }
    double* Row(int j) { return values_.data() + Offset(1, j); }

    // Plot area (cm): the smallest and largest coordinates found in the CSV grid file.
    double PlotXMin = 0.0, PlotXMax = 0.0, PlotYMin = 0.0, PlotYMax = 0.0;
    // Smallest and largest value of the CSV grid file.
    double DataMin = 0.0, DataMax = 0.0;
    // The plotted columns and rows that carry computed values, in order: every kRefinementSteps-th line
    // of a plan; in a vertical section the rows of the computed depths layer by layer, an interface
    // once for each of its two layers.
    std::vector<int> ComputedColumns, ComputedRows;

private:
    std::size_t Offset(int i, int j) const {
        return static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(i - 1);
    }

    SectionKind kind_ = SectionKind::None;
    int nx_ = 0;
    int ny_ = 0;
    std::vector<double> gridX_;
    std::vector<double> gridY_;
    std::vector<double, UnwrittenAllocator<double>> values_;
};

}  // namespace torvi::graphics
