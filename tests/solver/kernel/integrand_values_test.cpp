// Integrand values that cannot be formed (overflowing exponentials deep below a layer top) count as 0,
// and the integrands read the slip compliances of their own load whatever was called before them.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "solver/kernel/near_surface_damping.h"
#include "tests/solver/kernel/kernel_test_support.h"

namespace {

using namespace torvi;
using namespace torvi::test;

TEST(IntegrandValues, InfiniteOrUndefinedValuesBecomeZero) {
    const double inf = std::numeric_limits<double>::infinity();
    VerticalPointFactors v;
    v.m = v.m2 = v.m3 = 1.0;
    v.J1a = v.J0r = v.J1r = 1.0;
    v.Sc = {inf, -inf, inf, 1.0};
    EXPECT_EQ(VerticalLoadResponse::componentValue(1, v, 1.0), 0.0);  // +inf
    EXPECT_EQ(VerticalLoadResponse::componentValue(2, v, 1.0), 0.0);  // -inf
    EXPECT_EQ(VerticalLoadResponse::componentValue(3, v, 0.0), 0.0);  // inf * 0
    EXPECT_EQ(VerticalLoadResponse::componentValue(4, v, 0.5), 0.5);
    HorizontalPointFactors h;
    h.m = h.m2 = h.m3 = 1.0;
    h.J1a = h.J0r = h.J1r = h.J2r = 1.0;
    h.Sc = {inf, 1.0, 1.0, 1.0, 1.0, 1.0};
    EXPECT_EQ(HorizontalLoadResponse::componentValue(1, h, 1.0), 0.0);
    h.r = 2.0;
    EXPECT_EQ(HorizontalLoadResponse::componentValue(10, h, 1.0), 0.0);
}

// Called first, after the response of their own load, or after that of a load with another radius
// ratio RMAX / a (other slip compliances), the integrands give the same bits.
// The damping factor exp(-(2^-n) m^2) has the bits it has with 2^-n from pow.
TEST(IntegrandValues, DampingFactorsHaveTheBitsOfTheirFormula) {
    for (int n = 0; n <= 60; ++n) {
        for (const double m2 : {0.0, 1e-300, 0.25, 3.0, 1234.5678, 1e6, 1e300}) {
            const double expected = std::exp(-(std::pow(2.0, -n) * m2));
            EXPECT_EQ(std::bit_cast<std::uint64_t>(dampingFactor(n, m2)), std::bit_cast<std::uint64_t>(expected))
                << n << " " << m2;
        }
    }
}

TEST(IntegrandValues, SlipCompliancesAreThoseOfTheLoadOfTheCall) {
    const LayerTable layers = makeLayers({3000.0, 300.0, 60.0}, {0.35, 0.4, 0.45}, {0.15, 0.3}, {0.3, 0.5});
    PairGeometry g;
    g.dx = 0.2;
    g.lay = 2;
    g.zloc = 0.05;
    PairGeometry other = g;
    other.rmax = 0.3;
    const auto values = [&](const PairGeometry* before) {
        VerticalLoadResponse vertical(layers, 3, {KernelPath::Literal});
        HorizontalLoadResponse horizontal(layers, 3, {KernelPath::Literal});
        if (before != nullptr) {
            IntegrationContext c = makeContext(*before);
            vertical.components(c);
            horizontal.components(c);
        }
        IntegrationContext ctx = makeContext(g);
        std::vector<std::uint64_t> v;
        for (const double m : {0.5, 3.0, 20.0}) {
            for (ctx.ICV = 1; ctx.ICV <= VerticalLoadResponse::kIntegrals; ++ctx.ICV)
                v.push_back(std::bit_cast<std::uint64_t>(vertical.integrand(ctx, m)));
            for (ctx.ICH = 1; ctx.ICH <= HorizontalLoadResponse::kIntegrals; ++ctx.ICH)
                v.push_back(std::bit_cast<std::uint64_t>(horizontal.integrand(ctx, m)));
        }
        return v;
    };
    const std::vector<std::uint64_t> afterOwnLoad = values(&g);
    EXPECT_TRUE(values(nullptr) == afterOwnLoad) << "called first";
    EXPECT_TRUE(values(&other) == afterOwnLoad) << "called after another load";
}

}  // namespace
