#include "solver/kernel/vertical_layer_system.h"

#include <cmath>

#include "solver/kernel/face_state_agreement.h"

namespace torvi {

namespace {
std::size_t at(int k) { return static_cast<std::size_t>(k - 1); }

// The columns 1 and 2 of W, 4 x 2, row by row: the subgrade's decaying solutions for the recursion.
std::array<double, 8> decayingColumns(const Matrix4& W) {
    return {W(1, 1), W(1, 2), W(2, 1), W(2, 2), W(3, 1), W(3, 2), W(4, 1), W(4, 2)};
}

}  // namespace

VerticalLayerSystem::VerticalLayerSystem(const LayerTable& layers, int NL)
    : chain_(layers, NL), stable_(layers, NL), xi_(static_cast<std::size_t>(NL)) {
    for (int k = 1; k <= NL; ++k) factors_.emplace_back(layers.MU[at(k)], layers.E[at(k)]);
}

VerticalLayerSystem::Bottom VerticalLayerSystem::bottomCoefficients(double m, int LAYP, double ALOAD, double p,
                                                                    const std::vector<double>& KSLIP,
                                                                    const Matrix4& W) {
    const auto transfer = [this](int k, double m, double h, double, double, double K) {
        const double xi = 1 / std::exp(2 * (m * h));
        xi_[at(k)] = xi;
        return transferMatrix(m, h, factors_[at(k)], K, xi);
    };
    const Matrix4 P =
        chain_.surface(m, LAYP, ALOAD, KSLIP, W, std::array<int, 2>{3, 4}, std::array<int, 2>{1, 2}, transfer);
    // Surface state P (X, Y, 0, 0): rows 3 and 4 must equal (p, 0).
    const double det = P(3, 1) * P(4, 2) - P(3, 2) * P(4, 1);
    Bottom bottom;
    bottom.X = P(4, 2) * p / det;
    bottom.Y = -P(4, 1) * p / det;
    return bottom;
}

VerticalLayerSystem::Coefficients VerticalLayerSystem::pointLayerCoefficients(double m, int LAYP, double ALOAD,
                                                                              const Bottom& bottom,
                                                                              const Matrix4& W) const {
    const double f = chain_.topFactor(m, LAYP, ALOAD);
    Coefficients c{};
    if (LAYP == chain_.NL()) {
        c = {f * bottom.X, f * bottom.Y, 0.0, 0.0};
        return c;
    }
    // Only columns 1 and 2 of the products reach the coefficients. The scaled inverse takes the
    // exponential of the layer's transfer matrix (same m and h).
    constexpr std::array<int, 2> used{1, 2};
    const Matrix4 U = productColumns(chain_.below(LAYP), W, used);
    const Matrix4 V = productColumns(scaledInverse(m, chain_.h(LAYP), factors_[at(LAYP)], xi_[at(LAYP)]), U, used);
    for (int i = 1; i <= 4; ++i) c[at(i)] = (V(i, 1) * bottom.X + V(i, 2) * bottom.Y) * f;
    return c;
}

VerticalLayerSystem::Coefficients VerticalLayerSystem::solve(double m, int LAYP, double ALOAD, double p,
                                                             const std::vector<double>& KSLIP, const Matrix4& W) {
    const Bottom bottom = bottomCoefficients(m, LAYP, ALOAD, p, KSLIP, W);
    return pointLayerCoefficients(m, LAYP, ALOAD, bottom, W);
}

VerticalLayerSystem::Coefficients VerticalLayerSystem::solve(double m, int LAYP, double ALOAD, double p,
                                                             const std::vector<double>& KSLIP) {
    const int NL = chain_.NL();
    return solve(m, LAYP, ALOAD, p, KSLIP, bottomMatrix(m, factors_[at(NL)], KSLIP[at(NL)]));
}

VerticalLayerSystem::Coefficients VerticalLayerSystem::solveStable(double m, int LAYP, double ALOAD, double p,
                                                                   const std::vector<double>& KSLIP) {
    return stable_.coupled(m, LAYP, ALOAD, p, 0.0, KSLIP);
}

VerticalLayerSystem::Coefficients VerticalLayerSystem::solveKeepingPrecision(double m, int LAYP, double ALOAD, double p,
                                                                             const std::vector<double>& KSLIP) {
    // Both solutions start from the same bottom-layer matrix. The recursion first: the end of its chain of
    // dependent steps then overlaps the start of the transfer product.
    const int NL = chain_.NL();
    const Matrix4 W = bottomMatrix(m, factors_[at(NL)], KSLIP[at(NL)]);
    const Coefficients s = stable_.coupled(m, LAYP, ALOAD, p, 0.0, KSLIP, decayingColumns(W));
    const Coefficients c = solve(m, LAYP, ALOAD, p, KSLIP, W);
    for (const double v : s)
        if (!std::isfinite(v)) return c;  // no better value to offer (a degenerate wave number such as 0)
    const double h = LAYP == NL ? -1.0 : chain_.h(LAYP);
    const LayerFactors& F = factors_[at(LAYP)];
    const bool top = LayerFactors::topFormHolds(m);
    const bool same = sameFaceStates<4>(c, s, m, h, 2, kAgreement, [&](double z) {
        if (top && isPositiveZero(z)) return topStateMatrix(m, F);
        return stateMatrix(m, z, F);
    });
    return same ? c : s;
}

}  // namespace torvi
