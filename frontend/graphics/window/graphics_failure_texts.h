// The graphics window's own messages (those the user-interface text table has no entry for), in the
// window's language: what the contour display cannot draw, and files, programs or a busy working folder
// that fail a run.
#pragma once

#include <string>

#include "frontend/graphics/section/grid_limits.h"
#include "frontend/graphics/section/section_start.h"

namespace torvi::graphics {

// The one message of a grid within the point limit that has more lines or layers than can be drawn
// (a grid beyond the point limit gets "ERROR! TOO MUCH POINTS" and "POINTS SHOULD BE < 100000").
std::string plotCapacityText(PlotCapacityExcess excess, bool japanese);

// The specific message of a START ANALYSIS refused for the reach of its grid (PositionBeyondReach,
// LoadsBeyondReach, LayersBeyondReach); "ANALYSIS STOPPED - CHECK INPUT DATA" follows it.
std::string reachRefusalText(SectionStartOutcome outcome, bool japanese);

enum class RunFailure {
    GridFileNotWritten,     // TORVI_PX.EVA
    EarlierResultsRemain,   // TORVI_PX.BRE or TORVI_PX.CSV of an earlier run could not be deleted
    RunParametersFailed,    // Initial_File
    SolverNotStarted,       // the grid solver program
    VersionLineFailed,      // the results file's version line
    CsvGridFileNotWritten,  // TORVI_PX.CSV
    FolderInUse             // another run holds the working folder
};

// The headline, then detail (the file or program and the system's reason) on a line of its own.
std::string runFailureText(RunFailure failure, bool japanese, const std::string& detail);

// A run that left no results: the headline (text 173 "ANALYSIS UNCOMPLETED"), then after an empty line
// the solver's own message when it wrote one, else the conversion's reason when it gave one.
std::string uncompletedRunText(const std::string& headline, const std::string& solverMessage,
                               const std::string& conversionReason);

}  // namespace torvi::graphics
