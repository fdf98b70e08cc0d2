// Fixed texts of the front-end that do not come from the user-interface text table: file names,
// dialog filters, the dialog wrapper's error texts, the fixed captions of the start-up and
// version-information windows and the update history.
#pragma once

#include <QString>
#include <QStringList>

#include "protocol/shared_limits.h"  // the files a run hands to the solvers (Initial_File, TORVI_PX.EVA, ...)

namespace torvi {

// Files of the program folder.
inline constexpr const char* kSettingsFileName = "torvi_px.ini";
inline constexpr const char* kHelpFileJapanese = "TORVI1.HLP";
inline constexpr const char* kHelpFileEnglish = "TORVI2.HLP";
inline constexpr const char* kPointSolverProgram = "TORVI_PX12";
inline constexpr const char* kGridSolverProgram = "TORVI_PX22";

// Filters of the OPEN FILE dialogs (the picture dialog takes text k 126 of the table).
inline constexpr const char* kAnalysisFileFilter = "TORVI Files (*.eva)|*.eva";
inline constexpr const char* kGraphicsFileFilter = "TORVI Files (*.ven)|*.ven";

// Dialog wrapper.
inline constexpr int kErrorUserCancelled = 20001;
inline constexpr const char* kTextUserCancelled = "User selected cancel.";
inline constexpr int kErrorDialogFailureBase = 13450;  // combined by bitwise OR with the extended code
inline constexpr int kErrorInvalidHelpCommand = 13705;
inline constexpr const char* kTextInvalidHelpCommand = "Invalid WinHelp Command Passed to ShowHelp function.";

// Start-up window: the language frame and options keep these captions in both languages.
inline constexpr const char* kCaptionPreferredLanguage = "Preferred Language";
inline constexpr const char* kCaptionJapanese = "Japanese";
inline constexpr const char* kCaptionEnglish = "English";

// Version-information window.
inline constexpr const char* kCaptionVersion = "Version";
inline constexpr const char* kCaptionHomePage = "Home Page";
inline constexpr const char* kCaptionEmail = "E-mail";
inline constexpr const char* kCaptionOk = "OK";
QString versionWindowCaption(bool japanese);  // "TORVI のﾊﾞｰｼﾞｮﾝ情報" / "Version Information for TORVI"
QString updateHistoryHeading(bool japanese);  // "更新履歴" / "UPDATE HISTORY"

// The update history, line by line, newest block first; empty entries are the empty lines between
// the blocks (the text's own leading empty line is not in the list).
QStringList updateHistoryLines(bool japanese);
// The history as the version window shows it: CR LF, then every line followed by CR LF.
QString updateHistoryText(bool japanese);

}  // namespace torvi
