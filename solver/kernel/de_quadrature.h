// Double-exponential quadrature for Fourier-type integrals over [a, infinity).
//
// Reference: T. Ooura and M. Mori, "A robust double exponential formula for Fourier-type integrals",
// J. Comput. Appl. Math. 112 (1999) 229-241.
//
// The abscissa/weight table depends only on its length, the underflow threshold and the requested
// accuracy; it is built once in the constructor and then serves any number of integrals.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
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

    // Several integrals at once, each of them over [a, infinity) with the same omega: f(x, values) writes
    // the value of integrand q at x into values[q] (an array of N). Each integral takes the very steps
    // integrate() takes for it alone -- its sums get the same terms in the same order -- so results[q]
    // has the bits integrate() gives for integrand q; the integrands are evaluated once at each abscissa
    // that at least one of the integrals still needs.
    template <std::size_t N, class F>
    void integrateTogether(F&& f, std::array<QuadratureResult, N>& results, double a = 0.0, double omega = 1.0) const;

    const DETable& table() const { return table_; }

    // The most distinct abscissae that the integrals on this table can visit, all of them together: the
    // mesh's nodes up to the end of its last block, the partners of each block's node pairs, and per
    // block the point after its pairs and every term of every pass of the tail correction.
    std::size_t mostAbscissae() const;

private:
    DETable table_;
};

