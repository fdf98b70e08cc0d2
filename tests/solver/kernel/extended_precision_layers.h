// The layer coefficients of the vertical and horizontal layer systems evaluated in quadruple precision
// (__float128, 113-bit significand), from the state matrices alone: the true coefficients of each layer
// are carried up from the subgrade through S(h)^-1 J(K) S(0) of every interface, and the tractions at
// the surface fix them. The systems of the state matrices are solved numerically, their exponential factors
// taken out, so the reference shares no closed form with the solver's transfer matrices. Where the
// double-precision product of transfer matrices loses every digit, this keeps about a dozen.
#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "solver/kernel/slip_compliance.h"
#include "solver/model/solver_tables.h"

namespace torvi::test {

using Quad = __float128;

inline Quad absQ(Quad x) { return x < 0 ? -x : x; }

// 2^k, exactly.
inline Quad pow2Q(long k) {
    Quad r = 1, b = k < 0 ? Quad(0.5) : Quad(2);
    for (unsigned long n = static_cast<unsigned long>(k < 0 ? -k : k); n != 0; n >>= 1, b *= b)
        if (n & 1) r *= b;
    return r;
}

// exp(x) = 2^k exp(r), r = x - k ln 2, by its series (ln 2 as a pair of doubles, good to 1e-32).
inline Quad expQ(Quad x) {
    const Quad ln2 = Quad(0.6931471805599453) + Quad(2.3190468138462996e-17);
    const long k = static_cast<long>(static_cast<double>(x / ln2) + (x < 0 ? -0.5 : 0.5));
    const Quad r = x - Quad(k) * ln2;
    Quad sum = 1, term = 1;
    for (int n = 1; n < 60 && absQ(term) > Quad(1e-36); ++n) {
        term = term * r / n;
        sum += term;
    }
    return sum * pow2Q(k);
}

// The largest power of 2 not above |x| (x != 0), as its exponent.
inline long exponentQ(Quad x) {
    x = absQ(x);
    long e = 0;
    const Quad big = pow2Q(64), small = pow2Q(-64);
    while (x >= big) x *= small, e += 64;
    while (x < 1) x *= big, e -= 64;
    while (x >= 2) x *= Quad(0.5), ++e;
    return e;
}

template <int N>
using QuadMatrix = std::array<Quad, N * N>;

// Solves A X = B (A N x N, B N x K, both row by row) by Gaussian elimination with partial pivoting.
template <int N, int K>
std::array<Quad, N * K> solveQ(QuadMatrix<N> A, std::array<Quad, N * K> B) {
    auto a = [&A](int i, int j) -> Quad& { return A[static_cast<std::size_t>(i * N + j)]; };
    auto b = [&B](int i, int j) -> Quad& { return B[static_cast<std::size_t>(i * K + j)]; };
    std::array<Quad, N> inverse{};
    for (int p = 0; p < N; ++p) {
        int piv = p;
        for (int i = p + 1; i < N; ++i)
            if (absQ(a(i, p)) > absQ(a(piv, p))) piv = i;
        for (int j = 0; j < N; ++j) std::swap(a(p, j), a(piv, j));
        for (int j = 0; j < K; ++j) std::swap(b(p, j), b(piv, j));
        inverse[static_cast<std::size_t>(p)] = 1 / a(p, p);
        for (int i = p + 1; i < N; ++i) {
            const Quad f = a(i, p) * inverse[static_cast<std::size_t>(p)];
            for (int j = p + 1; j < N; ++j) a(i, j) -= f * a(p, j);
            for (int j = 0; j < K; ++j) b(i, j) -= f * b(p, j);
        }
    }
    for (int p = N - 1; p >= 0; --p)
        for (int j = 0; j < K; ++j) {
            Quad v = b(p, j);
            for (int i = p + 1; i < N; ++i) v -= a(p, i) * b(i, j);
            b(p, j) = v * inverse[static_cast<std::size_t>(p)];
        }
    return B;
}

// The layered system of a run (layers in force) for one load radius, in quadruple precision.
class ExtendedPrecisionLayers {
public:
    ExtendedPrecisionLayers(const LayerTable& layers, int NL, double ALOAD, double RMAXA) : NL_(NL) {
        std::vector<double> K;
        computeSlipCompliances(layers, NL, RMAXA, K);
        for (int k = 0; k < NL; ++k) {
            E_.push_back(layers.E[static_cast<std::size_t>(k)]);
            nu_.push_back(layers.MU[static_cast<std::size_t>(k)]);
            K_.push_back(K[static_cast<std::size_t>(k)]);
            h_.push_back(k + 1 < NL ? Quad(layers.H[static_cast<std::size_t>(k)]) / Quad(ALOAD) : Quad(0));
        }
    }

