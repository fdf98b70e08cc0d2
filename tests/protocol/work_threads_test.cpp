// Work shared among threads: the thread count every loop asks for, every index or row worked once, and a
// failure reported as a loop on one thread would report it.
#include "protocol/work_threads.h"

#include "tests/protocol/thread_variable.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace torvi {
namespace {

TEST(WorkThreads, TheEnvironmentVariableAsksForAThreadCount) {
    struct Case {
        const char* value;
        int threads;  // 0: not a count
    };
    // Blanks around the digits are allowed, "012" reads as 12, and a value too large is held at
    // 256; a sign, a fraction, any letter, a blank value or zero give 0, not a count.
    for (const Case c : {Case{"1", 1}, Case{"3", 3}, Case{" 8 ", 8}, Case{"012", 12}, Case{"99999999999999999999", 256},
                         Case{"0", 0}, Case{"", 0}, Case{" ", 0}, Case{"-2", 0}, Case{"+2", 0}, Case{"2.5", 0},
                         Case{"3x", 0}, Case{"x3", 0}, Case{"four", 0}})
        EXPECT_EQ(requestedThreads(c.value), c.threads) << "[" << c.value << "]";
    EXPECT_EQ(requestedThreads(nullptr), 0);
}

TEST(WorkThreads, TheCountFollowsTheSettingTheVariableAndTheItems) {
    // Unsets the variable for this test and gives its value back when the test ends, so the first
    // checks see no variable.
    ThreadVariable restore;
    const int cores = workThreads(1000000, 1, 0);
    EXPECT_GE(cores, 1);
    EXPECT_LE(cores, kMostCoreThreads);
    // 1000000 items at no fewer than 100000 a thread allow 10 threads, so the count is 10 or the
    // core count if that is lower.
    EXPECT_EQ(workThreads(1000000, 100000, 0), std::min(cores, 10));  // at least 100000 items a thread
    EXPECT_EQ(workThreads(5, 8, 0), 1);
    EXPECT_EQ(workThreads(0, 0, 0), 1);
    EXPECT_EQ(workThreads(100, 8, 4), 4);  // a setting: no minimum of items per thread
    EXPECT_EQ(workThreads(3, 8, 4), 3);    // but never more threads than items
    EXPECT_EQ(workThreads(0, 8, 4), 1);
    ::setenv(kThreadsVariable, "3", 1);
    EXPECT_EQ(workThreads(1000000, 1, 0), 3);
    // A count from the variable ignores the minimum of items per thread (5 items at 1000 a thread
    // still get 3) but not the item count (2 items, 2 threads).
    EXPECT_EQ(workThreads(5, 1000, 0), 3);
    EXPECT_EQ(workThreads(2, 1000, 0), 2);
    EXPECT_EQ(workThreads(1000000, 1, 2), 2);  // the caller's setting comes first
    ::setenv(kThreadsVariable, "300", 1);
    // A count above the most allowed is held at kMostRequestedThreads; "lots" is no count, so the
    // count follows the cores.
    EXPECT_EQ(workThreads(1000000, 1, 0), kMostRequestedThreads);
    ::setenv(kThreadsVariable, "lots", 1);
    EXPECT_EQ(workThreads(1000000, 1, 0), cores);
}

TEST(WorkThreads, LightWorkTakesAThreadPerFewThousandItems) {
    // Below kLightItemsPerThread items one worker; 3 times that gives 3; the second argument caps
    // the count, and a cap of 0 still gives 1.
    EXPECT_EQ(workersForLightWork(0, 8), 1);
    EXPECT_EQ(workersForLightWork(kLightItemsPerThread - 1, 8), 1);
    EXPECT_EQ(workersForLightWork(3 * kLightItemsPerThread, 8), 3);
    EXPECT_EQ(workersForLightWork(100 * kLightItemsPerThread, 8), 8);
    EXPECT_EQ(workersForLightWork(100 * kLightItemsPerThread, 0), 1);
}

TEST(WorkThreads, EveryIndexIsWorkedOnceByAWorkerOfItsOwn) {
    for (const int workers : {1, 3, 8}) {
        for (const std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{1000}}) {
            // The counters are atomic because workers increment them at once; workerOf needs no
            // atomics only because each index is worked once.
            std::vector<std::atomic<int>> visits(n);
            std::vector<int> workerOf(n, -1);
            forEachIndex(n, workers, [&](int w, std::size_t j) {
                ++visits[j];
                workerOf[j] = w;
            });
            for (std::size_t j = 0; j < n; ++j) {
                EXPECT_EQ(visits[j].load(), 1) << "index " << j << " with " << workers << " workers";
                EXPECT_TRUE(workerOf[j] >= 0 && workerOf[j] < workers);
            }
        }
    }
}

