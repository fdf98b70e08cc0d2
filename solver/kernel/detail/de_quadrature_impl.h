// The integration of OscillatoryDEQuadrature (de_quadrature.h, which includes this file after its
// class): the walk of one integral over the table, and the walk of several integrals in step.
//
// A walk goes level by level over the mesh; each level is made of blocks, and each block of a run of
// node pairs (a node and its partner perw tk beyond it), the nodes beyond the pairs while their terms
// are still above the threshold, the point after the pairs, and where that point's term or the last
// partner's is still above the threshold, the tail correction on the zeros of the oscillation. The
// level's error estimate then decides whether the next level, of the midpoints, is walked.
//
// Every step is forced inline: the steps share the walk's sums, which stay in registers only when the
// whole walk is one function, and the integrand's call is compiled into it. The steps keep the operations
// of the formula in their order, so that each sum gets the same terms in the same order as the formula's
// own loop (the build contracts no operations), and a result has the same bits however it is walked.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace torvi::detail {

// What every walk over a table reads: its parts, the scale of the oscillation (per = 1 / |omega|, w02
// twice the centre point's weight, perw = per w02) and the lower limit a; and where the walk stands on
// the mesh: the step h of the current level, m = 2 / h, k the node before the current block and jm the
// node pairs of a block.
struct DEMeshWalk {
    const DETable& table;
    const std::vector<DETable::Node>& nodes;
    const std::vector<DETable::TailTerm>& tail;
    const int ntail;
    const int nk;
    const int lmax;
    const double eps;
    const double a;
    const double per;
    const double w02;
    const double perw;
    double h = 2;
    int m = 1;
    int k = 0;  // first node of the current level, less one
    int jm = 0;

    DEMeshWalk(const DETable& t, double lower, double omega)
        : table(t),
          nodes(t.nodes),
          tail(t.tail),
          ntail(static_cast<int>(t.tail.size())),
          nk(t.levelNodes),
          lmax(t.tailPasses),
          eps(t.eps),
          a(lower),
          per(1 / std::fabs(omega)),
          w02(2 * t.nodes[0].weight),
          perw(per * w02) {}

    const DETable::Node& node(int j) const { return nodes[static_cast<std::size_t>(j)]; }

    // The node pairs of the first level go on while the node lies above eps, within the level.
    [[gnu::always_inline]] bool firstLevelGoesOn(int j) const { return node(j).x > eps && j < k; }

    // The walk's end of a level: the next one has half the step.
    [[gnu::always_inline]] void halveStep() {
        h = h / 2;
        m = m * 2;
    }

    // Whether the walk goes on to the next level once a level has left the error estimate errd against
    // the threshold errh.
    [[gnu::always_inline]] bool refines(double errd, double errh) const {
        return errd > errh && 2 * k <= table.lastNode;
    }

    // The result of an integral from its sums at the end of its walk.
    [[gnu::always_inline]] QuadratureResult result(double i, double err, double errd, double errh) const {
        QuadratureResult r;
        r.value = i * h * per;
        if (errd > errh) {
            r.error = -errd * per;
        } else {
            r.error = err * per * m / 2;
        }
        return r;
    }
};

// The level's error estimate: on the first level a value above the threshold, so that the walk goes
// on; later the change of the sums against twice those of the level before.
[[gnu::always_inline]] inline double levelError(const DEMeshWalk& w, double errh, double i, double iback, double ir,
                                                double irback) {
    if (w.m == 1) return 1 + 2 * errh;
    return w.h * (std::fabs(i - 2 * iback) + std::fabs(ir - 2 * irback));
}

// The walk of one integral (integrate()). The sums: i the integral, ir its companion of the error
// estimate; err the threshold of a term, errh the level's convergence threshold, errd its error
// estimate; fm and fp the last weighted terms of a node and of its partner.
template <class F>
class SingleDEWalk {
public:
    SingleDEWalk(const DETable& table, F& f, double a, double omega) : w_(table, a, omega), f_(f) {}

    [[gnu::always_inline]] QuadratureResult run() {
        startAtCentre();
        do {
            const double iback = i_;
            const double irback = ir_;
            double t = w_.h / 2;
            do {
                walkBlock(t);
                t = t + w_.h;
            } while (t < 1);
            errd_ = levelError(w_, errh_, i_, iback, ir_, irback);
            w_.halveStep();
        } while (w_.refines(errd_, errh_));
        return w_.result(i_, err_, errd_, errh_);
    }

private:
    [[gnu::always_inline]] void startAtCentre() {
        const double fc = f_(w_.a + w_.nodes[0].x * w_.per);
        ir_ = fc * w_.nodes[0].errorWeight;
        i_ = fc * w_.nodes[0].weight;
        err_ = std::fabs(i_);
    }

