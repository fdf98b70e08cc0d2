// What the front-end and the solvers must agree on: the fixed names of the files they hand each other
// and the limits both sides check input against.
#pragma once

#include <cstddef>

namespace torvi {

// Files of the working folder that a run hands between the front-end and the solvers.
inline constexpr const char* kRunParameterFile = "Initial_File";
inline constexpr const char* kGridInputFile = "TORVI_PX.EVA";
inline constexpr const char* kGridResultsFile = "TORVI_PX.BRE";
inline constexpr const char* kGridCsvFile = "TORVI_PX.CSV";

// Width of a name item and of a whole-line read, in bytes of code page 932: the longest file name the
// solvers keep whole.
inline constexpr std::size_t kNameWidth = 50;

// A point lies in a layer when its depth is within the layer's depth range widened by this much at each
// end (m for the solvers, the unit of the window for the front-end).
inline constexpr double kDepthTolerance = 1e-10;

}  // namespace torvi
