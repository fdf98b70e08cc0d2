#include "frontend/analysis/solver_reading_check.h"

#include <span>
#include <string>
#include <vector>

#include "protocol/analysis_input_records.h"
#include "protocol/free_form_reader.h"

namespace torvi::analysis {
namespace {

using data_entry::FieldTaken;
using data_entry::ReadFailure;
using data_entry::ReadProblem;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool isName(AnalysisRecordKind kind) {
    return kind == AnalysisRecordKind::ResultsName || kind == AnalysisRecordKind::PrincipalName;
}

// Whether value k of a record is a whole number to the solver (the counts, a point's layer number).
bool isWholeItem(AnalysisRecordKind kind, std::size_t k) {
    return kind == AnalysisRecordKind::Counts || (kind == AnalysisRecordKind::Point && k == 0);
}

// Value k of a record read by the solver, as a number.
double solverValue(const AnalysisRecord& record, std::size_t k) {
    if (isWholeItem(record.kind, k)) return static_cast<double>(record.whole[k]);
    return record.real[record.kind == AnalysisRecordKind::Point ? k - 1 : k];
}

ReadFailure failureAt(const FieldTaken& field, ReadProblem problem) {
    ReadFailure failure;
    failure.problem = problem;
    failure.line = field.line;
    failure.part = field.part;
    failure.index = field.index;
    failure.field = std::string(field.text);
    return failure;
}

// The solver's reading, record by record, against the window's fields; it ends at the first record
// where the two part.
class ReadingComparison : public AnalysisRecordSink {
public:
    explicit ReadingComparison(const data_entry::InputFieldReader& window)
        : window_(window), fields_(window.fieldsTaken()) {}

    bool take(const AnalysisRecord& record) override {
        const std::size_t count = analysisRecordValues(record.kind);
        if (next_ + count > fields_.size()) {
            // More records than the window read: the counts agreed, so this cannot happen; refuse all the same.
            difference_ = otherLines(record, fields_.empty() ? FieldTaken{} : fields_.back());
            return false;
        }
        const std::span<const FieldTaken> fields(fields_.data() + next_, count);
        next_ += count;
        difference_ = compare(record, fields);
        return !difference_;
    }

    void endsBeforeLabel(const char*) override {
        difference_ = failureAt(next_ < fields_.size() ? fields_[next_] : FieldTaken{}, ReadProblem::SolverEndsEarly);
    }

    const std::optional<ReadFailure>& difference() const { return difference_; }

private:
    std::optional<ReadFailure> compare(const AnalysisRecord& record, std::span<const FieldTaken> fields) const {
        if (record.status == ReadStatus::EndOfFile) return failureAt(fields.front(), ReadProblem::SolverEndsEarly);
        if (firstLine(record) != fields.front().line || record.lastLine != fields.back().line) {
            return otherLines(record, fields.front());
        }
        if (record.status == ReadStatus::BadValue) {
            for (std::size_t k = 0; k < fields.size(); ++k) {
                if (isWholeItem(record.kind, k)) {
                    int whole = 0;
                    if (!parseInteger(fields[k].text, whole))
                        return failureAt(fields[k], ReadProblem::SolverNotAWholeNumber);
                } else if (!isName(record.kind)) {
                    double real = 0.0;
                    if (!parseReal(fields[k].text, real)) return failureAt(fields[k], ReadProblem::SolverNotANumber);
                }
            }
            return failureAt(fields.front(), ReadProblem::SolverOtherValues);
        }
        if (record.status != ReadStatus::Ok) return failureAt(fields.front(), ReadProblem::SolverOtherValues);
        if (isName(record.kind)) {
            if (fitToNameWidth(fields.front().text) != record.name)
                return failureAt(fields.front(), ReadProblem::SolverOtherValues);
            return std::nullopt;
        }
        for (std::size_t k = 0; k < fields.size(); ++k) {
            if (solverValue(record, k) != fields[k].value) return failureAt(fields[k], ReadProblem::SolverOtherValues);
        }
        return std::nullopt;
    }

    // The line of the record's first value: a whole line is the line after those read before it; a
    // free-form read passes over the lines that hold only blanks.
    std::size_t firstLine(const AnalysisRecord& record) const {
        if (isName(record.kind)) return record.lastLine;
        for (std::size_t n = record.linesBefore + 1; n <= record.lastLine; ++n) {
            const std::string_view text = window_.lineText(n);
            for (char c : text) {
                if (!isBlank(c)) return n;
            }
        }
        return record.lastLine;
    }

    ReadFailure otherLines(const AnalysisRecord& record, const FieldTaken& field) const {
        ReadFailure failure = failureAt(field, ReadProblem::SolverOtherLines);
        failure.solverLine = firstLine(record);
        failure.solverLastLine = record.lastLine;
        return failure;
    }

    const data_entry::InputFieldReader& window_;
    const std::vector<FieldTaken>& fields_;
    std::size_t next_ = 0;
    std::optional<ReadFailure> difference_;
};

}  // namespace

std::optional<ReadFailure> solverReadingDifference(std::string_view bytes, const data_entry::InputFieldReader& window) {
    // The caller's bytes outlive the reading: the reader reads them where they lie.
    FreeFormReader reader = FreeFormReader::over(bytes);
    ReadingComparison comparison(window);
    readAnalysisRecords(reader, OutputNames::ResultsAndPrincipal, comparison);
    return comparison.difference();
}

}  // namespace torvi::analysis
