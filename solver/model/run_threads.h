// The number of threads of a run's load loop: the loop starts them, and the memory budget counts a
// stack and a kernel for each. The thread count policy and the loops themselves are those of
// protocol/work_threads.h, which the front-end shares.
#pragma once

#include "protocol/work_threads.h"  // workThreads, requestedThreads, kThreadsVariable

#include <cstddef>

namespace torvi {

// The number of threads a load loop over npoint points uses under the thread setting of its run
// (RunOptions::threads): workThreads with at least kPointsPerThread points per thread. 0 (the default)
// takes the environment variable TORVI_THREADS when it holds a thread count, and otherwise chooses from
// the cores the process may run on (at most kMostCoreThreads); n > 0 uses n threads, or one per point
// when there are fewer points. Tests and benchmarks set 1 to keep the whole run on the calling thread.
// (The run may use fewer when the memory cannot hold them all: memory_budget.h.)
inline constexpr std::size_t kPointsPerThread = 8;  // fewer points are not worth a thread
int threadsFor(std::size_t npoint, int setting);

}  // namespace torvi
