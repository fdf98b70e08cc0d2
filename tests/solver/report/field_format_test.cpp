#include "solver/report/field_format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace torvi;

namespace {

// The fields as std::to_chars gives them, the plain way the formatter once worked (with a value that
// rounds below 1.0000E-99 written as zero); the formatter's own decimal rounding must give the very
// same characters for every double.
std::string referenceRightAligned(std::string_view text, int width) {
    if (static_cast<int>(text.size()) > width) return std::string(static_cast<std::size_t>(width), '*');
    return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + std::string(text);
}

std::string referenceNonFinite(double value, int width) {
    std::string_view text = std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
    if (static_cast<int>(text.size()) > width && !std::isnan(value)) text = value < 0 ? "-Inf" : "Inf";
    return referenceRightAligned(text, width);
}

std::string referenceFixed(double value, int width, int decimals) {
    if (!std::isfinite(value)) return referenceNonFinite(value, width);
    if (value == 0.0) value = 0.0;
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (res.ec != std::errc()) return std::string(static_cast<std::size_t>(width), '*');
    std::string text(buf, res.ptr);
    const std::size_t digit = text.front() == '-' ? 1 : 0;
    if (static_cast<int>(text.size()) == width + 1 && text.size() > digit + 1 && text[digit] == '0' &&
        text[digit + 1] == '.')
        text.erase(digit, 1);
    return referenceRightAligned(text, width);
}

std::string referenceScientific(double value) {
    if (!std::isfinite(value)) return referenceNonFinite(value, 12);
    if (value == 0.0) return "  0.0000E+00";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 4);
    const std::string text(buf, res.ptr);
    const std::size_t e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    if (exponent < -99) return "  0.0000E+00";
    const int magnitude = std::abs(exponent);
    if (magnitude > 999) return std::string(12, '*');
    std::string field = text.substr(0, e);
    if (magnitude <= 99) field += 'E';
    field += exponent < 0 ? '-' : '+';
    if (magnitude > 99) field += static_cast<char>('0' + magnitude / 100);
    field += static_cast<char>('0' + magnitude / 10 % 10);
    field += static_cast<char>('0' + magnitude % 10);
    return referenceRightAligned(field, 12);
}

// Doubles that try the decimal rounding hard: any bit pattern, magnitudes of every size a report
// meets, values within a few units in the last place of a decimal half-way point (five significant
// digits, or two to four decimals), and exact binary halves.
class HardDoubles {
public:
    double next() {
        switch (pick_(rng_) % 5) {
            case 0: {
                const std::uint64_t bits = rng_();
                double v;
                std::memcpy(&v, &bits, sizeof v);
                return v;
            }
            case 1:
                return sign() * std::pow(10.0, uniform(-25.0, 30.0));
            case 2: {  // d.dddd5 * 10^k and its neighbours
                const double halfway =
                    (std::floor(uniform(10000.0, 100000.0)) + 0.5) * std::pow(10.0, pick_(rng_) % 40 - 24.0);
                return sign() * nudge(halfway);
            }
            case 3: {  // n.nn5 for the fixed fields
                const double scale = std::pow(10.0, pick_(rng_) % 4 + 1.0);
                return sign() * nudge((std::floor(uniform(0.0, 1e7)) + 0.5) / scale);
            }
            default:
                return sign() * std::ldexp(std::floor(uniform(0.0, 1e6)), -static_cast<int>(pick_(rng_) % 12));
        }
    }

private:
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    double sign() { return pick_(rng_) % 2 ? -1.0 : 1.0; }
    double nudge(double v) {
        for (int steps = static_cast<int>(pick_(rng_) % 5) - 2; steps != 0; steps += steps < 0 ? 1 : -1)
            v = std::nextafter(v, steps < 0 ? 0.0 : std::numeric_limits<double>::infinity());
        return v;
    }
    std::mt19937_64 rng_{20261214};
    std::uniform_int_distribution<unsigned> pick_{0, 1u << 30};
};

}  // namespace

