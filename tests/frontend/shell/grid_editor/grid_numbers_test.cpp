// Number text in files and numbers read from cells: locale-free, in the general 15-digit form.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "frontend/shell/grid_editor/grid_numbers.h"

namespace torvi {
namespace {

TEST(GeneralNumberText, TableOfValues) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {3000, "3000"},
        {0.35, "0.35"},
        {1.5, "1.5"},
        {-49, "-49"},
        {0, "0"},
        {-0.0, "0"},
        {30000, "30000"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {0.000015, "1.5E-05"},
        {1e15, "1E+15"},
        {999999999999999, "999999999999999"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {0.3333333333333333, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {9.9999999999999999e14, "1E+15"},  // rounding to 15 digits moves the exponent
        {1e100, "1E+100"},
        {-1.25e-300, "-1.25E-300"},
        {0.1 + 0.2, "0.3"},
    };
    // Streaming the value names the failing case in the message.
    for (const auto& c : cases) EXPECT_EQ(generalNumberText(c.value), c.text) << c.value;
}

// The count caption carries one leading blank, " 5", which countFromCaption reads back further
// down.
TEST(GeneralNumberText, WholeNumbersAndCountCaptions) {
    EXPECT_EQ(wholeNumberText(10000), "10000");
    EXPECT_EQ(wholeNumberText(-3), "-3");
    EXPECT_EQ(countCaptionText(5), " 5");
}

// Blanks anywhere are skipped ("1 2" gives 12, "- 5" gives -5), and d or D also marks an exponent.
// Reading stops at the first character that cannot extend the number, so "1.2.3" gives 1.2, "1e+"
// gives 1 and "1,5" gives 1. Text with no leading number gives 0, and the underflow "1e-400" gives
// 0.
TEST(CellNumericValue, LongestLeadingNumberWithBlanksIgnored) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"3000", 3000}, {"1.50", 1.5}, {"3e4", 30000},  {"3E4", 30000}, {"3d4", 30000}, {"3D-2", 0.03},
        {" 5", 5},      {"1 2", 12},   {"- 5", -5},     {"+7", 7},      {".5", 0.5},    {"5.", 5},
        {"abc", 0},     {"", 0},       {"-", 0},        {".", 0},       {"12abc", 12},  {"2e", 2},
        {"1.2.3", 1.2}, {"1e+", 1},    {"0.35x", 0.35}, {"e5", 0},      {"1,5", 1},     {"-0.0001", -0.0001},
        {"1e-400", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(cellNumericValue(c.text), c.value) << '"' << c.text << '"';
}

// Overflow gives a signed infinity rather than failing. This holds for exponents too long for an
// int and for 400-digit mantissas, while 1.7e308 stays finite.
TEST(CellNumericValue, NumbersBeyondADoubleAreInfinite) {
    EXPECT_EQ(cellNumericValue("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(cellNumericValue("-2e309"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(cellNumericValue("1e99999999999999999999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(cellNumericValue(std::string(400, '9')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(cellNumericValue("1.7e308"), 1.7e308);
}

// Unlike cellNumericValue, the whole text, once the outer blanks are trimmed, must be one number,
// or no value is returned. Inner blanks, a trailing letter and a comma are all refused.
TEST(WholeTextNumber, OnlyNumbersAsAWhole) {
    EXPECT_EQ(wholeTextNumber("1.5"), 1.5);
    EXPECT_EQ(wholeTextNumber("  2  "), 2);
    EXPECT_EQ(wholeTextNumber("-1"), -1);
    EXPECT_EQ(wholeTextNumber("1e1"), 10);
    for (const char* bad : {"", " ", "2e", "1.5x", "abc", "1 2", ".", "+", "1,0"}) {
        EXPECT_FALSE(wholeTextNumber(bad)) << '"' << bad << '"';
    }
}

// Ties go to the even neighbour, so 1.5 and 2.5 both give 2. 40000 and infinity give no value.
TEST(RoundedLayerNumber, HalfwayGoesToEven) {
    EXPECT_EQ(roundedLayerNumber(1.5), 2);
    EXPECT_EQ(roundedLayerNumber(2.5), 2);
    EXPECT_EQ(roundedLayerNumber(2.6), 3);
    EXPECT_EQ(roundedLayerNumber(0.4), 0);
    EXPECT_FALSE(roundedLayerNumber(40000));
    EXPECT_FALSE(roundedLayerNumber(std::numeric_limits<double>::infinity()));
}

// Empty or unreadable captions give 0, and 1e20 is clamped to 2147483647, the largest 32-bit int.
TEST(CountFromCaption, CaptionsOfWindowAndScrollBar) {
    EXPECT_EQ(countFromCaption("0"), 0);
    EXPECT_EQ(countFromCaption(" 5"), 5);
    EXPECT_EQ(countFromCaption(""), 0);
    EXPECT_EQ(countFromCaption("abc"), 0);
    EXPECT_EQ(countFromCaption("1e20"), 2147483647);
}

}  // namespace
}  // namespace torvi
