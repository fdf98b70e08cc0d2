// The memory a run needs, worked out from the counts before any table is allocated, and the memory
// the machine lets it have. A run whose tables cannot be held is refused at once with the memory
// message instead of growing until the system stops it.
#pragma once

#include <cstdint>

#include "solver/model/solver_tables.h"

namespace torvi {

// The counts that size a run's tables.
struct RunSize {
    long long layersInForce = 0;  // NL: after splitting, sublayers plus the bottom layer
    long long layersAsRead = 0;   // NLREAD
    long long loads = 0;          // NLOAD
    long long points = 0;         // NPOINT
    int kernels = 1;              // one per thread of the load loop
    // What a kernel's caches are kept for: the load parts the loads have (a horizontal or a vertical part
    // that is not zero). Before the loads are read they are not known: none, the least a run can need.
    bool horizontalPart = false;
    bool verticalPart = false;
};

// The size of a run whose input is read, on `kernels` threads.
RunSize runSizeOf(const SolverInput& in, int kernels);

// The threads the load loop of a run of that many points asks for (threadsFor with the run's default
// setting: TORVI_THREADS or the cores).
int loopThreads(long long points);

// The room one value takes in a kernel's caches of one load part, with its hash slots
// (solver/kernel/shared_path_caches.h): for the current depth, and for a layer that holds points.
struct PartValueBytes {
    double depth;
    double layer;
};
extern const PartValueBytes kVerticalValueBytes;
extern const PartValueBytes kHorizontalValueBytes;
// The same for the Bessel functions of a radius the points of a load pass through
// (solver/kernel/radial_bessel_cache.h).
extern const double kPassingBesselValueBytes;

// The most values a cache was measured to hold: 7002, the horizontal part's caches of one depth and of
// one layer on 3000 points at the surface and just below each interface (solver_bench, workload 4), and
// 5957 the Bessel functions of a passing radius (the inputs of solver_bench and of the tests). A cache's
// room doubles as it fills, from 64 values, so such a cache takes room for 8192.
inline constexpr double kMostCacheValues = 8192;

// The room a kernel's caches take, for the parts the loads have, with the values of the current depth,
// of one layer and of a passing radius at kMostCacheValues: the least room a kernel of the run is given.
double leastCacheRoomBytes(const RunSize& size);

// Bytes of every table of a run of that size: the layer tables and the layer profile, the load, point,
// load-point and result tables, the load loop's per-point tables, and for each thread of the load loop
// its kernel (its per-layer work tables and its caches) and, beside the calling thread, its stack and,
// under a limit on the address space, the room the C library reserves for the heap of each thread; and
// the Bessel functions the kernels keep together. Under a limit on the address space or the data segment
// a kernel's caches count with the least room they are given (leastCacheRoomBytes), which is all they
// take unless the run has room to spare (cacheRoomBytes); otherwise with what they touch. Saturates at
// the largest value instead of overflowing.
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

// The room each kernel's caches of a run of that size may take (LayeredKernel's cacheRoomBytes): the
// least room, and a share of a quarter of the memory the run leaves unused (a half goes to the
// integrals kept for the loads after the first, a quarter stays free). The caches take it only as they
// fill; a kernel whose caches have no room left computes more, never other values.
std::uint64_t cacheRoomBytes(const RunSize& size);

// True when tables of `bytes` fit in the usable memory beside `held` bytes already held (the text of
// the input file) and the program itself.
bool tablesFit(std::uint64_t bytes, std::uint64_t held);

}  // namespace torvi
