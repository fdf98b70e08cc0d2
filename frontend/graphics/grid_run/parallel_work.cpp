#include "frontend/graphics/grid_run/parallel_work.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace torvi::graphics {
namespace {

constexpr int kMostThreads = 16;
std::atomic<int> gThreads{0};

int CoresOfTheProcess() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace

void SetRowThreads(int threads) { gThreads.store(std::max(0, threads)); }

int RowThreads(std::size_t rows, std::size_t rowsPerThread) {
    const int set = gThreads.load();
    if (set > 0) return static_cast<int>(std::max<std::size_t>(1, std::min(static_cast<std::size_t>(set), rows)));
    const std::size_t threads = static_cast<std::size_t>(std::min(CoresOfTheProcess(), kMostThreads));
    const std::size_t byRows = rows / std::max<std::size_t>(rowsPerThread, 1);
    return static_cast<int>(std::max<std::size_t>(1, std::min(threads, byRows)));
}

void ForEachRowRange(std::size_t rows, int parts,
                     const std::function<void(int part, std::size_t begin, std::size_t end)>& work) {
    parts = std::max(parts, 1);
    const auto range = [&](int part) {
        const std::size_t count = static_cast<std::size_t>(parts);
        const std::size_t p = static_cast<std::size_t>(part);
        return std::pair<std::size_t, std::size_t>{rows * p / count, rows * (p + 1) / count};
    };
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(parts));
    const auto run = [&](int part) {
        try {
            const auto [begin, end] = range(part);
            work(part, begin, end);
        } catch (...) {
            failures[static_cast<std::size_t>(part)] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    std::vector<int> leftOver;
    threads.reserve(static_cast<std::size_t>(parts));
    for (int part = 1; part < parts; ++part) {
        try {
            threads.emplace_back(run, part);
        } catch (const std::system_error&) {
            leftOver.push_back(part);
        }
    }
    run(0);
    for (const int part : leftOver) run(part);
    for (std::thread& t : threads) t.join();
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

void BackgroundTask::start(std::function<void()> task) {
    task_ = std::move(task);
    try {
        thread_ = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        // left to finish()
    }
}

void BackgroundTask::finish() {
    if (thread_.joinable()) {
        thread_.join();
    } else if (task_) {
        run();
    }
    task_ = nullptr;
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void BackgroundTask::run() {
    try {
        task_();
    } catch (...) {
        failure_ = std::current_exception();
    }
}

}  // namespace torvi::graphics
