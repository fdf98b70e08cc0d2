// A count, over the whole process, of the integrals whose quadrature did not reach its requested
// accuracy (on a damped integral: any of its quadratures). It changes no result, the solver prints what
// it computed; the benchmark prints the count of each of its runs. Safe to use from several threads.
#pragma once

#include <cstdint>

namespace torvi {

void countIntegralShortOfTolerance();
std::uint64_t integralsShortOfTolerance();
void resetIntegralsShortOfTolerance();

}  // namespace torvi
