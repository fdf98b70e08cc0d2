// J0, J1 and J2 in double precision.
//
// References: M. Abramowitz and I. A. Stegun, Handbook of Mathematical Functions (1964), chapter 9:
// the power series 9.1.10, the recurrence 9.1.27 and the Hankel asymptotic form 9.2.5, 9.2.9-9.2.10;
// W. J. Cody and W. Waite, Software Manual for the Elementary Functions (1980), for the reduction of
// the argument. The polynomials are minimax fits of our own (tools/fit_bessel_coefficients.py, which
// writes bessel_coefficients.h and states the error of each).
//
// Three ranges of x = |argument|:
//   x < 1        polynomials in z = x^2 (the power series, fitted);
//   1 <= x < 16  on each [i, i+1) a polynomial in d = x - (i + 1/2) times (x - c), c the zero of the
//                function nearest to the interval, so that the value keeps its relative precision up
//                to the zero itself;
//   x >= 16      the Hankel form J = sqrt(2/(pi x)) (P cos chi - Q sin chi), P and Q polynomials in
//                1/x^2, cos chi and sin chi from one reduction of x by multiples of pi/4.
// J2 is evaluated alike below 9 (power series, intervals) and taken from the recurrence from 9 on.
#include "solver/kernel/bessel.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "solver/kernel/bessel_argument_log.h"
#include "solver/kernel/bessel_coefficients.h"

