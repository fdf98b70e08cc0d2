/*
 * Fills the contour picture cell by cell from the plot grid's node values. fillCells maps every
 * pixel column and row to a grid cell once, builds the colour scale once and writes straight into
 * each scan line. fillCellsLiteral walks the cells in the same order and paints each one as a
 * filled box through colorSet. Both colour a cell by cellCentreValue of its four corners.
 */
#include "frontend/graphics/contour/cell_fill.h"

#include <algorithm>
#include <vector>

#include "frontend/graphics/picture/picture_box.h"

namespace torvi::graphics {
namespace {

// For each pixel along one axis, the last cell (1-based) whose span of pixel centres holds it; 0 for none.
std::vector<int> cellOfPixel(int pixels, const std::vector<double>& devicePositions) {
    std::vector<int> cell(static_cast<std::size_t>(pixels), 0);
    // Each cell runs between consecutive device positions. A later cell overwrites an earlier
    // one's pixels, so a pixel centre on a shared edge goes to the higher-numbered cell.
    for (std::size_t c = 0; c + 1 < devicePositions.size(); ++c) {
        auto [first, last] = PictureBox::pixelSpan(devicePositions[c], devicePositions[c + 1]);
        // The span is clamped to the picture, so grid positions beyond its edges mark no pixel.
        // Pixels under no span keep 0.
        first = std::max<long long>(first, 0);
        last = std::min<long long>(last, pixels - 1);
        for (long long p = first; p <= last; ++p) cell[static_cast<std::size_t>(p)] = static_cast<int>(c) + 1;
    }
    return cell;
}

}  // namespace

void fillCells(PictureBox& picture, double low, double high, const PlotGrid& g) {
    const int nx = g.plottedColumnCount(), ny = g.plottedRowCount();
    // With fewer than two plotted nodes in either direction there is no cell, and the picture is
    // left untouched.
    if (nx < 2 || ny < 2) return;
    std::vector<double> deviceX, deviceY;
    deviceX.reserve(static_cast<std::size_t>(nx));
    deviceY.reserve(static_cast<std::size_t>(ny));
    for (int i = 1; i <= nx; ++i) deviceX.push_back(picture.deviceX(g.columnX(i)));
    for (int j = 1; j <= ny; ++j) deviceY.push_back(picture.deviceY(g.rowY(j)));
    const std::vector<int> column = cellOfPixel(picture.widthPixels(), deviceX);
    const std::vector<int> row = cellOfPixel(picture.heightPixels(), deviceY);

    // The first and last pixel column that lies in a cell: the rest of a row is left as it is.
    int firstX = 0, lastX = picture.widthPixels() - 1;
    while (firstX <= lastX && column[static_cast<std::size_t>(firstX)] == 0) ++firstX;
    while (lastX >= firstX && column[static_cast<std::size_t>(lastX)] == 0) --lastX;

    const ColorScale scale(low, high);
    for (int y = 0; y < picture.heightPixels(); ++y) {
        // Pixel row y lies in cell row j, between node rows j and j + 1. Their value arrays are
        // 0-based, so cell i reads elements i - 1 and i.
        const int j = row[static_cast<std::size_t>(y)];
        if (j == 0) continue;
        const double* lower = g.rowValues(j);
        const double* upper = g.rowValues(j + 1);
        QRgb* out = picture.scanLine(y);
        // 0 is no cell, so the first pixel in a cell always computes its colour. Later pixels of
        // the same cell reuse it until the cell changes.
        int cachedCell = 0;
        QRgb cachedPixel = 0;
        for (int x = firstX; x <= lastX; ++x) {
            const int i = column[static_cast<std::size_t>(x)];
            if (i == 0) continue;
            if (i != cachedCell) {
                const double c = cellCentreValue(lower[i - 1], lower[i], upper[i - 1], upper[i]);
                cachedPixel = PictureBox::toPixel(scale.at(c));
                cachedCell = i;
            }
            out[x] = cachedPixel;
        }
    }
}

void fillCellsLiteral(PictureBox& picture, double low, double high, const PlotGrid& g) {
    const int nx = g.plottedColumnCount(), ny = g.plottedRowCount();
    // Rows go upwards and columns to the right, so a later box paints over the shared edge of an
    // earlier one, as in fillCells.
    for (int j = 1; j <= ny - 1; ++j) {
        for (int i = 1; i <= nx - 1; ++i) {
            const double c =
                cellCentreValue(g.valueAt(i, j), g.valueAt(i + 1, j), g.valueAt(i, j + 1), g.valueAt(i + 1, j + 1));
            const ColorValue color = colorSet(c, low, high);
            picture.filledBox(g.columnX(i), g.rowY(j), g.columnX(i + 1), g.rowY(j + 1), color);
        }
    }
}

}  // namespace torvi::graphics
