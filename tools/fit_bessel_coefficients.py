#!/usr/bin/env python3
"""Generates solver/kernel/bessel_coefficients.h, the coefficients of the solver's Bessel functions
J0, J1 and J2 (solver/kernel/bessel.cpp, which shows the formulas they enter).

Every table is a polynomial fitted here, with 50 significant digits, to the function it stands for:
the minimax polynomial (Remez exchange) of the given degree, its coefficients then rounded to double.
Where the fitted function vanishes at the start of the range (the polynomials on [0, b] whose lowest
power is t^1 or above) the coefficients are rounded one at a time, lowest power first, and the others
fitted again after each rounding. The header states the largest error of each table after rounding,
measured on 600 points of its range.

    sin, cos         p in [-pi/4, pi/4] (a hair more), w = p^2:
                     sin p / p - 1 = w S(w),  cos p - 1 + w/2 = w^2 C(w)
    small x          x < 1, z = x^2:  J0 - 1 + z/4 = z^2 A(z),  J1/x - 1/2 = z B(z),  J2/z - 1/8 = z D(z)
    middle x         x in [i, i+1), 1 <= i < 16 (J2: i < 9), d = x - (i + 1/2), c the zero of the
                     function nearest to the interval's middle (0 for J1 on [1, 2)):
                     J(x) = (x - c) G(d), fitted for the relative error of G
    large x          x >= 16, t = 1/x^2: the functions of the Hankel asymptotic form
                     J0 = sqrt(2/(pi x)) (P0 cos(x - pi/4) - Q0 sin(x - pi/4)),
                     J1 = sqrt(2/(pi x)) (P1 cos(x - 3pi/4) - Q1 sin(x - 3pi/4)),
                     P = sqrt(pi x/2) (J cos chi + Y sin chi), Q = sqrt(pi x/2) (Y cos chi - J sin chi),
                     are fitted with the factor sqrt(2/pi) taken in: sqrt(2/pi) P = k + t P'(t),
                     sqrt(2/pi) x Q = q + t Q'(t), with k = sqrt(2/pi) and q = -k/8 (J0), 3k/8 (J1)
                     their limits for large x. Being slow to evaluate, P and Q are first replaced by
                     their Chebyshev interpolant of degree 48 on [0, 1/16^2].

The build never runs this script: the generated header is kept in the repository. It needs Python 3
with mpmath (Debian: python3-mpmath) and takes a few minutes.

Usage: python3 tools/fit_bessel_coefficients.py > solver/kernel/bessel_coefficients.h
"""
import sys

import mpmath as mp

mp.mp.dps = 50

SMALL_END = 1          # small x: x < 1
LARGE_START = 16       # large x: x >= 16; the middle intervals fill [1, 16)
J2_MIDDLE_END = 9      # J2 comes from J0 and J1 from here on (the recurrence)
MIDDLE_DEGREE = 12
LARGE_DEGREE = 8


def polyeval(powers, c, t):
    return sum(cj * t**p for cj, p in zip(c, powers))


def remez(func, a, b, powers, weight, iters=25, grid=60):
    """Coefficients of sum c_j t^powers[j] minimising max |(func - p) weight| on [a, b]."""
    a = mp.mpf(a)
    b = mp.mpf(b)
    n = len(powers)
    xs = [a + (b - a) * (1 - mp.cos(mp.pi * (k + mp.mpf(1) / 2) / (n + 1))) / 2 for k in range(n + 1)]
    c = None
    for _ in range(iters):
        A = mp.matrix(n + 1, n + 1)
        rhs = mp.matrix(n + 1, 1)
        for i, t in enumerate(xs):
            for j, p in enumerate(powers):
                A[i, j] = t**p
            A[i, n] = (-1)**i / weight(t)
            rhs[i] = func(t)
        sol = mp.lu_solve(A, rhs)
        c = [sol[j] for j in range(n)]
        level = abs(sol[n])

        def err(t):
            return (func(t) - polyeval(powers, c, t)) * weight(t)

        count = grid * (n + 1)
        g = [a + (b - a) * mp.mpf(k) / count for k in range(count + 1)]
        ev = [err(t) for t in g]
        # one extremum per run of equal sign, the n + 1 largest kept in order
        runs = []
        run = [0]
        for k in range(1, count + 1):
            if (ev[k] >= 0) == (ev[run[-1]] >= 0):
                run.append(k)
            else:
                runs.append(run)
                run = [k]
        runs.append(run)
        peaks = [max(r, key=lambda k: abs(ev[k])) for r in runs]
        while len(peaks) > n + 1:
            peaks.pop(0 if abs(ev[peaks[0]]) < abs(ev[peaks[-1]]) else -1)
        largest = max(abs(v) for v in ev)
        if len(peaks) < n + 1 or largest <= level * (1 + mp.mpf('1e-6')):
            break
        refined = []
        for k in peaks:
            lo, hi = g[max(k - 1, 0)], g[min(k + 1, count)]
            for _ in range(30):
                m1 = lo + (hi - lo) * mp.mpf('0.381966')
                m2 = lo + (hi - lo) * mp.mpf('0.618034')
                if abs(err(m1)) > abs(err(m2)):
                    hi = m2
                else:
                    lo = m1
            refined.append((lo + hi) / 2)
        xs = refined
    return c


