// OPEN FILE's reading of an input file, shared by the analysis and the graphics input file: what an
// opening gives (the problem loaded, a refusal or a failed read) and InputFileReading, the steps of a
// reading in the order of a file's layout. Each reader describes its layout as a sequence of these steps
// (label lines, counts with their limits, layer rows, load rows) and adds the steps that are its own.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/data_entry/grid_rules.h"
#include "frontend/data_entry/input_checks.h"
#include "frontend/data_entry/input_fields.h"
#include "frontend/data_entry/input_file_bytes.h"
#include "frontend/data_entry/input_read_failure.h"

namespace torvi::data_entry {

// How an opening ended, whatever the file kind.
struct InputFileOpening {
    enum class Kind {
        Loaded,   // every check passed: the problem holds what the window shows
        Refused,  // a check failed: report refusal (the message pair); the window stays as it was
        Failed    // the file could not be read as an input file of its kind: report failure; no change
    };
    Kind kind = Kind::Failed;
    MessagePair refusal;
    ReadFailure failure;       // why the file could not be read (Failed)
    bool focusToQuit = false;  // after a refusal: QUIT takes the focus
};

// An opening with the problem it loaded.
template <class Problem>
struct OpenOutcome : InputFileOpening {
    Problem problem;
};

// One reading of an input file, step by step in the order of its layout. A step that returns false has
// ended the reading: the outcome is the failed read or the refusal it reports.
class InputFileReading {
public:
    explicit InputFileReading(std::string_view bytes) : fields_(bytes) {}

    // The fields themselves, for the steps that are a reader's own.
    InputFieldReader& fields() { return fields_; }

    // Passes over count label lines (text fields).
    bool skipLabels(int count);
    // A first line passed over as one text field.
    bool skipFirstLine();
    // The counts as whole numbers, each refused above its limit as soon as it is read.
    bool readCounts(std::span<const int> limits, std::span<int> counts);
    // count layer rows (four numbers each, the subgrade two), each refused as soon as it is read with
    // the value rules of DATA OK!; the thicknesses of the layers above the subgrade go to thicknesses.
    bool readLayerRows(int count, std::vector<LayerCells>& rows, std::vector<double>& thicknesses);
    // count load rows (six numbers each), each refused as soon as it is read.
    bool readLoadRows(int count, std::vector<LoadCells>& rows);

    // Ends the reading as a failed read of the last field.
    bool failedRead();
    // Ends the reading as a failed read for the reason given.
    bool failedRead(const ReadFailure& failure);
    // Ends the reading with a refusal: messageId with "ANALYSIS STOPPED".
    bool refuse(int messageId, bool focusToQuit = true);

    // The outcome: Loaded with problem when every step passed, else the refusal or the failed read.
    template <class Problem>
    OpenOutcome<Problem> outcome(bool completed, Problem problem) const {
        OpenOutcome<Problem> out;
        static_cast<InputFileOpening&>(out) = ending_;
        if (completed) {
            out.kind = InputFileOpening::Kind::Loaded;
            out.problem = std::move(problem);
        }
        return out;
    }

private:
    InputFieldReader fields_;
    InputFileOpening ending_;
};

// OPEN FILE's reading of a file from disk by the reader of its kind (given the bytes and the file's name
// without its folder): Failed, without reading it whole, when it cannot be read or is larger than
// kMaxInputFileBytes.
template <class Problem>
OpenOutcome<Problem> openInputFile(const std::filesystem::path& file,
                                   OpenOutcome<Problem> (*read)(std::string_view, const std::string&)) {
    const InputFileBytes bytes = readInputFileBytes(file);
    if (!bytes.bytes) {
        OpenOutcome<Problem> outcome;
        outcome.failure = bytes.failure;
        return outcome;
    }
    return read(*bytes.bytes, file.filename().string());
}

}  // namespace torvi::data_entry
