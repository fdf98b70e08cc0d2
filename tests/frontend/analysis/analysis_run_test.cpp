// ANALYZE: the run parameter file, the files of a run, the solver process and the post-processing of
// the result files, with a fake solver standing in for the real one.

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "frontend/analysis/analysis_run.h"
#include "frontend/analysis/analysis_text_ids.h"
#include "frontend/analysis/shell_post_processing.h"
#include "frontend/data_entry/console_message.h"
#include "frontend/data_entry/failure_texts.h"
#include "frontend/data_entry/run_files.h"
#include "frontend/data_entry/text_ids.h"
#include "frontend/data_entry/unit_system.h"
#include "protocol/run_parameter_file.h"
#include "protocol/working_folder_lock.h"
#include "tests/frontend/analysis/analysis_test_support.h"
#include "tests/frontend/shell/own_tmpfs.h"
#include "tests/protocol/folder_lock_holder.h"

namespace torvi::analysis {
namespace {

using data_entry::Failure;
using data_entry::failureText;
using data_entry::Language;

// Stand-ins for the shared procedures: the version line written in front of the file, and blank runs
// turned into commas.
WriteReport prependVersionLine(const std::filesystem::path& file) {
    // The whole file is read before anything is written, so a read failure returns the path, the
    // system's text for the error and the error number, and leaves the file untouched.
    std::string content;
    if (const int error = readFileBytes(file, content))
        return {false, file.string() + ": " + std::strerror(error), error};
    return writeFileSafely(file, "   <TORVI Ver2.3>\r\n" + content);
}

// Each run of spaces collapses to one comma, leading spaces are dropped and a trailing comma is
// removed. For example, "    1   2.00" gives "1,2.00" and a line of one space gives "". Only ' '
// counts, so tabs and other characters pass through unchanged.
std::string blanksToCommas(const std::string& line) {
    std::string out;
    for (char c : line) {
        if (c == ' ') {
            if (!out.empty() && out.back() != ',') out += ',';
        } else {
            out += c;
        }
    }
    if (!out.empty() && out.back() == ',') out.pop_back();
    return out;
}

// A fixture on the scratch folder that builds the run request for the default Untitled names, with
// Japanese texts and kN/MPa units.
class AnalysisRun : public test_support::ScratchFolder {
protected:
    AnalysisRunRequest request() const {
        AnalysisRunRequest r;
        r.workingFolder = folder();
        r.language = Language::Japanese;
        r.unitSystem = data_entry::kUnitsKnMpa;
        r.inputName = "Untitled.eva";
        r.resultsName = "Untitled.bre";
        r.principalName = "Untitled.san";
        return r;
    }

    // A fake solver that writes the given result files (and records the run parameter file it found).
    AnalysisRunServices services(bool writesResults, bool writesPrincipal) {
        AnalysisRunServices s;
        // The lambda reads Initial_File at the moment it is called. That shows the run parameter
        // file exists while the solver runs, whereas the tests check it is gone afterwards.
        s.runSolver = [this, writesResults, writesPrincipal](int) {
            ++solverRuns;
            runParameters = exists("Initial_File") ? readBytes("Initial_File") : "<none>";
            if (writesPrincipal) writeBytes("Untitled.san", " \r\n   =======  layer  =======\r\n");
            if (writesResults) writeBytes("Untitled.bre", " \r\n   ====  LAYER PROFILE ====\r\n    1   2.00\r\n");
            // The lambda returns a plain start state. Other tests wrap this lambda and read its
            // result as a SolverEnd, so the return value is what the run sees.
            return SolverStart::Finished;
        };
        s.postProcessing.prependVersionLine = prependVersionLine;
        s.postProcessing.spacedLineToCsv = blanksToCommas;
        return s;
    }