// The integration itself is a template, so that the integrand's call can be compiled into its loop.
template <class F>
QuadratureResult OscillatoryDEQuadrature::integrate(F&& f, double a, double omega) const {
    const std::vector<DETable::Node>& nodes = table_.nodes;
    const std::vector<DETable::TailTerm>& tail = table_.tail;
    const int ntail = static_cast<int>(tail.size());
    const int nk = table_.levelNodes;
    const int lmax = table_.tailPasses;
    const double eps = table_.eps;
    const double per = 1 / std::fabs(omega);
    const double w02 = 2 * nodes[0].weight;
    const double perw = per * w02;

    const double fc = f(a + nodes[0].x * per);
    double ir = fc * nodes[0].errorWeight;
    double i = fc * nodes[0].weight;
    double err = std::fabs(i);
    double errh = 0;
    double errd = 0;
    double h = 2;
    int m = 1;
    int k = 0;  // first node of the current level, less one
    int jm = 0;
    double fm = 0;
    double fp = 0;
    // Node j of the mesh and its partner perw tk beyond it: f at both, added with their weights to the
    // sums i and ir; fm and fp keep the weighted values.
    const auto addNodePair = [&](int j, double tk) __attribute__((always_inline)) {
        const DETable::Node& node = nodes[static_cast<std::size_t>(j)];
        const double xa = per * node.x;
        fm = f(a + xa);
        fp = f(a + xa + perw * tk);
        ir = ir + (fm + fp) * node.errorWeight;
        fm = fm * node.weight;
        fp = fp * (w02 - node.weight);
        i = i + fm + fp;
    };
    do {
        const double iback = i;
        const double irback = ir;
        double t = h / 2;
        do {
            double tk;
            int j;
            if (k == 0) {
                // First level: both ends of every node pair, and the threshold of the error test.
                tk = 1;
                k = k + nk;
                j = 0;
                do {
                    j = j + 1;
                    addNodePair(j, tk);
                    err = err + std::fabs(fm) + std::fabs(fp);
                    tk = tk + 1;
                } while (nodes[static_cast<std::size_t>(j)].x > eps && j < k);
                errh = err * table_.convergenceFactor;
                err = err * eps;
                jm = j;
            } else {
                tk = t;
                for (j = k + 1; j <= k + jm; j += 1) {
                    addNodePair(j, tk);
                    tk = tk + 1;
                }
                j = k + jm;
                k = k + nk;
            }
            while (std::fabs(fm) > err && j < k) {
                j = j + 1;
                const DETable::Node& node = nodes[static_cast<std::size_t>(j)];
                fm = f(a + per * node.x);
                ir = ir + fm * node.errorWeight;
                fm = fm * node.weight;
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
                    s2 = fm * tail[0].errorWeight;
                    for (int n = 1; n < ntail; ++n) {
                        tk = tk + 1;
                        fm = f(a + perw * tk);
                        s0 = s0 + fm;
                        s1 = s1 + fm * tail[static_cast<std::size_t>(n)].weight;
                        s2 = s2 + fm * tail[static_cast<std::size_t>(n)].errorWeight;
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
    } while (errd > errh && 2 * k <= table_.lastNode);

    QuadratureResult result;
    result.value = i * h * per;
    if (errd > errh) {
        result.error = -errd * per;
    } else {
        result.error = err * per * m / 2;
    }
    return result;
}

// integrate() for N integrals in step. Every integral has its own sums and error thresholds (a lane);
// the mesh walk (levels, blocks, node pairs, the partners' tk) is the same for all, as it depends on the
// table alone. Where integrate() goes on or stops on a test of its own sums -- the nodes beyond a
// block's pairs, the passes of the tail correction, the next level -- each lane takes its own branch,
// and the abscissae are visited while at least one lane is on them. The node pairs update every lane,
// also those whose integral has ended: their sums are not read any more, and the loop stays straight.
template <std::size_t N, class F>
void OscillatoryDEQuadrature::integrateTogether(F&& f, std::array<QuadratureResult, N>& results, double a,
                                                double omega) const {
    static_assert(N >= 1 && N <= 255);
    using Values = std::array<double, N>;
    using Lanes = std::array<std::uint8_t, N>;
    const std::vector<DETable::Node>& nodes = table_.nodes;
    const std::vector<DETable::TailTerm>& tail = table_.tail;
    const int ntail = static_cast<int>(tail.size());
    const int nk = table_.levelNodes;
    const int lmax = table_.tailPasses;
    const double eps = table_.eps;
    const double per = 1 / std::fabs(omega);
    const double w02 = 2 * nodes[0].weight;
    const double perw = per * w02;

    // The sums and thresholds of every lane, named as in integrate().
    Values i, ir, err, errh, errd, fm, fp, iback, irback, s0, s1, s2;
    Values v;  // the integrands at one abscissa
    Lanes live{};  // the lanes still refining, in order
    std::size_t nlive = 0;

    f(a + nodes[0].x * per, v);
    for (std::size_t q = 0; q < N; ++q) {
        const double fc = v[q];
        ir[q] = fc * nodes[0].errorWeight;
        i[q] = fc * nodes[0].weight;
        err[q] = std::fabs(i[q]);
        errh[q] = 0;
        errd[q] = 0;
        fm[q] = 0;
        fp[q] = 0;
        live[nlive++] = static_cast<std::uint8_t>(q);
    }
    double h = 2;
    int m = 1;
    int k = 0;
    int jm = 0;
    // The integrands at the abscissae of a block whose abscissae are known before any of its values:
    // the node pairs of a level, the terms of a pass of the tail correction. They are evaluated in the
    // order integrate() meets them, all before the sums take them, so that the evaluations, which do
    // not depend on each other, overlap.
    const std::unique_ptr<Values[]> block(new Values[2 * static_cast<std::size_t>(std::max(nk, ntail))]);  // not cleared
    // The integrands at nodes first .. first + count - 1, each followed by its partner perw tk beyond
    // it, tk counting on by one from the tk given; returns the tk after the last pair.
    const auto evaluatePairs = [&](int first, int count, double tk) {
        for (int n = 0; n < count; ++n) {
            const double xa = per * nodes[static_cast<std::size_t>(first + n)].x;
            f(a + xa, block[2 * static_cast<std::size_t>(n)]);
            f(a + xa + perw * tk, block[2 * static_cast<std::size_t>(n) + 1]);
            tk = tk + 1;
        }
        return tk;
    };
    // Node j and its partner, their values the n-th pair of the block.
    const auto addNodePairs = [&](int j, int n) __attribute__((always_inline)) {
        const DETable::Node& node = nodes[static_cast<std::size_t>(j)];
        const Values& at = block[2 * static_cast<std::size_t>(n)];
        const Values& partner = block[2 * static_cast<std::size_t>(n) + 1];
        const double ew = node.errorWeight, w = node.weight, wp = w02 - node.weight;
        for (std::size_t q = 0; q < N; ++q) {
            ir[q] = ir[q] + (at[q] + partner[q]) * ew;
            fm[q] = at[q] * w;
            fp[q] = partner[q] * wp;
            i[q] = i[q] + fm[q] + fp[q];
        }
    };
    while (nlive > 0) {
        iback = i;
        irback = ir;
        double t = h / 2;
        do {
            double tk;
            int j;
            if (k == 0) {
                tk = 1;
                k = k + nk;
                // The pairs go on while the node lies above eps, within the level: the table decides.
                int pairs = 1;
                while (nodes[static_cast<std::size_t>(pairs)].x > eps && pairs < k) ++pairs;
                tk = evaluatePairs(1, pairs, tk);
                for (j = 1; j <= pairs; ++j) {
                    addNodePairs(j, j - 1);
                    for (std::size_t q = 0; q < N; ++q) err[q] = err[q] + std::fabs(fm[q]) + std::fabs(fp[q]);
                }
                j = pairs;
                for (std::size_t q = 0; q < N; ++q) {
                    errh[q] = err[q] * table_.convergenceFactor;
                    err[q] = err[q] * eps;
                }
                jm = j;
            } else {
                tk = evaluatePairs(k + 1, jm, t);
                for (j = k + 1; j <= k + jm; j += 1) addNodePairs(j, j - k - 1);
                j = k + jm;
                k = k + nk;
            }
            // The nodes beyond the pairs, for the lanes whose last term is still above their threshold.
            Lanes on{};
            std::size_t non = 0;
            for (std::size_t u = 0; u < nlive; ++u)
                if (std::fabs(fm[live[u]]) > err[live[u]]) on[non++] = live[u];
            while (non > 0 && j < k) {
                j = j + 1;
                const DETable::Node& node = nodes[static_cast<std::size_t>(j)];
                f(a + per * node.x, v);
                std::size_t kept = 0;
                for (std::size_t u = 0; u < non; ++u) {
                    const std::size_t q = on[u];
                    fm[q] = v[q];
                    ir[q] = ir[q] + fm[q] * node.errorWeight;
                    fm[q] = fm[q] * node.weight;
                    i[q] = i[q] + fm[q];
                    if (std::fabs(fm[q]) > err[q]) on[kept++] = static_cast<std::uint8_t>(q);
                }
                non = kept;
            }
            f(a + perw * tk, v);
            non = 0;
            for (std::size_t u = 0; u < nlive; ++u) {
                const std::size_t q = live[u];
                fm[q] = v[q];
                s2[q] = w02 * fm[q];
                i[q] = i[q] + s2[q];
                if (std::fabs(fp[q]) > err[q] || std::fabs(s2[q]) > err[q]) on[non++] = static_cast<std::uint8_t>(q);
            }
            // Tail correction on the zeros of the oscillation, pass by pass, for the lanes that need it.
            for (int l = 1; non > 0; ++l) {
                for (std::size_t u = 0; u < non; ++u) {
                    const std::size_t q = on[u];
                    s0[q] = 0;
                    s1[q] = 0;
                    s2[q] = fm[q] * tail[0].errorWeight;
                }
                for (int nt = 1; nt < ntail; ++nt) {
                    tk = tk + 1;
                    f(a + perw * tk, block[static_cast<std::size_t>(nt)]);
                }
                for (int nt = 1; nt < ntail; ++nt) {
                    const Values& at = block[static_cast<std::size_t>(nt)];
                    const DETable::TailTerm& term = tail[static_cast<std::size_t>(nt)];
                    for (std::size_t u = 0; u < non; ++u) {
                        const std::size_t q = on[u];
                        fm[q] = at[q];
                        s0[q] = s0[q] + fm[q];
                        s1[q] = s1[q] + fm[q] * term.weight;
                        s2[q] = s2[q] + fm[q] * term.errorWeight;
                    }
                }
                std::size_t kept = 0;
                for (std::size_t u = 0; u < non; ++u) {
                    const std::size_t q = on[u];
                    if (s2[q] <= err[q] || l >= lmax) {
                        i[q] = i[q] + s1[q];
                        if (s2[q] > err[q]) err[q] = s2[q];
                    } else {
                        i[q] = i[q] + w02 * s0[q];
                        on[kept++] = static_cast<std::uint8_t>(q);
                    }
                }
                non = kept;
            }
            t = t + h;
        } while (t < 1);
        for (std::size_t q = 0; q < N; ++q) {
            if (m == 1) {
                errd[q] = 1 + 2 * errh[q];
            } else {
                errd[q] = h * (std::fabs(i[q] - 2 * iback[q]) + std::fabs(ir[q] - 2 * irback[q]));
            }
        }
        h = h / 2;
        m = m * 2;
        // The lanes whose refinement ends here, with their results.
        std::size_t kept = 0;
        for (std::size_t u = 0; u < nlive; ++u) {
            const std::size_t q = live[u];
            if (errd[q] > errh[q] && 2 * k <= table_.lastNode) {
                live[kept++] = static_cast<std::uint8_t>(q);
                continue;
            }
            QuadratureResult& result = results[q];
            result.value = i[q] * h * per;
            if (errd[q] > errh[q]) {
                result.error = -errd[q] * per;
            } else {
                result.error = err[q] * per * m / 2;
            }
        }
        nlive = kept;
    }
}

}  // namespace torvi
