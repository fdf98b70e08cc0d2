#include "solver/kernel/de_quadrature.h"

#include <cmath>
#include <utility>
#include <vector>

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
namespace {

// The numbers of the variable transformation and of the layout that the steps below share.
struct TableLayout {
    double tinyln = 0;  // -ln(tiny): the mesh of a level ends where the transformation underflows
    double pq = 0;      // mesh parameters of the transformation
    double pp = 0;
    double ehp = 0;  // exp(2 pq) and its inverse: the step of the transformation from node to node
    double ehm = 0;
    int nk0 = 0;   // terms of the tail correction
    int noff = 0;  // start of the centre point in the array
};

TableLayout tableLayout(double tiny, double eps, const OscillatoryDEQuadrature::Parameters& prm) {
    TableLayout l;
    l.tinyln = -std::log(tiny);
    const double epsln = 1 - std::log(prm.efs * eps);
    l.pq = prm.pqoff / epsln;
    l.pp = prm.ppoff - std::log(l.pq * l.pq * kTwoOverPi);
    l.ehp = std::exp(2 * l.pq);
    l.ehm = 1 / l.ehp;
    l.nk0 = 1 + static_cast<int>(prm.enoff * epsln);
    l.noff = 2 * l.nk0 + 6;
    return l;
}

// Binomial weights of the tail correction, scaled to a sum of pi.
void layOutTailWeights(const TableLayout& l, std::vector<double>& aw) {
    double wg = 0;
    double xw = 1;
    for (int k = 1; k <= l.nk0; ++k) {
        wg = wg + xw;
        aw[l.noff - 2 * k] = wg;
        aw[l.noff - 2 * k + 1] = xw;
        xw = xw * (l.nk0 - k) / k;
    }
    wg = kPi / wg;
    for (int k = 6; k <= l.noff - 1; ++k) aw[k] = aw[k] * wg;
}

void layOutCentrePoint(const TableLayout& l, std::vector<double>& aw) {
    const double xw = std::exp(l.pp - kPi / 2);
    aw[l.noff] = std::sqrt(xw * kPi / 2);
    aw[l.noff + 1] = xw * l.pq;
    aw[l.noff + 2] = kPi / 2;
}

// The triples of one run of nodes from j on, their transformation parameter counting on by one from t,
// until the transformation underflows or the array ends. Returns the entry after the last triple.
int layOutNodeRun(const TableLayout& l, std::vector<double>& aw, int j, double t) {
    const int lenaw = static_cast<int>(aw.size());
    double em = std::exp(2 * l.pq * t);
    double ep = kPi / 4 * em;
    em = kPi / 4 / em;
    double tk = t;
    do {
        const double xw = std::exp(l.pp - ep - em);
        double wg = std::sqrt(kTwoOverPi * xw + tk * tk);
        const double xa = xw / (tk + wg);
        wg = (l.pq * xw * (ep - em) + xa) / wg;
        aw[j] = xa;
        aw[j + 1] = xw * l.pq;
        aw[j + 2] = wg;
        ep = ep * l.ehp;
        em = em * l.ehm;
        tk = tk + 1;
        j = j + 3;
    } while (ep < l.tinyln && j <= lenaw - 3);
    return j;
}

// Mesh levels: the first level fixes nk (entries of one level), every later level fills the midpoints
// of the previous one. Returns nk and k, the entry after the last level's last block.
std::pair<int, int> layOutMeshLevels(const TableLayout& l, std::vector<double>& aw) {
    const int lenaw = static_cast<int>(aw.size());
    double h = 2;
    int nk = 0;
    int k = l.noff + 3;
    int j = k;
    do {
        double t = h / 2;
        do {
            j = layOutNodeRun(l, aw, k, t);
            t = t + h;
            k = k + nk;
        } while (t < 1);
        h = h / 2;
        if (nk == 0) {
            if (j > lenaw - 6) j = j - 3;
            nk = j - l.noff;
            k = k + nk;
        }
    } while (2 * k - l.noff - 3 <= lenaw);
    return {nk, k};
}

}  // namespace

OscillatoryDEQuadrature::OscillatoryDEQuadrature(int lenaw, double tiny, double eps, const Parameters& prm) {
    std::vector<double> aw(static_cast<std::size_t>(lenaw), 0.0);
    const TableLayout l = tableLayout(tiny, eps, prm);
    table_.tailPasses = prm.lmax;
    table_.eps = eps;
    table_.convergenceFactor = std::sqrt(prm.efs * eps);
    layOutTailWeights(l, aw);
    layOutCentrePoint(l, aw);
    const auto [nk, k] = layOutMeshLevels(l, aw);
    takeApart(aw, l.nk0, l.noff, nk, k);
}

void OscillatoryDEQuadrature::takeApart(const std::vector<double>& aw, int nk0, int noff, int nk, int k) {
    const int lenaw = static_cast<int>(aw.size());
    table_.tail.resize(static_cast<std::size_t>(nk0));
    for (int n = 0; n < nk0; ++n)
        table_.tail[static_cast<std::size_t>(n)] = DETable::TailTerm{aw[6 + 2 * n], aw[7 + 2 * n]};
    const int entries = lenaw - noff;
    table_.nodes.resize(static_cast<std::size_t>((entries + 2) / 3));
    for (int n = 0; 3 * n < entries; ++n) {
        const auto at = [&](int e) { return e < lenaw ? aw[e] : 0.0; };
        table_.nodes[static_cast<std::size_t>(n)] =
            DETable::Node{at(noff + 3 * n), at(noff + 3 * n + 1), at(noff + 3 * n + 2)};
    }
    table_.levelNodes = nk / 3;
    table_.lastNode = (k - 3 - noff) / 3;
}

}  // namespace torvi
