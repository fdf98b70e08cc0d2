// Stresses of a point that lies on the loaded surface: the integrals converge poorly there, and the
// surface tractions are known, so STRz, STRxz and STRyz of one load are set from the load itself.
#pragma once

#include "solver/model/result_tables.h"

namespace torvi {

struct SurfaceLoad {
    double P = 0.0;    // vertical contact pressure, MPa
    double Q = 0.0;    // horizontal contact pressure, MPa
    double A = 0.0;    // radius, m
    double ANG = 0.0;  // direction of the horizontal part, radians
};

// Applies to a point in layer 1 at local depth exactly 0. Inside the loaded circle STRz = -P and the
// horizontal traction -Q along ANG; exactly on its edge half of these; outside zero. The strains of the
// row stay as they were. DX, DY, R: the (load, point) geometry, m.
void applySurfaceCorrection(CartRow& row, int LAY, double ZLOC, const SurfaceLoad& load, double DX, double DY,
                            double R);

}  // namespace torvi
