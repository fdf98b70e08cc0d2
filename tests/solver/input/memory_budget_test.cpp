// The memory budget against what the kernels take. A kernel's caches take room as they fill, within the
// room the run gives the kernel: per load part, for the current depth and for each layer in which a
// point is computed. The budget (input/) does not include the kernel (kernel/), so its figures are held
// here against the kernel's own.
#include "solver/input/memory_budget.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <numbers>

#include "solver/kernel/layered_kernel.h"
#include "tests/solver/kernel/kernel_test_support.h"

using namespace torvi;

TEST(MemoryBudget, ChargesTheRoomOfAValueAsTheKernelCachesTakeIt) {
    struct Case {
        const char* what;
        double charged;
        std::size_t taken;
    } cases[] = {
        {"vertical part, per depth", kVerticalValueBytes.depth, VerticalLoadResponse::kDepthValueBytes},
        {"vertical part, per layer", kVerticalValueBytes.layer, VerticalLoadResponse::kLayerValueBytes},
        {"horizontal part, per depth", kHorizontalValueBytes.depth, HorizontalLoadResponse::kDepthValueBytes},
        {"horizontal part, per layer", kHorizontalValueBytes.layer, HorizontalLoadResponse::kLayerValueBytes},
        {"Bessel functions of a passing radius", kPassingBesselValueBytes, RadialBesselCache::kPassingValueBytes},
    };
    for (const Case& c : cases) EXPECT_EQ(c.charged, static_cast<double>(c.taken)) << c.what;
}

// Points of two loads at the surface near the load's edge, where the walks over the abscissae are longest,
// and deeper in every layer, both parts, computed by kernels with no room, a little room and all the room
// they fill: each kernel's caches stay within their room, and the components have the same bits.
TEST(MemoryBudget, AKernelsCachesGrowAsTheyFillWithinItsRoomAndGiveTheSameBits) {
    const LayerTable layers = test::makeLayers({3000.0, 300.0, 80.0}, {0.35, 0.4, 0.45}, {0.15, 0.25}, {0.0, 0.3});
    constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();
    const std::size_t rooms[] = {kUnlimited, 0, 64 * 1024, 512 * 1024};
    std::vector<LayeredKernel> kernels;
    for (const std::size_t room : rooms) kernels.emplace_back(layers, 3, KernelOptions{}, room);
    struct Point {
        double dx, dy;
        int lay;
        double zloc;
    };
    const Point points[] = {{0.149, 0.0, 1, 0.0}, {0.16, 0.02, 1, 0.0}, {0.0, 0.0, 1, 0.05}, {0.3, 0.1, 2, 0.0},
                            {0.1, 0.05, 2, 0.2},  {0.45, -0.2, 3, 1.0}, {0.0, 0.0, 3, 0.0}};
    std::size_t mostTaken = 0;
    for (const double a : {0.15, 0.1}) {
        for (const Point& pt : points) {
            test::PairGeometry g;
            g.a = a;
            g.dx = pt.dx;
            g.dy = pt.dy;
            g.ang = std::numbers::pi / 6;
            g.lay = pt.lay;
            g.zloc = pt.zloc;
            for (const bool horizontal : {true, false}) {
                g.pres = horizontal ? 0.2 : 0.7;
                std::array<std::uint64_t, 9> expected{};
                for (std::size_t k = 0; k < kernels.size(); ++k) {
                    SCOPED_TRACE(testing::Message() << "room " << rooms[k] << ", load a " << a << ", point " << pt.dx
                                                    << " " << pt.dy << " layer " << pt.lay << " zloc " << pt.zloc
                                                    << (horizontal ? ", horizontal" : ", vertical"));
                    IntegrationContext ctx = test::makeContext(g);
                    const CylRow row =
                        horizontal ? kernels[k].horizontalComponents(ctx) : kernels[k].verticalComponents(ctx);
                    std::array<std::uint64_t, 9> bits{};
                    for (std::size_t c = 0; c < 9; ++c) bits[c] = std::bit_cast<std::uint64_t>(row[c]);
                    if (k == 0) expected = bits;
                    EXPECT_EQ(bits, expected);
                    const std::size_t taken = kernels[k].cacheRoom().taken();
                    if (k == 0) mostTaken = std::max(mostTaken, taken);
                    if (rooms[k] != kUnlimited) {
                        EXPECT_LE(taken, rooms[k]);
                    }
                }
            }
        }
    }
    // All the room the caches fill: more than the little rooms, and for these seven points of each load
    // no more than the least room a kernel of the run is given for each of the three layers.
    RunSize size;
    size.verticalPart = size.horizontalPart = true;
    EXPECT_GT(mostTaken, 512u * 1024);
    EXPECT_LE(static_cast<double>(mostTaken), 3 * leastCacheRoomBytes(size));
}
