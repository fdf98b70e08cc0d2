#include "solver/app/analysis_run.h"

#include "protocol/run_parameter_file.h"
#include "solver/app/load_loop.h"
#include "solver/app/report_limits.h"
#include "solver/input/console_messages.h"
#include "solver/input/memory_budget.h"
#include "solver/kernel/layered_kernel.h"
#include "solver/kernel/solver_stop.h"
#include "solver/report/pending_file.h"
#include "solver/report/report_texts.h"
#include "solver/report/report_writer.h"
#include "solver/results/principal_values.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <new>
#include <optional>
#include <system_error>

namespace torvi {
namespace {

// A report goes to its file in pieces of about this size, through one buffer that is kept: a
// buffer grown to the whole report would cost the run fresh memory for every point.
constexpr std::size_t kFlushBytes = 1 << 16;

// One result file on its way: the text not yet written and the temporary file it goes to.
struct ReportOutput {
    std::string name;
    std::string buffer;
    PendingFile file;

    bool flush(bool always = false) {
        if (buffer.capacity() < 2 * kFlushBytes) buffer.reserve(2 * kFlushBytes);
        if (!always && buffer.size() < kFlushBytes) return true;
        const bool ok = file.write(buffer);
        buffer.clear();
        return ok;
    }
};

bool sameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

}  // namespace

std::string outputName(const std::string& field) {
    const auto end = field.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : field.substr(0, end + 1);
}

bool namesAnInput(const std::string& name, const SolverInput& in) {
    const std::string input = outputName(in.inputName);
    return name == input || name == kRunParameterFile || sameFile(name, input) || sameFile(name, kRunParameterFile);
}

namespace {

// One run from the report texts to the closed result files, step by step. Each step returns the exit
// status of a run that ends there, or nothing when the run goes on.
class AnalysisRun {
public:
    AnalysisRun(SolverBuild build, SolverInput& in, std::ostream& console, std::ostream& errors,
                const RunOptions& options)
        : in_(in),
          console_(console),
          errors_(errors),
          options_(options),
          principal_(build == SolverBuild::Point),
          texts_(reportTexts(in.language)),
          messages_(in.language, build),
          results_{outputName(in.resultsName), {}, {}},
          values_{principal_ ? outputName(in.principalName) : std::string(), {}, {}} {}

    int run() {
        if (!texts_.filled()) {
            errors_ << "TORVI: language number " << in_.language << " has no report texts\n";
            return 2;
        }
        if (const std::optional<int> status = refuseOutputNames()) return *status;
        if (const std::optional<int> status = layOutReports()) return *status;
        if (const std::optional<int> status = openResultFiles()) return *status;
        if (const std::optional<int> status = computeAndWrite()) return *status;
        return commitResultFiles();
    }

private:
    int fail(const std::string& what) {
        errors_ << "TORVI: " << what << "\n" << std::flush;
        return 2;
    }
    int refuse(const Refusal& r) {
        console_ << messages_.format(r.id, r.number, r.second) << std::flush;
        return 1;
    }

    // An output name must not name an input file: writing it would destroy the input. Both reports
    // under one name would leave one of them, with no sign that the other is lost.
    std::optional<int> refuseOutputNames() {
        if (namesAnInput(results_.name, in_)) {
            console_ << messages_.format(MessageId::ResultsFileName) << std::flush;
            return 1;
        }
        if (principal_ && (namesAnInput(values_.name, in_) || values_.name == results_.name)) {
            console_ << messages_.format(MessageId::PrincipalFileName) << std::flush;
            return 1;
        }
        return std::nullopt;
    }

    // Point coordinates that the result rows would print as asterisks refuse the run before any file
    // is touched; the layer profile prints whatever it is given.
    std::optional<int> layOutReports() {
        try {
            writer_.emplace(texts_, in_.unitSystem);
        } catch (const std::exception& e) {
            return fail(std::string("the reports cannot be laid out: ") + e.what());
        }
        if (const CheckResult r = checkPointCoordinates(in_, *writer_, principal_)) return refuse(*r);
        return std::nullopt;
    }

    // The run replaces the files of these names: the old ones go now, so that a run that fails from
    // here on leaves none behind; the new ones take the names only at the end.
    std::optional<int> openResultFiles() {
        installPendingFileCleanup();
        std::string error;
        for (ReportOutput* out : {&results_, &values_}) {
            if (out->name.empty()) continue;
            if (!removeIfPresent(out->name, error)) return fail(error);
            if (!out->file.open(out->name)) return fail(out->file.error());
        }
        return std::nullopt;
    }

