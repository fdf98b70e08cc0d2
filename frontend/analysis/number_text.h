// Text forms of the numbers written into the analysis input file, made without the process locale
// (the front-end runs under the user's locale, which must not reach file content).
#pragma once

#include <cstdint>
#include <string>

namespace torvi::analysis {

// General form of a double: at most 15 significant digits, no trailing zeros and no trailing decimal
// point, "-" before a negative value, "." as the decimal point; the exponent form when the decimal
// exponent is below -4 or at least 15: mantissa in the same style, "E", the exponent's sign and at least
// two digits (1E+15, 1.5E-05). Zero (also -0) is "0". Not meant for infinities or NaN (the checks refuse
// them); they give "Infinity", "-Infinity" and "NaN".
std::string generalNumberText(double value);

// Decimal digits of a whole number, "-" in front of a negative one.
std::string wholeNumberText(std::int64_t value);

// A count caption as a scroll bar or OPEN FILE writes it: one leading blank, then the digits (" 5").
std::string countCaptionText(std::int64_t value);

}  // namespace torvi::analysis
