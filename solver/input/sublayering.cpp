/*
 * Turns the layers as read into the layers in force, places the points in them and fills the
 * geometry of each load and point pair. splitLayers first counts the layers in force
 * (layersInForce over sublayerCount). It then builds new E, MU, H and SLIP tables and computes
 * their top depths. From each point's layer as read it picks the sublayer, and only after the new
 * tables replace the old ones does it compute ZLOC. at() maps the 1-based numbers to 0-based
 * indices.
 */
#include "solver/input/sublayering.h"

#include <climits>
#include <cmath>
#include <new>

#include "solver/input/input_checks.h"

namespace torvi {

namespace {
std::size_t at(int oneBased) { return static_cast<std::size_t>(oneBased - 1); }
}  // namespace

long long sublayerCount(double h) {
    // Any fraction above about 0.0001 rounds up: h = 2.5 gives trunc(3.4999) = 3. A NaN h fails n
    // >= 2 and stays one layer.
    const double n = std::trunc(h + 0.9999);
    if (!(n >= 2)) return 1;
    // Capped at INT_MAX + 1, so callers see "too many" without an overflowing cast.
    if (n > static_cast<double>(INT_MAX)) return static_cast<long long>(INT_MAX) + 1;
    return static_cast<long long>(n);
}

void computeLayerDepths(LayerTable& layers, int NL) { layers.DEPTH = layerTopDepths(layers.H, NL); }

void computeLocalDepths(SolverInput& in) {
    for (int j = 1; j <= in.NPOINT; ++j) {
        const std::size_t p = at(j);
        in.points.ZLOC[p] = in.points.Z[p] - in.layers.DEPTH[at(in.points.LAY[p])];
    }
}

long long layersInForce(const SolverInput& in) {
    long long total = 1;  // the bottom layer
    // The bottom layer is already counted in total, so the loop stops before NLREAD. The running
    // check returns as soon as INT_MAX is passed, so the sum stays well within long long.
    for (int i = 1; i < in.NLREAD; ++i) {
        total += sublayerCount(in.profile.H[at(i)]);
        if (total > INT_MAX) return static_cast<long long>(INT_MAX) + 1;
    }
    return total;
}

void splitLayers(SolverInput& in) {
    const int nlRead = in.NLREAD;
    const long long total = layersInForce(in);
    if (total > INT_MAX) throw std::bad_alloc();
    if (total == in.NL) return;  // nothing to split
    const int nl = static_cast<int>(total);

    LayerTable layers;
    // at(nl) is nl - 1: E, MU and SLIP get nl entries, while H gets one fewer because the bottom
    // layer has no thickness.
    layers.E.reserve(at(nl) + 1);
    layers.MU.reserve(at(nl) + 1);
    layers.H.reserve(at(nl));
    layers.SLIP.reserve(at(nl) + 1);
    // first[i - 1], last[i - 1]: the layers in force made from layer i as read.
    std::vector<int> first(static_cast<std::size_t>(nlRead)), last(static_cast<std::size_t>(nlRead));
    for (int i = 1; i < nlRead; ++i) {
        const double h = in.profile.H[at(i)];
        const long long m = sublayerCount(h);
        // Example: h = 2.5 gives m = 3 and sublayers of about 0.833 m.
        const double t = m == 1 ? h : h / static_cast<double>(m);
        first[at(i)] = static_cast<int>(layers.E.size()) + 1;
        for (long long s = 1; s <= m; ++s) {
            layers.E.push_back(in.profile.E[at(i)]);
            layers.MU.push_back(in.profile.MU[at(i)]);
            layers.H.push_back(t);
            // Bonded inside the layer; the layer's own interface is the one below its last sublayer.
            layers.SLIP.push_back(s == m ? in.profile.SLIP[at(i)] : 0.0);
        }
        last[at(i)] = static_cast<int>(layers.E.size());
    }
    layers.E.push_back(in.profile.E[at(nlRead)]);
    layers.MU.push_back(in.profile.MU[at(nlRead)]);
    layers.SLIP.push_back(0.0);  // entry NL: no interface below the bottom layer
    // The bottom layer as read maps only to layer nl of the layers in force.
    first[at(nlRead)] = last[at(nlRead)] = nl;
    computeLayerDepths(layers, nl);

    for (int j = 1; j <= in.NPOINT; ++j) {
        const std::size_t p = at(j);
        const int i = in.points.layerAsRead[p];
        const double z = in.points.Z[p];
        // The deepest of the layer's sublayers whose top lies at or above the point.
        int k = first[at(i)];
        for (int s = first[at(i)] + 1; s <= last[at(i)]; ++s)
            if (layers.DEPTH[at(s)] - kDepthTolerance <= z) k = s;
        in.points.LAY[p] = k;
    }
    // computeLocalDepths reads in.layers.DEPTH and in.NPOINT's LAY, so it runs only after the new
    // tables and NL are in place.
    in.layers = std::move(layers);
    in.NL = nl;
    computeLocalDepths(in);
}

void computeLoadPointGeometry(SolverInput& in) {
    LoadPointTable& g = in.loadPoints;
    g.npoint = static_cast<std::size_t>(in.NPOINT);
    for (int i = 1; i <= in.NLOAD; ++i) {
        for (int j = 1; j <= in.NPOINT; ++j) {
            const std::size_t k = g.at(at(i), at(j));
            // g.at(load, point) indexes the flat NLOAD x NPOINT table; R is the horizontal
            // distance built from DX and DY.
            g.DX[k] = in.points.X[at(j)] - in.loads.X[at(i)];
            g.DY[k] = in.points.Y[at(j)] - in.loads.Y[at(i)];
            g.R[k] = std::sqrt(g.DY[k] * g.DY[k] + g.DX[k] * g.DX[k]);
        }
    }
}

}  // namespace torvi
