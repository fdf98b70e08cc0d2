// The layer and load grids (and the analysis window's point grid) as the data windows show them: one
// data row per count with its row label, the header row of the unit system, an empty header row.
#pragma once

#include <QString>
#include <functional>

#include "frontend/data_entry/grid_rules.h"

namespace torvi {
class FlexGrid;
}

namespace torvi::data_entry {

// Gives the grid the data rows its count caption names (0 up to the grid's largest count), each
// labelled with the row label text and its number; the rows that stay keep their cells.
void showRowsOfCount(FlexGrid& grid, DataGrid which, const QString& countCaption, const QString& rowLabelText);

// Writes the headers of the unit system into the header row; text gives a text of the table.
void showHeaders(FlexGrid& grid, DataGrid which, int unitSystem, const std::function<QString(int)>& text);

// Empties the header row's data cells.
void clearHeaders(FlexGrid& grid);

}  // namespace torvi::data_entry
