#include "frontend/graphics/grid_run/parallel_work.h"

#include <algorithm>
#include <atomic>

namespace torvi::graphics {
namespace {

// The number of ranges setRowThreads asked for; 0: none.
std::atomic<int> chosenRowThreads{0};

}  // namespace

void setRowThreads(int threads) { chosenRowThreads.store(std::max(0, threads)); }

int rowThreads(std::size_t rows, std::size_t rowsPerThread) {
    return workThreads(rows, rowsPerThread, chosenRowThreads.load());
}

}  // namespace torvi::graphics
