#include "solver/app/point_threads.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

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

int workersForLightWork(std::size_t items, int workers) {
    return static_cast<int>(
        std::clamp<std::size_t>(items / kLightItemsPerThread, 1, static_cast<std::size_t>(std::max(workers, 1))));
}

void forEachPoint(std::size_t n, int workers, const std::function<void(int worker, std::size_t j)>& work) {
    if (workers <= 1 || n <= 1) {
        for (std::size_t j = 0; j < n; ++j) work(0, j);
        return;
    }
    constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    const std::size_t chunk = std::clamp<std::size_t>(n / (static_cast<std::size_t>(workers) * 8), 1, 64);
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> firstFailure{kNone};
    std::mutex failureLock;
    std::exception_ptr failure;

    const auto run = [&](int worker) {
        for (;;) {
            const std::size_t begin = next.fetch_add(chunk);
            if (begin >= n || begin > firstFailure.load()) return;
            const std::size_t end = std::min(n, begin + chunk);
            for (std::size_t j = begin; j < end; ++j) {
                try {
                    work(worker, j);
                } catch (...) {
                    const std::lock_guard<std::mutex> lock(failureLock);
                    if (j < firstFailure.load()) {
                        firstFailure.store(j);
                        failure = std::current_exception();
                    }
                    return;
                }
            }
        }
    };

    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(workers - 1));
    for (int w = 1; w < workers; ++w) {
        try {
            threads.emplace_back(run, w);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the ones running share the work
        }
    }
    run(0);
    for (std::thread& t : threads) t.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace torvi
