/*
 * Evaluates the six wave-number integrals of a vertical circular load at one point and turns them
 * into cylindrical components. Both paths use the same integrand algebra. The direct path solves
 * the layered system at every abscissa and integrates each integral on its own. The shared path
 * fills one lane per integral (and per damping exponent) at each abscissa, taking depth factors
 * from caches_. At each m, the layer coefficients feed depthFactors, the Bessel functions of m r
 * complete the point's factors, and a damping factor D weights each undamped integrand; assemble
 * then maps the 1-based integrals onto the nine-component row.
 */
#include "solver/kernel/vertical_load_response.h"

#include <array>
#include <cmath>

#include "solver/kernel/bessel.h"
#include "solver/kernel/near_surface_damping.h"
#include "solver/kernel/response_integrals.h"

namespace torvi {

namespace {

// Shear modulus G = E / (2 (1 + nu)); for example, E = 260 and nu = 0.3 give G = 100.
double shearModulus(double E, double nu) { return E / (2 * nu + 2); }

}  // namespace

static_assert(std::tuple_size_v<decltype(VerticalIntegrals::I)> == VerticalLoadResponse::kIntegrals + 1);

// The Bessel cache and the cache room are dropped unless the path is Shared, and keepPrecision_
// holds only on the Shared path with layer-solution checks on. The direct path therefore computes
// its own Bessel values and always uses system_.solve.
VerticalLoadResponse::VerticalLoadResponse(const LayerTable& layers, int NL, const KernelOptions& options,
                                           RadialBesselCache* radialBessel, CacheRoom* cacheRoom)
    : layers_(layers),
      NL_(NL),
      path_(options.path),
      keepPrecision_(options.path == KernelPath::Shared && options.checkLayerSolutions),
      system_(layers, NL),
      quadrature_(kResponseTableLength, kVerticalTiny, kResponseEps),
      radialBessel_(options.path == KernelPath::Shared ? radialBessel : nullptr),
      caches_(NL, kDampingExponents, options.path == KernelPath::Shared ? cacheRoom : nullptr) {}

// Solves the layer system at m for the point's layer LAYP, using this load's slip compliances
// (from slip_ for RMAXA) with the vertical load entered as -(PRES AA). The precision-keeping solve
// is taken only when keepPrecision_ is set.
VerticalLayerSystem::Coefficients VerticalLoadResponse::layerCoefficients(const IntegrationContext& ctx, double m) {
    const std::vector<double>& KSLIP = slip_.forLoad(layers_, NL_, ctx.RMAXA);
    if (keepPrecision_) return system_.solveKeepingPrecision(m, ctx.LAYP, ctx.ALOAD, -(ctx.PRES * ctx.AA), KSLIP);
    return system_.solve(m, ctx.LAYP, ctx.ALOAD, -(ctx.PRES * ctx.AA), KSLIP);
}

// Combines depthFactors, given J1(AA m), with the radial Bessel values at RA; the result feeds
// componentValue.
VerticalPointFactors VerticalLoadResponse::pointFactors(const IntegrationContext& ctx, double m,
                                                        const VerticalLayerSystem::Coefficients& c) const {
    VerticalPointFactors f = depthFactors(ctx, m, c, bessel::J1(ctx.AA * m));
    addRadialFactors(f, ctx.RA);
    return f;
}

VerticalPointFactors VerticalLoadResponse::depthFactors(const IntegrationContext& ctx, double m,
                                                        const VerticalLayerSystem::Coefficients& c, double J1a) const {
    // LAYP is 1-based, so the table entry is LAYP - 1; for example, LAYP = 2 reads MU[1] and E[1].
    const std::size_t L = static_cast<std::size_t>(ctx.LAYP - 1);
    VerticalPointFactors f;
    f.m = m;
    f.nu = layers_.MU[L];
    const double E = layers_.E[L];
    f.G = shearModulus(E, f.nu);
    f.z = ctx.ZA;
    f.e1 = std::exp(m * f.z);
    f.e2 = std::exp(2 * m * f.z);
    f.m2 = m * m;
    f.m3 = f.m2 * m;
    f.J1a = J1a;
    f.c = c;
    const Matrix4 S = VerticalLayerSystem::stateMatrix(m, f.z, f.nu, E, f.e1, 1 / f.e1);  // e1 = exp(m z)
    // Sc is the state matrix S(z), read through its 1-based (row, column) accessor, times the four
    // coefficients c, one entry per row.
    for (int i = 1; i <= 4; ++i)
        f.Sc[static_cast<std::size_t>(i - 1)] = S(i, 1) * c[0] + S(i, 2) * c[1] + S(i, 3) * c[2] + S(i, 4) * c[3];
    const double m3 = f.m3, z = f.z, nu = f.nu, G = f.G, e1 = f.e1, e2 = f.e2;
    const double c1 = c[0], c2 = c[1], c3 = c[2], c4 = c[3];
    // A, B and C collect the r-independent parts of s_r and s_theta, with e2 = exp(2 m z)
    // weighting c3 and c4. axis is the on-axis limit, divided by e1 like the off-axis stress
    // terms.
    f.A = m * c1 + (m * z - 2 * nu - 1) * c2 - (m * (z * c4 + c3) + (2 * nu + 1) * c4) * e2;
    f.B = c2 - m * (z * c2 + c1) + (m * (z * c4 + c3) + c4) * e2;
    f.C = e2 * c4 + c2;
    f.axis = G * m3 * (e2 * c4 * (4 * nu + z * m + 1) + (4 * nu - z * m + 1) * c2 + (e2 * c3 - c1) * m) / e1;
    return f;
}

VerticalDepthFactors VerticalLoadResponse::keptFactors(const VerticalPointFactors& f) {
    return VerticalDepthFactors{f.e1, f.J1a, f.Sc, f.A, f.B, f.C, f.axis};
}

void VerticalLoadResponse::addRadialFactors(VerticalPointFactors& f, double r) {
    f.r = r;
    const bessel::J01 j = bessel::j0AndJ1(f.r * f.m);
    f.J0r = j.J0;
    f.J1r = j.J1;
}

double VerticalLoadResponse::componentValue(int ICV, const VerticalPointFactors& f, double D) {
    return dampedValue(ICV, undampedValue(ICV, f), D, f.m);
}

double VerticalLoadResponse::undampedValue(int ICV, const VerticalPointFactors& f) {
    // An ICV outside 1..kIntegrals gives 0 instead of indexing outside the array.
    if (ICV < 1 || ICV > kIntegrals) return 0.0;
    return undampedValues(f, f.r, f.J0r, f.J1r)[static_cast<std::size_t>(ICV - 1)];
}

namespace {

// The undamped integrands of a point (index - 1), inlined into the shared path's loop; f: the point's
// factors at m (m2 = m m), or those that the shared path keeps; nu and G: of the point's layer.
template <class Factors>
[[gnu::always_inline]] inline std::array<double, VerticalLoadResponse::kIntegrals> undampedIntegrands(
    const Factors& f, double m, double m2, double nu, double G, double r, double J0r, double J1r) {
    constexpr int kIntegrals = VerticalLoadResponse::kIntegrals;
    const double e1 = f.e1;
    std::array<double, kIntegrals> P;
    P[0] = f.Sc[0] * J1r * f.J1a;  // u_r
    P[1] = f.Sc[1] * J0r * f.J1a;  // u_z
    P[2] = f.Sc[2] * J0r * f.J1a;  // s_z
    P[3] = f.Sc[3] * J1r * f.J1a;  // t_rz
    // s_r and s_theta
    if (r != 0.0) {
        const double A = m * r * f.A;
        const double B = f.B;
        // Both stresses carry the factor 2 G m2 / (e1 r), which is why this branch is taken only
        // where r is non-zero.
        P[4] = f.J1a * (-(J1r * B + J0r * A) * 2 * G * m2 / (e1 * r));
        P[5] = f.J1a * ((J1r * B + 2 * J0r * nu * m * r * f.C) * 2 * G * m2 / (e1 * r));
    } else {
        // On the load axis both take the common limit.
        P[4] = P[5] = f.J1a * f.axis;
    }
    return P;
}

}  // namespace

std::array<double, VerticalLoadResponse::kIntegrals> VerticalLoadResponse::undampedValues(const VerticalPointFactors& f,
                                                                                          double r, double J0r,
                                                                                          double J1r) {
    return undampedIntegrands(f, f.m, f.m2, f.nu, f.G, r, J0r, J1r);
}

// Integrals 1 to 4 take P D, integrals 5 and 6 take P D / m, and any other ICV gives 0. For
// example, ICV = 5, P = 2, D = 0.5 and m = 4 give 0.25. A non-finite result, such as one from m =
// 0, becomes 0.
double VerticalLoadResponse::dampedValue(int ICV, double P, double D, double m) {
    double v = 0.0;
    if (ICV >= 1 && ICV <= 4) {
        v = P * D;
    } else if (ICV == 5 || ICV == 6) {
        v = P * D / m;
    }
    return finiteOrZero(v);
}

// Each m costs a full layer solve here, since nothing is cached on this path.
double VerticalLoadResponse::integrand(const IntegrationContext& ctx, double m) {
    const VerticalPointFactors f = pointFactors(ctx, m, layerCoefficients(ctx, m));
    return componentValue(ctx.ICV, f, dampingFactor(ctx, f.m2));
}

void VerticalLoadResponse::laneValues(const IntegrationContext& ctx, double m, double* lanes) {
    // Depth factors at m come from caches_, which receives this object. Only J0 and J1 of m r
    // depend on the point's radius, and they come from the shared radial cache when there is one.
    const auto& d = caches_.depthFactors(ctx, m, *this);
    const double r = ctx.RA;
    std::array<double, kIntegrals> P;
    if (radialBessel_ != nullptr) {
        const RadialBesselCache::Values b = radialBessel_->get(r, m);
        P = undampedIntegrands(d.f, m, m * m, pointNu_, pointG_, r, b.J0, b.J1);
    } else {
        const bessel::J01 j = bessel::j0AndJ1(r * m);
        P = undampedIntegrands(d.f, m, m * m, pointNu_, pointG_, r, j.J0, j.J1);
    }
    // dampedValue for every lane: P D, and P D / m for integrals 5 and 6, 0 where not finite.
    static_assert(kIntegrals == 6);
    if (!caches_.damped()) {
        // Undamped integrals: the integrand's values themselves.
        for (std::size_t n = 0; n < 4; ++n) lanes[n] = finiteOrZero(P[n] * 1.0);
        for (std::size_t n = 4; n < 6; ++n) lanes[n] = finiteOrZero(P[n] * 1.0 / m);
        return;
    }
    // With damping, lanes are integral-major: lane n E + k is integral n + 1 under exponent
    // kDampingExponents[k]. With E = 2, integral 5 under exponent 10 is lane 9.
    constexpr std::size_t E = kDampingExponents.size();
    for (std::size_t n = 0; n < 4; ++n)
        for (std::size_t k = 0; k < E; ++k) lanes[n * E + k] = finiteOrZero(P[n] * d.D[k]);
    for (std::size_t n = 4; n < 6; ++n)
        for (std::size_t k = 0; k < E; ++k) lanes[n * E + k] = finiteOrZero(P[n] * d.D[k] / m);
}

CylRow VerticalLoadResponse::components(IntegrationContext& ctx, CylRow* errors) {
    return assemble(ctx, integrals(ctx), errors);
}

VerticalIntegrals VerticalLoadResponse::integrals(IntegrationContext& ctx) {
    VerticalIntegrals v;
    if (path_ == KernelPath::Shared) {
        // All integrals in one walk over the abscissae, from the values of the point at each.
        caches_.prepare(ctx);
        const std::size_t L = static_cast<std::size_t>(ctx.LAYP - 1);
        pointNu_ = layers_.MU[L];
        pointG_ = shearModulus(layers_.E[L], pointNu_);
        integrateEachTogether(
            ctx, &IntegrationContext::ICV, quadrature_,
            [this, &ctx](double m, auto& lanes) { laneValues(ctx, m, lanes.data()); }, kDampingExponents, v.I, v.e);
    } else {
        integrateEach(
            ctx, &IntegrationContext::ICV, quadrature_, [this, &ctx](double m) { return integrand(ctx, m); },
            kDampingExponents, v.I, v.e);
    }
    return v;
}

CylRow VerticalLoadResponse::assemble(const IntegrationContext& ctx, const VerticalIntegrals& v, CylRow* errors) const {
    const auto& I = v.I;
    const auto& e = v.e;
    const double a = ctx.ALOAD;
    // The displacements u_r (I1) and u_z (I2) are scaled back by the load radius a. The stresses
    // s_r, s_theta, s_z and t_rz come from I5, I6, I3 and I4 unscaled, and the three theta
    // components are 0.
    CylRow res{a * I[1], 0.0, a * I[2], I[5], I[6], I[3], 0.0, I[4], 0.0};
    if (errors != nullptr) *errors = CylRow{e[1], 0.0, e[2], e[5], e[6], e[3], 0.0, e[4], 0.0};
    return res;
}

}  // namespace torvi
