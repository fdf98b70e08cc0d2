/*
 * Builds the run parameter file's bytes and writes them to Initial_File in the working folder
 * through writeFileSafely, so the file ends up either whole or unchanged.
 */
#include "frontend/analysis/run_parameter_file.h"

namespace torvi::analysis {

std::string runParameterFileBytes(Language language, int unitSystem, const std::string& inputName,
                                  const std::string& inputLabel) {
    // For example, my file.dat is written as "my file.dat" in quotation marks, while a.dat is
    // written as it is.
    const bool quoted = inputName.find_first_of(" \t,") != std::string::npos;
    std::string out;
    out += "LANGUAGE PREFERENCE\r\n";
    // The language's enum value, with a blank on each side, e.g. " 1 ".
    out += " " + std::to_string(static_cast<int>(language)) + " \r\n";
    out += "\r\n";
    out += "INPUT/OUTPUT UNITS OF MEASUREMENT\r\n";
    out += " " + std::to_string(unitSystem) + " \r\n";
    out += "\r\n";
    out += inputLabel + "\r\n";
    // Only the name is quoted; an inputLabel containing blanks is written as it is.
    out += quoted ? "\"" + inputName + "\"" : inputName;
    out += "\r\n";
    return out;
}

WriteReport writeRunParameterFile(const std::filesystem::path& workingFolder, Language language, int unitSystem,
                                  const std::string& inputName, const std::string& inputLabel) {
    return writeFileSafely(workingFolder / kRunParameterFileName,
                           runParameterFileBytes(language, unitSystem, inputName, inputLabel));
}

}  // namespace torvi::analysis
