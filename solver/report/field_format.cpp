#include "solver/report/field_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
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


// Exact decimal rounding of a double without the general-purpose conversion.
// The value x = |value| * 10^p (or |value| / 10^-p) is first taken to its nearest integer n in double
// arithmetic, which may be one off; then one fused multiply-add per side, x - (n +- 1/2), which is
// correctly rounded and so has the sign of the exact difference, settles n exactly, halves going to
// the even integer like std::to_chars. Powers of ten up to 10^22 are exact doubles; outside that
// range, and for results beyond 2^50, the callers fall back to std::to_chars.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxPower = 22;

// The sign of magnitude * 10^p - c, exactly (magnitude > 0, c a double).
double scaledMinus(double magnitude, int p, double c) {
    return p >= 0 ? std::fma(magnitude, kPowersOfTen[p], -c) : std::fma(-c, kPowersOfTen[-p], magnitude);
}

bool isOdd(double integer) { return (static_cast<std::uint64_t>(integer) & 1) != 0; }

// magnitude * 10^p rounded to the nearest integer, ties to even; false when outside the method's range.
bool roundScaled(double magnitude, int p, std::uint64_t& result) {
    if (p > kMaxPower || p < -kMaxPower) return false;
    const double scaled = p >= 0 ? magnitude * kPowersOfTen[p] : magnitude / kPowersOfTen[-p];
    if (!(scaled < 0x1p50)) return false;
    double n = std::floor(scaled + 0.5);
    const double above = scaledMinus(magnitude, p, n + 0.5);
    if (above > 0 || (above == 0 && isOdd(n))) {
        n += 1;
    } else {
        const double below = scaledMinus(magnitude, p, n - 0.5);
        if (below < 0 || (below == 0 && isOdd(n))) n -= 1;
    }
    result = static_cast<std::uint64_t>(n);
    return true;
}

// Decimal digits of x, most significant first; returns the count written to buf (at least one digit).
int writeDigits(char* buf, std::uint64_t x) {
    char reversed[24];
    int n = 0;
    do {
        reversed[n++] = static_cast<char>('0' + x % 10);
        x /= 10;
    } while (x != 0);
    for (int i = 0; i < n; ++i) buf[i] = reversed[n - 1 - i];
    return n;
}

// The text std::to_chars gives in fixed notation with the given decimals, or an empty view when the
// value lies outside the fast method's range. buf holds at least 64 characters.
std::string_view fastFixed(char* buf, double value, int decimals) {
    if (decimals < 0 || decimals > 9) return {};
    const double magnitude = std::fabs(value);
    std::uint64_t scaled = 0;
    if (magnitude < 1e-12) {
        scaled = 0;  // far below half a unit of the last decimal kept
    } else if (!roundScaled(magnitude, decimals, scaled)) {
        return {};
    }
    char* p = buf;
    if (std::signbit(value)) *p++ = '-';
    const auto unit = static_cast<std::uint64_t>(kPowersOfTen[decimals]);
    p += writeDigits(p, scaled / unit);
    if (decimals > 0) {
        *p++ = '.';
        std::uint64_t rest = scaled % unit;
        for (int i = decimals - 1; i >= 0; --i) {
            p[i] = static_cast<char>('0' + rest % 10);
            rest /= 10;
        }
        p += decimals;
    }
    return std::string_view(buf, static_cast<std::size_t>(p - buf));
}

// The five significant digits and the decimal exponent of a finite non-zero value, rounded like
// std::to_chars in scientific notation with 4 decimals; false outside the fast method's range.
bool fastScientific(double value, std::uint64_t& digits, int& exponent) {
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-17 && magnitude < 1e25)) return false;
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);
    // An estimate of floor(log10(magnitude)), at most one too low.
    int k = static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398120));
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (4 - k > kMaxPower || 4 - k < -kMaxPower) return false;
        if (scaledMinus(magnitude, 4 - k, 100000.0) >= 0) {  // the estimate was one too low
            ++k;
            continue;
        }
        if (scaledMinus(magnitude, 4 - k, 10000.0) < 0) {  // one too high
            --k;
            continue;
        }
        std::uint64_t q = 0;
        if (!roundScaled(magnitude, 4 - k, q)) return false;
        if (q == 100000) {  // the rounding carried into a new digit
            q = 10000;
            ++k;
        }
        digits = q;
        exponent = k;
        return true;
    }
    return false;
}

}  // namespace

void appendFixed(std::string& out, double value, int width, int decimals) {
    if (appendNonFinite(out, value, width)) return;
    if (value == 0.0) value = 0.0;  // a negative zero prints without its sign
    char buf[400];
    std::string_view text = fastFixed(buf, value, decimals);
    if (text.empty()) {
        auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
        if (res.ec != std::errc()) {
            out.append(static_cast<std::size_t>(width), '*');
            return;
        }
        text = std::string_view(buf, static_cast<std::size_t>(res.ptr - buf));
    }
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
    // Correctly rounded decimal form "d.dddd" and exponent of the double itself.
    char buf[64];
    std::string_view mantissa;
    int exponent = 0;
    std::uint64_t digits = 0;
    if (fastScientific(value, digits, exponent)) {
        char* p = buf;
        if (value < 0) *p++ = '-';
        char five[8];
        writeDigits(five, digits);
        *p++ = five[0];
        *p++ = '.';
        for (int i = 1; i < 5; ++i) *p++ = five[i];
        mantissa = std::string_view(buf, static_cast<std::size_t>(p - buf));
    } else {
        auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 4);
        std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
        const std::size_t e = text.find('e');
        mantissa = text.substr(0, e);
        std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    }

    char field[24];
    std::size_t length = mantissa.size();
    for (std::size_t i = 0; i < length; ++i) field[i] = mantissa[i];
    const int magnitude = std::abs(exponent);
    if (magnitude <= 99) {
        field[length++] = 'E';
        field[length++] = exponent < 0 ? '-' : '+';
        field[length++] = static_cast<char>('0' + magnitude / 10);
        field[length++] = static_cast<char>('0' + magnitude % 10);
    } else if (magnitude <= 999) {
        field[length++] = exponent < 0 ? '-' : '+';
        field[length++] = static_cast<char>('0' + magnitude / 100);
        field[length++] = static_cast<char>('0' + magnitude / 10 % 10);
        field[length++] = static_cast<char>('0' + magnitude % 10);
    } else {
        out.append(static_cast<std::size_t>(kScientificWidth), '*');
        return;
    }
    appendRightAligned(out, std::string_view(field, length), kScientificWidth);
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
