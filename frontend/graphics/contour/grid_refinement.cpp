#include "frontend/graphics/contour/grid_refinement.h"

#include <atomic>
#include <cstring>
#include <thread>

#include "frontend/graphics/grid_run/parallel_work.h"

namespace torvi::graphics {
namespace {

struct CellCorners {
    double z11, z21, z22, z12;  // lower-left, lower-right, upper-right, upper-left as refineCell names them
};

// Along a plotted row of a cell: its value at the cell's left and right edge. A cell without height
// takes the values of its first row.
struct RowEnds {
    double left, right;
};

inline RowEnds endsOfRow(const CellCorners& z, double h, int dq, int s) {
    const double dy = dq * h / s;
    const double left = h != 0.0 ? z.z11 + dy * (z.z12 - z.z11) / h : z.z11;
    const double right = h != 0.0 ? z.z21 + dy * (z.z22 - z.z21) / h : z.z21;
    return {left, right};
}

// The value dx along the row; a cell without width takes the value of its first column.
inline double alongRow(const RowEnds& e, double w, double dx) {
    return w != 0.0 ? e.left + dx * (e.right - e.left) / w : e.left;
}

inline double stepOf(int dp, double w, int s) { return dp * w / s; }

// alongRow at steps[0 .. last] of one cell's row, into node[0 .. last]: the same operations, two nodes
// at a time.
inline void fillAlongRow(double* node, const RowEnds& e, double w, const double* steps, int last) {
    if (w == 0.0) {
        for (int dp = 0; dp <= last; ++dp) node[dp] = e.left;
        return;
    }
    using Two = double __attribute__((vector_size(16)));
    const double difference = e.right - e.left;
    int dp = 0;
    for (; dp + 1 <= last; dp += 2) {
        Two dx;
        std::memcpy(&dx, steps + dp, sizeof dx);
        const Two value = e.left + dx * difference / w;
        std::memcpy(node + dp, &value, sizeof value);
    }
    for (; dp <= last; ++dp) node[dp] = alongRow(e, w, steps[dp]);
}

constexpr std::size_t kBandsPerThread = 8;

// The width of every column of cells and its s + 1 steps along a row.
struct ColumnSteps {
    int s = 1;
    std::vector<double> widths;
    std::vector<double> steps;

