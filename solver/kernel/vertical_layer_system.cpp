#include "solver/kernel/vertical_layer_system.h"

#include <cmath>

#include "solver/kernel/face_state_agreement.h"

namespace torvi {

namespace {
std::size_t at(int k) { return static_cast<std::size_t>(k - 1); }
}  // namespace

VerticalLayerSystem::VerticalLayerSystem(const LayerTable& layers, int NL) : chain_(layers, NL), stable_(layers, NL) {}

VerticalLayerSystem::Bottom VerticalLayerSystem::MATRIX2(double m, int LAYP, double ALOAD, double p,
                                                         const std::vector<double>& KSLIP) {
    const int NL = chain_.NL();
    Bottom bottom;
    bottom.W = bottomMatrix(m, chain_.MU(NL), chain_.E(NL), KSLIP[at(NL)]);
    const Matrix4 P = chain_.surface(m, LAYP, ALOAD, KSLIP, bottom.W, std::array<int, 2>{3, 4}, std::array<int, 2>{1, 2},
                                     transferMatrix);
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
    // Only columns 1 and 2 of the products reach the coefficients.
    constexpr std::array<int, 2> used{1, 2};
    const Matrix4 U = productColumns(chain_.below(LAYP), bottom.W, used);
    const Matrix4 V = productColumns(scaledInverse(m, chain_.H(LAYP) / ALOAD, chain_.MU(LAYP), chain_.E(LAYP)), U, used);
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
