#include "solver/input/memory_budget.h"

#include "solver/model/run_threads.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace torvi {

namespace {

constexpr double kDouble = sizeof(double);

// Per layer in force: E, MU, H, SLIP, DEPTH, and the old and new tables side by side while splitting.
constexpr double kLayerBytes = 2 * 5 * kDouble;
// Per layer as read: the layer profile and the splitting's first and last sublayer.
constexpr double kProfileBytes = 4 * kDouble + 2 * sizeof(int);
// Per load: P, A, X, Y, Q, ANG.
constexpr double kLoadBytes = 6 * kDouble;
// Per point: LAY and the layer as read, X, Y, Z, ZLOC; the five result rows (3 x 9 + 2 x 15 values);
// the load loop's groups, order, integrals, rows and failures (about 400 bytes, counted as 512).
constexpr double kPointBytes = 2 * sizeof(int) + 4 * kDouble + 57 * kDouble + 512;
// Per load and point: DX, DY, R.
constexpr double kPairBytes = 3 * kDouble;
// Per layer in force and kernel: the copies of the layer's values, the slip compliance, the transfer
// matrices of both load parts and the layer's cache of coefficients (about 1.1 kB measured, counted as 2 kB).
constexpr double kKernelLayerBytes = 2048;
// Per kernel, of what it touches: its quadrature tables and the part of its caches that is touched
// (about 1 MB measured, counted as 4 MB).
constexpr double kKernelBytes = 4.0 * 1024 * 1024;
// Per kernel under a limit on the address space, beside its caches (which take room only within the
// room the run gives them, cacheRoomBytes): its quadrature and work tables, 0.17 MB measured as
// allocated by the constructor, counted as 1 MB.
constexpr double kKernelReserveBytes = 1.0 * 1024 * 1024;
// The Bessel functions all kernels keep together (RadialBesselCache::kMostKeptValues values of 32 bytes
// and their J2, 10 MB), and their hash tables.
constexpr double kKeptBesselBytes = 16.0 * 1024 * 1024;
// The address space the C library reserves for the heap of each thread that allocates (64 MB on 64-bit
// systems); it counts against a limit on the address space only.
constexpr double kThreadHeapBytes = 64.0 * 1024 * 1024;
// The program, its libraries and their data, the report buffers and the stack of the calling thread:
// a run refused at its counts peaks at 6.2 MiB of address space (VmPeak), a run of one point at 6.5
// MiB, counted as 8 MiB.
constexpr double kProgramBytes = 8.0 * 1024 * 1024;

// The room one value of a cache of the shared path takes: `valueBytes`, its 8-byte key, and two 8-byte
// slots of its hash table, which holds twice as many slots as values at least.
constexpr double cacheValueBytes(double valueBytes) { return valueBytes + 8 + 2 * 8.0; }

}  // namespace

// The vertical part keeps per depth 10 factors and 2 damping factors, per layer 4 coefficients and J1;
// the horizontal part per depth 10 factors and 4 damping factors, per layer 6 coefficients and J1.
const PartValueBytes kVerticalValueBytes{cacheValueBytes(12 * kDouble), cacheValueBytes(5 * kDouble)};
const PartValueBytes kHorizontalValueBytes{cacheValueBytes(14 * kDouble), cacheValueBytes(7 * kDouble)};
// The Bessel functions of a passing radius keep J0, J1 and J2.
const double kPassingBesselValueBytes = cacheValueBytes(3 * kDouble);

namespace {

std::uint64_t saturated(double bytes) {
    constexpr auto most = std::numeric_limits<std::uint64_t>::max();
    return bytes >= static_cast<double>(most) ? most : static_cast<std::uint64_t>(bytes);
}

std::uint64_t softLimit(int resource) {
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(limit.rlim_cur);
}

// The stack of a thread the load loop starts: the C library's default thread stack size.
double threadStackBytes() {
    pthread_attr_t attr;
    std::size_t size = 0;
    if (::pthread_getattr_default_np(&attr) == 0) {
        ::pthread_attr_getstacksize(&attr, &size);
        ::pthread_attr_destroy(&attr);
    }
    return size > 0 ? static_cast<double>(size) : 8.0 * 1024 * 1024;
}

}  // namespace