TEST(FieldFormat, ScientificFields) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {1e100, "  1.0000+100"},
        {-0.00025, " -2.5000E-04"},
        {0.0012340, "  1.2340E-03"},
        {0.0, "  0.0000E+00"},
        {-0.0, "  0.0000E+00"},  // a negative zero prints like any other zero
        // Below 1.0000E-99, of either sign, a value is written as zero: a subnormal, a value with a
        // three-digit exponent, and the double 9.99995e-100, which lies below the half and rounds
        // down, while the next double up rounds up into 1.0000E-99.
        {1e-320, "  0.0000E+00"},
        {-1.5e-200, "  0.0000E+00"},
        {9.99995e-100, "  0.0000E+00"},
        {-9.999950000000002e-100, " -1.0000E-99"},
        {9.99996, "  1.0000E+01"},  // rounding carries into the exponent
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
    struct Case {
        double value;
        int width, decimals;
        const char* text;
    };
    const Case cases[] = {
        {0.35, 4, 2, "0.35"},
        {-0.35, 4, 2, "-.35"},  // the zero before the point gives way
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
        {2.345, 7, 1, "    2.3"},  // 2.345 lies below 2.35 in binary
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

TEST(FieldFormat, RoundsAtTheLastDigitExactlyLikeTheStandardConversion) {
    struct Case {
        double value;
        int width, decimals;
        const char* text;
    };
    const Case ties[] = {
        {0.125, 5, 2, " 0.12"},  // exact binary halves go to the even digit
        {0.375, 5, 2, " 0.38"},     {-2.5, 3, 0, " -2"},
        {1e-13, 9, 2, "     0.00"}, {-1e-13, 9, 2, "    -0.00"},  // a small negative value keeps its sign
        {-0.004, 5, 2, "-0.00"},    {0.995, 7, 2, "   0.99"},     // 0.995 lies below the half in binary
    };
    for (const auto& c : ties) EXPECT_EQ(fixedField(c.value, c.width, c.decimals), c.text) << c.value;
    EXPECT_EQ(scientificField(1.00005), "  1.0001E+00");  // just above the half in binary
    EXPECT_EQ(scientificField(99999.5), "  1.0000E+05");  // an exact half: up to the even digit, carried
    EXPECT_EQ(scientificField(99998.5), "  9.9998E+04");
    EXPECT_EQ(scientificField(std::nextafter(99999.5, 1e6)), "  1.0000E+05");
    EXPECT_EQ(scientificField(1e-18), "  1.0000E-18");

    HardDoubles values;
    int mismatches = 0;
    for (int i = 0; i < 2'000'000 && mismatches < 10; ++i) {
        const double v = values.next();
        const int width = 3 + i % 10;
        const int decimals = i % 11;
        if (scientificField(v) != referenceScientific(v)) {
            ++mismatches;
            ADD_FAILURE() << "scientific " << std::hexfloat << v << ": " << scientificField(v) << " against "
                          << referenceScientific(v);
        }
        if (fixedField(v, width, decimals) != referenceFixed(v, width, decimals)) {
            ++mismatches;
            ADD_FAILURE() << "fixed " << width << "." << decimals << " " << std::hexfloat << v << ": "
                          << fixedField(v, width, decimals) << " against " << referenceFixed(v, width, decimals);
        }
    }
}

// The edges of the formatter's shortcuts: values at and beside the powers of ten where the digit count
// changes, halves that carry into a new digit, and for each fixed field the reports use, the values
// where the rounding carries the field past its width, fills it exactly, or leaves only the zero
// before the point in the way. Each is checked a few units in the last place either side.
TEST(FieldFormat, EdgesOfTheFastPathsMatchTheStandardConversion) {
    std::vector<double> edges;
    for (int k = -18; k <= 26; ++k) {
        edges.push_back(std::pow(10.0, k));
        edges.push_back(9.99995 * std::pow(10.0, k));  // rounds up into the next power
        edges.push_back(1.00005 * std::pow(10.0, k));
    }
    struct Field {
        int width, decimals;
    };
    const Field fields[] = {{9, 2}, {8, 2}, {10, 2}, {7, 4}, {4, 2}, {7, 2}, {3, 0}};
    for (const Field& f : fields) {
        const double unit = std::pow(10.0, -f.decimals);
        for (int digits = 0; digits <= f.width; ++digits) {
            edges.push_back(std::pow(10.0, digits) - unit / 2);  // carries into one more whole digit
            edges.push_back(std::pow(10.0, digits) - unit);
        }
        edges.push_back(unit / 2);
        edges.push_back(1.0 - unit / 2);
    }
    int mismatches = 0;
    for (double edge : edges) {
        for (double sign : {1.0, -1.0}) {
            double v = sign * edge;
            for (int i = 0; i < 3; ++i) v = std::nextafter(v, 0.0);
            for (int step = 0; step < 7 && mismatches < 10; ++step, v = std::nextafter(v, sign * 1e300)) {
                if (scientificField(v) != referenceScientific(v)) {
                    ++mismatches;
                    ADD_FAILURE() << "scientific " << std::hexfloat << v << ": " << scientificField(v);
                }
                for (const Field& f : fields) {
                    if (fixedField(v, f.width, f.decimals) != referenceFixed(v, f.width, f.decimals)) {
                        ++mismatches;
                        ADD_FAILURE() << "fixed " << f.width << "." << f.decimals << " " << std::hexfloat << v << ": "
                                      << fixedField(v, f.width, f.decimals);
                    }
                }
            }
        }
    }
}

// Integer fields round halves away from zero, as std::llround does, by a shortcut below 2^52; values
// beyond, and those that are not finite, take the general way.
TEST(FieldFormat, IntegerSlotsRoundLikeLlround) {
    const double values[] = {0.5,  1.5,  2.5, -0.5, -1.5,         -2.5,   0.49999999999999994, -0.49999999999999994,
                             9.5,  -9.5, 3.0, -0.0, 0x1p52 - 0.5, 0x1p52, -0x1p52 - 1,         123456789.5,
                             1e17, -1e17};
    for (double v : values) {
        for (int width : {1, 3, 20}) {
            std::string row(static_cast<std::size_t>(width), ' ');
            const FieldSlot slot{FieldSlot::Kind::Integer, 0, width, 0};
            writeFields(row.data(), &slot, 1, &v, 1);
            EXPECT_EQ(row, integerField(std::llround(v), width)) << std::hexfloat << v << " in " << width;
        }
    }
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {1e18, -1e19, inf, std::nan("")}) {
        std::string row(5, ' ');
        const FieldSlot slot{FieldSlot::Kind::Integer, 0, 5, 0};
        writeFields(row.data(), &slot, 1, &v, 1);
        EXPECT_EQ(row, "*****") << v;
    }
}

