#include "solver/model/run_threads.h"

#include "protocol/process_cores.h"

#include <algorithm>
#include <cstdlib>

namespace torvi {

namespace {
constexpr int kMostThreads = 16;
constexpr std::size_t kPointsPerThread = 8;  // fewer points are not worth a thread
}  // namespace

int requestedThreads(const char* value) {
    if (value == nullptr) return 0;
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    const char* p = value;
    while (blank(*p)) ++p;
    long long count = 0;
    const char* digits = p;
    for (; *p >= '0' && *p <= '9'; ++p) count = std::min<long long>(count * 10 + (*p - '0'), kMostRequestedThreads);
    if (p == digits) return 0;
    while (blank(*p)) ++p;
    if (*p != '\0') return 0;
    return static_cast<int>(count);
}

int threadsFor(std::size_t npoint, int setting) {
    setting = std::max(0, setting);
    if (setting == 0) setting = requestedThreads(std::getenv(kThreadsVariable));
    std::size_t threads = static_cast<std::size_t>(setting);
    std::size_t byPoints = npoint;
    if (setting == 0) {
        threads = static_cast<std::size_t>(std::clamp(availableCores(), 1, kMostThreads));
        byPoints = npoint / kPointsPerThread;
    }
    return static_cast<int>(std::max<std::size_t>(1, std::min(threads, byPoints)));
}

}  // namespace torvi
