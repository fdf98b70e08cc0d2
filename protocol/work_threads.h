// Work shared among threads, for the solvers and the front-end alike: one thread count for every loop,
// and two shapes of loop: forEachIndex on threads started for each call, forEachRowRange on threads kept
// between calls. Every item is worked by the same code whichever thread takes it, so results do not
// depend on the number of threads.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <thread>

namespace torvi {

// The environment variable that sets the thread count, and the most threads it can ask for (larger
// counts are cut to this).
inline constexpr const char* kThreadsVariable = "TORVI_THREADS";
inline constexpr int kMostRequestedThreads = 256;
// The most threads the cores choose (when neither the caller nor TORVI_THREADS sets a count).
inline constexpr int kMostCoreThreads = 16;

// The thread count a value of TORVI_THREADS asks for: a whole number from 1 up, blanks around it
// allowed; 0 for no value, 0 itself and anything else (the choice is then left to the cores).
int requestedThreads(const char* value);

// The number of threads for a loop over `items` items of which fewer than `itemsPerThread` are not worth
// a thread. setting > 0: that many, or one per item when there are fewer items; 0: the count of
// TORVI_THREADS when it holds one (treated as a setting), otherwise the cores the process may run on
// (its CPU affinity: availableCores), at most kMostCoreThreads, with at least itemsPerThread items per
// thread. At least 1.
int workThreads(std::size_t items, std::size_t itemsPerThread, int setting);

// The workers worth starting for a loop over `items` that each take well under a microsecond (a point's
// rotation and strains, a look-up): starting a thread costs tens of microseconds, so one thread for every
// kLightItemsPerThread items, at most `workers`, at least 1.
inline constexpr std::size_t kLightItemsPerThread = 4096;
int workersForLightWork(std::size_t items, int workers);

// Calls work(worker, j) for every j in [0, n), on `workers` threads started for the call and joined
// before it returns (worker 0 is the calling thread, worker w uses only its own data; one worker or one
// index starts no thread). Indices go out in increasing order, in chunks. When calls throw, every index
// below the smallest throwing one has been worked, and the exception thrown at the smallest is
// rethrown, as a loop on one thread would have thrown it; recording a failure takes no lock and no
// memory. A thread that cannot be started (std::system_error, std::bad_alloc) leaves its share to the
// running ones, with the same results.
void forEachIndex(std::size_t n, int workers, const std::function<void(int worker, std::size_t j)>& work);

// Calls work(part, begin, end) for part = 0 .. parts - 1, the ranges [begin, end) covering [0, rows) in
// order, each part on a thread of its own (part 0 on the calling thread; one part starts no thread). The
// threads are kept, waiting, for the next call; a call made while they are in use (from another thread)
// starts threads of its own, and a thread that cannot be started leaves its part to the calling thread.
// Returns when every part has ended; an exception of a part is then rethrown (that of the lowest part).
// In a child of fork the parent's kept threads are not used, and their handles are left alone at exit.
void forEachRowRange(std::size_t rows, int parts,
                     const std::function<void(int part, std::size_t begin, std::size_t end)>& work);

// A task run on a thread of its own (or, when no thread can be started, at finish()); finish()
// waits for its end and rethrows what it threw. Ends the task before it goes out of scope.
class BackgroundTask {
public:
    BackgroundTask() = default;
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;
    ~BackgroundTask() {
        if (thread_.joinable()) thread_.join();
    }
    void start(std::function<void()> task);
    void finish();

private:
    void run();
    std::function<void()> task_;
    std::thread thread_;
    std::exception_ptr failure_;
};

}  // namespace torvi
