// Offsets k of the user-interface texts used by the point-analysis road (and those of them the graphics
// road shares); the text shown is the one of id languageBase + k. The windows map the offsets to texts;
// this library only names them.
#pragma once

namespace torvi::data_entry::text {

// Messages of the input checks and of opening a file.
inline constexpr int kSelectInputFile = 55;          // "Select Input File" (open dialog title)
inline constexpr int kOutputFileError = 56;          // "OUTPUT FILE ERROR!"
inline constexpr int kAnalysisStopped = 57;          // "ANALYSIS STOPPED - CHECK INPUT DATA"
inline constexpr int kInitialSettingError = 58;      // "INITIAL SETTING ERROR!"
inline constexpr int kLayerPropertiesError = 59;     // "LAYER PROPERTIES ERROR!"
inline constexpr int kLoadError = 60;                // "LOAD ERROR!"
inline constexpr int kMeasurementPointError = 61;    // "MEASUREMENT POINT ERROR!"
inline constexpr int kUpdateInputFile = 62;          // "UPDATE INPUT FILE?"
inline constexpr int kInOutputFileError = 63;        // "IN/OUTPUT FILE ERROR!"
inline constexpr int kOverwriteExistingFile = 64;    // "OVERWRITE EXISTING FILE?"
inline constexpr int kChangeFilename = 65;           // "CHANGE FILENAME!"

// Label lines of the analysis input file.
inline constexpr int kOutputFilenameLabel = 66;
inline constexpr int kCountsLabel = 67;
inline constexpr int kLayerPropertiesLabel = 68;
inline constexpr int kLayerHeaderKgf = 69;           // unit systems 1 and 2
inline constexpr int kLayerHeaderMpa = 70;           // unit system 3
inline constexpr int kLoadPointLabel = 71;
inline constexpr int kLoadHeaderKgf = 72;            // unit systems 1 and 2
inline constexpr int kLoadHeaderKn = 73;             // unit system 3
inline constexpr int kPointHeader = 74;
inline constexpr int kPointOfInterestLabel = 75;

// Run and result viewer.
inline constexpr int kUpdateInputData = 81;          // "UPDATE INPUT DATA?"
inline constexpr int kComputingNow = 164;            // "COMPUTING NOW..."
inline constexpr int kUseDataFromDesignatedFolder = 171;
inline constexpr int kInputFileMissingOrEmpty = 172; // "INPUT FILE DOES NOT EXIST OR EMPTY"
inline constexpr int kAnalysisUncompleted = 173;     // "ANALYSIS UNCOMPLETED"

}  // namespace torvi::data_entry::text
