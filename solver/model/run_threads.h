// The number of threads of a run's load loop: the loop starts them, and the memory budget counts a
// stack and a kernel for each.
#pragma once

#include <cstddef>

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
// thread count, and otherwise chooses from the cores the process may run on (at most 16), with at least
// a few points per thread; n > 0 uses n threads, or one per point when there are fewer points. Tests and
// benchmarks set 1 to keep the whole run on the calling thread. (The run may use fewer when the memory
// cannot hold them all: memory_budget.h.)
int threadsFor(std::size_t npoint, int setting);

}  // namespace torvi
