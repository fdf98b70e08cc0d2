// Accuracy of the results at most 0.1 m below a layer top, where each integral is damped and
// extrapolated to zero damping: a homogeneous half-space (E 3000 MPa, nu 0.35) under a circular load of
// radius 15 cm with a vertical pressure of 0.7 MPa and a horizontal one of 0.2 MPa, against two
// independent references. Below the surface: the Boussinesq and Cerruti point-force solutions integrated
// over the loaded circle (the reference of the kernel tests, on a finer grid). At the surface, where that
// integral is singular under the load: the same point-force solutions integrated along the load's edge
// (surfaceStresses below). For each depth and distance from the load's axis it prints the largest error
// of the stresses sigma_r, sigma_theta, sigma_z, tau_r_theta, tau_rz, tau_theta_z in per cent of the
// vertical pressure, and in brackets in per cent of the largest of these stresses at the point. Depth
// 12 cm lies beyond the damped zone. Then the surface within 2 cm of the load's edge, each load part
// alone and both, by groups of stresses.
#include "solver/kernel/layered_kernel.h"
#include "tests/solver/kernel/point_force_reference.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr double kE = 3000, kNu = 0.35, kA = 0.15, kP = 0.7, kQ = 0.2;
constexpr int kEdgeNodes = 16384;  // nodes of the edge integral; 8192 agree to 1e-17 MPa 1 mm from the edge

using Stresses = std::array<double, 9>;  // u_r, u_t, u_z, s_r, s_t, s_z, t_rt, t_rz, t_tz

// The kernel's nine cylindrical components under the vertical pressure p and the horizontal one q (along
// x) at (x, y, z), metres.
Stresses solver(torvi::LayeredKernel& kernel, double x, double y, double z, double p, double q) {
    torvi::IntegrationContext ctx;
    const double w = 1 / kA, R = std::hypot(x, y);
    ctx.ALOAD = kA;
    ctx.RMAXA = kA * w;
    ctx.ZA = z * w;
    ctx.AA = kA * w;
    ctx.LAYP = 1;
    ctx.RA = R * w;
    ctx.COSPHI = R == 0 ? 1.0 : x / R;  // the horizontal part along x
    ctx.SINPHI = R == 0 ? 0.0 : y / R;
    ctx.PRES = q;
    const torvi::CylRow h = kernel.horizontalComponents(ctx);
    ctx.PRES = p;
    const torvi::CylRow v = kernel.verticalComponents(ctx);
    Stresses sum{};
    for (std::size_t k = 0; k < 9; ++k) sum[k] = h[k] + v[k];
    return sum;
}

