/*
 * Reads a count caption as a number of data rows the grid can hold.
 */
#include "frontend/shell/grid_editor/grid_cells.h"

#include <algorithm>

#include "frontend/shell/grid_editor/grid_numbers.h"

namespace torvi {

// Example: caption "12" on a 10-row grid gives 9.
std::size_t rowsOfCountCaption(const QString& caption, const FlexGrid& grid) {
    const long long n = countFromCaption(caption.toStdString());
    return static_cast<std::size_t>(std::clamp<long long>(n, 0, grid.rows() - 1));
}

}  // namespace torvi
