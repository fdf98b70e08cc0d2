// Response of the layered system to the vertical part of a circular load (uniform pressure PRES on a
// circle of radius ALOAD) at one point: nine cylindrical components about the load axis, each an
// integral over the dimensionless wave number m of a layer kernel times Bessel functions.
#pragma once

#include <array>
#include <vector>

#include "solver/kernel/de_quadrature.h"
#include "solver/kernel/kernel_path.h"
#include "solver/kernel/radial_bessel_cache.h"
#include "solver/kernel/shared_path_caches.h"
#include "solver/kernel/slip_compliance.h"
#include "solver/kernel/vertical_layer_system.h"
#include "solver/model/integration_context.h"
#include "solver/model/result_tables.h"
#include "solver/model/solver_tables.h"

namespace torvi {

// Everything the integrand of one point needs at one wave number, apart from the damping factor.
struct VerticalPointFactors {
    double m = 0, m2 = 0, m3 = 0, z = 0, r = 0, nu = 0, G = 0, e1 = 0, e2 = 0;
    double J1a = 0, J0r = 0, J1r = 0;  // J1(alpha m), J0(m r), J1(m r)
    std::array<double, 4> Sc{};        // rows of S(z) c
    VerticalLayerSystem::Coefficients c{};
    // The parts of s_r and s_theta that do not depend on r: A / (m r), B, e2 c4 + c2, and the value on
    // the load axis before its factor J1a.
    double A = 0, B = 0, C = 0, axis = 0;
};

// The factors of VerticalPointFactors that the integrands of a depth read at one wave number, as the
// shared path keeps them; m and m2 = m m come with the wave number, nu and G with the layer.
struct VerticalDepthFactors {
    double e1 = 0, J1a = 0;
    std::array<double, 4> Sc{};
    double A = 0, B = 0, C = 0, axis = 0;
};

// The six integrals of one point (1-based) and their error estimates.
struct VerticalIntegrals {
    std::array<double, 7> I{}, e{};
};

class VerticalLoadResponse {
public:
    static constexpr int kIntegrals = 6;
    // Shared path: the caches of the layer solutions and of the depth factors, with the two damping
    // exponents of kDampingExponents.
    using Caches = SharedPathCaches<VerticalLayerSystem::Coefficients, VerticalDepthFactors, 2>;

    // radialBessel (shared path only): J0(m r) and J1(m r) come from (and go to) this cache, shared with
    // the other load part of the same kernel and with the other points at the same radius; null:
    // computed here. cacheRoom (shared path only): the room its caches may take, shared with the kernel's
    // other caches (cache_room.h); null: as much as they fill.
    VerticalLoadResponse(const LayerTable& layers, int NL, const KernelOptions& options = {},
                         RadialBesselCache* radialBessel = nullptr, CacheRoom* cacheRoom = nullptr);

    // The nine components: reads RMAXA, ZA, PRES, RA, ALOAD, AA, LAYP of ctx (integrationContext() sets
    // them); writes ctx.ICV and ctx.NDAMP. Returns u_r, u_theta, u_z (m), s_r, s_theta, s_z, t_rtheta, t_rz, t_thetaz
    // (MPa); u_theta, t_rtheta and t_thetaz are 0. errors (optional) receives the error estimate behind
    // each component.
    CylRow components(IntegrationContext& ctx, CylRow* errors = nullptr);

    // components in two steps, as the horizontal response: the integrals, then the components from them.
    VerticalIntegrals integrals(IntegrationContext& ctx);
    CylRow assemble(const IntegrationContext& ctx, const VerticalIntegrals& v, CylRow* errors = nullptr) const;

    // The integrand of integral ctx.ICV at wave number m (0 where its value is not finite). Callable
    // at any time: it solves the layered system with the slip compliances of ctx's own load.
    double integrand(const IntegrationContext& ctx, double m);

    // The integrand split into the layer solution at m (coefficients of the point's layer, depending on
    // the load and the layer only), the point's factors at m, and the value of one component.
    VerticalLayerSystem::Coefficients layerCoefficients(const IntegrationContext& ctx, double m);
    VerticalPointFactors pointFactors(const IntegrationContext& ctx, double m,
                                      const VerticalLayerSystem::Coefficients& c) const;
    static double componentValue(int ICV, const VerticalPointFactors& f, double D);
    // componentValue in two steps: the value before the damping factor D (the same for every damping
    // exponent), then the value with it, 0 where it is not finite.
    static double undampedValue(int ICV, const VerticalPointFactors& f);
    // The undamped values of all integrals at once (index ICV - 1), from the factors f of the depth and
    // the point's r, J0(m r) and J1(m r) (f's own are not read).
    static std::array<double, kIntegrals> undampedValues(const VerticalPointFactors& f, double r, double J0r,
                                                         double J1r);
    static double dampedValue(int ICV, double undamped, double D, double m);

    // pointFactors in two steps: the factors shared by every point of the layer at the depth ZA
    // (J1a = J1(AA m) is given), then the Bessel functions of m r of the point at r.
    VerticalPointFactors depthFactors(const IntegrationContext& ctx, double m,
                                      const VerticalLayerSystem::Coefficients& c, double J1a) const;
    static void addRadialFactors(VerticalPointFactors& f, double r);
    static VerticalDepthFactors keptFactors(const VerticalPointFactors& f);

    KernelPath path() const { return path_; }

    // Shared path: the room one value takes in its caches (caches_), with its hash slots, for the current
    // depth and for a layer in which points are computed.
    static constexpr std::size_t kDepthValueBytes = Caches::kDepthValueBytes;
    static constexpr std::size_t kLayerValueBytes = Caches::kLayerValueBytes;

private:
    LayerTable layers_;
    int NL_;
    KernelPath path_;
    bool keepPrecision_;  // the layer solution checked (shared path), or the transfer-matrix product alone
    VerticalLayerSystem system_;
    OscillatoryDEQuadrature quadrature_;
    LoadSlipCompliances slip_;

    // Fixed by the method on purpose (two exponents here, four for the horizontal part): consecutive,
    // at most four.
    static constexpr std::array<int, 2> kDampingExponents{9, 10};

    // Shared path: the integrands of all integrals of the point at m, as integrateEachTogether takes
    // them: one per integral, or near a layer top one per integral and damping exponent.
    void laneValues(const IntegrationContext& ctx, double m, double* lanes);

    RadialBesselCache* radialBessel_;
    double pointNu_ = 0, pointG_ = 0;  // shared path: nu and G of the current point's layer
    Caches caches_;
};

}  // namespace torvi
