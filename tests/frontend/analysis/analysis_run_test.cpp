// ANALYZE: the run parameter file, the files of a run, the solver process and the post-processing of
// the result files, with a fake solver standing in for the real one.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "analysis_test_support.h"
#include "frontend/analysis/analysis_run.h"
#include "frontend/analysis/failure_texts.h"
#include "frontend/analysis/file_name_form.h"
#include "protocol/run_parameter_file.h"

namespace torvi::analysis {
namespace {

TEST(RunFiles, NamesOfTheCsvCopiesAndTheFilesClearedBeforeARun) {
    EXPECT_EQ(csvCopyName("Untitled.bre"), "Untitled_bre.csv");
    EXPECT_EQ(csvCopyName("Untitled.san"), "Untitled_san.csv");
    EXPECT_EQ(csvCopyName("r.1.bre"), "r_1_bre.csv");
    const RunResultFiles files = runResultFiles("Untitled.bre", "Untitled.san");
    EXPECT_EQ(filesToDeleteBeforeRun("Untitled.eva", files),
              (std::vector<std::string>{"Untitled.bre", "Untitled.san", "Untitled_bre.csv", "Untitled_san.csv"}));
    // The analysis input file itself is never among them.
    EXPECT_EQ(filesToDeleteBeforeRun("Untitled_bre.csv", files),
              (std::vector<std::string>{"Untitled.bre", "Untitled.san", "Untitled_san.csv"}));
}

// Stand-ins for the shared procedures: the version line through the temporary file, and blank runs
// turned into commas.
bool prependVersionLine(const std::filesystem::path& file, const std::filesystem::path& temp) {
    std::error_code error;
    std::filesystem::rename(file, temp, error);
    if (error) return false;
    std::ifstream in(temp, std::ios::binary);
    std::ofstream out(file, std::ios::binary);
    out << "   <TORVI Ver2.3>\r\n" << in.rdbuf();
    in.close();
    std::filesystem::remove(temp);
    return true;
}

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

class AnalysisRun : public test_support::ScratchFolder {
protected:
    AnalysisRunRequest request() const {
        AnalysisRunRequest r;
        r.workingFolder = folder();
        r.language = Language::Japanese;
        r.unitSystem = 3;
        r.inputName = "Untitled.eva";
        r.resultsName = "Untitled.bre";
        r.principalName = "Untitled.san";
        return r;
    }

    // A fake solver that writes the given result files (and records the run parameter file it found).
    AnalysisRunServices services(bool writesResults, bool writesPrincipal) {
        AnalysisRunServices s;
        s.runSolver = [this, writesResults, writesPrincipal] {
            ++solverRuns;
            runParameters = exists("Initial_File") ? readBytes("Initial_File") : "<none>";
            if (writesPrincipal) writeBytes("Untitled.san", " \r\n   =======  layer  =======\r\n");
            if (writesResults) writeBytes("Untitled.bre", " \r\n   ====  LAYER PROFILE ====\r\n    1   2.00\r\n");
            return SolverStart::Finished;
        };
        s.postProcessing.prependVersionLine = prependVersionLine;
        s.postProcessing.spacedLineToCsv = blanksToCommas;
        return s;
    }

