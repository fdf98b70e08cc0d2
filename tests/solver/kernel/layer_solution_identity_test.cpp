// The layer systems share work between their two solutions and form their matrices in restricted, paired
// and precomputed forms. Against the straightforward form -- full products of the public closed-form
// matrices, each solution formed on its own, the comparison on the plain state matrices -- every
// coefficient keeps its bits: for stacks of one to five layers with and without slip, every layer, wave
// numbers from 0 to where the transfer product loses its digits, and calls in an order that revisits
// wave numbers and load radii. NaNs (at the degenerate wave number 0) count as equal whatever their sign:
// the compiler keeps no NaN's sign through the order of an operation's operands, and no NaN reaches a
// result (the integrands take it as 0).
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "solver/kernel/face_state_agreement.h"
#include "solver/kernel/horizontal_layer_system.h"
#include "solver/kernel/layer_factors.h"
#include "solver/kernel/vertical_layer_system.h"
#include "tests/solver/kernel/kernel_test_support.h"

namespace {

using torvi::HorizontalLayerSystem;
using torvi::LayerTable;
using torvi::Matrix4;
using torvi::Matrix6;
using torvi::VerticalLayerSystem;

std::uint64_t bits(double v) {
    return std::isnan(v) ? std::bit_cast<std::uint64_t>(std::fabs(v)) : std::bit_cast<std::uint64_t>(v);
}

// T(1) (T(2) ( ... T(to))) from the right, as the transfer chain multiplies; the identity when empty.
template <class System, class Matrix>
Matrix chainProduct(const LayerTable& L, int from, int to, double m, double ALOAD, const std::vector<double>& K) {
    if (from > to) return Matrix::identity();
    Matrix S = System::transferMatrix(m, L.H[to - 1] / ALOAD, L.MU[to - 1], L.E[to - 1], K[to - 1]);
    for (int k = to - 1; k >= from; --k)
        S = torvi::product(System::transferMatrix(m, L.H[k - 1] / ALOAD, L.MU[k - 1], L.E[k - 1], K[k - 1]), S);
    return S;
}

// exp(-m d) of the top of layer LAYP.
double topFactor(const LayerTable& L, int LAYP, double m, double ALOAD) {
    if (LAYP == 1) return 1;
    double D = 0;
    for (int j = 1; j <= LAYP - 1; ++j) D = D + L.H[j - 1] / ALOAD;
    return std::exp(-m * D);
}

// bottomCoefficients and pointLayerCoefficients with full products.
std::array<double, 4> plainVertical(const LayerTable& L, int NL, double m, int LAYP, double ALOAD, double p,
                                    const std::vector<double>& K) {
    const Matrix4 W = VerticalLayerSystem::bottomMatrix(m, L.MU[NL - 1], L.E[NL - 1], K[NL - 1]);
    const Matrix4 P =
        NL == 1 ? W : torvi::product(chainProduct<VerticalLayerSystem, Matrix4>(L, 1, NL - 1, m, ALOAD, K), W);
    const double det = P(3, 1) * P(4, 2) - P(3, 2) * P(4, 1);
    const double X = P(4, 2) * p / det, Y = -P(4, 1) * p / det;
    const double f = topFactor(L, LAYP, m, ALOAD);
    if (LAYP == NL) return {f * X, f * Y, 0.0, 0.0};
    const Matrix4 U = torvi::product(chainProduct<VerticalLayerSystem, Matrix4>(L, LAYP + 1, NL - 1, m, ALOAD, K), W);
    const Matrix4 V =
        torvi::product(VerticalLayerSystem::scaledInverse(m, L.H[LAYP - 1] / ALOAD, L.MU[LAYP - 1], L.E[LAYP - 1]), U);
    std::array<double, 4> c{};
    for (int i = 1; i <= 4; ++i) c[i - 1] = (V(i, 1) * X + V(i, 2) * Y) * f;
    return c;
}

// bottomCoefficients and pointLayerCoefficients with full products.
std::array<double, 6> plainHorizontal(const LayerTable& L, int NL, double m, int LAYP, double ALOAD, double Lt,
                                      const std::vector<double>& K) {
    const Matrix6 W = HorizontalLayerSystem::bottomMatrix(m, L.MU[NL - 1], L.E[NL - 1], K[NL - 1]);
    const Matrix6 P =
        NL == 1 ? W : torvi::product(chainProduct<HorizontalLayerSystem, Matrix6>(L, 1, NL - 1, m, ALOAD, K), W);
    const double det = (P(4, 2) * P(5, 5) - P(4, 5) * P(5, 2)) * P(6, 1) +
                       (P(4, 1) * P(5, 2) - P(4, 2) * P(5, 1)) * P(6, 5) +
                       (P(4, 5) * P(5, 1) - P(4, 1) * P(5, 5)) * P(6, 2);
    const double X1 = (P(4, 2) * P(5, 5) - P(4, 5) * P(5, 2)) * Lt / det;
    const double X2 = -(P(4, 1) * P(5, 5) - P(4, 5) * P(5, 1)) * Lt / det;
    const double X3 = (P(4, 1) * P(5, 2) - P(4, 2) * P(5, 1)) * Lt / det;
    const double f = topFactor(L, LAYP, m, ALOAD);
    if (LAYP == NL) return {f * X1, f * X2, 0.0, 0.0, f * X3, 0.0};
    const Matrix6 U = torvi::product(chainProduct<HorizontalLayerSystem, Matrix6>(L, LAYP + 1, NL - 1, m, ALOAD, K), W);
    const Matrix6 V = torvi::product(
        HorizontalLayerSystem::scaledInverse(m, L.H[LAYP - 1] / ALOAD, L.MU[LAYP - 1], L.E[LAYP - 1]), U);
    std::array<double, 6> c{};
    for (int i = 1; i <= 6; ++i) c[i - 1] = (V(i, 1) * X1 + V(i, 2) * X2 + V(i, 5) * X3) * f;
    return c;
}

// The choice between the two solutions, each formed on its own.
template <class System, std::size_t N>
std::array<double, N> plainChoice(const LayerTable& L, int NL, const std::array<double, N>& c,
                                  const std::array<double, N>& s, double m, int LAYP, double ALOAD) {
    for (const double v : s)
        if (!std::isfinite(v)) return c;
    const double h = LAYP == NL ? -1.0 : L.H[LAYP - 1] / ALOAD;
    const double nu = L.MU[LAYP - 1], E = L.E[LAYP - 1];
    const bool same = torvi::sameFaceStates<static_cast<int>(N)>(
        c, s, m, h, N == 4 ? 2 : 3, System::kAgreement, [&](double z) { return System::stateMatrix(m, z, nu, E); });
    return same ? c : s;
}

struct Stack {
    LayerTable layers;
    int NL;
    std::vector<double> K;  // slip compliances
};

std::vector<Stack> stacks() {
    using torvi::test::makeLayers;
    return {
        {makeLayers({120.0}, {0.4}, {}), 1, {0.0}},
        {makeLayers({3000.0, 50.0}, {0.35, 0.4}, {0.2}), 2, {1e-3, 0.0}},
        {makeLayers({3000.0, 300.0, 50.0}, {0.35, 0.35, 0.4}, {0.15, 0.3}), 3, {0.0, 0.0, 0.0}},
        {makeLayers({30000.0, 30.0, 30000.0, 30.0, 60.0}, {0.2, 0.45, 0.2, 0.5, 0.35}, {0.25, 0.05, 0.3, 0.8}),
         5,
         {0.0, 0.02, 1e-4, 0.3, 0.0}},
    };
}

// Wave numbers over the range the quadrature visits, with 0 and repeats (the kept exponentials).
const double kWaveNumbers[] = {0.0,  1e-9, 3e-4,  0.02,  0.37,  0.37,   1.5,   4.0,
                               11.0, 40.0, 130.0, 130.0, 600.0, 2500.0, 9000.0};
const double kLoadRadii[] = {0.15, 0.075};

// Each solution of System, with its load argument `part` per unit of ALOAD, against the straightforward
// form `plain`: the checked one and the transfer product alone, bit for bit.
template <class System, class Plain>
void expectStraightforwardBits(Plain plain, double part) {
    for (const Stack& st : stacks()) {
        System shared(st.layers, st.NL);
        for (const double ALOAD : kLoadRadii)
            for (const double m : kWaveNumbers)
                for (int LAYP = 1; LAYP <= st.NL; ++LAYP) {
                    System fresh(st.layers, st.NL);
                    const double load = part * ALOAD;
                    const auto c = plain(st.layers, st.NL, m, LAYP, ALOAD, load, st.K);
                    const auto s = fresh.solveStable(m, LAYP, ALOAD, load, st.K);
                    const auto want = plainChoice<System>(st.layers, st.NL, c, s, m, LAYP, ALOAD);
                    const auto got = shared.solveKeepingPrecision(m, LAYP, ALOAD, load, st.K);
                    const auto alone = shared.solve(m, LAYP, ALOAD, load, st.K);
                    for (std::size_t i = 0; i < c.size(); ++i) {
                        EXPECT_EQ(bits(got[i]), bits(want[i]))
                            << st.NL << " layers, m " << m << ", layer " << LAYP << ", c" << i + 1;
                        EXPECT_EQ(bits(alone[i]), bits(c[i]))
                            << st.NL << " layers, m " << m << ", layer " << LAYP << ", c" << i + 1;
                    }
                }
    }
}

TEST(LayerSolutionIdentity, VerticalCoefficientsKeepTheBitsOfTheStraightforwardForm) {
    expectStraightforwardBits<VerticalLayerSystem>([](auto&&... a) { return plainVertical(a...); }, -0.7);
}

TEST(LayerSolutionIdentity, HorizontalCoefficientsKeepTheBitsOfTheStraightforwardForm) {
    expectStraightforwardBits<HorizontalLayerSystem>([](auto&&... a) { return plainHorizontal(a...); }, 0.4);
}

// The state matrix at a layer top from the layer's factors is the general one at z = 0, also at m = 0 and
// for a vanishing Poisson ratio; outside its range (m < 0, -0, infinite) the general form is taken.
TEST(LayerSolutionIdentity, TopStateMatrixIsTheGeneralOneAtTheTop) {
    const double nus[] = {0.0, 0.2, 0.35, 0.5};
    const double ms[] = {0.0, 1e-300, 0.37, 40.0, 1e100};
    for (const double nu : nus)
        for (const double m : ms) {
            const torvi::LayerFactors F(nu, 300.0);
            ASSERT_TRUE(torvi::LayerFactors::topFormHolds(m));
            const Matrix4 top = VerticalLayerSystem::topStateMatrix(m, F),
                          general = VerticalLayerSystem::stateMatrix(m, 0.0, nu, 300.0);
            for (std::size_t k = 0; k < 16; ++k)
                EXPECT_EQ(bits(top.a[k]), bits(general.a[k])) << "nu " << nu << ", m " << m << ", entry " << k;
            const Matrix6 top6 = HorizontalLayerSystem::topStateMatrix(m, F),
                          general6 = HorizontalLayerSystem::stateMatrix(m, 0.0, nu, 300.0);
            for (std::size_t k = 0; k < 36; ++k)
                EXPECT_EQ(bits(top6.a[k]), bits(general6.a[k])) << "nu " << nu << ", m " << m << ", entry " << k;
        }
    for (const double m : {-0.0, -1.0, HUGE_VAL, std::nan("")}) EXPECT_FALSE(torvi::LayerFactors::topFormHolds(m)) << m;
}

}  // namespace
