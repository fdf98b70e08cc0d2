// Bessel functions of the first kind of orders 0, 1 and 2 (double precision, from the C library).
#pragma once

namespace torvi::bessel {

double J0(double x);
double J1(double x);
double J2(double x);  // evaluated as the order-n function with n = 2

}  // namespace torvi::bessel
