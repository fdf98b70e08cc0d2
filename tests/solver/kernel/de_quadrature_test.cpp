#include "solver/kernel/de_quadrature.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

#include "solver/kernel/bessel.h"

namespace {

using torvi::OscillatoryDEQuadrature;
namespace bessel = torvi::bessel;

// The solver's table: 10000 entries, underflow threshold just above the smallest normal double, 1e-8.
const OscillatoryDEQuadrature& solverTable() {
    static const OscillatoryDEQuadrature q(10000, 2.22507385851e-308, 1e-8);
    return q;
}

struct IntegralCase {
    const char* name;
    std::function<double(double)> f;
    double omega;
    double exact;
    double tolerance;  // relative, absolute when exact is 0
};

TEST(OscillatoryDEQuadrature, KnownIntegralsOverHalfLine) {
    const IntegralCase cases[] = {
        {"exp(-x) sin x", [](double x) { return std::exp(-x) * std::sin(x); }, 1.0, 0.5, 1e-8},
        {"sin(x)/x", [](double x) { return x == 0 ? 1.0 : std::sin(x) / x; }, 1.0, std::numbers::pi / 2, 1e-8},
        {"J0(x)", [](double x) { return bessel::J0(x); }, 1.0, 1.0, 1e-8},
        // Weber's discontinuous integral; the frequency is the base frequency of J1(x) J0(r x), whose
        // parts oscillate with 1 + r and 1 - r.
        {"J1(x) J0(x/2)", [](double x) { return bessel::J1(x) * bessel::J0(0.5 * x); }, 0.5, 1.0, 1e-8},
        {"J1(x) J0(2x)", [](double x) { return bessel::J1(x) * bessel::J0(2 * x); }, 1.0, 0.0, 1e-8},
        // At r = 1 the integrand has a non-oscillating 1/x^2 part, which a Fourier-type formula resolves
        // only to about 1e-4.
        {"J1(x) J0(x)", [](double x) { return bessel::J1(x) * bessel::J0(x); }, 2.0, 0.5, 1e-3},
    };
    for (const auto& c : cases) {
        const auto r = solverTable().integrate(c.f, 0.0, c.omega);
        const double scale = c.exact == 0.0 ? 1.0 : std::fabs(c.exact);
        EXPECT_NEAR(r.value, c.exact, c.tolerance * scale) << c.name;
        EXPECT_GT(r.error, 0.0) << c.name;
    }
}

TEST(OscillatoryDEQuadrature, TableHeaderForTheSolverAccuracy) {
    const torvi::DETable& t = solverTable().table();
    EXPECT_EQ(t.tail.size(), 9u);  // terms of the tail correction for eps = 1e-8
    EXPECT_EQ(t.tailPasses, 100);
    EXPECT_EQ(t.eps, 1e-8);
    // The refinement stays inside the 10000 numbers of the table: 9 pairs and 6 header numbers before
    // the nodes, three numbers a node.
    EXPECT_EQ(t.nodes.size(), (10000u - 24 + 2) / 3);
    EXPECT_GT(t.levelNodes, 0);
    EXPECT_LT(t.lastNode, static_cast<int>(t.nodes.size()));
}

TEST(OscillatoryDEQuadrature, ExhaustedTableGivesNegativeErrorEstimate) {
    // Sampled on the zeros of sin x, the part cos(2x)/x of J1(x) J0(x) never alternates: the error test
    // cannot pass before the table runs out.
    auto f = [](double x) { return bessel::J1(x) * bessel::J0(x); };
    EXPECT_LT(solverTable().integrate(f, 0.0, 1.0).error, 0.0);
    // A short table runs out on an integrand that the full table handles.
    const OscillatoryDEQuadrature shortTable(60, 2.22507385851e-308, 1e-8);
    auto g = [](double x) { return bessel::J0(x); };
    EXPECT_LT(shortTable.integrate(g, 0.0, 1.0).error, 0.0);
}

TEST(OscillatoryDEQuadrature, LowerLimitAndFrequency) {
    // Integral of exp(-x) cos(3x) over [1, inf) = exp(-1) (cos 3 - 3 sin 3) / 10.
    auto f = [](double x) { return std::exp(-x) * std::cos(3 * x); };
    const double exact = std::exp(-1.0) * (std::cos(3.0) - 3 * std::sin(3.0)) / 10;
    EXPECT_NEAR(solverTable().integrate(f, 1.0, 3.0).value, exact, 1e-8 * std::fabs(exact));
}

// Integrals taken together give the bits each gives alone, however differently they end: a smooth
// integrand that stops after the first levels, slowly decaying ones that need the tail correction, one
// that never meets its tolerance, a zero, and one whose values are not numbers.
TEST(OscillatoryDEQuadrature, IntegralsTakenTogetherHaveTheirOwnBits) {
    const std::vector<std::function<double(double)>> integrands{
        [](double x) { return std::exp(-x) * std::sin(x); },
        [](double x) { return bessel::J0(x); },
        [](double x) { return bessel::J1(x) * bessel::J0(0.5 * x); },
        [](double x) { return bessel::J1(x) * bessel::J0(x); },
        [](double x) { return x * std::exp(-0.01 * x * x) * bessel::J0(3 * x); },
        [](double) { return 0.0; },
        [](double x) { return x > 5 ? std::nan("") : bessel::J1(2 * x); },
        [](double x) { return std::exp(-x) * std::cos(3 * x); },
    };
    const auto sameBits = [](const torvi::QuadratureResult& a, const torvi::QuadratureResult& b) {
        return std::bit_cast<std::uint64_t>(a.value) == std::bit_cast<std::uint64_t>(b.value) &&
               std::bit_cast<std::uint64_t>(a.error) == std::bit_cast<std::uint64_t>(b.error);
    };
    const OscillatoryDEQuadrature shortTable(60, 2.22507385851e-308, 1e-8);
    for (const OscillatoryDEQuadrature* q : {&solverTable(), &shortTable}) {
        for (const auto& [a, omega] : {std::pair{0.0, 1.0}, std::pair{1.0, 3.0}}) {
            constexpr std::size_t N = 8;
            ASSERT_EQ(integrands.size(), N);
            std::array<torvi::QuadratureResult, N> together;
            int evaluations = 0;
            q->integrateTogether<N>(
                [&](double x, std::array<double, N>& v) {
                    ++evaluations;
                    for (std::size_t k = 0; k < N; ++k) v[k] = integrands[k](x);
                },
                together, a, omega);
            int alone = 0;
            for (std::size_t k = 0; k < integrands.size(); ++k) {
                const auto counted = [&](double x) {
                    ++alone;
                    return integrands[k](x);
                };
                EXPECT_TRUE(sameBits(together[k], q->integrate(counted, a, omega))) << k << " a " << a;
            }
            EXPECT_LT(evaluations, alone);  // the abscissae in common were evaluated once
        }
    }
}

}  // namespace
