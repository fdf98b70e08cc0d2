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

HorizontalLoadResponse::HorizontalLoadResponse(const LayerTable& layers, int NL)
    : layers_(layers), NL_(NL), system_(layers, NL), quadrature_(kTableLength, kTiny, kEps) {}

double HorizontalLoadResponse::pointIntegrand(const IntegrationContext& ctx, double m,
                                              const HorizontalLayerSystem::Coefficients& c) const {
    const std::size_t L = static_cast<std::size_t>(ctx.LAYP - 1);
    const double nu = layers_.MU[L];
    const double E = layers_.E[L];
    const double z = ctx.ZA;
    const double r = ctx.RA;
    const double alpha = ctx.AA;
    const double mr = r * m;
    const double em = std::exp(-(z * m));
    const double ep = std::exp(z * m);
    const double m2 = m * m;
    const double m3 = m2 * m;
    const double D = dampingFactor(ctx, m2);
    const double J1a = bessel::J1(alpha * m);
    const double c1 = c[0], c2 = c[1], c3 = c[2], c4 = c[3], c5 = c[4], c6 = c[5];

    auto Sc = [&](int i) {
        const Matrix6 S = HorizontalLayerSystem::stateMatrix(m, z, nu, E);
        return S(i, 1) * c1 + S(i, 2) * c2 + S(i, 3) * c3 + S(i, 4) * c4 + S(i, 5) * c5 + S(i, 6) * c6;
    };

    double v = 0.0;
    switch (ctx.ICH) {
        case 1:
            v = Sc(1) * bessel::J2(mr) * J1a * D;
            break;
        case 2:
            v = Sc(2) * bessel::J0(mr) * J1a * D;
            break;
        case 3:
            v = Sc(3) * bessel::J1(mr) * J1a * D;
            break;
        case 4:
            v = Sc(4) * bessel::J1(mr) * J1a * D;
            break;
        case 5:
            v = Sc(5) * bessel::J2(mr) * J1a * D;
            break;
        case 6:
            v = Sc(6) * bessel::J0(mr) * J1a * D;
            break;
        case 7:
            v = (ep * m3 * c3 - (em * m2 * (z * m - 2 * nu - 1) * c2 + em * m3 * c1) + ep * m2 * (2 * nu + z * m + 1) * c4) *
                bessel::J1(mr) * J1a * D;
            break;
        case 8:
            v = (ep * m3 * c3 - (em * m2 * (z * m - 4 * nu - 1) * c2 + em * m3 * c1) + ep * m2 * (4 * nu + z * m + 1) * c4) *
                bessel::J1(mr) * J1a * D;
            break;
        case 9:
            v = (em * m2 * c5 + ep * m2 * c6) * bessel::J1(mr) * J1a * D;
            break;
        case 10:
            v = (r == 0.0) ? 0.0 : Sc(1) * bessel::J2(mr) * J1a * D / r;
            break;
        default:
            v = 0.0;
    }
    if (!std::isfinite(v)) return 0.0;
    return v;
}

double HorizontalLoadResponse::F11(const IntegrationContext& ctx, double m) {
    const HorizontalLayerSystem::Coefficients c = system_.solve(m, ctx.LAYP, ctx.ALOAD, 2 * ctx.AA * ctx.PRES, KSLIP_);
    return pointIntegrand(ctx, m, c);
}

CylRow HorizontalLoadResponse::VELKA(IntegrationContext& ctx, CylRow* errors) {
    std::array<double, kIntegrals + 1> I{}, e{};  // 1-based
    computeSlipCompliances(layers_, NL_, ctx.RMAXA, KSLIP_);
    auto integrand = [this, &ctx](double m) { return F11(ctx, m); };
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
