// Rounding of a section coordinate to a number of decimal places (or to a multiple of a power of ten),
// halves away from zero, as the grid files and the plot title write coordinates.
#pragma once

#include "frontend/graphics/section/fixed_point4.h"

namespace torvi::graphics {

// s >= 0: x rounded to s decimals (roundCoordinate(2.345, 2) = 2.35, roundCoordinate(-0.005, 2) = -0.01); x
// unchanged when it has no more than s decimals. s < 0: x rounded to a multiple of 10^-s (roundCoordinate(1250, -2)
// = 1300).
double roundCoordinate(FixedPoint4 x, int s);

}  // namespace torvi::graphics
