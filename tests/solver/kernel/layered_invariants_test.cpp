// Properties of layered solutions: equal layers act as one, interfaces transmit what they should.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "solver/kernel/slip_compliance.h"
#include "tests/solver/kernel/kernel_test_support.h"

namespace {

using namespace torvi;
using namespace torvi::test;

struct Responses {
    CylRow v, h;
};

Responses respond(LayeredKernel& kernel, PairGeometry g, double p, double q) {
    Responses r;
    g.pres = p;
    IntegrationContext ctx = makeContext(g);
    r.v = kernel.verticalComponents(ctx);
    g.pres = q;
    ctx = makeContext(g);
    r.h = kernel.horizontalComponents(ctx);
    return r;
}

PairGeometry offAxis(int lay, double zloc) {
    PairGeometry g;
    g.a = 0.15;
    g.rmax = 0.2;
    g.dx = 0.12;
    g.dy = 0.05;
    g.ang = std::numbers::pi / 5;
    g.lay = lay;
    g.zloc = zloc;
    return g;
}

void expectRowsNear(const CylRow& a, const CylRow& b, double rel, double dispScale, double stressScale,
                    const char* what) {
    for (std::size_t k = 0; k < 9; ++k) {
        const double floor = k < 3 ? dispScale : stressScale;
        EXPECT_NEAR(a[k], b[k], rel * std::fmax(std::fabs(b[k]), floor)) << what << " component " << k;
    }
}

// Five bonded layers of the subgrade's material: the point's layer takes every branch of the transfer
// back down (a stored product, one transfer matrix, none, the subgrade itself).
TEST(LayeredInvariants, EqualBondedLayersActAsHalfSpace) {
    const double E = 180.0, nu = 0.4, h = 0.25, p = 0.7, q = 0.2;
    LayeredKernel stack(makeLayers({E, E, E, E, E}, {nu, nu, nu, nu, nu}, {h, h, h, h}), 5);
    LayeredKernel halfSpace(makeLayers({E}, {nu}, {}), 1);
    for (int lay = 1; lay <= 5; ++lay) {
        for (const double zloc : {0.2, 0.03}) {
            const Responses s = respond(stack, offAxis(lay, zloc), p, q);
            const Responses r = respond(halfSpace, offAxis(1, (lay - 1) * h + zloc), p, q);
            const double rel = zloc > 0.1 ? 1e-10 : 1e-4;
            SCOPED_TRACE(testing::Message() << "layer " << lay << " zloc " << zloc);
            expectRowsNear(s.v, r.v, rel, 1e-2 * p * 0.15 / E, 1e-2 * p, "vertical");
            expectRowsNear(s.h, r.h, rel, 1e-2 * q * 0.15 / E, 1e-2 * q, "horizontal");
        }
    }
}

const double kH1 = 0.25;

TEST(LayeredInvariants, BondedInterfaceIsContinuous) {
    const double p = 0.7, q = 0.3;
    LayeredKernel kernel(makeLayers({3000.0, 300.0, 60.0}, {0.35, 0.4, 0.45}, {kH1, 0.3}), 3);
    const Responses above = respond(kernel, offAxis(1, kH1), p, q);
    const Responses below = respond(kernel, offAxis(2, 0.0), p, q);
    for (const std::size_t k : {0u, 1u, 2u, 5u, 7u, 8u}) {  // u_r, u_theta, u_z, s_z, t_rz, t_thetaz
        const double floorV = k < 3 ? 1e-2 * std::fabs(above.v[2]) : 1e-2 * p;
        const double floorH = k < 3 ? 1e-2 * std::fabs(above.h[0]) : 1e-2 * q;
        EXPECT_NEAR(below.v[k], above.v[k], 1e-4 * std::fmax(std::fabs(above.v[k]), floorV)) << "vertical " << k;
        EXPECT_NEAR(below.h[k], above.h[k], 1e-4 * std::fmax(std::fabs(above.h[k]), floorH)) << "horizontal " << k;
    }
}

TEST(LayeredInvariants, SlipJumpIsComplianceTimesShear) {
    const double p = 0.7, q = 0.3;
    const LayerTable layers = makeLayers({3000.0, 300.0, 60.0}, {0.35, 0.4, 0.45}, {kH1, 0.3}, {0.4, 0.0});
    LayeredKernel kernel(layers, 3);
    const PairGeometry g = offAxis(1, kH1);
    std::vector<double> KSLIP;
    computeSlipCompliances(layers, 3, g.rmax / g.a, KSLIP);
    const double compliance = KSLIP[1] * g.a;  // m/MPa
    ASSERT_GT(compliance, 0.0);
    const Responses above = respond(kernel, g, p, q);
    const Responses below = respond(kernel, offAxis(2, 0.0), p, q);
    // Shear, vertical displacement and normal stress stay continuous; the horizontal displacement jumps.
    const double jumpV = above.v[0] - below.v[0];
    EXPECT_NEAR(jumpV, -compliance * above.v[7], 1e-4 * std::fabs(jumpV));
    const double jumpHr = above.h[0] - below.h[0];
    const double jumpHt = above.h[1] - below.h[1];
    EXPECT_NEAR(jumpHr, -compliance * above.h[7], 1e-4 * std::fabs(jumpHr));
    EXPECT_NEAR(jumpHt, -compliance * above.h[8], 1e-4 * std::fabs(jumpHt));
    for (const std::size_t k : {2u, 5u, 7u}) {
        EXPECT_NEAR(below.v[k], above.v[k], 1e-4 * std::fabs(above.v[k])) << "vertical " << k;
        EXPECT_NEAR(below.h[k], above.h[k], 1e-4 * std::fabs(above.h[k])) << "horizontal " << k;
    }
}

TEST(LayeredInvariants, NearlyFreeInterfaceCarriesNoShear) {
    const double p = 0.7, q = 0.3;
    const double h1 = 0.12;
    LayeredKernel bonded(makeLayers({1000.0, 300.0, 60.0}, {0.35, 0.4, 0.45}, {h1, 0.3}), 3);
    LayeredKernel freeSlip(makeLayers({1000.0, 300.0, 60.0}, {0.35, 0.4, 0.45}, {h1, 0.3}, {0.999999, 0.0}), 3);
    const Responses b = respond(bonded, offAxis(1, h1), p, q);
    const Responses f = respond(freeSlip, offAxis(1, h1), p, q);
    EXPECT_LT(std::fabs(f.v[7]), 1e-5 * std::fabs(b.v[7]));
    // Under the horizontal load the interface still carries the shear that its finite compliance
    // (K of order 1e4 here) needs for the slip, about -jump/K: some 1e-5 of the bonded shear.
    EXPECT_LT(std::fabs(f.h[7]), 1e-4 * std::fabs(b.h[7]));
    EXPECT_LT(std::fabs(f.h[8]), 1e-4 * std::fabs(b.h[8]));
    // Nearer to 1, less shear. Under the vertical load it goes with 1 - slip rate. The horizontal load's
    // whole force must still cross the interface, so its shear spreads wider as the slip rate nears 1
    // and falls somewhat more slowly where the load stands.
    LayeredKernel lessFree(makeLayers({1000.0, 300.0, 60.0}, {0.35, 0.4, 0.45}, {h1, 0.3}, {0.9999, 0.0}), 3);
    const Responses l = respond(lessFree, offAxis(1, h1), p, q);
    EXPECT_NEAR(f.v[7] / l.v[7], 0.01, 1e-4);
    EXPECT_LT(f.h[7] / l.h[7], 0.02);
    EXPECT_LT(f.h[8] / l.h[8], 0.02);
    EXPECT_GT(f.h[7] / l.h[7], 0.0);
}

}  // namespace
