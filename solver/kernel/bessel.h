// Bessel functions of the first kind of orders 0, 1 and 2 in double precision, computed here (the
// C library's took most of a run's time): J0 and J1 of one argument in one call, and J2 from them.
// Each is within max(1e-15 |J|, 1e-16) of the exact value, near the zeros too
// (tests/solver/kernel/bessel_accuracy_test.cpp); the formulas are in bessel.cpp.
#pragma once

namespace torvi::bessel {

struct J01 {
    double J0 = 0, J1 = 0;
};

// J0(x) and J1(x).
J01 j0AndJ1(double x);

// J2(x), given J0 = J0(x) and J1 = J1(x) as j0AndJ1(x) gives them: 2 J1/x - J0 where that recurrence
// keeps the digits (|x| >= 9), an evaluation of its own below.
double j2From(double x, double J0, double J1);

// The functions one by one, with the bits of the calls above.
inline double J0(double x) { return j0AndJ1(x).J0; }
inline double J1(double x) { return j0AndJ1(x).J1; }
inline double J2(double x) {
    const J01 j = j0AndJ1(x);
    return j2From(x, j.J0, j.J1);
}

}  // namespace torvi::bessel
