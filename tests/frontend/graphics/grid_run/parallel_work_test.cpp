// The number of row ranges: the thread count the solvers' load loop asks for (workThreads), or the count
// a test sets.
#include "frontend/graphics/grid_run/parallel_work.h"

#include "tests/protocol/thread_variable.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace torvi::graphics {
namespace {

TEST(ParallelWork, RowThreadsFollowTheSettingTheVariableAndTheCores) {
    const ThreadVariable restore;
    for (const std::size_t rows : {std::size_t{0}, std::size_t{5}, std::size_t{100000}})
        for (const std::size_t perThread : {std::size_t{1}, std::size_t{1000}})
            EXPECT_EQ(rowThreads(rows, perThread), workThreads(rows, perThread, 0)) << rows << " " << perThread;
    ::setenv(kThreadsVariable, "3", 1);
    EXPECT_EQ(rowThreads(100000, 1000), 3);
    EXPECT_EQ(rowThreads(2, 1000), 2);
    setRowThreads(5);
    EXPECT_EQ(rowThreads(100000, 1000), 5);  // a test's setting comes first
    EXPECT_EQ(rowThreads(4, 1000), 4);
    setRowThreads(0);
    EXPECT_EQ(rowThreads(100000, 1000), 3);
}

}  // namespace
}  // namespace torvi::graphics