// The stresses at the surface point (x, y), not on the load's edge, under the vertical pressure p and the
// horizontal one q (along x), in the components of Stresses (displacements left 0). Since the load is
// uniform, the gradient of the surface displacement is an integral along the edge of the surface
// point-force solution G (the Boussinesq and Cerruti displacements at z = 0):
//     d u_i / d x_j (x) = - integral over the edge of G_ik(x - x') t_k n_j(x') ds',
// t the load's pressures and n the edge's outward normal. The integrand is smooth and periodic in the
// edge's angle, so the trapezoidal rule converges geometrically, in long double. The surface tractions
// give sigma_z, tau_xz and tau_yz; sigma_x, sigma_y and tau_xy follow from the surface strains.
Stresses surfaceStresses(double x, double y, double p, double q, int nodes) {
    using std::numbers::pi_v;
    const long double nu = kNu, G = kE / (2 * (1 + nu)), k = 1 / (4 * pi_v<long double> * G);
    const long double weight = kA * 2 * pi_v<long double> / nodes;
    long double grad[2][2] = {};  // grad[i][j] = d u_i / d x_j
    for (int n = 0; n < nodes; ++n) {
        const long double beta = 2 * pi_v<long double> * n / nodes, nx = std::cos(beta), ny = std::sin(beta);
        const long double dx = x - kA * nx, dy = y - kA * ny, rho2 = dx * dx + dy * dy, rho = std::sqrt(rho2),
                          rho3 = rho2 * rho;
        const long double ux = k * ((2 * (1 - nu) / rho + 2 * nu * dx * dx / rho3) * q - (1 - 2 * nu) * dx / rho2 * p);
        const long double uy = k * (2 * nu * dx * dy / rho3 * q - (1 - 2 * nu) * dy / rho2 * p);
        grad[0][0] -= weight * ux * nx;
        grad[0][1] -= weight * ux * ny;
        grad[1][0] -= weight * uy * nx;
        grad[1][1] -= weight * uy * ny;
    }
    const bool loaded = x * x + y * y < kA * kA;
    const long double sz = loaded ? -p : 0, txz = loaded ? -q : 0;  // tension positive, z downwards
    const long double c = nu / (1 - nu), exx = grad[0][0], eyy = grad[1][1], exy = (grad[0][1] + grad[1][0]) / 2;
    const long double sxx = 2 * G * (exx + c * (exx + eyy)) + c * sz, syy = 2 * G * (eyy + c * (exx + eyy)) + c * sz,
                      sxy = 2 * G * exy;
    const long double th = std::atan2(static_cast<long double>(y), static_cast<long double>(x)), C = std::cos(th),
                      S = std::sin(th);
    return {0,
            0,
            0,
            static_cast<double>(sxx * C * C + 2 * sxy * C * S + syy * S * S),
            static_cast<double>(sxx * S * S - 2 * sxy * C * S + syy * C * C),
            static_cast<double>(sz),
            static_cast<double>((syy - sxx) * C * S + sxy * (C * C - S * S)),
            static_cast<double>(txz * C),
            static_cast<double>(-txz * S)};
}

// The point at r cm from the load's axis, 30 degrees from the horizontal part's direction.
std::array<double, 2> pointAt(double rcm) {
    const double r = rcm / 100;
    return {r * std::cos(std::numbers::pi / 6), r * std::sin(std::numbers::pi / 6)};
}

// Prints the largest error of the components `which` in % of `pressure`, and in brackets in % of the
// largest of them in the reference ("-" where they are all 0 there).
void printError(const Stresses& got, const Stresses& ref, const std::vector<std::size_t>& which, double pressure) {
    double error = 0, largest = 0;
    for (const std::size_t k : which) {
        error = std::max(error, std::fabs(got[k] - ref[k]));
        largest = std::max(largest, std::fabs(ref[k]));
    }
    if (largest > 1e-12)
        std::printf(" %6.3f (%5.1f)", 100 * error / pressure, 100 * error / largest);
    else
        std::printf(" %6.3f (    -)", 100 * error / pressure);
}

// How far the surface reference is from its checks: the vertical part's closed form (sigma_z = -p and
// sigma_r = sigma_theta = -(1 + 2 nu) p / 2 under the load, sigma_z = 0 and sigma_r = -sigma_theta =
// (1 - 2 nu) p a^2 / (2 r^2) outside), half the edge nodes, and away from the load the point forces
// integrated over the circle.
void printReferenceChecks(const std::vector<double>& radii) {
    double closedForm = 0, halfNodes = 0, overCircle = 0;
    for (const double rcm : radii) {
        const auto [x, y] = pointAt(rcm);
        const double r = rcm / 100;
        const Stresses v = surfaceStresses(x, y, kP, 0, kEdgeNodes);
        const double sr = r < kA ? -(1 + 2 * kNu) * kP / 2 : (1 - 2 * kNu) * kP * kA * kA / (2 * r * r);
        const Stresses exact = {0, 0, 0, sr, r < kA ? sr : -sr, r < kA ? -kP : 0, 0, 0, 0};
        const Stresses both = surfaceStresses(x, y, kP, kQ, kEdgeNodes),
                       half = surfaceStresses(x, y, kP, kQ, kEdgeNodes / 2);
        for (std::size_t k = 3; k < 9; ++k) {
            closedForm = std::max(closedForm, std::fabs(v[k] - exact[k]));
            halfNodes = std::max(halfNodes, std::fabs(both[k] - half[k]));
        }
    }
    for (const double rcm : {25.0, 45.0}) {
        const auto [x, y] = pointAt(rcm);
        const Stresses edge = surfaceStresses(x, y, kP, kQ, kEdgeNodes);
        const Stresses area = torvi::test::toCylindrical(
            torvi::test::loadedCircleField(x, y, 0, kA, kP, kQ, 0.0, kE, kNu, 300, 3072), x, y);
        for (std::size_t k = 3; k < 9; ++k) overCircle = std::max(overCircle, std::fabs(edge[k] - area[k]));
    }
    std::printf(
        "surface reference, largest differences: from the vertical part's closed form %.1e MPa, between %d and %d\n"
        "edge nodes %.1e MPa, from the point forces integrated over the circle at 25 and 45 cm %.1e MPa\n",
        closedForm, kEdgeNodes / 2, kEdgeNodes, halfNodes, overCircle);
}

}  // namespace

