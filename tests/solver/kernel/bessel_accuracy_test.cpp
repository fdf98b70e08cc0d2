// J0, J1 and J2 of the kernel (solver/kernel/bessel.h) against quadruple precision (libquadmath's j0q,
// j1q and jnq), on a table of argument ranges that covers every argument the response integrals can
// meet, the range edges of the evaluation, and points at and within 1e-12 of the zeros of each
// function. Each value must lie within max(1e-15 |J|, 1e-16) of the reference, and over the table the
// worst error, in units of that limit, must be no worse than the C library's j0, j1 and jn(2, x) at
// the same points. The table's figures are printed.
#include <gtest/gtest.h>
#include <math.h>
#include <quadmath.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "solver/kernel/bessel.h"
#include "solver/kernel/de_quadrature.h"
#include "solver/kernel/response_integrals.h"

namespace torvi {
namespace {

using Quad = __float128;

// The largest ratio r/a of a point's distance from a load to the load's radius that the table covers:
// a point 100 m from a load of 10 cm radius.
constexpr double kLargestRadiusRatio = 1000;

// The largest abscissa m of the response integrals: their quadrature walked through with an integrand
// that never converges, so that every pass of its tail correction is taken.
double largestAbscissa() {
    double most = 0;
    for (const double tiny : {kVerticalTiny, kHorizontalTiny}) {
        const OscillatoryDEQuadrature quadrature(kResponseTableLength, tiny, kResponseEps);
        quadrature.integrate([&](double m) {
            most = std::max(most, m);
            return 1.0;
        });
    }
    return most;
}

// A zero of J_order near x, refined by Newton's method in quadruple precision.
Quad zeroOf(int order, Quad x) {
    for (int k = 0; k < 8; ++k) {
        const Quad J0 = j0q(x), J1 = j1q(x);
        if (order == 0) x += J0 / J1;  // J0' = -J1
        if (order == 1) x -= J1 / (J0 - J1 / x);
        if (order == 2) {
            const Quad J2 = 2 * J1 / x - J0;
            x -= J2 / (J1 - 2 * J2 / x);
        }
    }
    return x;
}

// The s-th zero of J_order (McMahon's expansion, then Newton).
Quad zero(int order, int s) {
    const Quad mu = 4 * order * order;
    const Quad beta = (s + static_cast<Quad>(order) / 2 - static_cast<Quad>(0.25)) * 4 * atanq(1);
    const Quad b8 = 8 * beta;
    return zeroOf(order, beta - (mu - 1) / b8 - 4 * (mu - 1) * (7 * mu - 31) / (3 * b8 * b8 * b8));
}

// Error of v in units of max(1e-15 |J|, 1e-16), J the reference.
double inLimits(double v, Quad J) {
    const double error = static_cast<double>(fabsq(static_cast<Quad>(v) - J));
    return error / std::max(1e-15 * std::fabs(static_cast<double>(J)), 1e-16);
}

struct Worst {
    std::array<double, 3> ours{}, library{};  // J0, J1, J2
    std::array<double, 3> oursAt{};
};

// Checks every argument; returns the worst errors of both implementations.
Worst check(const std::vector<double>& xs, const std::string& row) {
    Worst w;
    int reported = 0;
    for (const double x : xs) {
        const Quad q = x;
        const std::array<Quad, 3> reference{j0q(q), j1q(q), jnq(2, q)};
        const bessel::J01 j = bessel::j0AndJ1(x);
        const std::array<double, 3> ours{j.J0, j.J1, bessel::j2From(x, j.J0, j.J1)};
        const std::array<double, 3> library{::j0(x), ::j1(x), ::jn(2, x)};
        for (std::size_t f = 0; f < 3; ++f) {
            const double e = inLimits(ours[f], reference[f]);
            if (e > w.ours[f]) {
                w.ours[f] = e;
                w.oursAt[f] = x;
            }
            w.library[f] = std::max(w.library[f], inLimits(library[f], reference[f]));
            if (!(e <= 1) && reported++ < 10) {
                char ref[48];
                quadmath_snprintf(ref, sizeof ref, "%.25Qe", reference[f]);
                ADD_FAILURE() << row << ": J" << f << "(" << x << ") = " << ours[f] << ", exact " << ref << ": " << e
                              << " of the limit";
            }
        }
    }
    return w;
}

struct Row {
    std::string name;
    std::vector<double> xs;
};

std::vector<Row> table() {
    std::mt19937_64 draw(2026);
    const auto uniform = [&] { return static_cast<double>(draw() >> 11) * 0x1p-53; };
    const auto linear = [&](double lo, double hi, int n) {
        std::vector<double> xs;
        for (int k = 0; k < n; ++k) xs.push_back(lo + (hi - lo) * uniform());
        return xs;
    };
    const auto logarithmic = [&](double lo, double hi, int n) {
        std::vector<double> xs;
        for (int k = 0; k < n; ++k) xs.push_back(lo * std::pow(hi / lo, uniform()));
        return xs;
    };
    const double m = largestAbscissa();
    const double xMax = m * kLargestRadiusRatio;
    char top[96];
    std::snprintf(top, sizeof top, "[%.0f, %.3g): m up to %.1f, r/a up to %.0f", m, xMax, m, kLargestRadiusRatio);

    std::vector<Row> rows;
    rows.push_back({"0 and subnormal", {0.0, 0x1p-1074, 1e-310, 0x1p-1022}});
    rows.push_back({"[1e-300, 1e-8)", logarithmic(1e-300, 1e-8, 500)});
    rows.push_back({"[1e-8, 1)", logarithmic(1e-8, 1, 1500)});
    rows.push_back({"[0, 1)", linear(0, 1, 1500)});
    for (const double lo : {1.0, 2.0, 4.0, 8.0}) {
        char name[32];
        std::snprintf(name, sizeof name, "[%.0f, %.0f)", lo, 2 * lo);
        rows.push_back({name, linear(lo, 2 * lo, 1500)});
    }
    rows.push_back({"[16, 64)", linear(16, 64, 1500)});
    rows.push_back({"[64, m)", logarithmic(64, m, 1500)});
    rows.push_back({top, logarithmic(m, xMax, 1500)});
    rows.push_back({"[2^22, 2^30) (beyond)", logarithmic(0x1p22, 0x1p30, 300)});
    // Either side of every edge of the evaluation's ranges.
    Row edges{"range edges", {}};
    std::vector<double> at{0x1p22};
    for (int e = 1; e <= 16; ++e) at.push_back(e);
    for (const double a : at) edges.xs.insert(edges.xs.end(), {std::nextafter(a, 0.0), a, std::nextafter(a, 1e300)});
    rows.push_back(edges);
    // At and within 1e-12 of zeros: the first 40 of each function, then zeros spread up to xMax.
    std::vector<int> numbers;
    for (int s = 1; s <= 40; ++s) numbers.push_back(s);
    for (double s = 60; s < xMax / M_PI; s *= 2.5) numbers.push_back(static_cast<int>(s));
    numbers.push_back(static_cast<int>(xMax / M_PI) - 1);
    for (int order = 0; order <= 2; ++order) {
        Row near{"zeros of J" + std::to_string(order), {}};
        for (const int s : numbers) {
            const double z = static_cast<double>(zero(order, s));
            near.xs.insert(near.xs.end(), {z, std::nextafter(z, 0.0), std::nextafter(z, 1e300)});
            for (int k = 0; k < 6; ++k) near.xs.push_back(z + (2 * uniform() - 1) * 1e-12);
        }
        rows.push_back(near);
    }
    return rows;
}

TEST(BesselFunctions, StayWithinTheirLimitsAndNoFurtherThanTheCLibrary) {
    Worst all;
    std::printf("  %-52s %6s   %-23s   %-23s\n", "arguments", "points", "ours J0 / J1 / J2", "C library J0 / J1 / J2");
    for (const Row& row : table()) {
        const Worst w = check(row.xs, row.name);
        std::printf("  %-52s %6zu   %.3f / %.3f / %.3f   %.3f / %.3f / %.3f\n", row.name.c_str(), row.xs.size(),
                    w.ours[0], w.ours[1], w.ours[2], w.library[0], w.library[1], w.library[2]);
        for (std::size_t f = 0; f < 3; ++f) {
            if (w.ours[f] > all.ours[f]) {
                all.ours[f] = w.ours[f];
                all.oursAt[f] = w.oursAt[f];
            }
            all.library[f] = std::max(all.library[f], w.library[f]);
        }
    }
    std::printf("  %-52s %6s   %.3f / %.3f / %.3f   %.3f / %.3f / %.3f\n", "worst", "", all.ours[0], all.ours[1],
                all.ours[2], all.library[0], all.library[1], all.library[2]);
    for (std::size_t f = 0; f < 3; ++f)
        EXPECT_LE(all.ours[f], all.library[f])
            << "J" << f << " at " << all.oursAt[f] << " is further from the exact value "
            << "than the C library's worst";
}

// Signs and the limits: J0 and J2 are even, J1 odd; at 0 the values are 1, 0, 0, at infinity 0, and a
// NaN gives NaN.
TEST(BesselFunctions, KeepTheirSymmetryAndLimits) {
    for (const double x : {1e-9, 0.5, 1.5, 7.25, 15.999, 16.0, 123.4, 3e6, 5e9}) {
        const bessel::J01 p = bessel::j0AndJ1(x), n = bessel::j0AndJ1(-x);
        EXPECT_EQ(n.J0, p.J0) << x;
        EXPECT_EQ(n.J1, -p.J1) << x;
        EXPECT_EQ(bessel::j2From(-x, n.J0, n.J1), bessel::j2From(x, p.J0, p.J1)) << x;
    }
    const bessel::J01 at0 = bessel::j0AndJ1(0.0);
    EXPECT_EQ(at0.J0, 1.0);
    EXPECT_EQ(at0.J1, 0.0);
    EXPECT_EQ(bessel::j2From(0.0, at0.J0, at0.J1), 0.0);
    for (const double x : {HUGE_VAL, -HUGE_VAL}) {
        const bessel::J01 j = bessel::j0AndJ1(x);
        EXPECT_EQ(j.J0, 0.0);
        EXPECT_EQ(j.J1, 0.0);
        EXPECT_EQ(bessel::j2From(x, j.J0, j.J1), 0.0);
    }
    const bessel::J01 nan = bessel::j0AndJ1(NAN);
    EXPECT_TRUE(std::isnan(nan.J0) && std::isnan(nan.J1) && std::isnan(bessel::j2From(NAN, nan.J0, nan.J1)));
}

}  // namespace
}  // namespace torvi
