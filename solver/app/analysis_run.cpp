#include "solver/app/analysis_run.h"

#include "solver/app/load_loop.h"
#include "solver/app/report_limits.h"
#include "solver/input/console_messages.h"
#include "solver/input/memory_budget.h"
#include "protocol/run_parameter_file.h"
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

int runAnalysis(SolverBuild build, SolverInput& in, std::ostream& console, std::ostream& errors,
                const RunOptions& options) {
    const bool principal = build == SolverBuild::Point;
    const ReportTexts texts = reportTexts(in.language);
    if (!texts.filled()) {
        errors << "TORVI: language number " << in.language << " has no report texts\n";
        return 2;
    }

    // An output name must not name an input file: writing it would destroy the input.
    const MessageTable messages(in.language, build);
    ReportOutput results{outputName(in.resultsName), {}, {}};
    ReportOutput values{principal ? outputName(in.principalName) : std::string(), {}, {}};
    if (namesAnInput(results.name, in)) {
        console << messages.format(MessageId::ResultsFileName) << std::flush;
        return 1;
    }
    // Both reports under one name would leave one of them, with no sign that the other is lost.
    if (principal && (namesAnInput(values.name, in) || values.name == results.name)) {
        console << messages.format(MessageId::PrincipalFileName) << std::flush;
        return 1;
    }

    const auto fail = [&errors](const std::string& what) {
        errors << "TORVI: " << what << "\n" << std::flush;
        return 2;
    };
    const auto refuse = [&](const Refusal& r) {
        console << messages.format(r.id, r.number, r.second) << std::flush;
        return 1;
    };

    // Values of the input that the reports would print as asterisks refuse the run before any file is
    // touched.
    std::optional<ReportWriter> writer;
    try {
        writer.emplace(texts, in.unitSystem);
    } catch (const std::exception& e) {
        return fail(std::string("the reports cannot be laid out: ") + e.what());
    }
    if (const CheckResult r = checkReportedInput(in, *writer, principal)) return refuse(*r);

    // The run replaces the files of these names: the old ones go now, so that a run that fails from
    // here on leaves none behind; the new ones take the names only at the end.
    installPendingFileCleanup();
    std::string error;
    for (ReportOutput* out : {&results, &values}) {
        if (out->name.empty()) continue;
        if (!removeIfPresent(out->name, error)) return fail(error);
        if (!out->file.open(out->name)) return fail(out->file.error());
    }

    try {
        ResultTables& tables = in.results;  // created with the input tables; zero before the loads
        tables.resize(static_cast<std::size_t>(in.NPOINT));

        writer->layerProfile(results.buffer, in.profile, in.NLREAD);
        if (principal) writer->layerProfile(values.buffer, in.profile, in.NLREAD);

        std::vector<LayeredKernel> kernels = makeRunKernels(in, options);
        // With several loads, the integrals of a group computed for one load serve the loads after it,
        // kept in at most half the memory the run's tables leave.
        const RunSize size{in.NL, in.NLREAD, in.NLOAD, in.NPOINT, static_cast<int>(kernels.size())};
        RunIntegralCache kept(static_cast<std::size_t>(
            std::min<std::uint64_t>(RunIntegralCache::kMostBytes, spareMemoryBytes(size) / 2)));
        const auto npoint = static_cast<std::size_t>(in.NPOINT);
        const auto nload = static_cast<std::size_t>(in.NLOAD);
        const auto writeRows = [&](const std::vector<CartRow>& rows, bool totals) {
            writer->resultsHeading(results.buffer, totals);
            for (std::size_t j = 0; j < npoint; ++j) {
                writer->resultRow(results.buffer, in.points.X[j], in.points.Y[j], in.points.Z[j], rows[j], totals);
                if (!results.flush()) return false;
            }
            return true;
        };

        // Every value is checked before it is written: one that its field cannot hold stops the run, and
        // the result files, never committed, go with it.
        for (std::size_t i = 0; i < nload; ++i) {
            computeLoad(i, in, kernels, tables, nload > 1 ? &kept : nullptr);
            if (const CheckResult r = checkLoadRows(*writer, tables.CARTRES, i, nload == 1)) return refuse(*r);
            if (nload == 1 && !writeRows(tables.CARTRES, false)) return fail(results.file.error());
        }
        if (nload > 1)
            if (const CheckResult r = checkTotalRows(*writer, tables.TOTRES)) return refuse(*r);

        if (principal) {
            for (std::size_t j = 0; j < npoint; ++j) {
                const CartRow& t = tables.TOTRES[j];
                const auto lay = static_cast<std::size_t>(in.points.LAY[j] - 1);
                const PrincipalValues p =
                    principalValues({t[3], t[4], t[5], t[6], t[7], t[8]}, in.layers.E[lay], in.layers.MU[lay]);
                if (!writer->principalValuesHeld(p))
                    return refuse(Refusal{MessageId::PrincipalResults, static_cast<long long>(j) + 1});
                writer->pointBlock(values.buffer, in.points.X[j], in.points.Y[j], in.points.Z[j], p);
                if (!values.flush()) return fail(values.file.error());
            }
        }

        if (nload > 1 && !writeRows(tables.TOTRES, true)) return fail(results.file.error());
    } catch (const SolverStop& stop) {
        console << stop.consoleLines() << std::flush;
        return 2;
    } catch (const std::bad_alloc&) {
        console << messages.format(MessageId::Memory) << std::flush;
        return 1;
    } catch (const std::exception& e) {
        return fail(std::string("the computation stopped: ") + e.what());
    }

    // Everything is written: close both files, then give them their names.
    for (ReportOutput* out : {&results, &values}) {
        if (out->name.empty()) continue;
        if (!out->flush(true) || !out->file.finish()) return fail(out->file.error());
    }
    if (!results.file.commit()) return fail(results.file.error());
    if (principal && !values.file.commit()) {
        std::string ignored;
        removeIfPresent(results.name, ignored);  // no half of a run under final names
        return fail(values.file.error());
    }
    return 0;
}

}  // namespace torvi
