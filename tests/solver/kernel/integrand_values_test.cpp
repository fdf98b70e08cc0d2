// Integrand values that cannot be formed (overflowing exponentials deep below a layer top) count as 0.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

TEST(IntegrandValues, DeepPointsAtLargeWaveNumbersGiveFiniteValues) {
    const LayerTable layers = makeLayers({3000.0, 300.0, 60.0}, {0.35, 0.4, 0.45}, {0.15, 0.3});
    VerticalLoadResponse vertical(layers, 3, KernelPath::Literal);
    HorizontalLoadResponse horizontal(layers, 3, KernelPath::Literal);
    PairGeometry g;
    g.dx = 0.2;
    g.lay = 3;
    g.zloc = 2.0;  // m z passes 709 from m = 54 on
    IntegrationContext ctx = makeContext(g);
    IntegrationContext dummy = ctx;
    vertical.VVELKA(dummy);  // sets the slip compliances of the load
    horizontal.VELKA(dummy);
    for (const double m : {10.0, 60.0, 200.0, 1e4}) {
        for (int k = 1; k <= 6; ++k) {
            ctx.ICV = k;
            EXPECT_TRUE(std::isfinite(vertical.F21(ctx, m))) << m << " " << k;
        }
        for (int k = 1; k <= 10; ++k) {
            ctx.ICH = k;
            EXPECT_TRUE(std::isfinite(horizontal.F11(ctx, m))) << m << " " << k;
        }
    }
}

}  // namespace
