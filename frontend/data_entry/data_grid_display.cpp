/*
 * Sizes and labels the data grids from their count captions, and fills or empties their header
 * row. Row 0 is the header and column 0 holds the row labels, so data rows and header columns are
 * numbered from 1.
 */
#include "frontend/data_entry/data_grid_display.h"

#include <algorithm>

#include "frontend/shell/grid_editor/flex_grid.h"
#include "frontend/shell/grid_editor/grid_numbers.h"

namespace torvi::data_entry {

// The count is clamped to the range 0 to maxCount(which) before rows are set. For example, a count
// of 5 gives 6 rows, with labels on rows 1 to 5. A negative count leaves only the header row.
void showRowsOfCount(FlexGrid& grid, DataGrid which, const QString& countCaption, const QString& rowLabelText) {
    const long long count = countFromCaption(countCaption.toStdString());
    const int rows = static_cast<int>(std::clamp<long long>(count, 0, maxCount(which)));
    grid.setRows(rows + 1);
    const std::string label = rowLabelText.toStdString();
    for (int i = 1; i <= rows; ++i) grid.setTextMatrix(i, 0, QString::fromStdString(rowLabel(label, i)));
}

// The header ids fill columns 1, 2 and so on in order. Columns beyond the number of ids keep their
// text.
void showHeaders(FlexGrid& grid, DataGrid which, int unitSystem, const std::function<QString(int)>& text) {
    grid.setActiveRow(0);
    const std::vector<int> ids = headerTextIds(which, unitSystem);
    for (std::size_t c = 0; c < ids.size(); ++c) grid.setTextMatrix(0, static_cast<int>(c) + 1, text(ids[c]));
}

// Column 0 of the header row is left as it is.
void clearHeaders(FlexGrid& grid) {
    grid.setActiveRow(0);
    for (int c = 1; c < grid.cols(); ++c) grid.setTextMatrix(0, c, QString());
}

}  // namespace torvi::data_entry
