#include "solver/kernel/vertical_layer_system.h"

#include <cmath>

#include "solver/kernel/face_state_agreement.h"

namespace torvi {

namespace {
std::size_t at(int k) { return static_cast<std::size_t>(k - 1); }
}  // namespace

VerticalLayerSystem::VerticalLayerSystem(const LayerTable& layers, int NL) : chain_(layers, NL), stable_(layers, NL) {}

Matrix4 VerticalLayerSystem::stateMatrix(double m, double z, double nu, double E) {
    const double ep = std::exp(m * z);
    return stateMatrix(m, z, nu, E, ep, 1 / ep);
}

Matrix4 VerticalLayerSystem::stateMatrix(double m, double z, double nu, double E, double ep, double em) {
    const double Gp = E / (1 + nu);
    const double m2 = m * m;
    const double m3 = m2 * m;
    const double mz = m * z;
    Matrix4 S;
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

Matrix4 VerticalLayerSystem::scaledInverse(double m, double h, double nu, double E) {
    const double g = (1 + nu) / E;
    const double d = 4 * (1 - nu);
    const double m2 = m * m;
    const double m3 = m2 * m;
    const double q = m * h;
    const double xi = 1 / std::exp(2 * q);
    Matrix4 P;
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

Matrix4 VerticalLayerSystem::bottomMatrix(double m, double nu, double E, double K) {
    Matrix4 W = stateMatrix(m, 0.0, nu, E);
    for (int j = 1; j <= 4; ++j) W(1, j) = W(1, j) - K * W(4, j);
    return W;
}

Matrix4 VerticalLayerSystem::transferMatrix(double m, double h, double nu, double E, double K) {
    const double g = (1 + nu) / E;
    const double d = 4 * (1 - nu);
    const double b = 2 * (1 - nu);
    const double Gs = E / (4 * (1 - nu * nu));
    const double m2 = m * m;
    const double q = m * h;
    const double xi = 1 / std::exp(2 * q);
    Matrix4 T;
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

VerticalLayerSystem::Bottom VerticalLayerSystem::MATRIX2(double m, int LAYP, double ALOAD, double p,
                                                         const std::vector<double>& KSLIP) {
    const int NL = chain_.NL();
    Bottom bottom;
    bottom.W = bottomMatrix(m, chain_.MU(NL), chain_.E(NL), KSLIP[at(NL)]);
    const Matrix4 P = chain_.surface(m, LAYP, ALOAD, KSLIP, bottom.W, transferMatrix);
    // Surface state P (X, Y, 0, 0): rows 3 and 4 must equal (p, 0).
    const double det = P(3, 1) * P(4, 2) - P(3, 2) * P(4, 1);
    bottom.X = P(4, 2) * p / det;
    bottom.Y = -P(4, 1) * p / det;
    return bottom;
}

VerticalLayerSystem::Coefficients VerticalLayerSystem::FIX2(double m, int LAYP, double ALOAD,
                                                            const Bottom& bottom) const {
    const double f = chain_.topFactor(m, LAYP, ALOAD);
    Coefficients c{};
    if (LAYP == chain_.NL()) {
        c = {f * bottom.X, f * bottom.Y, 0.0, 0.0};
        return c;
    }
    const Matrix4 U = product(chain_.below(LAYP), bottom.W);
    const Matrix4 V = product(scaledInverse(m, chain_.H(LAYP) / ALOAD, chain_.MU(LAYP), chain_.E(LAYP)), U);
    for (int i = 1; i <= 4; ++i) c[at(i)] = (V(i, 1) * bottom.X + V(i, 2) * bottom.Y) * f;
    return c;
}

VerticalLayerSystem::Coefficients VerticalLayerSystem::solve(double m, int LAYP, double ALOAD, double p,
                                                             const std::vector<double>& KSLIP) {
    const Bottom bottom = MATRIX2(m, LAYP, ALOAD, p, KSLIP);
    return FIX2(m, LAYP, ALOAD, bottom);
}

VerticalLayerSystem::Coefficients VerticalLayerSystem::solveStable(double m, int LAYP, double ALOAD, double p,
                                                                   const std::vector<double>& KSLIP) {
    return stable_.coupled(m, LAYP, ALOAD, p, 0.0, KSLIP);
}

VerticalLayerSystem::Coefficients VerticalLayerSystem::solveKeepingPrecision(double m, int LAYP, double ALOAD, double p,
                                                                             const std::vector<double>& KSLIP) {
    const Coefficients c = solve(m, LAYP, ALOAD, p, KSLIP);
    const Coefficients s = solveStable(m, LAYP, ALOAD, p, KSLIP);
    for (const double v : s)
        if (!std::isfinite(v)) return c;  // no better value to offer (a degenerate wave number such as 0)
    const double h = LAYP == chain_.NL() ? -1.0 : chain_.H(LAYP) / ALOAD;
    const double nu = chain_.MU(LAYP), E = chain_.E(LAYP);
    const bool same = sameFaceStates<4>(c, s, m, h, 2, kAgreement, [&](double z) { return stateMatrix(m, z, nu, E); });
    return same ? c : s;
}

}  // namespace torvi
