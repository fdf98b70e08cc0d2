/*
 * Computes the ten wave-number integrals of the horizontal load part and combines them into the
 * nine cylindrical components of one point. On the literal path, each integrand value solves the
 * layered system (layerCoefficients), builds depth and radial factors (pointFactors), and applies
 * the damping factor (componentValue). On the shared path, laneValues takes the depth factors
 * cached per wave number and the Bessel functions of m r. From these it writes every integral's
 * value, one per damping exponent near a layer top, so one quadrature walk covers them all.
 * integrals() picks the path, and assemble() applies the direction and the layer's E/(1+nu).
 */
#include "solver/kernel/horizontal_load_response.h"

#include <array>
#include <cmath>

#include "solver/kernel/bessel.h"
#include "solver/kernel/near_surface_damping.h"
#include "solver/kernel/response_integrals.h"

namespace torvi {

static_assert(std::tuple_size_v<decltype(HorizontalIntegrals::I)> == HorizontalLoadResponse::kIntegrals + 1);

// The Bessel cache and the cache room are kept only on the shared path; on the literal path they
// are null. The precision-keeping solver is used only when the shared path also asks to check
// layer solutions.
HorizontalLoadResponse::HorizontalLoadResponse(const LayerTable& layers, int NL, const KernelOptions& options,
                                               RadialBesselCache* radialBessel, CacheRoom* cacheRoom)
    : layers_(layers),
      NL_(NL),
      path_(options.path),
      keepPrecision_(options.path == KernelPath::Shared && options.checkLayerSolutions),
      system_(layers, NL),
      quadrature_(kResponseTableLength, kHorizontalTiny, kResponseEps),
      radialBessel_(options.path == KernelPath::Shared ? radialBessel : nullptr),
      caches_(NL, kDampingExponents, options.path == KernelPath::Shared ? cacheRoom : nullptr) {}

HorizontalLayerSystem::Coefficients HorizontalLoadResponse::layerCoefficients(const IntegrationContext& ctx, double m) {
    // The slip compliances depend on the load through RMAXA. The system's load term is 2 AA PRES.
    const std::vector<double>& KSLIP = slip_.forLoad(layers_, NL_, ctx.RMAXA);
    // Both solvers take the same arguments and differ only in how they guard the transfer-matrix
    // product's precision.
    if (keepPrecision_) return system_.solveKeepingPrecision(m, ctx.LAYP, ctx.ALOAD, 2 * ctx.AA * ctx.PRES, KSLIP);
    return system_.solve(m, ctx.LAYP, ctx.ALOAD, 2 * ctx.AA * ctx.PRES, KSLIP);
}

HorizontalPointFactors HorizontalLoadResponse::pointFactors(const IntegrationContext& ctx, double m,
                                                            const HorizontalLayerSystem::Coefficients& c) const {
    // J1(AA m) and every depth factor are independent of r, so the radial Bessel functions are
    // added afterwards. This lets the shared path reuse the depth part for every point at the same
    // depth.
    HorizontalPointFactors f = depthFactors(ctx, m, c, bessel::J1(ctx.AA * m));
    addRadialFactors(f, ctx.RA);
    return f;
}

HorizontalPointFactors HorizontalLoadResponse::depthFactors(const IntegrationContext& ctx, double m,
                                                            const HorizontalLayerSystem::Coefficients& c,
                                                            double J1a) const {
    // LAYP is 1-based, while the layer tables are 0-based.
    const std::size_t L = static_cast<std::size_t>(ctx.LAYP - 1);
    HorizontalPointFactors f;
    f.m = m;
    f.nu = layers_.MU[L];
    const double E = layers_.E[L];
    f.z = ctx.ZA;
    f.em = std::exp(-(f.z * m));
    f.ep = std::exp(f.z * m);
    f.m2 = m * m;
    f.m3 = f.m2 * m;
    f.J1a = J1a;
    f.c = c;
    // The state matrix receives ep and its reciprocal rather than em. It is evaluated at the
    // point's depth z and multiplied by the layer coefficients c.
    const Matrix6 S = HorizontalLayerSystem::stateMatrix(m, f.z, f.nu, E, f.ep, 1 / f.ep);  // ep = exp(m z)
    // Sc[i-1] is row i of S(z) c, with S indexed from 1.
    for (int i = 1; i <= 6; ++i) {
        f.Sc[static_cast<std::size_t>(i - 1)] =
            S(i, 1) * c[0] + S(i, 2) * c[1] + S(i, 3) * c[2] + S(i, 4) * c[3] + S(i, 5) * c[4] + S(i, 6) * c[5];
    }
    const double m2 = f.m2, m3 = f.m3, z = f.z, nu = f.nu, em = f.em, ep = f.ep;
    const double c1 = c[0], c2 = c[1], c3 = c[2], c4 = c[3], c5 = c[4], c6 = c[5];
    // T[0] and T[1] differ only in the multiple of nu (2 nu against 4 nu). T[2] uses only the c5
    // and c6 coefficients.
    f.T[0] = ep * m3 * c3 - (em * m2 * (z * m - 2 * nu - 1) * c2 + em * m3 * c1) + ep * m2 * (2 * nu + z * m + 1) * c4;
    f.T[1] = ep * m3 * c3 - (em * m2 * (z * m - 4 * nu - 1) * c2 + em * m3 * c1) + ep * m2 * (4 * nu + z * m + 1) * c4;
    f.T[2] = em * m2 * c5 + ep * m2 * c6;
    return f;
}

HorizontalDepthFactors HorizontalLoadResponse::keptFactors(const HorizontalPointFactors& f) {
    return HorizontalDepthFactors{f.J1a, f.Sc, f.T};
}

void HorizontalLoadResponse::addRadialFactors(HorizontalPointFactors& f, double r) {
    f.r = r;
    const double mr = f.r * f.m;
    const bessel::J01 j = bessel::j0AndJ1(mr);
    f.J0r = j.J0;
    f.J1r = j.J1;
    f.J2r = bessel::j2From(mr, j.J0, j.J1);
}

double HorizontalLoadResponse::componentValue(int ICH, const HorizontalPointFactors& f, double D) {
    return dampedValue(ICH, undampedValue(ICH, f), D, f.r);
}

double HorizontalLoadResponse::undampedValue(int ICH, const HorizontalPointFactors& f) {
    // An ICH outside 1..10 yields 0 rather than an out-of-range index.
    if (ICH < 1 || ICH > kIntegrals) return 0.0;
    return undampedValues(f, f.r, f.J0r, f.J1r, f.J2r)[static_cast<std::size_t>(ICH - 1)];
}

namespace {

// The undamped integrands of a point (index - 1), inlined into the shared path's loop; f: the point's
// factors, or those that the shared path keeps.
template <class Factors>
[[gnu::always_inline]] inline std::array<double, HorizontalLoadResponse::kIntegrals> undampedIntegrands(
    const Factors& f, double r, double J0r, double J1r, double J2r) {
    constexpr int kIntegrals = HorizontalLoadResponse::kIntegrals;
    std::array<double, kIntegrals> P;
    P[0] = f.Sc[0] * J2r * f.J1a;
    P[1] = f.Sc[1] * J0r * f.J1a;
    P[2] = f.Sc[2] * J1r * f.J1a;
    P[3] = f.Sc[3] * J1r * f.J1a;
    P[4] = f.Sc[4] * J2r * f.J1a;
    P[5] = f.Sc[5] * J0r * f.J1a;
    P[6] = f.T[0] * J1r * f.J1a;
    P[7] = f.T[1] * J1r * f.J1a;
    P[8] = f.T[2] * J1r * f.J1a;
    // Integral 10 reuses integral 1's integrand; dampedValue later divides it by r. On the load
    // axis (r = 0) it is set to 0, so no division by zero reaches it.
    P[9] = (r == 0.0) ? 0.0 : P[0];
    return P;
}

}  // namespace

std::array<double, HorizontalLoadResponse::kIntegrals> HorizontalLoadResponse::undampedValues(
    const HorizontalPointFactors& f, double r, double J0r, double J1r, double J2r) {
    return undampedIntegrands(f, r, J0r, J1r, J2r);
}

double HorizontalLoadResponse::dampedValue(int ICH, double P, double D, double r) {
    double v = 0.0;
    // Integrals 1 to 9 are scaled by D, and integral 10 by D / r (0 on the axis). Any other ICH
    // gives 0, as does a non-finite product.
    if (ICH >= 1 && ICH <= 9) {
        v = P * D;
    } else if (ICH == 10) {
        v = (r == 0.0) ? 0.0 : P * D / r;
    }
    return finiteOrZero(v);
}

double HorizontalLoadResponse::integrand(const IntegrationContext& ctx, double m) {
    // Literal path: the layered system is solved anew for every call.
    const HorizontalPointFactors f = pointFactors(ctx, m, layerCoefficients(ctx, m));
    return componentValue(ctx.ICH, f, dampingFactor(ctx, f.m2));
}

void HorizontalLoadResponse::laneValues(const IntegrationContext& ctx, double m, double* lanes) {
    // The cached depth factors are keyed by the current depth and m. They carry the damping
    // factors D[k], one per exponent.
    const auto& d = caches_.depthFactors(ctx, m, *this);
    const double r = ctx.RA;
    std::array<double, kIntegrals> P;
    // Shared path with a Bessel cache: J0, J1 and J2 of m r come from values shared with the
    // vertical part and other points at this radius.
    if (radialBessel_ != nullptr) {
        const RadialBesselCache::Values b = radialBessel_->get(r, m, true);
        P = undampedIntegrands(d.f, r, b.J0, b.J1, b.J2);
    } else {
        const double mr = r * m;
        const bessel::J01 j = bessel::j0AndJ1(mr);
        P = undampedIntegrands(d.f, r, j.J0, j.J1, bessel::j2From(mr, j.J0, j.J1));
    }
    // dampedValue for every lane: P D, and P D / r for integral 10 (0 on the load axis), 0 where not
    // finite.
    static_assert(kIntegrals == 10);
    if (!caches_.damped()) {
        // Undamped integrals: the integrand's values themselves.
        for (std::size_t n = 0; n < 9; ++n) lanes[n] = finiteOrZero(P[n] * 1.0);
        lanes[9] = r == 0.0 ? 0.0 : finiteOrZero(P[9] * 1.0 / r);
        return;
    }
    // Lanes are laid out as n E + k. For example, with E = 4, integral 3 (n = 2) damped with
    // exponent 11 (k = 2) lands in lane 10.
    constexpr std::size_t E = kDampingExponents.size();
    for (std::size_t n = 0; n < 9; ++n)
        for (std::size_t k = 0; k < E; ++k) lanes[n * E + k] = finiteOrZero(P[n] * d.D[k]);
    for (std::size_t k = 0; k < E; ++k) lanes[9 * E + k] = r == 0.0 ? 0.0 : finiteOrZero(P[9] * d.D[k] / r);
}

CylRow HorizontalLoadResponse::components(IntegrationContext& ctx, CylRow* errors) {
    return assemble(ctx, integrals(ctx), errors);
}

HorizontalIntegrals HorizontalLoadResponse::integrals(IntegrationContext& ctx) {
    HorizontalIntegrals v;
    if (path_ == KernelPath::Shared) {
        // All integrals in one walk over the abscissae, from the values of the point at each.
        caches_.prepare(ctx);
        integrateEachTogether(
            ctx, &IntegrationContext::ICH, quadrature_,
            [this, &ctx](double m, auto& lanes) { laneValues(ctx, m, lanes.data()); }, kDampingExponents, v.I, v.e);
    } else {
        // Literal path: integrateEach sets ctx.ICH for each integral, and ctx.NDAMP per exponent
        // near a layer top.
        integrateEach(
            ctx, &IntegrationContext::ICH, quadrature_, [this, &ctx](double m) { return integrand(ctx, m); },
            kDampingExponents, v.I, v.e);
    }
    return v;
}

CylRow HorizontalLoadResponse::assemble(const IntegrationContext& ctx, const HorizontalIntegrals& v,
                                        CylRow* errors) const {
    const auto& I = v.I;
    const auto& e = v.e;
    const double a = ctx.ALOAD;
    const double C = ctx.COSPHI;
    const double S = ctx.SINPHI;
    const std::size_t L = static_cast<std::size_t>(ctx.LAYP - 1);
    // Gp = E / (1 + nu) of the point's layer scales the stress components.
    const double Gp = layers_.E[L] / (1 + layers_.MU[L]);
    // Order: u_r, u_theta, u_z, s_r, s_theta, s_z, t_rtheta, t_rz, t_thetaz. Displacements carry
    // the load radius a, and cosine or sine terms carry the direction.
    CylRow res{(I[1] + I[2]) * C * a * 0.5, (I[1] - I[2]) * S * a * 0.5,    C * I[3] * a,
               (I[7] - I[10]) * Gp * C,     (I[8] - I[7] + I[10]) * Gp * C, C * I[4],
               (I[9] - I[10]) * Gp * S,     (I[5] - I[6]) * C * 0.5,        (I[5] + I[6]) * S * 0.5};
    if (errors != nullptr) {
        *errors = CylRow{e[1] + e[2], e[1] + e[2],  e[3],        e[7] + e[10], e[7] + e[8] + e[10],
                         e[4],        e[9] + e[10], e[5] + e[6], e[5] + e[6]};
    }
    return res;
}

}  // namespace torvi
