/*
 * Tests principalValues, which takes six Cartesian stresses (sx, sy, sz, txy, txz, tyz), E and nu.
 * It returns PVAL rows holding the principal stresses in descending order, the principal strains,
 * the principal shears, their shear strains, and the normal stress on each shear's planes. PDIR
 * holds the principal directions, then the first and second direction of each shear, and SENERGY
 * holds the strain energy. A random sweep checks the eigenvalues through the invariants rather
 * than through a second solver. The Jacobi routine and sortEigenvalues are also tested on their
 * own.
 */
#include "solver/results/principal_values.h"
#include "solver/results/strains.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace torvi;

namespace {
constexpr double kH = 0.7071067811865475;

double dot(const Vector3& a, const Vector3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
}  // namespace

TEST(PrincipalValues, ZeroStress) {
    // With all stresses zero, every eigenvalue is equal, so only the tie rule fixes the order and
    // the directions.
    const PrincipalValues p = principalValues({0, 0, 0, 0, 0, 0}, 1000.0, 0.3);
    // Equal values keep the later one first: principal directions z, x, y.
    EXPECT_EQ(p.PDIR[0][0], (Vector3{0, 0, 1}));
    EXPECT_EQ(p.PDIR[0][1], (Vector3{1, 0, 0}));
    EXPECT_EQ(p.PDIR[0][2], (Vector3{0, 1, 0}));
    EXPECT_EQ(p.PDIR[1][0], (Vector3{0, -kH, kH}));
    EXPECT_EQ(p.PDIR[1][1], (Vector3{-kH, 0, kH}));
    EXPECT_EQ(p.PDIR[1][2], (Vector3{kH, -kH, 0}));
    for (const auto& row : p.PVAL)
        for (double v : row) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(p.SENERGY, 0.0);
}

TEST(PrincipalValues, UniaxialCompression) {
    // The principal stresses are 0, 0, -1. The largest shear is (0 - (-1)) / 2 = 0.5, and its
    // normal stress is (0 - 1) / 2 = -0.5. The energy is 0.5 times 1 times the strain of 0.01.
    const PrincipalValues p = principalValues({0, 0, -1, 0, 0, 0}, 100.0, 0.25);
    EXPECT_EQ(p.PVAL[0], (Vector3{0, 0, -1}));
    EXPECT_DOUBLE_EQ(p.PVAL[2][0], 0.5);   // largest shear, pair (1, 3)
    EXPECT_DOUBLE_EQ(p.PVAL[4][0], -0.5);  // normal stress on its planes
    EXPECT_DOUBLE_EQ(p.PVAL[1][2], -0.01);
    EXPECT_DOUBLE_EQ(p.PVAL[1][0], 0.0025);
    EXPECT_DOUBLE_EQ(p.SENERGY, 0.5 * 0.01);
    EXPECT_GE(p.PVAL[2][1], p.PVAL[2][2]);
}

TEST(PrincipalValues, InvariantsDirectionsAndEnergyOfGeneralStates) {
    // A fixed seed makes the 200 states the same on every run.
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> u(-2.0, 2.0);
    for (int trial = 0; trial < 200; ++trial) {
        // Every fifth trial sets tyz to zero, so the matrix has a zero off-diagonal entry.
        const std::array<double, 6> s{u(gen), u(gen), u(gen), u(gen), u(gen), trial % 5 == 0 ? 0.0 : u(gen)};
        const double E = 500.0, nu = 0.35;
        const PrincipalValues p = principalValues(s, E, nu);
        const Vector3& d = p.PVAL[0];
        EXPECT_GE(d[0], d[1]);
        EXPECT_GE(d[1], d[2]);
        // Trace, second invariant and determinant of the stress matrix.
        const double sx = s[0], sy = s[1], sz = s[2], txy = s[3], txz = s[4], tyz = s[5];
        // Matching the trace, the second invariant and the determinant proves that the three
        // values are the eigenvalues.
        EXPECT_NEAR(d[0] + d[1] + d[2], sx + sy + sz, 1e-12);
        EXPECT_NEAR(d[0] * d[1] + d[1] * d[2] + d[0] * d[2],
                    sx * sy + sy * sz + sx * sz - txy * txy - txz * txz - tyz * tyz, 1e-12);
        const double det = sx * (sy * sz - tyz * tyz) - txy * (txy * sz - tyz * txz) + txz * (txy * tyz - sy * txz);
        EXPECT_NEAR(d[0] * d[1] * d[2], det, 1e-12);
        // Orthonormal principal directions, each an eigenvector.
        for (int a = 0; a < 3; ++a) {
            for (int b = 0; b < 3; ++b) EXPECT_NEAR(dot(p.PDIR[0][a], p.PDIR[0][b]), a == b ? 1.0 : 0.0, 1e-13);
            const Vector3& e = p.PDIR[0][a];
            const Vector3 Ae{sx * e[0] + txy * e[1] + txz * e[2], txy * e[0] + sy * e[1] + tyz * e[2],
                             txz * e[0] + tyz * e[1] + sz * e[2]};
            // Each direction must satisfy A e = lambda e for its own value.
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(Ae[c], d[a] * e[c], 1e-12);
        }
        // Shears: largest first, then descending; each first and second direction a unit vector.
        EXPECT_NEAR(p.PVAL[2][0], (d[0] - d[2]) / 2, 1e-15);
        EXPECT_GE(p.PVAL[2][0], p.PVAL[2][1]);
        EXPECT_GE(p.PVAL[2][1], p.PVAL[2][2]);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(dot(p.PDIR[1][k], p.PDIR[1][k]), 1.0, 1e-13);
            EXPECT_NEAR(dot(p.PDIR[1][k], p.PDIR[2][k]), 0.0, 1e-13);
            // The shear strain is the shear stress over G = E / (2(1 + nu)).
            EXPECT_NEAR(p.PVAL[3][k], p.PVAL[2][k] * 2 * (1 + nu) / E, 1e-15);
        }
        // Strain energy: one half of stress times strain, from the Cartesian strains.
        std::array<double, 15> row{};
        for (int k = 0; k < 6; ++k) row[3 + k] = s[k];
        cartesianStrains(E, nu, row);
        double w = 0;
        // The engineering shear strains make these six products the full contraction of stress
        // with strain.
        for (int k = 0; k < 6; ++k) w += row[3 + k] * row[9 + k];
        EXPECT_NEAR(p.SENERGY, 0.5 * w, 1e-14);
    }
}

TEST(PrincipalValues, JacobiOnADiagonalMatrixDoesNotRotate) {
    Matrix3 a{{{3, 0, 0}, {0, -1, 0}, {0, 0, 2}}};
    Vector3 d{};
    Matrix3 v{};
    int nrot = -1;
    // nrot is preset to -1 so that the test proves the routine writes the count.
    jacobiEigenvalues(a, d, v, nrot);
    EXPECT_EQ(nrot, 0);
    EXPECT_EQ(d, (Vector3{3, -1, 2}));
    // Sorting puts d in descending order and moves the columns of v with it, so column 1 now holds
    // the z axis.
    sortEigenvalues(d, v);
    EXPECT_EQ(d, (Vector3{3, 2, -1}));
    EXPECT_EQ(v[2][1], 1.0);  // the value 2 came from the z axis
}
