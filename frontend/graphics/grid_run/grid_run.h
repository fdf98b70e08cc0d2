// The grid run of the graphics window after START ANALYSIS has written "TORVI_PX.EVA": the run
// parameter file Initial_File, the grid solver TORVI_PX22 started hidden in the working folder and
// awaited, Initial_File deleted again; then the conversion of the results file "TORVI_PX.BRE" into the
// CSV grid file "TORVI_PX.CSV" for the chosen component. Every path is built from the working folder.
//
// A results file of an earlier run never counts as this run's: the results file and the CSV grid
// file are deleted before the solver starts, and the conversion takes a results file only when its
// rows lie, one by one, on the points of the section grid. Whether the results file already holds its
// version line is read from its first line, so a conversion repeated for another component (RE-DRAW)
// neither skips a line too many nor adds a second version line.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "frontend/data_entry/language.h"
#include "frontend/graphics/section/section_grid.h"

namespace torvi::graphics {

struct GridSolverStart {
    GridSolverStart(bool s = false, int e = 0, std::string text = {})
        : started(s), startError(e), console(std::move(text)) {}
    bool started;         // false: the program is missing or could not be started
    int startError;       // the system's error number of a failed start
    std::string console;  // what the solver wrote on its console (a refusal says why there)
};

struct GridRunRequest {
    std::filesystem::path workingFolder;
    data_entry::Language language = data_entry::Language::English;
    int unitSystem = 3;
    // Starts the grid solver in the working folder and waits for its end. The caller holds the
    // working folder's lock from before "TORVI_PX.EVA" is written until the conversion has ended, and
    // hands it to the solver.
    std::function<GridSolverStart()> runSolver;
};

enum class GridRunOutcome {
    Finished,             // the solver ran and has ended (its results are judged by the conversion)
    InputFileMissing,     // text 172: "TORVI_PX.EVA" is not there; nothing written or started
    StaleFilesRemain,     // a results or CSV grid file of an earlier run could not be deleted
    RunParametersFailed,  // Initial_File could not be written; nothing started
    NotStarted            // the grid solver could not be started (startError tells why)
};

struct GridRunReport {
    GridRunOutcome outcome = GridRunOutcome::Finished;
    std::string error;   // for StaleFilesRemain and RunParametersFailed: the file and the reason
    int startError = 0;  // for NotStarted
    // For Finished: the solver's console message, trimmed (data_entry::consoleMessage); empty when it
    // wrote nothing. It tells why a run that leaves no results failed, in the language of the run.
    std::string solverMessage;
};

GridRunReport runGridSolver(const GridRunRequest& request);

struct ConversionRequest {
    std::filesystem::path workingFolder;
    data_entry::Language language = data_entry::Language::English;
    int unitSystem = 3;
    SectionGrid grid;  // of the run: its layer count and points
    OutputComponentId component = OutputComponentId::EpsX;
};

enum class ConversionOutcome {
    Converted,          // the results file has its version line, the CSV grid file is written
    Uncompleted,        // text 173: no results file, or not this grid's (reason); nothing written
    VersionLineFailed,  // the version line could not be added; no CSV grid file written
    CsvNotWritten       // the CSV grid file could not be written (an earlier one stays whole)
};

struct ConversionReport {
    ConversionOutcome outcome = ConversionOutcome::Converted;
    std::string error;   // for the two write failures: the file and the reason
    std::string reason;  // for Uncompleted: why a results file that is there does not fit the grid
    std::filesystem::path csvFile;
};

// Reads the results file once; its rows are read and the CSV grid file's lines formed on several
// threads, while the results file with its version line is written beside it, to take its place only
// when the rows fit the grid.
ConversionReport convertGridResults(const ConversionRequest& request);

}  // namespace torvi::graphics
