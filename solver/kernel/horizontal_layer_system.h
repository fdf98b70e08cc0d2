// The layered system under the horizontal part of a circular load, for one wave number m.
//
// Six basic solutions per layer. State vector (U2, U0, W, Sigma, T2, T0): the two parts of the horizontal
// displacement (weighted by J2(m r) and J0(m r)), the vertical displacement, the vertical normal stress and
// the two parts of the shear stress. They combine into the amplitudes of the vertical problem,
// U = (U2 - U0)/2, W, Sigma, T = (T2 + T0)/2, on which c1..c4 act as in the vertical system, and the
// pair Psi = (U2 + U0)/2, Phi = (T2 - T0)/2 of the antiplane solution, on which c5 and c6 act.
// Solved as the vertical system: scaled transfer matrices with interface slip, product from the bottom
// layer up, a 3 x 3 solve at the surface, transfer back to the point's layer.
//
// Reference: D. M. Burmister, "The general theory of stresses and displacements in layered systems",
// J. Appl. Phys. 16 (1945) 89-94, 126-127, 296-302; extended to tangential surface loads by the
// decomposition above.
//
// All lengths are divided by the load radius; depths are measured from the top of the layer.
#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "solver/kernel/layer_transfer_chain.h"
#include "solver/kernel/small_matrix.h"
#include "solver/kernel/stable_layer_recursion.h"
#include "solver/kernel/vertical_layer_system.h"
#include "solver/model/solver_tables.h"

namespace torvi {

class HorizontalLayerSystem {
public:
    using Coefficients = std::array<double, 6>;

    HorizontalLayerSystem(const LayerTable& layers, int NL);

    // The coefficients c1..c6 (CH1..CH6) of layer LAYP at wave number m (bottomCoefficients, then
    // pointLayerCoefficients), for a surface with zero normal stress, zero first shear amplitude and the
    // second shear amplitude L.
    Coefficients solve(double m, int LAYP, double ALOAD, double L, const std::vector<double>& KSLIP);

    // The same coefficients from the recursion with decaying exponentials only: c1..c4 as the vertical
    // system's for the surface tractions Sigma = 0, T = (T2 + T0)/2 = L/2, and c5, c6 of the antiplane pair
    // for Phi = (T2 - T0)/2 = -L/2.
    Coefficients solveStable(double m, int LAYP, double ALOAD, double L, const std::vector<double>& KSLIP);

    // solve() where it keeps its precision, solveStable() elsewhere, as in the vertical system.
    Coefficients solveKeepingPrecision(double m, int LAYP, double ALOAD, double L, const std::vector<double>& KSLIP);
    static constexpr double kAgreement = 1e-7;

    // State matrix S6(z).
    static Matrix6 stateMatrix(double m, double z, double nu, double E);
    // The same with the exponentials e+ = exp(m z) and e- = 1 / e+ given (ep, em).
    static Matrix6 stateMatrix(double m, double z, double nu, double E, double ep, double em);
    // Scaled inverse exp(-m h) S6(h)^-1.
    static Matrix6 scaledInverse(double m, double h, double nu, double E);
    // The same with xi = 1 / exp(2 m h) given.
    static Matrix6 scaledInverse(double m, double h, double nu, double E, double xi);
    // Bottom-layer matrix J6(K) S6(0).
    static Matrix6 bottomMatrix(double m, double nu, double E, double K);
    // Layer transfer matrix J6(K) exp(-m h) S6(0) S6(h)^-1. e^-q cosh q and e^-q sinh q are
    // formed as (1 + x)/2 and (1 - x)/2 with x = exp(-2q), so that no entry overflows for large m h.
    static Matrix6 transferMatrix(double m, double h, double nu, double E, double K);
    // The same with xi = 1 / exp(2 m h) (the vertical part's) given.
    static Matrix6 transferMatrix(double m, double h, double nu, double E, double K, double xi);

