// Offsets k of the user-interface texts that only the analysis road uses (the analysis window, the
// result viewer and the run); the text shown is the one of id languageBase + k. Those it shares with the
// graphics data window are named in frontend/data_entry/text_ids.h.
#pragma once

namespace torvi::analysis::text {

// Captions of the analysis window.
inline constexpr int kAnalysisTitle = 14;     // "INITIAL SETTING FOR ANALYSIS ONLY"
inline constexpr int kPoints = 22;            // "POINTS"
inline constexpr int kPointsFrame = 25;       // "5. Point(s) of Interest"
inline constexpr int kFilesFrame = 26;        // "In/Output File"
inline constexpr int kAnalyze = 34;           // "ANALYZE"
inline constexpr int kResults = 158;          // "RESULTS", also the result viewer's option
inline constexpr int kPrincipalValues = 159;  // "PRINC. VAL.", also the result viewer's option

// Captions of the result viewer.
inline constexpr int kOutputFileFrame = 28;      // "1. Output File"
inline constexpr int kResultsViewFrame = 29;     // "2. Results"
inline constexpr int kViewerPrevious = 78;       // "PREVIOUS"
inline constexpr int kViewerQuit = 79;           // "QUIT"
inline constexpr int kViewAll = 167;             // "VIEW ALL"
inline constexpr int kViewInSubdivisions = 168;  // "VIEW IN SUB-DIVISIONS"

// Messages.
inline constexpr int kOutputFileError = 56;        // "OUTPUT FILE ERROR!"
inline constexpr int kMeasurementPointError = 61;  // "MEASUREMENT POINT ERROR!"
inline constexpr int kUpdateInputData = 81;        // "UPDATE INPUT DATA?"
inline constexpr int kComputingNow = 164;          // "COMPUTING NOW..."
inline constexpr int kAnalysisUncompleted = 173;   // "ANALYSIS UNCOMPLETED"

}  // namespace torvi::analysis::text
