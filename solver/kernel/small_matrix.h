// Fixed-size square matrices of the layer systems, indexed (row, column) from 1.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

namespace torvi {

// Two doubles side by side (a GCC vector): every operation on a pair is the same operation on each of its
// two values, with the same result to the bit; pairs only halve the instructions.
using Pair = double __attribute__((vector_size(16)));

inline Pair both(double x) { return Pair{x, x}; }
inline Pair loadPair(const double* p) {
    Pair v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void storePair(double* p, Pair v) { std::memcpy(p, &v, sizeof v); }

// Marks a matrix whose entries are all set by its maker (no zeros written first).
struct EveryEntrySet {};

template <int N>
struct SquareMatrix {
    std::array<double, N * N> a;

    // All zeros, written two at a time (a memset of the whole array is costlier at this size).
    SquareMatrix() { zero(std::make_index_sequence<N * N / 2>{}); }
    // For makers that set every entry themselves: nothing is written first.
    explicit SquareMatrix(EveryEntrySet) {}

    double& operator()(int i, int j) { return a[static_cast<std::size_t>((i - 1) * N + (j - 1))]; }
    double operator()(int i, int j) const { return a[static_cast<std::size_t>((i - 1) * N + (j - 1))]; }
    const double* at(int i, int j) const { return &a[static_cast<std::size_t>((i - 1) * N + (j - 1))]; }

    template <std::size_t... k>
    void zero(std::index_sequence<k...>) {
        static_assert(N * N % 2 == 0);
        (storePair(&a[2 * k], both(0.0)), ...);
    }

    static SquareMatrix identity() {
        SquareMatrix m{EveryEntrySet{}};
#pragma GCC unroll 6
        for (int i = 1; i <= N; ++i)
#pragma GCC unroll 6
            for (int j = 1; j <= N; ++j) m(i, j) = i == j ? 1.0 : 0.0;
        return m;
    }
};

using Matrix4 = SquareMatrix<4>;
using Matrix6 = SquareMatrix<6>;

// The product A*B formed in a temporary, sums over the inner index in increasing order.
template <int N>
SquareMatrix<N> product(const SquareMatrix<N>& A, const SquareMatrix<N>& B) {
    SquareMatrix<N> C;
#pragma GCC unroll 6
    for (int i = 1; i <= N; ++i) {
#pragma GCC unroll 6
        for (int j = 1; j <= N; ++j) {
            double s = 0.0;
#pragma GCC unroll 6
            for (int k = 1; k <= N; ++k) s = s + A(i, k) * B(k, j);
            C(i, j) = s;
        }
    }
    return C;
}

// 1, ..., N.
template <int N>
constexpr std::array<int, N> allIndices() {
    std::array<int, N> all{};
    for (int i = 1; i <= N; ++i) all[static_cast<std::size_t>(i - 1)] = i;
    return all;
}

// Only the entries of A*B in the given rows and columns, each formed as in product(); the others are 0.
// Columns that follow each other in the list (first and second, third and fourth, ...) and in the matrix
// are formed as pairs, row by row; any other column is formed for two rows at a time. Inlined, so that the
// rows and columns are known where it is used and the loops unroll.
template <int N, std::size_t R, std::size_t C>
[[gnu::always_inline]] inline SquareMatrix<N> productBlock(const SquareMatrix<N>& A, const SquareMatrix<N>& B,
                                                           const std::array<int, R>& rows,
                                                           const std::array<int, C>& columns) {
    SquareMatrix<N> P;
    const auto paired = [&columns](std::size_t c) { return c + 1 < C && columns[c + 1] == columns[c] + 1; };
#pragma GCC unroll 6
    for (const int i : rows) {
#pragma GCC unroll 6
        for (std::size_t c = 0; c < C; c += 2) {
            if (!paired(c)) continue;
            const int j = columns[c];
            Pair s = both(0.0);
#pragma GCC unroll 6
            for (int k = 1; k <= N; ++k) s = s + both(A(i, k)) * loadPair(B.at(k, j));
            storePair(&P(i, j), s);
        }
    }
    const auto single = [&](int j) {
#pragma GCC unroll 6
        for (std::size_t r = 0; r + 1 < R; r += 2) {
            const int i0 = rows[r], i1 = rows[r + 1];
            Pair s = both(0.0);
#pragma GCC unroll 6
            for (int k = 1; k <= N; ++k) s = s + Pair{A(i0, k), A(i1, k)} * both(B(k, j));
            P(i0, j) = s[0];
            P(i1, j) = s[1];
        }
        if (R % 2 == 1) {
            const int i = rows[R - 1];
            double s = 0.0;
#pragma GCC unroll 6
            for (int k = 1; k <= N; ++k) s = s + A(i, k) * B(k, j);
            P(i, j) = s;
        }
    };
#pragma GCC unroll 6
    for (std::size_t c = 0; c < C; c += 2) {
        if (paired(c)) continue;
        single(columns[c]);
        if (c + 1 < C) single(columns[c + 1]);
    }
    return P;
}

// Only the given columns of A*B (all rows).
template <int N, std::size_t C>
[[gnu::always_inline]] inline SquareMatrix<N> productColumns(const SquareMatrix<N>& A, const SquareMatrix<N>& B,
                                                             const std::array<int, C>& columns) {
    return productBlock(A, B, allIndices<N>(), columns);
}

// Only the given rows of A*B (all columns).
template <int N, std::size_t R>
[[gnu::always_inline]] inline SquareMatrix<N> productRows(const SquareMatrix<N>& A, const SquareMatrix<N>& B,
                                                          const std::array<int, R>& rows) {
    return productBlock(A, B, rows, allIndices<N>());
}

// std::fmax(s, std::fabs(x)) for s >= 0 (never a NaN) without the library call: a NaN x leaves s.
inline double maxMagnitude(double s, double x) {
    const double a = std::fabs(x);
    return a > s ? a : s;
}

}  // namespace torvi
