// Work shared among threads. Rows that are independent of each other (the result rows of a grid run,
// the lines of a CSV grid file, the bands of a plot grid) are cut into contiguous ranges in order, one
// range per thread, the calling thread taking the first; every row is worked by the same code whichever
// thread takes it, so the results do not depend on the number of threads. A background task runs
// beside the calling thread (the writing of one file while another is formed).
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <thread>

namespace torvi::graphics {

// The number of ranges for `rows` rows of at least `rowsPerThread` rows each (at least 1): the cores the
// process may run on (its CPU affinity), at most 16.
int rowThreads(std::size_t rows, std::size_t rowsPerThread);

// threads > 0: rowThreads gives that many ranges, however few rows each holds (never more ranges than
// rows), so that tests work on several threads on any machine, or on one; 0: back to the cores.
void setRowThreads(int threads);

// Calls work(part, begin, end) for part = 0 .. parts - 1, the ranges [begin, end) covering [0, rows) in
// order, each part on a thread of its own (part 0 on the calling thread). The threads are kept, waiting,
// for the next call; a call made while they are in use (from another thread) starts threads of its own,
// and a thread that cannot be started leaves its part to the calling thread. Returns when every part
// has ended; an exception of a part is then rethrown (that of the lowest part).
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

}  // namespace torvi::graphics
