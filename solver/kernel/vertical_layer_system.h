// The layered system under the vertical part of a circular load, for one wave number m.
//
// In every layer the axisymmetric solution is a combination of four basic solutions (two decaying and two
// growing with depth). The state vector (U, W, Sigma, T) -- radial and vertical displacement, vertical
// normal and shear stress amplitudes -- at local depth z of a layer is S(z) c. The system is solved by
// transfer matrices from the bottom layer up to the surface, a 2 x 2 solve for the two decaying
// coefficients of the bottom layer, and the transfer back down to the point's layer. Every transfer
// matrix and scaled inverse carries the factor exp(-m h) of its layer, so no entry grows with m h.
//
// Reference: D. M. Burmister, "The general theory of stresses and displacements in layered systems",
// J. Appl. Phys. 16 (1945) 89-94, 126-127, 296-302.
//
// All lengths are divided by the load radius; depths are measured from the top of the layer.
#pragma once

#include <array>
#include <vector>

#include "solver/kernel/layer_transfer_chain.h"
#include "solver/kernel/small_matrix.h"
#include "solver/kernel/stable_layer_recursion.h"
#include "solver/model/solver_tables.h"

namespace torvi {

class VerticalLayerSystem {
public:
    using Coefficients = std::array<double, 4>;

    VerticalLayerSystem(const LayerTable& layers, int NL);

    // MATRIX2 then FIX2: the coefficients c1..c4 (CV1..CV4) of layer LAYP at wave number m, for the
    // prescribed vertical normal-stress amplitude p at the surface (zero shear at the surface).
    // KSLIP holds the slip compliances of layers 1..NL.
    Coefficients solve(double m, int LAYP, double ALOAD, double p, const std::vector<double>& KSLIP);

    // The same coefficients from the recursion with decaying exponentials only (stable_layer_recursion.h).
    Coefficients solveStable(double m, int LAYP, double ALOAD, double p, const std::vector<double>& KSLIP);

    // solve() where the product of the transfer matrices keeps its precision, solveStable() elsewhere: the
    // two are compared by the states they give at the faces of the layer (face_state_agreement.h), and
    // solve() is kept when they agree to kAgreement (or when the recursion has no finite value). So the
    // values of solve() stay wherever they hold their precision, to two digits beyond the printed five.
    Coefficients solveKeepingPrecision(double m, int LAYP, double ALOAD, double p, const std::vector<double>& KSLIP);
    static constexpr double kAgreement = 1e-7;

    // State matrix S(z) (PROD5).
    static Matrix4 stateMatrix(double m, double z, double nu, double E);
    // S(z) with the exponentials e+ = exp(m z) and e- = exp(-m z) given (ep, em).
    static Matrix4 stateMatrix(double m, double z, double nu, double E, double ep, double em);
    // Scaled inverse exp(-m h) S(h)^-1 at the bottom of a layer (PROD6).
    static Matrix4 scaledInverse(double m, double h, double nu, double E);
    // Bottom-layer matrix J(K) S(0) (PROD7).
    static Matrix4 bottomMatrix(double m, double nu, double E, double K);
    // Layer transfer matrix with slip J(K) exp(-m h) S(0) S(h)^-1 in closed form (PROD8).
    static Matrix4 transferMatrix(double m, double h, double nu, double E, double K);

private:
    struct Bottom {
        double X = 0.0, Y = 0.0;
        Matrix4 W;
    };
    Bottom MATRIX2(double m, int LAYP, double ALOAD, double p, const std::vector<double>& KSLIP);
    Coefficients FIX2(double m, int LAYP, double ALOAD, const Bottom& bottom) const;

    LayerTransferChain<4> chain_;  // the transfer matrices TV(k)
    StableLayerRecursion stable_;
};

}  // namespace torvi
