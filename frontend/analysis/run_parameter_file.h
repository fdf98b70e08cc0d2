// The run parameter file "Initial_File" that hands the language, the unit system and the analysis input
// file's name to a solver run. Eight lines, each ended by CR LF:
//   LANGUAGE PREFERENCE / " 1 " or " 2 " / empty / INPUT/OUTPUT UNITS OF MEASUREMENT / " 1 ".." 3 " /
//   empty / INPUT FILENAME / the input file's name.
// The solver reads the name as one free-form item, so a name holding a blank, a tab or a comma is
// written in quotation marks; other names are written as they are.
#pragma once

#include <filesystem>
#include <string>

#include "frontend/analysis/analysis_problem.h"
#include "frontend/shell/files/safe_file_write.h"

namespace torvi::analysis {

inline constexpr const char* kRunParameterFileName = "Initial_File";

// Label of line 7: "INPUT FILENAME" for the point analysis ("Input FileName" in the grid run).
std::string runParameterFileBytes(Language language, int unitSystem, const std::string& inputName,
                                  const std::string& inputLabel = "INPUT FILENAME");

WriteReport writeRunParameterFile(const std::filesystem::path& workingFolder, Language language, int unitSystem,
                                  const std::string& inputName, const std::string& inputLabel = "INPUT FILENAME");

}  // namespace torvi::analysis
