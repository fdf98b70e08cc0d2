// Polynomial interpolation (Neville's algorithm) in single precision, used to extrapolate the damped
// integrals of points near a layer top to zero damping.
//
// Reference: E. H. Neville, "Iterative interpolation", J. Indian Math. Soc. 20 (1934) 87-120.
#pragma once

#include <cstddef>
#include <span>

namespace torvi {

struct ExtrapolationResult {
    float value = 0.0f;
    float error = 0.0f;  // the last correction added
};

// Index (from 1) of the smallest element; of equal smallest elements the first.
int indexOfSmallest(std::span<const float> v);

// Value at x of the polynomial through the points (xa[i], ya[i]), every intermediate rounded to single
// precision. Throws SolverStop("polint: calculation failure") when two abscissae are equal.
ExtrapolationResult interpolatePolynomial(std::span<const float> xa, std::span<const float> ya, float x);

}  // namespace torvi
