#include "protocol/run_parameter_file.h"

#include "protocol/file_name_rules.h"
#include "protocol/free_form_reader.h"

#include <cerrno>

namespace torvi {

namespace {

bool succeeded(ReadStatus status, const char* item, InputFileFailure& failure) {
    switch (status) {
        case ReadStatus::Ok:
        case ReadStatus::Slash:
            return true;
        case ReadStatus::EndOfFile:
            failure.what = std::string("the file ends before the ") + item;
            return false;
        case ReadStatus::BadValue:
            failure.what = std::string("the ") + item + " is not a whole number";
            return false;
    }
    return false;
}

}  // namespace

std::string runParameterFileBytes(int languageNumber, int unitSystem, const std::string& inputName,
                                  const std::string& inputLabel) {
    std::string out;
    out += "LANGUAGE PREFERENCE\r\n";
    out += " " + std::to_string(languageNumber) + " \r\n";
    out += "\r\n";
    out += "INPUT/OUTPUT UNITS OF MEASUREMENT\r\n";
    out += " " + std::to_string(unitSystem) + " \r\n";
    out += "\r\n";
    out += inputLabel + "\r\n";
    out += freeFormNameItem(inputName);
    out += "\r\n";
    return out;
}

WriteReport writeRunParameterFile(const std::filesystem::path& workingFolder, int languageNumber, int unitSystem,
                                  const std::string& inputName, const std::string& inputLabel) {
    const std::filesystem::path file = workingFolder / kRunParameterFile;
    if (const std::string refusal = runFileNameRefusal(inputName); !refusal.empty()) {
        return {false, file.string() + ": " + refusal, EINVAL};
    }
    return writeFileSafely(file, runParameterFileBytes(languageNumber, unitSystem, inputName, inputLabel));
}

std::optional<RunParameters> parseRunParameters(const std::string& content, InputFileFailure& failure) {
    failure = {kRunParameterFile, ""};
    FreeFormReader reader(content);
    RunParameters p;
    std::string name;
    if (!succeeded(reader.readLabel(), "language label", failure) ||
        !succeeded(reader.read({ReadItem::of(p.language)}), "language number", failure) ||
        !succeeded(reader.readLabel(), "units label", failure) ||
        !succeeded(reader.read({ReadItem::of(p.unitSystem)}), "unit system number", failure) ||
        !succeeded(reader.readLabel(), "input file name label", failure) ||
        !succeeded(reader.read({ReadItem::wholeText(name)}), "input file name", failure))
        return std::nullopt;
    if (p.language != 1 && p.language != 2) {
        failure.what = "the language number " + std::to_string(p.language) + " is neither 1 (Japanese) nor 2 (English)";
        return std::nullopt;
    }
    const std::size_t end = name.find_last_not_of(' ');
    p.inputName = end == std::string::npos ? std::string() : name.substr(0, end + 1);
    if (const std::string refusal = runFileNameRefusal(p.inputName); !refusal.empty()) {
        failure.what = refusal;
        return std::nullopt;
    }
    return p;
}

std::optional<RunParameters> readRunParameters(const std::filesystem::path& folder, InputFileFailure& failure) {
    const std::optional<std::string> content = readInputFile(folder, kRunParameterFile, failure);
    if (!content) return std::nullopt;
    return parseRunParameters(*content, failure);
}

}  // namespace torvi
