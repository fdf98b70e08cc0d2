#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "solver/kernel/horizontal_layer_system.h"
#include "solver/kernel/stable_layer_recursion.h"
#include "solver/kernel/vertical_layer_system.h"
#include "tests/solver/kernel/kernel_test_support.h"

namespace {

using torvi::HorizontalLayerSystem;
using torvi::Matrix4;
using torvi::Matrix6;
using torvi::VerticalLayerSystem;

template <int N>
void expectMatrixNear(const torvi::SquareMatrix<N>& a, const torvi::SquareMatrix<N>& b, double rel, const char* what) {
    double scale = 0;
    for (double v : b.a) scale = std::fmax(scale, std::fabs(v));
    for (int i = 1; i <= N; ++i)
        for (int j = 1; j <= N; ++j) EXPECT_NEAR(a(i, j), b(i, j), rel * scale) << what << " (" << i << "," << j << ")";
}

struct Layer {
    double m, h, nu, E;
};
const Layer kLayers[] = {{0.4, 0.9, 0.35, 3000.0}, {1.7, 2.0, 0.25, 150.0}, {3.0, 0.5, 0.5, 40.0}};

// The closed forms must be the products they stand for: the scaled inverse inverts the state matrix, and
// the transfer matrix maps the state at the bottom of the layer to its top.
TEST(VerticalLayerSystem, ClosedFormsAreScaledInverseAndTransfer) {
    for (const auto& L : kLayers) {
        const double eq = std::exp(-L.m * L.h);
        Matrix4 scaledIdentity;
        for (int i = 1; i <= 4; ++i) scaledIdentity(i, i) = eq;
        expectMatrixNear(torvi::product(VerticalLayerSystem::scaledInverse(L.m, L.h, L.nu, L.E),
                                        VerticalLayerSystem::stateMatrix(L.m, L.h, L.nu, L.E)),
                         scaledIdentity, 1e-12, "P(h) S(h)");
        expectMatrixNear(VerticalLayerSystem::transferMatrix(L.m, L.h, L.nu, L.E, 0.0),
                         torvi::product(VerticalLayerSystem::stateMatrix(L.m, 0.0, L.nu, L.E),
                                        VerticalLayerSystem::scaledInverse(L.m, L.h, L.nu, L.E)),
                         1e-12, "T0");
    }
}

TEST(HorizontalLayerSystem, ClosedFormsAreScaledInverseAndTransferWithSlip) {
    const double K = 0.37;
    Matrix6 J = Matrix6::identity();  // U2 -> U2 - K T2, U0 -> U0 + K T0
    J(1, 5) = -K;
    J(2, 6) = K;
    for (const auto& L : kLayers) {
        const double eq = std::exp(-L.m * L.h);
        Matrix6 scaledIdentity;
        for (int i = 1; i <= 6; ++i) scaledIdentity(i, i) = eq;
        expectMatrixNear(torvi::product(HorizontalLayerSystem::scaledInverse(L.m, L.h, L.nu, L.E),
                                        HorizontalLayerSystem::stateMatrix(L.m, L.h, L.nu, L.E)),
                         scaledIdentity, 1e-12, "P(h) S(h)");
        const Matrix6 transfer =
            torvi::product(J, torvi::product(HorizontalLayerSystem::stateMatrix(L.m, 0.0, L.nu, L.E),
                                             HorizontalLayerSystem::scaledInverse(L.m, L.h, L.nu, L.E)));
        expectMatrixNear(HorizontalLayerSystem::transferMatrix(L.m, L.h, L.nu, L.E, K), transfer, 1e-12, "T(K)");
        expectMatrixNear(HorizontalLayerSystem::bottomMatrix(L.m, L.nu, L.E, K),
                         torvi::product(J, HorizontalLayerSystem::stateMatrix(L.m, 0.0, L.nu, L.E)), 1e-14, "W(K)");
    }
}

// Thick layers at large wave numbers: every entry stays finite (the antiplane block is formed from
// exp(-2 m h), not from cosh and sinh of m h).
TEST(LayerSystems, TransferMatricesStayFiniteForLargeWaveNumbers) {
    for (const double mh : {400.0, 800.0, 5000.0}) {
        const Matrix4 t4 = VerticalLayerSystem::transferMatrix(mh, 1.0, 0.35, 300.0, 0.2);
        const Matrix6 t6 = HorizontalLayerSystem::transferMatrix(mh, 1.0, 0.35, 300.0, 0.2);
        for (double v : t4.a) EXPECT_TRUE(std::isfinite(v)) << mh;
        for (double v : t6.a) EXPECT_TRUE(std::isfinite(v)) << mh;
        // Row T2 holds (T44 + B22)/2 and (T44 - B22)/2 with B22 = e^-q cosh q -> 1/2.
        EXPECT_NEAR(t6(5, 5) - t6(5, 6), 0.5, 1e-9) << mh;
    }
}

}  // namespace

