// The thread count of a load loop: the run's setting, TORVI_THREADS, the points and the cores (the loops
// themselves and the parsing of TORVI_THREADS: tests/protocol/work_threads_test.cpp).
#include "solver/model/run_threads.h"

#include "tests/protocol/thread_variable.h"

#include "protocol/process_cores.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

using namespace torvi;

namespace {

TEST(RunThreads, ThreadCountFollowsTheSettingAndThePoints) {
    ThreadVariable restore;
    EXPECT_EQ(threadsFor(100000, 1), 1);
    EXPECT_EQ(threadsFor(100000, 4), 4);
    EXPECT_EQ(threadsFor(3, 4), 3);
    EXPECT_EQ(threadsFor(0, 4), 1);
    EXPECT_GE(threadsFor(100000, 0), 1);
    EXPECT_EQ(threadsFor(4, 0), 1);  // too few points to share
}

TEST(RunThreads, TheEnvironmentVariableAsksForAThreadCount) {
    ThreadVariable restore;
    const int chosen = threadsFor(100000, 0);
    ::setenv(kThreadsVariable, "3", 1);
    EXPECT_EQ(threadsFor(100000, 0), 3);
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
TEST(RunThreads, TheChoiceFollowsTheCpusTheProcessMayRunOn) {
    ThreadVariable restore;
    cpu_set_t mine;
    CPU_ZERO(&mine);
    ASSERT_EQ(::sched_getaffinity(0, sizeof mine, &mine), 0);
    std::vector<int> cpus;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &mine)) cpus.push_back(c);
    EXPECT_EQ(availableCores(), static_cast<int>(cpus.size()));
    for (const std::size_t allowed : {std::size_t{1}, std::size_t{3}}) {
        if (allowed > cpus.size()) continue;
        int cores = 0, threads = 0;
        std::thread([&] {
            cpu_set_t set;
            CPU_ZERO(&set);
            for (std::size_t k = 0; k < allowed; ++k) CPU_SET(cpus[k], &set);
            if (::sched_setaffinity(0, sizeof set, &set) != 0) return;
            cores = availableCores();
            threads = threadsFor(100000, 0);
        }).join();
        EXPECT_EQ(cores, static_cast<int>(allowed));
        EXPECT_EQ(threads, static_cast<int>(allowed));
    }
}

}  // namespace