    // c1..c4 of layer LAYP under the surface normal-stress amplitude p (vertical system).
    std::array<double, 4> vertical(double m, int LAYP, double p) const {
        return solve<4, 2>(m, LAYP, {0, 1}, {2, 3}, {Quad(p), 0});
    }
    // c1..c6 of layer LAYP under the surface shear amplitudes (T2, T0) = (0, L) (horizontal system).
    std::array<double, 6> horizontal(double m, int LAYP, double L) const {
        return solve<6, 3>(m, LAYP, {0, 1, 4}, {3, 4, 5}, {0, 0, Quad(L)});
    }

private:
    // The state matrix of layer k (0-based) at depth z without its exponential factors, which are
    // exp(sign[j] m z) for column j.
    template <int N>
    QuadMatrix<N> state(int k, Quad m, Quad z, std::array<int, N>& sign) const {
        const Quad nu = nu_[static_cast<std::size_t>(k)], Gp = E_[static_cast<std::size_t>(k)] / (1 + nu);
        const Quad mz = m * z, m2 = m * m, m3 = m2 * m;
        const Quad V[4][4] = {{-m2, -(mz - 1) * m, m2, (mz + 1) * m},
                              {-m2, -(mz - 4 * nu + 2) * m, -m2, -(mz + 4 * nu - 2) * m},
                              {Gp * m3, Gp * (mz - 2 * nu + 1) * m2, -Gp * m3, -Gp * (mz + 2 * nu - 1) * m2},
                              {Gp * m3, Gp * (mz - 2 * nu) * m2, Gp * m3, Gp * (mz + 2 * nu) * m2}};
        QuadMatrix<N> S{};
        auto s = [&S](int i, int j) -> Quad& { return S[static_cast<std::size_t>(i * N + j)]; };
        if constexpr (N == 4) {
            sign = {-1, -1, 1, 1};
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j) s(i, j) = V[i][j];
        } else {
            sign = {-1, -1, 1, 1, -1, 1};
            for (int j = 0; j < 4; ++j) {
                s(0, j) = V[0][j], s(1, j) = -V[0][j], s(2, j) = V[1][j];
                s(3, j) = V[2][j], s(4, j) = V[3][j], s(5, j) = V[3][j];
            }
            s(0, 4) = 2 * m, s(0, 5) = 2 * m, s(1, 4) = 2 * m, s(1, 5) = 2 * m;
            s(4, 4) = -Gp * m2, s(4, 5) = Gp * m2, s(5, 4) = Gp * m2, s(5, 5) = -Gp * m2;
        }
        return S;
    }

    // The state just above the top of layer k (0-based) from the state S at its top: the slip of the
    // interface there (U -> U - K T; with six amplitudes U2 -> U2 - K T2, U0 -> U0 + K T0).
    template <int N>
    void slip(int k, QuadMatrix<N>& S, int columns) const {
        const Quad K = K_[static_cast<std::size_t>(k)];
        for (int j = 0; j < columns; ++j) {
            if constexpr (N == 4) {
                S[static_cast<std::size_t>(j)] -= K * S[static_cast<std::size_t>(3 * N + j)];
            } else {
                S[static_cast<std::size_t>(j)] -= K * S[static_cast<std::size_t>(4 * N + j)];
                S[static_cast<std::size_t>(N + j)] += K * S[static_cast<std::size_t>(5 * N + j)];
            }
        }
    }

