// The memory a run needs, worked out from the counts before any table is allocated, and the memory
// the machine lets it have. A run whose tables cannot be held is refused at once with the memory
// message instead of growing until the system stops it.
#pragma once

#include <cstdint>

namespace torvi {

// The counts that size a run's tables.
struct RunSize {
    long long layersInForce = 0;  // NL: after splitting, sublayers plus the bottom layer
    long long layersAsRead = 0;   // NLREAD
    long long loads = 0;          // NLOAD
    long long points = 0;         // NPOINT
    int kernels = 1;              // one per thread of the load loop
};

// The threads the load loop of a run of that many points asks for (threadsFor with the run's default
// setting: TORVI_THREADS or the cores).
int loopThreads(long long points);

// Bytes of every table of a run of that size: the layer tables and the layer profile, the load, point,
// load-point and result tables, the load loop's per-point tables, and for each thread of the load loop
// its kernel (its per-layer work tables and its caches) and, beside the calling thread, its stack and,
// under a limit on the address space, the room the C library reserves for the heap of each thread; and
// the Bessel functions the kernels keep together. Saturates at the largest value instead of overflowing.
std::uint64_t runTableBytes(const RunSize& size);

// The most threads, at most size.kernels, with which a run of that size fits in the usable memory beside
// `held` bytes already held and the program itself; 0 when not even one fits. A run on fewer threads
// gives the same results.
int threadsThatFit(RunSize size, std::uint64_t held);

// The memory a run may use: half of the machine's physical memory (the front-end waiting for the run,
// the desktop and the system keep the rest, and nothing is pushed out to swap), or less under a limit
// on the process's address space or data segment (ulimit -v, ulimit -d).
std::uint64_t usableMemoryBytes();

// The memory a run of that size leaves unused beside its tables and the program itself (0 when none):
// room for what only makes the run faster.
std::uint64_t spareMemoryBytes(const RunSize& size);

// True when tables of `bytes` fit in the usable memory beside `held` bytes already held (the text of
// the input file) and the program itself.
bool tablesFit(std::uint64_t bytes, std::uint64_t held);

}  // namespace torvi
