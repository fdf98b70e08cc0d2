#include "solver/app/load_loop.h"

#include "solver/app/first_seen_index.h"
#include "solver/input/memory_budget.h"
#include "solver/kernel/solver_stop.h"
#include "solver/model/run_threads.h"
#include "solver/results/coordinate_change.h"
#include "solver/results/strains.h"
#include "solver/results/surface_correction.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <utility>

namespace torvi {

IntegrationContext pairContext(const SolverInput& in, std::size_t load, std::size_t point, LoadPart part) {
    const LoadTable& L = in.loads;
    const LoadPointTable& G = in.loadPoints;
    const std::size_t pair = G.at(load, point);
    LoadPointPair p;
    p.a = L.A[load];
    p.RMAX = in.RMAX;
    p.pressure = part == LoadPart::Horizontal ? L.Q[load] : L.P[load];
    p.layer = in.points.LAY[point];
    p.zloc = in.points.ZLOC[point];
    p.DX = G.DX[pair];
    p.DY = G.DY[pair];
    p.R = G.R[pair];
    p.ANG = L.ANG[load];
    return integrationContext(p);
}

std::vector<LayeredKernel> makeRunKernels(const SolverInput& in, const RunOptions& options) {
    // As many of the threads the run asks for as the memory holds, with their stacks and kernels; the
    // kernels' caches share what the run leaves unused.
    RunSize size = runSizeOf(in, threadsFor(static_cast<std::size_t>(std::max(in.NPOINT, 0)), options.threads));
    size.kernels = std::max(1, threadsThatFit(size, 0));
    const auto room = static_cast<std::size_t>(
        std::min<std::uint64_t>(cacheRoomBytes(size), std::numeric_limits<std::size_t>::max()));
    std::vector<LayeredKernel> kernels;
    kernels.reserve(static_cast<std::size_t>(size.kernels));
    for (int k = 0; k < size.kernels; ++k) kernels.emplace_back(in.layers, in.NL, options.kernels, room);
    return kernels;
}

PointGroups groupPoints(const SolverInput& in, std::size_t load, int workers) {
    struct Key {
        int LAYP;
        std::uint64_t ZA, RA;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::uint64_t operator()(const Key& k) const {
            std::uint64_t h = static_cast<std::uint64_t>(k.LAYP);
            h = h * 0x9E3779B97F4A7C15ull ^ k.ZA;
            return h * 0x9E3779B97F4A7C15ull ^ k.RA;
        }
    };
    const auto npoint = static_cast<std::size_t>(in.NPOINT);
    // What the integrals read of each point, the points shared out among the threads; then the groups,
    // numbered in the order of their first points.
    std::vector<Key> pointKeys(npoint);
    std::vector<double> pointRadii(npoint);
    forEachIndex(npoint, workersForLightWork(npoint, workers), [&](int, std::size_t j) {
        const IntegrationContext ctx = pairContext(in, load, j, LoadPart::Vertical);
        pointKeys[j] = Key{ctx.LAYP, std::bit_cast<std::uint64_t>(ctx.ZA), std::bit_cast<std::uint64_t>(ctx.RA)};
        pointRadii[j] = ctx.RA;
    });
    PointGroups g;
    g.groupOf.resize(npoint);
    FirstSeenIndex<Key, KeyHash> groups(npoint);
    for (std::size_t j = 0; j < npoint; ++j) {
        const auto [group, added] = groups.insert(pointKeys[j]);
        if (added) {
            g.first.push_back(j);
            g.radius.push_back(pointRadii[j]);
        }
        g.groupOf[j] = group;
    }
    std::vector<std::size_t> all(g.first.size());
    for (std::size_t k = 0; k < all.size(); ++k) all[k] = k;
    g.sharedRadii = radiiSharedBy(g, all);
    return g;
}

std::vector<double> radiiSharedBy(const PointGroups& g, const std::vector<std::size_t>& among) {
    struct Radius {
        double RA;
        std::size_t groups, firstGroup;
    };
    struct BitsHash {
        std::uint64_t operator()(std::uint64_t bits) const { return bits; }
    };
    FirstSeenIndex<std::uint64_t, BitsHash> index(among.size());
    std::vector<Radius> radii;
    radii.reserve(among.size());
    for (const std::size_t k : among) {
        const double RA = g.radius[k];
        const auto [n, added] = index.insert(std::bit_cast<std::uint64_t>(RA));
        if (added) radii.push_back(Radius{RA, 0, k});
        Radius& r = radii[n];
        ++r.groups;
        r.firstGroup = std::min(r.firstGroup, k);
    }
    std::vector<Radius> shared;
    for (const Radius& r : radii)
        if (r.groups >= 2) shared.push_back(r);
    std::sort(shared.begin(), shared.end(), [](const Radius& a, const Radius& b) {
        return a.groups != b.groups ? a.groups > b.groups : a.firstGroup < b.firstGroup;
    });
    std::vector<double> out;
    out.reserve(shared.size());
    for (const Radius& r : shared) out.push_back(r.RA);
    return out;
}

PointGroups separatePoints(std::size_t npoint) {
    PointGroups g;
    g.first.resize(npoint);
    g.groupOf.resize(npoint);
    for (std::size_t j = 0; j < npoint; ++j) g.first[j] = g.groupOf[j] = j;
    return g;
}

std::vector<std::size_t> depthOrder(const SolverInput& in, const PointGroups& g) {
    std::vector<std::size_t> order(g.first.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    const auto key = [&](std::size_t group) {
        const std::size_t j = g.first[group];
        return std::pair{in.points.LAY[j], std::bit_cast<std::uint64_t>(in.points.ZLOC[j])};
    };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
    return order;
}

namespace {

void rethrowFirst(const std::vector<std::exception_ptr>& failures) {
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

// The integrals of one load's groups of points, part by part, and which of them are still to compute.
struct LoadIntegrals {
    bool horizontal = false, vertical = false;
    std::vector<HorizontalIntegrals> horizontalIntegrals;
    std::vector<VerticalIntegrals> verticalIntegrals;
    std::vector<char> horizontalDue, verticalDue;
    std::vector<RunIntegralCache::Key> horizontalKeys, verticalKeys;

    LoadIntegrals(const LoadTable& L, std::size_t load, std::size_t ngroup)
        : horizontal(L.Q[load] != 0.0),
          vertical(L.P[load] != 0.0),
          horizontalIntegrals(horizontal ? ngroup : 0),
          verticalIntegrals(vertical ? ngroup : 0),
          horizontalDue(ngroup, horizontal),
          verticalDue(ngroup, vertical) {}
};

// Takes from `kept` the integrals an earlier load computed for a group alike; the keys of the others are
// noted for keeping them once computed. The look-ups only read the store, so the groups are shared out
// among the threads.
void takeKeptIntegrals(std::size_t load, const SolverInput& in, const PointGroups& groups, int workers,
                       const RunIntegralCache& kept, LoadIntegrals& li) {
    const std::size_t ngroup = groups.first.size();
    li.horizontalKeys.resize(li.horizontal ? ngroup : 0);
    li.verticalKeys.resize(li.vertical ? ngroup : 0);
    forEachIndex(ngroup, workersForLightWork(ngroup, workers), [&](int, std::size_t g) {
        if (li.horizontal) {
            li.horizontalKeys[g] =
                RunIntegralCache::keyOf(pairContext(in, load, groups.first[g], LoadPart::Horizontal));
            if (const HorizontalIntegrals* h = kept.findHorizontal(li.horizontalKeys[g])) {
                li.horizontalIntegrals[g] = *h;
                li.horizontalDue[g] = false;
            }
        }
        if (li.vertical) {
            li.verticalKeys[g] = RunIntegralCache::keyOf(pairContext(in, load, groups.first[g], LoadPart::Vertical));
            if (const VerticalIntegrals* v = kept.findVertical(li.verticalKeys[g])) {
                li.verticalIntegrals[g] = *v;
                li.verticalDue[g] = false;
            }
        }
    });
}

// Computes the integrals still due, the groups shared out among the kernels' threads depth by depth, so
// that a kernel keeps the factors of one depth. Both parts of a group one after the other, so that they
// share their Bessel functions. A numerical failure (SolverStop) does not stop the other groups: its
// kernel keeps nothing of the failed call, and at the end the failure a loop over the points would have met
// first is rethrown: of the horizontal parts before the vertical ones, in point order. (A group whose
// integrals were kept did not fail for the earlier load, and would not now.) Any other failure (memory
// running out) ends the loop at once: its kernel goes no further, the other threads take no new group, and
// that failure is rethrown.
void computeDueIntegrals(std::size_t load, const SolverInput& in, const PointGroups& groups, bool kept,
                         std::vector<LayeredKernel>& kernels, LoadIntegrals& li) {
    const std::size_t ngroup = groups.first.size();
    std::vector<std::size_t> order;
    for (const std::size_t g : depthOrder(in, groups))
        if (li.horizontalDue[g] || li.verticalDue[g]) order.push_back(g);
    // The kernels keep the Bessel functions of the radii shared by the groups to compute, within one
    // budget for all of them.
    const std::vector<double> sharedRadii = kept ? radiiSharedBy(groups, order) : groups.sharedRadii;
    for (LayeredKernel& kernel : kernels)
        kernel.shareRadii(sharedRadii, RadialBesselCache::kMostKeptValues / kernels.size(),
                          li.horizontal && li.vertical);
    std::vector<std::exception_ptr> horizontalFailures(ngroup), verticalFailures(ngroup);
    std::atomic<bool> stopped{false};
    forEachIndex(order.size(), static_cast<int>(kernels.size()), [&](int w, std::size_t k) {
        if (stopped.load()) return;
        const std::size_t g = order[k];
        LayeredKernel& kernel = kernels[static_cast<std::size_t>(w)];
        try {
            if (li.horizontalDue[g]) {
                try {
                    IntegrationContext ctx = pairContext(in, load, groups.first[g], LoadPart::Horizontal);
                    li.horizontalIntegrals[g] = kernel.horizontal().integrals(ctx);
                } catch (const SolverStop&) {
                    horizontalFailures[g] = std::current_exception();
                }
            }
            if (li.verticalDue[g]) {
                try {
                    IntegrationContext ctx = pairContext(in, load, groups.first[g], LoadPart::Vertical);
                    li.verticalIntegrals[g] = kernel.vertical().integrals(ctx);
                } catch (const SolverStop&) {
                    verticalFailures[g] = std::current_exception();
                }
            }
        } catch (...) {
            stopped.store(true);
            throw;
        }
    });
    rethrowFirst(horizontalFailures);
    rethrowFirst(verticalFailures);
}

void keepComputedIntegrals(const LoadIntegrals& li, RunIntegralCache& kept) {
    for (std::size_t g = 0; g < li.horizontalDue.size(); ++g) {
        if (li.horizontalDue[g]) kept.keep(li.horizontalKeys[g], li.horizontalIntegrals[g]);
        if (li.verticalDue[g]) kept.keep(li.verticalKeys[g], li.verticalIntegrals[g]);
    }
}

// The cylindrical sum of one point, each value of magnitude below kCylindricalZero set to zero.
void sumCylindricalAt(ResultTables& t, std::size_t j) {
    for (std::size_t k = 0; k < 9; ++k) {
        const double v = t.HRES[j][k] + t.VRES[j][k];
        t.CYLRES[j][k] = std::fabs(v) < kCylindricalZero ? 0.0 : v;
    }
}

}  // namespace

void sumCylindrical(ResultTables& t) {
    for (std::size_t j = 0; j < t.CYLRES.size(); ++j) sumCylindricalAt(t, j);
}

void computeLoad(std::size_t load, const SolverInput& in, std::vector<LayeredKernel>& kernels, ResultTables& t,
                 RunIntegralCache* kept) {
    const auto npoint = static_cast<std::size_t>(in.NPOINT);
    const LoadTable& L = in.loads;
    const int workers = static_cast<int>(kernels.size());
    const bool loaded = L.Q[load] != 0.0 || L.P[load] != 0.0;
    // The integrals are computed once per group of points that see the load alike (on the literal kernel
    // path, once per point), the groups shared out among the threads, each with its own kernel and context.
    const bool shared = kernels[0].path() == KernelPath::Shared;
    if (!shared) kept = nullptr;
    const PointGroups groups = !loaded  ? PointGroups{}
                               : shared ? groupPoints(in, load, workers)
                                        : separatePoints(npoint);
    LoadIntegrals li(L, load, groups.first.size());
    if (loaded) {
        if (kept != nullptr) takeKeptIntegrals(load, in, groups, workers, *kept, li);
        computeDueIntegrals(load, in, groups, kept != nullptr, kernels, li);
        if (kept != nullptr) keepComputedIntegrals(li, *kept);
    }

    // Each point on its own, so the points are shared out among the threads: its components from the
    // integrals of its group, for its own direction; their cylindrical sum; the Cartesian row with its
    // strains and the surface correction; and the running total over the loads.
    const SurfaceLoad surface{L.P[load], L.Q[load], L.A[load], L.ANG[load]};
    forEachIndex(npoint, workersForLightWork(npoint, workers), [&](int w, std::size_t j) {
        t.HRES[j] = CylRow{};
        t.VRES[j] = CylRow{};
        if (loaded) {
            const LayeredKernel& kernel = kernels[static_cast<std::size_t>(w)];
            const std::size_t g = groups.groupOf[j];
            if (li.horizontal)
                t.HRES[j] = kernel.horizontal().assemble(pairContext(in, load, j, LoadPart::Horizontal),
                                                         li.horizontalIntegrals[g]);
            if (li.vertical)
                t.VRES[j] =
                    kernel.vertical().assemble(pairContext(in, load, j, LoadPart::Vertical), li.verticalIntegrals[g]);
        }
        sumCylindricalAt(t, j);
        const std::size_t pair = in.loadPoints.at(load, j);
        const double DX = in.loadPoints.DX[pair], DY = in.loadPoints.DY[pair], R = in.loadPoints.R[pair];
        CartRow& row = t.CARTRES[j];
        row = toCartesian(t.CYLRES[j], DX, DY, R, L.ANG[load]);
        const auto lay = static_cast<std::size_t>(in.points.LAY[j] - 1);
        cartesianStrains(in.layers.E[lay], in.layers.MU[lay], row);
        applySurfaceCorrection(row, in.points.LAY[j], in.points.ZLOC[j], surface, DX, DY, R);
        for (std::size_t k = 0; k < 15; ++k) t.TOTRES[j][k] += row[k];
    });
}

}  // namespace torvi
