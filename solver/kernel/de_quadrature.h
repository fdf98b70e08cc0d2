// Double-exponential quadrature for Fourier-type integrals over [a, infinity).
//
// Reference: T. Ooura and M. Mori, "A robust double exponential formula for Fourier-type integrals",
// J. Comput. Appl. Math. 112 (1999) 229-241.
//
// The abscissa/weight table depends only on its length, the underflow threshold and the requested
// accuracy; it is built once in the constructor and then serves any number of integrals.
#pragma once

#include <cmath>
#include <memory>
#include <type_traits>
#include <vector>

namespace torvi {

// A non-owning reference to a callable double(double); cheap to pass, never allocates.
class IntegrandRef {
public:
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, IntegrandRef>)
    IntegrandRef(F&& f)
        : object_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
          call_([](void* o, double x) -> double { return (*static_cast<std::remove_reference_t<F>*>(o))(x); }) {}
    double operator()(double x) const { return call_(object_, x); }

private:
    void* object_;
    double (*call_)(void*, double);
};

struct QuadratureResult {
    double value = 0.0;
    double error = 0.0;  // absolute error estimate; negative when the requested accuracy was not attained
};

class OscillatoryDEQuadrature {
public:
    // Tuning of the formula (the values the solver uses unless stated otherwise).
    struct Parameters {
        int lmax = 100;        // most passes of the tail correction
        double efs = 0.1;      // safety factor of the convergence threshold
        double enoff = 0.40;   // number of tail-correction terms per unit of -ln(efs*eps)
        double pqoff = 2.9;    // mesh parameters of the variable transformation
        double ppoff = -0.72;
    };

    OscillatoryDEQuadrature(int lenaw, double tiny, double eps);
    OscillatoryDEQuadrature(int lenaw, double tiny, double eps, const Parameters& parameters);

    // Integral of f(x) cos/sin-type oscillation with frequency omega over [a, infinity). f is any
    // callable double(double), called in the same order with the same arguments whatever its type.
    template <class F>
    QuadratureResult integrate(F&& f, double a = 0.0, double omega = 1.0) const;

    const std::vector<double>& table() const { return aw_; }

private:
    int readInt(int index) const { return static_cast<int>(aw_[index] + 0.5); }
    std::vector<double> aw_;
};

// The integration itself is a template, so that the integrand's call can be compiled into its loop.
template <class F>
QuadratureResult OscillatoryDEQuadrature::integrate(F&& f, double a, double omega) const {
    const std::vector<double>& aw = aw_;
    const int lenawm = readInt(0);
    const int nk0 = readInt(1);
    const int nk = readInt(2);
    const int lmax = readInt(3);
    const double eps = aw[4];
    const int noff = 2 * nk0 + 6;
    const double per = 1 / std::fabs(omega);
    const double w02 = 2 * aw[noff + 2];
    const double perw = per * w02;

    const double fc = f(a + aw[noff] * per);
    double ir = fc * aw[noff + 1];
    double i = fc * aw[noff + 2];
    double err = std::fabs(i);
    double errh = 0;
    double errd = 0;
    double h = 2;
    int m = 1;
    int k = noff;
    int jm = 0;
    double fm = 0;
    double fp = 0;
    // Node j of the mesh and its partner perw tk beyond it: f at both, added with their weights to the
    // sums i and ir; fm and fp keep the weighted values.
    const auto addNodePair = [&](int j, double tk) __attribute__((always_inline)) {
        const double xa = per * aw[j];
        fm = f(a + xa);
        fp = f(a + xa + perw * tk);
        ir = ir + (fm + fp) * aw[j + 1];
        fm = fm * aw[j + 2];
        fp = fp * (w02 - aw[j + 2]);
        i = i + fm + fp;
    };
    do {
        const double iback = i;
        const double irback = ir;
        double t = h / 2;
        do {
            double tk;
            int j;
            if (k == noff) {
                // First level: both ends of every node pair, and the threshold of the error test.
                tk = 1;
                k = k + nk;
                j = noff;
                do {
                    j = j + 3;
                    addNodePair(j, tk);
                    err = err + std::fabs(fm) + std::fabs(fp);
                    tk = tk + 1;
                } while (aw[j] > eps && j < k);
                errh = err * aw[5];
                err = err * eps;
                jm = j - noff;
            } else {
                tk = t;
                for (j = k + 3; j <= k + jm; j += 3) {
                    addNodePair(j, tk);
                    tk = tk + 1;
                }
                j = k + jm;
                k = k + nk;
            }
            while (std::fabs(fm) > err && j < k) {
                j = j + 3;
                fm = f(a + per * aw[j]);
                ir = ir + fm * aw[j + 1];
                fm = fm * aw[j + 2];
                i = i + fm;
            }
            fm = f(a + perw * tk);
            double s2 = w02 * fm;
            i = i + s2;
            if (std::fabs(fp) > err || std::fabs(s2) > err) {
                // Tail correction on the zeros of the oscillation.
                int l = 0;
                double s1 = 0;
                for (;;) {
                    l = l + 1;
                    double s0 = 0;
                    s1 = 0;
                    s2 = fm * aw[7];
                    for (j = 8; j <= noff - 2; j += 2) {
                        tk = tk + 1;
                        fm = f(a + perw * tk);
                        s0 = s0 + fm;
                        s1 = s1 + fm * aw[j];
                        s2 = s2 + fm * aw[j + 1];
                    }
                    if (s2 <= err || l >= lmax) break;
                    i = i + w02 * s0;
                }
                i = i + s1;
                if (s2 > err) err = s2;
            }
            t = t + h;
        } while (t < 1);
        if (m == 1) {
            errd = 1 + 2 * errh;
        } else {
            errd = h * (std::fabs(i - 2 * iback) + std::fabs(ir - 2 * irback));
        }
        h = h / 2;
        m = m * 2;
    } while (errd > errh && 2 * k - noff <= lenawm);

    QuadratureResult result;
    result.value = i * h * per;
    if (errd > errh) {
        result.error = -errd * per;
    } else {
        result.error = err * per * m / 2;
    }
    return result;
}

}  // namespace torvi