namespace torvi::bessel {

namespace {

using namespace coefficients;

// c[0] + c[1] t + ... + c[N-1] t^(N-1), by Horner's rule.
template <std::size_t N>
double polynomial(const double* c, double t) {
    double s = c[N - 1];
    for (std::size_t k = N - 1; k-- > 0;) s = c[k] + t * s;
    return s;
}
template <std::size_t N>
double polynomial(const double (&c)[N], double t) {
    return polynomial<N>(&c[0], t);
}

constexpr double kMiddleStart = 1;
constexpr double kLargeStart = 16;
// Where J2 = 2 J1/x - J0 keeps the digits. Its worst error, measured against quadruple precision in
// units of the limit max(1e-15 |J2|, 1e-16), with J0 and J1 from here: 1.7 on [1, 1.5), 1.2 on
// [1.5, 2), 0.55 on [2, 2.5), about 0.3 on [2.5, 4.5), but 0.73 near the first zero of J2 (5.14) and
// 0.59 near the second (8.42), where 2 J1/x and J0 cancel; from 9 on at most 0.48, the level of the
// errors of J0 and J1 themselves.
constexpr double kJ2RecurrenceStart = 9;
static_assert(std::size(kJ0Middle) == kLargeStart - kMiddleStart && std::size(kJ1Middle) == kLargeStart - kMiddleStart);
static_assert(std::size(kJ2Middle) == kJ2RecurrenceStart - kMiddleStart);

// Middle x, 1 <= x < 16: on [i, i+1) the row i - 1 of a table holds the zero c in two parts, then the
// coefficients of J(x) = (x - c) G(d), d = x - (i + 1/2). x - c_hi is exact near the zero, and so is d.
template <std::size_t N>
double middle(const double (&row)[N], int i, double x) {
    const double d = x - (i + 0.5);
    return ((x - row[0]) - row[1]) * polynomial<N - 2>(&row[2], d);
}

// Large x. The argument is reduced to p = x - (2k+1) pi/4, |p| <= pi/4, with pi/4 in three parts whose
// first two take at most 30 bits: for x < 2^22 (2k+1 < 2^23) their products with 2k+1 are exact, and
// x - (2k+1) a1 is exact too. p is kept as p + pl, pl being the rounding error of p.
constexpr double kPiOver4[] = {0x1.921fb54p-1, 0x1.10b46118p-31, 0x1.313198a2e037p-62};
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
constexpr double kReducedMax = 0x1p22;
// Added to and taken from a number below 2^51, it rounds it to an integer held in the low bits.
constexpr double kRoundToInteger = 0x1.8p52;

// cos chi0 and sin chi0 of the argument x.
struct Phase {
    double cosChi0, sinChi0;
};

// From cos chi0 and sin chi0, chi0 = x - pi/4 (A&S 9.2.5, 9.2.9-9.2.10 for orders 0 and 1):
//   J0 = sqrt(2/(pi x)) (P0 cos chi0 - Q0 sin chi0)
//   J1 = sqrt(2/(pi x)) (P1 cos chi1 - Q1 sin chi1) = sqrt(2/(pi x)) (P1 sin chi0 + Q1 cos chi0),
// chi1 = x - 3pi/4 = chi0 - pi/2. With r = 1/x and t = r^2 the fitted polynomials give
//   sqrt(2/pi) P = k + t P'(t)  and  sqrt(2/pi) Q = r (q + t Q'(t)),
// k = sqrt(2/pi) in two parts, so J = sqrt(r) (sqrt(2/pi) P cos - sqrt(2/pi) Q sin).
J01 hankel(double x, Phase phase) {
    const double cosChi0 = phase.cosChi0, sinChi0 = phase.sinChi0;
    const double r = 1 / x;
    const double t = r * r;
    const double P0 = kSqrtTwoOverPi[0] + (kSqrtTwoOverPi[1] + t * polynomial(kP0, t));
    const double Q0 = r * (kQ0[0] + t * polynomial<std::size(kQ0) - 1>(&kQ0[1], t));
    const double P1 = kSqrtTwoOverPi[0] + (kSqrtTwoOverPi[1] + t * polynomial(kP1, t));
    const double Q1 = r * (kQ1[0] + t * polynomial<std::size(kQ1) - 1>(&kQ1[1], t));
    const double a = std::sqrt(r);
    return J01{a * (P0 * cosChi0 - Q0 * sinChi0), a * (P1 * sinChi0 + Q1 * cosChi0)};
}

// cos chi0 and sin chi0, chi0 = x - pi/4, for x < 2^22.
Phase reducedPhase(double x) {
    // k = nearest integer to x 2/pi - 1/2; its two lowest bits q are the quadrant of chi0 = p + k pi/2.
    const double kr = (x * kTwoOverPi - 0.5) + kRoundToInteger;
    const auto q = static_cast<unsigned>(std::bit_cast<std::uint64_t>(kr) & 3u);
    const double n = 2 * (kr - kRoundToInteger) + 1;  // 2k + 1
    const double y = x - n * kPiOver4[0];
    const double n2 = n * kPiOver4[1];
    double p = y - n2;
    double pl = ((y - p) - n2) - n * kPiOver4[2];
    const double sum = p + pl;
    pl = pl - (sum - p);
    p = sum;
    // sin and cos of p + pl, w = p^2:
    //   sin = p + (p w S(w) + pl (1 - w/2)),  cos = 1 - w/2 + (w^2 C(w) - p pl),
    // 1 - w/2 as v + ((1 - v) - w/2) with v = 1 - w/2 rounded.
    const double w = p * p;
    const double sinP = p + (p * (w * polynomial(kSin, w)) + pl * (1 - 0.5 * w));
    const double hw = 0.5 * w;
    const double v = 1 - hw;
    const double cosP = v + (((1 - v) - hw) + (w * (w * polynomial(kCos, w)) - p * pl));
    // (cos chi0, sin chi0) = (cos p, sin p), (-sin p, cos p), (-cos p, -sin p), (sin p, -cos p) for
    // q = 0, 1, 2, 3: an odd q swaps the two, q = 1 and 2 negate the cosine, q = 2 and 3 the sine. Done
    // without branches, on the sign bits: the quadrants of successive arguments follow no pattern.
    const double pair[2] = {cosP, sinP};
    const double c = pair[q & 1u], s = pair[(q & 1u) ^ 1u];
    const std::uint64_t cosSign = static_cast<std::uint64_t>((q ^ (q >> 1)) & 1u) << 63;
    const std::uint64_t sinSign = static_cast<std::uint64_t>((q >> 1) & 1u) << 63;
    return Phase{std::bit_cast<double>(std::bit_cast<std::uint64_t>(c) ^ cosSign),
                 std::bit_cast<double>(std::bit_cast<std::uint64_t>(s) ^ sinSign)};
}

// Beyond the reduction's range (x >= 2^22: a point more than 1600 load radii from the load at the
// quadrature's largest abscissa, 2554): from the C library's cos x and sin x. J is then below 4e-4,
// and the rounding of cos x + sin x near a zero stays far below 1e-16.
Phase libraryPhase(double x) {
    constexpr double kHalfSqrt2 = 0x1.6a09e667f3bcdp-1;
    const double c = std::cos(x), s = std::sin(x);
    return Phase{(c + s) * kHalfSqrt2, (s - c) * kHalfSqrt2};
}

}  // namespace

J01 j0AndJ1(double argument) {
    if (ArgumentLog* log = ArgumentLog::open()) [[unlikely]]
        log->notePair(argument);
    const double x = std::fabs(argument);
    J01 j;
    if (x < kMiddleStart) {
        // J0 = 1 - z/4 + z^2 A(z),  J1 = x (1/2 + z B(z)),  z = x^2
        const double z = x * x;
        j.J0 = 1 + z * (-0.25 + z * polynomial(kJ0Small, z));
        j.J1 = x * (0.5 + z * polynomial(kJ1Small, z));
    } else if (x < kLargeStart) {
        const int i = static_cast<int>(x);
        j.J0 = middle(kJ0Middle[i - 1], i, x);
        j.J1 = middle(kJ1Middle[i - 1], i, x);
    } else if (std::isfinite(x)) {
        j = hankel(x, x < kReducedMax ? reducedPhase(x) : libraryPhase(x));
    } else if (std::isnan(x)) {
        return J01{argument, argument};
    } else {
        return J01{};  // both tend to 0
    }
    if (argument < 0) j.J1 = -j.J1;  // J1 is odd
    return j;
}

double j2From(double argument, double J0, double J1) {
    if (ArgumentLog* log = ArgumentLog::open()) [[unlikely]]
        log->noteJ2(argument);
    const double x = std::fabs(argument);
    if (x < kMiddleStart) {
        // J2 = z (1/8 + z D(z)),  z = x^2
        const double z = x * x;
        return z * (0.125 + z * polynomial(kJ2Small, z));
    }
    if (x < kJ2RecurrenceStart) {
        const int i = static_cast<int>(x);
        return middle(kJ2Middle[i - 1], i, x);
    }
    // J2 = 2 J1/x - J0 (A&S 9.1.27); J1 and x change sign together.
    return (J1 + J1) / argument - J0;
}

}  // namespace torvi::bessel
