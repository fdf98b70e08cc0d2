/*
 * Computes the six coefficients c1..c6 of the point's layer under the horizontal load, at one wave
 * number, in two ways, and picks one of them. solve() multiplies transfer matrices from the
 * bottom-layer matrix up to the surface, solves a 3 x 3 system there, and carries the bottom
 * layer's three coefficients back down to the point's layer. solveStable() takes the coefficients
 * from the recursion with decaying exponentials only. solveKeepingPrecision() runs both from one
 * bottom-layer matrix and keeps solve()'s result only where its face states match the stable one
 * to kAgreement. The transfer callback stores each layer's xi in xi_, and pointLayerCoefficients
 * reads it, so bottomCoefficients must run first at the same m.
 */
#include "solver/kernel/horizontal_layer_system.h"

#include <cmath>

#include "solver/kernel/face_state_agreement.h"
#include "solver/kernel/vertical_layer_system.h"

namespace torvi {

namespace {
// Maps the 1-based layer or row number k to a vector index, so k must be at least 1.
std::size_t at(int k) { return static_cast<std::size_t>(k - 1); }
}  // namespace

HorizontalLayerSystem::HorizontalLayerSystem(const LayerTable& layers, int NL)
    : chain_(layers, NL), stable_(layers, NL), xi_(static_cast<std::size_t>(NL)) {
    // Holds one LayerFactors per layer, built from its MU and E, so each later matrix reuses them.
    for (int k = 1; k <= NL; ++k) factors_.emplace_back(layers.MU[at(k)], layers.E[at(k)]);
}

HorizontalLayerSystem::Bottom HorizontalLayerSystem::bottomCoefficients(double m, int LAYP, double ALOAD, double L,
                                                                        const std::vector<double>& KSLIP,
                                                                        const Matrix6& W) {
    // Stores xi so that the point layer's scaled inverse reuses it. For 2 m h above about 709 the
    // exponential overflows and xi becomes 0.
    const auto transfer = [this](int k, double m, double h, double, double, double K) {
        const double xi = 1 / std::exp(2 * (m * h));
        xi_[at(k)] = xi;
        return transferMatrix(m, h, factors_[at(k)], K, xi);
    };
    const Matrix6 P =
        chain_.surface(m, LAYP, ALOAD, KSLIP, W, std::array<int, 3>{4, 5, 6}, std::array<int, 3>{1, 2, 5}, transfer);
    // Surface state P (X1, X2, 0, 0, X3, 0): rows 4, 5, 6 must equal (0, 0, L); Cramer's rule.
    const double det = (P(4, 2) * P(5, 5) - P(4, 5) * P(5, 2)) * P(6, 1) +
                       (P(4, 1) * P(5, 2) - P(4, 2) * P(5, 1)) * P(6, 5) +
                       (P(4, 5) * P(5, 1) - P(4, 1) * P(5, 5)) * P(6, 2);
    // X1, X2 and X3 weight the decaying columns 1, 2 and 5 of the surface state; a zero det makes
    // them infinite or not a number.
    Bottom bottom;
    bottom.X1 = (P(4, 2) * P(5, 5) - P(4, 5) * P(5, 2)) * L / det;
    bottom.X2 = -(P(4, 1) * P(5, 5) - P(4, 5) * P(5, 1)) * L / det;
    bottom.X3 = (P(4, 1) * P(5, 2) - P(4, 2) * P(5, 1)) * L / det;
    return bottom;
}

HorizontalLayerSystem::Coefficients HorizontalLayerSystem::pointLayerCoefficients(double m, int LAYP, double ALOAD,
                                                                                  const Bottom& bottom,
                                                                                  const Matrix6& W) const {
    const double f = chain_.topFactor(m, LAYP, ALOAD);
    Coefficients c{};
    // In the bottom layer the coefficients are the bottom ones scaled by f, and the growing
    // columns 3, 4 and 6 stay zero.
    if (LAYP == chain_.NL()) {
        c = {f * bottom.X1, f * bottom.X2, 0.0, 0.0, f * bottom.X3, 0.0};
        return c;
    }
    // Only columns 1, 2 and 5 of the products reach the coefficients. The scaled inverse takes the
    // exponential of the layer's transfer matrix (same m and h).
    constexpr std::array<int, 3> used{1, 2, 5};
    // U is the state at the layer's bottom face; V turns it into this layer's coefficients.
    const Matrix6 U = productColumns(chain_.below(LAYP), W, used);
    const Matrix6 V = productColumns(scaledInverse(m, chain_.h(LAYP), factors_[at(LAYP)], xi_[at(LAYP)]), U, used);
    for (int i = 1; i <= 6; ++i) c[at(i)] = (V(i, 1) * bottom.X1 + V(i, 2) * bottom.X2 + V(i, 5) * bottom.X3) * f;
    return c;
}

HorizontalLayerSystem::Coefficients HorizontalLayerSystem::solve(double m, int LAYP, double ALOAD, double L,
                                                                 const std::vector<double>& KSLIP, const Matrix6& W) {
    const Bottom bottom = bottomCoefficients(m, LAYP, ALOAD, L, KSLIP, W);
    return pointLayerCoefficients(m, LAYP, ALOAD, bottom, W);
}

HorizontalLayerSystem::Coefficients HorizontalLayerSystem::solve(double m, int LAYP, double ALOAD, double L,
                                                                 const std::vector<double>& KSLIP) {
    const int NL = chain_.NL();
    // Builds the bottom-layer matrix from the last layer's factors and its KSLIP entry, so KSLIP
    // needs NL entries.
    return solve(m, LAYP, ALOAD, L, KSLIP, bottomMatrix(m, factors_[at(NL)], KSLIP[at(NL)]));
}

HorizontalLayerSystem::Coefficients HorizontalLayerSystem::solveStable(double m, int LAYP, double ALOAD, double L,
                                                                       const std::vector<double>& KSLIP,
                                                                       const Matrix6* W) {
    // The rows U, W, Sigma, T of the state (1, 3, 4, 5) of the subgrade's first two solutions are the
    // vertical system's bottom-layer matrix: the recursion takes them from W when it is given.
    const std::array<double, 4> c = W ? stable_.coupled(m, LAYP, ALOAD, 0.0, L / 2, KSLIP,
                                                        {(*W)(1, 1), (*W)(1, 2), (*W)(3, 1), (*W)(3, 2), (*W)(4, 1),
                                                         (*W)(4, 2), (*W)(5, 1), (*W)(5, 2)})
                                      : stable_.coupled(m, LAYP, ALOAD, 0.0, L / 2, KSLIP);
    // The antiplane pair is driven by Phi = -L/2, while the coupled part above is driven by T =
    // +L/2.
    const std::array<double, 2> d = stable_.antiplane(m, LAYP, ALOAD, -L / 2, KSLIP);
    return {c[0], c[1], c[2], c[3], d[0], d[1]};
}

HorizontalLayerSystem::Coefficients HorizontalLayerSystem::solveStable(double m, int LAYP, double ALOAD, double L,
                                                                       const std::vector<double>& KSLIP) {
    // With no matrix given, the recursion forms the bottom-layer rows itself.
    return solveStable(m, LAYP, ALOAD, L, KSLIP, nullptr);
}

HorizontalLayerSystem::Coefficients HorizontalLayerSystem::solveKeepingPrecision(double m, int LAYP, double ALOAD,
                                                                                 double L,
                                                                                 const std::vector<double>& KSLIP) {
    // Both solutions start from the same bottom-layer matrix. The recursion first: the end of its chain of
    // dependent steps then overlaps the start of the transfer product.
    const int NL = chain_.NL();
    // One W feeds both methods, so any difference between them comes from the methods and not from
    // their inputs.
    const Matrix6 W = bottomMatrix(m, factors_[at(NL)], KSLIP[at(NL)]);
    const Coefficients s = solveStable(m, LAYP, ALOAD, L, KSLIP, &W);
    const Coefficients c = solve(m, LAYP, ALOAD, L, KSLIP, W);
    // A non-finite stable result cannot serve as the reference, so the transfer result is returned
    // unchecked.
    for (const double v : s)
        if (!std::isfinite(v)) return c;  // no better value to offer (a degenerate wave number such as 0)
    // A negative h marks the subgrade, which has only its top face compared.
    const double h = LAYP == NL ? -1.0 : chain_.h(LAYP);
    const LayerFactors& F = factors_[at(LAYP)];
    const bool top = LayerFactors::topFormHolds(m);
    // nDisp = 3 measures U2, U0 and W against the largest displacement and the three stresses
    // against the largest stress. At +0 the top form is used, as bottomMatrix does.
    const bool same = sameFaceStates<6>(c, s, m, h, 3, kAgreement, [&](double z) {
        if (top && isPositiveZero(z)) return topStateMatrix(m, F);
        return stateMatrix(m, z, F);
    });
    // The stable result is taken whenever any face entry differs by more than its bound.
    return same ? c : s;
}

}  // namespace torvi
