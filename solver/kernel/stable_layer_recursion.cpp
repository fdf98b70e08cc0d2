#include "solver/kernel/stable_layer_recursion.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "solver/kernel/small_matrix.h"
#include "solver/kernel/vertical_layer_system.h"

namespace torvi {

namespace {

std::size_t at(int k) { return static_cast<std::size_t>(k - 1); }

// Solves A X = B in place (X replaces B) by Gaussian elimination with partial pivoting on rows scaled to
// a largest entry of 1: the rows of an interface mix displacements and stresses. A is N x N, B N x K,
// both row by row. The loops are unrolled: the sizes are known and the solves sit on the path of every
// wave number.
template <int N, int K>
[[gnu::always_inline]] inline void solveScaled(std::array<double, N * N>& A, std::array<double, N * K>& B) {
    auto a = [&A](int i, int j) -> double& { return A[static_cast<std::size_t>(i * N + j)]; };
    auto b = [&B](int i, int j) -> double& { return B[static_cast<std::size_t>(i * K + j)]; };
#pragma GCC unroll 4
    for (int i = 0; i < N; ++i) {
        double s = 0;
#pragma GCC unroll 4
        for (int j = 0; j < N; ++j) s = maxMagnitude(s, a(i, j));
        if (s == 0) continue;
        const double r = 1 / s;
#pragma GCC unroll 4
        for (int j = 0; j < N; ++j) a(i, j) *= r;
#pragma GCC unroll 4
        for (int j = 0; j < K; ++j) b(i, j) *= r;
    }
    std::array<double, N> inverse{};  // of the pivots
#pragma GCC unroll 4
    for (int p = 0; p < N; ++p) {
        int piv = p;
        double largest = std::fabs(a(p, p));  // |a(piv, p)|
#pragma GCC unroll 4
        for (int i = p + 1; i < N; ++i) {
            const double v = std::fabs(a(i, p));
            if (v > largest) {
                piv = i;
                largest = v;
            }
        }
        if (piv != p) {
#pragma GCC unroll 4
            for (int j = 0; j < N; ++j) std::swap(a(p, j), a(piv, j));
#pragma GCC unroll 4
            for (int j = 0; j < K; ++j) std::swap(b(p, j), b(piv, j));
        }
        const double r = 1 / a(p, p);
        inverse[static_cast<std::size_t>(p)] = r;
#pragma GCC unroll 4
        for (int i = p + 1; i < N; ++i) {
            const double f = a(i, p) * r;
#pragma GCC unroll 4
            for (int j = p + 1; j < N; ++j) a(i, j) -= f * a(p, j);
#pragma GCC unroll 4
            for (int j = 0; j < K; ++j) b(i, j) -= f * b(p, j);
        }
    }
#pragma GCC unroll 4
    for (int p = N - 1; p >= 0; --p)
#pragma GCC unroll 4
        for (int j = 0; j < K; ++j) {
            double v = b(p, j);
#pragma GCC unroll 4
            for (int i = p + 1; i < N; ++i) v -= a(p, i) * b(i, j);
            b(p, j) = v * inverse[static_cast<std::size_t>(p)];
        }
}

// A row of the interface system of the coupled part: columns 1-2 and 3-4 of A, and the row of B.
struct InterfaceRow {
    Pair a12, a34, b;
    double operator()(int j) const { return j < 2 ? a12[j] : a34[j - 2]; }  // A's column j + 1
};

// Exchanges a and b when swap holds, by masks (bits moved, no arithmetic).
inline void swapIf(bool swap, InterfaceRow& a, InterfaceRow& b) {
    using Mask = long long __attribute__((vector_size(16)));
    const long long all = -static_cast<long long>(swap);
    const Mask k = {all, all};
    const auto pick = [&k](Pair x, Pair y) {
        return reinterpret_cast<Pair>((reinterpret_cast<Mask>(x) & k) | (reinterpret_cast<Mask>(y) & ~k));
    };
    const InterfaceRow A = a, B = b;
    a = {pick(B.a12, A.a12), pick(B.a34, A.a34), pick(B.b, A.b)};
    b = {pick(A.a12, B.a12), pick(A.a34, B.a34), pick(A.b, B.b)};
}

// solveScaled<4, 2> on rows held as pairs: the same operations on the same values in the same order. The
// elimination also changes the entries left of the pivot column, which are never read again.
[[gnu::always_inline]] inline void solveScaled(std::array<InterfaceRow, 4>& rows) {
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) {
        InterfaceRow& r = rows[static_cast<std::size_t>(i)];
        double s = 0;
        s = maxMagnitude(s, r.a12[0]);
        s = maxMagnitude(s, r.a12[1]);
        s = maxMagnitude(s, r.a34[0]);
        s = maxMagnitude(s, r.a34[1]);
        if (s == 0) continue;
        const Pair f = both(1 / s);
        r.a12 *= f;
        r.a34 *= f;
        r.b *= f;
    }
    std::array<double, 4> inverse{};  // of the pivots
#pragma GCC unroll 4
    for (int p = 0; p < 4; ++p) {
        int piv = p;
        double largest = std::fabs(rows[static_cast<std::size_t>(p)](p));  // |A(piv, p)|
#pragma GCC unroll 4
        for (int i = p + 1; i < 4; ++i) {
            const double a = std::fabs(rows[static_cast<std::size_t>(i)](p));
            if (a > largest) {
                piv = i;
                largest = a;
            }
        }
// Rows p and piv trade places by masks, without a branch or a store per row.
#pragma GCC unroll 4
        for (int i = p + 1; i < 4; ++i)
            swapIf(piv == i, rows[static_cast<std::size_t>(p)], rows[static_cast<std::size_t>(i)]);
        const InterfaceRow& P = rows[static_cast<std::size_t>(p)];
        const double r = 1 / P(p);
        inverse[static_cast<std::size_t>(p)] = r;
#pragma GCC unroll 4
        for (int i = p + 1; i < 4; ++i) {
            InterfaceRow& R = rows[static_cast<std::size_t>(i)];
            const Pair f = both(R(p) * r);
            if (p == 0) R.a12 -= f * P.a12;
            R.a34 -= f * P.a34;
            R.b -= f * P.b;
        }
    }
#pragma GCC unroll 4
    for (int p = 3; p >= 0; --p) {
        InterfaceRow& P = rows[static_cast<std::size_t>(p)];
        Pair v = P.b;
#pragma GCC unroll 4
        for (int i = p + 1; i < 4; ++i) v -= both(P(i)) * rows[static_cast<std::size_t>(i)].b;
        P.b = v * both(inverse[static_cast<std::size_t>(p)]);
    }
}

}  // namespace

