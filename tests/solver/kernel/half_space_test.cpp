// The layered kernel on a homogeneous half-space, against the closed forms on the load axis.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/solver/kernel/kernel_test_support.h"

namespace {

using namespace torvi;
using namespace torvi::test;

constexpr double kA = 0.15;
constexpr double kTop = 0.3;  // thickness of the top layer; the subgrade has the same material

// One layer over a subgrade of the same material; the point at global depth Z on the load axis.
PairGeometry axisPoint(double Z, double pres) {
    PairGeometry g;
    g.a = kA;
    g.rmax = kA;
    g.pres = pres;
    g.lay = Z <= kTop ? 1 : 2;
    g.zloc = Z <= kTop ? Z : Z - kTop;
    return g;
}

double toleranceAt(const PairGeometry& g) { return g.zloc > 0.1 ? 1e-8 : 1e-4; }

TEST(HalfSpace, VerticalLoadOnTheAxis) {
    const double p = 0.7;
    for (const double nu : {0.25, 0.35, 0.5}) {
        const double E = 120.0;
        LayeredKernel kernel(makeLayers({E, E}, {nu, nu}, {kTop}), 2);
        for (const double Z : {0.0, 0.05, 0.1001, 0.2, 0.5, 1.0, 2.0}) {
            const PairGeometry g = axisPoint(Z, p);
            IntegrationContext ctx = makeContext(g);
            const CylRow v = kernel.verticalComponents(ctx);
            const AxisVertical ref = halfSpaceAxisVertical(p, kA, E, nu, Z);
            const double tol = toleranceAt(g);
            SCOPED_TRACE(testing::Message() << "nu " << nu << " Z " << Z);
            EXPECT_NEAR(v[5], ref.sz, tol * std::fabs(ref.sz) + 1e-12 * p);
            EXPECT_NEAR(v[3], ref.sr, tol * std::fabs(ref.sr) + 1e-12 * p);
            EXPECT_NEAR(v[4], ref.sr, tol * std::fabs(ref.sr) + 1e-12 * p);
            EXPECT_NEAR(v[2], ref.uz, tol * ref.uz);
            // Axial symmetry: no radial displacement or shear on the axis, no tangential components anywhere.
            EXPECT_NEAR(v[0], 0.0, 1e-12 * ref.uz);
            EXPECT_NEAR(v[7], 0.0, 1e-12 * p);
            EXPECT_EQ(v[1], 0.0);
            EXPECT_EQ(v[6], 0.0);
            EXPECT_EQ(v[8], 0.0);
        }
    }
}

TEST(HalfSpace, HorizontalLoadOnTheAxis) {
    const double q = 0.3, E = 250.0, nu = 0.3;
    LayeredKernel kernel(makeLayers({E, E}, {nu, nu}, {kTop}), 2);
    for (const double Z : {0.0, 0.05, 0.1001, 0.2, 0.5, 1.0, 2.0}) {
        const PairGeometry g = axisPoint(Z, q);
        IntegrationContext ctx = makeContext(g);
        CylRow err{};
        const CylRow h = kernel.horizontalComponents(ctx, &err);
        const double ref = halfSpaceAxisShear(q, kA, Z);
        SCOPED_TRACE(testing::Message() << "Z " << Z);
        EXPECT_NEAR(h[7], ref, toleranceAt(g) * std::fabs(ref) + 1e-12 * q);
        for (const int k : {3, 4, 5, 6}) EXPECT_NEAR(h[static_cast<std::size_t>(k)], 0.0, 1e-10 * q) << "stress " << k;
        EXPECT_NEAR(h[2], 0.0, 1e-12 * q * kA / E);
        EXPECT_EQ(h[8], 0.0);  // SINPHI = 0 on the axis
        if (Z == 0.0) {
            const double ux = halfSpaceSurfaceCentreShift(q, kA, E, nu);
            EXPECT_NEAR(h[0], ux, 1e-6 * ux);
        }
    }
}

// A small load radius under a thick top layer: m h / a passes 710 well inside the range of the damped
// integrals, where the horizontal transfer matrices must not overflow.
TEST(HalfSpace, SmallRadiusUnderThickTopLayer) {
    const double q = 0.5, E = 300.0, nu = 0.35;
    LayeredKernel kernel(makeLayers({E, E}, {nu, nu}, {1.0}), 2);
    for (const double a : {0.05, 0.01}) {
        PairGeometry g;
        g.a = a;
        g.rmax = a;
        g.pres = q;
        IntegrationContext ctx = makeContext(g);
        const double ref = halfSpaceSurfaceCentreShift(q, a, E, nu);
        EXPECT_NEAR(kernel.horizontalComponents(ctx)[0], ref, 1e-6 * ref) << "a " << a;
    }
}

// The damped pair (vertical) or quadruple (horizontal) is used within 0.1 m below the top of any layer,
// and for a depth that is not a number.
TEST(HalfSpace, NearLayerTopSelectsTheDampedIntegrals) {
    LayeredKernel kernel(makeLayers({500.0, 100.0}, {0.35, 0.4}, {0.3}), 2);
    const struct {
        int lay;
        double zloc;
        bool damped;
    } cases[] = {{1, 0.0999, true},
                 {1, 0.1001, false},
                 {2, 0.05, true},
                 {2, 0.2, false},
                 {1, std::numeric_limits<double>::quiet_NaN(), true}};
    for (const auto& c : cases) {
        PairGeometry g;
        g.lay = c.lay;
        g.zloc = c.zloc;
        g.dx = 0.1;
        IntegrationContext ctx = makeContext(g);
        ctx.NDAMP = -1;
        kernel.verticalComponents(ctx);
        EXPECT_EQ(ctx.NDAMP, c.damped ? 10 : -1) << c.lay << " " << c.zloc;
        ctx.NDAMP = -1;
        kernel.horizontalComponents(ctx);
        EXPECT_EQ(ctx.NDAMP, c.damped ? 12 : -1) << c.lay << " " << c.zloc;
    }
}

}  // namespace
