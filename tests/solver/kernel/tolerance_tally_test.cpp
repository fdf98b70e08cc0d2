// Integrals that do not reach their requested accuracy are counted, once per integral whether it is
// plain or damped and extrapolated; integrals that reach it are not.
#include "solver/kernel/tolerance_tally.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "solver/kernel/bessel.h"
#include "solver/kernel/de_quadrature.h"
#include "solver/kernel/near_surface_damping.h"

namespace {

using namespace torvi;

TEST(ToleranceTally, CountsEachIntegralShortOfItsAccuracyOnce) {
    const OscillatoryDEQuadrature full(10000, 2.22507385851e-308, 1e-8);
    const OscillatoryDEQuadrature tooShort(60, 2.22507385851e-308, 1e-8);  // runs out on J0
    const std::function<double(double)> j0 = [](double m) { return bessel::J0(m); };
    constexpr std::array<int, 4> exponents{9, 10, 11, 12};
    struct Case {
        const char* name;
        const OscillatoryDEQuadrature& quadrature;
        double ZA;  // 0: damped near the layer top; 10: plain
        std::uint64_t counted;
    };
    const Case cases[] = {
        {"plain, accuracy reached", full, 10.0, 0},
        {"damped, accuracy reached", full, 0.0, 0},
        {"plain, table runs out", tooShort, 10.0, 3},
        {"damped, every quadrature runs out", tooShort, 0.0, 3},
    };
    for (const Case& c : cases) {
        IntegrationContext ctx;
        ctx.ALOAD = 0.15;
        ctx.ZA = c.ZA;
        std::array<double, 4> I{}, e{};
        resetIntegralsShortOfTolerance();
        integrateEach(ctx, &IntegrationContext::ICV, c.quadrature, j0, exponents, I, e);
        EXPECT_EQ(integralsShortOfTolerance(), c.counted) << c.name;
    }
    resetIntegralsShortOfTolerance();
}

}  // namespace
