// Response of the layered system to the vertical part of a circular load (uniform pressure PRES on a
// circle of radius ALOAD) at one point: nine cylindrical components about the load axis, each an
// integral over the dimensionless wave number m of a layer kernel times Bessel functions.
#pragma once

#include <vector>

#include "solver/kernel/de_quadrature.h"
#include "solver/kernel/vertical_layer_system.h"
#include "solver/model/integration_context.h"
#include "solver/model/result_tables.h"
#include "solver/model/solver_tables.h"

namespace torvi {

class VerticalLoadResponse {
public:
    static constexpr int kIntegrals = 6;

    VerticalLoadResponse(const LayerTable& layers, int NL);

    // VVELKA: reads RMAXA, ZA, PRES, RA, ALOAD, AA, LAYP of ctx; writes ctx.ICV and ctx.NDAMP.
    // Returns u_r, u_theta, u_z (m), s_r, s_theta, s_z, t_rtheta, t_rz, t_thetaz (MPa); u_theta,
    // t_rtheta and t_thetaz are 0. errors (optional) receives the error estimate behind each component.
    CylRow VVELKA(IntegrationContext& ctx, CylRow* errors = nullptr);

    // F21: the integrand of integral ctx.ICV at wave number m (0 where its value is not finite).
    double F21(const IntegrationContext& ctx, double m);

    // The part of F21 that depends on the point, given the coefficients of the point's layer at m.
    double pointIntegrand(const IntegrationContext& ctx, double m, const VerticalLayerSystem::Coefficients& c) const;

    const std::vector<double>& slipCompliances() const { return KSLIP_; }

private:
    LayerTable layers_;
    int NL_;
    VerticalLayerSystem system_;
    OscillatoryDEQuadrature quadrature_;
    std::vector<double> KSLIP_;
};

}  // namespace torvi
