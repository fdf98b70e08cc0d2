#include "solver/kernel/de_quadrature.h"

#include <algorithm>
#include <cmath>

namespace torvi {

namespace {
constexpr double kPi = 3.141592653589793238;
constexpr double kTwoOverPi = 0.6366197723675814;
}  // namespace

OscillatoryDEQuadrature::OscillatoryDEQuadrature(int lenaw, double tiny, double eps)
    : OscillatoryDEQuadrature(lenaw, tiny, eps, Parameters{}) {}

// The table is first laid out in one array of lenaw numbers as the formula's authors lay it out:
// [0..5] a header (here the named fields of DETable), [6..noff-1] nk0 pairs of tail-correction weights,
// [noff..noff+2] the centre point, then triples (abscissa, weight of the error estimate, weight) level
// by level; then it is taken apart into the tail terms and the nodes.
OscillatoryDEQuadrature::OscillatoryDEQuadrature(int lenaw, double tiny, double eps, const Parameters& prm) {
    std::vector<double> aw(static_cast<std::size_t>(lenaw), 0.0);
    const double tinyln = -std::log(tiny);
    const double epsln = 1 - std::log(prm.efs * eps);
    const double pq = prm.pqoff / epsln;
    const double pp = prm.ppoff - std::log(pq * pq * kTwoOverPi);
    const double ehp = std::exp(2 * pq);
    const double ehm = 1 / ehp;
    table_.tailPasses = prm.lmax;
    table_.eps = eps;
    table_.convergenceFactor = std::sqrt(prm.efs * eps);

    // Binomial weights of the tail correction.
    const int nk0 = 1 + static_cast<int>(prm.enoff * epsln);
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
        }
    } while (2 * k - noff - 3 <= lenaw);

    table_.tail.resize(static_cast<std::size_t>(nk0));
    for (int n = 0; n < nk0; ++n)
        table_.tail[static_cast<std::size_t>(n)] = DETable::TailTerm{aw[6 + 2 * n], aw[7 + 2 * n]};
    const int entries = lenaw - noff;
    table_.nodes.resize(static_cast<std::size_t>((entries + 2) / 3));
    for (int n = 0; 3 * n < entries; ++n) {
        const auto at = [&](int e) { return e < lenaw ? aw[e] : 0.0; };
        table_.nodes[static_cast<std::size_t>(n)] = DETable::Node{at(noff + 3 * n), at(noff + 3 * n + 1), at(noff + 3 * n + 2)};
    }
    table_.levelNodes = nk / 3;
    table_.lastNode = (k - 3 - noff) / 3;
}

std::size_t OscillatoryDEQuadrature::mostAbscissae() const {
    // The walk of integrate() as long as no integral converges: its blocks and its node pairs depend
    // on the table alone.
    const std::vector<DETable::Node>& nodes = table_.nodes;
    const int nk = table_.levelNodes;
    if (nodes.empty() || nk <= 0) return nodes.size();
    int jm = 0;
    do {
        jm = jm + 1;
    } while (jm < static_cast<int>(nodes.size()) - 1 && nodes[static_cast<std::size_t>(jm)].x > table_.eps && jm < nk);
    std::size_t blocks = 0;
    int k = 0;
    double h = 2;
    do {
        double t = h / 2;
        do {
            k = k + nk;
            ++blocks;
            t = t + h;
        } while (t < 1);
        h = h / 2;
    } while (2 * k <= table_.lastNode);
    const std::size_t tailTerms = table_.tail.empty() ? 0 : table_.tail.size() - 1;
    const std::size_t perBlock = static_cast<std::size_t>(jm) + 1 + static_cast<std::size_t>(table_.tailPasses) * tailTerms;
    return std::min(nodes.size(), static_cast<std::size_t>(k) + 1) + blocks * perBlock;
}

}  // namespace torvi
