// Accuracy of the results at most 0.1 m below a layer top, where each integral is damped and
// extrapolated to zero damping: a homogeneous half-space (E 3000 MPa, nu 0.35) under a circular load of
// radius 15 cm with a vertical pressure of 0.7 MPa and a horizontal one of 0.2 MPa, against the
// Boussinesq and Cerruti point-force solutions integrated over the loaded circle (the reference of the
// kernel tests, on a finer grid). For each depth and distance from the load's axis it prints the largest
// error of the stresses sigma_r, sigma_theta, sigma_z, tau_r_theta, tau_rz, tau_theta_z in per cent of
// the vertical pressure, and in brackets in per cent of the largest of these stresses at the point.
// Depth 12 cm lies beyond the damped zone. At the surface the reference is singular under the load.
#include "solver/kernel/layered_kernel.h"
#include "tests/solver/kernel/point_force_reference.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr double kE = 3000, kNu = 0.35, kA = 0.15, kP = 0.7, kQ = 0.2;

// The kernel's nine cylindrical components (both load parts) at (x, y, z), metres.
std::array<double, 9> solver(torvi::LayeredKernel& kernel, double x, double y, double z) {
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
    ctx.PRES = kQ;
    const torvi::CylRow h = kernel.horizontalComponents(ctx);
    ctx.PRES = kP;
    const torvi::CylRow v = kernel.verticalComponents(ctx);
    std::array<double, 9> sum{};
    for (std::size_t k = 0; k < 9; ++k) sum[k] = h[k] + v[k];
    return sum;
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
            // The point at 30 degrees from the horizontal load's direction.
            const double r = rcm / 100, x = r * std::cos(std::numbers::pi / 6), y = r * std::sin(std::numbers::pi / 6),
                         z = zcm / 100;
            if (z == 0 && rcm <= 15) {
                std::printf(" %14s", "-");
                continue;
            }
            const auto got = solver(kernel, x, y, z);
            const auto ref = torvi::test::toCylindrical(
                torvi::test::loadedCircleField(x, y, z, kA, kP, kQ, 0.0, kE, kNu, 300, 3072), x, y);
            double error = 0, largest = 0;
            for (std::size_t k = 3; k < 9; ++k) {
                error = std::max(error, std::fabs(got[k] - ref[k]));
                largest = std::max(largest, std::fabs(ref[k]));
            }
            std::printf(" %6.3f (%5.1f)", 100 * error / kP, 100 * error / largest);
            std::fflush(stdout);
        }
        std::printf("\n");
    }
    return 0;
}
