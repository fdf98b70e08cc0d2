// The logic of the data windows' grids (the layer and load grids of both, the analysis window's point
// grid): their shape and rows of cells, the limits of their counts, the headers each unit system gets (as
// text offsets k), the row labels, rows following the counts, and which keys a cell accepts.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace torvi::data_entry {

enum class DataGrid { Layers, Loads, Points };  // layerGrid, loadGrid, pointGrid

// Limits of the analysis window's counts (the scroll bars' maxima).
inline constexpr int kMaxLayers = 100;
inline constexpr int kMaxLoads = 100;
inline constexpr int kMaxPoints = 10000;

// A data row of each grid as the texts of its cells.
// Layer: modulus E, Poisson ratio mu, thickness h, slip rate s (the bottom layer uses E and mu only).
using LayerCells = std::array<std::string, 4>;
// Load: vertical load P, radius a, centre X, centre Y, horizontal load Q, angle of Q from the X axis.
using LoadCells = std::array<std::string, 6>;
// Point of interest: layer number L, X, Y, Z (depth below the surface).
using PointCells = std::array<std::string, 4>;

// Data columns (the label column 0 not counted): 4, 6, 4.
int dataColumnCount(DataGrid grid);

// Largest count of the grid's scroll bar: 100, 100, 10000.
int maxCount(DataGrid grid);

// Text offsets k of the headers of data columns 1..n for a unit system (1, 2 or 3). Unit systems 1 and 2
// share their headers (kgf, kgf/cm2, cm); unit system 3 has kN and MPa; the point grid is the same in all.
std::vector<int> headerTextIds(DataGrid grid, int unitSystem);

// Text offset k of the grid's row label (text::kLayerRow, kLoadRow or kPointRow).
int rowLabelTextId(DataGrid grid);

// Row label of data row i: the label text, one blank, the digits ("LAYER 1", "POINT 10000").
std::string rowLabel(std::string_view labelText, int row);

// Rows following a count: rows beyond it are dropped with their cells, new rows are appended empty,
// the rows that stay keep their cells. A negative count leaves no rows.
template <typename Row>
void resizeRowsToCount(std::vector<Row>& rows, long long count) {
    rows.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
}

// What the in-cell editor does with a key pressed on the grid itself (its character code; 127 stands
// for the Delete key, 32 for a double click).
enum class GridKeyAction {
    OpenWithCellText,  // control keys, Enter, Esc, space, double click: edit the cell's text, caret first
    ClearAndOpen,      // Backspace: empty the cell and open an empty box
    SwallowAndOpen,    // a printable character no number holds: dropped, the box opens on the cell's text
    ClearCell,         // Delete: empty the cell, open nothing
    OpenWithCharacter  // a character of a number (or beyond ASCII): the box starts with that character
};
GridKeyAction gridKeyAction(int code);

// True when the edit box lets a typed character through: digits, "+", "-", ".", the exponent letters
// D, E, d, e, control characters other than Tab, Enter and Esc, and everything beyond ASCII.
bool editBoxAcceptsCharacter(int code);

}  // namespace torvi::data_entry
