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

// The most kernels a run makes: one per core the load loop may use.
int mostKernels();

// Bytes of every table of a run of that size: the layer tables and the layer profile, the load, point,
// load-point and result tables, the load loop's per-point tables, and each kernel's per-layer work
// tables. Saturates at the largest value instead of overflowing.
std::uint64_t runTableBytes(const RunSize& size);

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
