#include "solver/input/input_data.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <system_error>

#include "protocol/analysis_input_records.h"
#include "protocol/free_form_reader.h"
#include "solver/input/console_messages.h"
#include "solver/input/input_checks.h"
#include "solver/input/input_file.h"
#include "solver/input/memory_budget.h"
#include "solver/input/sublayering.h"
#include "solver/input/table_creation.h"
#include "solver/input/unit_conversion.h"

namespace torvi {

namespace {

constexpr int kGoOn = 0;
constexpr int kRefused = 1;
constexpr int kFileFailure = 2;

std::size_t at(int oneBased) { return static_cast<std::size_t>(oneBased - 1); }

int refuseForMemory(SolverBuild build, int language, std::ostream& console) {
    console << MessageTable(language, build).format(MessageId::Memory) << std::flush;
    return kRefused;
}

// A FIFO, a device or a folder named as an input file: refused unread, never waited on.
int refuseNotRegular(SolverBuild build, int language, MessageId id, std::ostream& console) {
    console << MessageTable(language, build).format(id) << std::flush;
    return kRefused;
}

// One reading of an analysis input file: the records in the solvers' order (readAnalysisRecords), each
// checked and converted as soon as it is read; then the layers are settled. run() returns kGoOn or the
// exit status of the run.
class AnalysisInputReading : public AnalysisRecordSink {
public:
    AnalysisInputReading(SolverBuild build, const RunParameters& parameters, const std::string& content,
                         std::ostream& console, std::ostream& errors, SolverInput& input)
        : build_(build),
          name_(parameters.inputName),
          messages_(parameters.language, build),
          reader_(FreeFormReader::over(content)),
          held_(content.size()),
          console_(console),
          errors_(errors),
          in_(input) {
        in_.language = parameters.language;
        in_.unitSystem = parameters.unitSystem;
        in_.inputName = parameters.inputName;
    }

    int run() {
        const OutputNames names =
            build_ == SolverBuild::Grid ? OutputNames::ResultsOnly : OutputNames::ResultsAndPrincipal;
        if (!readAnalysisRecords(reader_, names, *this)) return status_;
        return settleLayers();
    }

    bool take(const AnalysisRecord& record) override {
        status_ = takeRecord(record);
        return status_ == kGoOn;
    }

    void endsBeforeLabel(const char* what) override { status_ = fileEnds(what); }

private:
    int takeRecord(const AnalysisRecord& record) {
        switch (record.kind) {
            case AnalysisRecordKind::ResultsName:
                return takeName(record, in_.resultsName, "results file name", MessageId::ResultsFileName);
            case AnalysisRecordKind::PrincipalName:
                return takeName(record, in_.principalName, "principal-values file name", MessageId::PrincipalFileName);
            case AnalysisRecordKind::Counts:
                return takeCounts(record);
            case AnalysisRecordKind::Layer:
                return takeLayer(record);
            case AnalysisRecordKind::BottomLayer:
                return takeBottomLayer(record);
            case AnalysisRecordKind::Load:
                return takeLoad(record);
            case AnalysisRecordKind::Point:
                return takePoint(record);
        }
        return kGoOn;
    }

    int refuse(const CheckResult& refusal) {
        console_ << messages_.format(refusal->id, refusal->number);
        console_.flush();
        return kRefused;
    }

    int fileFailure(const std::string& what) {
        reportFileFailure(errors_, build_, InputFileFailure{name_, what});
        return kFileFailure;
    }

    // A label or whole-line read met the end of the file.
    int fileEnds(const char* what) {
        return fileFailure("the file ends after " + std::to_string(reader_.lineNumber()) + " lines, before the " +
                           what);
    }

    int takeName(const AnalysisRecord& record, std::string& name, const char* what, MessageId id) {
        if (record.status == ReadStatus::EndOfFile) return fileEnds(what);
        name = record.name;
        if (auto r = checkOutputName(name, id)) return refuse(r);
        return kGoOn;
    }

