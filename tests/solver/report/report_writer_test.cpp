#include "solver/report/report_writer.h"
#include "protocol/cp932.h"

#include <gtest/gtest.h>

#include "tests/solver/solver_run_support.h"

#include <string>
#include <vector>

using namespace torvi;

namespace {

std::vector<std::string> lines(const std::string& text) { return test::crlfLines(text); }

int titleLines(const std::vector<std::string>& ls) {
    int n = 0;
    for (const auto& l : ls) n += l.rfind("   ===", 0) == 0;
    return n;
}

// One layer of 30000 kgf/cm2 entered in unit system 1, held in MPa.
LayerProfileTable oneLayer() {
    LayerProfileTable t;
    t.E = {30000 * 0.0981};
    t.MU = {0.35};
    t.SLIP = {0.0};
    return t;
}

}  // namespace

TEST(ReportWriter, EnglishUnitSystemOneResultsFileWithOneLayerLoadAndPoint) {
    const ReportTexts texts = reportTexts(2);
    const ReportWriter w(texts, 1);
    std::string out;
    w.layerProfile(out, oneLayer(), 1);
    w.resultsHeading(out, false);
    CartRow row{};
    row[2] = 1e-3;  // Uz 0.1 cm
    row[5] = -0.5;  // STRz -0.5 MPa
    row[11] = -1e-4;
    w.resultRow(out, 0.1, 0.0, 0.05, row, false);

    const auto ls = lines(out);
    ASSERT_EQ(ls.size(), 12u);
    EXPECT_EQ(ls[0], " ");
    EXPECT_EQ(ls[1], "   ====  LAYER PROFILE ====");
    EXPECT_EQ(ls[2], " ");
    EXPECT_EQ(ls[5], "             (kgf/cm2)                    (cm)");
    EXPECT_EQ(ls[6], "      1       30000.00        0.35");  // the modulus converted back from MPa
    EXPECT_EQ(ls[7], " ");
    EXPECT_EQ(ls[8], "   ===== ANALYTICAL RESULTS =====");
    EXPECT_EQ(titleLines(ls), 2);
    const std::string& r = ls[11];
    ASSERT_EQ(r.size(), 210u);
    EXPECT_EQ(r.substr(0, 30), "    10.00      0.00      5.00 ");
    EXPECT_EQ(r.substr(54, 12), "  1.0000E-01");   // Uz in cm
    EXPECT_EQ(r.substr(90, 12), " -5.0968E+00");   // STRz in kgf/cm2
    EXPECT_EQ(r.substr(162, 12), " -1.0000E-04");  // EPSz as it is
    EXPECT_EQ(out.find(" \r\n \r\n"), std::string::npos);
}

TEST(ReportWriter, TotalsBlockAndUnitSystemsTwoAndThree) {
    for (int units : {2, 3}) {
        const ReportTexts texts = reportTexts(2);
        const ReportWriter w(texts, units);
        std::string out;
        LayerProfileTable t;
        t.E = {3000, 100};
        t.MU = {0.35, 0.4};
        t.H = {0.1};
        t.SLIP = {0.25, 0};
        w.layerProfile(out, t, 2);
        w.resultsHeading(out, true);
        CartRow row{};
        row[5] = -0.5;
        w.resultRow(out, 0, 0, 0, row, true);
        const auto ls = lines(out);
        ASSERT_EQ(ls.size(), 12u);  // two header lines, two layer rows
        EXPECT_EQ(ls[3].substr(0, 21), "   LAYER      YOUNG'S");
        EXPECT_EQ(ls[5], "      1        3000.00        0.35        10.00         0.25");
        EXPECT_EQ(ls[6], "      2         100.00        0.40");
        EXPECT_EQ(ls[8], "   ====  TOTAL STRESS AND DISPLACEMENT RESULTS  ====");
        EXPECT_EQ(ls[10].substr(70), "(MPa)       (MPa)       (MPa)       (MPa)       (MPa)       (MPa)");
        EXPECT_EQ(ls[11].substr(90, 12), " -5.0000E-01");
    }
}