    // One block of the level whose midpoints start at t.
    [[gnu::always_inline]] void walkBlock(double t) {
        int j;
        const double tk = w_.k == 0 ? addFirstLevelPairs(j) : addLevelPairs(t, j);
        addNodesBeyondPairs(j);
        addPointAfterPairs(tk);
    }

    // Node j of the mesh and its partner perw tk beyond it: f at both, added with their weights to the
    // sums i and ir; fm and fp keep the weighted values.
    [[gnu::always_inline]] void addNodePair(int j, double tk) {
        const DETable::Node& node = w_.node(j);
        const double xa = w_.per * node.x;
        fm_ = f_(w_.a + xa);
        fp_ = f_(w_.a + xa + w_.perw * tk);
        ir_ = ir_ + (fm_ + fp_) * node.errorWeight;
        fm_ = fm_ * node.weight;
        fp_ = fp_ * (w_.w02 - node.weight);
        i_ = i_ + fm_ + fp_;
    }

    // First level: both ends of every node pair, and the thresholds of the error tests from the sum of
    // their magnitudes. Returns the tk after the last pair; j becomes the last pair's node.
    [[gnu::always_inline]] double addFirstLevelPairs(int& j) {
        double tk = 1;
        w_.k = w_.k + w_.nk;
        j = 0;
        do {
            j = j + 1;
            addNodePair(j, tk);
            err_ = err_ + std::fabs(fm_) + std::fabs(fp_);
            tk = tk + 1;
        } while (w_.firstLevelGoesOn(j));
        errh_ = err_ * w_.table.convergenceFactor;
        err_ = err_ * w_.eps;
        w_.jm = j;
        return tk;
    }

    // A later level: as many pairs as on the first, their partners from t on.
    [[gnu::always_inline]] double addLevelPairs(double t, int& j) {
        double tk = t;
        for (j = w_.k + 1; j <= w_.k + w_.jm; j += 1) {
            addNodePair(j, tk);
            tk = tk + 1;
        }
        j = w_.k + w_.jm;
        w_.k = w_.k + w_.nk;
        return tk;
    }

    // The nodes beyond the pairs, while the last term is above the threshold, within the block.
    [[gnu::always_inline]] void addNodesBeyondPairs(int j) {
        while (std::fabs(fm_) > err_ && j < w_.k) {
            j = j + 1;
            const DETable::Node& node = w_.node(j);
            fm_ = f_(w_.a + w_.per * node.x);
            ir_ = ir_ + fm_ * node.errorWeight;
            fm_ = fm_ * node.weight;
            i_ = i_ + fm_;
        }
    }

    // The point after the pairs, and the tail correction where it or the last partner is still above the
    // threshold.
    [[gnu::always_inline]] void addPointAfterPairs(double tk) {
        fm_ = f_(w_.a + w_.perw * tk);
        const double s2 = w_.w02 * fm_;
        i_ = i_ + s2;
        if (std::fabs(fp_) > err_ || std::fabs(s2) > err_) correctTail(tk);
    }

    // Tail correction on the zeros of the oscillation: passes of the tail terms from tk on, each pass
    // adding its plain sum while its error term stays above the threshold (at most lmax passes); the last
    // pass adds its weighted sum.
    [[gnu::always_inline]] void correctTail(double tk) {
        int l = 0;
        double s1 = 0;
        double s2 = 0;
        for (;;) {
            l = l + 1;
            double s0 = 0;
            s1 = 0;
            s2 = fm_ * w_.tail[0].errorWeight;
            for (int n = 1; n < w_.ntail; ++n) {
                tk = tk + 1;
                fm_ = f_(w_.a + w_.perw * tk);
                s0 = s0 + fm_;
                s1 = s1 + fm_ * w_.tail[static_cast<std::size_t>(n)].weight;
                s2 = s2 + fm_ * w_.tail[static_cast<std::size_t>(n)].errorWeight;
            }
            if (s2 <= err_ || l >= w_.lmax) break;
            i_ = i_ + w_.w02 * s0;
        }
        i_ = i_ + s1;
        if (s2 > err_) err_ = s2;
    }

    DEMeshWalk w_;
    F& f_;
    double i_ = 0, ir_ = 0, err_ = 0, errh_ = 0, errd_ = 0, fm_ = 0, fp_ = 0;
};