    // The coefficients of layer LAYP: D basic solutions of the subgrade (columns `decaying`), carried
    // up; at the surface the rows `rows` of the state equal `rhs`.
    template <int N, int D>
    std::array<double, N> solve(double mm, int LAYP, std::array<int, D> decaying, std::array<int, D> rows,
                                std::array<Quad, D> rhs) const {
        const Quad m = mm;
        std::array<int, N> sign{};
        // C[k]: coefficients of layer k per subgrade solution, N x D, scaled by 2^-shift[k].
        std::vector<std::array<Quad, N * D>> C(static_cast<std::size_t>(NL_));
        std::vector<long> shift(static_cast<std::size_t>(NL_), 0);
        auto& bottom = C[static_cast<std::size_t>(NL_ - 1)];
        bottom.fill(0);
        for (int d = 0; d < D; ++d) bottom[static_cast<std::size_t>(decaying[static_cast<std::size_t>(d)] * D + d)] = 1;
        for (int k = NL_ - 2; k >= 0; --k) {
            // The state at the top of layer k+1 and above it.
            const QuadMatrix<N> S0 = state<N>(k + 1, m, 0, sign);
            std::array<Quad, N * D> top{};
            const auto& below = C[static_cast<std::size_t>(k + 1)];
            for (int i = 0; i < N; ++i)
                for (int d = 0; d < D; ++d) {
                    Quad v = 0;
                    for (int j = 0; j < N; ++j)
                        v += S0[static_cast<std::size_t>(i * N + j)] * below[static_cast<std::size_t>(j * D + d)];
                    top[static_cast<std::size_t>(i * D + d)] = v;
                }
            QuadMatrix<N> topAsMatrix{};  // slip() works on N x N; the first D columns are used
            for (int i = 0; i < N; ++i)
                for (int d = 0; d < D; ++d)
                    topAsMatrix[static_cast<std::size_t>(i * N + d)] = top[static_cast<std::size_t>(i * D + d)];
            slip<N>(k + 1, topAsMatrix, D);
            for (int i = 0; i < N; ++i)
                for (int d = 0; d < D; ++d)
                    top[static_cast<std::size_t>(i * D + d)] = topAsMatrix[static_cast<std::size_t>(i * N + d)];
            // The coefficients of layer k: S(h)^-1 = diag(exp(-sign m h)) (S without exponentials)^-1.
            const Quad h = h_[static_cast<std::size_t>(k)];
            auto& c = C[static_cast<std::size_t>(k)];
            c = solveQ<N, D>(state<N>(k, m, h, sign), top);
            const Quad grow = expQ(m * h), shrink = 1 / grow;
            Quad largest = 0;
            for (int i = 0; i < N; ++i) {
                const Quad e = sign[static_cast<std::size_t>(i)] < 0 ? grow : shrink;
                for (int d = 0; d < D; ++d) {
                    Quad& v = c[static_cast<std::size_t>(i * D + d)];
                    v *= e;
                    if (absQ(v) > largest) largest = absQ(v);
                }
            }
            const long s = largest > 0 ? exponentQ(largest) : 0;
            const Quad f = pow2Q(-s);
            for (Quad& v : c) v *= f;
            shift[static_cast<std::size_t>(k)] = shift[static_cast<std::size_t>(k + 1)] + s;
        }
        // Surface of layer 1: the rows `rows` of S(0) C[0] y equal rhs.
        const QuadMatrix<N> S0 = state<N>(0, m, 0, sign);
        QuadMatrix<D> A{};
        for (int r = 0; r < D; ++r)
            for (int d = 0; d < D; ++d) {
                Quad v = 0;
                for (int j = 0; j < N; ++j)
                    v += S0[static_cast<std::size_t>(rows[static_cast<std::size_t>(r)] * N + j)] *
                         C[0][static_cast<std::size_t>(j * D + d)];
                A[static_cast<std::size_t>(r * D + d)] = v;
            }
        std::array<Quad, D> y = solveQ<D, 1>(A, rhs);
        const auto& c = C[static_cast<std::size_t>(LAYP - 1)];
        const Quad f = pow2Q(shift[static_cast<std::size_t>(LAYP - 1)] - shift[0]);
        std::array<double, N> out{};
        for (int i = 0; i < N; ++i) {
            Quad v = 0;
            for (int d = 0; d < D; ++d) v += c[static_cast<std::size_t>(i * D + d)] * y[static_cast<std::size_t>(d)];
            out[static_cast<std::size_t>(i)] = static_cast<double>(v * f);
        }
        return out;
    }

    int NL_;
    std::vector<Quad> E_, nu_, K_, h_;
};

}  // namespace torvi::test
