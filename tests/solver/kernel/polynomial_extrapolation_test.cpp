/*
 * These tests cover polynomial interpolation over float samples and the search for the smallest
 * entry. interpolatePolynomial returns a value and an error estimate at a target abscissa.
 * Repeated abscissae make it throw SolverStop with a fixed message and fixed console text.
 * indexOfSmallest returns a 1-based position.
 */
#include "solver/kernel/polynomial_extrapolation.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "solver/kernel/solver_stop.h"

namespace {

using torvi::indexOfSmallest;
using torvi::interpolatePolynomial;

// Four points fix a cubic, so both extrapolation to zero and evaluation between the points must
// reproduce it to within float rounding.
TEST(PolynomialExtrapolation, ReproducesCubicThroughDampingAbscissae) {
    // The four abscissae of the horizontal-load sequence, 2^-9 .. 2^-12.
    const std::array<float, 4> x{1.0f / 512, 1.0f / 1024, 1.0f / 2048, 1.0f / 4096};
    const struct {
        double c0, c1, c2, c3;
    } polys[] = {{0.25, -3.0, 40.0, -900.0}, {-1.5e-3, 2.0e-2, 7.0, 1.0e3}, {1.0, 0.0, 0.0, 0.0}};
    for (const auto& p : polys) {
        std::array<float, 4> y{};
        for (std::size_t i = 0; i < 4; ++i) {
            const double t = x[i];
            y[i] = static_cast<float>(p.c0 + t * (p.c1 + t * (p.c2 + t * p.c3)));
        }
        const auto r = interpolatePolynomial(x, y, 0.0f);
        EXPECT_NEAR(r.value, p.c0, 4e-7 * std::fabs(p.c0)) << p.c0;
        // The same polynomial evaluated between the points.
        const double t = 3.0 / 4096;
        EXPECT_NEAR(interpolatePolynomial(x, y, static_cast<float>(t)).value, p.c0 + t * (p.c1 + t * (p.c2 + t * p.c3)),
                    4e-7 * std::fabs(p.c0));
    }
}

TEST(PolynomialExtrapolation, TwoPointsGiveTheLinearExtrapolation) {
    const std::array<float, 2> x{1.0f / 512, 1.0f / 1024};
    const std::array<float, 2> y{0.75f, 0.8125f};
    const auto r = interpolatePolynomial(x, y, 0.0f);
    // From x = 2h and h, extrapolation to zero gives 2 * 0.8125 - 0.75 = 0.875. The error is the
    // last correction, 0.0625. Both are exact in float.
    EXPECT_EQ(r.value, 2 * y[1] - y[0]);
    EXPECT_EQ(r.error, y[1] - y[0]);
    const std::array<float, 2> same{0.3f, 0.3f};
    const auto s = interpolatePolynomial(x, same, 0.0f);
    EXPECT_EQ(s.value, 0.3f);
    EXPECT_EQ(s.error, 0.0f);
}

TEST(PolynomialExtrapolation, EqualAbscissaeStopTheRun) {
    // 0.5 appears twice, which would make a divided difference divide by zero.
    const std::array<float, 3> x{0.5f, 0.25f, 0.5f};
    const std::array<float, 3> y{1.0f, 2.0f, 3.0f};
    try {
        interpolatePolynomial(x, y, 0.0f);
        FAIL() << "no stop";
    } catch (const torvi::SolverStop& stop) {
        EXPECT_STREQ(stop.what(), "polint: calculation failure");
        EXPECT_EQ(stop.consoleLines(), " nrerror: polint: calculation failure\nprogram terminated by nrerror\n");
    }
}

TEST(PolynomialExtrapolation, IndexOfSmallestTakesTheFirstOfEqualSmallest) {
    const std::array<float, 5> v{3.0f, 1.0f, 2.0f, 1.0f, 5.0f};
    // The smallest value, 1, sits at 1-based positions 2 and 4, and the first of them is returned.
    EXPECT_EQ(indexOfSmallest(v), 2);
    const std::array<float, 1> one{7.0f};
    EXPECT_EQ(indexOfSmallest(one), 1);
}

}  // namespace