// Lanes of a walk of several integrals: their indices, in order. The loops over them count in a local
// of their own and store the count once at the end: the bytes of the list may alias anything, so a count
// that sits beside them would be read again after every byte written.
template <std::size_t N>
struct DELanes {
    std::array<std::uint8_t, N> lane{};
    std::size_t count = 0;
};

// The arrays of a walk of N integrals: the sums and thresholds of every lane, named as in the walk of one;
// the integrands at one abscissa (v) and those at the abscissae of a block (block, two per node pair).
// Each is an array of its own, declared apart by integrateTogether(), and the walk only refers to them:
// arrays of one object (members of the walk, say) the compiler does not hold apart from each other and
// from the block, and it then neither vectorises nor fuses the loops over the lanes as it does the loops
// over separate arrays; and were v or the block inside the walk, every call of the integrands could
// change the walk's sums as far as the compiler knows.
template <std::size_t N>
struct DELaneArrays {
    using Values = std::array<double, N>;
    Values &i, &ir, &err, &errh, &errd, &fm, &fp, &iback, &irback, &s0, &s1, &s2;
    Values& v;
    Values* block;
};

// The walk of N integrals in step (integrateTogether()). Every integral has its own sums and thresholds
// (a lane), named as in the walk of one; the mesh walk (levels, blocks, node pairs, the partners' tk) is
// the same for all, as it depends on the table alone. Where the walk of one goes on or stops on a test of
// its own sums -- the nodes beyond a block's pairs, the passes of the tail correction, the next level --
// each lane takes its own branch, and the abscissae are visited while at least one lane is on them. The
// node pairs update every lane, also those whose integral has ended: their sums are not read any more,
// and the loop stays straight.
template <std::size_t N, class F>
class LaneDEWalk {
    static_assert(N >= 1 && N <= 255);

public:
    using Values = std::array<double, N>;

    // The values of a block: two per node pair of a level, one per term of the tail correction.
    static std::size_t blockValues(const DETable& table) {
        return 2 * static_cast<std::size_t>(std::max(table.levelNodes, static_cast<int>(table.tail.size())));
    }

    LaneDEWalk(const DETable& table, F& f, double a, double omega, const DELaneArrays<N>& arrays)
        : w_(table, a, omega),
          f_(f),
          i_(arrays.i),
          ir_(arrays.ir),
          err_(arrays.err),
          errh_(arrays.errh),
          errd_(arrays.errd),
          fm_(arrays.fm),
          fp_(arrays.fp),
          iback_(arrays.iback),
          irback_(arrays.irback),
          s0_(arrays.s0),
          s1_(arrays.s1),
          s2_(arrays.s2),
          v_(arrays.v),
          block_(arrays.block) {}

    [[gnu::always_inline]] void run(std::array<QuadratureResult, N>& results) {
        startAtCentre();
        while (live_.count > 0) {
            iback_ = i_;
            irback_ = ir_;
            double t = w_.h / 2;
            do {
                walkBlock(t);
                t = t + w_.h;
            } while (t < 1);
            for (std::size_t q = 0; q < N; ++q)
                errd_[q] = levelError(w_, errh_[q], i_[q], iback_[q], ir_[q], irback_[q]);
            w_.halveStep();
            endConvergedLanes(results);
        }
    }

private:
    [[gnu::always_inline]] void startAtCentre() {
        f_(w_.a + w_.nodes[0].x * w_.per, v_);
        for (std::size_t q = 0; q < N; ++q) {
            const double fc = v_[q];
            ir_[q] = fc * w_.nodes[0].errorWeight;
            i_[q] = fc * w_.nodes[0].weight;
            err_[q] = std::fabs(i_[q]);
            errh_[q] = 0;
            errd_[q] = 0;
            fm_[q] = 0;
            fp_[q] = 0;
            live_.lane[q] = static_cast<std::uint8_t>(q);
        }
        live_.count = N;
    }

    // One block of the level whose midpoints start at t.
    [[gnu::always_inline]] void walkBlock(double t) {
        int j;
        double tk = w_.k == 0 ? addFirstLevelPairs(j) : addLevelPairs(t, j);
        addNodesBeyondPairs(j);
        DELanes<N> on = addPointAfterPairs(tk);
        for (int l = 1; on.count > 0; ++l) tk = tailPass(l, tk, on);
    }

