#include "frontend/graphics/grid_run/parallel_work.h"

#include "protocol/process_cores.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace torvi::graphics {
namespace {

constexpr int kMostThreads = 16;
// The number of ranges setRowThreads asked for; 0: as many as the cores.
std::atomic<int> chosenRowThreads{0};

// Threads kept for the parts of forEachRowRange once started (starting threads anew for every call
// costs more than many a part's work): each waits for a part of its own. One caller at a time uses
// them; another caller meanwhile starts threads of its own. Only the process that started them has
// them: in a child of fork they are not used.
class KeptThreads {
public:
    static KeptThreads& shared() {
        static KeptThreads threads;
        return threads;
    }

    // part(1) .. part(count - 1) on kept threads while the caller runs own(); true when done so, false
    // (nothing run) when the threads are in use or cannot be had.
    bool runParts(int count, const std::function<void(int)>& part, const std::function<void()>& own) {
        if (::getpid() != owner_) return false;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            if (busy_) return false;
            try {
                while (static_cast<int>(threads_.size()) < count - 1) {
                    const int index = static_cast<int>(threads_.size()) + 1;
                    threads_.emplace_back([this, index] { serve(index); });
                }
            } catch (const std::system_error&) {
                return false;
            }
            busy_ = true;
            job_ = &part;
            jobCount_ = count;
            remaining_ = count - 1;
            ++round_;
        }
        wake_.notify_all();
        own();
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return remaining_ == 0; });
        busy_ = false;
        job_ = nullptr;
        return true;
    }

    ~KeptThreads() {
        if (::getpid() != owner_) {
            // A child of fork has none of these threads: their handles are left alone (destroying a
            // joinable handle would end the process).
            new std::vector<std::thread>(std::move(threads_));
            return;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

private:
    KeptThreads() = default;

    void serve(int index) {
        std::uint64_t served = 0;
        for (;;) {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || (round_ != served && index < jobCount_); });
            if (stop_) return;
            served = round_;
            const std::function<void(int)>* job = job_;
            lock.unlock();
            (*job)(index);
            lock.lock();
            if (--remaining_ == 0) done_.notify_all();
        }
    }

    const pid_t owner_ = ::getpid();
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::vector<std::thread> threads_;
    const std::function<void(int)>* job_ = nullptr;
    int jobCount_ = 0;
    int remaining_ = 0;
    std::uint64_t round_ = 0;
    bool busy_ = false;
    bool stop_ = false;
};

}  // namespace

void setRowThreads(int threads) { chosenRowThreads.store(std::max(0, threads)); }

int rowThreads(std::size_t rows, std::size_t rowsPerThread) {
    const int set = chosenRowThreads.load();
    if (set > 0) return static_cast<int>(std::max<std::size_t>(1, std::min(static_cast<std::size_t>(set), rows)));
    const std::size_t threads = static_cast<std::size_t>(std::min(availableCores(), kMostThreads));
    const std::size_t byRows = rows / std::max<std::size_t>(rowsPerThread, 1);
    return static_cast<int>(std::max<std::size_t>(1, std::min(threads, byRows)));
}

void forEachRowRange(std::size_t rows, int parts,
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
    if (parts > 1 && KeptThreads::shared().runParts(parts, run, [&] { run(0); })) {
        for (const std::exception_ptr& failure : failures) {
            if (failure) std::rethrow_exception(failure);
        }
        return;
    }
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
