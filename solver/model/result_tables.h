// Per-point result tables of a run (SI units: m, MPa, strains dimensionless).
#pragma once

#include <array>
#include <vector>

namespace torvi {

// Cylindrical components about a load axis: u_r, u_theta, u_z, s_r, s_theta, s_z, t_rtheta, t_rz, t_thetaz.
using CylRow = std::array<double, 9>;
// Cartesian: Ux Uy Uz STRx STRy STRz STRxy STRxz STRyz EPSx EPSy EPSz EPSxy EPSxz EPSyz.
using CartRow = std::array<double, 15>;

struct ResultTables {
    std::vector<CylRow> HRES;      // horizontal part of the current load
    std::vector<CylRow> VRES;      // vertical part of the current load
    std::vector<CylRow> CYLRES;    // HRES + VRES, small values set to zero
    std::vector<CartRow> CARTRES;  // per-load Cartesian row
    std::vector<CartRow> TOTRES;   // sum over all loads

    void resize(std::size_t npoint) {
        HRES.assign(npoint, CylRow{});
        VRES.assign(npoint, CylRow{});
        CYLRES.assign(npoint, CylRow{});
        CARTRES.assign(npoint, CartRow{});
        TOTRES.assign(npoint, CartRow{});
    }
};

}  // namespace torvi
