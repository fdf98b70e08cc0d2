// The number rules of the input grids that the analysis and the graphics data windows share: how a
// number is read out of a grid cell or a count caption, and the text forms numbers are written in (into
// the input files, the count captions and the fixed fields of a file's numeric rows). The decimal point
// is "." in every locale (the front-end runs under the user's locale, which must not reach file content);
// exponents are read after E or D in either case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torvi {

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

// General form of a double: at most 15 significant digits, no trailing zeros and no trailing decimal
// point, "-" before a negative value, "." as the decimal point; the exponent form when the decimal
// exponent is below -4 or at least 15: mantissa in the same style, "E", the exponent's sign and at least
// two digits (1E+15, 1.5E-05). Zero (also -0) is "0". Not meant for infinities or NaN (the checks refuse
// them); they give "Infinity", "-Infinity" and "NaN".
std::string generalNumberText(double value);

// The same text written at out, which has room for kGeneralNumberRoom bytes (no allocation); returns the
// end of the text.
inline constexpr std::size_t kGeneralNumberRoom = 32;
char* writeGeneralNumber(char* out, double value);

// Decimal digits of a whole number, "-" in front of a negative one.
std::string wholeNumberText(std::int64_t value);

// A count caption as a scroll bar or OPEN FILE writes it: one leading blank, then the digits (" 5").
std::string countCaptionText(std::int64_t value);

// Appends text right-aligned in a field of the given width. A text that fills or exceeds its field gets
// one blank in front of it unless it opens its row, so that it never runs into the field before it.
void appendField(std::string& row, const std::string& text, int width, bool opensRow);

}  // namespace torvi
