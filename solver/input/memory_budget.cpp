#include "solver/input/memory_budget.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <thread>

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
// The program, its quadrature tables, the report buffers and the stacks of the threads.
constexpr double kProgramBytes = 64.0 * 1024 * 1024;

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

}  // namespace

int mostKernels() {
    constexpr int kMostThreads = 16;  // the load loop's own limit
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostThreads);
}

std::uint64_t runTableBytes(const RunSize& s) {
    const auto n = [](long long count) { return static_cast<double>(std::max(count, 0LL)); };
    const double bytes = n(s.layersInForce) * (kLayerBytes + kKernelLayerBytes * std::max(s.kernels, 1)) +
                         n(s.layersAsRead) * kProfileBytes + n(s.loads) * kLoadBytes + n(s.points) * kPointBytes +
                         n(s.loads) * n(s.points) * kPairBytes;
    return saturated(bytes);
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

bool tablesFit(std::uint64_t bytes, std::uint64_t held) {
    const double needed = static_cast<double>(bytes) + static_cast<double>(held) + kProgramBytes;
    return needed <= static_cast<double>(usableMemoryBytes());
}

}  // namespace torvi
