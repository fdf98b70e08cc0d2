// Near-surface treatment of the response integrals.
//
// For a point at most 0.1 m below the top of its own layer each integral is computed with the integrand
// damped by exp(-(2^-n) m^2) for a short sequence of exponents n, and the damped values are extrapolated
// to zero damping by a polynomial in x = 2^-n (in single precision).
#pragma once

#include <span>

#include "solver/kernel/de_quadrature.h"
#include "solver/model/integration_context.h"

namespace torvi {

// True when ZA <= 0.1/ALOAD (the point lies at most 0.1 m below the top of its layer), and also when
// the comparison is unordered (a value that is not a number).
inline bool nearLayerTop(const IntegrationContext& ctx) { return !(ctx.ZA > 0.1 / ctx.ALOAD); }

// Damping factor of the integrands: exp(-(2^-NDAMP) m^2) near a layer top, 1 elsewhere.
double dampingFactor(const IntegrationContext& ctx, double m2);
// exp(-(2^-NDAMP) m^2) itself.
double dampingFactor(int NDAMP, double m2);

// Integrates `integrand` once per exponent of `exponents` (in increasing order), with ctx.NDAMP set to
// the exponent, and extrapolates the single-precision pairs (2^-n, integral) to x = 0.
QuadratureResult dampedIntegral(IntegrationContext& ctx, const OscillatoryDEQuadrature& quadrature,
                                IntegrandRef integrand, std::span<const int> exponents);

}  // namespace torvi
