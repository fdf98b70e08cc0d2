// The layered system under the vertical part of a circular load, for one wave number m.
//
// In every layer the axisymmetric solution is a combination of four basic solutions (two decaying and two
// growing with depth). The state vector (U, W, Sigma, T) -- radial and vertical displacement, vertical
// normal and shear stress amplitudes -- at local depth z of a layer is S(z) c. The system is solved by
// transfer matrices from the bottom layer up to the surface, a 2 x 2 solve for the two decaying
// coefficients of the bottom layer, and the transfer back down to the point's layer. Every transfer
// matrix and scaled inverse carries the factor exp(-m h) of its layer, so no entry grows with m h.
//
// Reference: D. M. Burmister, "The general theory of stresses and displacements in layered systems",
// J. Appl. Phys. 16 (1945) 89-94, 126-127, 296-302.
//
// All lengths are divided by the load radius; depths are measured from the top of the layer.
#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "solver/kernel/layer_factors.h"
#include "solver/kernel/layer_transfer_chain.h"
#include "solver/kernel/small_matrix.h"
#include "solver/kernel/stable_layer_recursion.h"
#include "solver/model/solver_tables.h"

namespace torvi {

class VerticalLayerSystem {
public:
    using Coefficients = std::array<double, 4>;

    VerticalLayerSystem(const LayerTable& layers, int NL);

    // The coefficients c1..c4 (CV1..CV4) of layer LAYP at wave number m (bottomCoefficients, then
    // pointLayerCoefficients), for the prescribed vertical normal-stress amplitude p at the surface (zero
    // shear at the surface).
    // KSLIP holds the slip compliances of layers 1..NL.
    Coefficients solve(double m, int LAYP, double ALOAD, double p, const std::vector<double>& KSLIP);

    // The same coefficients from the recursion with decaying exponentials only (stable_layer_recursion.h).
    Coefficients solveStable(double m, int LAYP, double ALOAD, double p, const std::vector<double>& KSLIP);

    // solve() where the product of the transfer matrices keeps its precision, solveStable() elsewhere: the
    // two are compared by the states they give at the faces of the layer (face_state_agreement.h), and
    // solve() is kept when they agree to kAgreement (or when the recursion has no finite value). So the
    // values of solve() stay wherever they hold their precision, to two digits beyond the printed five.
    Coefficients solveKeepingPrecision(double m, int LAYP, double ALOAD, double p, const std::vector<double>& KSLIP);
    static constexpr double kAgreement = 1e-7;

    // State matrix S(z).
    static Matrix4 stateMatrix(double m, double z, double nu, double E);
    // S(z) with the exponentials e+ = exp(m z) and e- = exp(-m z) given (ep, em).
    // (At m z = 0 they are 1 without the library call.)
    static Matrix4 stateMatrix(double m, double z, double nu, double E, double ep, double em);
    // Scaled inverse exp(-m h) S(h)^-1 at the bottom of a layer.
    static Matrix4 scaledInverse(double m, double h, double nu, double E);
    // The same with xi = 1 / exp(2 m h) given.
    static Matrix4 scaledInverse(double m, double h, double nu, double E, double xi);
    // Bottom-layer matrix J(K) S(0).
    static Matrix4 bottomMatrix(double m, double nu, double E, double K);
    // Layer transfer matrix with slip J(K) exp(-m h) S(0) S(h)^-1 in closed form.
    static Matrix4 transferMatrix(double m, double h, double nu, double E, double K);
    // The same with xi = 1 / exp(2 m h) given.
    static Matrix4 transferMatrix(double m, double h, double nu, double E, double K, double xi);

    // The same matrices from the layer's factors (layer_factors.h), with the same bits.
    static Matrix4 stateMatrix(double m, double z, const LayerFactors& F);
    static Matrix4 stateMatrix(double m, double z, const LayerFactors& F, double ep, double em);
    // S(0) for LayerFactors::topFormHolds(m): the factors times m, m^2, m^3.
    static Matrix4 topStateMatrix(double m, const LayerFactors& F);
    static Matrix4 scaledInverse(double m, double h, const LayerFactors& F, double xi);
    static Matrix4 bottomMatrix(double m, const LayerFactors& F, double K);
    static Matrix4 transferMatrix(double m, double h, const LayerFactors& F, double K, double xi);

private:
    struct Bottom {
        double X = 0.0, Y = 0.0;
    };
    // On the bottom-layer matrix W: the surface reached by the transfer matrices from the bottom layer up
    // and the solve there for the bottom layer's decaying coefficients; then their transfer back down to
    // the point's layer.
    Bottom bottomCoefficients(double m, int LAYP, double ALOAD, double p, const std::vector<double>& KSLIP,
                              const Matrix4& W);
    Coefficients pointLayerCoefficients(double m, int LAYP, double ALOAD, const Bottom& bottom, const Matrix4& W) const;
    Coefficients solve(double m, int LAYP, double ALOAD, double p, const std::vector<double>& KSLIP, const Matrix4& W);

