// Strains from stresses by the linear elastic law of one layer (engineering shear strains).
#pragma once

#include "solver/model/result_tables.h"

#include <array>

namespace torvi {

// Fills columns 10..15 (EPSx EPSy EPSz EPSxy EPSxz EPSyz) from columns 4..9 (STRx .. STRyz) of a
// Cartesian row; E in MPa, nu the Poisson ratio of the point's layer.
void cartesianStrains(double E, double nu, CartRow& row);

// The same law on a cylindrical row extended to 15 columns: eps_r, eps_theta, eps_z, gamma_rtheta,
// gamma_rz, gamma_thetaz from s_r .. t_thetaz. No report prints them.
void cylindricalStrains(double E, double nu, std::array<double, 15>& row);

}  // namespace torvi
