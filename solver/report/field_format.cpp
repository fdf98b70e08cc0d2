#include "solver/report/field_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace torvi {
namespace {

void appendRightAligned(std::string& out, std::string_view text, int width) {
    if (static_cast<int>(text.size()) > width) {
        out.append(static_cast<std::size_t>(width), '*');
        return;
    }
    out.append(static_cast<std::size_t>(width) - text.size(), ' ');
    out.append(text);
}

// Fortran prints a value that is not a number as its name, right-aligned.
bool appendNonFinite(std::string& out, double value, int width) {
    if (std::isfinite(value)) return false;
    std::string_view text = std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
    if (static_cast<int>(text.size()) > width && !std::isnan(value)) text = value < 0 ? "-Inf" : "Inf";
    appendRightAligned(out, text, width);
    return true;
}

}  // namespace

void appendFixed(std::string& out, double value, int width, int decimals) {
    if (appendNonFinite(out, value, width)) return;
    if (value == 0.0) value = 0.0;  // a negative zero prints without its sign
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (res.ec != std::errc()) {
        out.append(static_cast<std::size_t>(width), '*');
        return;
    }
    std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    if (static_cast<int>(text.size()) > width) {
        // The zero before the point is optional: drop it when only it is in the way.
        const bool negative = text.front() == '-';
        const std::size_t digit = negative ? 1 : 0;
        if (text.size() > digit + 1 && text[digit] == '0' && text[digit + 1] == '.' &&
            static_cast<int>(text.size()) == width + 1) {
            std::string shortened(text.substr(0, digit));
            shortened.append(text.substr(digit + 1));
            appendRightAligned(out, shortened, width);
            return;
        }
    }
    appendRightAligned(out, text, width);
}

void appendInteger(std::string& out, long long value, int width) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    appendRightAligned(out, std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), width);
}

void appendScientific(std::string& out, double value) {
    if (appendNonFinite(out, value, kScientificWidth)) return;
    if (value == 0.0) {  // zero, of either sign
        out.append("  0.0000E+00");
        return;
    }
    // Correctly rounded decimal form "d.dddde[+-]x..." of the double itself.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 4);
    std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = text.find('e');
    const std::string_view mantissa = text.substr(0, e);
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);

    std::string field(mantissa);
    const int magnitude = std::abs(exponent);
    if (magnitude <= 99) {
        field += 'E';
        field += exponent < 0 ? '-' : '+';
        field += static_cast<char>('0' + magnitude / 10);
        field += static_cast<char>('0' + magnitude % 10);
    } else if (magnitude <= 999) {
        field += exponent < 0 ? '-' : '+';
        field += static_cast<char>('0' + magnitude / 100);
        field += static_cast<char>('0' + magnitude / 10 % 10);
        field += static_cast<char>('0' + magnitude % 10);
    } else {
        out.append(static_cast<std::size_t>(kScientificWidth), '*');
        return;
    }
    appendRightAligned(out, field, kScientificWidth);
}

std::string fixedField(double value, int width, int decimals) {
    std::string s;
    appendFixed(s, value, width, decimals);
    return s;
}

std::string integerField(long long value, int width) {
    std::string s;
    appendInteger(s, value, width);
    return s;
}

std::string scientificField(double value) {
    std::string s;
    appendScientific(s, value);
    return s;
}

}  // namespace torvi