    // The same matrices from the layer's factors (layer_factors.h), with the same bits.
    static Matrix6 stateMatrix(double m, double z, const LayerFactors& F);
    static Matrix6 stateMatrix(double m, double z, const LayerFactors& F, double ep, double em);
    // S6(0) for LayerFactors::topFormHolds(m).
    static Matrix6 topStateMatrix(double m, const LayerFactors& F);
    static Matrix6 scaledInverse(double m, double h, const LayerFactors& F, double xi);
    static Matrix6 bottomMatrix(double m, const LayerFactors& F, double K);
    static Matrix6 transferMatrix(double m, double h, const LayerFactors& F, double K, double xi);

private:
    struct Bottom {
        double X1 = 0.0, X2 = 0.0, X3 = 0.0;
    };
    // On the bottom-layer matrix W: the surface reached by the transfer matrices from the bottom layer up
    // and the solve there for the bottom layer's decaying coefficients; then their transfer back down to
    // the point's layer.
    Bottom bottomCoefficients(double m, int LAYP, double ALOAD, double L, const std::vector<double>& KSLIP,
                              const Matrix6& W);
    Coefficients pointLayerCoefficients(double m, int LAYP, double ALOAD, const Bottom& bottom, const Matrix6& W) const;
    Coefficients solve(double m, int LAYP, double ALOAD, double L, const std::vector<double>& KSLIP, const Matrix6& W);
    Coefficients solveStable(double m, int LAYP, double ALOAD, double L, const std::vector<double>& KSLIP,
                             const Matrix6* W);

    LayerTransferChain<6> chain_;  // the transfer matrices TH(k)
    StableLayerRecursion stable_;
    std::vector<double> xi_;             // 1 / exp(2 m h) of layer k of the last surface()
    std::vector<LayerFactors> factors_;  // of layer k