    // The integrands at the abscissae of a block whose abscissae are known before any of its values: the
    // node pairs of a level, the terms of a pass of the tail correction. They are evaluated in the order
    // the walk of one meets them, all before the sums take them, so that the evaluations, which do not
    // depend on each other, overlap.
    //
    // The integrands at nodes first .. first + count - 1, each followed by its partner perw tk beyond it,
    // tk counting on by one from the tk given; returns the tk after the last pair.
    [[gnu::always_inline]] double evaluatePairs(int first, int count, double tk) {
        for (int n = 0; n < count; ++n) {
            const double xa = w_.per * w_.node(first + n).x;
            f_(w_.a + xa, block_[2 * static_cast<std::size_t>(n)]);
            f_(w_.a + xa + w_.perw * tk, block_[2 * static_cast<std::size_t>(n) + 1]);
            tk = tk + 1;
        }
        return tk;
    }

    // Node j and its partner, their values the n-th pair of the block.
    [[gnu::always_inline]] void addNodePairs(int j, int n) {
        const DETable::Node& node = w_.node(j);
        const Values& at = block_[2 * static_cast<std::size_t>(n)];
        const Values& partner = block_[2 * static_cast<std::size_t>(n) + 1];
        const double ew = node.errorWeight, wt = node.weight, wp = w_.w02 - node.weight;
        for (std::size_t q = 0; q < N; ++q) {
            ir_[q] = ir_[q] + (at[q] + partner[q]) * ew;
            fm_[q] = at[q] * wt;
            fp_[q] = partner[q] * wp;
            i_[q] = i_[q] + fm_[q] + fp_[q];
        }
    }

    // First level: the node pairs (as many as the table decides), and the thresholds of every lane.
    // Returns the tk after the last pair; j becomes the last pair's node.
    [[gnu::always_inline]] double addFirstLevelPairs(int& j) {
        w_.k = w_.k + w_.nk;
        int pairs = 1;
        while (w_.firstLevelGoesOn(pairs)) ++pairs;
        const double tk = evaluatePairs(1, pairs, 1);
        for (j = 1; j <= pairs; ++j) {
            addNodePairs(j, j - 1);
            for (std::size_t q = 0; q < N; ++q) err_[q] = err_[q] + std::fabs(fm_[q]) + std::fabs(fp_[q]);
        }
        j = pairs;
        for (std::size_t q = 0; q < N; ++q) {
            errh_[q] = err_[q] * w_.table.convergenceFactor;
            err_[q] = err_[q] * w_.eps;
        }
        w_.jm = j;
        return tk;
    }

    // A later level: as many pairs as on the first, their partners from t on.
    [[gnu::always_inline]] double addLevelPairs(double t, int& j) {
        const int k = w_.k, jm = w_.jm;
        const double tk = evaluatePairs(k + 1, jm, t);
        for (j = k + 1; j <= k + jm; j += 1) addNodePairs(j, j - k - 1);
        j = k + jm;
        w_.k = k + w_.nk;
        return tk;
    }

    // The nodes beyond the pairs, for the lanes whose last term is still above their threshold.
    [[gnu::always_inline]] void addNodesBeyondPairs(int j) {
        DELanes<N> on;
        std::size_t non = 0;
        for (std::size_t u = 0, nlive = live_.count; u < nlive; ++u)
            if (std::fabs(fm_[live_.lane[u]]) > err_[live_.lane[u]]) on.lane[non++] = live_.lane[u];
        while (non > 0 && j < w_.k) {
            j = j + 1;
            const DETable::Node& node = w_.node(j);
            f_(w_.a + w_.per * node.x, v_);
            std::size_t kept = 0;
            for (std::size_t u = 0; u < non; ++u) {
                const std::size_t q = on.lane[u];
                fm_[q] = v_[q];
                ir_[q] = ir_[q] + fm_[q] * node.errorWeight;
                fm_[q] = fm_[q] * node.weight;
                i_[q] = i_[q] + fm_[q];
                if (std::fabs(fm_[q]) > err_[q]) on.lane[kept++] = static_cast<std::uint8_t>(q);
            }
            non = kept;
        }
    }

    // The point after the pairs, for every live lane; returns the lanes that need the tail correction.
    [[gnu::always_inline]] DELanes<N> addPointAfterPairs(double tk) {
        f_(w_.a + w_.perw * tk, v_);
        DELanes<N> on;
        std::size_t non = 0;
        for (std::size_t u = 0, nlive = live_.count; u < nlive; ++u) {
            const std::size_t q = live_.lane[u];
            fm_[q] = v_[q];
            s2_[q] = w_.w02 * fm_[q];
            i_[q] = i_[q] + s2_[q];
            if (std::fabs(fp_[q]) > err_[q] || std::fabs(s2_[q]) > err_[q])
                on.lane[non++] = static_cast<std::uint8_t>(q);
        }
        on.count = non;
        return on;
    }