namespace {

// What a reader of the reports takes back: a number, with E before a scientific field's exponent.
bool readsBack(const std::string& text, FieldSlot::Kind kind) {
    if (text.find_first_of("*NI") != std::string::npos) return false;  // asterisks, NaN, Inf(inity)
    return kind != FieldSlot::Kind::Scientific || text[8] == 'E';
}

}  // namespace

// A field holds a value exactly when the text written for it reads back: the limits of the reports'
// columns, either side of each, and the exponents of -99 to 99.
TEST(FieldFormat, AFieldHoldsAValueExactlyWhenItsTextReadsBack) {
    using Kind = FieldSlot::Kind;
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        Kind kind;
        int width, decimals;
        bool holds;
    };
    const Case cases[] = {
        // Coordinates of a result row (9 columns) and of a point block (8 columns), cm.
        {999999.99, Kind::Fixed, 9, 2, true},
        {999999.995, Kind::Fixed, 9, 2, true},  // below the half in binary
        {999999.996, Kind::Fixed, 9, 2, false},
        {-99999.99, Kind::Fixed, 9, 2, true},
        {-99999.996, Kind::Fixed, 9, 2, false},
        {-100000.0, Kind::Fixed, 9, 2, false},
        {99999.99, Kind::Fixed, 8, 2, true},
        {100000.0, Kind::Fixed, 8, 2, false},
        {-9999.99, Kind::Fixed, 8, 2, true},
        {-9999.995, Kind::Fixed, 8, 2, false},  // above the half in binary
        // Moduli (10 columns in English, 9 in Japanese), thicknesses (7), ratios (4), direction cosines.
        {9999999.99, Kind::Fixed, 10, 2, true},
        {1e7, Kind::Fixed, 10, 2, false},
        {999999.99, Kind::Fixed, 9, 2, true},
        {1e300, Kind::Fixed, 10, 2, false},
        {9999.99, Kind::Fixed, 7, 2, true},
        {10000.0, Kind::Fixed, 7, 2, false},
        {0.5, Kind::Fixed, 4, 2, true},
        {0.999, Kind::Fixed, 4, 2, true},
        {-1.0, Kind::Fixed, 7, 4, true},
        {1e-300, Kind::Fixed, 7, 4, true},
        {nan, Kind::Fixed, 7, 4, false},
        {inf, Kind::Fixed, 9, 2, false},
        // Layer numbers.
        {999.0, Kind::Integer, 3, 0, true},
        {999.5, Kind::Integer, 3, 0, false},
        {-99.0, Kind::Integer, 3, 0, true},
        {nan, Kind::Integer, 3, 0, false},
        // Results: a two-digit exponent, or zero (also for a value too small for two digits).
        {9.99994e99, Kind::Scientific, 12, 0, true},
        {9.99995e99, Kind::Scientific, 12, 0, false},
        {-1e100, Kind::Scientific, 12, 0, false},
        {1e-99, Kind::Scientific, 12, 0, true},
        {9.999951e-100, Kind::Scientific, 12, 0, true},
        {9.99995e-100, Kind::Scientific, 12, 0, true},
        {-3.1135e-300, Kind::Scientific, 12, 0, true},
        {1e-320, Kind::Scientific, 12, 0, true},
        {0.0, Kind::Scientific, 12, 0, true},
        {-0.0, Kind::Scientific, 12, 0, true},
        {nan, Kind::Scientific, 12, 0, false},
        {-inf, Kind::Scientific, 12, 0, false},
        {1.7976931348623157e308, Kind::Scientific, 12, 0, false},
    };
    for (const Case& c : cases) {
        const FieldSlot slot{c.kind, 0, c.width, c.decimals, 0};
        std::string text(static_cast<std::size_t>(c.width), ' ');
        writeFields(text.data(), &slot, 1, &c.value, 1);
        EXPECT_EQ(fieldHolds(slot, c.value), c.holds) << c.value << " written " << text;
        EXPECT_EQ(readsBack(text, c.kind), c.holds) << c.value << " written " << text;
        // The checks of whole rows, with their tests of the common values, say the same.
        const FieldChecks checks(&slot, 1, 0, 1);
        EXPECT_EQ(checks.firstValueNotHeld(&c.value, 1), c.holds ? -1 : 0) << c.value;
    }
}

