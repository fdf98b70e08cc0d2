#include "solver/app/load_loop.h"

#include "solver/app/surface_correction.h"
#include "solver/report/coordinate_change.h"
#include "solver/report/strains.h"

#include <cmath>

namespace torvi {

void prepareContext(IntegrationContext& ctx, const SolverInput& in, std::size_t load, std::size_t point,
                    bool horizontal) {
    const LoadTable& L = in.loads;
    const LoadPointTable& G = in.loadPoints;
    const std::size_t pair = G.at(load, point);
    const double a = L.A[load];
    const double w = 1.0 / a;
    ctx.ALOAD = a;
    ctx.RMAXA = in.RMAX * w;
    ctx.PRES = horizontal ? L.Q[load] : L.P[load];
    ctx.ZA = in.points.ZLOC[point] * w;
    ctx.AA = a * w;
    ctx.LAYP = in.points.LAY[point];
    ctx.RA = G.R[pair] * w;
    if (!horizontal) return;
    if (ctx.RA == 0.0) {  // on the load's axis
        ctx.SINPHI = 0.0;
        ctx.COSPHI = 1.0;
    } else {
        const double c = std::cos(L.ANG[load]), s = std::sin(L.ANG[load]);
        ctx.SINPHI = (G.DY[pair] * c - G.DX[pair] * s) / G.R[pair];
        ctx.COSPHI = (G.DX[pair] * c + G.DY[pair] * s) / G.R[pair];
    }
}

void sumCylindrical(ResultTables& t) {
    for (std::size_t j = 0; j < t.CYLRES.size(); ++j) {
        for (std::size_t k = 0; k < 9; ++k) {
            const double v = t.HRES[j][k] + t.VRES[j][k];
            t.CYLRES[j][k] = std::fabs(v) < kCylindricalZero ? 0.0 : v;
        }
    }
}

void computeLoad(std::size_t load, const SolverInput& in, LayeredKernel& kernel, IntegrationContext& ctx,
                 ResultTables& t) {
    const auto npoint = static_cast<std::size_t>(in.NPOINT);
    const LoadTable& L = in.loads;
    for (std::size_t j = 0; j < npoint; ++j) {
        t.HRES[j] = CylRow{};
        t.VRES[j] = CylRow{};
    }
    if (L.Q[load] != 0.0) {
        for (std::size_t j = 0; j < npoint; ++j) {
            prepareContext(ctx, in, load, j, true);
            t.HRES[j] = kernel.VELKA(ctx);
        }
    }
    if (L.P[load] != 0.0) {
        for (std::size_t j = 0; j < npoint; ++j) {
            prepareContext(ctx, in, load, j, false);
            t.VRES[j] = kernel.VVELKA(ctx);
        }
    }
    sumCylindrical(t);

    const SurfaceLoad surface{L.P[load], L.Q[load], L.A[load], L.ANG[load]};
    for (std::size_t j = 0; j < npoint; ++j) {
        const std::size_t pair = in.loadPoints.at(load, j);
        const double DX = in.loadPoints.DX[pair], DY = in.loadPoints.DY[pair], R = in.loadPoints.R[pair];
        CartRow& row = t.CARTRES[j];
        row = CHANGE(t.CYLRES[j], DX, DY, R, L.ANG[load]);
        const auto lay = static_cast<std::size_t>(in.points.LAY[j] - 1);
        STRAINS_XYZ(in.layers.E[lay], in.layers.MU[lay], row);
        applySurfaceCorrection(row, in.points.LAY[j], in.points.ZLOC[j], surface, DX, DY, R);
        for (std::size_t k = 0; k < 15; ++k) t.TOTRES[j][k] += row[k];
    }
}

}  // namespace torvi
