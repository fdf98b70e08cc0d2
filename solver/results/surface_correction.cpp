/*
 * Overwrites the vertical stress and the two vertical shears of a point on the surface of layer 1
 * with the tractions of one circular load.
 */
#include "solver/results/surface_correction.h"

#include <cmath>

namespace torvi {

void applySurfaceCorrection(CartRow& row, int LAY, double ZLOC, const SurfaceLoad& load, double DX, double DY,
                            double R) {
    // Any other point keeps its row unchanged.
    if (LAY != 1 || ZLOC != 0.0) return;
    const double a = load.A, r = R;
    if (r > a) {
        row[5] = 0.0;
        row[7] = 0.0;
        row[8] = 0.0;
        return;
    }
    // Direction theta of the point from the load centre, and phi from the horizontal load's direction.
    double cosTheta, sinTheta, SINPHI, COSPHI;
    // At the centre theta is taken along the load's direction, so phi is 0 and the shear points
    // along that direction.
    if (r == 0.0) {
        cosTheta = std::cos(load.ANG);
        sinTheta = std::sin(load.ANG);
        SINPHI = 0.0;
        COSPHI = 1.0;
    } else {
        cosTheta = DX / r;
        sinTheta = DY / r;
        const double c = std::cos(load.ANG), s = std::sin(load.ANG);
        // sin and cos of theta minus ANG, by the angle-difference formulas.
        SINPHI = (DY * c - DX * s) / r;
        COSPHI = (DX * c + DY * s) / r;
    }
    double sigmaZ, tauRZ, tauThetaZ;
    if (r < a) {
        sigmaZ = -load.P;
        tauRZ = -load.Q * COSPHI;
        tauThetaZ = load.Q * SINPHI;
    } else {
        sigmaZ = -0.5 * load.P;
        tauRZ = -0.5 * load.Q * COSPHI;
        tauThetaZ = 0.5 * load.Q * SINPHI;
    }
    row[5] = sigmaZ;
    // Rotates the (r, theta) shear pair into the x, z and y, z columns.
    row[7] = cosTheta * tauRZ - sinTheta * tauThetaZ;
    row[8] = sinTheta * tauRZ + cosTheta * tauThetaZ;
}

}  // namespace torvi
