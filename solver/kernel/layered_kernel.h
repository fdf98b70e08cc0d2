// The numerical kernel of the solver: the response of the layered system to the vertical and to the
// horizontal part of one circular load at one point.
//
// Usage by the main program:
//     LayeredKernel kernel(input.layers, input.NL);              // once per thread, after the input stage
//     IntegrationContext ctx = integrationContext(pair);          // per (load, point) pair and load part
//     CylRow h = kernel.horizontalComponents(ctx);                // horizontal part
//     CylRow v = kernel.verticalComponents(ctx);                  // vertical part
// or each part in two steps, integrals(ctx) then assemble(ctx, integrals), so that the integrals of one
// point serve every point that sees the load alike. Both return u_r, u_theta, u_z (m), s_r, s_theta, s_z,
// t_rtheta, t_rz, t_thetaz (MPa) about the load axis; the optional second argument receives the error
// estimates of the integrals. Every table a call reads is built in the constructor or from the context of
// the call itself, so the calls may come in any order; the kernel writes ctx.ICV, ctx.ICH and ctx.NDAMP.
// It throws SolverStop (solver_stop.h) on an internal numerical failure.
// On the shared path (the default of KernelOptions, kernel_path.h) the layer solutions of the current
// load are kept between calls, so the calls for the points of one load should follow each other, and the
// two parts of one point share their Bessel functions of m r when called one after the other (and with
// the other points at a radius named by shareRadii); these orders only make the calls faster, never
// other.
// Not reentrant: one kernel per thread.
#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "solver/kernel/cache_room.h"
#include "solver/kernel/horizontal_load_response.h"
#include "solver/kernel/radial_bessel_cache.h"
#include "solver/kernel/vertical_load_response.h"

namespace torvi {

class LayeredKernel {
public:
    // cacheRoomBytes: the room that the caches of both parts (their layer solutions and depth factors) and
    // the Bessel functions of a passing radius may take together (cache_room.h); beyond it the kernel
    // computes more, never other values. The Bessel functions of the radii named by shareRadii are kept
    // within their own bound.
    LayeredKernel(const LayerTable& layers, int NL, const KernelOptions& options = {},
                  std::size_t cacheRoomBytes = std::numeric_limits<std::size_t>::max())
        : cacheRoom_(std::make_unique<CacheRoom>(cacheRoomBytes)),
          radialBessel_(std::make_unique<RadialBesselCache>(cacheRoom_.get())),
          vertical_(layers, NL, options, radialBessel_.get(), cacheRoom_.get()),
          horizontal_(layers, NL, options, radialBessel_.get(), cacheRoom_.get()) {}

    // Shared path: the radii (RA) that several points of the current load share, whose Bessel functions
    // of m r are kept for all of them, at most mostValues of them (radial_bessel_cache.h). Called before
    // the points of each load, it saves their Bessel functions; results are the same bits without it.
    // bothParts: whether the points of the load will be asked for both parts.
    void shareRadii(const std::vector<double>& radii, std::size_t mostValues = RadialBesselCache::kMostKeptValues,
                    bool bothParts = true) {
        if (path() == KernelPath::Shared) radialBessel_->keepRadii(radii, mostValues, bothParts);
    }

    CylRow verticalComponents(IntegrationContext& ctx, CylRow* errors = nullptr) {
        return vertical_.components(ctx, errors);
    }
    CylRow horizontalComponents(IntegrationContext& ctx, CylRow* errors = nullptr) {
        return horizontal_.components(ctx, errors);
    }

    VerticalLoadResponse& vertical() { return vertical_; }
    const VerticalLoadResponse& vertical() const { return vertical_; }
    KernelPath path() const { return vertical_.path(); }
    // The room of its caches, and what they took of it.
    const CacheRoom& cacheRoom() const { return *cacheRoom_; }
    HorizontalLoadResponse& horizontal() { return horizontal_; }
    const HorizontalLoadResponse& horizontal() const { return horizontal_; }

private:
    std::unique_ptr<CacheRoom> cacheRoom_;             // on the heap: stays put when the kernel moves
    std::unique_ptr<RadialBesselCache> radialBessel_;  // likewise
    VerticalLoadResponse vertical_;
    HorizontalLoadResponse horizontal_;
};

}  // namespace torvi
