/*
 * Applies the value rules to numbers that have already been read from a file; the isfinite tests
 * refuse infinities and NaN.
 */
#include "frontend/data_entry/input_checks.h"

#include <cmath>
#include <initializer_list>

namespace torvi::data_entry {

bool layerValuesAccepted(double e, double mu, double h, double s, bool bottom) {
    if (!std::isfinite(e) || e <= 0.0 || mu <= 0.0 || mu > 0.5) return false;
    // A bottom layer is accepted without looking at h and s, whatever their values.
    return bottom || (std::isfinite(h) && h > 0.0 && s >= 0.0 && s <= 0.99);
}

bool loadValuesAccepted(double p, double a, double x, double y, double q, double angle) {
    for (double v : {p, a, x, y, q, angle}) {
        if (!std::isfinite(v)) return false;
    }
    // A load is refused for its size only when P and Q are both exactly zero; a negative P or Q
    // passes.
    return a > 0.0 && !(p == 0.0 && q == 0.0);
}

}  // namespace torvi::data_entry