StableLayerRecursion::StableLayerRecursion(const LayerTable& layers, int NL)
    : NL_(NL),
      E_(layers.E.begin(), layers.E.begin() + NL),
      MU_(layers.MU.begin(), layers.MU.begin() + NL),
      H_(layers.H.begin(), layers.H.begin() + (NL - 1)),
      h_(H_.size()),
      R_(static_cast<std::size_t>(NL)),
      X_(static_cast<std::size_t>(NL)),
      r_(static_cast<std::size_t>(NL)),
      x_(static_cast<std::size_t>(NL)),
      e_(static_cast<std::size_t>(NL)) {
    for (int k = 1; k <= NL; ++k) F_.emplace_back(MU_[at(k)], E_[at(k)]);
}

const std::vector<double>& StableLayerRecursion::scaled(double ALOAD) {
    if (!(ALOAD == hALOAD_)) {
        for (std::size_t k = 0; k < H_.size(); ++k) h_[k] = H_[k] / ALOAD;
        hALOAD_ = ALOAD;
    }
    return h_;
}

std::array<double, 4> StableLayerRecursion::coupled(double m, int LAYP, double ALOAD, double sigma, double tau,
                                                    const std::vector<double>& KSLIP) {
    const Matrix4 W = VerticalLayerSystem::bottomMatrix(m, F_[at(NL_)], KSLIP[at(NL_)]);
    std::array<double, 8> subgrade{};
    for (int i = 1; i <= 4; ++i) {
        subgrade[at(i) * 2] = W(i, 1);
        subgrade[at(i) * 2 + 1] = W(i, 2);
    }
    return coupled(m, LAYP, ALOAD, sigma, tau, KSLIP, subgrade);
}

