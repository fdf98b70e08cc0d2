#include "protocol/work_threads.h"

#include "protocol/process_cores.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <new>
#include <system_error>
#include <utility>
#include <vector>

namespace torvi {
namespace {

// Parts 1 .. count - 1 of a call, each on a thread started for it, joined however the call is left. A
// thread that cannot be started (no memory for its stack or its state, or no more threads allowed) leaves
// its part, and every later one, to finish() on the calling thread. `part` catches what its work throws.
template <class Part>
class CallThreads {
public:
    CallThreads(int count, const Part& part) : part_(part), count_(count) {
        if (count_ <= 1) return;
        threads_.reserve(static_cast<std::size_t>(count_ - 1));
        for (int p = 1; p < count_; ++p) {
            try {
                threads_.emplace_back([this, p] { part_(p); });
            } catch (const std::system_error&) {
                break;
            } catch (const std::bad_alloc&) {
                break;
            }
        }
    }
    CallThreads(const CallThreads&) = delete;
    CallThreads& operator=(const CallThreads&) = delete;
    ~CallThreads() { join(); }

    // The parts no thread took, on the calling thread in order; then waits for the threads.
    void finish() {
        for (int p = static_cast<int>(threads_.size()) + 1; p < count_; ++p) part_(p);
        join();
    }

private:
    void join() {
        for (std::thread& t : threads_)
            if (t.joinable()) t.join();
    }

    const Part& part_;
    const int count_;
    std::vector<std::thread> threads_;
};

// Threads kept for the parts of forEachRowRange once started (starting threads anew for every call
// costs more than many a part's work): each waits for a part of its own. One caller at a time uses
// them; another caller meanwhile starts threads of its own. Only the process that started them has
// them: in a child of fork they are not used, and at its exit their state is left as it is (their
// handles, and the mutex and condition variables the parent's threads were waiting on, whose
// destruction would wait for them for ever).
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
        State& s = state();
        {
            std::unique_lock<std::mutex> lock(s.mutex);
            if (s.busy) return false;
            try {
                while (static_cast<int>(s.threads.size()) < count - 1) {
                    const int index = static_cast<int>(s.threads.size()) + 1;
                    s.threads.emplace_back([this, index] { serve(index); });
                }
            } catch (const std::system_error&) {
                return false;
            } catch (const std::bad_alloc&) {
                return false;
            }
            s.busy = true;
            s.job = &part;
            s.jobCount = count;
            s.remaining = count - 1;
            ++s.round;
        }
        s.wake.notify_all();
        own();
        std::unique_lock<std::mutex> lock(s.mutex);
        s.done.wait(lock, [&s] { return s.remaining == 0; });
        s.busy = false;
        s.job = nullptr;
        return true;
    }

    KeptThreads(const KeptThreads&) = delete;
    KeptThreads& operator=(const KeptThreads&) = delete;
    ~KeptThreads() {
        if (::getpid() != owner_) return;
        State& s = state();
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            s.stop = true;
        }
        s.wake.notify_all();
        for (std::thread& t : s.threads) t.join();
        s.~State();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable wake, done;
        std::vector<std::thread> threads;
        const std::function<void(int)>* job = nullptr;
        int jobCount = 0;
        int remaining = 0;
        std::uint64_t round = 0;
        bool busy = false;
        bool stop = false;
    };

    KeptThreads() { new (storage_) State; }
    State& state() { return *std::launder(reinterpret_cast<State*>(storage_)); }

    void serve(int index) {
        State& s = state();
        std::uint64_t served = 0;
        for (;;) {
            std::unique_lock<std::mutex> lock(s.mutex);
            s.wake.wait(lock, [&] { return s.stop || (s.round != served && index < s.jobCount); });
            if (s.stop) return;
            served = s.round;
            const std::function<void(int)>* job = s.job;
            lock.unlock();
            (*job)(index);
            lock.lock();
            if (--s.remaining == 0) s.done.notify_all();
        }
    }

    const pid_t owner_ = ::getpid();
    // The state, destroyed only by the process that made it.
    alignas(State) unsigned char storage_[sizeof(State)];
};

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

int workThreads(std::size_t items, std::size_t itemsPerThread, int setting) {
    setting = std::max(0, setting);
    if (setting == 0) setting = requestedThreads(std::getenv(kThreadsVariable));
    std::size_t threads = static_cast<std::size_t>(setting);
    std::size_t byItems = items;
    if (setting == 0) {
        threads = static_cast<std::size_t>(std::clamp(availableCores(), 1, kMostCoreThreads));
        byItems = items / std::max<std::size_t>(itemsPerThread, 1);
    }
    return static_cast<int>(std::max<std::size_t>(1, std::min(threads, byItems)));
}

int workersForLightWork(std::size_t items, int workers) {
    return static_cast<int>(
        std::clamp<std::size_t>(items / kLightItemsPerThread, 1, static_cast<std::size_t>(std::max(workers, 1))));
}

void forEachIndex(std::size_t n, int workers, const std::function<void(int worker, std::size_t j)>& work) {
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

    // A worker takes chunks until none is left or one begins past the first failure, so that a worker
    // left to the calling thread after its own finds nothing more to do.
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
    {
        CallThreads threads(workers, run);
        run(0);
        threads.finish();
    }
    const Failure* first = nullptr;
    for (const Failure& f : failures)
        if (f.exception && (first == nullptr || f.index < first->index)) first = &f;
    if (first != nullptr) std::rethrow_exception(first->exception);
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
    const auto run = [&](int part) noexcept {
        try {
            const auto [begin, end] = range(part);
            work(part, begin, end);
        } catch (...) {
            failures[static_cast<std::size_t>(part)] = std::current_exception();
        }
    };
    if (parts == 1 || !KeptThreads::shared().runParts(parts, run, [&] { run(0); })) {
        CallThreads threads(parts, run);
        run(0);
        threads.finish();
    }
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
    } catch (const std::bad_alloc&) {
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

}  // namespace torvi