    // S6 from the vertical system's state matrix V at the same m and z, with G' and the exponentials.
    static Matrix6 fromVertical(const Matrix4& V, double m, double Gp, double ep, double em);
};

inline Matrix6 HorizontalLayerSystem::stateMatrix(double m, double z, double nu, double E) {
    return stateMatrix(m, z, LayerFactors(nu, E));
}

inline Matrix6 HorizontalLayerSystem::stateMatrix(double m, double z, double nu, double E, double ep, double em) {
    return stateMatrix(m, z, LayerFactors(nu, E), ep, em);
}

inline Matrix6 HorizontalLayerSystem::stateMatrix(double m, double z, const LayerFactors& F) {
    const double mz = m * z;
    const double ep = mz == 0 ? 1.0 : std::exp(mz);  // exactly 1 at m z = 0
    return stateMatrix(m, z, F, ep, 1 / ep);
}

inline Matrix6 HorizontalLayerSystem::stateMatrix(double m, double z, const LayerFactors& F, double ep, double em) {
    return fromVertical(VerticalLayerSystem::stateMatrix(m, z, F, ep, em), m, F.Gp, ep, em);
}

inline Matrix6 HorizontalLayerSystem::topStateMatrix(double m, const LayerFactors& F) {
    return fromVertical(VerticalLayerSystem::topStateMatrix(m, F), m, F.Gp, 1.0, 1.0);
}

inline Matrix6 HorizontalLayerSystem::fromVertical(const Matrix4& V, double m, double Gp, double ep, double em) {
    const double m2 = m * m;
    Matrix6 S{EveryEntrySet{}};
    for (int j = 1; j <= 4; ++j) {
        S(1, j) = V(1, j);
        S(2, j) = -V(1, j);
        S(3, j) = V(2, j);
        S(4, j) = V(3, j);
        S(5, j) = V(4, j);
        S(6, j) = V(4, j);
    }
    S(1, 5) = 2 * m * em;
    S(1, 6) = 2 * m * ep;
    S(2, 5) = 2 * m * em;
    S(2, 6) = 2 * m * ep;
    S(5, 5) = -Gp * m2 * em;
    S(5, 6) = Gp * m2 * ep;
    S(6, 5) = Gp * m2 * em;
    S(6, 6) = -Gp * m2 * ep;
    S(3, 5) = S(3, 6) = S(4, 5) = S(4, 6) = 0.0;
    return S;
}

inline Matrix6 HorizontalLayerSystem::scaledInverse(double m, double h, double nu, double E) {
    return scaledInverse(m, h, LayerFactors(nu, E), 1 / std::exp(2 * (m * h)));
}

inline Matrix6 HorizontalLayerSystem::scaledInverse(double m, double h, double nu, double E, double xi) {
    return scaledInverse(m, h, LayerFactors(nu, E), xi);
}

inline Matrix6 HorizontalLayerSystem::scaledInverse(double m, double h, const LayerFactors& F, double xi) {
    const double g = F.g;
    const double m2 = m * m;
    const Matrix4 P6 = VerticalLayerSystem::scaledInverse(m, h, F, xi);
    Matrix6 P{EveryEntrySet{}};
    for (int i = 1; i <= 4; ++i) {
        P(i, 1) = P6(i, 1) / 2;
        P(i, 2) = -P6(i, 1) / 2;
        P(i, 3) = P6(i, 2);
        P(i, 4) = P6(i, 3);
        P(i, 5) = P6(i, 4) / 2;
        P(i, 6) = P6(i, 4) / 2;
    }
    P(5, 1) = 1 / (8 * m);
    P(5, 2) = 1 / (8 * m);
    P(5, 5) = -g / (4 * m2);
    P(5, 6) = g / (4 * m2);
    P(6, 1) = xi / (8 * m);
    P(6, 2) = xi / (8 * m);
    P(6, 5) = g * xi / (4 * m2);
    P(6, 6) = -g * xi / (4 * m2);
    P(5, 3) = P(5, 4) = P(6, 3) = P(6, 4) = 0.0;
    return P;
}

inline Matrix6 HorizontalLayerSystem::bottomMatrix(double m, double nu, double E, double K) {
    return bottomMatrix(m, LayerFactors(nu, E), K);
}

[[gnu::always_inline]] inline Matrix6 HorizontalLayerSystem::bottomMatrix(double m, const LayerFactors& F, double K) {
    Matrix6 W = LayerFactors::topFormHolds(m) ? topStateMatrix(m, F) : stateMatrix(m, 0.0, F);
    for (int j = 1; j <= 6; ++j) {
        W(1, j) = W(1, j) - K * W(5, j);
        W(2, j) = W(2, j) + K * W(6, j);
    }
    return W;
}

inline Matrix6 HorizontalLayerSystem::transferMatrix(double m, double h, double nu, double E, double K) {
    return transferMatrix(m, h, nu, E, K, 1 / std::exp(2 * (m * h)));
}

inline Matrix6 HorizontalLayerSystem::transferMatrix(double m, double h, double nu, double E, double K, double xi) {
    return transferMatrix(m, h, LayerFactors(nu, E), K, xi);
}

inline Matrix6 HorizontalLayerSystem::transferMatrix(double m, double h, const LayerFactors& F, double K, double xi) {
    const Matrix4 T = VerticalLayerSystem::transferMatrix(m, h, F, K, xi);
    const double Gp = F.Gp;
    const double q = m * h;
    const double x = std::exp(-2 * q);
    const double ch = (1 + x) / 2;  // e^-q cosh q
    const double sh = (1 - x) / 2;  // e^-q sinh q
    // Antiplane pair block with slip at the top of the layer: Psi -> Psi - K Phi.
    const double B11 = ch + K * (Gp * m / 2) * sh;
    const double B12 = -(2 / (Gp * m)) * sh - K * ch;
    const double B21 = -(Gp * m / 2) * sh;
    const double B22 = ch;
    Matrix6 R{EveryEntrySet{}};
    R(1, 1) = (T(1, 1) + B11) / 2;
    R(1, 2) = (B11 - T(1, 1)) / 2;
    R(1, 3) = T(1, 2);
    R(1, 4) = T(1, 3);
    R(1, 5) = (T(1, 4) + B12) / 2;
    R(1, 6) = (T(1, 4) - B12) / 2;
    R(2, 1) = (B11 - T(1, 1)) / 2;
    R(2, 2) = (T(1, 1) + B11) / 2;
    R(2, 3) = -T(1, 2);
    R(2, 4) = -T(1, 3);
    R(2, 5) = (B12 - T(1, 4)) / 2;
    R(2, 6) = -(T(1, 4) + B12) / 2;
    R(3, 1) = T(2, 1) / 2;
    R(3, 2) = -T(2, 1) / 2;
    R(3, 3) = T(2, 2);
    R(3, 4) = T(2, 3);
    R(3, 5) = T(2, 4) / 2;
    R(3, 6) = T(2, 4) / 2;
    R(4, 1) = T(3, 1) / 2;
    R(4, 2) = -T(3, 1) / 2;
    R(4, 3) = T(3, 2);
    R(4, 4) = T(3, 3);
    R(4, 5) = T(3, 4) / 2;
    R(4, 6) = T(3, 4) / 2;
    R(5, 1) = (T(4, 1) + B21) / 2;
    R(5, 2) = (B21 - T(4, 1)) / 2;
    R(5, 3) = T(4, 2);
    R(5, 4) = T(4, 3);
    R(5, 5) = (T(4, 4) + B22) / 2;
    R(5, 6) = (T(4, 4) - B22) / 2;
    R(6, 1) = (T(4, 1) - B21) / 2;
    R(6, 2) = -(T(4, 1) + B21) / 2;
    R(6, 3) = T(4, 2);
    R(6, 4) = T(4, 3);
    R(6, 5) = (T(4, 4) - B22) / 2;
    R(6, 6) = (T(4, 4) + B22) / 2;
    return R;
}

}  // namespace torvi