std::array<double, 4> StableLayerRecursion::coupled(double m, int LAYP, double ALOAD, double sigma, double tau,
                                                    const std::vector<double>& KSLIP,
                                                    const std::array<double, 8>& subgrade) {
    // M: the state at the bottom of layer k (just above the interface) per unit decaying coefficients of
    // layer k+1; 4 x 2, row by row. In the subgrade only the decaying solutions are present.
    std::array<Pair, 4> M;
#pragma GCC unroll 4
    for (std::size_t i = 0; i < 4; ++i) M[i] = Pair{subgrade[i * 2], subgrade[i * 2 + 1]};
    const std::vector<double>& hs = scaled(ALOAD);
    const bool top = LayerFactors::topFormHolds(m);
    em_ = m;
    eALOAD_ = ALOAD;
    for (int k = NL_ - 1; k >= 1; --k) {
        const double h = hs[at(k)];
        const LayerFactors& F = F_[at(k)];
        // Columns 1, 2 of S(h): the decaying solutions at the bottom; columns 3, 4 of S(0) and of S(-h):
        // the growing ones, referred to the bottom, at the bottom and at the top. exp(-m h) is the only
        // exponential (the columns not used get 0 for theirs).
        const double e = std::exp(-m * h);
        e_[at(k)] = e;
        const Matrix4 Sh = VerticalLayerSystem::stateMatrix(m, h, F, 0.0, e);
        const Matrix4 S0 =
            top ? VerticalLayerSystem::topStateMatrix(m, F) : VerticalLayerSystem::stateMatrix(m, 0.0, F, 1.0, 1.0);
        const Matrix4 Sm = VerticalLayerSystem::stateMatrix(m, -h, F, e, 0.0);
        // At the interface: growing part of layer k minus the layers below = -decaying part of layer k.
        std::array<InterfaceRow, 4> rows;
#pragma GCC unroll 4
        for (int i = 1; i <= 4; ++i) {
            InterfaceRow& row = rows[at(i)];
            row.a12 = Pair{S0(i, 3), S0(i, 4)};
            row.a34 = -M[at(i)];
            row.b = Pair{-Sh(i, 1), -Sh(i, 2)};
        }
        solveScaled(rows);
        const Pair R12 = rows[0].b, R34 = rows[1].b;
        R_[at(k)] = {R12[0], R12[1], R34[0], R34[1]};
        X_[at(k)] = {rows[2].b[0], rows[2].b[1], rows[3].b[0], rows[3].b[1]};
// The state at the top of layer k; the slip at its top turns it into the state above (U -> U - K T).
#pragma GCC unroll 4
        for (int i = 1; i <= 4; ++i) M[at(i)] = Pair{S0(i, 1), S0(i, 2)} + both(Sm(i, 3)) * R12 + both(Sm(i, 4)) * R34;
        M[0] = M[0] - both(KSLIP[at(k)]) * M[3];
    }
    // Surface: rows 3 and 4 of M a equal (sigma, tau).
    std::array<double, 4> A{M[2][0], M[2][1], M[3][0], M[3][1]};
    std::array<double, 2> a{sigma, tau};
    solveScaled<2, 1>(A, a);
    for (int k = 1; k < LAYP; ++k) {
        const Block& X = X_[at(k)];
        a = {X[0] * a[0] + X[1] * a[1], X[2] * a[0] + X[3] * a[1]};
    }
    if (LAYP == NL_) return {a[0], a[1], 0.0, 0.0};
    // Growing coefficients referred to the bottom, b, in the form of S(z): exp(-q) (b1 - (q/m) b2), exp(-q) b2.
    const Block& R = R_[at(LAYP)];
    const double b1 = R[0] * a[0] + R[1] * a[1], b2 = R[2] * a[0] + R[3] * a[1];
    const double q = m * hs[at(LAYP)];
    const double e = e_[at(LAYP)];  // exp(-q), formed in the recursion ((-m) h is -(m h) to the bit)
    return {a[0], a[1], e * (b1 - (q / m) * b2), e * b2};
}

std::array<double, 2> StableLayerRecursion::antiplane(double m, int LAYP, double ALOAD, double phi,
                                                      const std::vector<double>& KSLIP) {
    // The pair's solutions: (Psi, Phi) = (2 m, -G' m^2) exp(-m z) and (2 m, G' m^2) exp(m z).
    const auto Gp = [this](int k) { return F_[at(k)].Gp; };  // E / (1 + nu)
    const double m2 = m * m;
    double Kb = KSLIP[at(NL_)];
    std::array<double, 2> M{2 * m + Kb * Gp(NL_) * m2, -Gp(NL_) * m2};  // Psi -> Psi - K Phi
    // exp(-m h) of every layer is the one kept for the last m and ALOAD when they are these.
    const bool sameExponentials = m == em_ && ALOAD == eALOAD_;
    const std::vector<double>& hs = scaled(ALOAD);
    em_ = m;
    eALOAD_ = ALOAD;
    for (int k = NL_ - 1; k >= 1; --k) {
        const double e = sameExponentials ? e_[at(k)] : std::exp(-m * hs[at(k)]);
        e_[at(k)] = e;
        const double g = Gp(k) * m2;
        std::array<double, 4> G{2 * m, -M[0], g, -M[1]};
        std::array<double, 2> B{-e * 2 * m, e * g};
        solveScaled<2, 1>(G, B);
        r_[at(k)] = B[0];
        x_[at(k)] = B[1];
        M = {2 * m + e * 2 * m * B[0], -g + e * g * B[0]};
        M[0] = M[0] - KSLIP[at(k)] * M[1];
    }
    double a = phi / M[1];
    for (int k = 1; k < LAYP; ++k) a = x_[at(k)] * a;
    if (LAYP == NL_) return {a, 0.0};
    return {a, e_[at(LAYP)] * r_[at(LAYP)] * a};
}

}  // namespace torvi