// One worker, one index or one part runs on the calling thread; no other thread is seen.
TEST(WorkThreads, OneWorkerOrOneIndexStaysOnTheCallingThread) {
    const std::thread::id caller = std::this_thread::get_id();
    std::set<std::thread::id> seen;
    forEachIndex(100, 1, [&](int, std::size_t) { seen.insert(std::this_thread::get_id()); });
    forEachIndex(1, 8, [&](int, std::size_t) { seen.insert(std::this_thread::get_id()); });
    forEachRowRange(100, 1, [&](int, std::size_t, std::size_t) { seen.insert(std::this_thread::get_id()); });
    EXPECT_EQ(seen, std::set<std::thread::id>{caller});
}

TEST(WorkThreads, TheFailureOfTheFirstFailingIndexIsRethrown) {
    for (const int workers : {1, 4}) {
        constexpr std::size_t n = 2000;
        std::vector<std::atomic<int>> visits(n);
        try {
            forEachIndex(n, workers, [&](int, std::size_t j) {
                ++visits[j];
                // Indices 700, 1500 and 1999 fail; with 4 workers a higher one may fail first in
                // time, yet the lowest index's failure is rethrown.
                if (j == 1500 || j == 700 || j == 1999) throw std::runtime_error("index " + std::to_string(j));
            });
            ADD_FAILURE() << "no failure reported";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "index 700") << workers << " workers";
        }
        // Every index up to the rethrown one was worked exactly once; later indices are not
        // checked, as they may be skipped.
        for (std::size_t j = 0; j <= 700; ++j) EXPECT_EQ(visits[j].load(), 1) << "index " << j;
    }
}

// The ranges of every part, in the order of the parts, and the thread of each.
struct Ranges {
    // Indexed by part number: the half-open row range [begin, end) of each part.
    std::vector<std::pair<std::size_t, std::size_t>> range;
    std::vector<std::thread::id> thread;
};

Ranges rangesOf(std::size_t rows, int parts) {
    Ranges r;
    // Even 0 parts give one range, the one run on the caller, so at least one slot is kept.
    r.range.resize(static_cast<std::size_t>(std::max(parts, 1)));
    r.thread.resize(r.range.size());
    forEachRowRange(rows, parts, [&](int part, std::size_t begin, std::size_t end) {
        r.range[static_cast<std::size_t>(part)] = {begin, end};
        r.thread[static_cast<std::size_t>(part)] = std::this_thread::get_id();
    });
    return r;
}

// With 3 rows and 16 parts most ranges are empty, but together they still run from 0 to the row
// count without gap or overlap, each part on a thread of its own.
TEST(WorkThreads, RowRangesCoverTheRowsInOrderWithPartZeroOnTheCaller) {
    for (const int parts : {0, 1, 2, 5, 16}) {
        for (const std::size_t rows : {std::size_t{0}, std::size_t{3}, std::size_t{1000}}) {
            const Ranges r = rangesOf(rows, parts);
            std::size_t next = 0;
            for (const auto& [begin, end] : r.range) {
                EXPECT_EQ(begin, next) << parts << " parts, " << rows << " rows";
                EXPECT_GE(end, begin);
                next = end;
            }
            EXPECT_EQ(next, rows);
            EXPECT_EQ(r.thread[0], std::this_thread::get_id());
            EXPECT_EQ(std::set<std::thread::id>(r.thread.begin(), r.thread.end()).size(), r.thread.size());
        }
    }
}

