#include "solver/kernel/bessel.h"

#include <math.h>

namespace torvi::bessel {

double J0(double x) { return ::j0(x); }
double J1(double x) { return ::j1(x); }
double J2(double x) { return ::jn(2, x); }

}  // namespace torvi::bessel