namespace {

// The restricted forms the layer systems use in place of the full ones must give the same bits.
template <int N>
void expectSameBits(double a, double b, int i, int j) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b))
        << N << " x " << N << " (" << i << "," << j << ")";
}

TEST(SmallMatrix, RestrictedProductsAndMaxMagnitudeGiveTheBitsOfTheFullForms) {
    const double ms[] = {1e-3, 0.4, 1.7, 30.0, 400.0};
    for (const double m : ms)
        for (const auto& L : kLayers) {
            const Matrix4 A = VerticalLayerSystem::transferMatrix(m, L.h, L.nu, L.E, 0.3);
            const Matrix4 B = VerticalLayerSystem::bottomMatrix(m, L.nu, L.E, 0.1);
            const Matrix4 full = torvi::product(A, B);
            const Matrix4 block = torvi::productBlock(A, B, std::array<int, 2>{3, 4}, std::array<int, 2>{1, 2});
            const Matrix4 columns = torvi::productColumns(A, B, std::array<int, 2>{1, 2});
            for (int i = 1; i <= 4; ++i)
                for (int j = 1; j <= 2; ++j) {
                    expectSameBits<4>(columns(i, j), full(i, j), i, j);
                    if (i >= 3) expectSameBits<4>(block(i, j), full(i, j), i, j);
                }
            const Matrix6 C = HorizontalLayerSystem::transferMatrix(m, L.h, L.nu, L.E, 0.3);
            const Matrix6 D = HorizontalLayerSystem::bottomMatrix(m, L.nu, L.E, 0.1);
            const Matrix6 full6 = torvi::product(C, D);
            const Matrix6 block6 = torvi::productBlock(C, D, std::array<int, 3>{4, 5, 6}, std::array<int, 3>{1, 2, 5});
            for (const int i : {4, 5, 6})
                for (const int j : {1, 2, 5}) expectSameBits<6>(block6(i, j), full6(i, j), i, j);
        }
    const double nan = std::nan(""), inf = HUGE_VAL;
    const double xs[] = {0.0, -0.0, 2.5, -2.5, 1e-300, -inf, inf, nan};
    for (const double s : {0.0, 1.0, 2.5})
        for (const double x : xs) expectSameBits<1>(torvi::maxMagnitude(s, x), std::fmax(s, std::fabs(x)), 0, 0);
}

}  // namespace

namespace {

// The recursion keeps each layer's exp(-m h) for the next call at the same wave number; calls at other
// wave numbers in between, or the antiplane pair alone, still give the bits of a fresh recursion.
TEST(StableLayerRecursion, KeptExponentialsNeverServeAnotherWaveNumber) {
    const torvi::LayerTable layers =
        torvi::test::makeLayers({3000.0, 300.0, 50.0}, {0.35, 0.35, 0.4}, {0.15, 0.3}, {0.0, 0.2, 0.0});
    const std::vector<double> slip{0.0, 1e-4, 0.0};
    torvi::StableLayerRecursion kept(layers, 3);
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    struct Call {
        bool coupled;
        double m;
        int layer;
    };
    const Call calls[] = {{true, 0.7, 2},  {false, 0.7, 2}, {false, 3.1, 1},
                          {false, 0.7, 2}, {true, 3.1, 3},  {false, 0.7, 1}};
    for (const Call& c : calls) {
        torvi::StableLayerRecursion fresh(layers, 3);
        if (c.coupled) {
            const auto a = kept.coupled(c.m, c.layer, 0.15, 0.0, 0.5, slip),
                       b = fresh.coupled(c.m, c.layer, 0.15, 0.0, 0.5, slip);
            for (std::size_t k = 0; k < a.size(); ++k) EXPECT_EQ(bits(a[k]), bits(b[k])) << "coupled m " << c.m;
        } else {
            const auto a = kept.antiplane(c.m, c.layer, 0.15, -0.5, slip),
                       b = fresh.antiplane(c.m, c.layer, 0.15, -0.5, slip);
            for (std::size_t k = 0; k < a.size(); ++k) EXPECT_EQ(bits(a[k]), bits(b[k])) << "antiplane m " << c.m;
        }
    }
}

}  // namespace
