/*
 * Finds the principal stresses of one point as the eigenvalues of its symmetric 3 x 3 stress
 * tensor by cyclic Jacobi rotations, then derives strains, maximum shears and strain energy from
 * them. principalValues builds the matrix, calls jacobiEigenvalues and then sortEigenvalues, and
 * only then forms the shear pairs, which rely on the values being in descending order. The
 * eigenvector matrix v runs through all three steps: every rotation turns two of its columns, and
 * the sort moves a column whenever it moves a value.
 */
#include "solver/results/principal_values.h"

#include <cmath>
#include <utility>

namespace torvi {
namespace {

constexpr int kN = 3;
constexpr int kMaxSweeps = 50;
// 1/sqrt(2): scaling the sum or difference of two orthonormal vectors by it gives a unit vector.
constexpr double kHalfRoot2 = 0.7071067811865475;

// One rotation of the element pair (g, h) by sine s and tau = s / (1 + c).
inline void rotate(double& gRef, double& hRef, double s, double tau) {
    const double g = gRef, h = hRef;
    gRef = g - s * (h + g * tau);
    hRef = h + s * (g - h * tau);
}

}  // namespace

void jacobiEigenvalues(Matrix3& a, Vector3& d, Matrix3& v, int& nrot) {
    // d holds the running diagonal, b the diagonal at the start of the current sweep, and z the
    // diagonal changes made so far in that sweep.
    Vector3 b{}, z{};
    for (int p = 0; p < kN; ++p) {
        for (int q = 0; q < kN; ++q) v[p][q] = p == q ? 1.0 : 0.0;
        b[p] = d[p] = a[p][p];
        z[p] = 0.0;
    }
    nrot = 0;
    for (int i = 1; i <= kMaxSweeps; ++i) {
        double sm = 0.0;
        for (int p = 0; p < kN - 1; ++p)
            for (int q = p + 1; q < kN; ++q) sm += std::fabs(a[p][q]);
        // The only exit before the sweep limit: every element above the diagonal is exactly zero.
        // A diagonal input returns here at once with nrot 0 and d equal to its diagonal.
        if (sm == 0.0) return;
        // In the first three sweeps only elements above a fifth of the mean off-diagonal magnitude
        // are rotated, e.g. sm 0.9 gives 0.02; later any nonzero element is.
        const double tresh = i < 4 ? 0.2 * sm / (kN * kN) : 0.0;
        for (int p = 0; p < kN - 1; ++p) {
            for (int q = p + 1; q < kN; ++q) {
                const double g = 100.0 * std::fabs(a[p][q]);
                if (i > 4 && std::fabs(d[p]) + g == std::fabs(d[p]) && std::fabs(d[q]) + g == std::fabs(d[q])) {
                    a[p][q] = 0.0;
                } else if (std::fabs(a[p][q]) > tresh) {
                    double h = d[q] - d[p];
                    double t;
                    if (std::fabs(h) + g == std::fabs(h)) {
                        t = a[p][q] / h;
                    } else {
                        const double theta = 0.5 * h / a[p][q];
                        // t is the smaller root of t^2 + 2 theta t - 1 = 0, the tangent of the
                        // rotation angle, so the angle stays within 45 degrees; equal diagonal
                        // values give theta 0, t 1, a 45 degree turn.
                        t = 1.0 / (std::fabs(theta) + std::sqrt(theta * theta + 1.0));
                        if (theta < 0.0) t = -t;
                    }
                    const double c = 1.0 / std::sqrt(t * t + 1.0);
                    const double s = t * c;
                    const double tau = s / (1.0 + c);
                    h = t * a[p][q];
                    z[p] -= h;
                    z[q] += h;
                    d[p] -= h;
                    d[q] += h;
                    a[p][q] = 0.0;
                    // Only the upper triangle is read and written: the three ranges j < p, p < j <
                    // q and j > q each pick the stored element of rows or columns p and q.
                    for (int j = 0; j < p; ++j) rotate(a[j][p], a[j][q], s, tau);
                    for (int j = p + 1; j < q; ++j) rotate(a[p][j], a[j][q], s, tau);
                    for (int j = q + 1; j < kN; ++j) rotate(a[p][j], a[q][j], s, tau);
                    for (int j = 0; j < kN; ++j) rotate(v[j][p], v[j][q], s, tau);
                    ++nrot;
                }
            }
        }
        for (int p = 0; p < kN; ++p) {
            b[p] += z[p];
            d[p] = b[p];
            z[p] = 0.0;
        }
    }
}

void sortEigenvalues(Vector3& d, Matrix3& v) {
    for (int i = 0; i < kN - 1; ++i) {
        int k = i;
        double p = d[i];
        for (int j = i + 1; j < kN; ++j) {
            if (d[j] >= p) {
                k = j;
                p = d[j];
            }
        }
        if (k != i) {
            d[k] = d[i];
            d[i] = p;
            for (int j = 0; j < kN; ++j) std::swap(v[j][i], v[j][k]);
        }
    }
}

PrincipalValues principalValues(const std::array<double, 6>& stress, double E, double nu) {
    Matrix3 a{
        {{stress[0], stress[3], stress[4]}, {stress[3], stress[1], stress[5]}, {stress[4], stress[5], stress[2]}}};
    Vector3 d{};
    Matrix3 v{};
    int nrot = 0;
    jacobiEigenvalues(a, d, v, nrot);
    sortEigenvalues(d, v);

    PrincipalValues out;
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 3; ++c) out.PDIR[0][k][c] = v[c][k];

