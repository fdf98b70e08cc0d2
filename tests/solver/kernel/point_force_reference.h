// Independent reference for the homogeneous half-space: the Boussinesq (normal) and Cerruti (tangential)
// point-force solutions, integrated over a uniformly loaded circle by two-dimensional quadrature
// (Gauss-Legendre in the radius, the trapezoidal rule in the angle). Strains come from the displacement
// fields by complex-step differentiation, so every stress is accurate to rounding.
#pragma once

#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace torvi::test {

using cplx = std::complex<double>;

struct Field {
    std::array<double, 3> u{};                 // displacement, m
    std::array<std::array<double, 3>, 3> s{};  // stress, MPa, tension positive
};

// Displacements (z downwards) at (x, y, z) from the surface point forces: fz downwards and (fx, fy).
inline std::array<cplx, 3> pointForceDisplacement(cplx x, cplx y, cplx z, double fz, double fx, double fy, double G,
                                                  double nu) {
    const cplx rho = std::sqrt(x * x + y * y + z * z);
    const cplx rho3 = rho * rho * rho;
    const cplx rz = rho + z;
    const double k = 1 / (4 * std::numbers::pi * G);
    const double c = 1 - 2 * nu;
    std::array<cplx, 3> u{};
    // Boussinesq.
    u[0] += fz * k * (x * z / rho3 - c * x / (rho * rz));
    u[1] += fz * k * (y * z / rho3 - c * y / (rho * rz));
    u[2] += fz * k * (z * z / rho3 + 2 * (1 - nu) / rho);
    // Cerruti, force along x.
    u[0] += fx * k * (1.0 / rho + x * x / rho3 + c * (1.0 / rz - x * x / (rho * rz * rz)));
    u[1] += fx * k * (x * y / rho3 - c * x * y / (rho * rz * rz));
    u[2] += fx * k * (x * z / rho3 + c * x / (rho * rz));
    // Cerruti, force along y (x and y exchanged).
    u[1] += fy * k * (1.0 / rho + y * y / rho3 + c * (1.0 / rz - y * y / (rho * rz * rz)));
    u[0] += fy * k * (x * y / rho3 - c * x * y / (rho * rz * rz));
    u[2] += fy * k * (y * z / rho3 + c * y / (rho * rz));
    return u;
}

// Displacement and stress at (X, Y, Z) under a circle of radius a centred at the origin, carrying the
// pressures pz (downwards) and q in the direction ang.
inline Field loadedCircleField(double X, double Y, double Z, double a, double pz, double q, double ang, double E,
                               double nu, int nr = 64, int nt = 256) {
    const double G = E / (2 * (1 + nu));
    const double lambda = 2 * G * nu / (1 - 2 * nu);
    // Gauss-Legendre nodes on [-1, 1].
    std::vector<double> xg(static_cast<std::size_t>(nr)), wg(static_cast<std::size_t>(nr));
    for (int i = 0; i < nr; ++i) {
        double x = std::cos(std::numbers::pi * (i + 0.75) / (nr + 0.5));
        double dp = 0;
        for (int it = 0; it < 100; ++it) {
            double p0 = 1, p1 = x;
            for (int n = 2; n <= nr; ++n) {
                const double p2 = ((2 * n - 1) * x * p1 - (n - 1) * p0) / n;
                p0 = p1;
                p1 = p2;
            }
            dp = nr * (x * p1 - p0) / (x * x - 1);
            const double dx = p1 / dp;
            x -= dx;
            if (std::fabs(dx) < 1e-16) break;
        }
        xg[static_cast<std::size_t>(i)] = x;
        wg[static_cast<std::size_t>(i)] = 2 / ((1 - x * x) * dp * dp);
    }
    const double fxUnit = q * std::cos(ang), fyUnit = q * std::sin(ang);
    const double hstep = 1e-30;
    Field out;
    std::array<std::array<double, 3>, 3> grad{};  // grad[i][j] = d u_j / d x_i
    for (int i = 0; i < nr; ++i) {
        const double s = a / 2 * (xg[static_cast<std::size_t>(i)] + 1);
        const double ws = a / 2 * wg[static_cast<std::size_t>(i)] * s * (2 * std::numbers::pi / nt);
        for (int k = 0; k < nt; ++k) {
            const double beta = 2 * std::numbers::pi * (k + 0.5) / nt;
            const double x = X - s * std::cos(beta), y = Y - s * std::sin(beta);
            const auto u = pointForceDisplacement(x, y, Z, pz * ws, fxUnit * ws, fyUnit * ws, G, nu);
            for (int c = 0; c < 3; ++c) out.u[static_cast<std::size_t>(c)] += u[static_cast<std::size_t>(c)].real();
            for (int d = 0; d < 3; ++d) {
                cplx px = x, py = y, pzc = Z;
                if (d == 0) px += cplx(0, hstep);
                if (d == 1) py += cplx(0, hstep);
                if (d == 2) pzc += cplx(0, hstep);
                const auto ud = pointForceDisplacement(px, py, pzc, pz * ws, fxUnit * ws, fyUnit * ws, G, nu);
                for (int c = 0; c < 3; ++c)
                    grad[static_cast<std::size_t>(d)][static_cast<std::size_t>(c)] +=
                        ud[static_cast<std::size_t>(c)].imag() / hstep;
            }
        }
    }
    const double tr = grad[0][0] + grad[1][1] + grad[2][2];
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            out.s[i][j] = G * (grad[i][j] + grad[j][i]) + (i == j ? lambda * tr : 0.0);
        }
    }
    return out;
}

// The nine cylindrical components about the load axis at (X, Y): u_r, u_t, u_z, s_r, s_t, s_z, t_rt, t_rz, t_tz.
inline std::array<double, 9> toCylindrical(const Field& f, double X, double Y) {
    const double th = std::atan2(Y, X);
    const std::array<double, 3> er{std::cos(th), std::sin(th), 0}, et{-std::sin(th), std::cos(th), 0}, ez{0, 0, 1};
    auto dot = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
        return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    };
    auto quad = [&](const std::array<double, 3>& a, const std::array<double, 3>& b) {
        double v = 0;
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t j = 0; j < 3; ++j) v += a[i] * f.s[i][j] * b[j];
        return v;
    };
    return {dot(f.u, er), dot(f.u, et), f.u[2],       quad(er, er), quad(et, et),
            f.s[2][2],    quad(er, et), quad(er, ez), quad(et, ez)};
}

}  // namespace torvi::test
