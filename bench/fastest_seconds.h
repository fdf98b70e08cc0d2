// The stopwatch of the benchmarks that time a call several times and keep the fastest.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>

namespace torvi::bench {

// Seconds of the fastest of `runs` calls.
inline double fastestSeconds(int runs, const std::function<void()>& f) {
    double best = 1e300;
    for (int k = 0; k < runs; ++k) {
        const auto start = std::chrono::steady_clock::now();
        f();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

}  // namespace torvi::bench
