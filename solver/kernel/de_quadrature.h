// Double-exponential quadrature for Fourier-type integrals over [a, infinity).
//
// Reference: T. Ooura and M. Mori, "A robust double exponential formula for Fourier-type integrals",
// J. Comput. Appl. Math. 112 (1999) 229-241.
//
// The abscissa/weight table depends only on its length, the underflow threshold and the requested
// accuracy; it is built once in the constructor and then serves any number of integrals.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace torvi {

struct QuadratureResult {
    double value = 0.0;
    double error = 0.0;  // absolute error estimate; negative when the requested accuracy was not attained
    bool accuracyReached() const { return error >= 0.0; }
};

// The abscissa/weight table of one accuracy, as the integration reads it.
struct DETable {
    // A point of the mesh: abscissa (in periods of the oscillation), its weight in the error estimate
    // and its weight in the integral.
    struct Node {
        double x = 0, errorWeight = 0, weight = 0;
    };
    // A term of the tail correction on the zeros of the oscillation: its weight in the correction and
    // in the correction's error estimate.
    struct TailTerm {
        double weight = 0, errorWeight = 0;
    };

    double eps = 0;                // requested relative accuracy
    double convergenceFactor = 0;  // sqrt(efs eps): the error threshold of the mesh refinement per unit of
                                   // the first level's absolute sum
    int tailPasses = 0;            // most passes of the tail correction
    std::vector<TailTerm> tail;    // one per term of the tail correction
    std::vector<Node> nodes;       // [0] the centre point, then the mesh level by level
    int levelNodes = 0;            // nodes of one mesh level
    int lastNode = 0;              // the refinement goes on while twice the next level's start is at most this
};

class OscillatoryDEQuadrature {
public:
    // Tuning of the formula. The defaults are the formula's own and the solver's, fixed on purpose:
    // every result of the solver is computed with them.
    struct Parameters {
        int lmax = 100;       // most passes of the tail correction
        double efs = 0.1;     // safety factor of the convergence threshold
        double enoff = 0.40;  // number of tail-correction terms per unit of -ln(efs*eps)
        double pqoff = 2.9;   // mesh parameters of the variable transformation
        double ppoff = -0.72;
    };

    OscillatoryDEQuadrature(int lenaw, double tiny, double eps);
    OscillatoryDEQuadrature(int lenaw, double tiny, double eps, const Parameters& parameters);

    // Integral of f(x) cos/sin-type oscillation with frequency omega over [a, infinity). f is any
    // callable double(double), called in the same order with the same arguments whatever its type.
    template <class F>
    QuadratureResult integrate(F&& f, double a = 0.0, double omega = 1.0) const;

    // Several integrals at once, each of them over [a, infinity) with the same omega: f(x, values) writes
    // the value of integrand q at x into values[q] (an array of N). Each integral takes the very steps
    // integrate() takes for it alone -- its sums get the same terms in the same order -- so results[q]
    // has the bits integrate() gives for integrand q; the integrands are evaluated once at each abscissa
    // that at least one of the integrals still needs.
    template <std::size_t N, class F>
    void integrateTogether(F&& f, std::array<QuadratureResult, N>& results, double a = 0.0, double omega = 1.0) const;

    const DETable& table() const { return table_; }

private:
    // The table from the array of lenaw numbers the constructor lays it out in (de_quadrature.cpp): nk0
    // tail terms, the nodes from noff on, nk entries per level and k the entry after the last level.
    void takeApart(const std::vector<double>& aw, int nk0, int noff, int nk, int k);

    DETable table_;
};

}  // namespace torvi

// The integration itself: templates, so that the integrand's call is compiled into the walk.
#include "solver/kernel/detail/de_quadrature_impl.h"
