// The quick read of short decimal numbers gives the bits std::from_chars gives, and leaves every text
// outside its reach to the general read.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "frontend/graphics/grid_run/short_decimal.h"
#include "frontend/shell/grid_editor/grid_numbers.h"

namespace torvi::graphics {
namespace {

double fromChars(const std::string& text) {
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(result.ec == std::errc() && result.ptr == text.data() + text.size()) << text;
    return value;
}

// True when the quick read takes the text; then its value must have the general read's bits.
bool sameBitsWhenRead(const std::string& text) {
    double quick = 0.0;
    if (!readShortDecimal(text.data(), text.data() + text.size(), quick)) return false;
    const double general = fromChars(text);
    EXPECT_EQ(std::memcmp(&quick, &general, sizeof quick), 0) << text << ": " << quick << " " << general;
    return true;
}

void expectSameBits(const std::string& text) { EXPECT_TRUE(sameBitsWhenRead(text)) << text << " not read"; }

TEST(ShortDecimal, SameBitsAsTheGeneralReadInTheReportsForms) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-18, 18);
    std::bernoulli_distribution negative(0.5);
    char text[64];
    for (int i = 0; i < 200000; ++i) {
        const double v = (negative(random) ? -1 : 1) * mantissa(random) * std::pow(10.0, exponent(random));
        // The report's scientific form with 4 decimals, its fixed form with 2, and the CSV grid file's.
        expectSameBits(std::string(text, std::to_chars(text, text + 64, v, std::chars_format::scientific, 4).ptr));
        if (std::fabs(v) < 1e6) {
            expectSameBits(std::string(text, std::to_chars(text, text + 64, v, std::chars_format::fixed, 2).ptr));
        }
        sameBitsWhenRead(std::string(text, std::to_chars(text, text + 64, v, std::chars_format::general, 15).ptr));
    }
    for (const char* s : {"0", "-0", "0.00", "-0.00", "-0.0000E+00", "1.2340E-05", "9.9999E+18", "123456789012345",
                          "1E22", "1e-22", "0.00000000000001", "007.50"}) {
        expectSameBits(s);
    }
    double negativeZero = 1.0;
    ASSERT_TRUE(readShortDecimal("-0.00", "-0.00" + 5, negativeZero));
    EXPECT_TRUE(std::signbit(negativeZero));
}

// The CSV grid file's text of a number taken by the quick read is written from its digits; it must be
// the text of its double.
TEST(ShortDecimal, ItsDigitsGiveTheTextOfItsDouble) {
    std::mt19937_64 random(11);
    std::uniform_int_distribution<int> digitCount(1, 15);
    std::uniform_int_distribution<int> pointAt(0, 15);
    std::uniform_int_distribution<int> exponent(-8, 8);
    std::uniform_int_distribution<int> digit(0, 9);
    const auto expectSameText = [](const std::string& token) {
        double value = 0.0;
        ShortDecimal decimal;
        const char* end = scanShortDecimal(token.data(), token.data() + token.size(), &value, &decimal);
        if (end != token.data() + token.size()) return;  // outside the quick read
        ASSERT_TRUE(decimal.known());
        char text[64];
        EXPECT_EQ(std::string(text, writeShortDecimal(text, decimal)), generalNumberText(value)) << token;
    };
    for (int i = 0; i < 300000; ++i) {
        std::string digits;
        const int n = digitCount(random);
        for (int k = 0; k < n; ++k) digits += static_cast<char>('0' + digit(random));
        const int point = std::min(pointAt(random), n);
        std::string token = (i % 2 ? "-" : "") + digits.substr(0, std::max(point, 1));
        if (point >= 1 && point < n) token += "." + digits.substr(static_cast<std::size_t>(point));
        if (i % 3 != 0) token += (i % 3 == 1 ? "E" : "e") + std::to_string(exponent(random));
        expectSameText(token);
    }
    for (const char* token : {"0", "-0", "-0.00", "0.0000E+00", "-35.00", "635.00", "5.00", "-5.6894E-06", "1.0000E-05",
                              "99999.99", "100000.00", "1.0000E+15", "9.9999E+14", "1.0000E-04", "9.9999E-05",
                              "123456789012345", "0.00000000000001", "007.50"}) {
        expectSameText(token);
    }
}

TEST(ShortDecimal, OtherTextsAreLeftToTheGeneralRead) {
    for (const std::string s : {"", "-", ".5", "5.", "+5", "1.5E", "1.5E+", "1e23", "1e-23", "1234567890123456",
                                "1.5E+00001", "*********", "NaN", "inf", "1.5x", " 1.5", "1.5 ", "1,5", "1.5D+00"}) {
        double value = 42.0;
        EXPECT_FALSE(readShortDecimal(s.data(), s.data() + s.size(), value)) << s;
        EXPECT_EQ(value, 42.0) << s;
    }
}

}  // namespace
}  // namespace torvi::graphics