    // The count accumulates over every run within one test, so later checks compare it against a
    // value saved before a run.
    int solverRuns = 0;
    std::string runParameters;
};

TEST_F(AnalysisRun, CompletedRun) {
    writeBytes("Untitled.eva", "anything");
    const AnalysisRunReport report = runPointAnalysis(request(), services(true, true));
    EXPECT_EQ(report.outcome, AnalysisRunOutcome::Completed);
    EXPECT_EQ(report.messageId(), 0);
    EXPECT_TRUE(report.solverStarted);
    // The solver found the run parameter file built for the request's input name.
    EXPECT_EQ(runParameters, runParameterFileBytes(1, 3, "Untitled.eva"));
    EXPECT_FALSE(exists("Initial_File"));
    // Post-processing adds the version line and leaves the solver's own lines, including its
    // leading " \r\n" line, as they were.
    EXPECT_EQ(readBytes("Untitled.bre"), "   <TORVI Ver2.3>\r\n \r\n   ====  LAYER PROFILE ====\r\n    1   2.00\r\n");
    // The CSV copy's name joins the stem and the extension with an underscore: Untitled.bre gives
    // Untitled_bre.csv. Each line goes through spacedLineToCsv, so the " \r\n" line becomes an
    // empty line.
    EXPECT_EQ(readBytes("Untitled_bre.csv"), "<TORVI,Ver2.3>\r\n\r\n====,LAYER,PROFILE,====\r\n1,2.00\r\n");
    // Sixteen bytes are the comma form of the version line plus its "\r\n".
    EXPECT_EQ(readBytes("Untitled_san.csv").substr(0, 16), "<TORVI,Ver2.3>\r\n");

    // The same data run again: each file still has exactly one version line.
    EXPECT_EQ(runPointAnalysis(request(), services(true, true)).outcome, AnalysisRunOutcome::Completed);
    // The search starts at offset 5, past the first version line, which begins at offset 3, so
    // only a second copy could be found.
    EXPECT_EQ(readBytes("Untitled.bre").find("<TORVI Ver2.3>", 5), std::string::npos);
    EXPECT_EQ(readBytes("Untitled.san").find("<TORVI Ver2.3>", 5), std::string::npos);
}

TEST_F(AnalysisRun, TheFolderIsLockedFromTheFirstFileToTheLastAndTheLockGoesToTheSolver) {
    writeBytes("Untitled.eva", "x");
    AnalysisRunServices s = services(true, true);
    int handed = -1;
    bool lockedForTheSolver = false, lockedForTheVersionLines = false;
    // The wrapper records the lock value the run hands to the solver. It then tries to take the
    // lock itself, where busy() being true shows the run still holds it.
    s.runSolver = [&, inner = s.runSolver](int lock) {
        handed = lock;
        lockedForTheSolver = FolderLock::take(folder()).busy();
        return inner(lock);
    };
    s.postProcessing.prependVersionLine = [&](const std::filesystem::path& file) {
        lockedForTheVersionLines = FolderLock::take(folder()).busy();
        return prependVersionLine(file);
    };
    EXPECT_EQ(runPointAnalysis(request(), s).outcome, AnalysisRunOutcome::Completed);
    EXPECT_GE(handed, 0);
    EXPECT_TRUE(lockedForTheSolver);
    EXPECT_TRUE(lockedForTheVersionLines);
    // Taking the lock succeeds after the run, so the run gave it up at its end.
    EXPECT_EQ(FolderLock::take(folder()).state(), FolderLock::State::Held);  // given up at the end

    // Another run holds the folder: nothing is deleted, written or started.
    writeBytes("Untitled.bre", "the other run's results");
    // The holder keeps the folder locked for the rest of the test.
    const test::FolderLockHolder other(folder());
    ASSERT_TRUE(other.holding());
    const int runs = solverRuns;
    const AnalysisRunReport report = runPointAnalysis(request(), services(true, true));
    EXPECT_EQ(report.outcome, AnalysisRunOutcome::FolderInUse);
    EXPECT_EQ(report.error, folder().string());
    // The lock is checked before anything else, so no solver run, parameter file or deletion of
    // Untitled.bre takes place.
    EXPECT_EQ(solverRuns, runs);
    EXPECT_FALSE(exists("Initial_File"));
    EXPECT_EQ(readBytes("Untitled.bre"), "the other run's results");
    EXPECT_EQ(runFailure(report.outcome), Failure::FolderInUse);
}

// The input file is checked before any deletion, so the earlier results file survives a refused
// run.
TEST_F(AnalysisRun, MissingInputFileStartsNothing) {
    writeBytes("Untitled.bre", "earlier results");
    const AnalysisRunReport report = runPointAnalysis(request(), services(true, true));
    EXPECT_EQ(report.outcome, AnalysisRunOutcome::InputFileMissing);
    EXPECT_EQ(report.messageId(), data_entry::text::kInputFileMissingOrEmpty);
    EXPECT_EQ(solverRuns, 0);
    EXPECT_FALSE(exists("Initial_File"));
    EXPECT_EQ(readBytes("Untitled.bre"), "earlier results");
}

// Only a missing input file stops the run; an empty one still goes to the solver.
TEST_F(AnalysisRun, EmptyInputFilePassesAndARunWithoutResultsIsUncompleted) {
    writeBytes("Untitled.eva", "");
    // Each stale file starts with a version line, like a finished earlier run, yet all of them are
    // deleted before the solver starts.
    for (const char* stale : {"Untitled.bre", "Untitled.san", "Untitled_bre.csv", "Untitled_san.csv"}) {
        writeBytes(stale, "   <TORVI Ver2.3>\r\nearlier run\r\n");
    }
    const AnalysisRunReport report = runPointAnalysis(request(), services(false, false));
    EXPECT_EQ(solverRuns, 1);
    EXPECT_EQ(report.outcome, AnalysisRunOutcome::Uncompleted);
    EXPECT_EQ(report.messageId(), text::kAnalysisUncompleted);
    // The parameter file is removed even when the run ends without results.
    for (const char* stale : {"Untitled.bre", "Untitled.san", "Untitled_bre.csv", "Untitled_san.csv", "Initial_File"}) {
        EXPECT_FALSE(exists(stale)) << stale;
    }
    EXPECT_TRUE(exists("Untitled.eva"));
}

// The principal values file gets its version line and its CSV copy even though the run stays
// Uncompleted.
TEST_F(AnalysisRun, PrincipalValuesWithoutResultsAreProcessedButTheRunIsUncompleted) {
    writeBytes("Untitled.eva", "x");
    const AnalysisRunReport report = runPointAnalysis(request(), services(false, true));
    EXPECT_EQ(report.outcome, AnalysisRunOutcome::Uncompleted);
    EXPECT_EQ(readBytes("Untitled.san").substr(0, 19), "   <TORVI Ver2.3>\r\n");
    EXPECT_TRUE(exists("Untitled_san.csv"));
    EXPECT_FALSE(exists("Untitled_bre.csv"));
}

// When the principal file is absent, the results file is not post-processed at all: it keeps the
// solver's first line and gets no CSV copy.
TEST_F(AnalysisRun, ResultsWithoutPrincipalValuesAreLeftUntouched) {
    writeBytes("Untitled.eva", "x");
    EXPECT_EQ(runPointAnalysis(request(), services(true, false)).outcome, AnalysisRunOutcome::Uncompleted);
    EXPECT_EQ(readBytes("Untitled.bre").substr(0, 3), " \r\n");
    EXPECT_FALSE(exists("Untitled_bre.csv"));
}

TEST_F(AnalysisRun, SolverThatCannotStart) {
    writeBytes("Untitled.eva", "x");
    AnalysisRunServices s = services(true, true);
    // The run ends Uncompleted and reports that the solver did not start, yet it still removes the
    // parameter file.
    s.runSolver = [](int) { return SolverStart::NotStarted; };
    const AnalysisRunReport report = runPointAnalysis(request(), s);
    EXPECT_EQ(report.outcome, AnalysisRunOutcome::Uncompleted);
    EXPECT_FALSE(report.solverStarted);
    EXPECT_FALSE(exists("Initial_File"));
}

TEST_F(AnalysisRun, WriteFailuresAreReported) {
    writeBytes("Untitled.eva", "x");
    // A directory named Initial_File makes writing the parameter file fail. The error names the
    // file and the solver is never called.
    std::filesystem::create_directory(folder() / "Initial_File");
    AnalysisRunReport report = runPointAnalysis(request(), services(true, true));
    EXPECT_EQ(report.outcome, AnalysisRunOutcome::RunParametersFailed);
    EXPECT_NE(report.error.find("Initial_File"), std::string::npos);
    EXPECT_EQ(solverRuns, 0);
    std::filesystem::remove(folder() / "Initial_File");

    AnalysisRunServices s = services(true, true);
    // A version line that fails for every file makes the report carry the principal values file's
    // path and the system's error text.
    s.postProcessing.prependVersionLine = [](const std::filesystem::path& file) {
        return WriteReport{false, file.string() + ": No space left on device", ENOSPC};
    };
    report = runPointAnalysis(request(), s);
    EXPECT_EQ(report.outcome, AnalysisRunOutcome::PostProcessingFailed);
    EXPECT_NE(report.error.find("Untitled.san: No space left on device"), std::string::npos) << report.error;

    // A CSV copy that cannot be written: the solver leaves a folder under the copy's name.
    s = services(true, true);
    // The folder is created after the fake solver returns and holds an entry, so the CSV copy of
    // the results cannot be written over it and the folder stays in place.
    s.runSolver = [this, inner = s.runSolver](int lock) {
        const SolverEnd started = inner(lock);
        std::filesystem::create_directories(folder() / "Untitled_bre.csv" / "keep");
        return started;
    };
    report = runPointAnalysis(request(), s);
    EXPECT_EQ(report.outcome, AnalysisRunOutcome::PostProcessingFailed);
    EXPECT_NE(report.error.find("Untitled_bre.csv"), std::string::npos) << report.error;
    EXPECT_TRUE(std::filesystem::is_directory(folder() / "Untitled_bre.csv" / "keep"));

    // The folder now stands where a copy of an earlier run would be, and cannot be deleted.
    const int runsBefore = solverRuns;
    // The next run must delete that folder as a stale copy and cannot, so it stops before the
    // solver with StaleFilesRemain naming the copy.
    report = runPointAnalysis(request(), services(true, true));
    EXPECT_EQ(report.outcome, AnalysisRunOutcome::StaleFilesRemain);
    EXPECT_NE(report.error.find("Untitled_bre.csv"), std::string::npos) << report.error;
    EXPECT_EQ(solverRuns, runsBefore);
}

TEST_F(AnalysisRun, ASolverThatRefusesItsInputGivesItsConsoleMessage) {
    writeBytes("Untitled.eva", "x");
    AnalysisRunServices s = services(false, false);
    // A run that produces no results and leaves console text gets that text in its report.
    s.runSolver = [](int) {
        return SolverEnd(SolverStart::Finished, "\n \xE3\x82\xA8\xE3\x83\xA9\xE3\x83\xBC\xEF\xBC\x81   2\r\n\n");
    };
    AnalysisRunReport report = runPointAnalysis(request(), s);
    EXPECT_EQ(report.outcome, AnalysisRunOutcome::Uncompleted);
    // The blank lines, the leading space and the "\r" are stripped, while the spaces inside the
    // line are kept.
    EXPECT_EQ(report.solverMessage, "\xE3\x82\xA8\xE3\x83\xA9\xE3\x83\xBC\xEF\xBC\x81   2");  // its blank lines gone
    // Two messages (the stand-in's text and a second line) stay two lines.
    EXPECT_EQ(data_entry::consoleMessage(" NO ENOUGH MEMORY\n\n  and more\n"), "NO ENOUGH MEMORY\nand more");
    // A run that completes, or a solver that never started, has nothing to add.
    writeBytes("Untitled.eva", "x");
    s = services(true, true);
    // The solver's console output is kept but its result files are written, so the completed run
    // reports no solver message.
    s.runSolver = [inner = s.runSolver](int lock) { return SolverEnd(inner(lock).start, "some output\n"); };
    EXPECT_EQ(runPointAnalysis(request(), s).solverMessage, "");
}

TEST_F(AnalysisRun, AReadOnlyOrFullWorkingFolderGivesItsReason) {
    // Read-only: files that are not there need no deleting; one that is there names the reason.
    int status = test::inOwnTmpfs(folder(), "size=64k", true, [this] {
        // Deleting names that do not exist succeeds even on a read-only filesystem. The lambda
        // reports each failed check by a distinct return code and prints the error to stderr.
        if (!data_entry::deleteFilesBeforeRun(folder(), {"Untitled.san", "Untitled_san.csv"}).ok) return 1;
        // Here the deletion must fail, and its error must name Untitled.bre with the system's
        // read-only reason.
        const WriteReport stays = data_entry::deleteFilesBeforeRun(folder(), {"Untitled.san", "Untitled.bre"});
        if (stays.ok || stays.error.find("Untitled.bre: Read-only file system") == std::string::npos) {
            std::fprintf(stderr, "%s\n", stays.error.c_str());
            return 2;
        }
        return 0;
    });
    // Status 77 from the helper means the filesystem could not be mounted, and the test is
    // skipped.
    if (status == 77) GTEST_SKIP() << "no tmpfs of its own can be mounted here";
    EXPECT_EQ(status, 0);

    // Full: the version line of a result file that fills the folder cannot be written, and says why.
    status = test::inOwnTmpfs(folder(), "size=16k", false, [this] {
        // Twelve kilobytes of a 16k filesystem leave too little room to rewrite the file with its
        // version line in front.
        std::ofstream(folder() / "Untitled.san") << std::string(12 * 1024, 'x');
        const WriteReport version = shellPostProcessing().prependVersionLine(folder() / "Untitled.san");
        if (version.ok || version.error.find(std::strerror(ENOSPC)) == std::string::npos) {
            std::fprintf(stderr, "%s\n", version.error.c_str());
            return 3;
        }
        return 0;
    });
    EXPECT_EQ(status, 0);
}

TEST(FailureTexts, HeadlineInTheLanguageThenTheDetail) {
    // The detail follows the headline after one "\n".
    EXPECT_EQ(failureText(Failure::SaveInputFile, Language::English, "/w/a.eva: Is a directory"),
              "THE INPUT FILE COULD NOT BE SAVED.\n/w/a.eva: Is a directory");
    EXPECT_EQ(failureText(Failure::SaveInputFile, Language::Japanese, "/w/a.eva: Is a directory"),
              "入力ファイルを保存できませんでした。\n/w/a.eva: Is a directory");
    // An empty detail gives the headline alone, with no trailing newline.
    EXPECT_EQ(failureText(Failure::OpenWorkingFolder, Language::English, ""), "THE WORKING FOLDER CANNOT BE OPENED.");
    // Every failure has its own headline in each language.
    std::set<std::string> headlines;
    for (Failure f : {Failure::SaveInputFile, Failure::DeleteEarlierResults, Failure::WriteRunParameters,
                      Failure::FinishResultFiles, Failure::OpenWorkingFolder, Failure::FolderInUse}) {
        for (Language l : {Language::English, Language::Japanese}) headlines.insert(failureText(f, l, ""));
    }
    // Six failures in two languages give twelve strings, so no two headlines coincide.
    EXPECT_EQ(headlines.size(), 12u);
    EXPECT_EQ(headlines.count(""), 0u);

    // The outcomes that have no table text of their own.
    EXPECT_EQ(runFailure(AnalysisRunOutcome::StaleFilesRemain), Failure::DeleteEarlierResults);
    EXPECT_EQ(runFailure(AnalysisRunOutcome::RunParametersFailed), Failure::WriteRunParameters);
    EXPECT_EQ(runFailure(AnalysisRunOutcome::PostProcessingFailed), Failure::FinishResultFiles);
    for (AnalysisRunOutcome o :
         {AnalysisRunOutcome::Completed, AnalysisRunOutcome::InputFileMissing, AnalysisRunOutcome::Uncompleted}) {
        // Completed, a missing input file and Uncompleted map to a value that tests false, while
        // FolderInUse maps to its own failure.
        EXPECT_FALSE(runFailure(o));
    }
}

}  // namespace
}  // namespace torvi::analysis