TEST(WorkThreads, RowThreadsAreKeptForTheNextCall) {
    const Ranges first = rangesOf(100, 4);
    const Ranges again = rangesOf(100, 4);
    // The same thread ids on a second call show the threads are kept between calls, not started
    // anew.
    EXPECT_EQ(first.thread, again.thread);
}

TEST(WorkThreads, ACallWhileTheKeptThreadsAreInUseStartsItsOwn) {
    std::atomic<bool> inner{false};
    std::set<std::thread::id> outer, nested;
    forEachRowRange(4, 4, [&](int part, std::size_t, std::size_t) {
        if (part != 1) return;
        // The kept threads are busy with this call: a call from one of them runs on threads of its own.
        const Ranges r = rangesOf(40, 3);
        nested.insert(r.thread.begin(), r.thread.end());
        outer.insert(std::this_thread::get_id());
        // The flag is set on another thread and read after the outer call returns.
        inner = true;
    });
    EXPECT_TRUE(inner.load());
    EXPECT_EQ(nested.size(), 3u);
    // Part 0 of the nested call runs on the thread of outer part 1, its caller.
    EXPECT_EQ(nested.count(*outer.begin()), 1u);  // part 0 of the nested call on its caller
}

TEST(WorkThreads, TheExceptionOfTheLowestFailingPartIsRethrown) {
    std::vector<std::atomic<int>> worked(6);
    try {
        forEachRowRange(60, 6, [&](int part, std::size_t, std::size_t) {
            ++worked[static_cast<std::size_t>(part)];
            // Parts 4 and 2 fail; the rethrown failure is that of part 2, the lower part.
            if (part == 4 || part == 2) throw std::runtime_error("part " + std::to_string(part));
        });
        ADD_FAILURE() << "no failure reported";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "part 2");
    }
    // A failing part does not stop the others: each of the 6 ran once.
    for (const std::atomic<int>& w : worked) EXPECT_EQ(w.load(), 1);  // every part ran
}

TEST(WorkThreads, ABackgroundTaskRunsBesideTheCallerAndRethrowsAtItsFinish) {
    std::atomic<int> runs{0};
    std::thread::id where;
    BackgroundTask task;
    task.start([&] {
        where = std::this_thread::get_id();
        ++runs;
    });
    // finish waits for the task, so the run count is read only after it.
    task.finish();
    EXPECT_EQ(runs.load(), 1);
    EXPECT_NE(where, std::this_thread::get_id());

    BackgroundTask failing;
    failing.start([] { throw std::runtime_error("task"); });
    // The failure inside the task reaches the caller only at finish.
    EXPECT_THROW(failing.finish(), std::runtime_error);
    failing.finish();  // the failure was reported once
}

// A child of fork after the kept threads were started works on threads of its own and ends normally:
// the parent's kept threads are not there, and their handles are left alone at exit.
TEST(WorkThreads, AForkedChildWorksWithoutTheKeptThreadsAndExitsNormally) {
    // Starts the kept threads in the parent before the fork.
    rangesOf(100, 4);
    // Flushes the buffered output so the child does not write it a second time.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const Ranges r = rangesOf(100, 4);
        // The child exits with 3 if its ranges do not reach row 100 or its part 0 is not on its
        // own calling thread.
        std::exit(r.range.back().second == 100 && r.thread[0] == std::this_thread::get_id() ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A crash or a hang of the child at exit would fail here rather than pass unseen.
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace torvi
