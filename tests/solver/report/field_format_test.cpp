#include "solver/report/field_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace torvi;

TEST(FieldFormat, ScientificFields) {
    struct Case { double value; const char* text; };
    const Case cases[] = {
        {1e100, "  1.0000+100"},
        {1e-320, "  9.9999-321"},  // a subnormal double, printed from its exact value
        {-0.00025, " -2.5000E-04"},
        {0.0012340, "  1.2340E-03"},
        {0.0, "  0.0000E+00"},
        {-0.0, "  0.0000E+00"},    // a negative zero prints like any other zero
        {-1.5e-200, " -1.5000-200"},
        {9.99996, "  1.0000E+01"}, // rounding carries into the exponent
        {1.7976931348623157e308, "  1.7977+308"},
        {-123456.0, " -1.2346E+05"},
        {1.0, "  1.0000E+00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scientificField(c.value), c.text) << c.value;
        EXPECT_EQ(scientificField(c.value).size(), 12u);
    }
}

TEST(FieldFormat, FixedFields) {
    struct Case { double value; int width, decimals; const char* text; };
    const Case cases[] = {
        {0.35, 4, 2, "0.35"},
        {-0.35, 4, 2, "-.35"},          // the zero before the point gives way
        {0.35, 3, 2, ".35"},
        {10.0, 9, 2, "    10.00"},
        {0.0, 9, 2, "     0.00"},
        {-0.0, 9, 2, "     0.00"},
        {1000000.0, 9, 2, "*********"},  // 1000000 cm does not fit
        {999999.99, 9, 2, "999999.99"},
        {-99999.99, 9, 2, "-99999.99"},
        {-100000.0, 9, 2, "*********"},
        {30000.0, 10, 2, "  30000.00"},
        {-0.70710678, 7, 4, "-0.7071"},
        {1.0, 7, 4, " 1.0000"},
        {2.345, 7, 1, "    2.3"},      // 2.345 lies below 2.35 in binary
    };
    for (const auto& c : cases) EXPECT_EQ(fixedField(c.value, c.width, c.decimals), c.text) << c.value;
}

TEST(FieldFormat, IntegerFields) {
    EXPECT_EQ(integerField(1000, 3), "***");
    EXPECT_EQ(integerField(7, 3), "  7");
    EXPECT_EQ(integerField(-12, 3), "-12");
    EXPECT_EQ(integerField(-123, 3), "***");
    EXPECT_EQ(integerField(3, 1), "3");
}

TEST(FieldFormat, NonFiniteValuesStayInTheirField) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(scientificField(std::nan("")), "         NaN");
    EXPECT_EQ(scientificField(-inf), "   -Infinity");
    EXPECT_EQ(fixedField(inf, 4, 2), " Inf");
    EXPECT_EQ(fixedField(-inf, 3, 2), "***");
}
