// A quick exact read of the short decimal numbers that the results file and the CSV grid file hold
// ("-35.00", "-5.6894E-06", " 1.234E-05"): a number of at most 15 digits whose value is its digits,
// as a whole number, multiplied or divided by a power of ten of at most 10^22. Both are exact doubles,
// so one multiplication or division gives the correctly rounded value, the one std::from_chars gives;
// every other text is left to the caller's general read.
//
// Such a number has at most 15 significant digits, so the double read from it, written again with 15
// significant digits (generalNumberText), gives its digits back: the CSV grid file's text of it can be
// written from its digits alone (writeShortDecimal), without formatting the double.
//
// Measured by build/bench/number_format_bench on a result row's numbers: the read alone is hardly
// faster than std::from_chars (1.0 to 1.4 times); what pays is the digits it keeps, from which
// writeShortDecimal writes the CSV grid file's numbers 4 to 6 times faster than writeGeneralNumber
// (about 35 against 170 ns a number).
#pragma once

#include <cstdint>

namespace torvi::graphics {

// The digits of a number that the quick read took, as a whole number, and the power of ten of the
// last one; unknown for a number it left (then the double is written).
class ShortDecimal {
public:
    ShortDecimal() = default;
    ShortDecimal(std::uint64_t digits, int scale, bool negative)
        : bits_(kKnown | (negative ? kNegative : 0) | (static_cast<std::uint64_t>(scale + 32) << 50) | digits) {}
    bool known() const { return (bits_ & kKnown) != 0; }
    bool negative() const { return (bits_ & kNegative) != 0; }
    int scale() const { return static_cast<int>((bits_ >> 50) & 63) - 32; }
    std::uint64_t digits() const { return bits_ & ((std::uint64_t{1} << 50) - 1); }

private:
    static constexpr std::uint64_t kKnown = std::uint64_t{1} << 63;
    static constexpr std::uint64_t kNegative = std::uint64_t{1} << 62;
    std::uint64_t bits_ = 0;
};

// The quick read of the token that begins at p and ends at a blank, a tab or last: an optional minus
// sign, digits, optionally a point and digits, optionally E or e, a sign and digits. Returns the end of
// the token, and its value in *value unless value is null (then the token is only looked at); nullptr
// (value untouched) for any other token or a number outside the quick read.
inline const char* scanShortDecimal(const char* p, const char* last, double* value, ShortDecimal* decimal = nullptr) {
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const bool negative = p < last && *p == '-';
    if (negative) ++p;
    unsigned long long digits = 0;
    int count = 0;
    int scale = 0;  // the power of ten of the last digit
    const char* const integerStart = p;
    for (; p < last && isDigit(*p); ++p, ++count) digits = digits * 10 + static_cast<unsigned>(*p - '0');
    if (p == integerStart) return nullptr;
    if (p < last && *p == '.') {
        const char* const fractionStart = ++p;
        for (; p < last && isDigit(*p); ++p, ++count) digits = digits * 10 + static_cast<unsigned>(*p - '0');
        if (p == fractionStart) return nullptr;
        scale = -static_cast<int>(p - fractionStart);
    }
    if (count > 15) return nullptr;
    if (p < last && (*p == 'E' || *p == 'e')) {
        ++p;
        const bool negativeExponent = p < last && *p == '-';
        if (p < last && (*p == '-' || *p == '+')) ++p;
        const char* const exponentStart = p;
        int exponent = 0;
        for (; p < last && isDigit(*p) && p - exponentStart < 4; ++p) exponent = exponent * 10 + (*p - '0');
        if (p == exponentStart) return nullptr;
        scale += negativeExponent ? -exponent : exponent;
    }
    if ((p < last && *p != ' ' && *p != '\t') || scale < -22 || scale > 22) return nullptr;
    if (value != nullptr) {
        double v = static_cast<double>(digits);
        v = scale >= 0 ? v * kPowersOfTen[scale] : v / kPowersOfTen[-scale];
        *value = negative ? -v : v;
    }
    if (decimal != nullptr) *decimal = ShortDecimal(digits, scale, negative);
    return p;
}

// [first, last) whole as such a number (it holds no blank or tab). True with its value; false (value
// untouched) for any other text or a number outside the quick read.
inline bool readShortDecimal(const char* first, const char* last, double& value) {
    for (const char* p = first; p < last; ++p) {
        if (*p == ' ' || *p == '\t') return false;
    }
    return scanShortDecimal(first, last, &value) == last;
}

// generalNumberText of the number's double, written at out from its digits (at most 24 bytes); returns
// the end of the text. Zero, also -0, is "0". 4 to 6 times faster than writeGeneralNumber (above).
inline char* writeShortDecimal(char* out, const ShortDecimal& number) {
    std::uint64_t digits = number.digits();
    int scale = number.scale();
    if (digits == 0) {
        *out++ = '0';
        return out;
    }
    while (digits % 10 == 0) {
        digits /= 10;
        ++scale;
    }
    char text[20];
    int count = 0;
    for (std::uint64_t d = digits; d != 0; d /= 10) text[19 - count++] = static_cast<char>('0' + d % 10);
    const char* const first = text + 20 - count;
    const int exponent = scale + count - 1;  // of the first digit
    const auto copy = [&out](const char* from, int n) {
        for (int i = 0; i < n; ++i) *out++ = from[i];
    };
    if (number.negative()) *out++ = '-';
    if (exponent < -4 || exponent >= 15) {
        *out++ = first[0];
        if (count > 1) {
            *out++ = '.';
            copy(first + 1, count - 1);
        }
        *out++ = 'E';
        *out++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude >= 100) *out++ = static_cast<char>('0' + magnitude / 100);
        *out++ = static_cast<char>('0' + magnitude / 10 % 10);
        *out++ = static_cast<char>('0' + magnitude % 10);
    } else if (exponent >= 0) {
        const int integerDigits = exponent + 1;
        if (count <= integerDigits) {
            copy(first, count);
            for (int i = count; i < integerDigits; ++i) *out++ = '0';
        } else {
            copy(first, integerDigits);
            *out++ = '.';
            copy(first + integerDigits, count - integerDigits);
        }
    } else {
        *out++ = '0';
        *out++ = '.';
        for (int i = 0; i < -exponent - 1; ++i) *out++ = '0';
        copy(first, count);
    }
    return out;
}

}  // namespace torvi::graphics
