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

namespace {

// The six reads, each through read(item, label), which gives how the read ended or nothing when the
// file cannot be read on (its failure then filled); then the values checked: the language, and the name
// without its trailing blanks.
template <class Read>
std::optional<RunParameters> sixReads(Read&& read, InputFileFailure& failure) {
    failure = {kRunParameterFile, ""};
    RunParameters p;
    std::string label, name;
    const auto step = [&](const ReadItem& item, bool isLabel, const char* what) {
        const std::optional<ReadStatus> status = read(item, isLabel);
        return status && succeeded(*status, what, failure);
    };
    if (!step(ReadItem::of(label), true, "language label") ||
        !step(ReadItem::of(p.language), false, "language number") || !step(ReadItem::of(label), true, "units label") ||
        !step(ReadItem::of(p.unitSystem), false, "unit system number") ||
        !step(ReadItem::of(label), true, "input file name label") ||
        !step(ReadItem::wholeText(name), false, "input file name"))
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

// The bytes read from the file at a time.
constexpr std::size_t kPieceBytes = 1 << 16;

// The six reads of readRunParameters on the file itself, read in pieces. Each read takes one item: it
// passes over the lines that hold no more than blanks and takes its value from the first line that
// holds more (free_form_reader.h). The lines passed over, the blanks before a value and the rest of a
// line after it are dropped as they are read, so that no more is held than a piece and the field being
// read: a long file, a long line and many empty lines cost no more memory than that, and a time that
// grows with the bytes read only.
class RunParameterReads {
public:
    explicit RunParameterReads(InputFileBeginning& file) : file_(file) {}

    // One read of `item`; a label is read without its text, which decides nothing. nullopt when the file
    // cannot be read on (failure says why).
    std::optional<ReadStatus> read(const ReadItem& item, bool label, InputFileFailure& failure) {
        for (;;) {
            // The line's blanks are passed; a line that holds nothing more is passed over.
            const std::string& b = file_.bytes();
            while (at_ < b.size() && isFreeFormBlank(b[at_])) ++at_;
            if (at_ == b.size()) {
                if (file_.complete()) return ReadStatus::EndOfFile;
                if (!readOn(failure)) return std::nullopt;
                continue;
            }
            // A CR last of what is held ends the line or is a character of it: the next byte tells.
            const std::size_t lineEnd = lineEndAt(b, at_, file_.complete());
            if (lineEnd == kLineEndUndecided) {
                if (!readOn(failure)) return std::nullopt;
                continue;
            }
            if (lineEnd > 0) {
                at_ += lineEnd;
                continue;
            }
            // The line's first field decides the read: once it is held with what ends it, the read of
            // what is held gives what the read of the whole line gives. A label's first byte decides
            // it; a CR there, cut from the byte after it, would end the line, so that byte is taken too.
            file_.drop(at_);
            at_ = 0;
            std::size_t decided = 0;
            if (label) {
                decided = lineEndAt(std::string_view(file_.bytes()).substr(0, 1), 0, true) == 0 ? 1 : 2;
            } else {
                std::size_t scanned = 1;
                while ((decided = fieldEnd(item, scanned)) == 0 && !file_.complete())
                    if (!file_.readOn(kPieceBytes, failure)) return std::nullopt;
                if (decided == 0) decided = file_.bytes().size();
            }
            // Read as a line of its own: at the file's end a CR before the LF added is passed as the
            // reader passes a CR at the end of the content.
            const std::string line = file_.bytes().substr(0, decided) + '\n';
            std::string scratch;
            const ReadStatus status = FreeFormReader::over(line).read({label ? ReadItem::of(scratch) : item});
            at_ = decided;
            if (!skipRestOfLine(failure)) return std::nullopt;
            return status;
        }
    }

private:
    // Drops what is passed and reads on.
    bool readOn(InputFileFailure& failure) {
        file_.drop(at_);
        at_ = 0;
        return file_.readOn(kPieceBytes, failure);
    }

    // Where what decides the read of the line held from its first byte ends (the field with the byte
    // after it, or the line with its end), so that the line up to there reads as the whole line; 0 when
    // more must be read. `scanned`: where the search goes on, kept from one call to the next.
    std::size_t fieldEnd(const ReadItem& item, std::size_t& scanned) const {
        const std::string& b = file_.bytes();
        const char c = b[0];
        if (c == '/' || c == ',') return 1;
        std::size_t& i = scanned;
        const bool quoted = item.text && (c == '\'' || c == '"');
        for (; i < b.size(); ++i) {
            // The line end; a CR last of what is held waits for the next byte.
            const std::size_t lineEnd = lineEndAt(b, i, file_.complete());
            if (lineEnd == kLineEndUndecided) return 0;
            if (lineEnd > 0) return i + lineEnd;
            if (!quoted) {
                if (endsFreeFormField(b[i])) return i + 1;
            } else if (b[i] == c) {
                // A quoted text ends at its closing quote; a quote last of what is held waits for the
                // next byte, which tells whether it is doubled.
                const QuoteMark mark = quoteMarkAt(b, i, false);
                if (mark == QuoteMark::Undecided) return 0;
                if (mark == QuoteMark::Closing) return i + 1;
                ++i;
            }
        }
        return 0;
    }

    // Passes the rest of the line whose read is decided, through its line end.
    bool skipRestOfLine(InputFileFailure& failure) {
        if (at_ > 0 && file_.bytes()[at_ - 1] == '\n') return true;
        for (;;) {
            const std::size_t end = file_.bytes().find('\n', at_);
            if (end != std::string::npos) {
                at_ = end + 1;
                return true;
            }
            at_ = file_.bytes().size();
            if (file_.complete()) return true;
            if (!readOn(failure)) return false;
        }
    }

    InputFileBeginning& file_;
    std::size_t at_ = 0;  // the next byte of file_.bytes() to read
};

}  // namespace

std::optional<RunParameters> parseRunParameters(const std::string& content, InputFileFailure& failure) {
    FreeFormReader reader = FreeFormReader::over(content);
    return sixReads(
        [&](const ReadItem& item, bool label) -> std::optional<ReadStatus> {
            return label ? reader.readLabel() : reader.read({item});
        },
        failure);
}

std::optional<RunParameters> readRunParameters(const std::filesystem::path& folder, InputFileFailure& failure) {
    InputFileBeginning file;
    if (!file.open(folder, kRunParameterFile, failure)) return std::nullopt;
    RunParameterReads reads(file);
    return sixReads([&](const ReadItem& item, bool label) { return reads.read(item, label, failure); }, failure);
}

}  // namespace torvi
