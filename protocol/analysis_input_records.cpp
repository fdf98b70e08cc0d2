/*
 * Drives a FreeFormReader through an analysis input file in the fixed order both solvers use,
 * handing each record to the sink as soon as it is read. RecordReading pairs the reader with the
 * sink and stamps each record with the lines before and after its read. Label lines are read and
 * dropped; a file ending at one is reported by name rather than as a record. The counts record
 * fixes how many layer, load and point records follow.
 */
#include "protocol/analysis_input_records.h"

namespace torvi {

// A point holds its layer number plus three coordinates, so it has 4 values like a layer; an
// out-of-range kind gives 0.
std::size_t analysisRecordValues(AnalysisRecordKind kind) {
    switch (kind) {
        case AnalysisRecordKind::ResultsName:
        case AnalysisRecordKind::PrincipalName:
            return 1;
        case AnalysisRecordKind::Counts:
            return 3;
        case AnalysisRecordKind::Layer:
        case AnalysisRecordKind::Point:
            return 4;
        case AnalysisRecordKind::BottomLayer:
            return 2;
        case AnalysisRecordKind::Load:
            return 6;
    }
    return 0;
}

namespace {

// One reading: each step reads its labels and records and hands the records over.
class RecordReading {
public:
    RecordReading(FreeFormReader& reader, AnalysisRecordSink& sink) : reader_(reader), sink_(sink) {}

    // Only the end of the file stops here; any other status of a label read is ignored.
    bool labels(int count, const char* what) {
        for (int n = 0; n < count; ++n) {
            if (reader_.readLabel() == ReadStatus::EndOfFile) {
                sink_.endsBeforeLabel(what);
                return false;
            }
        }
        return true;
    }

    bool name(AnalysisRecordKind kind) {
        AnalysisRecord record = start(kind, 0);
        record.status = reader_.readWholeLine(record.name);
        return finish(record);
    }

    // The counts as read, or nullptr when the reading ends.
    const AnalysisRecord* counts() {
        // The counts are kept in a member so the returned pointer stays valid while the caller
        // reads NL, NLOAD and NPOINT from it.
        counts_ = start(AnalysisRecordKind::Counts, 0);
        counts_.status = reader_.read(
            {ReadItem::of(counts_.whole[0]), ReadItem::of(counts_.whole[1]), ReadItem::of(counts_.whole[2])});
        return finish(counts_) ? &counts_ : nullptr;
    }

    bool layer(int number) {
        AnalysisRecord record = start(AnalysisRecordKind::Layer, number);
        double* v = record.real;
        record.status = reader_.read({ReadItem::of(v[0]), ReadItem::of(v[1]), ReadItem::of(v[2]), ReadItem::of(v[3])});
        return finish(record);
    }

    bool bottomLayer(int number) {
        AnalysisRecord record = start(AnalysisRecordKind::BottomLayer, number);
        record.status = reader_.read({ReadItem::of(record.real[0]), ReadItem::of(record.real[1])});
        return finish(record);
    }

    bool load(int number) {
        AnalysisRecord record = start(AnalysisRecordKind::Load, number);
        double* v = record.real;
        record.status = reader_.read({ReadItem::of(v[0]), ReadItem::of(v[1]), ReadItem::of(v[2]), ReadItem::of(v[3]),
                                      ReadItem::of(v[4]), ReadItem::of(v[5])});
        return finish(record);
    }

    bool point(int number) {
        AnalysisRecord record = start(AnalysisRecordKind::Point, number);
        double* v = record.real;
        record.status =
            reader_.read({ReadItem::of(record.whole[0]), ReadItem::of(v[0]), ReadItem::of(v[1]), ReadItem::of(v[2])});
        return finish(record);
    }

private:
    // linesBefore is taken before the read and lastLine after it, so together they bracket the
    // lines this record took.
    AnalysisRecord start(AnalysisRecordKind kind, int number) const {
        AnalysisRecord record;
        record.kind = kind;
        record.number = number;
        record.linesBefore = reader_.lineNumber();
        return record;
    }

    bool finish(AnalysisRecord& record) {
        record.lastLine = reader_.lineNumber();
        // Every record reaches the sink whatever its read status; only the sink's false ends the
        // reading.
        return sink_.take(record);
    }

    FreeFormReader& reader_;
    AnalysisRecordSink& sink_;
    AnalysisRecord counts_;
};

}  // namespace

bool readAnalysisRecords(FreeFormReader& reader, OutputNames names, AnalysisRecordSink& sink) {
    RecordReading r(reader, sink);
    if (!r.labels(1, "output file name title") || !r.name(AnalysisRecordKind::ResultsName)) return false;
    if (names == OutputNames::ResultsAndPrincipal && !r.name(AnalysisRecordKind::PrincipalName)) return false;
    if (!r.labels(1, "counts title")) return false;
    const AnalysisRecord* counts = r.counts();
    if (!counts) return false;
    const int layers = counts->whole[0], loads = counts->whole[1], points = counts->whole[2];

    if (!r.labels(2, "layer title")) return false;
    // With NL 3 this reads layers 1 and 2, then a bottom record numbered 3; with NL 1 it reads
    // only the bottom record.
    for (int i = 1; i < layers; ++i) {
        if (!r.layer(i)) return false;
    }
    if (!r.bottomLayer(layers)) return false;
    if (!r.labels(2, "load title")) return false;
    // A zero or negative NLOAD or NPOINT reads no records of that kind, though its two labels are
    // still read.
    for (int i = 1; i <= loads; ++i) {
        if (!r.load(i)) return false;
    }
    if (!r.labels(2, "point title")) return false;
    for (int j = 1; j <= points; ++j) {
        if (!r.point(j)) return false;
    }
    return true;
}

}  // namespace torvi
