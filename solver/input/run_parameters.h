// The run parameter file Initial_File: language, unit system and the name of the analysis input file.
//
// Six free-form reads, one line each: a label, the language number, a label, the unit system number,
// a label, the input file name as one text item (an unquoted name ends at its first blank, tab, comma
// or slash; a quoted one may hold them). Labels are skipped whatever they say.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "solver/input/input_file.h"

namespace torvi {

inline constexpr const char* kRunParameterFile = "Initial_File";

struct RunParameters {
    int language = 0;    // 1 Japanese, 2 English
    int unitSystem = 0;  // 1, 2, 3 (any other is read like 3)
    std::string inputName;  // trailing blanks removed
};

// Reads the run parameters from the content of the run parameter file. A language number other than
// 1 or 2 is refused: no message text exists for it.
std::optional<RunParameters> parseRunParameters(const std::string& content, InputFileFailure& failure);

// Opens and reads `folder`/Initial_File.
std::optional<RunParameters> readRunParameters(const std::filesystem::path& folder, InputFileFailure& failure);

}  // namespace torvi
