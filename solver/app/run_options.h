// What a run is given besides its input: how its kernels compute, and on how many threads. The programs
// run with the defaults; tests and benchmarks hand a run other values.
#pragma once

#include "solver/kernel/kernel_path.h"

namespace torvi {

struct RunOptions {
    KernelOptions kernels;  // every kernel of the run is built with these
    // Threads of the run's load loop: 0 takes the environment variable TORVI_THREADS when it holds a
    // thread count, and otherwise chooses from the cores the process may run on (threadsFor, run_threads.h); n > 0
    // uses n threads, or one per point when there are fewer points.
    int threads = 0;
};

}  // namespace torvi
