// Whether two coefficient vectors of one layer describe the same solution to a given precision: the
// states they give at the layer's top and bottom faces agree, displacements and stresses each measured
// against the largest of their kind in the reference state.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "solver/kernel/small_matrix.h"

namespace torvi {

// c against ref for a layer of scaled thickness h (h < 0: the subgrade, top face only) at wave number m;
// stateMatrix(z) gives the N x N state matrix at depth z, whose first nDisp rows are displacements. The
// bottom face is taken no deeper than where the growing solutions stay well inside the double range
// (m z <= 600, e^600 = 4e260: the state matrix multiplies them by up to E m^3). Values below
// kNegligibleState count as equal: near the end of the double range they carry only a few digits (the
// states of a deep face at a large m), and nothing of that size reaches a result.
inline constexpr double kNegligibleState = 1e-290;

template <int N, class StateMatrix>
bool sameFaceStates(const std::array<double, N>& c, const std::array<double, N>& ref, double m, double h, int nDisp,
                    double tol, StateMatrix&& stateMatrix) {
    const auto agree = [&](const SquareMatrix<N>& S) {
        std::array<double, N> s{}, t{};
        std::array<Pair, N> cr;  // (c, ref) of each column
#pragma GCC unroll 6
        for (std::size_t j = 0; j < N; ++j) cr[j] = Pair{c[j], ref[j]};
        double scale[2] = {0, 0};
#pragma GCC unroll 6
        for (int i = 1; i <= N; ++i) {
            Pair uv = both(0.0);  // the state of c and of ref, formed side by side
#pragma GCC unroll 6
            for (int j = 1; j <= N; ++j) uv += both(S(i, j)) * cr[static_cast<std::size_t>(j - 1)];
            const double u = uv[0], v = uv[1];
            s[static_cast<std::size_t>(i - 1)] = u;
            t[static_cast<std::size_t>(i - 1)] = v;
            double& k = scale[i > nDisp];
            k = maxMagnitude(k, v);
        }
#pragma GCC unroll 6
        for (int i = 1; i <= N; ++i) {
            const double d = std::fabs(s[static_cast<std::size_t>(i - 1)] - t[static_cast<std::size_t>(i - 1)]);
            if (!(d <= tol * scale[i > nDisp] + kNegligibleState)) return false;  // also when a value is not a number
        }
        return true;
    };
    if (!agree(stateMatrix(0.0))) return false;
    return h < 0 || agree(stateMatrix(std::min(h, 600 / m)));
}

}  // namespace torvi
