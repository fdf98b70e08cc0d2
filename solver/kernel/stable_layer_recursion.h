// The layered system solved with decaying exponentials only, for one wave number m.
//
// The product of the layers' transfer matrices loses its digits when several thick layers of very
// different stiffness lie on each other: its columns grow nearly parallel as m grows. Here the solutions
// of every layer that decay with depth are referred to the layer's top and those that grow with depth to
// its bottom, so that every exponential is exp(-m d) with d the distance to the nearer face. From the
// subgrade up, one small linear solve per interface gives, for each layer k, the growing coefficients
// as R(k) times its decaying ones (what the layers below reflect) and the decaying coefficients of layer
// k+1 as X(k) times them (what passes down). At the surface the prescribed tractions fix the decaying
// coefficients of layer 1, and the X(k) carry them down to the point's layer.
//
// The coupled part (U, W, Sigma, T) has two solutions of each kind per layer, the antiplane pair
// (Psi, Phi) of the horizontal system one. The coefficients are returned in the form of the state
// matrices of the vertical and horizontal layer systems (the true coefficients in the layer's own depth).
//
// Reference: B. L. N. Kennett, "Seismic Wave Propagation in Stratified Media", Cambridge University Press
// (1983), ch. 6 (reflection and transmission matrices built up layer by layer).
//
// All lengths are divided by the load radius; depths are measured from the top of the layer.
#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "solver/kernel/layer_factors.h"
#include "solver/model/solver_tables.h"

namespace torvi {

class StableLayerRecursion {
public:
    StableLayerRecursion(const LayerTable& layers, int NL);

    // c1..c4 of layer LAYP for the surface tractions Sigma = sigma and T = tau. KSLIP holds the slip
    // compliances of layers 1..NL (the one of the interface at each layer's top).
    std::array<double, 4> coupled(double m, int LAYP, double ALOAD, double sigma, double tau,
                                  const std::vector<double>& KSLIP);
    // The same with the subgrade's two decaying solutions given: columns 1 and 2 of its bottom-layer matrix
    // J(K) S(0) (VerticalLayerSystem::bottomMatrix), 4 x 2, row by row.
    std::array<double, 4> coupled(double m, int LAYP, double ALOAD, double sigma, double tau,
                                  const std::vector<double>& KSLIP, const std::array<double, 8>& subgrade);

    // c5, c6 of layer LAYP for the surface amplitude Phi = phi of the antiplane pair.
    std::array<double, 2> antiplane(double m, int LAYP, double ALOAD, double phi, const std::vector<double>& KSLIP);

private:
    // H(k) / ALOAD, formed once per load radius.
    const std::vector<double>& scaled(double ALOAD);

    using Block = std::array<double, 4>;  // 2 x 2, row by row

    int NL_;
    std::vector<double> E_, MU_, H_;
    std::vector<LayerFactors> F_;  // of layer k
    std::vector<double> h_;        // H(k) / hALOAD_
    double hALOAD_ = std::nan("");
    std::vector<Block> R_, X_;                          // coupled part, entry k-1 for layer k = 1..NL-1
    std::vector<double> r_, x_;                         // antiplane pair
    std::vector<double> e_;                             // exp(-m h) of layer k at the last m and ALOAD
    double em_ = std::nan(""), eALOAD_ = std::nan("");  // those m and ALOAD
};

}  // namespace torvi
