#include "solver/app/load_loop.h"

#include "solver/app/point_threads.h"
#include "solver/app/surface_correction.h"
#include "solver/report/coordinate_change.h"
#include "solver/report/strains.h"

#include <algorithm>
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

std::vector<LayeredKernel> makeRunKernels(const SolverInput& in) {
    const int threads = threadsFor(static_cast<std::size_t>(std::max(in.NPOINT, 0)));
    std::vector<LayeredKernel> kernels;
    kernels.reserve(static_cast<std::size_t>(threads));
    for (int k = 0; k < threads; ++k) kernels.emplace_back(in.layers, in.NL);
    return kernels;
}

void computeLoad(std::size_t load, const SolverInput& in, std::vector<LayeredKernel>& kernels, ResultTables& t) {
    const auto npoint = static_cast<std::size_t>(in.NPOINT);
    const LoadTable& L = in.loads;
    for (std::size_t j = 0; j < npoint; ++j) {
        t.HRES[j] = CylRow{};
        t.VRES[j] = CylRow{};
    }
    // Each thread works with its own kernel and context.
    const int workers = static_cast<int>(kernels.size());
    std::vector<IntegrationContext> contexts(kernels.size());
    for (IntegrationContext& ctx : contexts) ctx.IMODE = 2;
    if (L.Q[load] != 0.0) {
        forEachPoint(npoint, workers, [&](int w, std::size_t j) {
            IntegrationContext& ctx = contexts[static_cast<std::size_t>(w)];
            prepareContext(ctx, in, load, j, true);
            t.HRES[j] = kernels[static_cast<std::size_t>(w)].VELKA(ctx);
        });
    }
    if (L.P[load] != 0.0) {
        forEachPoint(npoint, workers, [&](int w, std::size_t j) {
            IntegrationContext& ctx = contexts[static_cast<std::size_t>(w)];
            prepareContext(ctx, in, load, j, false);
            t.VRES[j] = kernels[static_cast<std::size_t>(w)].VVELKA(ctx);
        });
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
