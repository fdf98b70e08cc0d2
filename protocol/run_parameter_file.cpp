#include "protocol/run_parameter_file.h"

#include "protocol/file_name_rules.h"
#include "protocol/free_form_reader.h"

#include <cerrno>

namespace torvi {

namespace {

// endedEarly: whether the content ended before the reads had their values.
bool succeeded(ReadStatus status, const char* item, InputFileFailure& failure, bool& endedEarly) {
    switch (status) {
        case ReadStatus::Ok:
        case ReadStatus::Slash:
            return true;
        case ReadStatus::EndOfFile:
            failure.what = std::string("the file ends before the ") + item;
            endedEarly = true;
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

namespace {

// The six reads on content; endedEarly tells that the content ended before them.
std::optional<RunParameters> parseRunParameterLines(std::string_view content, InputFileFailure& failure,
                                                    bool& endedEarly) {
    failure = {kRunParameterFile, ""};
    endedEarly = false;
    FreeFormReader reader = FreeFormReader::over(content);
    RunParameters p;
    std::string name;
    bool& e = endedEarly;
    if (!succeeded(reader.readLabel(), "language label", failure, e) ||
        !succeeded(reader.read({ReadItem::of(p.language)}), "language number", failure, e) ||
        !succeeded(reader.readLabel(), "units label", failure, e) ||
        !succeeded(reader.read({ReadItem::of(p.unitSystem)}), "unit system number", failure, e) ||
        !succeeded(reader.readLabel(), "input file name label", failure, e) ||
        !succeeded(reader.read({ReadItem::wholeText(name)}), "input file name", failure, e))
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

// The first piece of the file read; each later piece is as large as all the pieces before it.
constexpr std::size_t kFirstPieceBytes = 4096;

}  // namespace

std::optional<RunParameters> parseRunParameters(const std::string& content, InputFileFailure& failure) {
    bool endedEarly = false;
    return parseRunParameterLines(content, failure, endedEarly);
}

std::optional<RunParameters> readRunParameters(const std::filesystem::path& folder, InputFileFailure& failure) {
    InputFileBeginning file;
    if (!file.open(folder, kRunParameterFile, failure)) return std::nullopt;
    // The six reads take the first lines only: the file is read in pieces, each as large as all before it,
    // until they have what they need, so that a long file costs no more than its beginning. The reads see
    // whole lines only, as the whole file would give them: the last line of a piece may go on in the next.
    for (std::size_t piece = kFirstPieceBytes;; piece = file.bytes().size()) {
        if (!file.readOn(piece, failure)) return std::nullopt;
        std::string_view lines = file.bytes();
        if (!file.complete()) lines = lines.substr(0, lines.rfind('\n') + 1);  // none: nothing yet
        bool endedEarly = false;
        std::optional<RunParameters> parameters = parseRunParameterLines(lines, failure, endedEarly);
        if (parameters || !endedEarly || file.complete()) return parameters;
    }
}

}  // namespace torvi
