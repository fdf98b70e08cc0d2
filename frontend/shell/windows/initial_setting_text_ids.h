// Offsets k of the user-interface texts of the initial-setting window; the text shown is the one of id
// languageBase + k.
#pragma once

namespace torvi::initial_setting::text {

inline constexpr int kTitle = 3;             // "Initial Setting"
inline constexpr int kFolderFrame = 4;       // "1. Select Folder"
inline constexpr int kSearch = 5;            // "SEARCH"
inline constexpr int kUnitsFrame = 6;        // "2. Units of Measurement"
inline constexpr int kUnitsKgf = 7;          // "INPUT: kgf, kgf/cm2, cm | OUTPUT: kgf/cm2, cm"
inline constexpr int kUnitsKgfToMpa = 8;     // "INPUT: kgf, kgf/cm2, cm | OUTPUT: MPa, cm"
inline constexpr int kUnitsKnMpa = 9;        // "INPUT: kN, MPa, cm | OUTPUT: MPa, cm"
inline constexpr int kHelp = 10;             // "HELP"
inline constexpr int kQuit = 11;             // "QUIT"
inline constexpr int kNext = 12;             // "NEXT"
inline constexpr int kSelectFolder = 13;     // "SELECT FOLDER", the folder browser's title
inline constexpr int kAnalysisOnly = 160;    // "ANALYSIS ONLY"
inline constexpr int kGraphics = 161;        // "GRAPHICS"
inline constexpr int kObjectiveFrame = 165;  // "3. Objective"

}  // namespace torvi::initial_setting::text
