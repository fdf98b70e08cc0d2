/*
 * Evaluates at x the polynomial through one to eight points with Neville's tableau.
 * indexOfSmallest picks the abscissa nearest x, and its ordinate is the first estimate. Each of
 * the n-1 columns then adds one correction, taken from c or d, so the path stays near the middle
 * of the tableau. The last correction is returned as the error.
 */
#include "solver/kernel/polynomial_extrapolation.h"

#include <array>
#include <cmath>

#include "solver/kernel/solver_stop.h"

namespace torvi {

int indexOfSmallest(std::span<const float> v) {
    int best = 1;
    for (std::size_t i = 1; i < v.size(); ++i) {
        if (v[i] < v[static_cast<std::size_t>(best - 1)]) best = static_cast<int>(i) + 1;
    }
    return best;
}

ExtrapolationResult interpolatePolynomial(std::span<const float> xa, std::span<const float> ya, float x) {
    constexpr std::size_t kMax = 8;
    const int n = static_cast<int>(xa.size());
    if (n < 1 || xa.size() > kMax || ya.size() != xa.size()) throw SolverStop("polint: calculation failure");
    // 1-based work arrays as in the algorithm's statement.
    std::array<float, kMax + 1> c{}, d{}, ho{}, den{}, dist{};
    for (int i = 1; i <= n; ++i) {
        c[i] = ya[i - 1];
        d[i] = ya[i - 1];
        ho[i] = xa[i - 1] - x;
        dist[i] = std::fabs(x - xa[i - 1]);
    }
    // Example: xa = {0, 1, 2} and x = 0.9 give dist {0.9, 0.1, 1.1}, so ns = 2 and the start is
    // ya[1].
    int ns = indexOfSmallest(std::span<const float>(dist.data() + 1, static_cast<std::size_t>(n)));
    ExtrapolationResult r;
    r.value = ya[ns - 1];
    ns = ns - 1;
    for (int m = 1; m <= n - 1; ++m) {
        bool failed = false;
        for (int i = 1; i <= n - m; ++i) {
            den[i] = ho[i] - ho[i + m];
            if (den[i] == 0.0f) failed = true;
        }
        if (failed) throw SolverStop("polint: calculation failure");
        for (int i = 1; i <= n - m; ++i) {
            den[i] = (c[i + 1] - d[i]) / den[i];
            d[i] = ho[i + m] * den[i];
            c[i] = ho[i] * den[i];
        }
        // Use c while the path still has room below ns; otherwise use d and move ns back one.
        if (2 * ns < n - m) {
            r.error = c[ns + 1];
        } else {
            r.error = d[ns];
            ns = ns - 1;
        }
        r.value = r.value + r.error;
    }
    return r;
}

}  // namespace torvi
