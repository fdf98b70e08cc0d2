// The points of one load part are independent of each other, so the load loop hands them out to
// several threads, each with its own kernel and context. Every point's values are computed by the same
// operations whichever thread computes them, so the results do not depend on the number of threads.
#pragma once

#include "protocol/process_cores.h"  // availableCores

#include <cstddef>
#include <functional>

namespace torvi {

// The name of the environment variable, and the most threads it can ask for (larger counts are cut
// to this).
inline constexpr const char* kThreadsVariable = "TORVI_THREADS";
inline constexpr int kMostRequestedThreads = 256;

// The thread count a value of TORVI_THREADS asks for: a whole number from 1 up, blanks around it
// allowed; 0 for no value, 0 itself and anything else (the choice is then left to the cores).
int requestedThreads(const char* value);

// The number of threads a load loop over npoint points uses under the thread setting of its run
// (RunOptions::threads): 0 (the default) takes the environment variable TORVI_THREADS when it holds a
// thread count, and otherwise chooses from the cores the process may run on, with at least a few points
// per thread; n > 0 uses n threads, or one per point when there are fewer points. Tests and benchmarks
// set 1 to keep the whole run on the calling thread.
int threadsFor(std::size_t npoint, int setting);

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
