// The memory budget against what the kernels take. Under a limit on the address space a kernel's cache
// takes room for the values of the longest walk over the abscissae as soon as it keeps its first value:
// per load part, for the current depth and for each layer in which a point is computed. The budget
// (input/) does not include the kernel (kernel/), so its figures are held here against the kernel's own.
#include "solver/input/memory_budget.h"

#include <gtest/gtest.h>

#include "solver/kernel/layered_kernel.h"
#include "tests/solver/kernel/kernel_test_support.h"

using namespace torvi;

TEST(MemoryBudget, ChargesTheRoomTheKernelCachesTake) {
    const LayeredKernel kernel(test::makeLayers({3000.0, 80.0}, {0.35, 0.45}, {0.15}), 2);
    struct Case {
        const char* what;
        double charged;
        std::size_t taken;
    } cases[] = {
        {"vertical part, per depth", kVerticalCacheBytes.depth, kernel.vertical().depthCacheBytes()},
        {"vertical part, per layer", kVerticalCacheBytes.layer, kernel.vertical().layerCacheBytes()},
        {"horizontal part, per depth", kHorizontalCacheBytes.depth, kernel.horizontal().depthCacheBytes()},
        {"horizontal part, per layer", kHorizontalCacheBytes.layer, kernel.horizontal().layerCacheBytes()},
    };
    for (const Case& c : cases) {
        // The values, and beside them a hash table of less than 1 MB.
        EXPECT_GE(c.charged, static_cast<double>(c.taken)) << c.what;
        EXPECT_LT(c.charged, static_cast<double>(c.taken) + (1 << 20)) << c.what;
    }
}