    int solverRuns = 0;
    std::string runParameters;
};

TEST_F(AnalysisRun, CompletedRun) {
    writeBytes("Untitled.eva", "anything");
    const AnalysisRunReport report = runPointAnalysis(request(), services(true, true));
    EXPECT_EQ(report.outcome, AnalysisRunOutcome::Completed);
    EXPECT_EQ(report.messageId(), 0);
    EXPECT_TRUE(report.solverStarted);
    EXPECT_EQ(runParameters, runParameterFileBytes(1, 3, "Untitled.eva"));
    EXPECT_FALSE(exists("Initial_File"));
    EXPECT_FALSE(exists("TORVI_PX.TMP"));
    EXPECT_EQ(readBytes("Untitled.bre"), "   <TORVI Ver2.3>\r\n \r\n   ====  LAYER PROFILE ====\r\n    1   2.00\r\n");
    EXPECT_EQ(readBytes("Untitled_bre.csv"), "<TORVI,Ver2.3>\r\n\r\n====,LAYER,PROFILE,====\r\n1,2.00\r\n");
    EXPECT_EQ(readBytes("Untitled_san.csv").substr(0, 16), "<TORVI,Ver2.3>\r\n");

    // The same data run again: each file still has exactly one version line.
    EXPECT_EQ(runPointAnalysis(request(), services(true, true)).outcome, AnalysisRunOutcome::Completed);
    EXPECT_EQ(readBytes("Untitled.bre").find("<TORVI Ver2.3>", 5), std::string::npos);
    EXPECT_EQ(readBytes("Untitled.san").find("<TORVI Ver2.3>", 5), std::string::npos);
}

TEST_F(AnalysisRun, MissingInputFileStartsNothing) {
    writeBytes("Untitled.bre", "earlier results");
    const AnalysisRunReport report = runPointAnalysis(request(), services(true, true));
    EXPECT_EQ(report.outcome, AnalysisRunOutcome::InputFileMissing);
    EXPECT_EQ(report.messageId(), 172);
    EXPECT_EQ(solverRuns, 0);
    EXPECT_FALSE(exists("Initial_File"));
    EXPECT_EQ(readBytes("Untitled.bre"), "earlier results");
}

TEST_F(AnalysisRun, EmptyInputFilePassesAndARunWithoutResultsIsUncompleted) {
    writeBytes("Untitled.eva", "");
    for (const char* stale : {"Untitled.bre", "Untitled.san", "Untitled_bre.csv", "Untitled_san.csv"}) {
        writeBytes(stale, "   <TORVI Ver2.3>\r\nearlier run\r\n");
    }
    const AnalysisRunReport report = runPointAnalysis(request(), services(false, false));
    EXPECT_EQ(solverRuns, 1);
    EXPECT_EQ(report.outcome, AnalysisRunOutcome::Uncompleted);
    EXPECT_EQ(report.messageId(), 173);
    for (const char* stale : {"Untitled.bre", "Untitled.san", "Untitled_bre.csv", "Untitled_san.csv", "Initial_File"}) {
        EXPECT_FALSE(exists(stale)) << stale;
    }
    EXPECT_TRUE(exists("Untitled.eva"));
}

TEST_F(AnalysisRun, PrincipalValuesWithoutResultsAreProcessedButTheRunIsUncompleted) {
    writeBytes("Untitled.eva", "x");
    const AnalysisRunReport report = runPointAnalysis(request(), services(false, true));
    EXPECT_EQ(report.outcome, AnalysisRunOutcome::Uncompleted);
    EXPECT_EQ(readBytes("Untitled.san").substr(0, 19), "   <TORVI Ver2.3>\r\n");
    EXPECT_TRUE(exists("Untitled_san.csv"));
    EXPECT_FALSE(exists("Untitled_bre.csv"));
}

TEST_F(AnalysisRun, ResultsWithoutPrincipalValuesAreLeftUntouched) {
    writeBytes("Untitled.eva", "x");
    EXPECT_EQ(runPointAnalysis(request(), services(true, false)).outcome, AnalysisRunOutcome::Uncompleted);
    EXPECT_EQ(readBytes("Untitled.bre").substr(0, 3), " \r\n");
    EXPECT_FALSE(exists("Untitled_bre.csv"));
}

TEST_F(AnalysisRun, SolverThatCannotStart) {
    writeBytes("Untitled.eva", "x");
    AnalysisRunServices s = services(true, true);
    s.runSolver = [] { return SolverStart::NotStarted; };
    const AnalysisRunReport report = runPointAnalysis(request(), s);
    EXPECT_EQ(report.outcome, AnalysisRunOutcome::Uncompleted);
    EXPECT_FALSE(report.solverStarted);
    EXPECT_FALSE(exists("Initial_File"));
}

TEST_F(AnalysisRun, WriteFailuresAreReported) {
    writeBytes("Untitled.eva", "x");
    std::filesystem::create_directory(folder() / "Initial_File");
    AnalysisRunReport report = runPointAnalysis(request(), services(true, true));
    EXPECT_EQ(report.outcome, AnalysisRunOutcome::RunParametersFailed);
    EXPECT_NE(report.error.find("Initial_File"), std::string::npos);
    EXPECT_EQ(solverRuns, 0);
    std::filesystem::remove(folder() / "Initial_File");

    AnalysisRunServices s = services(true, true);
    s.postProcessing.prependVersionLine = [](const std::filesystem::path&, const std::filesystem::path&) { return false; };
    report = runPointAnalysis(request(), s);
    EXPECT_EQ(report.outcome, AnalysisRunOutcome::PostProcessingFailed);
    EXPECT_NE(report.error.find("Untitled.san"), std::string::npos);

    // A CSV copy that cannot be written: the solver leaves a folder under the copy's name.
    s = services(true, true);
    s.runSolver = [this, inner = s.runSolver] {
        const SolverStart started = inner();
        std::filesystem::create_directories(folder() / "Untitled_bre.csv" / "keep");
        return started;
    };
    report = runPointAnalysis(request(), s);
    EXPECT_EQ(report.outcome, AnalysisRunOutcome::PostProcessingFailed);
    EXPECT_NE(report.error.find("Untitled_bre.csv"), std::string::npos) << report.error;
    EXPECT_TRUE(std::filesystem::is_directory(folder() / "Untitled_bre.csv" / "keep"));

    // The folder now stands where a copy of an earlier run would be, and cannot be deleted.
    const int runsBefore = solverRuns;
    report = runPointAnalysis(request(), services(true, true));
    EXPECT_EQ(report.outcome, AnalysisRunOutcome::StaleFilesRemain);
    EXPECT_NE(report.error.find("Untitled_bre.csv"), std::string::npos) << report.error;
    EXPECT_EQ(solverRuns, runsBefore);
}

TEST(FailureTexts, HeadlineInTheLanguageThenTheDetail) {
    EXPECT_EQ(failureText(Failure::SaveInputFile, Language::English, "/w/a.eva: Is a directory"),
              "THE INPUT FILE COULD NOT BE SAVED.\n/w/a.eva: Is a directory");
    EXPECT_EQ(failureText(Failure::SaveInputFile, Language::Japanese, "/w/a.eva: Is a directory"),
              "入力ファイルを保存できませんでした。\n/w/a.eva: Is a directory");
    EXPECT_EQ(failureText(Failure::OpenWorkingFolder, Language::English, ""), "THE WORKING FOLDER CANNOT BE OPENED.");
    // Every failure has its own headline in each language.
    std::set<std::string> headlines;
    for (Failure f : {Failure::SaveInputFile, Failure::DeleteEarlierResults, Failure::WriteRunParameters,
                      Failure::FinishResultFiles, Failure::OpenWorkingFolder}) {
        for (Language l : {Language::English, Language::Japanese}) headlines.insert(failureText(f, l, ""));
    }
    EXPECT_EQ(headlines.size(), 10u);
    EXPECT_EQ(headlines.count(""), 0u);

    // The outcomes that have no table text of their own.
    EXPECT_EQ(runFailure(AnalysisRunOutcome::StaleFilesRemain), Failure::DeleteEarlierResults);
    EXPECT_EQ(runFailure(AnalysisRunOutcome::RunParametersFailed), Failure::WriteRunParameters);
    EXPECT_EQ(runFailure(AnalysisRunOutcome::PostProcessingFailed), Failure::FinishResultFiles);
    for (AnalysisRunOutcome o : {AnalysisRunOutcome::Completed, AnalysisRunOutcome::InputFileMissing,
                                 AnalysisRunOutcome::Uncompleted}) {
        EXPECT_FALSE(runFailure(o));
    }
}

}  // namespace
}  // namespace torvi::analysis
