/*
 * Tests the reader that takes free-form text record by record. Each read call starts on a fresh
 * line, fills its list of bound items (ReadItem::of over an int, double or string) over as many
 * lines as it needs, and drops the rest of the last line it used. The outcome is a ReadStatus: Ok,
 * Slash, EndOfFile or BadValue. parseReal and parseInteger are the grammars a field must match.
 * The last test runs whole analysis inputs through readAnalysisInput to show that line ends and
 * empty lines do not change the tables read.
 */
#include "protocol/free_form_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "protocol/line_split.h"
#include "solver/input/input_data.h"
#include "tests/solver/input/input_test_support.h"

using namespace torvi;

namespace {

// The three counts of an analysis input's first record and the status of the read. The counts
// start at zero so a read that stops early is visible.
struct Counts {
    int nl = 0, nload = 0, npoint = 0;
    ReadStatus status = ReadStatus::Ok;
};

// Reads the three counts in one read call, the way the counts record is read.
Counts readCounts(const std::string& text) {
    FreeFormReader reader(text);
    Counts c;
    c.status = reader.read({ReadItem::of(c.nl), ReadItem::of(c.nload), ReadItem::of(c.npoint)});
    return c;
}

}  // namespace

TEST(InputFreeFormReader, CountsReadAlikeInEveryLayout) {
    // Blanks, tabs and commas separate fields, and so do line ends: empty lines before the record
    // are skipped, a read may take one value per line, a comma at a line's end adds no empty
    // field, fields past the third are dropped and a leading plus is accepted.
    for (const char* text : {"3 1 1\r\n", "3\r\n1\r\n1\r\n", "3,1,1\n", "3 , 1 ,1\n", "\r\n\r\n  \r\n3 1 1\r\n",
                             "\t3\t1\t1", "3 1 1 99 extra\n", "3 1\n\n1\n", "3,\n1,\n1\n", "+3 1 1\n"}) {
        const Counts c = readCounts(text);
        EXPECT_EQ(c.status, ReadStatus::Ok) << text;
        EXPECT_EQ(c.nl, 3) << text;
        EXPECT_EQ(c.nload, 1) << text;
        EXPECT_EQ(c.npoint, 1) << text;
    }
}

TEST(InputFreeFormReader, EachReadStartsOnANewLineAndSkipsTheRest) {
    FreeFormReader reader("1 2 3\r\n4 5\r\n");
    int a = 0, b = 0;
    ASSERT_EQ(reader.read({ReadItem::of(a)}), ReadStatus::Ok);
    ASSERT_EQ(reader.read({ReadItem::of(b)}), ReadStatus::Ok);
    EXPECT_EQ(a, 1);
    // The third read finds no line left, even though 5 was never taken: it was dropped with the
    // rest of line two.
    EXPECT_EQ(b, 4);  // "2 3" of the first line are skipped
    EXPECT_EQ(reader.read({ReadItem::of(a)}), ReadStatus::EndOfFile);
}

TEST(InputFreeFormReader, SlashEndsTheReadAndLeavesTheRest) {
    FreeFormReader reader("7 / 8\r\n9\r\n");
    int a = 0, b = -1, c = -1;
    EXPECT_EQ(reader.read({ReadItem::of(a), ReadItem::of(b)}), ReadStatus::Slash);
    EXPECT_EQ(a, 7);
    // A slash stops the read and leaves b unchanged; the next read starts on the following line.
    EXPECT_EQ(b, -1);
    EXPECT_EQ(reader.read({ReadItem::of(c)}), ReadStatus::Ok);
    EXPECT_EQ(c, 9);
}

TEST(InputFreeFormReader, LabelsConsumeOneFieldQuotedOrNot) {
    FreeFormReader reader("\r\n\r\n'LAYER PROPERTIES', 5\r\n6 7\r\n\"A,B\" 8\r\n9\r\n");
    int v = 0;
    // readLabel skips empty lines, takes one field (a quoted one may hold a comma) and drops the
    // rest of its line, so the 5 is lost and the next read gets 6.
    ASSERT_EQ(reader.readLabel(), ReadStatus::Ok);  // empty lines absorbed, quoted label consumed
    ASSERT_EQ(reader.read({ReadItem::of(v)}), ReadStatus::Ok);
    EXPECT_EQ(v, 6);
    ASSERT_EQ(reader.readLabel(), ReadStatus::Ok);
    ASSERT_EQ(reader.read({ReadItem::of(v)}), ReadStatus::Ok);
    EXPECT_EQ(v, 9);
    EXPECT_EQ(reader.readLabel(), ReadStatus::EndOfFile);
}

