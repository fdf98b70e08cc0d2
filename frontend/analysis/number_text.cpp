/*
 * Formats numbers with std::to_chars, so no locale reaches the text. generalNumberText rounds to
 * 15 significant digits in scientific form, splits that into a digit string and a decimal
 * exponent, trims trailing zeros and rebuilds plain or exponent notation. The integer forms are
 * the bare digits, and a count caption adds one leading blank.
 */
#include "frontend/analysis/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace torvi::analysis {

std::string generalNumberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0.0) return "0";

    // Round to 15 significant digits first: the rounded value decides the exponent (9.9999999999999999
    // becomes 10, not 9.99...).
    char buffer[64];
    // Precision 14 after the point gives the 15 significant digits.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));  // [-]d.ddddddddddddddde[+-]x

    const bool negative = text.front() == '-';
    const std::size_t mantissaStart = negative ? 1 : 0;
    const std::size_t ePos = text.find('e');
    std::string digits;
    for (std::size_t i = mantissaStart; i < ePos; ++i) {
        if (text[i] != '.') digits.push_back(text[i]);
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    int exponent = 0;
    // A leading '+' is skipped because from_chars does not accept it.
    std::from_chars(text.data() + ePos + (text[ePos + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);

    std::string out = negative ? "-" : "";
    // 1.5e-5 gives digits "15" and exponent -5, written as 1.5E-05.
    if (exponent < -4 || exponent >= 15) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1, std::string::npos);
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        const std::string exponentDigits = std::to_string(std::abs(exponent));
        if (exponentDigits.size() < 2) out += '0';
        out += exponentDigits;
    } else if (exponent >= 0) {
        const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
        // 1234.5 (digits 12345, exponent 3) splits after four digits; 30000 (digits 3, exponent 4)
        // is padded with four zeros.
        if (digits.size() <= integerDigits) {
            out += digits;
            out.append(integerDigits - digits.size(), '0');
        } else {
            out.append(digits, 0, integerDigits);
            out += '.';
            out.append(digits, integerDigits, std::string::npos);
        }
    } else {
        // 0.00015 (digits 15, exponent -4) gets three zeros after "0.".
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    }
    return out;
}

std::string wholeNumberText(std::int64_t value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string countCaptionText(std::int64_t value) { return " " + wholeNumberText(value); }

}  // namespace torvi::analysis
