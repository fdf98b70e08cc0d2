// VIEW IN SUB-DIVISIONS of the result viewer: the results file with its results table regrouped into five
// column bands (displacements, normal stresses, shear stresses, normal strains, shear strains), each
// band led by the 30 characters of the coordinates.
#pragma once

#include <string>
#include <string_view>

namespace torvi::analysis {

// Widths, in characters, of the six column groups of a table line.
inline constexpr int kBandWidths[6] = {30, 36, 36, 36, 36, 36};
// The Japanese column-name line: its Greek-letter names are one character shorter than their display.
inline constexpr int kJapaneseFirstRowWidths[6] = {30, 36, 33, 33, 33, 33};

// The view of a results file. fileText is the file decoded to UTF-8 (lines end at CR LF or LF);
// characters are counted as characters, not bytes. pointCount is n, the table has n + 2 rows (column
// names, units, one row per point):
//  - lines up to and including the first marker line ("   ===" at the start), and every line before
//    the second, are shown as they are;
//  - the second marker line is shown with an empty line before and after it;
//  - the next n + 2 lines are cut into the six groups; lines beyond them and everything from a third
//    marker line on are dropped;
//  - then for each of the groups 2 to 6, the n + 2 rows as coordinates followed by that group, and an
//    empty line.
// The result is UTF-8 with CR LF line ends. A file without a second marker shows all its lines followed
// by five bands of n + 2 empty lines.
std::string subdivisionView(std::string_view fileText, int pointCount, bool japanese);

}  // namespace torvi::analysis
