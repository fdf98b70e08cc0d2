// Integrand values that cannot be formed (overflowing exponentials deep below a layer top) count as 0.
#include <gtest/gtest.h>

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

}  // namespace
