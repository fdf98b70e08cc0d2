#include "solver/app/load_loop.h"

#include "solver/app/point_threads.h"
#include "solver/results/coordinate_change.h"
#include "solver/results/strains.h"
#include "solver/results/surface_correction.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <exception>
#include <utility>
#include <unordered_map>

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

PointGroups groupPoints(const SolverInput& in, std::size_t load) {
    struct Key {
        int LAYP;
        std::uint64_t ZA, RA;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            std::uint64_t h = static_cast<std::uint64_t>(k.LAYP);
            h = h * 0x9E3779B97F4A7C15ull ^ k.ZA;
            h = h * 0x9E3779B97F4A7C15ull ^ k.RA;
            return static_cast<std::size_t>(h ^ (h >> 29));
        }
    };
    const auto npoint = static_cast<std::size_t>(in.NPOINT);
    PointGroups g;
    g.groupOf.resize(npoint);
    std::unordered_map<Key, std::size_t, KeyHash> groups;
    groups.reserve(npoint);
    for (std::size_t j = 0; j < npoint; ++j) {
        const IntegrationContext ctx = pairContext(in, load, j, LoadPart::Vertical);
        const Key key{ctx.LAYP, std::bit_cast<std::uint64_t>(ctx.ZA), std::bit_cast<std::uint64_t>(ctx.RA)};
        const auto [it, added] = groups.try_emplace(key, g.first.size());
        if (added) {
            g.first.push_back(j);
            g.radius.push_back(ctx.RA);
        }
        g.groupOf[j] = it->second;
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
    std::unordered_map<std::uint64_t, Radius> radii;
    for (const std::size_t k : among) {
        const double RA = g.radius[k];
        Radius& r = radii.try_emplace(std::bit_cast<std::uint64_t>(RA), Radius{RA, 0, k}).first->second;
        ++r.groups;
        r.firstGroup = std::min(r.firstGroup, k);
    }
    std::vector<Radius> shared;
    for (const auto& [bits, r] : radii)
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

}  // namespace

void computeLoad(std::size_t load, const SolverInput& in, std::vector<LayeredKernel>& kernels, ResultTables& t,
                 RunIntegralCache* kept) {
    const auto npoint = static_cast<std::size_t>(in.NPOINT);
    const LoadTable& L = in.loads;
    for (std::size_t j = 0; j < npoint; ++j) {
        t.HRES[j] = CylRow{};
        t.VRES[j] = CylRow{};
    }
    if (L.Q[load] != 0.0 || L.P[load] != 0.0) {
        // The integrals are computed once per group of points that see the load alike (on the literal
        // kernel path, once per point), the groups shared out among the threads, each with its own
        // kernel and context, depth by depth so that a kernel keeps the factors of one depth.
        const bool shared = kernels[0].path() == KernelPath::Shared;
        if (!shared) kept = nullptr;
        const PointGroups groups = shared ? groupPoints(in, load) : separatePoints(npoint);
        const std::size_t ngroup = groups.first.size();
        const bool horizontal = L.Q[load] != 0.0, vertical = L.P[load] != 0.0;
        std::vector<HorizontalIntegrals> horizontalIntegrals(horizontal ? ngroup : 0);
        std::vector<VerticalIntegrals> verticalIntegrals(vertical ? ngroup : 0);
        // The parts of each group still to compute: those an earlier load has not computed already.
        std::vector<char> horizontalDue(ngroup, horizontal), verticalDue(ngroup, vertical);
        std::vector<RunIntegralCache::Key> horizontalKeys, verticalKeys;
        if (kept != nullptr) {
            horizontalKeys.resize(horizontal ? ngroup : 0);
            verticalKeys.resize(vertical ? ngroup : 0);
            for (std::size_t g = 0; g < ngroup; ++g) {
                if (horizontal) {
                    horizontalKeys[g] = RunIntegralCache::keyOf(pairContext(in, load, groups.first[g], LoadPart::Horizontal));
                    if (const HorizontalIntegrals* h = kept->findHorizontal(horizontalKeys[g])) {
                        horizontalIntegrals[g] = *h;
                        horizontalDue[g] = false;
                    }
                }
                if (vertical) {
                    verticalKeys[g] = RunIntegralCache::keyOf(pairContext(in, load, groups.first[g], LoadPart::Vertical));
                    if (const VerticalIntegrals* v = kept->findVertical(verticalKeys[g])) {
                        verticalIntegrals[g] = *v;
                        verticalDue[g] = false;
                    }
                }
            }
        }
        std::vector<std::size_t> order;
        for (const std::size_t g : depthOrder(in, groups))
            if (horizontalDue[g] || verticalDue[g]) order.push_back(g);
        const int workers = static_cast<int>(kernels.size());
        // The kernels keep the Bessel functions of the radii shared by the groups to compute, within one
        // budget for all of them.
        const std::vector<double> sharedRadii = kept != nullptr ? radiiSharedBy(groups, order) : groups.sharedRadii;
        for (LayeredKernel& kernel : kernels)
            kernel.shareRadii(sharedRadii, RadialBesselCache::kMostKeptValues / kernels.size(), horizontal && vertical);
        // Both parts of a group one after the other, so that they share their Bessel functions. A
        // failure does not stop the other groups; at the end the failure a loop over the points would
        // have met first is rethrown: of the horizontal parts before the vertical ones, in point order.
        // (A group whose integrals were kept did not fail for the earlier load, and would not now.)
        std::vector<std::exception_ptr> horizontalFailures(ngroup), verticalFailures(ngroup);
        forEachPoint(order.size(), workers, [&](int w, std::size_t k) {
            const std::size_t g = order[k];
            LayeredKernel& kernel = kernels[static_cast<std::size_t>(w)];
            if (horizontalDue[g]) {
                try {
                    IntegrationContext ctx = pairContext(in, load, groups.first[g], LoadPart::Horizontal);
                    horizontalIntegrals[g] = kernel.horizontal().integrals(ctx);
                } catch (...) {
                    horizontalFailures[g] = std::current_exception();
                }
            }
            if (verticalDue[g]) {
                try {
                    IntegrationContext ctx = pairContext(in, load, groups.first[g], LoadPart::Vertical);
                    verticalIntegrals[g] = kernel.vertical().integrals(ctx);
                } catch (...) {
                    verticalFailures[g] = std::current_exception();
                }
            }
        });
        rethrowFirst(horizontalFailures);
        rethrowFirst(verticalFailures);
        if (kept != nullptr) {
            for (std::size_t g = 0; g < ngroup; ++g) {
                if (horizontalDue[g]) kept->keep(horizontalKeys[g], horizontalIntegrals[g]);
                if (verticalDue[g]) kept->keep(verticalKeys[g], verticalIntegrals[g]);
            }
        }
        // Each point's components from the integrals of its group, for its own direction.
        for (std::size_t j = 0; j < npoint; ++j) {
            const std::size_t g = groups.groupOf[j];
            if (horizontal)
                t.HRES[j] = kernels[0].horizontal().assemble(pairContext(in, load, j, LoadPart::Horizontal),
                                                             horizontalIntegrals[g]);
            if (vertical)
                t.VRES[j] = kernels[0].vertical().assemble(pairContext(in, load, j, LoadPart::Vertical), verticalIntegrals[g]);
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
