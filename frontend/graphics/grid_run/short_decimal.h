// A quick exact read of the short decimal numbers that the results file and the CSV grid file hold
// ("-35.00", "-5.6894E-06", " 1.234E-05"): a number of at most 15 digits whose value is its digits,
// as a whole number, multiplied or divided by a power of ten of at most 10^22. Both are exact doubles,
// so one multiplication or division gives the correctly rounded value, the one std::from_chars gives;
// every other text is left to the caller's general read.
#pragma once

namespace torvi::graphics {

// [first, last) whole: an optional minus sign, digits, optionally a point and digits, optionally E or e,
// a sign and digits. True with its value; false (value untouched) for any other text or a number
// outside the quick read.
inline bool ReadShortDecimal(const char* first, const char* last, double& value) {
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* p = first;
    const bool negative = p < last && *p == '-';
    if (negative) ++p;
    unsigned long long digits = 0;
    int count = 0;
    int scale = 0;  // the power of ten of the last digit
    const char* const integerStart = p;
    for (; p < last && *p >= '0' && *p <= '9'; ++p, ++count) digits = digits * 10 + static_cast<unsigned>(*p - '0');
    if (p == integerStart) return false;
    if (p < last && *p == '.') {
        const char* const fractionStart = ++p;
        for (; p < last && *p >= '0' && *p <= '9'; ++p, ++count) digits = digits * 10 + static_cast<unsigned>(*p - '0');
        if (p == fractionStart) return false;
        scale = -static_cast<int>(p - fractionStart);
    }
    if (count > 15) return false;
    if (p < last && (*p == 'E' || *p == 'e')) {
        ++p;
        const bool negativeExponent = p < last && *p == '-';
        if (p < last && (*p == '-' || *p == '+')) ++p;
        const char* const exponentStart = p;
        int exponent = 0;
        for (; p < last && *p >= '0' && *p <= '9' && p - exponentStart < 4; ++p) exponent = exponent * 10 + (*p - '0');
        if (p == exponentStart) return false;
        scale += negativeExponent ? -exponent : exponent;
    }
    if (p != last || scale < -22 || scale > 22) return false;
    double v = static_cast<double>(digits);
    v = scale >= 0 ? v * kPowersOfTen[scale] : v / kPowersOfTen[-scale];
    value = negative ? -v : v;
    return true;
}

}  // namespace torvi::graphics
