// Rows shared among threads. Rows that are independent of each other (the result rows of a grid run,
// the lines of a CSV grid file, the bands of a plot grid) are cut into contiguous ranges in order by
// forEachRowRange, and a file is written beside the forming of another by a BackgroundTask
// (protocol/work_threads.h); the number of ranges follows the thread count of the solvers
// (workThreads), which tests may set here.
#pragma once

#include "protocol/work_threads.h"  // forEachRowRange, BackgroundTask, workThreads

#include <cstddef>

namespace torvi::graphics {

// The number of ranges for `rows` rows of at least `rowsPerThread` rows each (at least 1): workThreads
// with the count setRowThreads chose, or else TORVI_THREADS or the cores the process may run on.
int rowThreads(std::size_t rows, std::size_t rowsPerThread);

// threads > 0: rowThreads gives that many ranges, however few rows each holds (never more ranges than
// rows), so that tests work on several threads on any machine, or on one; 0: back to TORVI_THREADS or
// the cores.
void setRowThreads(int threads);

}  // namespace torvi::graphics
