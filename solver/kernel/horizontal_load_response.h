// Response of the layered system to the horizontal part of a circular load (uniform horizontal pressure
// PRES on a circle of radius ALOAD, in the load's direction) at one point: nine cylindrical components
// about the load axis from ten integrals over the dimensionless wave number m. The direction enters only
// through COSPHI and SINPHI of the context.
#pragma once

#include <vector>

#include "solver/kernel/de_quadrature.h"
#include "solver/kernel/horizontal_layer_system.h"
#include "solver/model/integration_context.h"
#include "solver/model/result_tables.h"
#include "solver/model/solver_tables.h"

namespace torvi {

class HorizontalLoadResponse {
public:
    static constexpr int kIntegrals = 10;

    HorizontalLoadResponse(const LayerTable& layers, int NL);

    // VELKA: reads RMAXA, COSPHI, SINPHI, ZA, PRES, RA, ALOAD, AA, LAYP of ctx; writes ctx.ICH and
    // ctx.NDAMP. Returns the nine cylindrical components (m, MPa); errors (optional) receives the error
    // estimates.
    CylRow VELKA(IntegrationContext& ctx, CylRow* errors = nullptr);

    // F11: the integrand of integral ctx.ICH at wave number m (0 where its value is not finite).
    double F11(const IntegrationContext& ctx, double m);

    // The part of F11 that depends on the point, given the coefficients of the point's layer at m.
    double pointIntegrand(const IntegrationContext& ctx, double m, const HorizontalLayerSystem::Coefficients& c) const;

    const std::vector<double>& slipCompliances() const { return KSLIP_; }

private:
    LayerTable layers_;
    int NL_;
    HorizontalLayerSystem system_;
    OscillatoryDEQuadrature quadrature_;
    std::vector<double> KSLIP_;
};

}  // namespace torvi