def largest_error(func, powers, c, a, b, weight, count=600):
    a = mp.mpf(a)
    b = mp.mpf(b)
    worst = 0
    for k in range(count + 1):
        t = a + (b - a) * mp.mpf(k) / count
        worst = max(worst, abs((func(t) - polyeval(powers, [mp.mpf(v) for v in c], t)) * weight(t)))
    return worst


def unit(t):
    return mp.mpf(1)


def fit(func, a, b, powers, weight=unit, one_at_a_time=True):
    """The minimax fit rounded to double, and its largest error."""
    if one_at_a_time:
        fixed = []
        rest = list(powers)
        while rest:
            def remainder(t, fixed=list(fixed)):
                return func(t) - sum(mp.mpf(c) * t**p for c, p in fixed)
            c = remez(remainder, a, b, rest, weight)
            fixed.append((float(c[0]), rest[0]))
            rest = rest[1:]
        coefficients = [c for c, _ in fixed]
    else:
        coefficients = [float(v) for v in remez(func, a, b, powers, weight)]
    return coefficients, largest_error(func, powers, coefficients, a, b, weight)


def chebyshev_interpolant(func, a, b, n=48):
    """func replaced by its interpolant at the n + 1 Chebyshev points of [a, b] (barycentric form)."""
    a = mp.mpf(a)
    b = mp.mpf(b)
    angles = [mp.pi * (k + mp.mpf(1) / 2) / (n + 1) for k in range(n + 1)]
    nodes = [(a + b) / 2 + (b - a) / 2 * mp.cos(th) for th in angles]
    values = [func(x) for x in nodes]
    weights = [(-1)**k * mp.sin(th) for k, th in enumerate(angles)]

    def interpolant(x):
        num = den = 0
        for xk, fk, wk in zip(nodes, values, weights):
            if x == xk:
                return fk
            q = wk / (x - xk)
            num += q * fk
            den += q
        return num / den
    return interpolant


def hex_list(values):
    return ", ".join(float(v).hex() for v in values)


out = []


def table(name, values, comment):
    out.append(f"// {comment}\ninline constexpr double {name}[] = {{{hex_list(values)}}};\n")


# sin and cos of the reduced argument
W = (mp.pi / 4 * mp.mpf('1.0001'))**2
c, e = fit(lambda w: mp.sin(mp.sqrt(w)) / mp.sqrt(w) - 1 if w > 0 else mp.mpf(0), 0, W, range(1, 8))
table("kSin", c, f"sin p / p - 1 = w (s0 + s1 w + ...), w = p^2 <= (pi/4)^2; largest error {float(e):.2g}")
c, e = fit(lambda w: mp.cos(mp.sqrt(w)) - 1 + w / 2, 0, W, range(2, 8))
table("kCos", c, f"cos p - 1 + w/2 = w^2 (c0 + c1 w + ...); largest error {float(e):.2g}")

# small x
c, e = fit(lambda z: mp.besselj(0, mp.sqrt(z)) - 1 + z / 4 if z > 0 else mp.mpf(0), 0, SMALL_END**2, range(2, 8))
table("kJ0Small", c, f"J0(x) - 1 + z/4 = z^2 (a0 + a1 z + ...), z = x^2, x < 1; largest error {float(e):.2g}")
c, e = fit(lambda z: mp.besselj(1, mp.sqrt(z)) / mp.sqrt(z) - mp.mpf(1) / 2 if z > 0 else mp.mpf(0), 0,
           SMALL_END**2, range(1, 8))
