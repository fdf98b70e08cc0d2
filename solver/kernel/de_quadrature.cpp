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

QuadratureResult OscillatoryDEQuadrature::integrate(IntegrandRef f, double a, double omega) const {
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
                    const double xa = per * aw[j];
                    fm = f(a + xa);
                    fp = f(a + xa + perw * tk);
                    ir = ir + (fm + fp) * aw[j + 1];
                    fm = fm * aw[j + 2];
                    fp = fp * (w02 - aw[j + 2]);
                    i = i + fm + fp;
                    err = err + std::fabs(fm) + std::fabs(fp);
                    tk = tk + 1;
                } while (aw[j] > eps && j < k);
                errh = err * aw[5];
                err = err * eps;
                jm = j - noff;
            } else {
                tk = t;
                for (j = k + 3; j <= k + jm; j += 3) {
                    const double xa = per * aw[j];
                    fm = f(a + xa);
                    fp = f(a + xa + perw * tk);
                    ir = ir + (fm + fp) * aw[j + 1];
                    fm = fm * aw[j + 2];
                    fp = fp * (w02 - aw[j + 2]);
                    i = i + fm + fp;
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
