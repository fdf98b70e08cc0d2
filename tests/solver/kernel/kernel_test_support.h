// Shared set-up of the kernel tests: layer stacks, the per-pair context (built as the main program builds
// it), and the reference solutions of a homogeneous half-space.
#pragma once

#include <cmath>
#include <vector>

#include "solver/kernel/layered_kernel.h"

namespace torvi::test {

// A stack of layers over the subgrade: E, nu per layer (the last is the subgrade), thicknesses (one fewer),
// slip rates of the interfaces below each layer above the subgrade.
inline LayerTable makeLayers(std::vector<double> E, std::vector<double> nu, std::vector<double> h,
                             std::vector<double> slip = {}) {
    LayerTable t;
    t.E = std::move(E);
    t.MU = std::move(nu);
    t.H = std::move(h);
    slip.resize(t.E.size(), 0.0);
    t.SLIP = std::move(slip);
    t.DEPTH.assign(t.E.size(), 0.0);
    for (std::size_t k = 1; k < t.E.size(); ++k) t.DEPTH[k] = t.DEPTH[k - 1] + t.H[k - 1];
    return t;
}

// A point of interest relative to one load, as the main program sets the context for it.
struct PairGeometry {
    double a = 0.15;            // load radius, m
    double rmax = 0.15;         // largest load radius of the run, m
    double pres = 0.7;          // contact pressure of the load part, MPa
    double dx = 0.0, dy = 0.0;  // point minus load centre, m
    double ang = 0.0;           // direction of the horizontal part, radians
    int lay = 1;                // layer of the point
    double zloc = 0.0;          // depth below the top of that layer, m
};

inline IntegrationContext makeContext(const PairGeometry& g) {
    return integrationContext(
        LoadPointPair{g.a, g.rmax, g.pres, g.lay, g.zloc, g.dx, g.dy, std::sqrt(g.dy * g.dy + g.dx * g.dx), g.ang});
}

// Homogeneous half-space on the load axis at depth z under a vertical pressure p on radius a.
struct AxisVertical {
    double sz, sr, uz;
};
inline AxisVertical halfSpaceAxisVertical(double p, double a, double E, double nu, double z) {
    const double R = std::sqrt(a * a + z * z);
    const double z3R3 = z * z * z / (R * R * R);
    return {-p * (1 - z3R3), -(p / 2) * ((1 + 2 * nu) - 2 * (1 + nu) * z / R + z3R3),
            (1 + nu) * p * a / E * (a / R + (1 - 2 * nu) * (R - z) / a)};
}
// Shear stress on the load axis under a horizontal pressure q along the load direction.
inline double halfSpaceAxisShear(double q, double a, double z) {
    const double R = std::sqrt(a * a + z * z);
    return -q * (1 - 3 * z / (2 * R) + z * z * z / (2 * R * R * R));
}
// Horizontal displacement at the surface centre under a horizontal pressure q.
inline double halfSpaceSurfaceCentreShift(double q, double a, double E, double nu) {
    return (1 + nu) * (2 - nu) * q * a / E;
}

}  // namespace torvi::test
