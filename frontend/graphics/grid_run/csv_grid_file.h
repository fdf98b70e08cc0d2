// The CSV grid file "TORVI_PX.CSV" that the contour display loads: three header lines, then one line
// per grid point with X, Y, Z and the chosen strain component, each in the plain print form and
// separated by commas:
//   # TORVI Ver2.3
//   # X,Y,Z,EPSx          (or EPSz)
//   # (cm),(cm),(cm),micro
//    12.5 ,-3 , 5 , 2
// The strains are written as the results file holds them (not scaled).
#pragma once

#include <string>
#include <vector>

#include "frontend/graphics/grid_run/grid_results_reader.h"
#include "frontend/graphics/section/section_grid.h"

namespace torvi::graphics {

// One blank before a number that is not negative (a minus sign before a negative one), the number in
// its default text form (at most 15 significant digits, "." as the decimal point, E and a signed
// exponent of at least two digits for very small or large magnitudes), then one blank. -0 is " 0 ".
std::string plainPrintForm(double value);

// The three header lines.
std::string csvGridFileHeader(OutputComponentId component);

// The whole file.
std::string csvGridFileBytes(const std::vector<GridResultRow>& rows, OutputComponentId component);

// The same bytes in pieces to be written one after the other: the header, then the point lines in
// parts formed on several threads.
std::vector<std::string> csvGridFilePieces(const std::vector<GridResultRow>& rows, OutputComponentId component);

}  // namespace torvi::graphics
