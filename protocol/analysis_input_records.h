// The solvers' reading of an analysis input file, record by record: the sequence of free-form reads
// that both solvers make (label lines read as one text item each, so that the empty lines before a
// label are absorbed by it; the output names as whole lines; every count, layer, load and point record
// as one read that starts on a line of its own). Each record is handed over as soon as it is read, with
// its values, how its read ended and the lines it took, so that a solver can check and convert it before
// the next one is read, and the front-end can hold its own reading of a file against the solver's.
#pragma once

#include <cstddef>
#include <string>

#include "protocol/free_form_reader.h"

namespace torvi {

enum class AnalysisRecordKind {
    ResultsName,    // line 2, whole
    PrincipalName,  // line 3, whole (the point-analysis solver only)
    Counts,         // NL, NLOAD, NPOINT
    Layer,          // E, MU, H, SLIP of a layer above the bottom layer
    BottomLayer,    // E, MU of the bottom layer (number NL)
    Load,           // P, A, X, Y, Q, ANG
    Point           // LAY, X, Y, Z
};

// Number of values a record of the kind holds (a name: 1).
std::size_t analysisRecordValues(AnalysisRecordKind kind);

// One record as a solver reads it. The values the read did not reach (after a slash, or where it ended
// early) are 0, as the solver's own variables are before the read.
struct AnalysisRecord {
    AnalysisRecordKind kind = AnalysisRecordKind::Counts;
    int number = 0;  // the layer, load or point, from 1; 0 for the names and the counts
    ReadStatus status = ReadStatus::Ok;
    std::size_t linesBefore = 0;  // lines the reads before this one took
    std::size_t lastLine = 0;     // the last line this read took (1-based); all lines when it met the file's end
    std::string name;             // a name: the first 50 bytes of its line, padded with blanks
    int whole[3] = {0, 0, 0};     // the counts NL, NLOAD, NPOINT; a point's layer number LAY first
    double real[6] = {0, 0, 0, 0, 0, 0};  // E MU H SLIP; P A X Y Q ANG; a point's X Y Z
};

// Takes the records in the order they are read.
class AnalysisRecordSink {
public:
    virtual ~AnalysisRecordSink() = default;
    // A record as read, whatever its status; false ends the reading.
    virtual bool take(const AnalysisRecord& record) = 0;
    // The file ended where a label line was wanted; what names the label ("counts title", ...). The
    // reading ends.
    virtual void endsBeforeLabel(const char* what) = 0;
};

// Which output names the file holds on its lines 2 and 3.
enum class OutputNames {
    ResultsAndPrincipal,  // the point-analysis solver: the results and the principal-values file name
    ResultsOnly           // the grid solver: the results file name (line 3 is absorbed by the next label)
};

// Reads the analysis input file of reader from its first line: a label, the output names, a label, the
// counts; two labels, the layers 1 .. NL-1 and the bottom layer; two labels, the loads 1 .. NLOAD; two
// labels, the points 1 .. NPOINT, with the counts as the sink took them. Lines after the last point are
// not read. Returns true when every record was read and taken.
bool readAnalysisRecords(FreeFormReader& reader, OutputNames names, AnalysisRecordSink& sink);

}  // namespace torvi
