// The layer system keeps its precision where the product of the layers' transfer matrices loses it:
// three thick stiff layers (30000 MPa) separated by soft ones (30 MPa) with slip, four loads of radii
// 6.25 to 23 cm with braking parts. Against the same structure evaluated in quadruple precision: the
// coefficients of every layer, and the near-surface responses (0, 0.1 and 1 cm deep, inside, near and
// away from the loads) integrated with the solver's own quadrature and extrapolation. The whole run of
// the fixture: tests/solver/app/surface_stress_test.cpp.
#include "tests/solver/solver_run_support.h"

#include "solver/app/load_loop.h"
#include "solver/input/input_data.h"
#include "solver/kernel/face_state_agreement.h"
#include "solver/kernel/layered_kernel.h"
#include "solver/kernel/near_surface_damping.h"
#include "tests/solver/kernel/extended_precision_layers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <unordered_map>

using namespace torvi;
using namespace torvi::test;

namespace {

// The input of the fixture as the solver reads it (layers in force after sub-layering, SI units).
SolverInput readFixture(RunFolder& f) {
    const fs::path cwd = fs::current_path();
    fs::current_path(f.dir());
    std::ostringstream console, errors;
    InputOutcome outcome = readSolverInput(SolverBuild::Point, console, errors, ".");
    fs::current_path(cwd);
    EXPECT_EQ(outcome.exitStatus, 0) << console.str() << errors.str();
    return outcome.input;
}

// The response of one load part with the layer coefficients of the quadruple-precision reference, on
// the solver's quadrature table, integrands, damping and extrapolation. `cache` keeps the coefficients
// by wave number for the points of one load part and layer.
template <class Response, std::size_t N>
CylRow referenceResponse(const SolverInput& in, IntegrationContext ctx, bool horizontal,
                         std::unordered_map<std::uint64_t, std::array<double, N>>& cache) {
    const ExtendedPrecisionLayers reference(in.layers, in.NL, ctx.ALOAD, ctx.RMAXA);
    Response response(in.layers, in.NL, {KernelPath::Literal});
    const auto coefficients = [&](double m) -> const std::array<double, N>& {
        auto [it, added] = cache.try_emplace(std::bit_cast<std::uint64_t>(m));
        if (added) {
            if constexpr (N == 4) {
                it->second = reference.vertical(m, ctx.LAYP, -(ctx.PRES * ctx.AA));
            } else {
                it->second = reference.horizontal(m, ctx.LAYP, 2 * ctx.AA * ctx.PRES);
            }
        }
        return it->second;
    };
    const auto integrand = [&](double m) {
        const auto f = response.pointFactors(ctx, m, coefficients(m));
        return Response::componentValue(horizontal ? ctx.ICH : ctx.ICV, f, dampingFactor(ctx, f.m2));
    };
    if (horizontal) {
        const OscillatoryDEQuadrature quadrature(10000, 2.22507385852e-308, 1e-8);
        HorizontalIntegrals v;
        integrateEach(ctx, &IntegrationContext::ICH, quadrature, integrand, std::array<int, 4>{9, 10, 11, 12}, v.I,
                      v.e);
        return HorizontalLoadResponse(in.layers, in.NL).assemble(ctx, v);
    }
    const OscillatoryDEQuadrature quadrature(10000, 2.22507385851e-308, 1e-8);
    std::array<double, 7> I{}, e{};
    integrateEach(ctx, &IntegrationContext::ICV, quadrature, integrand, std::array<int, 2>{9, 10}, I, e);
    const double a = ctx.ALOAD;
    return CylRow{a * I[1], 0.0, a * I[2], I[5], I[6], I[3], 0.0, I[4], 0.0};
}

TEST(LayerPrecision, CoefficientsOfEveryLayerMatchQuadruplePrecision) {
    RunFolder f("layer-precision");
    const SolverInput in = readFixture(f);
    ASSERT_EQ(in.NL, 10);  // the thick layers split into sublayers of at most 1 m
    bool productLost = false;
    for (const double a : {0.0625, 0.201}) {
        const double RMAXA = in.RMAX / a;
        std::vector<double> K;
        computeSlipCompliances(in.layers, in.NL, RMAXA, K);
        VerticalLayerSystem vSystem(in.layers, in.NL);
        HorizontalLayerSystem hSystem(in.layers, in.NL);
        const ExtendedPrecisionLayers reference(in.layers, in.NL, a, RMAXA);
        for (const double m : {0.02, 0.3, 3.0, 12.0, 40.0, 120.0}) {
            for (int L = 1; L <= in.NL; ++L) {
                SCOPED_TRACE(testing::Message() << "a " << a << " m " << m << " layer " << L);
                const std::size_t k = static_cast<std::size_t>(L - 1);
                const double h = L == in.NL ? -1.0 : in.layers.H[k] / a, nu = in.layers.MU[k], E = in.layers.E[k];
                const auto vertical = [&](double z) { return VerticalLayerSystem::stateMatrix(m, z, nu, E); };
                const auto horizontal = [&](double z) { return HorizontalLayerSystem::stateMatrix(m, z, nu, E); };
                const auto vRef = reference.vertical(m, L, -0.7);
                const auto hRef = reference.horizontal(m, L, 0.4);
                // The recursion holds nearly every digit; the solution in use keeps the product's values
                // where they agree with it to VerticalLayerSystem::kAgreement.
                EXPECT_TRUE(sameFaceStates<4>(vSystem.solveStable(m, L, a, -0.7, K), vRef, m, h, 2, 1e-10, vertical));
                EXPECT_TRUE(sameFaceStates<6>(hSystem.solveStable(m, L, a, 0.4, K), hRef, m, h, 3, 1e-10, horizontal));
                const auto v = vSystem.solveKeepingPrecision(m, L, a, -0.7, K);
                EXPECT_TRUE(sameFaceStates<4>(v, vRef, m, h, 2, 2e-7, vertical));
                EXPECT_TRUE(
                    sameFaceStates<6>(hSystem.solveKeepingPrecision(m, L, a, 0.4, K), hRef, m, h, 3, 2e-7, horizontal));
                // Where the product of the transfer matrices holds its digits, its bits are kept.
                const auto v0 = vSystem.solve(m, L, a, -0.7, K);
                using Bits = std::array<std::uint64_t, 4>;
                if (m <= 0.3) {
                    EXPECT_EQ(std::bit_cast<Bits>(v), std::bit_cast<Bits>(v0));
                }
                productLost = productLost || !sameFaceStates<4>(v0, vRef, m, h, 2, 1e-2, vertical);
            }
        }
    }
    EXPECT_TRUE(productLost) << "the structure no longer shows the loss of the transfer-matrix product";
}

TEST(LayerPrecision, NearSurfaceResponsesMatchQuadruplePrecision) {
    RunFolder f("layer-precision");
    const SolverInput in = readFixture(f);
    LayeredKernel kernel(in.layers, in.NL, {KernelPath::Shared});
    for (std::size_t l = 0; l < static_cast<std::size_t>(in.NLOAD); ++l) {
        std::unordered_map<std::uint64_t, std::array<double, 4>> vCache;
        std::unordered_map<std::uint64_t, std::array<double, 6>> hCache;
        for (std::size_t i = 0; i < static_cast<std::size_t>(in.NPOINT); ++i) {
            for (const bool horizontal : {false, true}) {
                IntegrationContext ctx = pairContext(in, l, i, horizontal ? LoadPart::Horizontal : LoadPart::Vertical);
                if (ctx.PRES == 0.0) continue;
                SCOPED_TRACE(testing::Message()
                             << "load " << l + 1 << " point " << i + 1 << (horizontal ? " horizontal" : " vertical"));
                const CylRow ref = horizontal ? referenceResponse<HorizontalLoadResponse>(in, ctx, true, hCache)
                                              : referenceResponse<VerticalLoadResponse>(in, ctx, false, vCache);
                const CylRow got = horizontal ? kernel.horizontalComponents(ctx) : kernel.verticalComponents(ctx);
                // The case's scale: the contact pressure for stresses, the largest displacement for displacements.
                const double u = std::fmax(std::fabs(ref[0]), std::fmax(std::fabs(ref[1]), std::fabs(ref[2])));
                for (std::size_t k = 0; k < 9; ++k)
                    EXPECT_NEAR(got[k], ref[k], 1e-6 * (k < 3 ? u : ctx.PRES)) << "component " << k;
            }
        }
    }
}

}  // namespace
