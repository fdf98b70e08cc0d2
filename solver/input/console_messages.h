// The solver's console messages for refused input (and for a working folder that another run is
// using), in Japanese (1) and English (2).
//
// A message is an empty line (unless the message has none before), the text line, and an empty line
// (unless it has none after). A number sits right-aligned in a field of the message's width between
// the two parts of the text; a number too wide for its field is written as that many asterisks.
// The console takes UTF-8.
#pragma once

#include <string>

#include "solver/model/solver_build.h"

namespace torvi {

enum class MessageId {
    ResultsFileName,     // results file name missing (or holding a path or a control character)
    PrincipalFileName,   // principal-values file name missing (or holding a path or a control character)
    Counts,              // counts of layers, loads or points
    Memory,              // tables too large for the memory
    LayerProperties,     // layers above the bottom layer: E, MU, H
    PoissonRatio,        // layers above the bottom layer: MU > 0.5
    NegativeSlip,        // slip rate < 0
    SlipOneOrMore,       // slip rate >= 1
    BottomProperties,    // bottom layer: E, MU
    BottomPoissonRatio,  // bottom layer: MU > 0.5
    Load,                // a load record
    PointRecord,         // a point record
    PointLayerNumber,    // a point's layer number
    PointDepth,          // a point's depth in its layer
    FolderInUse,         // another run holds the working folder
    RunFileNotRegular,   // Initial_File is a FIFO, a device or a folder
    InputNotRegular,     // the analysis input file is a FIFO, a device or a folder
    // Values the result rows cannot write (no asterisks, no value that is not finite, no three-digit
    // exponent in a row that must be read back):
    PointTooFar,       // a point's coordinates too wide for the reports
    LoadResults,       // the results of a point under one load (point, then load)
    TotalResults,      // the summed results of a point
    PrincipalResults,  // the principal values of a point
};

// One message of the table: the two parts of its text line, the field width of its number
// (0: no number), and its empty lines.
struct MessageText {
    std::string first;
    std::string second;
    int width = 0;
    bool emptyBefore = true;
    bool emptyAfter = true;
};

// The second number of a message that names two (a point and a load): its field width (0: none) and
// the text after it, which ends the text line.
struct SecondNumberText {
    int width = 0;
    std::string after;
};

// The message table of one language and build; language 1 Japanese, anything else English
// (the run parameters refuse other numbers before the table is chosen).
class MessageTable {
public:
    MessageTable(int language, SolverBuild build) : language_(language), build_(build) {}
    MessageText text(MessageId id) const;
    SecondNumberText secondNumber(MessageId id) const;
    // The lines of a message as written to the console, each ending in a line feed.
    std::string format(MessageId id, long long number = 0, long long second = 0) const;

private:
    int language_;
    SolverBuild build_;
};

// A whole number right-aligned in a field of `width`, or `width` asterisks when it does not fit.
std::string rightAligned(long long number, int width);

}  // namespace torvi
