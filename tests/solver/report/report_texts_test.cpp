/*
 * Checks the report text tables for languages 1 and 2 byte for byte: heading words at their byte
 * columns in code page 932, titles, the strain energy line, numeric rows with right-aligned
 * fields, which languages fill the table, and that a joined layout writes the same bytes as its
 * parts. The helpers turn UTF-8 words into code page 932 lines, placing each word either at a
 * starting column or so that it ends at a column. `rendered` runs `renderLayout` on one text from
 * `reportTexts` and splits the output on CRLF. Columns are 1-based byte columns, so a two-byte
 * Japanese character moves the words after it by two.
 */
#include "solver/report/report_texts.h"
#include "protocol/cp932.h"

#include <gtest/gtest.h>

#include "tests/solver/solver_run_support.h"

#include <string>
#include <utility>
#include <vector>

using namespace torvi;

namespace {

using Words = std::vector<std::pair<std::string, int>>;  // UTF-8 word, starting byte column

// A word that cannot be converted fails the test without stopping it, and the empty result then
// makes the line comparison fail as well.
std::string cp932(const std::string& utf8) {
    auto s = utf8ToCp932(utf8);
    EXPECT_TRUE(s.has_value()) << utf8;
    return s.value_or("");
}

// The line with each word's code page 932 bytes placed at its column, blanks elsewhere.
std::string placed(const Words& words) {
    std::string line;
    for (const auto& [word, column] : words) {
        // Padding to column - 1 bytes puts the word's first byte at its 1-based column. For {"X",
        // 7}, {"Y", 17}, X lands at byte 7, the line is padded to 16 bytes, and Y lands at byte
        // 17. Words must come in rising column order, each past the end of the one before, or
        // resize cuts off earlier text.
        line.resize(static_cast<std::size_t>(column - 1), ' ');
        line += cp932(word);
    }
    return line;
}

// The line with each text ending at its column (right-aligned fields), blanks elsewhere.
std::string ending(const Words& fields) {
    std::string line;
    for (const auto& [text, last] : fields) {
        // text.size() counts bytes, so "30000.00" ending at 22 gets 14 blanks before it. Only
        // ASCII fields are passed here.
        line.resize(static_cast<std::size_t>(last) - text.size(), ' ');
        line += text;
    }
    return line;
}

std::vector<std::string> lines(const std::string& text) { return test::crlfLines(text); }

// Titles and headings take no values, so `values` defaults to empty for them.
std::vector<std::string> rendered(int language, ReportText text, std::initializer_list<double> values = {}) {
    std::string out;
    renderLayout(out, reportTexts(language).text(text), values);
    return lines(out);
}

// One heading to check: the language, the text, and for each output line the words expected at
// their columns.
struct HeaderCase {
    int language;
    ReportText text;
    std::vector<Words> lines;
};

// `cm` gives a line of "(cm)" at each column. `unit` appends a stress unit at each column to
// earlier words, so a result heading's unit line holds "(cm)" under coordinates and displacements
// and the unit under stresses.
Words cm(std::initializer_list<int> columns) {
    Words w;
    for (int c : columns) w.push_back({"(cm)", c});
    return w;
}
Words unit(const char* u, std::initializer_list<int> columns, Words before = {}) {
    for (int c : columns) before.push_back({u, c});
    return before;
}

// Only the X column depends on the unit (6 for MPa, 5 for kgf/cm2). The later headings sit 12
// bytes apart, with shifts where the word length changes.
Words englishResultWords(int xColumn) {
    return {{"X", xColumn}, {"Y", 15},     {"Z", 25},     {"Ux", 37},     {"Uy", 49},     {"Uz", 61},
            {"STRx", 72},   {"STRy", 84},  {"STRz", 96},  {"STRxy", 107}, {"STRxz", 119}, {"STRyz", 131},
            {"EPSx", 144},  {"EPSy", 156}, {"EPSz", 168}, {"EPSxy", 179}, {"EPSxz", 191}, {"EPSyz", 203}};
}
// The displacement and normal-stress groups move by one column with the unit. The shear stresses
// and the strains stay fixed, and "σ", "τ", "ε" and "γ" each take two bytes.
Words japaneseResultWords(int ux, int sx) {
    return {{"X", 7},    {"Y", 17},       {"Z", 27},       {"Ux", ux},   {"Uy", ux + 12}, {"Uz", ux + 24},
            {"σx", sx},  {"σy", sx + 12}, {"σz", sx + 24}, {"τxy", 108}, {"τxz", 120},    {"τyz", 132},
            {"εx", 145}, {"εy", 157},     {"εz", 169},     {"γxy", 181}, {"γxz", 193},    {"γyz", 205}};
}

const Words kEnglishLayer1{{"LAYER", 4}, {"YOUNG'S", 15}, {"POISSON'S", 29}, {"THICKNESS", 41}, {"SLIP", 57}};
// Each Japanese character here is two bytes, so "層の" fills columns 5 to 8.
const Words kJapaneseLayer1{{"層の", 5}, {"弾性係数", 14}, {"ポアソン比", 27}, {"層厚", 42}, {"層間すべり率", 53}};

}  // namespace