table("kJ1Small", c, f"J1(x)/x - 1/2 = z (b0 + b1 z + ...); largest error {float(e):.2g}")
c, e = fit(lambda z: (mp.besselj(2, mp.sqrt(z)) / z - mp.mpf(1) / 8) if z > 0 else mp.mpf(0), 0,
           SMALL_END**2, range(1, 8))
table("kJ2Small", c, f"J2(x)/z - 1/8 = z (e0 + e1 z + ...); largest error {float(e):.2g}")


# middle x
def zeros(nu):
    return ([mp.mpf(0)] if nu == 1 else []) + [mp.besseljzero(nu, k) for k in range(1, 12)]


def middle(nu, end):
    rows = []
    worst = 0
    for i in range(SMALL_END, end):
        centre = mp.mpf(i) + mp.mpf(1) / 2
        c = min(zeros(nu), key=lambda z: abs(z - centre))
        chi = float(c)
        clo = float(c - mp.mpf(chi))

        def G(d, c=c, centre=centre):
            return mp.besselj(nu, centre + d) / (centre + d - c)
        coefficients, e = fit(G, -mp.mpf(1) / 2, mp.mpf(1) / 2, range(0, MIDDLE_DEGREE + 1),
                              weight=lambda d, G=G: 1 / abs(G(d)), one_at_a_time=False)
        worst = max(worst, e)
        rows.append([chi, clo] + coefficients)
    return rows, worst


for nu, end in ((0, LARGE_START), (1, LARGE_START), (2, J2_MIDDLE_END)):
    rows, e = middle(nu, end)
    out.append(f"// J{nu} on [i, i+1), row i - 1: the zero c (high and low part), then the coefficients g0, g1, ... of\n"
               f"// J{nu}(x) = (x - c) (g0 + g1 d + ...), d = x - (i + 1/2); largest relative error {float(e):.2g}\n"
               f"inline constexpr double kJ{nu}Middle[][{len(rows[0])}] = {{\n"
               + ",\n".join("    {" + hex_list(r) + "}" for r in rows) + "};\n")


# large x
def hankel_pq(nu, x):
    chi = x - (2 * nu + 1) * mp.pi / 4
    J = mp.besselj(nu, x)
    Y = mp.bessely(nu, x)
    f = mp.sqrt(mp.pi * x / 2)
    return f * (J * mp.cos(chi) + Y * mp.sin(chi)), f * (Y * mp.cos(chi) - J * mp.sin(chi))


T = 1 / mp.mpf(LARGE_START)**2
k = mp.sqrt(2 / mp.pi)
khi = float(k)
out.append(f"// sqrt(2/pi) in two parts\ninline constexpr double kSqrtTwoOverPi[] = {{{hex_list([khi, float(k - mp.mpf(khi))])}}};\n")
for nu, q in ((0, -mp.mpf(1) / 8), (1, mp.mpf(3) / 8)):
    P = chebyshev_interpolant(lambda t: (hankel_pq(nu, 1 / mp.sqrt(t))[0] - 1) * k if t > 0 else mp.mpf(0), 0, T)
    Q = chebyshev_interpolant(lambda t: (hankel_pq(nu, 1 / mp.sqrt(t))[1] / mp.sqrt(t) - q) * k if t > 0 else mp.mpf(0), 0, T)
    cp, ep = fit(P, 0, T, range(1, LARGE_DEGREE + 1))
    cq, eq = fit(Q, 0, T, range(1, LARGE_DEGREE + 1))
    table(f"kP{nu}", cp, f"sqrt(2/pi) P{nu} - sqrt(2/pi) = t (p0 + p1 t + ...), t = 1/x^2, x >= 16; largest error {float(ep):.2g}")
    table(f"kQ{nu}", [float(k * q)] + cq,
          f"sqrt(2/pi) x Q{nu} = q + t (q1 + q2 t + ...), the first entry q; largest error {float(eq):.2g}")

print("// Generated by tools/fit_bessel_coefficients.py; do not edit. The formulas the tables enter are in\n"
      "// bessel.cpp, the fits in the script.\n"
      "#pragma once\n\n"
      "// One table a line, as generated.\n// clang-format off\n\n"
      "namespace torvi::bessel::coefficients {\n")
print("\n".join(out))
print("}  // namespace torvi::bessel::coefficients")
