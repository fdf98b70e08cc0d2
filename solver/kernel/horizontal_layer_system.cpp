#include "solver/kernel/horizontal_layer_system.h"

#include <cmath>

#include "solver/kernel/face_state_agreement.h"
#include "solver/kernel/vertical_layer_system.h"

namespace torvi {

namespace {
std::size_t at(int k) { return static_cast<std::size_t>(k - 1); }
}  // namespace

HorizontalLayerSystem::HorizontalLayerSystem(const LayerTable& layers, int NL) : chain_(layers, NL), stable_(layers, NL) {}

Matrix6 HorizontalLayerSystem::stateMatrix(double m, double z, double nu, double E) {
    const Matrix4 V = VerticalLayerSystem::stateMatrix(m, z, nu, E);
    const double Gp = E / (1 + nu);
    const double m2 = m * m;
    const double ep = std::exp(m * z);
    const double em = 1 / ep;
    Matrix6 S;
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
    return S;
}

Matrix6 HorizontalLayerSystem::scaledInverse(double m, double h, double nu, double E) {
    const Matrix4 P6 = VerticalLayerSystem::scaledInverse(m, h, nu, E);
    const double g = (1 + nu) / E;
    const double m2 = m * m;
    const double q = m * h;
    const double xi = 1 / std::exp(2 * q);
    Matrix6 P;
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
    return P;
}

Matrix6 HorizontalLayerSystem::bottomMatrix(double m, double nu, double E, double K) {
    Matrix6 W = stateMatrix(m, 0.0, nu, E);
    for (int j = 1; j <= 6; ++j) {
        W(1, j) = W(1, j) - K * W(5, j);
        W(2, j) = W(2, j) + K * W(6, j);
    }
    return W;
}

Matrix6 HorizontalLayerSystem::transferMatrix(double m, double h, double nu, double E, double K) {
    const Matrix4 T = VerticalLayerSystem::transferMatrix(m, h, nu, E, K);
    const double Gp = E / (1 + nu);
    const double q = m * h;
    const double x = std::exp(-2 * q);
    const double ch = (1 + x) / 2;  // e^-q cosh q
    const double sh = (1 - x) / 2;  // e^-q sinh q
    // Antiplane pair block with slip at the top of the layer: Psi -> Psi - K Phi.
    const double B11 = ch + K * (Gp * m / 2) * sh;
    const double B12 = -(2 / (Gp * m)) * sh - K * ch;
    const double B21 = -(Gp * m / 2) * sh;
    const double B22 = ch;
    Matrix6 R;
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

HorizontalLayerSystem::Bottom HorizontalLayerSystem::MATRIX1(double m, int LAYP, double ALOAD, double L,
                                                             const std::vector<double>& KSLIP) {
    const int NL = chain_.NL();
    Bottom bottom;
    bottom.W = bottomMatrix(m, chain_.MU(NL), chain_.E(NL), KSLIP[at(NL)]);
    const Matrix6 P = chain_.surface(m, LAYP, ALOAD, KSLIP, bottom.W, transferMatrix);
    // Surface state P (X1, X2, 0, 0, X3, 0): rows 4, 5, 6 must equal (0, 0, L); Cramer's rule.
    const double det = (P(4, 2) * P(5, 5) - P(4, 5) * P(5, 2)) * P(6, 1) +
                       (P(4, 1) * P(5, 2) - P(4, 2) * P(5, 1)) * P(6, 5) +
                       (P(4, 5) * P(5, 1) - P(4, 1) * P(5, 5)) * P(6, 2);
    bottom.X1 = (P(4, 2) * P(5, 5) - P(4, 5) * P(5, 2)) * L / det;
    bottom.X2 = -(P(4, 1) * P(5, 5) - P(4, 5) * P(5, 1)) * L / det;
    bottom.X3 = (P(4, 1) * P(5, 2) - P(4, 2) * P(5, 1)) * L / det;
    return bottom;
}

HorizontalLayerSystem::Coefficients HorizontalLayerSystem::FIX1(double m, int LAYP, double ALOAD,
                                                                const Bottom& bottom) const {
    const double f = chain_.topFactor(m, LAYP, ALOAD);
    Coefficients c{};
    if (LAYP == chain_.NL()) {
        c = {f * bottom.X1, f * bottom.X2, 0.0, 0.0, f * bottom.X3, 0.0};
        return c;
    }
    const Matrix6 U = product(chain_.below(LAYP), bottom.W);
    const Matrix6 V = product(scaledInverse(m, chain_.H(LAYP) / ALOAD, chain_.MU(LAYP), chain_.E(LAYP)), U);
    for (int i = 1; i <= 6; ++i) c[at(i)] = (V(i, 1) * bottom.X1 + V(i, 2) * bottom.X2 + V(i, 5) * bottom.X3) * f;
    return c;
}

HorizontalLayerSystem::Coefficients HorizontalLayerSystem::solve(double m, int LAYP, double ALOAD, double L,
                                                                 const std::vector<double>& KSLIP) {
    const Bottom bottom = MATRIX1(m, LAYP, ALOAD, L, KSLIP);
    return FIX1(m, LAYP, ALOAD, bottom);
}

HorizontalLayerSystem::Coefficients HorizontalLayerSystem::solveStable(double m, int LAYP, double ALOAD, double L,
                                                                       const std::vector<double>& KSLIP) {
    const std::array<double, 4> c = stable_.coupled(m, LAYP, ALOAD, 0.0, L / 2, KSLIP);
    const std::array<double, 2> d = stable_.antiplane(m, LAYP, ALOAD, -L / 2, KSLIP);
    return {c[0], c[1], c[2], c[3], d[0], d[1]};
}

HorizontalLayerSystem::Coefficients HorizontalLayerSystem::solveKeepingPrecision(double m, int LAYP, double ALOAD, double L,
                                                                                 const std::vector<double>& KSLIP) {
    const Coefficients c = solve(m, LAYP, ALOAD, L, KSLIP);
    const Coefficients s = solveStable(m, LAYP, ALOAD, L, KSLIP);
    for (const double v : s)
        if (!std::isfinite(v)) return c;  // no better value to offer (a degenerate wave number such as 0)
    const double h = LAYP == chain_.NL() ? -1.0 : chain_.H(LAYP) / ALOAD;
    const double nu = chain_.MU(LAYP), E = chain_.E(LAYP);
    const bool same = sameFaceStates<6>(c, s, m, h, 3, kAgreement, [&](double z) { return stateMatrix(m, z, nu, E); });
    return same ? c : s;
}

}  // namespace torvi
