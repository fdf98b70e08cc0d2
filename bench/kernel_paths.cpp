// Load-point pairs per second of the layered kernel, literal path against shared path, on X-Y sections
// (both load parts per pair). Run: build/bench/kernel_paths
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "solver/kernel/layered_kernel.h"

namespace {

using namespace torvi;

LayerTable makeLayers(std::vector<double> E, std::vector<double> nu, std::vector<double> h) {
    LayerTable t;
    t.E = E;
    t.MU = nu;
    t.H = h;
    t.SLIP.assign(E.size(), 0.0);
    t.DEPTH.assign(E.size(), 0.0);
    return t;
}

// Pairs per second over an n x n grid of points at depth zloc in layer lay, one load of radius 0.15 m.
double pairsPerSecond(const LayerTable& layers, int NL, KernelPath path, int lay, double zloc, int n, CylRow* checksum) {
    // The kernel is built before the clock starts, so its construction is left out of the rate.
    LayeredKernel kernel(layers, NL, path);
    const double a = 0.15, p = 0.7, q = 0.2, ang = std::numbers::pi / 6;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // The points span -0.6 to 0.6 m on each axis in n steps, so n must be at least 2; at n
            // = 10 the step is about 0.133 m.
            const double dx = -0.6 + 1.2 * i / (n - 1), dy = -0.6 + 1.2 * j / (n - 1);
            const double R = std::sqrt(dy * dy + dx * dx);
            IntegrationContext ctx;
            // Lengths are scaled by the load radius: RMAXA and AA become 1 and ZA = zloc / a, e.g.
            // 0.05 / 0.15 ≈ 0.333.
            const double w = 1 / a;
            ctx.ALOAD = a;
            ctx.RMAXA = a * w;
            ctx.ZA = zloc * w;
            ctx.AA = a * w;
            ctx.LAYP = lay;
            ctx.RA = R * w;
            // These are the sine and cosine of the point's angle less ang; at R = 0 the angle is
            // taken as 0 rather than dividing by zero.
            ctx.SINPHI = R == 0 ? 0.0 : (dy * std::cos(ang) - dx * std::sin(ang)) / R;
            ctx.COSPHI = R == 0 ? 1.0 : (dx * std::cos(ang) + dy * std::sin(ang)) / R;
            // The same context serves both calls, so PRES must be set to q before the first and to
            // p before the second.
            ctx.PRES = q;
            const CylRow h = kernel.VELKA(ctx);
            ctx.PRES = p;
            const CylRow v = kernel.VVELKA(ctx);
            // All nine components of both calls over every point add into the checksum, so compare
            // can test the two paths for identical bits.
            for (std::size_t k = 0; k < 9; ++k) (*checksum)[k] += h[k] + v[k];
        }
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return n * n / s;
}

void compare(const char* name, const LayerTable& layers, int NL, int lay, double zloc) {
    CylRow sumLiteral{}, sumShared{};
    const double literal = pairsPerSecond(layers, NL, KernelPath::Literal, lay, zloc, 10, &sumLiteral);
    const double shared = pairsPerSecond(layers, NL, KernelPath::Shared, lay, zloc, 10, &sumShared);
    CylRow big{};
    // Only the shared path runs at 60 x 60 = 3600 points, and its checksum is not checked; the
    // printed ratio divides this rate by the literal rate at 100 points.
    const double sharedBig = pairsPerSecond(layers, NL, KernelPath::Shared, lay, zloc, 60, &big);
    std::printf("%-34s literal %9.0f pairs/s   shared %9.0f pairs/s (%4.0f on 3600 points)   x%.1f   %s\n", name, literal,
                shared, sharedBig, sharedBig / literal, sumLiteral == sumShared ? "same bits" : "RESULTS DIFFER");
}

}  // namespace

int main() {
    const LayerTable three = makeLayers({3000.0, 300.0, 60.0}, {0.35, 0.4, 0.45}, {0.15, 0.3});
    const LayerTable six = makeLayers({3000.0, 2000.0, 800.0, 300.0, 150.0, 60.0}, {0.35, 0.35, 0.35, 0.4, 0.4, 0.45},
                                      {0.05, 0.1, 0.15, 0.2, 0.3});
    compare("3 layers, X-Y section at 0.05 m", three, 3, 1, 0.05);
    compare("3 layers, X-Y section at 0.30 m", three, 3, 2, 0.15);
    compare("6 layers, X-Y section at 0.40 m", six, 6, 4, 0.1);
    compare("6 layers, X-Y section at 0.70 m", six, 6, 5, 0.2);
    return 0;
}
