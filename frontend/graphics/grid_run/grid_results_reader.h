// Reading the grid solver's results file "TORVI_PX.BRE" for the section grid it was computed on: the
// report lines before the result rows are passed over (their number depends on the language, the unit
// system, the layer count and whether the file already carries its version line), then one row of 18
// numbers per grid point is read:
//   X Y Z Ux Uy Uz STRx STRy STRz STRxy STRxz STRyz EPSx EPSy EPSz EPSxy EPSxz EPSyz
// Every row must lie on its point of the grid: its X, Y and Z (which the report writes with two
// decimals) within half a hundredth of the point's, and there must be exactly one row per point, so
// that the results of another grid (an earlier run, another window on the same working folder, a file
// read with one line too many or too few) are never taken for this grid's. The rows are read on
// several threads.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "frontend/data_entry/language.h"
#include "frontend/graphics/grid_run/short_decimal.h"
#include "frontend/graphics/section/section_points.h"

namespace torvi::graphics {

struct GridResultRow {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double epsX = 0.0;  // number 13 of the row
    double epsZ = 0.0;  // number 15 of the row
    // The same five numbers as the file writes them, where the quick read took them (short_decimal.h).
    ShortDecimal xText{}, yText{}, zText{}, epsXText{}, epsZText{};
};

struct GridResultsLayout {
    data_entry::Language language = data_entry::Language::English;
    int unitSystem = 3;
    int layerCount = 0;
    bool hasVersionLine = false;
};

// Lines before the layer rows: 5, one more for the English report of unit system 1 (three header
// lines), one more when the version line is on top.
int linesBeforeLayerRows(const GridResultsLayout& layout);

// True when the first line of the file is the front-end's version line.
bool startsWithVersionLine(std::string_view bytes);

// How far a coordinate of a result row may lie from its point's: half a hundredth (the report rounds
// to two decimals) and a little for the conversion to metres and back.
inline constexpr double kCoordinateTolerance = 0.005 + 1e-6;

// The largest magnitude of a value the contour display takes (from a results row or the CSV grid file).
// The refinement interpolates linearly between the computed values: a difference of two values (at
// most twice this) times a step along a row or column (at most the grid's extent, 2e5 cm) stays far
// below the largest double, where values of 1e308 overflow into infinities and NaNs. The grid solver
// never writes a value beyond 1e100. False also for an infinity or NaN.
inline constexpr double kLargestPlottedMagnitude = 1e300;
inline bool isPlottable(double value) {
    return value >= -kLargestPlottedMagnitude && value <= kLargestPlottedMagnitude;
}

// The first thing, in the order of the file, that keeps a results file from being the grid's.
struct GridResultsFault {
    enum class Kind {
        None,
        NotARow,            // the line of result row `row` does not begin with 18 numbers (a
                            // coordinate too wide for its field is written as asterisks)
        CoordinatesDiffer,  // result row `row` lies at `found`, its point at `expected`
        TooFewRows,         // the file ends after `rowsFound` result rows (blank lines at its end
                            // not counted)
        MoreRows,           // a line after the last point's row holds more than blanks
        ValueTooLarge,      // result row `row` holds an EPSx or EPSz beyond kLargestPlottedMagnitude
    };
    Kind kind = Kind::None;
    std::size_t line = 0;              // 1-based line of the file (NotARow, CoordinatesDiffer, MoreRows,
                                       // ValueTooLarge)
    std::size_t row = 0;               // 1-based result row, the same as the grid's point
    std::size_t rowsFound = 0;         // TooFewRows
    std::size_t pointCount = 0;        // points of the grid
    std::array<double, 3> expected{};  // X, Y, Z of the point (CoordinatesDiffer)
    std::array<double, 3> found{};     // X, Y, Z of the row
};

struct GridResults {
    std::vector<GridResultRow> rows;  // one per point, in the grid's order; empty when there is a fault
    GridResultsFault fault;
};

// The rows of the file for the grid's points. Numbers are read without the process locale.
GridResults readGridResults(std::string_view bytes, const GridResultsLayout& layout,
                            const SectionPointCoordinates& points);

}  // namespace torvi::graphics