int main() {
    torvi::LayerTable layers;
    layers.E = {kE};
    layers.MU = {kNu};
    layers.SLIP = {0};
    layers.DEPTH = {0};
    torvi::LayeredKernel kernel(layers, 1);
    const double radii[] = {0, 7.5, 14, 14.9, 16.8, 17.5, 18, 25, 45};  // cm; the edge at 15
    std::printf(
        "near-top accuracy, half-space E %g MPa, nu %g, load radius %g cm, p %g MPa, q %g MPa at 30 degrees\n"
        "from the direction to the points; largest stress error, %% of p (%% of the point's largest stress):\n",
        kE, kNu, 100 * kA, kP, kQ);
    std::printf("  %-8s", "r (cm)");
    for (const double r : radii) std::printf(" %14g", r);
    std::printf("\n");
    for (const double zcm : {0.0, 0.1, 1.0, 3.0, 5.0, 10.0, 12.0}) {
        std::printf("  %5.1f cm", zcm);
        for (const double rcm : radii) {
            const auto [x, y] = pointAt(rcm);
            const double z = zcm / 100;
            const Stresses got = solver(kernel, x, y, z, kP, kQ);
            const Stresses ref =
                z == 0 ? surfaceStresses(x, y, kP, kQ, kEdgeNodes)
                       : torvi::test::toCylindrical(
                             torvi::test::loadedCircleField(x, y, z, kA, kP, kQ, 0.0, kE, kNu, 300, 3072), x, y);
            printError(got, ref, {3, 4, 5, 6, 7, 8}, kP);
            std::fflush(stdout);
        }
        std::printf("\n");
    }

    // The surface within 2 cm of the load's edge.
    const std::vector<double> edgeRadii = {13, 13.5, 14, 14.5, 14.9, 15.1, 15.5, 16, 16.5, 17};
    std::printf(
        "\nsurface (z = 0) within 2 cm of the load's edge, the vertical part p, the horizontal part q and both;\n"
        "largest error of each group of stresses, %% of p (of q for q alone) and in brackets %% of the group's "
        "largest\n"
        "stress at the point (- where it is 0, outside the load):\n");
    std::printf("  %-29s", "r (cm)");
    for (const double r : edgeRadii) std::printf(" %14g", r);
    std::printf("\n");
    struct Row {
        const char* label;
        double p, q;
        std::vector<std::size_t> which;
    };
    const Row rows[] = {
        {"p: sigma_z", kP, 0, {5}},
        {"p: sigma_r, sigma_t, tau_rt", kP, 0, {3, 4, 6}},
        {"q: sigma_r, sigma_t, tau_rt", 0, kQ, {3, 4, 6}},
        {"q: tau_rz, tau_tz", 0, kQ, {7, 8}},
        {"p+q: sigma_r, sigma_t, tau_rt", kP, kQ, {3, 4, 6}},
    };  // sigma_z comes from p alone, tau_rz and tau_tz from q alone
    for (const Row& row : rows) {
        std::printf("  %-29s", row.label);
        for (const double rcm : edgeRadii) {
            const auto [x, y] = pointAt(rcm);
            printError(solver(kernel, x, y, 0, row.p, row.q), surfaceStresses(x, y, row.p, row.q, kEdgeNodes),
                       row.which, row.p > 0 ? row.p : row.q);
        }
        std::printf("\n");
    }
    printReferenceChecks(edgeRadii);
    return 0;
}
