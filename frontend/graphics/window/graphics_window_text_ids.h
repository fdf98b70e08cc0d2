// Offsets k of the user-interface texts of the graphics window (the text shown is id language base + k).
#pragma once

namespace torvi::graphics::text {

inline constexpr int kHelp = 10;
inline constexpr int kPrevious = 30;
// Shown as the second, critical message after a reach refusal or a refused measurement point, so
// each of those stops ends on the same words.
inline constexpr int kAnalysisStopped = 57;
// Also the title of SAVE PICTURE's save dialog.
inline constexpr int kSelectFile = 55;
inline constexpr int kMeasurementPointError = 61;
inline constexpr int kUpdateInputData = 81;
inline constexpr int kEpsX = 83;
inline constexpr int kEpsZ = 84;
inline constexpr int kPositionZ = 86;
inline constexpr int kStartAnalysis = 98;
inline constexpr int kOutputComponentFrame = 100;
inline constexpr int kMinMaxFrame = 102;
inline constexpr int kMinValue = 103;
inline constexpr int kMaxValue = 104;
inline constexpr int kXAxis = 105;
inline constexpr int kYAxis = 106;
inline constexpr int kValue = 107;
inline constexpr int kRedraw = 108;
inline constexpr int kDisplayItemsFrame = 109;
inline constexpr int kFirstDisplayItem = 110;  // 110 .. 114
inline constexpr int kOpenContourSetting = 115;
inline constexpr int kCloseContourSetting = 116;
inline constexpr int kContourSettingFrame = 117;
inline constexpr int kContourLineCount = 118;
inline constexpr int kSavePicture = 119;
inline constexpr int kQuit = 120;
inline constexpr int kValuesNeedPoints = 123;
// Passed as the save dialog's filter, so its text must keep CommonDialog's "description|pattern"
// pairs.
inline constexpr int kBitmapFilter = 126;
inline constexpr int kQuitQuestion = 127;
// Followed at once by kPointsBelowLimit when a start has too many points.
inline constexpr int kTooManyPoints = 128;
inline constexpr int kPointsBelowLimit = 129;
inline constexpr int kClearForm = 133;
inline constexpr int kCrossSectionFrame = 135;
inline constexpr int kPlanSection = 136;
inline constexpr int kVerticalSection = 137;
inline constexpr int kCrossVerticalSection = 138;
inline constexpr int kPositionY = 144;
inline constexpr int kZAxis = 145;
inline constexpr int kComputingNow = 164;
// Title of the first layer-of-interest question only; the second question has a fixed title.
inline constexpr int kLayerOfInterest = 169;
inline constexpr int kDecideLayerOfInterest = 170;
inline constexpr int kInputFileMissing = 172;
// The lead text of the uncompleted-run message, which also carries the solver's message and the
// reason.
inline constexpr int kAnalysisUncompleted = 173;

}  // namespace torvi::graphics::text
