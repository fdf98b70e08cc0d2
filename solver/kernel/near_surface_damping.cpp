#include "solver/kernel/near_surface_damping.h"

#include <cmath>

namespace torvi {

// 2^-NDAMP is exact, so ldexp gives the bits of pow(2.0, -NDAMP).
double dampingFactor(int NDAMP, double m2) { return std::exp(-(std::ldexp(1.0, -NDAMP) * m2)); }

double dampingFactor(const IntegrationContext& ctx, double m2) {
    if (nearLayerTop(ctx)) return dampingFactor(ctx.NDAMP, m2);
    return 1.0;
}

}  // namespace torvi
