/*
 * Keeps one process-wide atomic count that callers increment, read and reset to zero.
 */
#include "solver/kernel/tolerance_tally.h"

#include <atomic>

namespace torvi {

namespace {
// Relaxed order is enough: each increment only needs to be atomic, since the count orders no other
// data.
std::atomic<std::uint64_t> shortOfToleranceCount{0};
}  // namespace

void countIntegralShortOfTolerance() { shortOfToleranceCount.fetch_add(1, std::memory_order_relaxed); }
std::uint64_t integralsShortOfTolerance() { return shortOfToleranceCount.load(std::memory_order_relaxed); }
void resetIntegralsShortOfTolerance() { shortOfToleranceCount.store(0, std::memory_order_relaxed); }

}  // namespace torvi
