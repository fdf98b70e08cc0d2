// Principal stresses and strains of one point, their directions, the maximum shears with the normal
// stress on their planes, and the strain energy density.
//
// Reference: W. H. Press, S. A. Teukolsky, W. T. Vetterling, B. P. Flannery, Numerical Recipes,
// section 11.1 (routines jacobi and eigsrt: cyclic Jacobi rotation with threshold, then sorting).
#pragma once

#include <array>
#include <cstddef>

namespace torvi {

using Matrix3 = std::array<std::array<double, 3>, 3>;
using Vector3 = std::array<double, 3>;

// Eigenvalues d and eigenvectors (columns of v) of the symmetric 3 x 3 matrix a. The elements of a
// above the diagonal are destroyed; nrot counts the rotations. After 50 sweeps it returns as it stands.
void jacobiEigenvalues(Matrix3& a, Vector3& d, Matrix3& v, int& nrot);

// Sorts d into descending order and moves the columns of v along; of equal values the later comes first.
void sortEigenvalues(Vector3& d, Matrix3& v);

// Everything the principal-values report prints for one point. Index k (0..2) is value or pair k+1.
struct PrincipalValues {
    // PVAL[0][k] principal stress (descending), [1][k] principal strain, [2][k] maximum shear stress of
    // pair k, [3][k] its engineering shear strain, [4][k] normal stress on the planes of maximum shear.
    std::array<Vector3, 5> PVAL{};
    // PDIR[0][k] principal direction k, [1][k] first and [2][k] second direction of shear pair k;
    // each a unit vector of x, y, z components.
    std::array<std::array<Vector3, 3>, 3> PDIR{};
    double SENERGY = 0.0;  // strain energy density, MPa x strain
};

// From the Cartesian stresses (STRx, STRy, STRz, STRxy, STRxz, STRyz in MPa) and the modulus E (MPa)
// and Poisson ratio nu of the point's layer.
PrincipalValues principalValues(const std::array<double, 6>& stress, double E, double nu);

}  // namespace torvi
