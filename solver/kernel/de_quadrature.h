// Double-exponential quadrature for Fourier-type integrals over [a, infinity).
//
// Reference: T. Ooura and M. Mori, "A robust double exponential formula for Fourier-type integrals",
// J. Comput. Appl. Math. 112 (1999) 229-241.
//
// The abscissa/weight table depends only on its length, the underflow threshold and the requested
// accuracy; it is built once in the constructor and then serves any number of integrals.
#pragma once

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

    // Integral of f(x) cos/sin-type oscillation with frequency omega over [a, infinity).
    QuadratureResult integrate(IntegrandRef f, double a = 0.0, double omega = 1.0) const;

    const std::vector<double>& table() const { return aw_; }

private:
    int readInt(int index) const { return static_cast<int>(aw_[index] + 0.5); }
    std::vector<double> aw_;
};

}  // namespace torvi
