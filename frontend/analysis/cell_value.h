// How the analysis window reads numbers out of its grid cells and count captions. The decimal point is
// "." in every locale; exponents are introduced by E or D in either case.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace torvi::analysis {

// Numeric value of a cell or caption: the longest leading part of the text that forms a decimal number
// (optional sign, digits with at most one ".", optional exponent with its own optional sign), blanks
// anywhere in the text being ignored. A text that does not begin with a number is 0 ("abc", "", "-").
// A number too large for a double gives +-infinity, so that the checks can refuse it; one too small
// gives 0.
double cellNumericValue(std::string_view text);

// The value of a text that is a number as a whole (blanks only around it): optional sign, digits with
// an optional ".", optional exponent. Empty optional when the text is anything else ("2e", "1.5x", "").
std::optional<double> wholeTextNumber(std::string_view text);

// A point's layer number from the value of its layer cell: rounded to the nearest integer, a value
// exactly halfway going to the even neighbour (1.5 and 2.5 both give 2). Empty optional when the value
// is not finite or lies outside the 16-bit range that counts and layer numbers have.
std::optional<int> roundedLayerNumber(double value);

// A count caption ("0", " 5") read as a whole number: its numeric value, rounded like a layer number,
// limited to the 32-bit range. "" and "abc" give 0.
std::int64_t countFromCaption(std::string_view caption);

}  // namespace torvi::analysis
