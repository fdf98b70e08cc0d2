#include "solver/input/unit_conversion.h"

namespace torvi {

double modulusToMPa(double E, int unitSystem) { return readsKgf(unitSystem) ? E * kKgfPerCm2ToMPa : E; }

void convertLoad(LoadRecord& load, int unitSystem) {
    const double toMN = readsKgf(unitSystem) ? kKgfToMN : kKNToMN;
    load.P = load.P * toMN;
    load.Q = load.Q * toMN;
    load.A = load.A * kCmToM;
    load.X = load.X * kCmToM;
    load.Y = load.Y * kCmToM;
    // Total load over the loaded circle: contact pressure = load / (pi a^2).
    const double perArea = 1.0 / (load.A * load.A * kPi);
    load.P = load.P * perArea;
    load.Q = load.Q * perArea;
    load.ANG = load.ANG * kDegreesToRadians;
}

}  // namespace torvi
