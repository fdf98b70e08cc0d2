// Rotation of one point's response about a load axis into the global x, y, z frame.
#pragma once

#include "solver/model/result_tables.h"

namespace torvi {

// Cylindrical row (u_r, u_theta, u_z, s_r, s_theta, s_z, t_rtheta, t_rz, t_thetaz) about the load axis
// to Cartesian columns 1..9 (Ux Uy Uz STRx STRy STRz STRxy STRxz STRyz); columns 10..15 are left zero.
// DX, DY, R: point minus load centre and their horizontal distance (m); ANG: the load's direction
// (radians), which gives the radial direction of a point on the load axis.
CartRow toCartesian(const CylRow& cyl, double DX, double DY, double R, double ANG);

}  // namespace torvi