TEST(ReportTexts, HeaderWordsStandAtTheirByteColumns) {
    const std::vector<HeaderCase> cases = {
        {2,
         ReportText::LayerHeadingMpa,
         {kEnglishLayer1, {{"NUMBER", 4}, {"MODULUS(MPa)", 13}, {"RATIO", 31}, {"(cm)", 43}, {"RATE", 57}}}},
        {2,
         ReportText::LayerHeadingKgf,
         {kEnglishLayer1,
          {{"NUMBER", 4}, {"MODULUS", 15}, {"RATIO", 30}, {"RATE", 57}},
          {{"(kgf/cm2)", 14}, {"(cm)", 43}}}},
        {1, ReportText::LayerHeadingMpa, {kJapaneseLayer1, {{"番号", 5}, {"(MPa)", 16}, {"(cm)", 42}}}},
        {1, ReportText::LayerHeadingKgf, {kJapaneseLayer1, {{"番号", 5}, {"(kgf/cm2)", 13}, {"(cm)", 42}}}},
        {2,
         ReportText::ResultHeadingMpa,
         {englishResultWords(6), unit("(MPa)", {71, 83, 95, 107, 119, 131}, cm({4, 14, 24, 36, 48, 60}))}},
        {2,
         ReportText::ResultHeadingKgf,
         {englishResultWords(5), unit("(kgf/cm2)", {69, 81, 93, 105, 117, 129}, cm({4, 14, 24, 36, 48, 60}))}},
        {1,
         ReportText::ResultHeadingMpa,
         {japaneseResultWords(38, 73), unit("(MPa)", {72, 84, 96, 108, 120, 132}, cm({5, 15, 25, 37, 49, 61}))}},
        {1,
         ReportText::ResultHeadingKgf,
         {japaneseResultWords(37, 72), unit("(kgf/cm2)", {69, 81, 93, 105, 117, 129}, cm({5, 15, 25, 36, 48, 60}))}},
        {2, ReportText::PointHeading, {{{"X", 37}, {"Y", 47}, {"Z", 57}}, cm({35, 45, 55})}},
        {1, ReportText::PointHeading, {{{"X", 37}, {"Y", 47}, {"Z", 57}}, cm({35, 45, 55})}},
        {2, ReportText::PrincipalHeadingMpa, {{{"STR(MPa)", 12}, {"EPS", 27}, {"L", 39}, {"M", 48}, {"N", 57}}}},
        {1, ReportText::PrincipalHeadingMpa, {{{"σ(MPa)", 12}, {"ε", 27}, {"L", 39}, {"M", 48}, {"N", 57}}}},
        {2, ReportText::PrincipalHeadingKgf, {{{"STR(kgf/cm2)", 9}, {"EPS", 26}, {"L", 39}, {"M", 48}, {"N", 57}}}},
        {1, ReportText::PrincipalHeadingKgf, {{{"σ(kgf/cm2)", 9}, {"ε", 27}, {"L", 39}, {"M", 48}, {"N", 57}}}},
        {2,
         ReportText::ShearHeadingMpa,
         {{{"SHR(MPa)", 11},
           {"GAMMA", 26},
           {"L", 39},
           {"M", 48},
           {"N", 57},
           {"NRM(MPa)", 66},
           {"L", 81},
           {"M", 90},
           {"N", 99}}}},
        {1,
         ReportText::ShearHeadingMpa,
         {{{"τ(MPa)", 11},
           {"γ", 27},
           {"L", 39},
           {"M", 48},
           {"N", 57},
           {"σ(MPa)", 67},
           {"L", 81},
           {"M", 90},
           {"N", 99}}}},
        {2,
         ReportText::ShearHeadingKgf,
         {{{"SHR(kgf/cm2)", 9},
           {"GAMMA", 26},
           {"L", 39},
           {"M", 48},
           {"N", 57},
           {"NRM(kgf/cm2)", 64},
           {"L", 81},
           {"M", 90},
           {"N", 99}}}},
        {1,
         ReportText::ShearHeadingKgf,
         {{{"τ(kgf/cm2)", 9},
           {"γ", 27},
           {"L", 39},
           {"M", 48},
           {"N", 57},
           {"σ(kgf/cm2)", 64},
           {"L", 81},
           {"M", 90},
           {"N", 99}}}},
    };
    // Comparing the whole vector of lines also checks how many lines each heading has.
    for (const auto& c : cases) {
        std::vector<std::string> expected;
        for (const auto& w : c.lines) expected.push_back(placed(w));
        EXPECT_EQ(rendered(c.language, c.text), expected)
            << "language " << c.language << " text " << static_cast<int>(c.text);
    }
    // The longest header line: 208 bytes in Japanese ("γyz" at 205), 207 in English.
    EXPECT_EQ(rendered(1, ReportText::ResultHeadingMpa)[0].size(), 208u);
    // "EPSyz" at 203 ends at 207. "γyz" at 205 is four bytes because γ takes two, so it ends at
    // 208.
    EXPECT_EQ(rendered(2, ReportText::ResultHeadingMpa)[0].size(), 207u);
}

