// The points of one load part are independent of each other, so the load loop hands them out to
// several threads, each with its own kernel and context. Every point's values are computed by the same
// operations whichever thread computes them, so the results do not depend on the number of threads.
#pragma once

#include "solver/model/run_threads.h"  // threadsFor, the thread count of a load loop

#include <cstddef>
#include <functional>

namespace torvi {

// The workers worth starting for a loop over `items` that each take well under a microsecond (a point's
// rotation and strains, a look-up): starting a thread costs tens of microseconds, so one thread for every
// kLightItemsPerThread items, at most `workers`, at least 1.
inline constexpr std::size_t kLightItemsPerThread = 4096;
int workersForLightWork(std::size_t items, int workers);

// Calls work(worker, j) for every j in [0, n), on `workers` threads (worker 0 is the calling thread,
// worker w uses only its own data). Indices go out in increasing order, in chunks. When calls throw,
// every index below the smallest throwing one has been worked, and the exception thrown at the smallest
// is rethrown, as a loop on one thread would have thrown it.
void forEachPoint(std::size_t n, int workers, const std::function<void(int worker, std::size_t j)>& work);

}  // namespace torvi