TEST(ReportWriter, PrincipalValuesFileBlock) {
    for (int language : {1, 2}) {
        const ReportTexts texts = reportTexts(language);
        const ReportWriter w(texts, 1);
        std::string out;
        w.layerProfile(out, oneLayer(), 1);
        const PrincipalValues p = principalValues({0, 0, -1, 0, 0, 0}, 2943, 0.35);
        w.pointBlock(out, 0.1, 0, 0.05, p);
        const auto all = lines(out);
        const std::size_t profile = language == 2 ? 7 : 6;  // Japanese kgf header: two lines
        ASSERT_EQ(all.size(), profile + 21);
        EXPECT_EQ(titleLines(all), 1);
        std::vector<std::string> ls = all;  // indexed as in English from here on
        if (profile == 6) ls.insert(ls.begin(), std::string());
        EXPECT_EQ(ls[7], " ");
        EXPECT_EQ(ls[11], "                                  10.00      0.00      5.00");
        for (int k : {16, 17, 18}) EXPECT_EQ(ls[k].size(), 59u) << k;
        for (int k : {25, 26, 27}) EXPECT_EQ(ls[k].size(), 101u) << k;
        // Smallest principal stress -1 MPa in kgf/cm2; the largest shear first with its normal stress.
        EXPECT_EQ(ls[18].substr(7, 12), " -1.0194E+01");
        EXPECT_EQ(ls[25].substr(7, 12), "  5.0968E+00");
        EXPECT_EQ(ls[25].substr(62, 12), " -5.0968E+00");
        EXPECT_EQ(ls[20].size(), language == 2 ? 31u : 32u);  // the strain energy line
        EXPECT_TRUE(cp932ToUtf8(out).has_value());
    }
}

// The layer profile echoes the layers as read: a value too wide for its column (the modulus has 10
// columns in English and 9 in Japanese, in the report's unit; the thickness 7; the layer number 3) is
// written as asterisks across the column, and the row keeps its other values and its length.
TEST(ReportWriter, LayerProfileValuesTooWideForTheirColumnsAreAsterisks) {
    struct Case {
        int language, units;
        double E, H;  // of the first layer, MPa and m
        int nlread;
        int row;  // from 0
        const char* text;
    };
    const Case cases[] = {
        {2, 3, 1e6, 0.1, 2, 0, "      1     1000000.00        0.35        10.00         0.00"},
        {1, 3, 1e6, 0.1, 2, 0, "      1     *********        0.35        10.00          0.00"},
        {1, 3, 999999.99, 0.1, 2, 0, "      1     999999.99        0.35        10.00          0.00"},
        {2, 3, 1e300, 0.1, 2, 0, "      1     **********        0.35        10.00         0.00"},
        // 1000000 kgf/cm2
        {2, 1, 1e6 * 0.0981, 0.1, 2, 0, "      1     1000000.00        0.35        10.00         0.00"},
        {1, 1, 1e6 * 0.0981, 0.1, 2, 0, "      1     *********        0.35        10.00          0.00"},
        {2, 3, 3000, 99.9999, 2, 0, "      1        3000.00        0.35      9999.99         0.00"},
        {2, 3, 3000, 100.0, 2, 0, "      1        3000.00        0.35      *******         0.00"},
        {1, 3, 3000, 100.0, 2, 0, "      1       3000.00        0.35      *******          0.00"},
        {2, 3, 3000, 0.1, 999, 998, "    999        3000.00        0.35"},
        {2, 3, 3000, 0.1, 1000, 999, "    ***        3000.00        0.35"},
        {1, 3, 3000, 0.1, 1000, 999, "    ***       3000.00        0.35"},
    };
    for (const Case& c : cases) {
        const ReportTexts texts = reportTexts(c.language);
        const ReportWriter w(texts, c.units);
        const auto n = static_cast<std::size_t>(c.nlread);
        LayerProfileTable t;
        t.E.assign(n, 3000);
        t.MU.assign(n, 0.35);
        t.H.assign(n - 1, 0.1);
        t.SLIP.assign(n, 0);
        t.E[0] = c.E;
        t.H[0] = c.H;
        SCOPED_TRACE(::testing::Message() << "language " << c.language << ", units " << c.units << ", E " << c.E
                                          << ", H " << c.H << ", " << c.nlread << " layers");
        std::string out;
        w.layerProfile(out, t, c.nlread);
        const auto ls = lines(out);
        const std::size_t header = c.language == 2 && c.units == 1 ? 3 : 2;
        ASSERT_EQ(ls.size(), 3 + header + n);
        EXPECT_EQ(ls[3 + header + static_cast<std::size_t>(c.row)], c.text);
    }
}

