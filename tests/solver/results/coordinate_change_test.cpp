/*
 * Tests toCartesian, which turns a cylindrical result row into Cartesian components, and the
 * Hooke's-law strain fill of cartesianStrains and cylindricalStrains. toCartesian takes the row,
 * the point's offsets dx and dy from the load, its radius r, and the angle ANG. The row holds u_r,
 * u_theta, u_z, then sigma_r, sigma_theta, sigma_z, tau_r_theta, tau_rz and tau_theta_z. The
 * Cartesian row holds Ux, Uy, Uz, then the normal stresses and STRxy, STRxz, STRyz, with strains
 * written at indices 9 to 14.
 */
#include "solver/results/coordinate_change.h"
#include "solver/results/strains.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace torvi;

namespace {
// Every component is distinct and nonzero, so a swapped or sign-flipped component cannot pass
// unnoticed.
const CylRow kCyl{1e-4, -2e-5, 3e-4, -0.3, 0.2, -0.7, 0.05, -0.11, 0.07};
constexpr double kPi = 3.141592653589793;
}  // namespace

TEST(CoordinateChange, OnTheAxisWithAngleZeroKeepsTheComponents) {
    // At r = 0 with ANG 0 the radial direction is x, so the rotation is the identity.
    const CartRow c = toCartesian(kCyl, 0.0, 0.0, 0.0, 0.0);
    for (int k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(c[k], kCyl[k]) << k;
}

TEST(CoordinateChange, OnThePositiveYAxis) {
    // The point (0, 0.5) lies at theta 90 degrees, so x points along minus theta and y along r.
    const CartRow c = toCartesian(kCyl, 0.0, 0.5, 0.5, 0.0);
    EXPECT_DOUBLE_EQ(c[0], -kCyl[1]);  // Ux = -u_theta
    EXPECT_DOUBLE_EQ(c[1], kCyl[0]);   // Uy = u_r
    EXPECT_DOUBLE_EQ(c[3], kCyl[4]);   // STRx = sigma_theta
    EXPECT_DOUBLE_EQ(c[4], kCyl[3]);   // STRy = sigma_r
    EXPECT_DOUBLE_EQ(c[6], -kCyl[6]);  // STRxy = -tau_r_theta
    EXPECT_DOUBLE_EQ(c[7], -kCyl[8]);  // STRxz = -tau_theta_z
    EXPECT_DOUBLE_EQ(c[8], kCyl[7]);   // STRyz = tau_rz
}

TEST(CoordinateChange, OnTheAxisTheLoadDirectionGivesTheRadialDirection) {
    // The same point seen at the angle 30 degrees off the axis, and on the axis with ANG = 30 degrees.
    const double ang = kPi / 6;
    const CartRow onAxis = toCartesian(kCyl, 0.0, 0.0, 0.0, ang);
    // A point at radius 2 in the direction of 30 degrees must rotate exactly as the axis point
    // does with ANG 30 degrees.
    const CartRow offAxis = toCartesian(kCyl, std::cos(ang) * 2, std::sin(ang) * 2, 2.0, 0.0);
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(onAxis[k], offAxis[k], 1e-15) << k;
}

TEST(CoordinateChange, RotatesTheStressTensor) {
    // sigma_xyz = Q sigma_rtz Q^T with Q rows the x, y, z axes seen in (r, theta, z).
    const double dx = -0.3, dy = 0.4, r = 0.5, C = dx / r, S = dy / r;
    // With r nonzero, the ANG of 1.0 must have no effect, because the expected Q below is built
    // only from dx and dy.
    const CartRow c = toCartesian(kCyl, dx, dy, r, 1.0);
    const double T[3][3] = {{kCyl[3], kCyl[6], kCyl[7]}, {kCyl[6], kCyl[4], kCyl[8]}, {kCyl[7], kCyl[8], kCyl[5]}};
    const double Q[3][3] = {{C, -S, 0}, {S, C, 0}, {0, 0, 1}};
    double R[3][3] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                for (int l = 0; l < 3; ++l) R[i][j] += Q[i][k] * T[k][l] * Q[j][l];
    EXPECT_NEAR(c[3], R[0][0], 1e-15);
    EXPECT_NEAR(c[4], R[1][1], 1e-15);
    EXPECT_NEAR(c[5], R[2][2], 1e-15);
    EXPECT_NEAR(c[6], R[0][1], 1e-15);
    EXPECT_NEAR(c[7], R[0][2], 1e-15);
    EXPECT_NEAR(c[8], R[1][2], 1e-15);
}

TEST(Strains, HookeLawWithEngineeringShear) {
    CartRow row{};
    row[3] = 1.0;
    row[4] = -2.0;
    row[5] = 0.5;
    row[6] = 0.3;
    row[7] = -0.1;
    row[8] = 0.2;
    cartesianStrains(1000.0, 0.25, row);
    // The other two stresses sum to -2 + 0.5 = -1.5, so eps_x = (1 + 0.375) / 1000.
    EXPECT_DOUBLE_EQ(row[9], (1.0 - 0.25 * (-1.5)) / 1000.0);
    EXPECT_DOUBLE_EQ(row[10], (-2.0 - 0.25 * 1.5) / 1000.0);
    EXPECT_DOUBLE_EQ(row[11], (0.5 - 0.25 * (-1.0)) / 1000.0);
    // The engineering shear is 2(1 + nu) tau / E, and 2(1 + 0.25) = 2.5.
    EXPECT_DOUBLE_EQ(row[12], 2.5 * 0.3 / 1000.0);
    EXPECT_DOUBLE_EQ(row[13], 2.5 * -0.1 / 1000.0);
    EXPECT_DOUBLE_EQ(row[14], 2.5 * 0.2 / 1000.0);

    std::array<double, 15> cyl{};
    cyl[3] = 0.7;
    cyl[4] = -0.2;
    cyl[5] = 1.1;
    // With nu = 0.5 the volume strain is (1 - 2nu) / E times the stress trace, which is zero.
    cylindricalStrains(300.0, 0.5, cyl);  // incompressible: no volume change
    EXPECT_NEAR(cyl[9] + cyl[10] + cyl[11], 0.0, 1e-18);
}
