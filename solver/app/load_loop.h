// The work of one load of the run: the response of every point to the load's horizontal and vertical
// parts, their sum in cylindrical components, the Cartesian row with its strains and the surface
// correction, and the running total over the loads.
#pragma once

#include "solver/app/run_integral_cache.h"
#include "solver/app/run_options.h"
#include "solver/kernel/layered_kernel.h"
#include "solver/model/integration_context.h"
#include "solver/model/result_tables.h"
#include "solver/model/solver_tables.h"

#include <cstddef>
#include <vector>

namespace torvi {

// Summed cylindrical values of magnitude below this are set to zero before the rotation (fixed by the
// method on purpose: the printed results depend on it).
inline constexpr double kCylindricalZero = 0.0000000001;

enum class LoadPart { Vertical, Horizontal };

// The integration context of one part of load `load` (0-based) seen from point `point`.
IntegrationContext pairContext(const SolverInput& in, std::size_t load, std::size_t point, LoadPart part);

// CYLRES = HRES + VRES, each value of magnitude below kCylindricalZero set to zero.
void sumCylindrical(ResultTables& t);

// The points of one load grouped by what the response integrals read of them: the layer, ZA and RA
// (bits). The integrals of a group are those of its first point; groups are numbered in order of
// their first points. The radii RA that two or more groups share (at other depths or in other layers)
// are listed, those of the most groups first, so that the kernels keep their Bessel functions. The
// points are looked at on `workers` threads; the groups are the same for any number.
struct PointGroups {
    std::vector<std::size_t> first;    // first point of each group
    std::vector<std::size_t> groupOf;  // group of each point
    std::vector<double> radius;        // RA of each group
    std::vector<double> sharedRadii;   // RA of two or more groups
};
PointGroups groupPoints(const SolverInput& in, std::size_t load, int workers);
// Every point a group of its own.
PointGroups separatePoints(std::size_t npoint);
// The radii RA that two or more of the groups `among` share, those of the most groups first (then in
// the order of their first groups).
std::vector<double> radiiSharedBy(const PointGroups& groups, const std::vector<std::size_t>& among);
// The groups ordered by the layer and local depth of their first points, in their order within one
// depth.
std::vector<std::size_t> depthOrder(const SolverInput& in, const PointGroups& groups);

// The kernels of a run, one per thread of its load loop (threadsFor, with the run's thread
// setting), each built with the run's kernel options, once, so that each keeps its layer solutions from
// point to point.
std::vector<LayeredKernel> makeRunKernels(const SolverInput& in, const RunOptions& options);

// Fills HRES, VRES, CYLRES and CARTRES for load `load` (0-based) and adds CARTRES to TOTRES, on one
// thread per kernel. The integrals are computed once per group of points (groupPoints; on the literal
// kernel path once per point), the groups of each load part shared out among the kernels' threads; each point's
// components are then formed from its group's integrals, for its own direction. On the shared path, with `kept`, a
// group whose integrals an earlier load of the run computed takes them from there, and the integrals computed here are
// kept for the loads after it. A kernel may throw SolverStop: the failure of the first failing point is rethrown.
void computeLoad(std::size_t load, const SolverInput& in, std::vector<LayeredKernel>& kernels, ResultTables& t,
                 RunIntegralCache* kept = nullptr);

}  // namespace torvi
