// What the vertical and the horizontal load response share about their integrals: the constants of
// their quadrature tables, and the rule for integrand values that cannot be formed.
#pragma once

#include <cmath>
#include <limits>

namespace torvi {

// The quadrature tables. Fixed by the method on purpose: the results are checked against these values,
// and another value changes the printed results.
inline constexpr int kResponseTableLength = 10000;  // fixed: entries of each table
inline constexpr double kResponseEps = 1e-8;        // fixed: the requested relative accuracy of every integral
// Fixed: the underflow thresholds, just above the smallest normal double. The two parts' differ in their
// last digit, and are kept so, not "corrected".
inline constexpr double kVerticalTiny = 2.22507385851e-308;
inline constexpr double kHorizontalTiny = 2.22507385852e-308;

// An integrand value that cannot be formed (an exponential that overflows deep below a layer top makes
// it infinite or undefined) counts as 0.
inline double finiteOrZero(double v) { return std::fabs(v) <= std::numeric_limits<double>::max() ? v : 0.0; }

}  // namespace torvi