// The first value of a row that its field does not hold, in the order of the values, whatever the
// order of the fields; checks of a row may leave out some of its values.
TEST(FieldFormat, FirstValueNotHeldIsTheLowestPlace) {
    const FieldSlot slots[] = {{FieldSlot::Kind::Scientific, 10, 12, 0, 2},
                               {FieldSlot::Kind::Fixed, 0, 9, 2, 0},
                               {FieldSlot::Kind::Scientific, 22, 12, 0, 1}};
    const double fine[] = {10.0, 1e-5, -2.5};
    const double late[] = {10.0, 1e-5, 1e100};
    const double both[] = {1e7, std::nan(""), 1e100};
    EXPECT_EQ(firstValueNotHeld(slots, 3, fine, 3), -1);
    EXPECT_EQ(firstValueNotHeld(slots, 3, late, 3), 2);
    EXPECT_EQ(firstValueNotHeld(slots, 3, both, 3), 0);
    // Checks of some of the values only.
    const FieldChecks fromOne(slots, 3, 1, 3);
    EXPECT_EQ(fromOne.firstValueNotHeld(fine, 3), -1);
    EXPECT_EQ(fromOne.firstValueNotHeld(late, 3), 2);
    EXPECT_EQ(fromOne.firstValueNotHeld(both, 3), 1);
}