TEST(ReportTexts, TitlesAreTheTextsInCodePage932) {
    struct Title {
        int language;
        ReportText text;
        const char* utf8;
        std::size_t bytes;
    };
    // A byte count of 0 means only the text is compared. For the counted titles, every Japanese
    // character adds two bytes, so "層特性" gives 6 of the 27.
    const Title titles[] = {
        {2, ReportText::LayerProfileTitle, "   ====  LAYER PROFILE ====", 27},
        {1, ReportText::LayerProfileTitle, "   =======  層特性  =======", 27},
        {2, ReportText::ResultsTitle, "   ===== ANALYTICAL RESULTS =====", 33},
        {1, ReportText::ResultsTitle, "   =======   解析結果   =======", 31},
        {2, ReportText::TotalsTitle, "   ====  TOTAL STRESS AND DISPLACEMENT RESULTS  ====", 52},
        {1, ReportText::TotalsTitle, "   =======   総計の解析結果   =======", 37},
        {2, ReportText::PointTitle, "                                    POINT OF MEASUREMENT", 56},
        {1, ReportText::PointTitle, "                                            着目点", 50},
        {2, ReportText::PrincipalTitle, "   PRINCIPAL STRESS AND STRAINS AND THEIR  DIRECTION COSINES", 0},
        {1, ReportText::PrincipalTitle, "   主応力と主ひずみ及び方向余弦", 0},
        {2, ReportText::ShearTitle,
         "   MAXIMUM VALUES AND DIRECTION COSINES OF SHEAR STRESSES AND STRAINS WITH CORRESPONDING NORMAL STRESSES", 0},
        {1, ReportText::ShearTitle, "   せん断力とせん断ひずみの最大値と方向余弦及びそれらに対応する鉛直応力", 0},
    };
    for (const auto& t : titles) {
        const auto got = rendered(t.language, t.text);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0], cp932(t.utf8)) << static_cast<int>(t.text);
        if (t.bytes) {
            EXPECT_EQ(got[0].size(), t.bytes) << static_cast<int>(t.text);
        }
    }
    EXPECT_EQ(rendered(2, ReportText::StrainEnergyRow, {1.5e-3})[0], "   STRAIN ENERGY :   1.5000E-03");
    EXPECT_EQ(rendered(1, ReportText::StrainEnergyRow, {1.5e-3})[0], cp932("   ひずみエネルギ：   1.5000E-03"));
    // In Japanese, 3 blanks and 8 double-byte characters take 19 bytes. The 12-byte field then
    // holds two blanks before the number, which starts at index 22, and the line is 32 bytes.
    EXPECT_EQ(rendered(1, ReportText::StrainEnergyRow, {1.5e-3})[0].find("1.5000"), 22u);  // field at 21-32
}