    int takeCounts(const AnalysisRecord& record) {
        in_.NL = record.whole[0];
        in_.NLOAD = record.whole[1];
        in_.NPOINT = record.whole[2];
        if (auto r = checkCounts(record.status, in_.NL, in_.NLOAD, in_.NPOINT)) return refuse(r);
        in_.NLREAD = in_.NL;
        // Counts that promise more records than the rest of the file holds are weighed, and given
        // room, by what it holds: such a file ends early, with the message of the record it lacks.
        // The load parts are not known yet: only what any run of these counts needs is weighed here.
        const std::size_t recordsLeft = reader_.linesLeft();
        const auto held = [&](int count) { return std::min<long long>(count, static_cast<long long>(recordsLeft)); };
        if (!fits(RunSize{held(in_.NL), held(in_.NL), held(in_.NLOAD), held(in_.NPOINT)}))
            return refuse(Refusal{MessageId::Memory});
        try {
            createRecordTables(in_, recordsLeft);
        } catch (const std::bad_alloc&) {
            return refuse(Refusal{MessageId::Memory});
        } catch (const std::length_error&) {
            return refuse(Refusal{MessageId::Memory});
        }
        return kGoOn;
    }

    int takeLayer(const AnalysisRecord& record) {
        const double E = record.real[0], MU = record.real[1], H = record.real[2], SLIP = record.real[3];
        if (auto r = checkLayer(record.status, record.number, E, MU, H, SLIP)) return refuse(r);
        appendLayer(modulusToMPa(E, in_.unitSystem), MU, SLIP);
        in_.layers.H.push_back(lengthToMetres(H));
        in_.profile.H.push_back(lengthToMetres(H));
        return kGoOn;
    }

    int takeBottomLayer(const AnalysisRecord& record) {
        const double E = record.real[0], MU = record.real[1];
        if (auto r = checkBottomLayer(record.status, record.number, E, MU)) return refuse(r);
        appendLayer(modulusToMPa(E, in_.unitSystem), MU, 0.0);  // the bottom layer has no thickness and no interface
        return kGoOn;
    }

    void appendLayer(double E, double MU, double SLIP) {
        for (auto* t : {&in_.layers.E, &in_.profile.E}) t->push_back(E);
        for (auto* t : {&in_.layers.MU, &in_.profile.MU}) t->push_back(MU);
        for (auto* t : {&in_.layers.SLIP, &in_.profile.SLIP}) t->push_back(SLIP);
    }

    int takeLoad(const AnalysisRecord& record) {
        const double* v = record.real;
        LoadRecord load{v[0], v[1], v[2], v[3], v[4], v[5]};
        const double radiusAsRead = load.A;
        convertLoad(load, in_.unitSystem);
        if (auto r = checkLoad(record.status, record.number, radiusAsRead, load)) return refuse(r);
        in_.loads.P.push_back(load.P);
        in_.loads.A.push_back(load.A);
        in_.loads.X.push_back(load.X);
        in_.loads.Y.push_back(load.Y);
        in_.loads.Q.push_back(load.Q);
        in_.loads.ANG.push_back(load.ANG);
        if (record.number == 1 || in_.RMAX <= load.A) in_.RMAX = load.A;
        return kGoOn;
    }

    int takePoint(const AnalysisRecord& record) {
        if (auto r = checkPointRecord(record.status, record.number)) return refuse(r);
        const int layer = record.whole[0];
        const double X = record.real[0], Y = record.real[1], Z = record.real[2];
        in_.points.LAY.push_back(layer);
        in_.points.layerAsRead.push_back(layer);
        in_.points.X.push_back(lengthToMetres(X));
        in_.points.Y.push_back(lengthToMetres(Y));
        in_.points.Z.push_back(lengthToMetres(Z));
        in_.points.ZLOC.push_back(lengthToMetres(Z));
        return kGoOn;
    }

