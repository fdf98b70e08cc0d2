// Both load parts off the load axis against the Boussinesq and Cerruti point-force solutions integrated
// over the loaded circle.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/solver/kernel/kernel_test_support.h"
#include "tests/solver/kernel/point_force_reference.h"

namespace {

using namespace torvi;
using namespace torvi::test;

// Both load parts are checked at once at each point: the kernel's vertical and horizontal rows
// against the integrated point-force fields, all nine components, at a relative 1e-6.
TEST(OffAxis, HalfSpaceMatchesIntegratedPointForces) {
    const double E = 200.0, nu = 0.3, a = 0.15, p = 0.6, q = 0.25, ang = std::numbers::pi / 6;
    LayeredKernel kernel(makeLayers({E}, {nu}, {}), 1);
    // The first two points lie inside the loaded circle of radius 0.15 (radial distances about
    // 0.054 and 0.128), the others outside, with depths from 0.12 to 1.0.
    const double points[5][3] = {
        {0.05, 0.02, 0.12}, {0.1, -0.08, 0.2}, {-0.2, 0.1, 0.15}, {0.3, 0.25, 0.5}, {0.0, -0.6, 1.0}};
    for (const auto& P : points) {
        PairGeometry g;
        g.a = a;
        g.rmax = a;
        g.dx = P[0];
        g.dy = P[1];
        g.ang = ang;
        g.lay = 1;
        g.zloc = P[2];
        g.pres = p;
        IntegrationContext ctx = makeContext(g);
        const CylRow v = kernel.verticalComponents(ctx);
        g.pres = q;
        // The context is rebuilt after pres changes, so the horizontal integrals use q and not p.
        ctx = makeContext(g);
        const CylRow h = kernel.horizontalComponents(ctx);
        // Each reference is built with only one load part (p with no q, then q with no p), so any
        // mismatch points to a single load part.
        const auto refV = toCylindrical(loadedCircleField(P[0], P[1], P[2], a, p, 0.0, ang, E, nu), P[0], P[1]);
        const auto refH = toCylindrical(loadedCircleField(P[0], P[1], P[2], a, 0.0, q, ang, E, nu), P[0], P[1]);
        SCOPED_TRACE(testing::Message() << "point " << P[0] << " " << P[1] << " " << P[2]);
        for (std::size_t k = 0; k < 9; ++k) {
            // Components that vanish are measured against the size of their kind (displacement, stress).
            const double scaleV = k < 3 ? p * a / E * 1e-2 : p * 1e-2;
            const double scaleH = k < 3 ? q * a / E * 1e-2 : q * 1e-2;
            // With p = 0.6, a = 0.15 and E = 200, the displacement floor is 4.5e-6 m, so a
            // vanishing displacement may differ by 4.5e-12 m.
            EXPECT_NEAR(v[k], refV[k], 1e-6 * std::fmax(std::fabs(refV[k]), scaleV)) << "vertical " << k;
            EXPECT_NEAR(h[k], refH[k], 1e-6 * std::fmax(std::fabs(refH[k]), scaleH)) << "horizontal " << k;
        }
    }
}

}  // namespace