TEST(ReportTexts, NumberRowsHaveTheirByteColumns) {
    // Layer rows: English modulus 13-22, Japanese 13-21; the bottom-layer row ends after the Poisson ratio.
    EXPECT_EQ(rendered(2, ReportText::LayerRow, {1, 30000, 0.35, 15, 0.5})[0],
              ending({{"1", 7}, {"30000.00", 22}, {"0.35", 34}, {"15.00", 47}, {"0.50", 60}}));
    // The Japanese modulus ends one column earlier, so the ratio and thickness also end one
    // earlier. The slip rate ends at 60 in both languages.
    EXPECT_EQ(rendered(1, ReportText::LayerRow, {1, 30000, 0.35, 15, 0.5})[0],
              ending({{"1", 7}, {"30000.00", 21}, {"0.35", 33}, {"15.00", 46}, {"0.50", 60}}));
    EXPECT_EQ(rendered(2, ReportText::BottomLayerRow, {2, 1000, 0.4})[0],
              ending({{"2", 7}, {"1000.00", 22}, {"0.40", 34}}));
    EXPECT_EQ(rendered(1, ReportText::BottomLayerRow, {2, 1000, 0.4})[0],
              ending({{"2", 7}, {"1000.00", 21}, {"0.40", 33}}));
    // The layer number has three columns (5 to 7), so 1000 does not fit and is written as
    // asterisks across them.
    EXPECT_EQ(rendered(2, ReportText::BottomLayerRow, {1000, 1, 0.4})[0].substr(4, 3), "***");

    for (int language : {1, 2}) {
        EXPECT_EQ(rendered(language, ReportText::PointRow, {10, 0, 5})[0],
                  "                                  10.00      0.00      5.00");
        // The 18 values are three coordinates followed by the 15 scientific values (displacements,
        // stresses, strains). The first scientific value is 1e-4.
        std::initializer_list<double> row = {10, 0, 5, 1e-4, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        for (ReportText text : {ReportText::ResultRow, ReportText::OneLoadResultRow}) {
            const auto r = rendered(language, text, row);
            ASSERT_EQ(r.size(), 1u);
            // 210 bytes: 30 for the three coordinates plus fifteen 12-byte scientific fields.
            EXPECT_EQ(r[0].size(), 210u);
            EXPECT_EQ(r[0].substr(0, 42), "    10.00      0.00      5.00   1.0000E-04");
        }
        const auto p = rendered(language, ReportText::PrincipalRow, {1, -2.5e-4, 1e-5, 1, -0.70710678, 0});
        // The row is 59 bytes: a 6-byte index, two 13-byte scientific fields and three 9-byte
        // cosines. -0.70710678 rounds to four decimals as -0.7071.
        EXPECT_EQ(p[0], "     1  -2.5000E-04   1.0000E-05   1.0000  -0.7071   0.0000");
        const auto s = rendered(language, ReportText::ShearRow, {3, 1, 2, 0.5, 0.5, 0.7071, -3, 0, 0, -1});
        // 101 bytes: the 59-byte principal-style part, then a 15-byte normal-stress field and
        // three more 9-byte cosines.
        EXPECT_EQ(s[0].size(), 101u);
        // The tail starting at index 59 holds the normal stress -3 and its three cosines 0, 0, -1.
        EXPECT_EQ(s[0].substr(59), "    -3.0000E+00   0.0000   0.0000  -1.0000");
    }
}

TEST(ReportTexts, OnlyLanguagesOneAndTwoFillTheTable) {
    // Any language other than 1 or 2 gives a table that reports itself unfilled and holds only
    // empty layouts.
    for (int language : {0, 3, -1}) {
        const ReportTexts t = reportTexts(language);
        EXPECT_FALSE(t.filled());
        for (const auto& layout : t.texts) EXPECT_TRUE(layout.empty());
    }
    // Both supported languages fill every slot of the table with a non-empty layout.
    for (int language : {1, 2}) {
        const ReportTexts t = reportTexts(language);
        EXPECT_TRUE(t.filled());
        for (const auto& layout : t.texts) EXPECT_FALSE(layout.empty());
    }
}

// A joined layout is written in one piece; it must give the bytes of its parts written one by one, a
// null part being a blank record and a layout never built an empty line.
TEST(ReportTexts, JoinedLayoutsWriteTheBytesOfTheirParts) {
    const ReportTexts t = reportTexts(1);
    // A default-constructed layout stands for one that was never built.
    const ReportLayout never;
    const std::vector<double> point = {10, 0, 5}, principal = {1, -2.5e-4, 1e-5, 1, -0.70710678, 0}, energy = {3.25e-3},
                              shear = {3, 1, 2, 0.5, 0.5, 0.7071, -3, 0, 0, -1};
    std::string expected;
    // This blank record matches the leading nullptr of the joined list, and the one further down
    // matches the nullptr between the energy row and the shear row.
    appendBlankRecord(expected);
    renderLayout(expected, t.text(ReportText::PointTitle));
    renderLayout(expected, t.text(ReportText::PointRow), point.data(), point.size());
    renderLayout(expected, never);
    renderLayout(expected, t.text(ReportText::PrincipalRow), principal.data(), principal.size());
    renderLayout(expected, t.text(ReportText::StrainEnergyRow), energy.data(), energy.size());
    appendBlankRecord(expected);
    renderLayout(expected, t.text(ReportText::ShearRow), shear.data(), shear.size());

    // The order of parts must match the order of the separate calls above, since the joined layout
    // is compared byte for byte.
    const ReportLayout joined =
        joinLayouts({nullptr, &t.text(ReportText::PointTitle), &t.text(ReportText::PointRow), &never,
                     &t.text(ReportText::PrincipalRow), &t.text(ReportText::StrainEnergyRow), nullptr,
                     &t.text(ReportText::ShearRow)});
    std::vector<double> values;
    // The values are concatenated in part order (3 + 6 + 1 + 10 = 20). The joined layout takes
    // each part's share in turn, and parts with no fields take none.
    for (const auto* part : {&point, &principal, &energy, &shear})
        values.insert(values.end(), part->begin(), part->end());
    // Starting from "kept" checks that `renderLayout` appends to the string rather than replacing
    // it.
    std::string out = "kept";
    renderLayout(out, joined, values.data(), values.size());
    EXPECT_EQ(out, "kept" + expected);
}