RunSize runSizeOf(const SolverInput& in, int kernels) {
    RunSize size{in.NL, in.NLREAD, in.NLOAD, in.NPOINT, kernels};
    for (std::size_t i = 0; i < in.loads.P.size() && i < in.loads.Q.size(); ++i) {
        size.horizontalPart = size.horizontalPart || in.loads.Q[i] != 0.0;
        size.verticalPart = size.verticalPart || in.loads.P[i] != 0.0;
    }
    return size;
}

int loopThreads(long long points) { return threadsFor(static_cast<std::size_t>(std::max(points, 0LL)), 0); }

std::uint64_t runTableBytes(const RunSize& s) {
    const auto n = [](long long count) { return static_cast<double>(std::max(count, 0LL)); };
    const double kernels = std::max(s.kernels, 1);
    // Under a limit on the address space, what is reserved counts too (each thread's stack and heap).
    // Under it or under a limit on the data segment a kernel counts with its tables and the least room its
    // caches are given: the caches reserve nothing, they take room as they fill, within the room charged
    // here (and beyond it only from memory the run leaves unused, cacheRoomBytes). Otherwise a kernel
    // counts with what it touches.
    constexpr auto unlimited = std::numeric_limits<std::uint64_t>::max();
    const bool addressSpace = softLimit(RLIMIT_AS) != unlimited;
    const bool reserved = addressSpace || softLimit(RLIMIT_DATA) != unlimited;
    const double kernelBytes = reserved ? kKernelReserveBytes + leastCacheRoomBytes(s) : kKernelBytes;
    const double threadBytes = threadStackBytes() + (addressSpace ? kThreadHeapBytes : 0);
    const double bytes = n(s.layersInForce) * (kLayerBytes + kKernelLayerBytes * kernels) +
                         n(s.layersAsRead) * kProfileBytes + n(s.loads) * kLoadBytes + n(s.points) * kPointBytes +
                         n(s.loads) * n(s.points) * kPairBytes + kernels * kernelBytes + kKeptBesselBytes +
                         (kernels - 1) * threadBytes;
    return saturated(bytes);
}

double leastCacheRoomBytes(const RunSize& s) {
    double bytes = 0;
    for (const auto& [present, part] :
         {std::pair{s.verticalPart, kVerticalValueBytes}, std::pair{s.horizontalPart, kHorizontalValueBytes}})
        if (present) bytes += (part.depth + part.layer) * kMostCacheValues;
    // A passing radius keeps its values for the other part of a load that has both.
    if (s.verticalPart && s.horizontalPart) bytes += kPassingBesselValueBytes * kMostCacheValues;
    return bytes;
}

int threadsThatFit(RunSize size, std::uint64_t held) {
    int fit = 0;
    for (int low = 1, high = std::max(size.kernels, 1); low <= high;) {
        const int mid = low + (high - low) / 2;
        size.kernels = mid;
        if (tablesFit(runTableBytes(size), held)) {
            fit = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return fit;
}

std::uint64_t usableMemoryBytes() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    std::uint64_t usable = pages > 0 && pageSize > 0
                               ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) / 2
                               : std::numeric_limits<std::uint64_t>::max();
    usable = std::min(usable, softLimit(RLIMIT_AS));
    usable = std::min(usable, softLimit(RLIMIT_DATA));
    return usable;
}

std::uint64_t spareMemoryBytes(const RunSize& size) {
    const double spare =
        static_cast<double>(usableMemoryBytes()) - static_cast<double>(runTableBytes(size)) - kProgramBytes;
    return spare > 0 ? saturated(spare) : 0;
}

std::uint64_t cacheRoomBytes(const RunSize& size) {
    return saturated(leastCacheRoomBytes(size) +
                     static_cast<double>(spareMemoryBytes(size)) / 4 / std::max(size.kernels, 1));
}

bool tablesFit(std::uint64_t bytes, std::uint64_t held) {
    const double needed = static_cast<double>(bytes) + static_cast<double>(held) + kProgramBytes;
    return needed <= static_cast<double>(usableMemoryBytes());
}

}  // namespace torvi
