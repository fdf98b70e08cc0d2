// The unit systems of the initial-setting window, numbered as the settings file, the data windows and the
// solvers' run parameters number them. The data windows hold the chosen one as a plain int.
#pragma once

namespace torvi::data_entry {

inline constexpr int kUnitsKgf = 1;       // input kgf, kgf/cm2, cm; output kgf/cm2, cm
inline constexpr int kUnitsKgfToMpa = 2;  // input kgf, kgf/cm2, cm; output MPa, cm
inline constexpr int kUnitsKnMpa = 3;     // input kN, MPa, cm; output MPa, cm

}  // namespace torvi::data_entry
