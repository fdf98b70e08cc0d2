#include "solver/results/coordinate_change.h"

#include <cmath>

namespace torvi {

CartRow toCartesian(const CylRow& cyl, double DX, double DY, double R, double ANG) {
    const double ur = cyl[0], ut = cyl[1], uz = cyl[2];
    const double sr = cyl[3], st = cyl[4], sz = cyl[5];
    const double trt = cyl[6], trz = cyl[7], ttz = cyl[8];

    // Direction cosines of the radial direction; on the axis it lies along the horizontal load.
    double C, S;
    if (R == 0.0) {
        C = std::cos(ANG);
        S = std::sin(ANG);
    } else {
        const double w = 1.0 / R;
        C = DX * w;
        S = DY * w;
    }

    CartRow out{};
    out[0] = C * ur - S * ut;  // Ux
    out[1] = S * ur + C * ut;  // Uy
    out[2] = uz;               // Uz

    const double m = S * C, cc = C * C, ss = S * S;
    out[3] = (ss * st + cc * sr) - 2.0 * m * trt;  // STRx
    out[4] = ss * sr + cc * st + 2.0 * m * trt;    // STRy
    out[5] = sz;                                   // STRz
    out[6] = (sr - st) * m + (cc - ss) * trt;      // STRxy
    out[7] = C * trz - S * ttz;                    // STRxz
    out[8] = S * trz + C * ttz;                    // STRyz
    return out;
}

}  // namespace torvi
