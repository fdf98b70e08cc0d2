// Response of the layered system to the horizontal part of a circular load (uniform horizontal pressure
// PRES on a circle of radius ALOAD, in the load's direction) at one point: nine cylindrical components
// about the load axis from ten integrals over the dimensionless wave number m. The direction enters only
// through COSPHI and SINPHI of the context.
#pragma once

#include <array>
#include <vector>

#include "solver/kernel/de_quadrature.h"
#include "solver/kernel/horizontal_layer_system.h"
#include "solver/kernel/kernel_path.h"
#include "solver/kernel/radial_bessel_cache.h"
#include "solver/kernel/shared_path_caches.h"
#include "solver/kernel/slip_compliance.h"
#include "solver/model/integration_context.h"
#include "solver/model/result_tables.h"
#include "solver/model/solver_tables.h"

namespace torvi {

// Everything the integrand of one point needs at one wave number, apart from the damping factor.
struct HorizontalPointFactors {
    double m = 0, m2 = 0, m3 = 0, z = 0, r = 0, nu = 0, em = 0, ep = 0;
    double J1a = 0, J0r = 0, J1r = 0, J2r = 0;  // J1(alpha m), J0(m r), J1(m r), J2(m r)
    std::array<double, 6> Sc{};                 // rows of S6(z) c
    HorizontalLayerSystem::Coefficients c{};
    std::array<double, 3> T{};  // integrands 7 to 9 before their factors J1(m r) J1a
};

// The factors of HorizontalPointFactors that the integrands of a depth read at one wave number, as the
// shared path keeps them.
struct HorizontalDepthFactors {
    double J1a = 0;
    std::array<double, 6> Sc{};
    std::array<double, 3> T{};
};

// The ten integrals of one point (1-based) and their error estimates. They depend on the load, the
// layer, ZA and RA, not on the direction of the point from the load's direction.
struct HorizontalIntegrals {
    std::array<double, 11> I{}, e{};
};

class HorizontalLoadResponse {
public:
    static constexpr int kIntegrals = 10;
    // Shared path: the caches of the layer solutions and of the depth factors, with the four damping
    // exponents of kDampingExponents.
    using Caches = SharedPathCaches<HorizontalLayerSystem::Coefficients, HorizontalDepthFactors, 4>;

    // radialBessel (shared path only): J0(m r), J1(m r) and J2(m r) come from (and go to) this cache,
    // shared with the other load part of the same kernel and with the other points at the same radius;
    // null: computed here. cacheRoom (shared path only): the room its caches may take, shared with the
    // kernel's other caches (cache_room.h); null: as much as they fill.
    HorizontalLoadResponse(const LayerTable& layers, int NL, const KernelOptions& options = {},
                           RadialBesselCache* radialBessel = nullptr, CacheRoom* cacheRoom = nullptr);

    // The nine cylindrical components (m, MPa): reads RMAXA, COSPHI, SINPHI, ZA, PRES, RA, ALOAD, AA, LAYP
    // of ctx (integrationContext() sets them); writes ctx.ICH and ctx.NDAMP. errors (optional) receives the
    // error estimates.
    CylRow components(IntegrationContext& ctx, CylRow* errors = nullptr);

    // components in two steps: the integrals (reading all of the above but COSPHI and SINPHI), then the
    // nine components from them for the direction of ctx.
    HorizontalIntegrals integrals(IntegrationContext& ctx);
    CylRow assemble(const IntegrationContext& ctx, const HorizontalIntegrals& v, CylRow* errors = nullptr) const;

    // The integrand of integral ctx.ICH at wave number m (0 where its value is not finite). Callable
    // at any time: it solves the layered system with the slip compliances of ctx's own load.
    double integrand(const IntegrationContext& ctx, double m);

    // The integrand split as in the vertical response: layer solution, point factors, component value.
    HorizontalLayerSystem::Coefficients layerCoefficients(const IntegrationContext& ctx, double m);
    HorizontalPointFactors pointFactors(const IntegrationContext& ctx, double m,
                                        const HorizontalLayerSystem::Coefficients& c) const;
    static double componentValue(int ICH, const HorizontalPointFactors& f, double D);
    // componentValue in two steps: the value before the damping factor D (the same for every damping
    // exponent), then the value with it, 0 where it is not finite.
    static double undampedValue(int ICH, const HorizontalPointFactors& f);
    // The undamped values of all integrals at once (index ICH - 1), from the factors f of the depth and
    // the point's r, J0(m r), J1(m r) and J2(m r) (f's own are not read).
    static std::array<double, kIntegrals> undampedValues(const HorizontalPointFactors& f, double r, double J0r,
                                                         double J1r, double J2r);
    static double dampedValue(int ICH, double undamped, double D, double r);

    // pointFactors in two steps: the factors shared by every point of the layer at the depth ZA
    // (J1a = J1(AA m) is given), then the Bessel functions of m r of the point at r.
    HorizontalPointFactors depthFactors(const IntegrationContext& ctx, double m,
                                        const HorizontalLayerSystem::Coefficients& c, double J1a) const;
    static void addRadialFactors(HorizontalPointFactors& f, double r);
    static HorizontalDepthFactors keptFactors(const HorizontalPointFactors& f);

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
    HorizontalLayerSystem system_;
    OscillatoryDEQuadrature quadrature_;
    LoadSlipCompliances slip_;

    // Fixed by the method on purpose (four exponents here, two for the vertical part): consecutive, at
    // most four.
    static constexpr std::array<int, 4> kDampingExponents{9, 10, 11, 12};

    // Shared path: the integrands of all integrals of the point at m, as integrateEachTogether takes
    // them: one per integral, or near a layer top one per integral and damping exponent.
    void laneValues(const IntegrationContext& ctx, double m, double* lanes);

    RadialBesselCache* radialBessel_;
    Caches caches_;
};

}  // namespace torvi
