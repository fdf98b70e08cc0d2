#include "solver/kernel/de_quadrature.h"

#include <cmath>

namespace torvi {

namespace {
constexpr double kPi = 3.141592653589793238;
constexpr double kTwoOverPi = 0.6366197723675814;
}  // namespace

OscillatoryDEQuadrature::OscillatoryDEQuadrature(int lenaw, double tiny, double eps)
    : OscillatoryDEQuadrature(lenaw, tiny, eps, Parameters{}) {}

// Table layout: [0] last usable index, [1] nk0, [2] nk (entries of one mesh level), [3] lmax, [4] eps,
// [5] sqrt(efs*eps), [6..noff-1] nk0 pairs of tail-correction weights, [noff..noff+2] centre point,
// then triples (abscissa factor, weight of the error estimate, weight) level by level.
OscillatoryDEQuadrature::OscillatoryDEQuadrature(int lenaw, double tiny, double eps, const Parameters& prm)
    : aw_(static_cast<std::size_t>(lenaw), 0.0) {
    std::vector<double>& aw = aw_;
    const double tinyln = -std::log(tiny);
    const double epsln = 1 - std::log(prm.efs * eps);
    const double pq = prm.pqoff / epsln;
    const double pp = prm.ppoff - std::log(pq * pq * kTwoOverPi);
    const double ehp = std::exp(2 * pq);
    const double ehm = 1 / ehp;
    aw[3] = prm.lmax;
    aw[4] = eps;
    aw[5] = std::sqrt(prm.efs * eps);

    // Binomial weights of the tail correction.
    const int nk0 = 1 + static_cast<int>(prm.enoff * epsln);
    aw[1] = nk0;
    const int noff = 2 * nk0 + 6;
    double wg = 0;
    double xw = 1;
    for (int k = 1; k <= nk0; ++k) {
        wg = wg + xw;
        aw[noff - 2 * k] = wg;
        aw[noff - 2 * k + 1] = xw;
        xw = xw * (nk0 - k) / k;
    }
    wg = kPi / wg;
    for (int k = 6; k <= noff - 1; ++k) aw[k] = aw[k] * wg;

    // Centre point.
    xw = std::exp(pp - kPi / 2);
    aw[noff] = std::sqrt(xw * kPi / 2);
    aw[noff + 1] = xw * pq;
    aw[noff + 2] = kPi / 2;

    // Mesh levels: the first level fixes nk, every later level fills the midpoints of the previous one.
    double h = 2;
    int nk = 0;
    int k = noff + 3;
    int j = k;
    do {
        double t = h / 2;
        do {
            double em = std::exp(2 * pq * t);
            double ep = kPi / 4 * em;
            em = kPi / 4 / em;
            double tk = t;
            j = k;
            do {
                xw = std::exp(pp - ep - em);
                wg = std::sqrt(kTwoOverPi * xw + tk * tk);
                const double xa = xw / (tk + wg);
                wg = (pq * xw * (ep - em) + xa) / wg;
                aw[j] = xa;
                aw[j + 1] = xw * pq;
                aw[j + 2] = wg;
                ep = ep * ehp;
                em = em * ehm;
                tk = tk + 1;
                j = j + 3;
            } while (ep < tinyln && j <= lenaw - 3);
            t = t + h;
            k = k + nk;
        } while (t < 1);
        h = h / 2;
        if (nk == 0) {
            if (j > lenaw - 6) j = j - 3;
            nk = j - noff;
            k = k + nk;
            aw[2] = nk;
        }
    } while (2 * k - noff - 3 <= lenaw);
    aw[0] = k - 3;
}


}  // namespace torvi
