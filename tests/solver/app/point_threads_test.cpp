// Sharing the points of a load part among threads: every point once, and a failure reported as a loop
// on one thread would report it.
#include "solver/app/point_threads.h"

#include "protocol/process_cores.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace torvi;

namespace {

// Restores TORVI_THREADS; starts with the variable unset.
struct ThreadVariable {
    // The value found at construction, or empty when the variable was unset; the destructor uses
    // it to put the environment back.
    std::optional<std::string> variable;
    ThreadVariable() {
        if (const char* v = std::getenv(kThreadsVariable)) variable = v;
        ::unsetenv(kThreadsVariable);
    }
    ~ThreadVariable() {
        if (variable)
            ::setenv(kThreadsVariable, variable->c_str(), 1);
        else
            ::unsetenv(kThreadsVariable);
    }
};

TEST(PointThreads, EveryPointIsWorkedOnceByAWorkerOfItsOwn) {
    for (const int workers : {1, 3, 8}) {
        for (const std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{1000}}) {
            // Atomic because several workers may count at once; a point seen twice would show 2.
            std::vector<std::atomic<int>> visits(n);
            std::vector<int> workerOf(n, -1);
            forEachPoint(n, workers, [&](int w, std::size_t j) {
                ++visits[j];
                workerOf[j] = w;
            });
            for (std::size_t j = 0; j < n; ++j) {
                EXPECT_EQ(visits[j].load(), 1) << "point " << j << " with " << workers << " workers";
                EXPECT_TRUE(workerOf[j] >= 0 && workerOf[j] < workers);
            }
        }
    }
}

TEST(PointThreads, TheFailureOfTheFirstFailingPointIsRethrown) {
    for (const int workers : {1, 4}) {
        constexpr std::size_t n = 2000;
        std::vector<std::atomic<int>> visits(n);
        try {
            forEachPoint(n, workers, [&](int, std::size_t j) {
                ++visits[j];
                // Several points fail, and with more than one worker they can fail in any time
                // order. The failure rethrown is the one of the lowest failing index, 700, as one
                // thread looping in order would report.
                if (j == 1500 || j == 700 || j == 1999) throw std::runtime_error("point " + std::to_string(j));
            });
            ADD_FAILURE() << "no failure reported";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "point 700") << workers << " workers";
        }
        // Points after 700 are not checked, since other workers may or may not have reached them.
        for (std::size_t j = 0; j <= 700; ++j) EXPECT_EQ(visits[j].load(), 1) << "point " << j;
    }
}

TEST(PointThreads, ThreadCountFollowsTheSettingAndThePoints) {
    ThreadVariable restore;
    EXPECT_EQ(threadsFor(100000, 1), 1);
    EXPECT_EQ(threadsFor(100000, 4), 4);
    // A run's own setting is capped by the points, and even zero points get one thread.
    EXPECT_EQ(threadsFor(3, 4), 3);
    EXPECT_EQ(threadsFor(0, 4), 1);
    EXPECT_GE(threadsFor(100000, 0), 1);
    EXPECT_EQ(threadsFor(4, 0), 1);  // too few points to share
}

TEST(PointThreads, TheEnvironmentVariableAsksForAThreadCount) {
    struct Case {
        const char* value;
        int threads;  // 0: not a count
    };
    // Blanks around the digits and leading zeros are accepted, and an overflowing count is capped
    // at 256. A sign, a fraction, a stray letter, zero or nothing gives 0.
    for (const Case c : {Case{"1", 1}, Case{"3", 3}, Case{" 8 ", 8}, Case{"012", 12}, Case{"99999999999999999999", 256},
                         Case{"0", 0}, Case{"", 0}, Case{" ", 0}, Case{"-2", 0}, Case{"+2", 0}, Case{"2.5", 0},
                         Case{"3x", 0}, Case{"x3", 0}, Case{"four", 0}})
        EXPECT_EQ(requestedThreads(c.value), c.threads) << "[" << c.value << "]";
    EXPECT_EQ(requestedThreads(nullptr), 0);

    ThreadVariable restore;
    // The choice the cores make with the variable unset, for comparison when the variable is not a
    // count.
    const int chosen = threadsFor(100000, 0);
    ::setenv(kThreadsVariable, "3", 1);
    EXPECT_EQ(threadsFor(100000, 0), 3);
    // A requested count is still capped by the points: 2 points give 2 threads.
    EXPECT_EQ(threadsFor(4, 0), 3);  // asked for: no minimum of points per thread
    EXPECT_EQ(threadsFor(2, 0), 2);
    ::setenv(kThreadsVariable, "1", 1);
    EXPECT_EQ(threadsFor(100000, 0), 1);
    ::setenv(kThreadsVariable, "lots", 1);
    EXPECT_EQ(threadsFor(100000, 0), chosen);  // not a count: the cores decide
    ::setenv(kThreadsVariable, "3", 1);
    EXPECT_EQ(threadsFor(100000, 2), 2);  // the run's own setting comes first
}

// A thread limited to some CPUs (as a process under taskset) chooses one thread per CPU it may use.
TEST(PointThreads, TheChoiceFollowsTheCpusTheProcessMayRunOn) {
    ThreadVariable restore;
    cpu_set_t mine;
    CPU_ZERO(&mine);
    ASSERT_EQ(::sched_getaffinity(0, sizeof mine, &mine), 0);
    std::vector<int> cpus;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &mine)) cpus.push_back(c);
    EXPECT_EQ(availableCores(), static_cast<int>(cpus.size()));
    for (const std::size_t allowed : {std::size_t{1}, std::size_t{3}}) {
        // A count beyond the CPUs the process may use cannot be set, so it is skipped.
        if (allowed > cpus.size()) continue;
        int cores = 0, threads = 0;
        std::thread([&] {
            cpu_set_t set;
            CPU_ZERO(&set);
            for (std::size_t k = 0; k < allowed; ++k) CPU_SET(cpus[k], &set);
            // On failure cores and threads stay 0, and the checks below fail.
            if (::sched_setaffinity(0, sizeof set, &set) != 0) return;
            cores = availableCores();
            threads = threadsFor(100000, 0);
        }).join();
        EXPECT_EQ(cores, static_cast<int>(allowed));
        EXPECT_EQ(threads, static_cast<int>(allowed));
    }
}

}  // namespace