// A point's coordinates have 9 columns in the result row and 8 in the point block of the
// principal-values file, which only the point-analysis solver writes.
TEST(ReportWriter, PointCoordinatesThatDoNotFitTheirColumns) {
    const ReportTexts texts = reportTexts(2);
    const ReportWriter w(texts, 3);
    struct Case {
        double x, y, z;
        bool results, principal;
    };  // m
    const Case cases[] = {
        {999.9999, -99.9999, 999.9999, true, true},
        {1000.0, 0, 0, true, false},
        {0, -100.0, 0, true, false},
        {0, 0, 9999.9999, true, false},
        {10000.0, 0, 0, false, false},
        {-1000.0, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(w.coordinatesHeld(c.x, c.y, c.z, false), c.results) << c.x << " " << c.y << " " << c.z;
        EXPECT_EQ(w.coordinatesHeld(c.x, c.y, c.z, true), c.principal) << c.x << " " << c.y << " " << c.z;
    }
}

// A value too small for a scientific field's two-digit exponent, once rounded to the field's five
// digits, is written as the field writes zero, and the row holds it: in the result rows (one load and
// totals) and in every scientific field of a point block (principal stresses and strains, strain
// energy, maximum shears with their strains and normal stresses), in both languages. The direction
// cosines (fixed, 4 decimals) write such a value as they write any value below half their last digit.
TEST(ReportWriter, ValuesTooSmallForATwoDigitExponentAreWrittenAsZero) {
    struct Case {
        double value;
        const char* scientific;  // a scientific field
        const char* cosine;      // a direction cosine
    };
    const Case cases[] = {
        {1e-100, "  0.0000E+00", " 0.0000"},
        {-1e-100, "  0.0000E+00", "-0.0000"},
        {9.99995e-100, "  0.0000E+00", " 0.0000"},            // below the half: 9.9999E-100
        {9.999950000000002e-100, "  1.0000E-99", " 0.0000"},  // the next double rounds up
        {5e-324, "  0.0000E+00", " 0.0000"},
        {0.0, "  0.0000E+00", " 0.0000"},
        {-0.0, "  0.0000E+00", " 0.0000"},
    };
    for (int language : {1, 2}) {
        const ReportTexts texts = reportTexts(language);
        const ReportWriter w(texts, 3);  // MPa: the stresses are written as they are
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "language " << language << ", " << std::hexfloat << c.value);
            // Stresses and strains of a result row: the 4th to the 15th scientific field.
            CartRow row{};
            for (std::size_t k = 3; k < row.size(); ++k) row[k] = c.value;
            for (const bool totals : {false, true}) {
                std::string out;
                w.resultRow(out, 0, 0, 0, row, totals);
                const auto ls = lines(out);
                ASSERT_EQ(ls.size(), 1u);
                for (std::size_t k = 3; k < row.size(); ++k)
                    EXPECT_EQ(ls[0].substr(30 + 12 * k, 12), c.scientific) << k;
                EXPECT_TRUE(w.resultsHeld(row, totals));
            }
            // Every value of a point block.
            PrincipalValues p;
            for (auto& values : p.PVAL) values.fill(c.value);
            for (auto& directions : p.PDIR)
                for (auto& d : directions) d.fill(c.value);
            p.SENERGY = c.value;
            std::string out;
            w.pointBlock(out, 0, 0, 0, p);
            int principalRows = 0, shearRows = 0, energyLines = 0;
            for (const std::string& l : lines(out)) {
                const auto expectFields = [&](std::initializer_list<std::size_t> at, std::size_t width,
                                              const char* text) {
                    for (const std::size_t i : at) EXPECT_EQ(l.substr(i, width), text) << l;
                };
                if (l.size() == 59 && l[5] != ' ') {  // a principal row
                    ++principalRows;
                    expectFields({7, 20}, 12, c.scientific);
                    expectFields({34, 43, 52}, 7, c.cosine);
                } else if (l.size() == 101) {  // a maximum-shear row
                    ++shearRows;
                    expectFields({7, 20, 62}, 12, c.scientific);
                    expectFields({34, 43, 52, 76, 85, 94}, 7, c.cosine);
                } else if (l.size() == (language == 2 ? 31u : 32u)) {  // the strain energy
                    ++energyLines;
                    EXPECT_EQ(l.substr(l.size() - 12), c.scientific);
                }
            }
            EXPECT_EQ(principalRows, 3);
            EXPECT_EQ(shearRows, 3);
            EXPECT_EQ(energyLines, 1);
            EXPECT_TRUE(w.principalValuesHeld(p));
        }
    }
}
