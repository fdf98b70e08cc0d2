// The solvers' reading of an analysis input file record by record: each record's values, how its read
// ended and the lines it took, in both layouts (two output names, one), and where a reading ends.
#include "protocol/analysis_input_records.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace torvi {
namespace {

class Recorder : public AnalysisRecordSink {
public:
    explicit Recorder(std::size_t records = 1000) : wanted_(records) {}
    bool take(const AnalysisRecord& record) override {
        records.push_back(record);
        return records.size() < wanted_;
    }
    void endsBeforeLabel(const char* what) override { endedBefore = what; }

    std::vector<AnalysisRecord> records;
    std::string endedBefore;

private:
    std::size_t wanted_;
};

struct Expected {
    AnalysisRecordKind kind;
    int number;
    std::size_t linesBefore, lastLine;
    std::vector<double> values;  // as numbers, whole ones first
};

void expectRecords(const std::vector<AnalysisRecord>& got, const std::vector<Expected>& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE("record " + std::to_string(i + 1));
        const AnalysisRecord& r = got[i];
        const Expected& e = expected[i];
        EXPECT_EQ(r.kind, e.kind);
        EXPECT_EQ(r.number, e.number);
        EXPECT_EQ(r.status, ReadStatus::Ok);
        EXPECT_EQ(r.linesBefore, e.linesBefore);
        EXPECT_EQ(r.lastLine, e.lastLine);
        ASSERT_EQ(analysisRecordValues(r.kind), e.values.size());
        std::size_t wholes = 0;  // the counts, a point's layer number
        if (r.kind == AnalysisRecordKind::Counts) wholes = 3;
        if (r.kind == AnalysisRecordKind::Point) wholes = 1;
        for (std::size_t k = 0; k < e.values.size(); ++k)
            EXPECT_EQ(k < wholes ? r.whole[k] : r.real[k - wholes], e.values[k]) << "value " << k + 1;
    }
}

TEST(AnalysisInputRecords, EachRecordWithItsValuesAndTheLinesItTook) {
    // Labels are one text item each (a quoted one may hold a comma), the empty lines before them are
    // absorbed; each record starts on a line of its own and may run on over lines; a line of blanks gives
    // no value; values left on a record's last line are skipped.
    const std::string file =
        "OUTPUT FILENAME\r\n road, 1.bre\r\nroad.san\r\n\r\n'LAYERS, LOADS'\r\n  2  1  2\r\n\r\n\r\nLAYER "
        "PROPERTIES\r\nheader\r\n3000 0.35 10 0 99\r\n100, 0.4\r\nLOAD POINT\r\nheader\r\n \t\r\n49 15 0 0 0 45\r\n\r\n"
        "POINT OF INTEREST\r\nheader\r\n1 0 0 5\r\n2 10 -5\r\n 2.5E1\r\nnot read";
    FreeFormReader reader(file);
    Recorder recorder;
    ASSERT_TRUE(readAnalysisRecords(reader, OutputNames::ResultsAndPrincipal, recorder));
    using K = AnalysisRecordKind;
    expectRecords(recorder.records, {{K::ResultsName, 0, 1, 2, {0}},
                                     {K::PrincipalName, 0, 2, 3, {0}},
                                     {K::Counts, 0, 5, 6, {2, 1, 2}},
                                     {K::Layer, 1, 10, 11, {3000, 0.35, 10, 0}},
                                     {K::BottomLayer, 2, 11, 12, {100, 0.4}},
                                     {K::Load, 1, 14, 16, {49, 15, 0, 0, 0, 45}},
                                     {K::Point, 1, 19, 20, {1, 0, 0, 5}},
                                     {K::Point, 2, 20, 22, {2, 10, -5, 25}}});
    EXPECT_EQ(recorder.records[0].name, " road, 1.bre" + std::string(38, ' '));
    EXPECT_EQ(recorder.records[1].name, "road.san" + std::string(42, ' '));
    EXPECT_EQ(reader.lineNumber(), 22u);
}

TEST(AnalysisInputRecords, TheGridLayoutHasOneNameAndItsEmptyLineThreeGoesWithTheCountsLabel) {
    const std::string file =
        "OUTPUT FILENAME\nTORVI_PX.BRE\n\nLAYERS\n  1  1  1\n\nLAYER PROPERTIES\nh\n100 0.4\n\nLOAD POINT\nh\n49 15 0 "
        "0 0 0\n\nPOINT OF INTEREST\nh\n1 0 0 0\n";
    FreeFormReader reader(file);
    Recorder recorder;
    ASSERT_TRUE(readAnalysisRecords(reader, OutputNames::ResultsOnly, recorder));
    using K = AnalysisRecordKind;
    expectRecords(recorder.records, {{K::ResultsName, 0, 1, 2, {0}},
                                     {K::Counts, 0, 4, 5, {1, 1, 1}},
                                     {K::BottomLayer, 1, 8, 9, {100, 0.4}},
                                     {K::Load, 1, 12, 13, {49, 15, 0, 0, 0, 0}},
                                     {K::Point, 1, 16, 17, {1, 0, 0, 0}}});
}

TEST(AnalysisInputRecords, TheReadingEndsWhereTheSinkOrTheFileEndsIt) {
    const std::string head = "t\nr.bre\np.san\n\nc\n 2 1 1\n\nl\nh\n";
    {
        // Every record is handed over, whatever its status; the sink decides whether the reading goes on.
        FreeFormReader reader(head + "3000 0.35 / 7\n100 x\n\nl\nh\n49 15 0 0 0 0\n");
        Recorder recorder(5);
        EXPECT_FALSE(readAnalysisRecords(reader, OutputNames::ResultsAndPrincipal, recorder));
        ASSERT_EQ(recorder.records.size(), 5u);
        EXPECT_EQ(recorder.records[3].status, ReadStatus::Slash);  // the layer: H and SLIP not reached stay 0
        EXPECT_EQ(recorder.records[3].real[1], 0.35);
        EXPECT_EQ(recorder.records[3].real[2], 0.0);
        EXPECT_EQ(recorder.records[4].status, ReadStatus::BadValue);
        EXPECT_TRUE(recorder.endedBefore.empty());
    }
    {
        // The file ends where a label is wanted; a record read at the file's end took every line.
        FreeFormReader reader(head + "3000 0.35 10 0\n100 0.4\n");
        Recorder recorder;
        EXPECT_FALSE(readAnalysisRecords(reader, OutputNames::ResultsAndPrincipal, recorder));
        EXPECT_EQ(recorder.endedBefore, "load title");
        FreeFormReader cut(head + "3000 0.35\n");
        Recorder cutRecorder(4);
        EXPECT_FALSE(readAnalysisRecords(cut, OutputNames::ResultsAndPrincipal, cutRecorder));
        ASSERT_EQ(cutRecorder.records.size(), 4u);
        EXPECT_EQ(cutRecorder.records[3].status, ReadStatus::EndOfFile);
        EXPECT_EQ(cutRecorder.records[3].lastLine, 10u);
    }
}

}  // namespace
}  // namespace torvi
