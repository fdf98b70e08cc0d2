#include "solver/kernel/vertical_load_response.h"

#include <array>
#include <cmath>

#include "solver/kernel/bessel.h"
#include "solver/kernel/near_surface_damping.h"
#include "solver/kernel/slip_compliance.h"

namespace torvi {

namespace {
constexpr int kTableLength = 10000;
constexpr double kTiny = 2.22507385851e-308;
constexpr double kEps = 1e-8;
constexpr std::array<int, 2> kDampingExponents{9, 10};
}  // namespace

VerticalLoadResponse::VerticalLoadResponse(const LayerTable& layers, int NL)
    : layers_(layers), NL_(NL), system_(layers, NL), quadrature_(kTableLength, kTiny, kEps) {}

double VerticalLoadResponse::pointIntegrand(const IntegrationContext& ctx, double m,
                                            const VerticalLayerSystem::Coefficients& c) const {
    const std::size_t L = static_cast<std::size_t>(ctx.LAYP - 1);
    const double nu = layers_.MU[L];
    const double E = layers_.E[L];
    const double G = E / (2 * nu + 2);
    const double z = ctx.ZA;
    const double r = ctx.RA;
    const double alpha = ctx.AA;
    const double mr = r * m;
    const double e1 = std::exp(m * z);
    const double e2 = std::exp(2 * m * z);
    const double m2 = m * m;
    const double m3 = m2 * m;
    const double D = dampingFactor(ctx, m2);
    const double J1a = bessel::J1(alpha * m);

    auto Sc = [&](int i) {
        const Matrix4 S = VerticalLayerSystem::stateMatrix(m, z, nu, E);
        return S(i, 1) * c[0] + S(i, 2) * c[1] + S(i, 3) * c[2] + S(i, 4) * c[3];
    };
    const double c1 = c[0], c2 = c[1], c3 = c[2], c4 = c[3];

    double v = 0.0;
    switch (ctx.ICV) {
        case 1:  // u_r
            v = Sc(1) * bessel::J1(mr) * J1a * D;
            break;
        case 2:  // u_z
            v = Sc(2) * bessel::J0(mr) * J1a * D;
            break;
        case 3:  // s_z
            v = Sc(3) * bessel::J0(mr) * J1a * D;
            break;
        case 4:  // t_rz
            v = Sc(4) * bessel::J1(mr) * J1a * D;
            break;
        case 5:    // s_r
        case 6: {  // s_theta
            double F;
            if (r != 0.0) {
                const double J0r = bessel::J0(mr);
                const double J1r = bessel::J1(mr);
                const double A = m * r * (m * c1 + (m * z - 2 * nu - 1) * c2 - (m * (z * c4 + c3) + (2 * nu + 1) * c4) * e2);
                const double B = c2 - m * (z * c2 + c1) + (m * (z * c4 + c3) + c4) * e2;
                if (ctx.ICV == 5) {
                    F = -(J1r * B + J0r * A) * 2 * G * m2 / (e1 * r);
                } else {
                    F = (J1r * B + 2 * J0r * nu * m * r * (e2 * c4 + c2)) * 2 * G * m2 / (e1 * r);
                }
            } else {
                // On the load axis both take the common limit.
                F = G * m3 * (e2 * c4 * (4 * nu + z * m + 1) + (4 * nu - z * m + 1) * c2 + (e2 * c3 - c1) * m) / e1;
            }
            v = J1a * F * D / m;
            break;
        }
        default:
            v = 0.0;
    }
    if (!std::isfinite(v)) return 0.0;
    return v;
}

double VerticalLoadResponse::F21(const IntegrationContext& ctx, double m) {
    const VerticalLayerSystem::Coefficients c = system_.solve(m, ctx.LAYP, ctx.ALOAD, -(ctx.PRES * ctx.AA), KSLIP_);
    return pointIntegrand(ctx, m, c);
}

CylRow VerticalLoadResponse::VVELKA(IntegrationContext& ctx, CylRow* errors) {
    std::array<double, kIntegrals + 1> I{}, e{};  // 1-based
    computeSlipCompliances(layers_, NL_, ctx.RMAXA, KSLIP_);
    auto integrand = [this, &ctx](double m) { return F21(ctx, m); };
    for (int icv = 1; icv <= kIntegrals; ++icv) {
        ctx.ICV = icv;
        QuadratureResult q;
        if (nearLayerTop(ctx)) {
            q = dampedIntegral(ctx, quadrature_, integrand, kDampingExponents);
        } else {
            q = quadrature_.integrate(integrand, 0.0, 1.0);
        }
        I[icv] = q.value;
        e[icv] = q.error;
    }
    const double a = ctx.ALOAD;
    CylRow res{a * I[1], 0.0, a * I[2], I[5], I[6], I[3], 0.0, I[4], 0.0};
    if (errors != nullptr) *errors = CylRow{e[1], 0.0, e[2], e[5], e[6], e[3], 0.0, e[4], 0.0};
    return res;
}

}  // namespace torvi
