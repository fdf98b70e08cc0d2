#include "solver/app/point_threads.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <limits>
#include <thread>
#include <vector>

namespace torvi {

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
    // Each worker's first failure, in room taken before any thread starts: recording a failure takes
    // no lock and no memory (the exception thrown is only referred to), so it cannot fail itself.
    struct Failure {
        std::size_t index = kNone;
        std::exception_ptr exception;
    };
    std::vector<Failure> failures(static_cast<std::size_t>(workers));

    const auto run = [&](int worker) noexcept {
        for (;;) {
            const std::size_t begin = next.fetch_add(chunk);
            if (begin >= n || begin > firstFailure.load()) return;
            const std::size_t end = std::min(n, begin + chunk);
            for (std::size_t j = begin; j < end; ++j) {
                try {
                    work(worker, j);
                } catch (...) {
                    failures[static_cast<std::size_t>(worker)] = Failure{j, std::current_exception()};
                    std::size_t first = firstFailure.load();
                    while (j < first && !firstFailure.compare_exchange_weak(first, j)) {}
                    return;
                }
            }
        }
    };

    // The threads are joined however this function is left.
    struct Threads {
        std::vector<std::thread> started;
        ~Threads() {
            for (std::thread& t : started) t.join();
        }
    } threads;
    threads.started.reserve(static_cast<std::size_t>(workers - 1));
    for (int w = 1; w < workers; ++w) {
        try {
            threads.started.emplace_back(run, w);
        } catch (...) {
            // No thread to be had (no memory for its stack or its state, or no more threads allowed): the
            // ones running share the work, with the same results.
            break;
        }
    }
    run(0);
    for (std::thread& t : threads.started) t.join();
    threads.started.clear();
    const Failure* first = nullptr;
    for (const Failure& f : failures)
        if (f.exception && (first == nullptr || f.index < first->index)) first = &f;
    if (first != nullptr) std::rethrow_exception(first->exception);
}

}  // namespace torvi
