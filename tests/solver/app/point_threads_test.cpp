// Sharing the points of a load part among threads: every point once, and a failure reported as a loop
// on one thread would report it.
#include "solver/app/point_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

using namespace torvi;

namespace {

struct ThreadSetting {
    int saved = solverThreads();
    ~ThreadSetting() { setSolverThreads(saved); }
};

TEST(PointThreads, EveryPointIsWorkedOnceByAWorkerOfItsOwn) {
    for (const int workers : {1, 3, 8}) {
        for (const std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{1000}}) {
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
                if (j == 1500 || j == 700 || j == 1999) throw std::runtime_error("point " + std::to_string(j));
            });
            ADD_FAILURE() << "no failure reported";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "point 700") << workers << " workers";
        }
        for (std::size_t j = 0; j <= 700; ++j) EXPECT_EQ(visits[j].load(), 1) << "point " << j;
    }
}

TEST(PointThreads, ThreadCountFollowsTheSettingAndThePoints) {
    ThreadSetting restore;
    setSolverThreads(1);
    EXPECT_EQ(threadsFor(100000), 1);
    setSolverThreads(4);
    EXPECT_EQ(threadsFor(100000), 4);
    EXPECT_EQ(threadsFor(3), 3);
    EXPECT_EQ(threadsFor(0), 1);
    setSolverThreads(0);
    EXPECT_GE(threadsFor(100000), 1);
    EXPECT_EQ(threadsFor(4), 1);  // too few points to share
}

}  // namespace
