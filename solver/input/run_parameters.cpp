/*
 * Parses the run parameter file into a language number, a unit system number and an input file
 * name, and reads that file from a folder before parsing it. The six reads run in a fixed order
 * and stop at the first that fails. succeeded turns the reader's status into a message naming the
 * item that was expected, and writes it into the shared failure record, which also names the file.
 */
#include "solver/input/run_parameters.h"

#include "solver/input/free_form_reader.h"

namespace torvi {

namespace {

// Ok and Slash both count as success; end of file and a value that is not a whole number each set
// a message that names the item.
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

std::optional<RunParameters> parseRunParameters(const std::string& content, InputFileFailure& failure) {
    // The failure record is reset first, so a success leaves the file name set and no message from
    // an earlier call.
    failure = {kRunParameterFile, ""};
    FreeFormReader reader(content);
    RunParameters p;
    std::string name;
    if (!succeeded(reader.readLabel(), "language label", failure) ||
        !succeeded(reader.read({ReadItem::of(p.language)}), "language number", failure) ||
        !succeeded(reader.readLabel(), "units label", failure) ||
        !succeeded(reader.read({ReadItem::of(p.unitSystem)}), "unit system number", failure) ||
        !succeeded(reader.readLabel(), "input file name label", failure) ||
        !succeeded(reader.read({ReadItem::of(name)}), "input file name", failure))
        return std::nullopt;
    // The language is checked only after all six reads, so a read failure is reported before a bad
    // language number.
    if (p.language != 1 && p.language != 2) {
        failure.what = "the language number " + std::to_string(p.language) +
                       " is neither 1 (Japanese) nor 2 (English)";
        return std::nullopt;
    }
    // Trailing blanks are cut: "data.txt  " gives end 7 and keeps "data.txt". An empty or
    // all-blank name gives npos and becomes empty.
    const std::size_t end = name.find_last_not_of(' ');
    p.inputName = end == std::string::npos ? std::string() : name.substr(0, end + 1);
    return p;
}

std::optional<RunParameters> readRunParameters(const std::filesystem::path& folder, InputFileFailure& failure) {
    const std::optional<std::string> content = readInputFile(folder, kRunParameterFile, failure);
    if (!content) return std::nullopt;
    return parseRunParameters(*content, failure);
}

}  // namespace torvi
