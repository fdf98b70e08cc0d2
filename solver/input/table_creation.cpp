/*
 * Sizes the solver tables in two stages. createRecordTables empties the record tables before
 * reading and reserves only bounded room. createLoadPointTables fills the load-point and result
 * tables with zeros once the counts are borne out.
 */
#include "solver/input/table_creation.h"

#include <algorithm>
#include <limits>
#include <new>

namespace torvi {

namespace {

// Every table is cleared before any is reserved; the fold expressions apply each step to all given
// vectors in order.
template <class... Vectors>
void emptyWithRoom(std::size_t room, Vectors*... tables) {
    (tables->clear(), ...);
    (tables->reserve(room), ...);
}

// A negative count gives 0, and the result is capped by recordsLeft: NPOINT 1000000 with 40
// records left reserves 40.
std::size_t room(int count, std::size_t recordsLeft) {
    return std::min(static_cast<std::size_t>(std::max(count, 0)), recordsLeft);
}

}  // namespace

void createRecordTables(SolverInput& in, std::size_t recordsLeft) {
    const std::size_t nl = room(in.NL, recordsLeft);
    emptyWithRoom(nl, &in.layers.E, &in.layers.MU, &in.layers.H, &in.layers.SLIP, &in.profile.E, &in.profile.MU,
                  &in.profile.H, &in.profile.SLIP);
    // DEPTH gets no room here.
    emptyWithRoom(0, &in.layers.DEPTH);  // computed from the thicknesses once every layer is read
    emptyWithRoom(room(in.NLOAD, recordsLeft), &in.loads.P, &in.loads.A, &in.loads.X, &in.loads.Y, &in.loads.Q,
                  &in.loads.ANG);
    const std::size_t npoint = room(in.NPOINT, recordsLeft);
    emptyWithRoom(npoint, &in.points.LAY, &in.points.layerAsRead);
    emptyWithRoom(npoint, &in.points.X, &in.points.Y, &in.points.Z, &in.points.ZLOC);
}

void createLoadPointTables(SolverInput& in) {
    const auto nload = static_cast<std::size_t>(in.NLOAD);
    const auto npoint = static_cast<std::size_t>(in.NPOINT);
    // The load-point table is the largest: NLOAD x NPOINT entries of three doubles.
    if (nload > std::numeric_limits<std::size_t>::max() / sizeof(double) / 3 / npoint) throw std::bad_alloc();
    in.loadPoints.npoint = npoint;
    // assign replaces any earlier contents with nload x npoint zeros.
    for (auto* v : {&in.loadPoints.DX, &in.loadPoints.DY, &in.loadPoints.R}) v->assign(nload * npoint, 0.0);
    in.results.resize(npoint);
}

}  // namespace torvi
