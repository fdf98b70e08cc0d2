// What the vertical and the horizontal layer system share: the layers of the structure, the product of
// the layers' transfer matrices from the bottom layer up to the surface, and the way back down to the
// point's layer. N is the size of the system's state vector (4 or 6).
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "solver/kernel/small_matrix.h"
#include "solver/model/solver_tables.h"

namespace torvi {

template <int N>
class LayerTransferChain {
public:
    using Matrix = SquareMatrix<N>;

    LayerTransferChain(const LayerTable& layers, int NL)
        : NL_(NL),
          E_(layers.E.begin(), layers.E.begin() + NL),
          MU_(layers.MU.begin(), layers.MU.begin() + NL),
          H_(layers.H.begin(), layers.H.begin() + (NL - 1)),
          h_(H_.size()),
          T_(static_cast<std::size_t>(NL)),
          U_(static_cast<std::size_t>(NL)) {}

    int NL() const { return NL_; }
    // Young's modulus, Poisson ratio and thickness of layer k (1-based; the bottom layer has no thickness).
    double E(int k) const { return E_[at(k)]; }
    double MU(int k) const { return MU_[at(k)]; }
    double H(int k) const { return H_[at(k)]; }
    // H(k) / ALOAD of the last load scale() was given: the thickness in the lengths of the system.
    double h(int k) const { return h_[at(k)]; }

    // Forms h(k) for the load radius ALOAD, unless they are those of the last call.
    void scale(double ALOAD) {
        if (ALOAD == hALOAD_) return;
        for (int k = 1; k <= NL_ - 1; ++k) h_[at(k)] = H_[at(k)] / ALOAD;
        hALOAD_ = ALOAD;
    }

    // The surface state matrix T(1) ... T(NL-1) W of a structure whose bottom-layer matrix is W (W itself
    // for one layer), with T(k) = transfer(k, m, h(k), MU(k), E(k), KSLIP(k)). Keeps the product
    // T(LAYP+1) ... T(NL-1) for below(). Of the product with W only the entries in the given rows and
    // columns are formed (the others are 0), and of T(1) ... T(NL-1) only those rows; W itself is
    // returned whole.
    template <std::size_t R, std::size_t C, class Transfer>
    Matrix surface(double m, int LAYP, double ALOAD, const std::vector<double>& KSLIP, const Matrix& W,
                   const std::array<int, R>& rows, const std::array<int, C>& columns, Transfer&& transfer) {
        scale(ALOAD);
        if (NL_ == 1) return W;
        for (int k = NL_ - 1; k >= 2; --k) T_[at(k)] = transfer(k, m, h_[at(k)], MU_[at(k)], E_[at(k)], KSLIP[at(k)]);
        // T(1) is read only here, and only in the given rows: the others are never formed.
        const Matrix T1 = transfer(1, m, h_[at(1)], MU_[at(1)], E_[at(1)], KSLIP[at(1)]);
        if (NL_ == 2) return productBlock(T1, W, rows, columns);
        Matrix S = T_[at(NL_ - 1)];
        for (int k = NL_ - 2; k >= 2; --k) {
            S = productRows(T_[at(k)], S, allIndices<N>());
            if (k == LAYP + 1) U_[at(LAYP)] = S;
        }
        return productBlock(productRows(T1, S, rows), W, rows, columns);
    }

    // T(LAYP+1) ... T(NL-1) of the last surface(), for LAYP < NL (the identity for LAYP = NL-1).
    const Matrix& below(int LAYP) const {
        if (LAYP == NL_ - 1) return identity_;
        if (LAYP == NL_ - 2) return T_[at(LAYP + 1)];
        return U_[at(LAYP)];
    }

    // exp(-m d), d the depth of the top of layer LAYP over ALOAD (1 for the first layer): the factor of
    // the coefficients of layer LAYP.
    double topFactor(double m, int LAYP, double ALOAD) const {
        double f = 1;
        if (LAYP != 1) {
            double D = 0;
            for (int j = 1; j <= LAYP - 1; ++j) D = D + (ALOAD == hALOAD_ ? h_[at(j)] : H_[at(j)] / ALOAD);
            f = std::exp(-m * D);
        }
        return f;
    }

private:
    static std::size_t at(int k) { return static_cast<std::size_t>(k - 1); }

    int NL_;
    std::vector<double> E_, MU_, H_;
    std::vector<double> h_;  // H(k) / hALOAD_
    double hALOAD_ = std::nan("");
    std::vector<Matrix> T_;  // transfer matrix of layer k (entry k-1), k = 2..NL-1
    Matrix identity_ = Matrix::identity();
    std::vector<Matrix> U_;  // T(k+1) ... T(NL-1), kept for k = LAYP when LAYP <= NL-3
};

}  // namespace torvi
