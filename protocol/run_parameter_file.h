// The run parameter file Initial_File, which hands the language, the unit system and the name of the
// analysis input file from the front-end to a solver run. One writer and one reader, for both sides.
//
// Written as eight lines, each ended by CR LF:
//   LANGUAGE PREFERENCE / " 1 " or " 2 " / empty / INPUT/OUTPUT UNITS OF MEASUREMENT / " 1 ".." 3 " /
//   empty / the input file name's label / the input file's name as a free-form text item
//   (freeFormNameItem: quoted when a free-form read would not take it whole as it stands).
// Read as six free-form reads, one line each: a label, the language number, a label, the unit system
// number, a label, the input file name as one text item (an unquoted name ends at its first blank, tab,
// comma or slash; a quoted one may hold them). Labels are skipped whatever they say.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "protocol/shared_limits.h"
#include "protocol/whole_file.h"

namespace torvi {

// Label of the name line: the point analysis writes "INPUT FILENAME", the grid run "Input FileName".
inline constexpr const char* kPointRunInputLabel = "INPUT FILENAME";
inline constexpr const char* kGridRunInputLabel = "Input FileName";

// The bytes of the file. languageNumber: 1 Japanese, 2 English; unitSystem 1-3; inputName the input
// file's name (bytes of code page 932).
std::string runParameterFileBytes(int languageNumber, int unitSystem, const std::string& inputName,
                                  const std::string& inputLabel = kPointRunInputLabel);

// Writes workingFolder/Initial_File safely (whole or not at all). A name that runFileNameRefusal refuses
// is not written: the report says why.
WriteReport writeRunParameterFile(const std::filesystem::path& workingFolder, int languageNumber, int unitSystem,
                                  const std::string& inputName, const std::string& inputLabel = kPointRunInputLabel);

struct RunParameters {
    int language = 0;       // 1 Japanese, 2 English
    int unitSystem = 0;     // 1, 2, 3 (any other is read like 3)
    std::string inputName;  // trailing blanks removed
};

// Reads the run parameters from the content of the run parameter file. A language number other than
// 1 or 2 is refused (no message text exists for it), and so is a name that runFileNameRefusal refuses.
std::optional<RunParameters> parseRunParameters(const std::string& content, InputFileFailure& failure);

// Opens and reads `folder`/Initial_File.
std::optional<RunParameters> readRunParameters(const std::filesystem::path& folder, InputFileFailure& failure);

}  // namespace torvi
