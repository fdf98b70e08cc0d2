// Near-surface treatment of the response integrals.
//
// For a point at most 0.1 m below the top of its own layer each integral is computed with the integrand
// damped by exp(-(2^-n) m^2) for a short sequence of exponents n, and the damped values are extrapolated
// to zero damping by a polynomial in x = 2^-n (in single precision).
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "solver/kernel/de_quadrature.h"
#include "solver/kernel/solver_stop.h"
#include "solver/kernel/tolerance_tally.h"
#include "solver/model/integration_context.h"

namespace torvi {

// True when ZA <= 0.1/ALOAD (the point lies at most 0.1 m below the top of its layer), and also when
// the comparison is unordered (a value that is not a number). The 0.1 m is fixed by the method on purpose.
inline bool nearLayerTop(const IntegrationContext& ctx) { return !(ctx.ZA > 0.1 / ctx.ALOAD); }

// Damping factor of the integrands: exp(-(2^-NDAMP) m^2) near a layer top, 1 elsewhere.
double dampingFactor(const IntegrationContext& ctx, double m2);
// exp(-(2^-NDAMP) m^2) itself.
double dampingFactor(int NDAMP, double m2);

// The most damping exponents of one integral.
inline constexpr std::size_t kMostDampingExponents = 8;

// The integrals damped with `exponents` (damped[k] with exponents[k], at most kMostDampingExponents)
// extrapolated to no damping: the single-precision pairs (2^-n, integral) to x = 0. The single
// precision is the method's, kept on purpose: the printed results depend on it. accuracyReached becomes
// false when one of the damped integrals did not reach its requested accuracy.
QuadratureResult extrapolatedToNoDamping(std::span<const int> exponents, std::span<const QuadratureResult> damped,
                                         bool& accuracyReached);

// Integrates `integrand` once per exponent of `exponents` (in increasing order), with ctx.NDAMP set to
// the exponent, and extrapolates the integrals to no damping (extrapolatedToNoDamping).
template <class F>
QuadratureResult dampedIntegral(IntegrationContext& ctx, const OscillatoryDEQuadrature& quadrature, F&& integrand,
                                std::span<const int> exponents, bool& accuracyReached) {
    if (exponents.empty() || exponents.size() > kMostDampingExponents) throw SolverStop("polint: calculation failure");
    std::array<QuadratureResult, kMostDampingExponents> q;
    for (std::size_t k = 0; k < exponents.size(); ++k) {
        ctx.NDAMP = exponents[k];
        q[k] = quadrature.integrate(integrand, 0.0, 1.0);
    }
    return extrapolatedToNoDamping(exponents, std::span<const QuadratureResult>(q.data(), exponents.size()),
                                   accuracyReached);
}

// Integrals 1..N-1 of a point over m (index: the context's field that tells the integrand which
// integral it computes, ICV or ICH): damped and extrapolated near a layer top, plain elsewhere. I[n] and
// e[n] receive integral n and its error estimate. An integral that does not reach its requested accuracy
// is counted in the tolerance tally (tolerance_tally.h).
template <std::size_t N, class F>
void integrateEach(IntegrationContext& ctx, int IntegrationContext::*index, const OscillatoryDEQuadrature& quadrature,
                   F&& integrand, std::span<const int> exponents, std::array<double, N>& I, std::array<double, N>& e) {
    for (int n = 1; n < static_cast<int>(N); ++n) {
        ctx.*index = n;
        QuadratureResult q;
        bool reached = true;
        if (nearLayerTop(ctx)) {
            q = dampedIntegral(ctx, quadrature, integrand, exponents, reached);
        } else {
            q = quadrature.integrate(integrand, 0.0, 1.0);
            reached = q.accuracyReached();
        }
        if (!reached) countIntegralShortOfTolerance();
        I[static_cast<std::size_t>(n)] = q.value;
        e[static_cast<std::size_t>(n)] = q.error;
    }
}

// integrateEach for all the integrals of a point in one walk over the abscissae
// (OscillatoryDEQuadrature::integrateTogether), with the same results to the bit. values(m, v) writes
// the integrands at m into v: away from a layer top an array of N-1, v[n-1] the one of integral n; near
// it an array of (N-1) E, v[(n-1) E + k] the one of integral n damped with exponents[k]. ctx is left
// as integrateEach leaves it.
template <std::size_t N, std::size_t E, class F>
void integrateEachTogether(IntegrationContext& ctx, int IntegrationContext::*index,
                           const OscillatoryDEQuadrature& quadrature, F&& values, const std::array<int, E>& exponents,
                           std::array<double, N>& I, std::array<double, N>& e) {
    constexpr std::size_t kIntegrals = N - 1;
    static_assert(E >= 1 && E <= kMostDampingExponents);
    const bool damped = nearLayerTop(ctx);
    std::array<QuadratureResult, kIntegrals * E> q;
    if (damped) {
        quadrature.integrateTogether<kIntegrals * E>(values, q, 0.0, 1.0);
    } else {
        std::array<QuadratureResult, kIntegrals> plain;
        quadrature.integrateTogether<kIntegrals>(values, plain, 0.0, 1.0);
        std::copy(plain.begin(), plain.end(), q.begin());
    }
    for (std::size_t n = 1; n <= kIntegrals; ++n) {
        ctx.*index = static_cast<int>(n);
        QuadratureResult r;
        bool reached = true;
        if (damped) {
            ctx.NDAMP = exponents[E - 1];
            r = extrapolatedToNoDamping(exponents, std::span<const QuadratureResult>(q.data() + (n - 1) * E, E),
                                        reached);
        } else {
            r = q[n - 1];
            reached = r.accuracyReached();
        }
        if (!reached) countIntegralShortOfTolerance();
        I[n] = r.value;
        e[n] = r.error;
    }
}

}  // namespace torvi