    // Pass l of the tail correction on the zeros of the oscillation, from tk on, for the lanes `on`;
    // the lanes that need another pass stay in `on`. Returns the tk after the pass's terms.
    [[gnu::always_inline]] double tailPass(int l, double tk, DELanes<N>& on) {
        const std::size_t non = on.count;
        for (std::size_t u = 0; u < non; ++u) {
            const std::size_t q = on.lane[u];
            s0_[q] = 0;
            s1_[q] = 0;
            s2_[q] = fm_[q] * w_.tail[0].errorWeight;
        }
        for (int nt = 1; nt < w_.ntail; ++nt) {
            tk = tk + 1;
            f_(w_.a + w_.perw * tk, block_[static_cast<std::size_t>(nt)]);
        }
        addTailTerms(on.lane, non);
        std::size_t kept = 0;
        for (std::size_t u = 0; u < non; ++u) {
            const std::size_t q = on.lane[u];
            if (s2_[q] <= err_[q] || l >= w_.lmax) {
                i_[q] = i_[q] + s1_[q];
                if (s2_[q] > err_[q]) err_[q] = s2_[q];
            } else {
                i_[q] = i_[q] + w_.w02 * s0_[q];
                on.lane[kept++] = static_cast<std::uint8_t>(q);
            }
        }
        on.count = kept;
        return tk;
    }

    // The tail terms of a pass into the plain sum s0, the weighted sum s1 and the error term s2.
    [[gnu::always_inline]] void addTailTerms(const std::array<std::uint8_t, N>& on, std::size_t non) {
        for (int nt = 1; nt < w_.ntail; ++nt) {
            const Values& at = block_[static_cast<std::size_t>(nt)];
            const DETable::TailTerm& term = w_.tail[static_cast<std::size_t>(nt)];
            for (std::size_t u = 0; u < non; ++u) {
                const std::size_t q = on[u];
                fm_[q] = at[q];
                s0_[q] = s0_[q] + fm_[q];
                s1_[q] = s1_[q] + fm_[q] * term.weight;
                s2_[q] = s2_[q] + fm_[q] * term.errorWeight;
            }
        }
    }

    // The lanes whose refinement ends with this level, with their results; the others go on.
    [[gnu::always_inline]] void endConvergedLanes(std::array<QuadratureResult, N>& results) {
        std::size_t kept = 0;
        for (std::size_t u = 0, nlive = live_.count; u < nlive; ++u) {
            const std::size_t q = live_.lane[u];
            if (w_.refines(errd_[q], errh_[q])) {
                live_.lane[kept++] = static_cast<std::uint8_t>(q);
                continue;
            }
            results[q] = w_.result(i_[q], err_[q], errd_[q], errh_[q]);
        }
        live_.count = kept;
    }

    DEMeshWalk w_;
    F& f_;
    Values &i_, &ir_, &err_, &errh_, &errd_, &fm_, &fp_, &iback_, &irback_, &s0_, &s1_, &s2_;
    Values& v_;
    Values* const block_;
    DELanes<N> live_;  // the lanes still refining
};

}  // namespace torvi::detail

namespace torvi {

template <class F>
QuadratureResult OscillatoryDEQuadrature::integrate(F&& f, double a, double omega) const {
    detail::SingleDEWalk<std::remove_reference_t<F>> walk(table_, f, a, omega);
    return walk.run();
}

template <std::size_t N, class F>
void OscillatoryDEQuadrature::integrateTogether(F&& f, std::array<QuadratureResult, N>& results, double a,
                                                double omega) const {
    using Walk = detail::LaneDEWalk<N, std::remove_reference_t<F>>;
    using Values = typename Walk::Values;
    // Each array apart (detail::DELaneArrays); none is cleared.
    Values i, ir, err, errh, errd, fm, fp, iback, irback, s0, s1, s2, v;
    const std::unique_ptr<Values[]> block(new Values[Walk::blockValues(table_)]);
    Walk walk(table_, f, a, omega, {i, ir, err, errh, errd, fm, fp, iback, irback, s0, s1, s2, v, block.get()});
    walk.run(results);
}

}  // namespace torvi
