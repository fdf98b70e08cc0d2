/*
 * Supplies the damping factor exp(-(2^-NDAMP) m^2) for points near a layer top, and extrapolates
 * damped integrals back to zero damping with a single-precision polynomial.
 */
#include "solver/kernel/near_surface_damping.h"

#include <array>
#include <cmath>

#include "solver/kernel/polynomial_extrapolation.h"

namespace torvi {

// 2^-NDAMP is exact, so ldexp gives the bits of pow(2.0, -NDAMP).
double dampingFactor(int NDAMP, double m2) { return std::exp(-(std::ldexp(1.0, -NDAMP) * m2)); }

// The points are x = 2^-n in float paired with the damped integrals. For exponents 9 to 12, x is
// 1/512, 1/1024, 1/2048 and 1/4096. The interpolating polynomial is evaluated at x = 0, and its
// error becomes the result's error.
QuadratureResult extrapolatedToNoDamping(std::span<const int> exponents, std::span<const QuadratureResult> damped,
                                         bool& accuracyReached) {
    std::array<float, kMostDampingExponents> x{}, y{};
    const std::size_t n = exponents.size();
    for (std::size_t k = 0; k < n; ++k) {
        x[k] = static_cast<float>(1.0 / std::ldexp(1.0, exponents[k]));
        // accuracyReached is only ever cleared here, never set, so the caller's initial true
        // survives only if every damped integral reached its accuracy.
        if (!damped[k].accuracyReached()) accuracyReached = false;
        y[k] = static_cast<float>(damped[k].value);
    }
    const ExtrapolationResult e =
        interpolatePolynomial(std::span<const float>(x.data(), n), std::span<const float>(y.data(), n), 0.0f);
    return QuadratureResult{static_cast<double>(e.value), static_cast<double>(e.error)};
}

double dampingFactor(const IntegrationContext& ctx, double m2) {
    // Away from a layer top the factor is exactly 1, so the integrand is left undamped.
    if (nearLayerTop(ctx)) return dampingFactor(ctx.NDAMP, m2);
    return 1.0;
}

}  // namespace torvi
