/*
 * Applies the shared thread policy with at least kPointsPerThread points per thread.
 */
#include "solver/model/run_threads.h"

namespace torvi {

int threadsFor(std::size_t npoint, int setting) { return workThreads(npoint, kPointsPerThread, setting); }

}  // namespace torvi
