#include "frontend/graphics/contour/grid_refinement.h"

namespace torvi::graphics {

std::vector<double> SubdivideAxis(const std::vector<double>& c, int s) {
    std::vector<double> g;
    if (c.size() < 2 || s < 1) return g;
    g.reserve((c.size() - 1) * static_cast<std::size_t>(s) + 1);
    for (int k = 1; k <= s + 1; ++k) g.push_back(c[0] + (k - 1) * (c[1] - c[0]) / s);
    for (std::size_t i = 1; i + 1 < c.size(); ++i) {
        for (int j = 1; j <= s; ++j) g.push_back(c[i] + j * (c[i + 1] - c[i]) / s);
    }
    return g;
}

void RefineCell(PlotGrid& grid, int i1, int j1, int s) {
    const int i2 = i1 + s;
    const int j2 = j1 + s;
    const double w = grid.GridX(i2) - grid.GridX(i1);
    const double h = grid.GridY(j2) - grid.GridY(j1);
    const double z11 = grid.Value(i1, j1);
    const double z21 = grid.Value(i2, j1);
    const double z22 = grid.Value(i2, j2);
    const double z12 = grid.Value(i1, j2);
    // A cell without height or width (coinciding coarse lines) takes the values of its first row or
    // column instead of dividing by zero.
    for (int q = j1; q <= j2; ++q) {
        const double dy = (q - j1) * h / s;
        const double left = h != 0.0 ? z11 + dy * (z12 - z11) / h : z11;
        const double right = h != 0.0 ? z21 + dy * (z22 - z21) / h : z21;
        for (int p = i1; p <= i2; ++p) {
            const double dx = (p - i1) * w / s;
            grid.Value(p, q) = w != 0.0 ? left + dx * (right - left) / w : left;
        }
    }
}

void RefineGridPlan(PlotGrid& grid, int columnCount, int rowCount, int s) {
    for (int cellRow = 1; cellRow <= rowCount - 1; ++cellRow) {
        for (int cellColumn = 1; cellColumn <= columnCount - 1; ++cellColumn) {
            RefineCell(grid, (cellColumn - 1) * s + 1, (cellRow - 1) * s + 1, s);
        }
    }
}

void RefineGridVertical(PlotGrid& grid, const VerticalRowLayout& layout, int columnCount, int s) {
    for (const PlacedSubInterval& p : layout.subIntervals) {
        for (int cellColumn = 1; cellColumn <= columnCount - 1; ++cellColumn) {
            RefineCell(grid, (cellColumn - 1) * s + 1, p.firstRow, s);
        }
    }
}

}  // namespace torvi::graphics
