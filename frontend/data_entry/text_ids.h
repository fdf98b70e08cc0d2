// Offsets k of the user-interface texts that the two data windows (the analysis window and the graphics
// data window) share; the text shown is the one of id languageBase + k. The windows map the offsets to
// texts; this library only names them. The analysis road's own texts are named in
// frontend/analysis/analysis_text_ids.h, the graphics data window's in
// frontend/graphics/data_window/graphics_text_ids.h.
#pragma once

namespace torvi::data_entry::text {

// Captions of the data windows.
inline constexpr int kDataFrame = 15;                 // "1. Data"
inline constexpr int kNewData = 16;                   // "NEW DATA"
inline constexpr int kImportFromFile = 17;            // "IMPORT FROM FILE"
inline constexpr int kOpenFile = 18;                  // "OPEN FILE"
inline constexpr int kCountsFrame = 19;               // "2. Initial Setting"
inline constexpr int kLayers = 20;                    // "LAYERS"
inline constexpr int kLoads = 21;                     // "LOADS"
inline constexpr int kLayerPropertiesFrame = 23;      // "3. Layer Properties"
inline constexpr int kLoadCharacteristicsFrame = 24;  // "4. Load Characteristics"
inline constexpr int kInputFile = 27;                 // "INPUT FILE"
inline constexpr int kPrevious = 30;                  // "PREVIOUS"
inline constexpr int kClearForm = 31;                 // "CLEAR FORM"
inline constexpr int kDataOk = 32;                    // "DATA OK!"
inline constexpr int kSaveData = 33;                  // "SAVE DATA"
inline constexpr int kHelp = 35;                      // "HELP"
inline constexpr int kQuit = 36;                      // "QUIT"

// Column headers of the data grids.
inline constexpr int kModulusKgf = 37;         // "MODULUS(kgf/cm2)", unit systems 1 and 2
inline constexpr int kModulusMpa = 38;         // "MODULUS(MPa)", unit system 3
inline constexpr int kPoissonRatio = 39;       // "POISSON RATIO"
inline constexpr int kThickness = 40;          // "THICKNESS(cm)"
inline constexpr int kSlipRate = 41;           // "SLIP RATE"
inline constexpr int kVerticalLoadKgf = 42;    // "VERT. LOAD(kgf)", unit systems 1 and 2
inline constexpr int kVerticalLoadKn = 43;     // "VERT. LOAD(kN)", unit system 3
inline constexpr int kRadius = 44;             // "RADIUS(cm)"
inline constexpr int kXAxis = 45;              // "X-AXIS(cm)"
inline constexpr int kYAxis = 46;              // "Y-AXIS(cm)"
inline constexpr int kZAxis = 47;              // "Z-AXIS(cm)"
inline constexpr int kHorizontalLoadKgf = 48;  // "HORIZ. LOAD(kgf)", unit systems 1 and 2
inline constexpr int kHorizontalLoadKn = 49;   // "HORIZ. LOAD(kN)", unit system 3
inline constexpr int kAngleFromXAxis = 50;     // "ANGLE FROM X-AXIS(deg)"
inline constexpr int kLayerNumber = 51;        // "LAYER", the point grid's layer column

// Row labels of the data grids, followed by the row's number.
inline constexpr int kLayerRow = 52;  // "LAYER"
inline constexpr int kLoadRow = 53;   // "LOAD"
inline constexpr int kPointRow = 54;  // "POINT"

// Messages of the input checks and of opening a file.
inline constexpr int kSelectInputFile = 55;        // "Select Input File" (open dialog title)
inline constexpr int kAnalysisStopped = 57;        // "ANALYSIS STOPPED - CHECK INPUT DATA"
inline constexpr int kInitialSettingError = 58;    // "INITIAL SETTING ERROR!"
inline constexpr int kLayerPropertiesError = 59;   // "LAYER PROPERTIES ERROR!"
inline constexpr int kLoadError = 60;              // "LOAD ERROR!"
inline constexpr int kUpdateInputFile = 62;        // "UPDATE INPUT FILE?"
inline constexpr int kInOutputFileError = 63;      // "IN/OUTPUT FILE ERROR!"
inline constexpr int kOverwriteExistingFile = 64;  // "OVERWRITE EXISTING FILE?"
inline constexpr int kChangeFilename = 65;         // "CHANGE FILENAME!"
inline constexpr int kUseDataFromDesignatedFolder = 171;
inline constexpr int kInputFileMissingOrEmpty = 172;  // "INPUT FILE DOES NOT EXIST OR EMPTY"

// Label lines of the input files (the analysis input file and the grid file share their layout).
inline constexpr int kOutputFilenameLabel = 66;
inline constexpr int kCountsLabel = 67;
inline constexpr int kLayerPropertiesLabel = 68;
inline constexpr int kLayerHeaderKgf = 69;  // unit systems 1 and 2
inline constexpr int kLayerHeaderMpa = 70;  // unit system 3
inline constexpr int kLoadPointLabel = 71;
inline constexpr int kLoadHeaderKgf = 72;  // unit systems 1 and 2
inline constexpr int kLoadHeaderKn = 73;   // unit system 3
inline constexpr int kPointHeader = 74;
inline constexpr int kPointOfInterestLabel = 75;

}  // namespace torvi::data_entry::text
