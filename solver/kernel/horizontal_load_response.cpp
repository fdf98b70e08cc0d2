#include "solver/kernel/horizontal_load_response.h"

#include <array>
#include <cmath>

#include "solver/kernel/bessel.h"
#include "solver/kernel/near_surface_damping.h"
#include "solver/kernel/slip_compliance.h"

namespace torvi {

namespace {
constexpr int kTableLength = 10000;
constexpr double kTiny = 2.22507385852e-308;
constexpr double kEps = 1e-8;
constexpr std::array<int, 4> kDampingExponents{9, 10, 11, 12};
}  // namespace

HorizontalLoadResponse::HorizontalLoadResponse(const LayerTable& layers, int NL, KernelPath path)
    : layers_(layers),
      NL_(NL),
      path_(path),
      system_(layers, NL),
      quadrature_(kTableLength, kTiny, kEps),
      coefficientCache_(static_cast<std::size_t>(NL)) {}

HorizontalLayerSystem::Coefficients HorizontalLoadResponse::layerCoefficients(const IntegrationContext& ctx, double m) {
    return system_.solve(m, ctx.LAYP, ctx.ALOAD, 2 * ctx.AA * ctx.PRES, KSLIP_);
}

HorizontalPointFactors HorizontalLoadResponse::pointFactors(const IntegrationContext& ctx, double m,
                                                            const HorizontalLayerSystem::Coefficients& c) const {
    const std::size_t L = static_cast<std::size_t>(ctx.LAYP - 1);
    HorizontalPointFactors f;
    f.m = m;
    f.nu = layers_.MU[L];
    const double E = layers_.E[L];
    f.z = ctx.ZA;
    f.r = ctx.RA;
    const double alpha = ctx.AA;
    const double mr = f.r * m;
    f.em = std::exp(-(f.z * m));
    f.ep = std::exp(f.z * m);
    f.m2 = m * m;
    f.m3 = f.m2 * m;
    f.J1a = bessel::J1(alpha * m);
    f.J0r = bessel::J0(mr);
    f.J1r = bessel::J1(mr);
    f.J2r = bessel::J2(mr);
    f.c = c;
    const Matrix6 S = HorizontalLayerSystem::stateMatrix(m, f.z, f.nu, E);
    for (int i = 1; i <= 6; ++i) {
        f.Sc[static_cast<std::size_t>(i - 1)] =
            S(i, 1) * c[0] + S(i, 2) * c[1] + S(i, 3) * c[2] + S(i, 4) * c[3] + S(i, 5) * c[4] + S(i, 6) * c[5];
    }
    return f;
}

double HorizontalLoadResponse::componentValue(int ICH, const HorizontalPointFactors& f, double D) {
    const double m = f.m, m2 = f.m2, m3 = f.m3, z = f.z, r = f.r, nu = f.nu, em = f.em, ep = f.ep;
    const double c1 = f.c[0], c2 = f.c[1], c3 = f.c[2], c4 = f.c[3], c5 = f.c[4], c6 = f.c[5];
    double v = 0.0;
    switch (ICH) {
        case 1:
            v = f.Sc[0] * f.J2r * f.J1a * D;
            break;
        case 2:
            v = f.Sc[1] * f.J0r * f.J1a * D;
            break;
        case 3:
            v = f.Sc[2] * f.J1r * f.J1a * D;
            break;
        case 4:
            v = f.Sc[3] * f.J1r * f.J1a * D;
            break;
        case 5:
            v = f.Sc[4] * f.J2r * f.J1a * D;
            break;
        case 6:
            v = f.Sc[5] * f.J0r * f.J1a * D;
            break;
        case 7:
            v = (ep * m3 * c3 - (em * m2 * (z * m - 2 * nu - 1) * c2 + em * m3 * c1) + ep * m2 * (2 * nu + z * m + 1) * c4) *
                f.J1r * f.J1a * D;
            break;
        case 8:
            v = (ep * m3 * c3 - (em * m2 * (z * m - 4 * nu - 1) * c2 + em * m3 * c1) + ep * m2 * (4 * nu + z * m + 1) * c4) *
                f.J1r * f.J1a * D;
            break;
        case 9:
            v = (em * m2 * c5 + ep * m2 * c6) * f.J1r * f.J1a * D;
            break;
        case 10:
            v = (r == 0.0) ? 0.0 : f.Sc[0] * f.J2r * f.J1a * D / r;
            break;
        default:
            v = 0.0;
    }
    if (!std::isfinite(v)) return 0.0;
    return v;
}

double HorizontalLoadResponse::F11(const IntegrationContext& ctx, double m) {
    const HorizontalPointFactors f = pointFactors(ctx, m, layerCoefficients(ctx, m));
    return componentValue(ctx.ICH, f, dampingFactor(ctx, f.m2));
}

double HorizontalLoadResponse::sharedIntegrand(const IntegrationContext& ctx, double m) {
    const HorizontalPointFactors& f = pointCache_.get(m, [&] {
        auto& layerCache = coefficientCache_[static_cast<std::size_t>(ctx.LAYP - 1)];
        return pointFactors(ctx, m, layerCache.get(m, [&] { return layerCoefficients(ctx, m); }));
    });
    return componentValue(ctx.ICH, f, dampingFactor(ctx, f.m2));
}

CylRow HorizontalLoadResponse::VELKA(IntegrationContext& ctx, CylRow* errors) {
    std::array<double, kIntegrals + 1> I{}, e{};  // 1-based
    computeSlipCompliances(layers_, NL_, ctx.RMAXA, KSLIP_);
    if (path_ == KernelPath::Shared) {
        const LoadKey key{ctx.ALOAD, ctx.PRES, ctx.AA, ctx.RMAXA};
        if (!(key == loadKey_)) {
            for (auto& cache : coefficientCache_) cache.clear();
            loadKey_ = key;
        }
        pointCache_.clear();
    }
    auto literal = [this, &ctx](double m) { return F11(ctx, m); };
    auto shared = [this, &ctx](double m) { return sharedIntegrand(ctx, m); };
    const IntegrandRef integrand = path_ == KernelPath::Shared ? IntegrandRef(shared) : IntegrandRef(literal);
    for (int ich = 1; ich <= kIntegrals; ++ich) {
        ctx.ICH = ich;
        QuadratureResult q;
        if (nearLayerTop(ctx)) {
            q = dampedIntegral(ctx, quadrature_, integrand, kDampingExponents);
        } else {
            q = quadrature_.integrate(integrand, 0.0, 1.0);
        }
        I[ich] = q.value;
        e[ich] = q.error;
    }
    const double a = ctx.ALOAD;
    const double C = ctx.COSPHI;
    const double S = ctx.SINPHI;
    const std::size_t L = static_cast<std::size_t>(ctx.LAYP - 1);
    const double Gp = layers_.E[L] / (1 + layers_.MU[L]);
    CylRow res{(I[1] + I[2]) * C * a * 0.5,
               (I[1] - I[2]) * S * a * 0.5,
               C * I[3] * a,
               (I[7] - I[10]) * Gp * C,
               (I[8] - I[7] + I[10]) * Gp * C,
               C * I[4],
               (I[9] - I[10]) * Gp * S,
               (I[5] - I[6]) * C * 0.5,
               (I[5] + I[6]) * S * 0.5};
    if (errors != nullptr) {
        *errors = CylRow{e[1] + e[2], e[1] + e[2], e[3], e[7] + e[10], e[7] + e[8] + e[10], e[4], e[9] + e[10], e[5] + e[6], e[5] + e[6]};
    }
    return res;
}

}  // namespace torvi
