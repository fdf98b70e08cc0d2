#include "solver/input/table_creation.h"

#include <limits>
#include <new>

namespace torvi {

void createSolverTables(SolverInput& in) {
    const auto nl = static_cast<std::size_t>(in.NL);
    const auto nload = static_cast<std::size_t>(in.NLOAD);
    const auto npoint = static_cast<std::size_t>(in.NPOINT);
    // The load-point table is the largest: NLOAD x NPOINT entries of three doubles.
    if (nload > std::numeric_limits<std::size_t>::max() / sizeof(double) / 3 / npoint) throw std::bad_alloc();

    in.layers.E.assign(nl, 0.0);
    in.layers.MU.assign(nl, 0.0);
    in.layers.H.assign(nl - 1, 0.0);
    in.layers.SLIP.assign(nl, 0.0);
    in.layers.DEPTH.assign(nl, 0.0);
    in.profile.E.assign(nl, 0.0);
    in.profile.MU.assign(nl, 0.0);
    in.profile.H.assign(nl - 1, 0.0);
    in.profile.SLIP.assign(nl, 0.0);

    for (auto* v : {&in.loads.P, &in.loads.A, &in.loads.X, &in.loads.Y, &in.loads.Q, &in.loads.ANG})
        v->assign(nload, 0.0);

    in.points.LAY.assign(npoint, 0);
    in.points.layerAsRead.assign(npoint, 0);
    for (auto* v : {&in.points.X, &in.points.Y, &in.points.Z, &in.points.ZLOC}) v->assign(npoint, 0.0);

    in.loadPoints.npoint = npoint;
    for (auto* v : {&in.loadPoints.DX, &in.loadPoints.DY, &in.loadPoints.R}) v->assign(nload * npoint, 0.0);

    in.results.resize(npoint);
}

}  // namespace torvi
