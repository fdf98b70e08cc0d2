// The caches' memory kept between kernels: a kept block is handed out again only for a request that it
// holds, and not for one so small that it would keep a large block from the requests it suits.
#include <gtest/gtest.h>

#include <cstring>

#include "solver/kernel/cache_memory.h"

namespace {

using namespace torvi;

TEST(CacheMemory, AKeptBlockGoesOnlyToARequestItHolds) {
    void* kept = cache_memory::take(30000);
    std::memset(kept, 1, 30000);
    cache_memory::give(kept, 30000);

    void* larger = cache_memory::take(50000);  // more than the kept block holds
    EXPECT_NE(larger, kept);
    std::memset(larger, 2, 50000);
    void* muchSmaller = cache_memory::take(10000);  // less than half of it
    EXPECT_NE(muchSmaller, kept);
    void* smaller = cache_memory::take(20000);
    EXPECT_EQ(smaller, kept);
    std::memset(smaller, 3, 20000);

    cache_memory::give(larger, 50000);
    cache_memory::give(muchSmaller, 10000);
    cache_memory::give(smaller, 20000);  // now noted as 20000 bytes: handed out for at most that
    void* again = cache_memory::take(25000);
    EXPECT_NE(again, kept);
    cache_memory::give(again, 25000);
}

}  // namespace