    const double* of(std::size_t c) const { return &steps[c * static_cast<std::size_t>(s + 1)]; }
    double step(std::size_t c, int dp) const { return of(c)[dp]; }
};

ColumnSteps columnStepsOf(const PlotGrid& grid, std::size_t cells, int s) {
    ColumnSteps columns;
    columns.s = s;
    columns.widths.resize(cells);
    columns.steps.resize(cells * static_cast<std::size_t>(s + 1));
    for (std::size_t c = 0; c < cells; ++c) {
        const int i1 = static_cast<int>(c) * s + 1;
        columns.widths[c] = grid.columnX(i1 + s) - grid.columnX(i1);
        for (int dp = 0; dp <= s; ++dp) {
            columns.steps[c * static_cast<std::size_t>(s + 1) + static_cast<std::size_t>(dp)] =
                stepOf(dp, columns.widths[c], s);
        }
    }
    return columns;
}

// The corners each cell finds, in the order of the cell-by-cell refinement (what a cell writes at its
// corners is what the next cells find there), worked out band by band; `known` counts the bands whose
// corners are known.
void workOutCorners(const PlotGrid& grid, const std::vector<RefinementBand>& bands, std::vector<double>& coarse,
                    std::size_t columns, const ColumnSteps& steps, std::vector<CellCorners>& corners,
                    std::atomic<std::size_t>& known) {
    const int s = steps.s;
    const std::size_t cells = columns - 1;
    for (std::size_t b = 0; b < bands.size(); ++b) {
        const RefinementBand& band = bands[b];
        const double h = grid.rowY(band.firstRow + s) - grid.rowY(band.firstRow);
        double* upper = coarse.data() + band.upper * columns;
        double* lower = coarse.data() + band.lower * columns;
        for (std::size_t c = 0; c < cells; ++c) {
            const CellCorners z{upper[c], upper[c + 1], lower[c + 1], lower[c]};
            corners[b * cells + c] = z;
            const RowEnds top = endsOfRow(z, h, 0, s);
            const RowEnds bottom = endsOfRow(z, h, s, s);
            upper[c] = alongRow(top, steps.widths[c], steps.step(c, 0));
            upper[c + 1] = alongRow(top, steps.widths[c], steps.step(c, s));
            lower[c] = alongRow(bottom, steps.widths[c], steps.step(c, 0));
            lower[c + 1] = alongRow(bottom, steps.widths[c], steps.step(c, s));
        }
        known.store(b + 1, std::memory_order_release);
    }
}

// Fills the bands taken from `next`, each as soon as its corners are known. Each band fills its rows; a
// row or column shared with the next band or cell is left to it.
void fillBands(PlotGrid& grid, const std::vector<RefinementBand>& bands, std::size_t cells, const ColumnSteps& steps,
               const std::vector<CellCorners>& corners, const std::atomic<std::size_t>& known,
               std::atomic<std::size_t>& next) {
    const int s = steps.s;
    for (std::size_t b; (b = next.fetch_add(1)) < bands.size();) {
        while (known.load(std::memory_order_acquire) <= b) std::this_thread::yield();
        const RefinementBand& band = bands[b];
        const double h = grid.rowY(band.firstRow + s) - grid.rowY(band.firstRow);
        const bool sharedBottom = b + 1 < bands.size() && bands[b + 1].firstRow == band.firstRow + s;
        const int lastDq = sharedBottom ? s - 1 : s;
        for (int dq = 0; dq <= lastDq; ++dq) {
            double* row = grid.rowValues(band.firstRow + dq);
            for (std::size_t c = 0; c < cells; ++c) {
                const int lastDp = c + 1 < cells ? s - 1 : s;
                fillAlongRow(row + c * static_cast<std::size_t>(s), endsOfRow(corners[b * cells + c], h, dq, s),
                             steps.widths[c], steps.of(c), lastDp);
            }
        }
    }
}

}  // namespace

std::vector<double> subdivideAxis(const std::vector<double>& c, int s) {
    std::vector<double> g;
    if (c.size() < 2 || s < 1) return g;
    g.reserve((c.size() - 1) * static_cast<std::size_t>(s) + 1);
    for (int k = 1; k <= s + 1; ++k) g.push_back(c[0] + (k - 1) * (c[1] - c[0]) / s);
    for (std::size_t i = 1; i + 1 < c.size(); ++i) {
        for (int j = 1; j <= s; ++j) g.push_back(c[i] + j * (c[i + 1] - c[i]) / s);
    }
    return g;
}

void refineCell(PlotGrid& grid, int i1, int j1, int s) {
    const int i2 = i1 + s;
    const int j2 = j1 + s;
    const double w = grid.columnX(i2) - grid.columnX(i1);
    const double h = grid.rowY(j2) - grid.rowY(j1);
    const CellCorners z{grid.valueAt(i1, j1), grid.valueAt(i2, j1), grid.valueAt(i2, j2), grid.valueAt(i1, j2)};
    for (int q = j1; q <= j2; ++q) {
        const RowEnds ends = endsOfRow(z, h, q - j1, s);
        for (int p = i1; p <= i2; ++p) grid.valueAt(p, q) = alongRow(ends, w, stepOf(p - i1, w, s));
    }
}

void refineGridPlan(PlotGrid& grid, int columnCount, int rowCount, int s) {
    for (int cellRow = 1; cellRow <= rowCount - 1; ++cellRow) {
        for (int cellColumn = 1; cellColumn <= columnCount - 1; ++cellColumn) {
            refineCell(grid, (cellColumn - 1) * s + 1, (cellRow - 1) * s + 1, s);
        }
    }
}

void refineGridVertical(PlotGrid& grid, const VerticalRowLayout& layout, int columnCount, int s) {
    for (const PlacedSubInterval& p : layout.subIntervals) {
        for (int cellColumn = 1; cellColumn <= columnCount - 1; ++cellColumn) {
            refineCell(grid, (cellColumn - 1) * s + 1, p.firstRow, s);
        }
    }
}

void refineBands(PlotGrid& grid, const std::vector<RefinementBand>& bands, std::vector<double> coarse, int columnCount,
                 int s) {
    if (columnCount < 2 || s < 1 || bands.empty()) return;
    const std::size_t columns = static_cast<std::size_t>(columnCount);
    const std::size_t cells = columns - 1;
    const ColumnSteps steps = columnStepsOf(grid, cells, s);

    // The corners are worked out on the calling thread; a band is filled, on any thread, as soon as its
    // corners are known.
    std::vector<CellCorners> corners(bands.size() * cells);
    std::atomic<std::size_t> known{0};  // bands whose corners are known
    std::atomic<std::size_t> next{0};   // the next band to fill
    const int parts = rowThreads(bands.size(), kBandsPerThread);
    forEachRowRange(static_cast<std::size_t>(parts), parts, [&](int part, std::size_t, std::size_t) {
        if (part == 0) workOutCorners(grid, bands, coarse, columns, steps, corners, known);
        fillBands(grid, bands, cells, steps, corners, known, next);
    });
}

}  // namespace torvi::graphics