TEST(InputFreeFormReader, TextItemsStopAtSeparatorsUnlessQuoted) {
    struct Case {
        const char* line;
        std::string expected;
    } cases[] = {{"my file.eva", "my"}, {"\"my file.eva\"", "my file.eva"},
                 {"'a,b/c'", "a,b/c"},  {"x.eva,y", "x.eva"},
                 {"'it''s'", "it's"},   {"dir/x.eva", "dir"}};
    for (const Case& c : cases) {
        FreeFormReader reader(c.line);
        std::string text;
        ASSERT_EQ(reader.read({ReadItem::of(text)}), ReadStatus::Ok) << c.line;
        EXPECT_EQ(text, fitToNameWidth(c.expected)) << c.line;
    }
}

TEST(InputFreeFormReader, WholeLineReadKeepsEverythingUpToFiftyBytes) {
    const std::string sixty(60, 'n');
    // The line after the sixty n's is empty, because the LF ends the long line and the CR LF ends
    // an empty one.
    FreeFormReader reader("  lead, comma.bre\r\n" + sixty + "\n\r\n");
    std::string line;
    ASSERT_EQ(reader.readWholeLine(line), ReadStatus::Ok);
    // readWholeLine keeps leading blanks and commas, cuts the line to 50 bytes and pads it with
    // blanks to 50.
    EXPECT_EQ(line, fitToNameWidth("  lead, comma.bre"));
    EXPECT_EQ(line.size(), 50u);
    ASSERT_EQ(reader.readWholeLine(line), ReadStatus::Ok);
    EXPECT_EQ(line, std::string(50, 'n'));
    ASSERT_EQ(reader.readWholeLine(line), ReadStatus::Ok);
    EXPECT_EQ(line, std::string(50, ' '));
    EXPECT_EQ(reader.readWholeLine(line), ReadStatus::EndOfFile);
}

// The reader finds its lines as the reads take them, with the line ends of splitLines (a lone CR is
// part of its line, a last line needs no line end), and counts the lines left without a table of them.
TEST(InputFreeFormReader, LinesAreFoundAndCountedAsTheReadsTakeThem) {
    for (const std::string_view content :
         {"", "a", "a\r\nb\nc", "a\r\n\r\n", "\n\n", "a\rb\r\nc\r", "\r\r\n", "x\r", "\r", " 1 \n\n 2"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(content)));
        const std::vector<std::string_view> lines = splitLines(content);
        FreeFormReader reader = FreeFormReader::over(content);
        std::string line;
        for (std::size_t taken = 0; taken < lines.size(); ++taken) {
            // lineNumber counts the lines taken so far, and linesLeft counts those still to come,
            // so the two always add up to the splitLines total.
            EXPECT_EQ(reader.lineNumber(), taken);
            EXPECT_EQ(reader.linesLeft(), lines.size() - taken);
            ASSERT_EQ(reader.readWholeLine(line), ReadStatus::Ok);
            EXPECT_EQ(line, fitToNameWidth(lines[taken]));
        }
        EXPECT_EQ(reader.linesLeft(), 0u);
        EXPECT_EQ(reader.readWholeLine(line), ReadStatus::EndOfFile);
        EXPECT_EQ(reader.lineNumber(), lines.size());
    }
}

