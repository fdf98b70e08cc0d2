// The shared path (layer solutions and point factors kept for reuse) gives the literal path's bits. The
// shared path's check of the layer solutions is off here: with it, the shared path departs from the
// literal one where the product of the transfer matrices loses its precision, as it does near the surface
// of this structure at the larger wave numbers (layer_precision_test.cpp).
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <numbers>

#include "solver/kernel/bessel.h"
#include "solver/kernel/radial_bessel_cache.h"
#include "tests/solver/kernel/kernel_test_support.h"

namespace {

using namespace torvi;
using namespace torvi::test;

std::array<std::uint64_t, 9> bits(const CylRow& row) {
    std::array<std::uint64_t, 9> b{};
    for (std::size_t k = 0; k < 9; ++k) b[k] = std::bit_cast<std::uint64_t>(row[k]);
    return b;
}

TEST(KernelPaths, SharedPathGivesTheLiteralBits) {
    // Four layers with slip over the subgrade; loads of different radii, visited in turn and revisited.
    const LayerTable layers = makeLayers({3000.0, 1500.0, 1500.0, 300.0, 60.0}, {0.35, 0.3, 0.3, 0.4, 0.45},
                                         {0.12, 0.5, 0.5, 0.3}, {0.3, 0.0, 0.5, 0.0});
    LayeredKernel literal(layers, 5, {KernelPath::Literal});
    LayeredKernel shared(layers, 5, {.path = KernelPath::Shared, .checkLayerSolutions = false});
    struct Load {
        double a, p, q, ang;
    };
    const Load loads[] = {{0.15, 0.7, 0.2, std::numbers::pi / 6},
                          {0.1, 0.9, 0.0, 0.0},
                          {0.15, 0.7, 0.2, std::numbers::pi / 6},
                          {0.2, 0.5, 0.3, 2.0}};
    struct Point {
        double dx, dy;
        int lay;
        double zloc;
    };
    const Point points[] = {{0.0, 0.0, 1, 0.0},  {0.0, 0.0, 2, 0.3},   {0.1, 0.05, 1, 0.05}, {0.1, 0.05, 2, 0.0},
                            {0.3, -0.2, 3, 0.2}, {-0.2, 0.1, 4, 0.08}, {0.05, 0.4, 5, 0.6},  {0.1, 0.05, 1, 0.05}};
    for (const Load& load : loads) {
        for (const Point& pt : points) {
            PairGeometry g;
            g.a = load.a;
            g.rmax = 0.2;
            g.dx = pt.dx;
            g.dy = pt.dy;
            g.ang = load.ang;
            g.lay = pt.lay;
            g.zloc = pt.zloc;
            SCOPED_TRACE(testing::Message() << "load a " << load.a << " point " << pt.dx << " " << pt.dy << " layer "
                                            << pt.lay << " zloc " << pt.zloc);
            for (const bool horizontal : {true, false}) {
                g.pres = horizontal ? load.q : load.p;
                if (g.pres == 0.0) continue;
                IntegrationContext c1 = makeContext(g), c2 = makeContext(g);
                CylRow e1{}, e2{};
                const CylRow r1 =
                    horizontal ? literal.horizontalComponents(c1, &e1) : literal.verticalComponents(c1, &e1);
                const CylRow r2 =
                    horizontal ? shared.horizontalComponents(c2, &e2) : shared.verticalComponents(c2, &e2);
                EXPECT_EQ(bits(r1), bits(r2)) << (horizontal ? "horizontal" : "vertical");
                EXPECT_EQ(bits(e1), bits(e2)) << (horizontal ? "horizontal errors" : "vertical errors");
            }
        }
    }
}

// The values kept for a radius are the Bessel functions' own whichever part asked first (J2 only
// for the horizontal one) and whatever radius came between: kept radii, a passing one, and values
// beyond those that are kept.
// A load with one part keeps nothing for a passing radius.
TEST(RadialBesselCache, KeptValuesAreTheFunctionsOwn) {
    RadialBesselCache cache;
    constexpr std::size_t kKept = 1000;
    const double ms[] = {0.01, 0.7, 3.25, 0.7, 40.0};
    for (int pass = 0; pass < 3; ++pass) {
        cache.keepRadii({0.5, 2.0, 0.0}, kKept, pass != 2);
        for (const double r : {0.5, 1.25, 2.0, 0.0, 0.5, 1.25}) {
            for (const double m : ms) {
                SCOPED_TRACE(testing::Message() << "pass " << pass << " r " << r << " m " << m);
                const bool withJ2 = pass == 1 || m > 1;
                const RadialBesselCache::Values v = cache.get(r, m, withJ2);
                EXPECT_EQ(std::bit_cast<std::uint64_t>(v.J0), std::bit_cast<std::uint64_t>(bessel::J0(r * m)));
                EXPECT_EQ(std::bit_cast<std::uint64_t>(v.J1), std::bit_cast<std::uint64_t>(bessel::J1(r * m)));
                if (withJ2) {
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(v.J2), std::bit_cast<std::uint64_t>(bessel::J2(r * m)));
                }
            }
        }
    }
    // More values than are kept: those beyond are computed all the same.
    for (std::size_t k = 0; k < kKept + 100; ++k) cache.get(0.5, 100.0 + 0.001 * static_cast<double>(k));
    for (const double m : {0.7, 100.0, 100.0 + 0.001 * static_cast<double>(kKept + 50), 0.7}) {
        for (const double r : {0.5, 2.0}) {
            const RadialBesselCache::Values v = cache.get(r, m, true);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(v.J0), std::bit_cast<std::uint64_t>(bessel::J0(r * m)))
                << r << " " << m;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(v.J2), std::bit_cast<std::uint64_t>(bessel::J2(r * m)))
                << r << " " << m;
        }
    }
}

}  // namespace
