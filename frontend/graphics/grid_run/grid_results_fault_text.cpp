/*
 * Turns a results-file fault into a one-sentence message in Japanese or English; numbers go in
 * through std::to_string and std::to_chars, so the text does not depend on the locale. The line is
 * the file's line and the row the result row, both counted from 1 as the reader sets them.
 */
#include "frontend/graphics/grid_run/grid_results_fault_text.h"

#include <charconv>

namespace torvi::graphics {
namespace {

std::string countText(std::size_t n) { return std::to_string(n); }

// A coordinate with two decimals, without the locale.
std::string coordinateText(double value) {
    char text[64];
    // -0 is folded to 0 so it prints "0.00"; with two fixed decimals 12.5 becomes "12.50".
    const auto result =
        std::to_chars(text, text + sizeof text, value == 0.0 ? 0.0 : value, std::chars_format::fixed, 2);
    return std::string(text, result.ptr);
}

std::string pointText(const std::array<double, 3>& xyz) {
    return coordinateText(xyz[0]) + ", " + coordinateText(xyz[1]) + ", " + coordinateText(xyz[2]);
}

}  // namespace

std::string gridResultsFaultText(const GridResultsFault& fault, data_entry::Language language) {
    const bool japanese = language == data_entry::Language::Japanese;
    // All three are formed up front, though each case uses only some of them.
    const std::string line = countText(fault.line);
    const std::string row = countText(fault.row);
    const std::string points = countText(fault.pointCount);
    using Kind = GridResultsFault::Kind;
    switch (fault.kind) {
        case Kind::None:
            return {};
        case Kind::NotARow:
            return japanese ? "TORVI_PX.BRE の " + line + " 行目（結果の " + row +
                                  " 行目）は 18 個の数値の行ではありません。"
                            : "LINE " + line + " OF TORVI_PX.BRE (RESULT ROW " + row + ") IS NOT A ROW OF 18 NUMBERS.";
        case Kind::CoordinatesDiffer:
            // The row serves twice: as the result row and as the number of the grid point it
            // should match.
            return japanese ? "TORVI_PX.BRE の " + line + " 行目（結果の " + row + " 行目）の X, Y, Z は " +
                                  pointText(fault.found) + " ですが、格子点 " + row + " は " +
                                  pointText(fault.expected) + " です。"
                            : "LINE " + line + " OF TORVI_PX.BRE (RESULT ROW " + row +
                                  ") IS AT X, Y, Z = " + pointText(fault.found) + ", BUT GRID POINT " + row +
                                  " IS AT " + pointText(fault.expected) + ".";
        case Kind::TooFewRows:
            // No line is named: the fault is the count, rowsFound against pointCount.
            return japanese ? "TORVI_PX.BRE の結果は " + countText(fault.rowsFound) + " 行ですが、格子点は " + points +
                                  " 点です。"
                            : "TORVI_PX.BRE HOLDS " + countText(fault.rowsFound) + " RESULT ROWS FOR " + points +
                                  " GRID POINTS.";
        case Kind::ValueTooLarge:
            return japanese ? "TORVI_PX.BRE の " + line + " 行目（結果の " + row +
                                  " 行目）のひずみは大きすぎて描けません（1E+300 まで）。"
                            : "LINE " + line + " OF TORVI_PX.BRE (RESULT ROW " + row +
                                  ") HOLDS A STRAIN TOO LARGE TO PLOT (AT MOST 1E+300).";
        case Kind::MoreRows:
            // The line is the first one after the last point's row that holds more than blanks.
            return japanese
                       ? "TORVI_PX.BRE には格子点 " + points + " 点より多くの結果があります（" + line + " 行目）。"
                       : "TORVI_PX.BRE HOLDS MORE RESULT ROWS THAN THE " + points + " GRID POINTS (LINE " + line + ").";
    }
    // Reached only for a kind value outside the listed ones.
    return {};
}

}  // namespace torvi::graphics
