#include "frontend/graphics/contour/number_formats.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace torvi::graphics {
namespace {

constexpr int kSignificantDigits = 15;

// |value| as 15 significant digits d1 d2 ... d15 with value = 0.d1d2...d15 x 10^(pointPosition).
struct Digits {
    std::string digits;     // always kSignificantDigits characters
    int pointPosition = 0;  // position of the decimal point after digit pointPosition (may be <= 0)
    bool zero = true;
};

Digits decimalDigits(double value) {
    Digits d;
    d.digits.assign(kSignificantDigits, '0');
    if (value == 0.0) return d;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                      kSignificantDigits - 1);
    const std::string text(buffer, result.ptr);  // "d.dddddddddddddde+XX"
    const std::size_t e = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    d.digits = digits;
    d.pointPosition = std::atoi(text.c_str() + e + 1) + 1;
    d.zero = false;
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero on the next one. The digits may grow by one
// in front ("999" -> "1000"), which moves the point one place to the right.
void roundDigits(std::string& digits, int& pointPosition, int keep) {
    if (keep < 0) {
        digits.clear();
        return;
    }
    if (keep >= static_cast<int>(digits.size())) {
        digits.append(static_cast<std::size_t>(keep) - digits.size(), '0');
        return;
    }
    const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (!up) return;
    int i = keep - 1;
    for (; i >= 0; --i) {
        if (digits[static_cast<std::size_t>(i)] == '9') {
            digits[static_cast<std::size_t>(i)] = '0';
        } else {
            ++digits[static_cast<std::size_t>(i)];
            break;
        }
    }
    if (i < 0) {
        digits.insert(digits.begin(), '1');
        ++pointPosition;
    }
}

std::string notFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

}  // namespace

std::string formatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return notFinite(value);
    if (decimals < 0) decimals = 0;
    Digits d = decimalDigits(value);
    std::string digits = d.digits;
    int point = d.pointPosition;
    if (d.zero) {
        digits.clear();
        point = 0;
    } else {
        roundDigits(digits, point, point + decimals);
    }
    // digits now stands for 0.digits x 10^point, with exactly point + decimals digits (or none).
    std::string integerPart;
    std::string fraction;
    if (point > 0) {
        integerPart = digits.substr(0, static_cast<std::size_t>(point));
        fraction = digits.substr(static_cast<std::size_t>(point));
    } else {
        integerPart = "0";
        fraction = std::string(static_cast<std::size_t>(-point), '0') + digits;
        fraction = fraction.substr(0, static_cast<std::size_t>(decimals));
    }
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    std::string out = value < 0.0 ? "-" : "";
    out += integerPart;
    if (decimals > 0) out += "." + fraction;
    return out;
}

std::string formatScientific(double value, int decimals, ExponentForm form) {
    if (!std::isfinite(value)) return notFinite(value);
    if (decimals < 0) decimals = 0;
    Digits d = decimalDigits(value);
    std::string digits = d.digits;
    int point = d.pointPosition;
    int exponent = 0;
    if (d.zero) {
        digits.assign(static_cast<std::size_t>(decimals) + 1, '0');
    } else {
        roundDigits(digits, point, decimals + 1);
        digits.resize(static_cast<std::size_t>(decimals) + 1);  // a carry added a digit in front
        exponent = point - 1;
    }
    std::string out = value < 0.0 ? "-" : "";
    out += digits.substr(0, 1);
    if (decimals > 0) out += "." + digits.substr(1);
    out += 'E';
    const int magnitude = std::abs(exponent);
    if (form == ExponentForm::SignedTwoDigits) {
        out += exponent < 0 ? '-' : '+';
        if (magnitude < 10) out += '0';
    } else if (exponent < 0) {
        out += '-';
    }
    out += std::to_string(magnitude);
    return out;
}

}  // namespace torvi::graphics