TEST(InputFreeFormReader, NumberGrammar) {
    struct Case {
        const char* field;
        bool ok;
        double value;
    } cases[] = {
        {"1.5", true, 1.5},      {"-2", true, -2.0},
        {"+.5", true, 0.5},      {"3.", true, 3.0},
        {"1.5D3", true, 1500.0}, {"2d-2", true, 0.02},
        {"1E+02", true, 100.0},  {"1.5E-05", true, 1.5e-5},
        {"1e-400", true, 0.0},   {"1.7976931348623157e308", true, std::numeric_limits<double>::max()},
        {"nan", false, 0},       {"inf", false, 0},
        {"-Infinity", false, 0}, {"0x1p3", false, 0},
        {"1e400", false, 0},     {"1.8e308", false, 0},
        {"1e", false, 0},        {".", false, 0},
        {"1.5.2", false, 0},     {"1,5", false, 0},
        {"", false, 0},          {"--1", false, 0},
        {"1e5x", false, 0},      {"D3", false, 0},
    };
    for (const Case& c : cases) {
        // The value starts at -7 and is checked only when the parse succeeds.
        double v = -7;
        EXPECT_EQ(parseReal(c.field, v), c.ok) << c.field;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.field;
        }
    }
    // Fields longer than any usual number are read in full.
    const std::string longWhole = "1" + std::string(79, '0');
    // Seventy zeros after the point, then 25, put the 2 at 10^-71, so the value is -2.5e-71; D1
    // scales it to -2.5e-70.
    const std::string longFraction = "-0." + std::string(70, '0') + "25D1";
    double v = 0;
    EXPECT_TRUE(parseReal(longWhole, v));
    EXPECT_EQ(v, 1e79);
    EXPECT_TRUE(parseReal(longFraction, v));
    EXPECT_EQ(v, -2.5e-70);
    int n = 0;
    EXPECT_TRUE(parseInteger("-12", n));
    EXPECT_EQ(n, -12);
    // 2147483648 is one more than the largest int, so parseInteger refuses it along with
    // fractions, exponents, doubled signs, empty fields and letters.
    for (const char* bad : {"1.5", "1e3", "2147483648", "+-1", "", "x"}) EXPECT_FALSE(parseInteger(bad, n)) << bad;
}

TEST(InputFreeFormReader, BadFieldsAndEmptyFieldsAreReadErrors) {
    // Two commas in a row, or a comma at the start, make an empty field, and an empty field is a
    // bad value.
    for (const char* text : {"3 1.5 1\n", "nan 1 1\n", "3,,1\n", ",3 1 1\n", "3 1 inf\n"})
        EXPECT_EQ(readCounts(text).status, ReadStatus::BadValue) << text;
    // With only two values in the text, the read runs out of lines before its third item.
    EXPECT_EQ(readCounts("3 1\n").status, ReadStatus::EndOfFile);
}

// The same analysis input read from the front-end's layout, from LF lines, without its empty lines and
// with extra empty lines gives the same tables.
TEST(InputFreeFormReader, FileLayoutsReadAlike) {
    input_testing::EvaText eva;
    // Three layers (two with E, MU, H and slip, then the bottom layer with E and MU), two loads
    // and two points, with English and unit system 3.
    eva.counts = "  3         2          2";
    eva.layers = {"         3000             0.35               10               0",
                  "         1000              0.3              150             0.2", "100 0.4"};
    eva.loads = {"        49               15                0               0              5                 45",
                 "49 15 30 0 0 0"};
    eva.points = {"    1               0            0            5", "    2 10 10 60"};
    const RunParameters params{2, 3, "x.eva"};
    std::ostringstream console, errors;
    const InputOutcome reference = readAnalysisInput(SolverBuild::Point, params, eva.text(), console, errors);
    ASSERT_EQ(reference.exitStatus, 0) << console.str() << errors.str();

    std::vector<std::string> variants;
    eva.eol = "\n";
    variants.push_back(eva.text());
    eva.eol = "\r\n";
    std::string withoutEmpty, withMore;
    // One variant drops every empty line; the other puts two empty lines and a blank-only line in
    // place of each empty line.
    for (const std::string& line : eva.lines()) {
        if (!line.empty()) withoutEmpty += line + "\r\n";
        withMore += line + (line.empty() ? "\r\n  \r\n\r\n" : "\r\n");
    }
    variants.push_back(withoutEmpty);
    variants.push_back(withMore);
    for (const std::string& text : variants) {
        const InputOutcome o = readAnalysisInput(SolverBuild::Point, params, text, console, errors);
        ASSERT_EQ(o.exitStatus, 0) << console.str() << errors.str();
        EXPECT_EQ(o.input.resultsName, reference.input.resultsName);
        EXPECT_EQ(o.input.principalName, reference.input.principalName);
        EXPECT_EQ(o.input.NL, reference.input.NL);
        EXPECT_EQ(o.input.layers.E, reference.input.layers.E);
        EXPECT_EQ(o.input.layers.H, reference.input.layers.H);
        EXPECT_EQ(o.input.layers.SLIP, reference.input.layers.SLIP);
        EXPECT_EQ(o.input.loads.P, reference.input.loads.P);
        EXPECT_EQ(o.input.loads.ANG, reference.input.loads.ANG);
        EXPECT_EQ(o.input.points.Z, reference.input.points.Z);
        EXPECT_EQ(o.input.points.LAY, reference.input.points.LAY);
    }
}