    LayerTransferChain<4> chain_;  // the transfer matrices TV(k)
    StableLayerRecursion stable_;
    std::vector<double> xi_;             // 1 / exp(2 m h) of layer k of the last surface()
    std::vector<LayerFactors> factors_;  // of layer k
};

inline Matrix4 VerticalLayerSystem::stateMatrix(double m, double z, double nu, double E) {
    return stateMatrix(m, z, LayerFactors(nu, E));
}

inline Matrix4 VerticalLayerSystem::stateMatrix(double m, double z, double nu, double E, double ep, double em) {
    return stateMatrix(m, z, LayerFactors(nu, E), ep, em);
}

inline Matrix4 VerticalLayerSystem::scaledInverse(double m, double h, double nu, double E) {
    return scaledInverse(m, h, LayerFactors(nu, E), 1 / std::exp(2 * (m * h)));
}

inline Matrix4 VerticalLayerSystem::scaledInverse(double m, double h, double nu, double E, double xi) {
    return scaledInverse(m, h, LayerFactors(nu, E), xi);
}

inline Matrix4 VerticalLayerSystem::bottomMatrix(double m, double nu, double E, double K) {
    return bottomMatrix(m, LayerFactors(nu, E), K);
}

inline Matrix4 VerticalLayerSystem::transferMatrix(double m, double h, double nu, double E, double K) {
    return transferMatrix(m, h, LayerFactors(nu, E), K, 1 / std::exp(2 * (m * h)));
}

inline Matrix4 VerticalLayerSystem::transferMatrix(double m, double h, double nu, double E, double K, double xi) {
    return transferMatrix(m, h, LayerFactors(nu, E), K, xi);
}

inline Matrix4 VerticalLayerSystem::stateMatrix(double m, double z, const LayerFactors& F) {
    const double mz = m * z;
    const double ep = mz == 0 ? 1.0 : std::exp(mz);
    return stateMatrix(m, z, F, ep, 1 / ep);
}

inline Matrix4 VerticalLayerSystem::stateMatrix(double m, double z, const LayerFactors& F, double ep, double em) {
    const double nu = F.nu, Gp = F.Gp;
    const double m2 = m * m;
    const double m3 = m2 * m;
    const double mz = m * z;
    Matrix4 S{EveryEntrySet{}};
    S(1, 1) = -m2 * em;
    S(1, 2) = -(mz - 1) * m * em;
    S(1, 3) = m2 * ep;
    S(1, 4) = (mz + 1) * m * ep;
    S(2, 1) = -m2 * em;
    S(2, 2) = -(mz - 4 * nu + 2) * m * em;
    S(2, 3) = -m2 * ep;
    S(2, 4) = -(mz + 4 * nu - 2) * m * ep;
    S(3, 1) = Gp * m3 * em;
    S(3, 2) = Gp * (mz - 2 * nu + 1) * m2 * em;
    S(3, 3) = -Gp * m3 * ep;
    S(3, 4) = -Gp * (mz + 2 * nu - 1) * m2 * ep;
    S(4, 1) = Gp * m3 * em;
    S(4, 2) = Gp * (mz - 2 * nu) * m2 * em;
    S(4, 3) = Gp * m3 * ep;
    S(4, 4) = Gp * (mz + 2 * nu) * m2 * ep;
    return S;
}

// stateMatrix(m, 0, F, 1, 1) with m z = +0: (m z - 1) is -1, (m z + 1) is 1, and the factors of F hold.
inline Matrix4 VerticalLayerSystem::topStateMatrix(double m, const LayerFactors& F) {
    const double Gp = F.Gp;
    const double m2 = m * m;
    const double m3 = m2 * m;
    Matrix4 S{EveryEntrySet{}};
    S(1, 1) = -m2;
    S(1, 2) = m;
    S(1, 3) = m2;
    S(1, 4) = m;
    S(2, 1) = -m2;
    S(2, 2) = F.n22 * m;
    S(2, 3) = -m2;
    S(2, 4) = F.n24 * m;
    S(3, 1) = Gp * m3;
    S(3, 2) = F.k32 * m2;
    S(3, 3) = -Gp * m3;
    S(3, 4) = F.k34 * m2;
    S(4, 1) = Gp * m3;
    S(4, 2) = F.k42 * m2;
    S(4, 3) = Gp * m3;
    S(4, 4) = F.k44 * m2;
    return S;
}

inline Matrix4 VerticalLayerSystem::scaledInverse(double m, double h, const LayerFactors& F, double xi) {
    const double nu = F.nu, g = F.g, d = F.d;
    const double m2 = m * m;
    const double m3 = m2 * m;
    const double q = m * h;
    Matrix4 P{EveryEntrySet{}};
    P(1, 1) = -(q - 2 * nu + 1) / (d * m2);
    P(1, 2) = -(2 * nu - q) / (d * m2);
    P(1, 3) = -(q - 1) * g / (d * m3);
    P(1, 4) = (q - 4 * nu + 2) * g / (d * m3);
    P(2, 1) = 1 / (d * m);
    P(2, 2) = -1 / (d * m);
    P(2, 3) = g / (d * m2);
    P(2, 4) = -g / (d * m2);
    P(3, 1) = -(q + 2 * nu - 1) * xi / (d * m2);
    P(3, 2) = -(q + 2 * nu) * xi / (d * m2);
    P(3, 3) = -(q + 1) * g * xi / (d * m3);
    P(3, 4) = -(q + 4 * nu - 2) * g * xi / (d * m3);
    P(4, 1) = xi / (d * m);
    P(4, 2) = xi / (d * m);
    P(4, 3) = g * xi / (d * m2);
    P(4, 4) = g * xi / (d * m2);
    return P;
}

inline Matrix4 VerticalLayerSystem::bottomMatrix(double m, const LayerFactors& F, double K) {
    Matrix4 W = LayerFactors::topFormHolds(m) ? topStateMatrix(m, F) : stateMatrix(m, 0.0, F);
    for (int j = 1; j <= 4; ++j) W(1, j) = W(1, j) - K * W(4, j);
    return W;
}

inline Matrix4 VerticalLayerSystem::transferMatrix(double m, double h, const LayerFactors& F, double K, double xi) {
    const double nu = F.nu, g = F.g, d = F.d, b = F.b, Gs = F.Gs;
    const double m2 = m * m;
    const double q = m * h;
    Matrix4 T{EveryEntrySet{}};
    T(1, 1) = ((q + b) + (b - q) * xi) / d;
    T(1, 2) = -((q + 1 - 2 * nu) + (q - 1 + 2 * nu) * xi) / d;
    T(1, 3) = g * h * (1 - xi) / d;
    T(1, 4) = -g * ((q + 3 - 4 * nu) + (q - 3 + 4 * nu) * xi) / (d * m);
    T(2, 1) = ((q + 2 * nu - 1) + (q + 1 - 2 * nu) * xi) / d;
    T(2, 2) = ((b - q) + (b + q) * xi) / d;
    T(2, 3) = g * ((q + 4 * nu - 3) + (q + 3 - 4 * nu) * xi) / (d * m);
    T(2, 4) = -g * h * (1 - xi) / d;
    T(3, 1) = -Gs * m2 * h * (1 - xi);
    T(3, 2) = Gs * m * ((q - 1) + (q + 1) * xi);
    T(3, 3) = ((b - q) + (b + q) * xi) / d;
    T(3, 4) = ((q + 1 - 2 * nu) + (q - 1 + 2 * nu) * xi) / d;
    T(4, 1) = -Gs * m * ((q + 1) + (q - 1) * xi);
    T(4, 2) = Gs * m2 * h * (1 - xi);
    T(4, 3) = -((q + 2 * nu - 1) + (q + 1 - 2 * nu) * xi) / d;
    T(4, 4) = ((q + b) + (b - q) * xi) / d;
    // Slip at the top of the layer: U -> U - K T.
    for (int j = 1; j <= 4; ++j) T(1, j) = T(1, j) - K * T(4, j);
    return T;
}

}  // namespace torvi