    // Shear pairs (1, 3), (1, 2), (2, 3) of the principal values.
    constexpr int pairA[3] = {0, 0, 1};
    constexpr int pairB[3] = {2, 1, 2};

    // Hooke's law in the principal axes, eps_k = ((1 + nu) d_k - nu (d0 + d1 + d2)) / E; e.g. E
    // 1000, nu 0.25, d (10, 0, 0) give t 0.00125, u 0.0025 and eps (0.01, -0.0025, -0.0025).
    const double w = 1.0 / E;
    const double t = (nu + 1.0) * w;
    const double u = nu * w * (d[1] + d[0] + d[2]);
    Vector3 eps{};
    for (int k = 0; k < 3; ++k) {
        eps[k] = d[k] * t - u;
        out.PVAL[0][k] = d[k];
        out.PVAL[1][k] = eps[k];
    }
    for (int k = 0; k < 3; ++k) {
        const int ia = pairA[k], ib = pairB[k];
        for (int c = 0; c < 3; ++c) {
            out.PDIR[1][k][c] = (v[c][ia] - v[c][ib]) * kHalfRoot2;
            out.PDIR[2][k][c] = (v[c][ia] + v[c][ib]) * kHalfRoot2;
        }
        out.PVAL[2][k] = (d[ia] - d[ib]) * 0.5;
        out.PVAL[3][k] = eps[ia] - eps[ib];
        out.PVAL[4][k] = (d[ia] + d[ib]) * 0.5;
    }
    out.SENERGY = (d[2] * eps[2] + (d[1] * eps[1] + d[0] * eps[0])) * 0.5;

    // Largest maximum shear first; pair (1, 3) always is, the other two in descending order.
    if (out.PVAL[2][1] < out.PVAL[2][2]) {
        // Pair (1, 3) never moves because d0 - d2 is at least both other differences; rows 2 to 4
        // and both shear directions move with their pair, while rows 0 and 1 belong to single
        // principal values.
        for (int row = 2; row < 5; ++row) std::swap(out.PVAL[row][1], out.PVAL[row][2]);
        for (int kind = 1; kind < 3; ++kind) std::swap(out.PDIR[kind][1], out.PDIR[kind][2]);
    }
    return out;
}

}  // namespace torvi
