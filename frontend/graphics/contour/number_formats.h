// Number texts of the contour display: the scale labels, the range labels, the colour-scale limit
// boxes, the legend and value labels and the read-out. Made without the process locale: "." is the
// decimal point in every language. Digits are rounded as the display has always shown them: the number
// is first taken to 15 significant digits, then rounded half away from zero to the digits shown.
// A number below zero keeps its minus sign even when its shown digits are all zero (-0.04 is "-0.0" in
// the scales' pattern); zero itself, also a negative zero, has none.
#pragma once

#include <string>

namespace torvi::graphics {

// Fixed point with the given number of decimals and at least one digit before the point:
// formatFixed(-1.25, 1) = "-1.3", formatFixed(0.5, 2) = "0.50", formatFixed(-0.04, 1) = "-0.0".
std::string formatFixed(double value, int decimals);

enum class ExponentForm {
    SignedTwoDigits,  // "E+04", "E-04": sign always, at least two digits
    MinusOnly,        // "E4", "E-4": minus sign only, no leading zeros
};

// One digit before the point, decimals after it, then the exponent: formatScientific(-0.000123456, 2,
// ExponentForm::SignedTwoDigits) = "-1.23E-04"; formatScientific(12345, 2, ExponentForm::MinusOnly) =
// "1.23E4". Zero is "0.00E+00" or "0.00E0".
std::string formatScientific(double value, int decimals, ExponentForm form);

// The patterns by their use.
inline std::string scaleLabelText(double v) { return formatFixed(v, 1); }  // frame scales, "0.0"
inline std::string rangeLabelText(double v) { return formatFixed(v, 2); }  // range labels, "0.00"
inline std::string limitBoxText(double v) {                                // MIN./MAX. VALUE, "0.00E+00"
    return formatScientific(v, 2, ExponentForm::SignedTwoDigits);
}
inline std::string valueLabelText(double v) {  // legend and values, "0.00E-0"
    return formatScientific(v, 2, ExponentForm::MinusOnly);
}
inline std::string readoutText(double v) {  // value read-out, "0.0E-0"
    return formatScientific(v, 1, ExponentForm::MinusOnly);
}

}  // namespace torvi::graphics
