#include "solver/kernel/tolerance_tally.h"

#include <atomic>

namespace torvi {

namespace {
std::atomic<std::uint64_t> gShortOfTolerance{0};
}  // namespace

void countIntegralShortOfTolerance() { gShortOfTolerance.fetch_add(1, std::memory_order_relaxed); }
std::uint64_t integralsShortOfTolerance() { return gShortOfTolerance.load(std::memory_order_relaxed); }
void resetIntegralsShortOfTolerance() { gShortOfTolerance.store(0, std::memory_order_relaxed); }

}  // namespace torvi
