// Conversion of the values read into the solver's units: MN and MPa, m, radians.
//
// Unit systems 1 and 2 read kgf, kgf/cm2 and cm; unit system 3 (and any other number) kN, MPa and cm.
// The factors are those the reports convert back with: 0.0981 MPa per kgf/cm2 and 9.81e-6 MN per kgf.
#pragma once

namespace torvi {

inline constexpr double kKgfPerCm2ToMPa = 0.0981;
inline constexpr double kKgfToMN = 9.81e-6;
inline constexpr double kKNToMN = 0.001;
inline constexpr double kCmToM = 0.01;
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kDegreesToRadians = 0.017453292519943295;

// True for the unit systems whose input is in kgf, kgf/cm2 and cm.
inline bool readsKgf(int unitSystem) { return unitSystem == 1 || unitSystem == 2; }

// Young's modulus as read to MPa.
double modulusToMPa(double E, int unitSystem);
// A length as read (cm) to m.
inline double lengthToMetres(double cm) { return cm * kCmToM; }

// A load record as read, converted in place: P and Q become contact pressures in MPa over the circle
// of radius A (m); A, X, Y become m; ANG becomes radians.
struct LoadRecord {
    double P = 0, A = 0, X = 0, Y = 0, Q = 0, ANG = 0;
};
void convertLoad(LoadRecord& load, int unitSystem);

}  // namespace torvi