    // Every load at every point, and the reports. A computation that stops is reported here.
    std::optional<int> computeAndWrite() {
        try {
            in_.results.resize(static_cast<std::size_t>(in_.NPOINT));  // zero before the loads
            writer_->layerProfile(results_.buffer, in_.profile, in_.NLREAD);
            if (principal_) writer_->layerProfile(values_.buffer, in_.profile, in_.NLREAD);
            if (const std::optional<int> status = computeLoads()) return status;
            if (principal_)
                if (const std::optional<int> status = writePrincipalValues()) return status;
            if (static_cast<std::size_t>(in_.NLOAD) > 1 && !writeRows(in_.results.TOTRES, true))
                return fail(results_.file.error());
        } catch (const SolverStop& stop) {
            console_ << stop.consoleLines() << std::flush;
            return 2;
        } catch (const std::bad_alloc&) {
            console_ << messages_.format(MessageId::Memory) << std::flush;
            return 1;
        } catch (const std::exception& e) {
            return fail(std::string("the computation stopped: ") + e.what());
        }
        return std::nullopt;
    }

    // The loads one by one. Every value is checked before it is written: one that its field cannot
    // hold stops the run, and the result files, never committed, go with it. A run of one load writes
    // its rows; with several loads, their sums are checked and written after the last.
    std::optional<int> computeLoads() {
        ResultTables& tables = in_.results;
        std::vector<LayeredKernel> kernels = makeRunKernels(in_, options_);
        // With several loads, the integrals of a group computed for one load serve the loads after it,
        // kept in at most half the memory the run's tables leave.
        const RunSize size = runSizeOf(in_, static_cast<int>(kernels.size()));
        RunIntegralCache kept(static_cast<std::size_t>(
            std::min<std::uint64_t>(RunIntegralCache::kMostBytes, spareMemoryBytes(size) / 2)));
        const auto nload = static_cast<std::size_t>(in_.NLOAD);
        for (std::size_t i = 0; i < nload; ++i) {
            computeLoad(i, in_, kernels, tables, nload > 1 ? &kept : nullptr);
            if (const CheckResult r = checkLoadRows(*writer_, tables.CARTRES, i, nload == 1)) return refuse(*r);
            if (nload == 1 && !writeRows(tables.CARTRES, false)) return fail(results_.file.error());
        }
        if (nload > 1)
            if (const CheckResult r = checkTotalRows(*writer_, tables.TOTRES)) return refuse(*r);
        return std::nullopt;
    }

    // The results block: a heading and one row per point.
    bool writeRows(const std::vector<CartRow>& rows, bool totals) {
        writer_->resultsHeading(results_.buffer, totals);
        for (std::size_t j = 0; j < static_cast<std::size_t>(in_.NPOINT); ++j) {
            writer_->resultRow(results_.buffer, in_.points.X[j], in_.points.Y[j], in_.points.Z[j], rows[j], totals);
            if (!results_.flush()) return false;
        }
        return true;
    }

    // The principal values of every point from its total stresses, checked and written point by point.
    std::optional<int> writePrincipalValues() {
        for (std::size_t j = 0; j < static_cast<std::size_t>(in_.NPOINT); ++j) {
            const CartRow& t = in_.results.TOTRES[j];
            const auto lay = static_cast<std::size_t>(in_.points.LAY[j] - 1);
            const PrincipalValues p =
                principalValues({t[3], t[4], t[5], t[6], t[7], t[8]}, in_.layers.E[lay], in_.layers.MU[lay]);
            if (!writer_->principalValuesHeld(p))
                return refuse(Refusal{MessageId::PrincipalResults, static_cast<long long>(j) + 1});
            writer_->pointBlock(values_.buffer, in_.points.X[j], in_.points.Y[j], in_.points.Z[j], p);
            if (!values_.flush()) return fail(values_.file.error());
        }
        return std::nullopt;
    }

    // Everything is written: close both files, then give them their names.
    int commitResultFiles() {
        for (ReportOutput* out : {&results_, &values_}) {
            if (out->name.empty()) continue;
            if (!out->flush(true) || !out->file.finish()) return fail(out->file.error());
        }
        if (!results_.file.commit()) return fail(results_.file.error());
        if (principal_ && !values_.file.commit()) {
            std::string ignored;
            removeIfPresent(results_.name, ignored);  // no half of a run under final names
            return fail(values_.file.error());
        }
        return 0;
    }

    SolverInput& in_;
    std::ostream& console_;
    std::ostream& errors_;
    const RunOptions& options_;
    const bool principal_;
    const ReportTexts texts_;
    const MessageTable messages_;
    ReportOutput results_;
    ReportOutput values_;
    std::optional<ReportWriter> writer_;
};

}  // namespace

int runAnalysis(SolverBuild build, SolverInput& in, std::ostream& console, std::ostream& errors,
                const RunOptions& options) {
    return AnalysisRun(build, in, console, errors, options).run();
}

}  // namespace torvi