    // Checks the points against the layers as read, then splits the layers and places the points.
    int settleLayers() {
        computeLayerDepths(in_.layers, in_.NL);
        for (int j = 1; j <= in_.NPOINT; ++j) {
            const std::size_t k = at(j);
            if (auto r = checkPointPlace(j, in_.points.LAY[k], in_.points.Z[k], in_.layers.DEPTH, in_.NL))
                return refuse(r);
        }
        computeLocalDepths(in_);
        // Before the layers are split the run is weighed with the layers in force it will have; once they
        // are split, as it will be.
        const long long nl = layersInForce(in_);
        if (nl > INT_MAX) return refuse(Refusal{MessageId::Memory});
        RunSize size = runSizeOf(in_, 1);
        size.layersInForce = nl;
        if (!fits(size)) return refuse(Refusal{MessageId::Memory});
        try {
            splitLayers(in_);
            if (!fits(runSizeOf(in_, 1))) return refuse(Refusal{MessageId::Memory});
            createLoadPointTables(in_);
        } catch (const std::bad_alloc&) {
            return refuse(Refusal{MessageId::Memory});
        } catch (const std::length_error&) {
            return refuse(Refusal{MessageId::Memory});
        }
        computeLoadPointGeometry(in_);
        return kGoOn;
    }

    // Whether the run's tables can be held beside the input text, on at least one of the threads its
    // load loop asks for (size.kernels is set here).
    bool fits(RunSize size) const {
        size.kernels = loopThreads(size.points);
        return threadsThatFit(size, held_) > 0;
    }

    int status_ = kGoOn;
    SolverBuild build_;
    std::string name_;
    MessageTable messages_;
    FreeFormReader reader_;
    std::uint64_t held_;  // the input text, which the reader reads where it lies
    std::ostream& console_;
    std::ostream& errors_;
    SolverInput& in_;
};

}  // namespace

InputOutcome readAnalysisInput(SolverBuild build, const RunParameters& parameters, const std::string& content,
                               std::ostream& console, std::ostream& errors) {
    InputOutcome outcome;
    try {
        outcome.exitStatus = AnalysisInputReading(build, parameters, content, console, errors, outcome.input).run();
    } catch (const std::bad_alloc&) {
        outcome = InputOutcome{};
        outcome.exitStatus = refuseForMemory(build, parameters.language, console);
    }
    return outcome;
}

InputOutcome readSolverInput(SolverBuild build, std::ostream& console, std::ostream& errors,
                             const std::filesystem::path& folder) {
    InputFileFailure failure;
    const std::optional<RunParameters> parameters = readRunParameters(folder, failure);
    if (!parameters) {
        // Before the run parameters are read the language is not known: English.
        if (failure.notRegular)
            return InputOutcome{refuseNotRegular(build, 2, MessageId::RunFileNotRegular, console), {}};
        reportFileFailure(errors, build, failure);
        return InputOutcome{kFileFailure, {}};
    }
    // An input file larger than the memory is refused before its text is read.
    std::error_code ec;
    const std::uintmax_t length = std::filesystem::file_size(folder / parameters->inputName, ec);
    if (!ec && !tablesFit(0, static_cast<std::uint64_t>(length)))
        return InputOutcome{refuseForMemory(build, parameters->language, console), {}};
    std::optional<std::string> content;
    try {
        content = readInputFile(folder, parameters->inputName, failure);
    } catch (const std::bad_alloc&) {
        return InputOutcome{refuseForMemory(build, parameters->language, console), {}};
    }
    if (!content) {
        if (failure.notRegular)
            return InputOutcome{refuseNotRegular(build, parameters->language, MessageId::InputNotRegular, console), {}};
        reportFileFailure(errors, build, failure);
        return InputOutcome{kFileFailure, {}};
    }
    return readAnalysisInput(build, *parameters, *content, console, errors);
}

}  // namespace torvi
