/*
 * Checks each of the number formats used by the contour drawings against tables of values and the
 * exact text expected: limit boxes, legend and value labels, the readout, scale labels and range
 * labels. Each table is run in one loop that prints the value on failure. A last test checks the
 * text given to a NaN and to an infinity.
 */
#include "frontend/graphics/contour/number_formats.h"

#include <gtest/gtest.h>

#include <cmath>

namespace torvi::graphics {
namespace {

struct FormatCase {
    double value;
    const char* expected;
};

// The mantissa is rounded before the exponent is fixed, so 9.996e-5 carries to 1.00E-04. The exact
// tie 1.125 rounds up to 1.13. The exponent takes a third digit when needed, as in 1e-100.
TEST(NumberFormats, LimitBoxesShowThreeDigitsAndASignedTwoDigitExponent) {
    const FormatCase cases[] = {
        {-0.000123456, "-1.23E-04"}, {0.000125, "1.25E-04"}, {-300, "-3.00E+02"},       {0.0, "0.00E+00"},
        {9.996e-5, "1.00E-04"},      {1.125, "1.13E+00"},    {123456789.0, "1.23E+08"}, {1e-100, "1.00E-100"},
    };
    for (const auto& c : cases) EXPECT_EQ(limitBoxText(c.value), c.expected) << c.value;
}

TEST(NumberFormats, LegendAndValueLabelsHaveNoPlusSignAndNoLeadingZeros) {
    // Negative zero prints with no sign, and -999.6 carries to -1.00E3.
    const FormatCase cases[] = {
        {-0.00125, "-1.25E-3"}, {12345, "1.23E4"}, {0.0, "0.00E0"},
        {-0.0, "0.00E0"},       {1.0, "1.00E0"},   {-999.6, "-1.00E3"},
    };
    for (const auto& c : cases) EXPECT_EQ(valueLabelText(c.value), c.expected) << c.value;
}

TEST(NumberFormats, ReadoutShowsTwoDigits) {
    const FormatCase cases[] = {{0.000123, "1.2E-4"}, {1234, "1.2E3"}, {-0.000123, "-1.2E-4"}, {0.0, "0.0E0"}};
    for (const auto& c : cases) EXPECT_EQ(readoutText(c.value), c.expected) << c.value;
}

// Scale labels have one decimal and range labels two.
TEST(NumberFormats, ScaleAndRangeLabelsAreFixedPoint) {
    const FormatCase scale[] = {
        {-35, "-35.0"},
        {-17.5, "-17.5"},
        {0.0, "0.0"},
        {0.05, "0.1"},
        {2.25, "2.3"},
        {99.96, "100.0"},
        {0.3, "0.3"},
        // A number below zero keeps its sign when it rounds to zero; zero, a negative one too, has none.
        {-0.04, "-0.0"},
        {-1e-15, "-0.0"},
        {-0.05, "-0.1"},
        {-0.0, "0.0"},
    };
    for (const auto& c : scale) EXPECT_EQ(scaleLabelText(c.value), c.expected) << c.value;
    // A tie in the last decimal, as in 0.005, shows as 0.01 here.
    const FormatCase range[] = {{-35, "-35.00"},        {0.005, "0.01"},   {12.344, "12.34"}, {0.5, "0.50"},
                                {1234.5678, "1234.57"}, {-0.004, "-0.00"}, {-0.0, "0.00"}};
    for (const auto& c : range) EXPECT_EQ(rangeLabelText(c.value), c.expected) << c.value;
}

TEST(NumberFormats, NumbersThatAreNotFiniteAreNamed) {
    EXPECT_EQ(limitBoxText(std::nan("")), "NaN");
    EXPECT_EQ(scaleLabelText(-INFINITY), "-Infinity");
}

}  // namespace
}  // namespace torvi::graphics
