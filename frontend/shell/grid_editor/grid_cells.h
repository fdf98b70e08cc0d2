// The data cells of an input grid as rows of texts: read for the checks and the input files, and
// written back when a file is opened. Data cells are rows 1.. and columns 1..N (column 0 holds the
// row labels).
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "frontend/shell/grid_editor/flex_grid.h"

namespace torvi {

// The number of data rows a count caption names, as many as the grid holds.
std::size_t rowsOfCountCaption(const QString& caption, const FlexGrid& grid);

// Data rows 1..rowCount, columns 1..N; a cell the grid does not have reads empty.
template <std::size_t N>
std::vector<std::array<std::string, N>> gridCells(const FlexGrid& grid, std::size_t rowCount) {
    std::vector<std::array<std::string, N>> rows(rowCount);
    for (std::size_t r = 0; r < rowCount; ++r) {
        for (std::size_t c = 0; c < N; ++c) {
            const int row = static_cast<int>(r) + 1;
            const int col = static_cast<int>(c) + 1;
            if (row < grid.rows() && col < grid.cols()) rows[r][c] = grid.textMatrix(row, col).toStdString();
        }
    }
    return rows;
}

// What setGridCells does with an empty text: writes it (the cell is emptied) or skips it (the cell
// keeps what it holds).
enum class EmptyCells { Write, Skip };

// Writes rows into data rows 1.., columns 1..N.
template <std::size_t N>
void setGridCells(FlexGrid& grid, const std::vector<std::array<std::string, N>>& rows, EmptyCells empty) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < N; ++c) {
            if (empty == EmptyCells::Skip && rows[r][c].empty()) continue;
            grid.setTextMatrix(static_cast<int>(r) + 1, static_cast<int>(c) + 1, QString::fromStdString(rows[r][c]));
        }
    }
}

}  // namespace torvi
