#include "solver/kernel/near_surface_damping.h"

#include <array>
#include <cmath>

#include "solver/kernel/polynomial_extrapolation.h"
#include "solver/kernel/solver_stop.h"

namespace torvi {

double dampingFactor(int NDAMP, double m2) { return std::exp(-(std::pow(2.0, -NDAMP) * m2)); }

double dampingFactor(const IntegrationContext& ctx, double m2) {
    if (nearLayerTop(ctx)) return dampingFactor(ctx.NDAMP, m2);
    return 1.0;
}

QuadratureResult dampedIntegral(IntegrationContext& ctx, const OscillatoryDEQuadrature& quadrature,
                                IntegrandRef integrand, std::span<const int> exponents) {
    constexpr std::size_t kMax = 8;
    if (exponents.empty() || exponents.size() > kMax) throw SolverStop("polint: calculation failure");
    std::array<float, kMax> x{}, y{};
    for (std::size_t k = 0; k < exponents.size(); ++k) {
        ctx.NDAMP = exponents[k];
        x[k] = static_cast<float>(1.0 / std::ldexp(1.0, exponents[k]));
        y[k] = static_cast<float>(quadrature.integrate(integrand, 0.0, 1.0).value);
    }
    const std::size_t n = exponents.size();
    const ExtrapolationResult e = POLINT(std::span<const float>(x.data(), n), std::span<const float>(y.data(), n), 0.0f);
    return QuadratureResult{static_cast<double>(e.value), static_cast<double>(e.error)};
}

}  // namespace torvi
